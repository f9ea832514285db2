/*
 * Implements the browser engine's side of the web view on top of Qt WebEngine, and exports it
 * through one C function. One engine holds one profile, and each page it creates combines a view,
 * a request interceptor and a script bridge. SetServer has to come before Load, so that the first
 * request already carries the token and the first document already has the bridge. A page's call
 * then runs from the injected script over the web channel to CBridge, and leaves as SignalPageCall
 * if the page's origin still matches the address last loaded.
 */
#include "api/WebApi.h"
#include "facade/net/ServerLink.h"
#include "facade/web/WebEngine.h"
#include "widgets/WyStyleConfigMgr.h"

#include <QFile>
#include <QVBoxLayout>
#include <QWebChannel>
#include <QWebEngineCertificateError>
#include <QWebEngineCookieStore>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScriptCollection>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

namespace Vicore {
namespace {

/// Defines corvane.call(operation, data, callbackName), and keeps the calls that come before the channel is open.
constexpr auto BridgeScript = R"(
    (() => {
        const early = [];
        let send = call => early.push(call);
        window.corvane = {
            call: (operation, data = '', callback = '') =>
                send([String(operation), typeof data === 'string' ? data : JSON.stringify(data), String(callback)])
        };
        new QWebChannel(qt.webChannelTransport, channel => {
            send = call => channel.objects.client.Call(...call);
            early.forEach(send);
        });
    })();)";

bool IsSameOrigin(const QUrl& a, const QUrl& b)
{
    return a.scheme() == b.scheme() && a.host() == b.host() && a.port() == b.port();
}

/// All that a page's script can reach.
class CBridge : public QObject
{
    Q_OBJECT

public:
    // Call invokes this without testing it, so it must be set before a page can reach the channel;
    // the constructor of CEnginePage does that.
    std::function<void(const QString&, const QString&, const QString&)> onCall;

public slots:
    void Call(const QString& strOperation, const QString& strData, const QString& strCallback)
    {
        onCall(strOperation, strData, strCallback);
    }
};

/// Adds the token to what the client or the server's own pages ask of the server, and to nothing else.
class CTokenInterceptor : public QWebEngineUrlRequestInterceptor
{
public:
    CServerLink link;

    void interceptRequest(QWebEngineUrlRequestInfo& request) override
    {
        if (link.IsServerUrl(request.requestUrl())
            && (request.initiator().isEmpty() || link.IsServerUrl(request.initiator())))
            request.setHttpHeader(WebApi::TokenHeader, link.Token());
    }
};

/// Stands in for a window that a page opens, just long enough to learn its address.
class CPopupCatcher : public QWebEnginePage
{
public:
    // Shares the opener's profile, and is its child, so a catcher that never gets an address goes
    // with the opener.
    CPopupCatcher(QWebEnginePage* pOpener, CWebPage* pOwner)
        : QWebEnginePage(pOpener->profile(), pOpener), m_pOwner(pOwner)
    {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override
    {
        // Queued, so that receivers run after the engine's call has returned. The lambda copies
        // what it needs because this object may be gone by then, and with the owner as context it
        // is dropped if the owner is deleted first.
        QMetaObject::invokeMethod(
            m_pOwner, [pOwner = m_pOwner, url] { emit pOwner->SignalNewWindow(url); }, Qt::QueuedConnection);
        // The engine is still calling this object, so it can't be deleted on the spot. Returning
        // false keeps the address from loading here.
        deleteLater();
        return false;
    }

private:
    CWebPage* const m_pOwner;
};

class CPage : public QWebEnginePage
{
public:
    CPage(QWebEngineProfile* pProfile, CWebPage* pOwner, const CServerLink& link)
        : QWebEnginePage(pProfile), m_pOwner(pOwner), m_link(link)
    {}

protected:
    QWebEnginePage* createWindow(WebWindowType) override { return new CPopupCatcher(this, m_pOwner); }

