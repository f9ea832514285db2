#pragma once

#include "api/plugin/ClientPluginFactory.h"
#include "facade/web/WebControl.h"

namespace WebBusinessModule {

/// Shows a page of the server, and carries the shell's close handshakes to its script and back.
class CWebBusinessWidget : public WyPluginAPI::IWebBusinessWidget
{
    Q_OBJECT

public:
    explicit CWebBusinessWidget(QWidget* pParent);

    void SetInterfaceSetManager(Vicore::CInterfaceSetManager* pManager) override;
    void OnWebEvent(WyPluginAPI::WebEvent_e eEvent, const QVariant& first, const QVariant& second) override;
    /// Waits for the page when it is still loading.
    void CallPageFunction(const QString& strName, const QVariant& value) override;
    void ClosePage() override;

private:
    void LoadPage(const QString& strUrl);
    void AskPage(const QString& strQuestion, const QString& strAnswer);
    void OnPageReady();
    void OnPageCall(const QString& strOperation);

    Vicore::CWebControl m_control;
    QPointer<Vicore::CWebView> m_pView;
    bool m_bPageReady = false;
    QList<QPair<QString, QVariant>> m_waitingCalls;
    /// The dialog's business type, once the shell has asked to close it.
    QVariant m_closingType;
};

} // namespace WebBusinessModule
