#pragma once

#include "facade/net/ServerLink.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

namespace Vicore {

class CWebPage;

/// Shows a web page. The browser engine is loaded when the first view is given an address.
class CWebView : public QWidget
{
    Q_OBJECT

public:
    explicit CWebView(QWidget* pParent = nullptr);
    ~CWebView() override;

    // The engine
    /// Loads the engine's library, so that the first page need not wait for it. The engine itself starts with the
    /// first page that is given an address.
    static void InitCEF();
    /// 0 for none. Only counts before the engine starts.
    static void SetRemoteDebuggingPort(unsigned uPort);
    static void SetLanguage(const QString& strCode);
    /// Ends the page of every view; the views stay, empty.
    static void WaitAllBrowserQuit();
    /// Also ends the engine. Runs by itself when the application ends.
    static void Shutdown();

    // The page
    /// Navigates. An address as a user would type it serves too; anything but a web address is ignored.
    void SetUrl(const QString& strUrl);
    QString GetUrl() const;
    void Reload();
    void ExecuteJavaScript(const QString& strScript, const std::function<void(const QVariant&)>& onResult = {});
    /// From the next address on, the server's pages are trusted and get the login's token, and the page may call
    /// `corvane.call(operation, data, callbackName)`.
    void SetServer(const CServerLink& link) { m_server = link; }

    /// A cover is a child widget above the page, so it follows the view by itself.
    void AddWndCover(QWidget* pCover, const QRect& geometry);
    /// Only for a cover of this view.
    void UpdateWndCoverGeometry(QWidget* pCover, const QRect& geometry);
    /// The cover is no child of the view any more, and hidden; its owner deletes it.
    void RemoveWndCover(QWidget* pCover);

signals:
    void sgnTitleChange(QString strTitle);
    void sgnUrlChange(QString strUrl);
    void sgnLoadFinished(bool bSuccess);
    /// The page wants an address opened in a new window.
    void sgnJumpCall(QString strUrl);
    void sgnMainCall(QString strOperation, QString strData, QString strCallback);

private:
    friend class CWebViewFactory;

    bool EnsurePage();
    void ReleasePage();

    QPointer<CWebPage> m_pPage;
    std::optional<CServerLink> m_server;
};

/// What the views share beyond their own pages: the browser engine's store.
class CWebViewFactory
{
public:
    static CWebViewFactory& Instance();

    /// Forgets what pages have stored.
    void ClearCacheWebView();
    /// Releases the page of every view, so that none holds the engine's store any more. The views stay known, so that
    /// a page made later still goes before the engine, which ends with CWebView::Shutdown.
    void UnInit();
};

} // namespace Vicore