    /// No authority vouches for a site's certificate, but the login has seen it.
    bool certificateError(const QWebEngineCertificateError& error) override
    {
        // An empty chain yields a null certificate, which would equal that of a link without one;
        // the isNull test rules out that match. True lets the engine go on with the connection.
        return m_link.IsServerUrl(error.url()) && !m_link.Certificate().isNull()
               && error.certificateChain().value(0) == m_link.Certificate();
    }

private:
    CWebPage* const m_pOwner;
    // Refers to the interceptor's link, so a new link set there also changes which certificate is
    // accepted.
    const CServerLink& m_link;
};

class CEnginePage : public CWebPage
{
public:
    CEnginePage(QWebEngineProfile* pProfile, QWidget* pParent)
        : CWebPage(pParent), m_page(pProfile, this, m_interceptor.link), m_view(this)
    {
        auto* pLayout = new QVBoxLayout(this);
        pLayout->setContentsMargins({});
        pLayout->addWidget(&m_view);
        m_page.setUrlRequestInterceptor(&m_interceptor);
        m_view.setPage(&m_page);
        m_view.setContextMenuPolicy(Qt::NoContextMenu);
        m_view.setAcceptDrops(false);
        setFocusProxy(&m_view);

        connect(&m_page, &QWebEnginePage::titleChanged, this, &CWebPage::SignalTitleChanged);
        connect(&m_page, &QWebEnginePage::urlChanged, this, &CWebPage::SignalUrlChanged);
        connect(&m_page, &QWebEnginePage::loadFinished, this, &CWebPage::SignalLoadFinished);
        m_bridge.onCall = [this](const QString& strOperation, const QString& strData, const QString& strCallback) {
            // A link may have led to a stranger's page.
            if (IsSameOrigin(m_page.url(), m_loadedUrl))
                emit SignalPageCall(strOperation, strData, strCallback);
        };
    }

    // The address is stored before loading starts, as calls from the new document are compared
    // with it.
    void Load(const QUrl& url) override { m_page.load(m_loadedUrl = url); }
    void Reload() override { m_page.triggerAction(QWebEnginePage::Reload); }
    QUrl Url() const override { return m_page.url(); }

    void RunScript(const QString& strScript, const std::function<void(const QVariant&)>& onResult) override
    {
        // An empty std::function throws when it is called, so a script without a receiver takes
        // the overload that has no callback.
        if (onResult)
            m_page.runJavaScript(strScript, onResult);
        else
            m_page.runJavaScript(strScript);
    }

    void SetServer(const CServerLink& link) override
    {
        m_interceptor.link = link;
        // The channel doubles as the mark that the bridge is in place. A later call only swaps the
        // link, and the script is not inserted twice.
        if (!m_page.webChannel())
            InstallBridge();
    }

private:
    void InstallBridge()
    {
        m_page.setBackgroundColor(WYGUI::SkinColor("neutral-bg-1-normal"));
        // The name must stay the one that BridgeScript looks up in channel.objects.
        m_channel.registerObject("client", &m_bridge);
        m_page.setWebChannel(&m_channel);

        QFile library(":/qtwebchannel/qwebchannel.js");
        library.open(QIODevice::ReadOnly);
        QWebEngineScript script;
        // The library comes first in the same source, because BridgeScript uses QWebChannel as
        // soon as it runs.
        script.setSourceCode(QString::fromUtf8(library.readAll()) + BridgeScript);
        // At document creation the script runs ahead of the page's own, which can therefore use
        // window.corvane from their first line.
        script.setInjectionPoint(QWebEngineScript::DocumentCreation);
        // In any other world the page's scripts would not see window.corvane.
        script.setWorldId(QWebEngineScript::MainWorld);
        m_page.scripts().insert(script);
    }

    // Each is used by those after it.
    CBridge m_bridge;
    QWebChannel m_channel;
    CTokenInterceptor m_interceptor;
    CPage m_page;
    QWebEngineView m_view;
    QUrl m_loadedUrl;
};

/// Its profile has no name, so nothing that pages store reaches the disk.
class CEngine : public IWebEngine
{
public:
    CWebPage* CreatePage(QWidget* pParent) override { return new CEnginePage(&m_profile, pParent); }
    void SetLanguage(const QString& strCode) override { m_profile.setHttpAcceptLanguage(strCode); }

    void ClearCache() override
    {
        m_profile.clearHttpCache();
        m_profile.cookieStore()->deleteAllCookies();
    }

private:
    // Shared by the pages of this engine, so language, cache and cookies apply to them together.
    // It must outlive them.
    QWebEngineProfile m_profile;
};

} // namespace
} // namespace Vicore

// C linkage keeps the exported name equal to WebEngineEntry, by which the library's user looks it
// up. The caller owns the engine.
extern "C" Vicore::IWebEngine* CreateWebEngine()
{
    return new Vicore::CEngine;
}

#include "WebEnginePage.moc"
