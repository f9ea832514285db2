/*
 * Hosts a server page and translates the shell's events into calls of its script. Calls made
 * before the page reports itself ready are queued and sent once it does, whereas the two closing
 * questions are then answered on the page's behalf. An answer from the page ends in a posted
 * plugin event or in a cleared busy state.
 */
#include "WebBusinessWidget.h"

#include "base/Log.h"
#include "facade/LocalIniFile.h"
#include "facade/UIPluginMessage.h"
#include "facade/web/WebView.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QVBoxLayout>

using WyPluginAPI::WebEvent_e;

namespace WebBusinessModule {
namespace {

// What a page calls when it has finished what the client asked for.
constexpr auto DialogClosed = "dialogClosed";
constexpr auto ClientMayClose = "clientMayClose";

/// The shell polls this while it waits for the page.
void ReportBusy(bool bBusy)
{
    Vicore::CLocalIniFile::WriteValue("integration", "state", static_cast<int>(bBusy), "WebresoureStatus.ini");
}

} // namespace

// The view starts without a parent; adding it to the layout makes it a child of this widget.
CWebBusinessWidget::CWebBusinessWidget(QWidget* pParent) : IWebBusinessWidget(pParent), m_pView(new Vicore::CWebView)
{
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins({});
    pLayout->addWidget(m_pView);

    m_control.SetWebCtrl(m_pView);
    connect(&m_control, &Vicore::CWebControl::SignalInitComplete, this, &CWebBusinessWidget::OnPageReady);
    connect(&m_control, &Vicore::CWebControl::SignalMainCall, this, &CWebBusinessWidget::OnPageCall);
}

void CWebBusinessWidget::SetInterfaceSetManager(Vicore::CInterfaceSetManager* pManager)
{
    m_control.AttachComponent(pManager);
}

void CWebBusinessWidget::OnWebEvent(WebEvent_e eEvent, const QVariant& first, const QVariant&)
{
    switch (eEvent) {
    case WebEvent_e::LoadPage:
        return LoadPage(first.toString());
    case WebEvent_e::CloseIntegratedWindow:
        return CallPageFunction("closeIntegratedWindow", {});
    case WebEvent_e::ClientClosing:
        // Must come before the question: if the page is not ready, AskPage answers at once and
        // clears the state, and setting it afterwards would leave the shell waiting.
        ReportBusy(true);
        return AskPage("closeClient", ClientMayClose);
    case WebEvent_e::CloseDialog:
        // Stored first for the same reason, since OnPageCall may need it before AskPage returns.
        m_closingType = first;
        return AskPage("closeDialog", DialogClosed);
    }
}

void CWebBusinessWidget::LoadPage(const QString& strUrl)
{
    // A page is a folder on the server, and its relative links need the closing slash.
    QUrl url = QUrl("/").resolved(QUrl(strUrl));
    // "devices/list" has become "/devices/list" and now gets its slash, while
    // "/devices/index.html" has a dot in its last part and stays as it is.
    if (!url.fileName().isEmpty() && !url.fileName().contains('.'))
        url.setPath(url.path() + '/');
    // From here until the new page reports itself, calls wait in the queue and do not go to the
    // page being left.
    m_bPageReady = false;
    m_control.SetUrl(url.toString());
}

/// A page that has not come up has nothing to finish, so it is answered for.
void CWebBusinessWidget::AskPage(const QString& strQuestion, const QString& strAnswer)
{
    if (m_bPageReady)
        CallPageFunction(strQuestion, {});
    else
        OnPageCall(strAnswer);
}

void CWebBusinessWidget::CallPageFunction(const QString& strName, const QVariant& value)
{
    if (!m_bPageReady)
        return m_waitingCalls.append({strName, value});
    // The wrapping object gives CallPage exactly one JSON value even for an invalid variant, which
    // becomes {"value":null}.
    const QJsonObject data{{"value", QJsonValue::fromVariant(value)}};
    m_control.CallPage(strName, QJsonDocument(data).toJson(QJsonDocument::Compact));
}

void CWebBusinessWidget::ClosePage()
{
    m_bPageReady = false;
    m_control.DetachComponent();
    if (m_pView)
        m_pView->deleteLater();
}

void CWebBusinessWidget::OnPageReady()
{
    KLOG_INFO("The web page is ready.");
    // Set before the queue is sent, or CallPageFunction would only append each call again.
    m_bPageReady = true;
    // The exchange empties the member before the loop, so the list being walked does not change if
    // a call is queued meanwhile.
    for (const auto& [strName, value] : std::exchange(m_waitingCalls, {}))
        CallPageFunction(strName, value);
}

void CWebBusinessWidget::OnPageCall(const QString& strOperation)
{
    // A "dialogClosed" that comes before the shell has supplied a valid type posts nothing.
    if (strOperation == DialogClosed && m_closingType.isValid())
        Vicore::CUIPluginMessage::Instance().PostEvent({Vicore::PluginEvent::CloseWebBusiness, m_closingType});
    else if (strOperation == ClientMayClose)
        ReportBusy(false);
}

} // namespace WebBusinessModule
