#include "facade/web/WebView.h"

#include "base/GlobalDataCenter.h"
#include "base/Log.h"
#include "base/PluginLoader.h"
#include "facade/web/WebEngine.h"
#include "widgets/WySingleton.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QSslKey>
#include <QVBoxLayout>

#include <set>
#include <unistd.h>
#include <utility>

namespace Vicore {
namespace {

IWebEngine* g_pEngine = nullptr;
std::set<CWebView*> g_views;
QString g_strLanguage = "en";

/// No authority vouches for a site's own certificate. Unless the engine is told to trust its key, it refuses the
/// certificate on every connection, logs the failed handshake as an error, and only then lets the page accept the
/// certificate that the login saw. The engine reads its switches once, as it starts.
void TrustServerKey(const std::optional<CServerLink>& server)
{
    if (!server || server->Certificate().isNull())
        return;
    const QByteArray pin =
        QCryptographicHash::hash(server->Certificate().publicKey().toDer(), QCryptographicHash::Sha256).toBase64();
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            (qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --ignore-certificate-errors-spki-list=" + pin).trimmed());
}

Common::CPluginLoader EngineLibrary()
{
    return Common::CPluginLoader(Common::CGlobalDataCenter::GetInstance()->GetCurrentDirPath_UTF8() + '/'
                                 + WebEngineLibrary);
}

IWebEngine* Engine(const std::optional<CServerLink>& server = std::nullopt)
{
    if (g_pEngine)
        return g_pEngine;
    // The engine's sandbox refuses to work for root.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    TrustServerKey(server);

    g_pEngine = EngineLibrary().GetInstance<IWebEngine>(WebEngineEntry);
    if (g_pEngine) {
        g_pEngine->SetLanguage(g_strLanguage);
        // These run last to first, so this one comes before the engine's own.
        qAddPostRoutine(&CWebView::Shutdown);
    }
    return g_pEngine;
}

} // namespace

CWebView::CWebView(QWidget* pParent) : QWidget(pParent)
{
    (new QVBoxLayout(this))->setContentsMargins({});
    g_views.insert(this);
}

CWebView::~CWebView()
{
    g_views.erase(this);
    if (m_pPage)
        m_pPage->disconnect(this);
}

void CWebView::InitCEF()
{
    // Only the library: the engine reads its switches once, as it starts, and which server key it is to trust is
    // known only once a login has seen the server's certificate.
    EngineLibrary();
}

void CWebView::SetRemoteDebuggingPort(unsigned uPort)
{
    if (uPort != 0)
        qputenv("QTWEBENGINE_REMOTE_DEBUGGING", "127.0.0.1:" + QByteArray::number(uPort));
}

void CWebView::SetLanguage(const QString& strCode)
{
    g_strLanguage = strCode;
    if (g_pEngine)
        g_pEngine->SetLanguage(strCode);
}

void CWebView::WaitAllBrowserQuit()
{
    CWebViewFactory::Instance().UnInit();
}

void CWebView::ReleasePage()
{
    if (m_pPage)
        m_pPage->disconnect(this);
    delete m_pPage;
}

void CWebView::Shutdown()
{
    WaitAllBrowserQuit();
    delete std::exchange(g_pEngine, nullptr);
}

void CWebView::SetUrl(const QString& strUrl)
{
    const bool bOnServer = m_server && strUrl.startsWith('/');
    const QUrl url = bOnServer ? m_server->Resolve(strUrl) : QUrl::fromUserInput(strUrl);
    if (url.scheme() != "http" && url.scheme() != "https" && url != QUrl("about:blank")) {
        KLOG_WARNING("An address with the scheme \"%s\" is not opened", qUtf8Printable(url.scheme()));
        return;
    }
    if (!EnsurePage())
        return;
    if (m_server)
        m_pPage->SetServer(*m_server);
    m_pPage->Load(url);
}

QString CWebView::GetUrl() const
{
    return m_pPage ? m_pPage->Url().toString() : QString();
}

void CWebView::Reload()
{
    if (m_pPage)
        m_pPage->Reload();
}

void CWebView::ExecuteJavaScript(const QString& strScript, const std::function<void(const QVariant&)>& onResult)
{
    if (m_pPage)
        m_pPage->RunScript(strScript, onResult);
}

void CWebView::AddWndCover(QWidget* pCover, const QRect& geometry)
{
    if (pCover->parentWidget() != this)
        pCover->setParent(this);
    pCover->setGeometry(geometry);
    pCover->raise();
}

void CWebView::UpdateWndCoverGeometry(QWidget* pCover, const QRect& geometry)
{
    if (pCover && pCover->parentWidget() == this)
        pCover->setGeometry(geometry);
}

void CWebView::RemoveWndCover(QWidget* pCover)
{
    if (!pCover || pCover->parentWidget() != this)
        return;
    pCover->hide();
    pCover->setParent(nullptr);
}

bool CWebView::EnsurePage()
{
    if (m_pPage || !Engine(m_server))
        return m_pPage;
    m_pPage = Engine()->CreatePage(this);
    layout()->addWidget(m_pPage);
    m_pPage->lower();
    setFocusProxy(m_pPage);

    connect(m_pPage, &CWebPage::SignalTitleChanged, this, &CWebView::sgnTitleChange);
    connect(m_pPage, &CWebPage::SignalLoadFinished, this, &CWebView::sgnLoadFinished);
    connect(m_pPage, &CWebPage::SignalUrlChanged, this, [this](const QUrl& url) { emit sgnUrlChange(url.toString()); });
    connect(m_pPage, &CWebPage::SignalNewWindow, this, [this](const QUrl& url) { emit sgnJumpCall(url.toString()); });
    // Queued, because a receiver may open a dialog or delete this view, and the engine bears neither in its call.
    connect(m_pPage, &CWebPage::SignalPageCall, this, &CWebView::sgnMainCall, Qt::QueuedConnection);
    return true;
}

CWebViewFactory& CWebViewFactory::Instance()
{
    return WYGUI::WySingleton<CWebViewFactory>::Instance();
}

void CWebViewFactory::UnInit()
{
    for (CWebView* pView : g_views)
        pView->ReleasePage();
}

void CWebViewFactory::ClearCacheWebView()
{
    if (g_pEngine)
        g_pEngine->ClearCache();
}

} // namespace Vicore
