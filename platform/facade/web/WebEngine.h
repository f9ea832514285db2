#pragma once

#include <QUrl>
#include <QWidget>

#include <functional>

namespace Vicore {

class CServerLink;

/// A page of the browser engine, which lives in a library of its own. Only CWebView uses it.
class CWebPage : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    virtual void Load(const QUrl& url) = 0;
    virtual void Reload() = 0;
    virtual QUrl Url() const = 0;
    virtual void RunScript(const QString& strScript, const std::function<void(const QVariant&)>& onResult) = 0;
    /// Gives the pages of the server the login's token, and those that Load asks for the bridge.
    virtual void SetServer(const CServerLink& link) = 0;

signals:
    void SignalTitleChanged(const QString& strTitle);
    void SignalUrlChanged(const QUrl& url);
    void SignalLoadFinished(bool bSuccess);
    void SignalNewWindow(const QUrl& url);
    void SignalPageCall(const QString& strOperation, const QString& strData, const QString& strCallback);
};

/// Its pages must be gone before it is deleted.
class IWebEngine
{
public:
    virtual ~IWebEngine() = default;

    virtual CWebPage* CreatePage(QWidget* pParent) = 0;
    virtual void SetLanguage(const QString& strCode) = 0;
    virtual void ClearCache() = 0;
};

inline constexpr auto WebEngineLibrary = "WebEngine.so";
/// The C function `IWebEngine* ()` that the library exports.
inline constexpr auto WebEngineEntry = "CreateWebEngine";

} // namespace Vicore
