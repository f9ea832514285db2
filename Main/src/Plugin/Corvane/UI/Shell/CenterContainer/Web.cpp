#include "Corvane/Shell/CenterContainer.h"

#include "Corvane/Startup/ClientPluginManager.h"
#include "WebBusinessModule/WebBusinessDlg/WebBusinessDlg.h"
#include "api/MenuRight.h"
#include "api/plugin/ClientPluginFactory.h"
#include "base/Log.h"
#include "facade/GlobalInfo.h"
#include "facade/gatekit/ServerRequests.h"
#include "widgets/WyMessageBox.h"
#include "widgets/WyMessageNotify.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QUrl>

using namespace Gatekit::CTesselModule;
using WYGUI::WyMessageNotify;
using WyPluginAPI::WebEvent_e;
namespace WebBusinessType = WebBusinessModule::WebBusinessType;

namespace Corvane {
namespace {

constexpr QSize GroupTalkSize(1040, 720);
/// How long the system's browser is given to come up.
constexpr std::chrono::milliseconds BrowserStartTime{2000};
/// What the hidden cover is given to leave the screen before the client restarts.
constexpr std::chrono::milliseconds CoverGoneTime{50};

struct WebJump_t
{
    explicit WebJump_t(const QString& strData)
    {
        WebBusinessModule::CWebBusinessDlg::ParaseExtendData(strData, strUrl, strWndId, strTitle);
    }

    QString strUrl;
    QString strWndId;
    QString strTitle;
};

void FitAndCentre(WebBusinessModule::CWebBusinessDlg& dialog)
{
    const QScreen* pScreen = dialog.screen();
    dialog.ResizeByScreen(pScreen->geometry(), pScreen->devicePixelRatio());
    const QSize margin = (pScreen->size() - dialog.size()) / 2;
    dialog.move(pScreen->geometry().topLeft() + QPoint(margin.width(), margin.height()));
}

/// The login page of a web plug-in; empty for a menu code that names none.
QString WebPluginPath(const QString& strMenuCode)
{
    if (strMenuCode == MenuRight::WebPlugin)
        return "web/ZarerUduvirEdu/#/login";
    if (strMenuCode == MenuRight::EducationWebPlugin)
        return "web/educationWeb/#/login";
    return {};
}

/// The key is the server's text, so it is encoded: it must not end the query or add to it.
QUrl WebPluginUrl(const QString& strPath, const UserLogical::LoginInfo_t& login, const std::string& strKey)
{
    const Vicore::CGlobalInfo& client = Vicore::CGlobalInfo::Instance();
    return QStringLiteral("%1://%2:%3/%4?lang=%5&tempKey=%6")
        .arg(client.GetHttpsMode() ? "https" : "http", QString::fromStdString(login.strServerAddress),
             QString::number(login.iPort), strPath, client.GetClientStrLanguage(),
             QString(QByteArray::fromStdString(strKey).toPercentEncoding()));
}

} // namespace

// Web business dialogs

void CCenterContainer::OpenWebBusinessDlg(int iType, const QString& strUrl, const QString& strWndId,
                                          const QString& strTitle)
{
    if (WebDialog* pOpen = FindWebBusinessDlg(iType)) {
        // A window manager leaves a window that is only raised behind the active one.
        pOpen->show();
        pOpen->raise();
        pOpen->activateWindow();
        return;
    }

    auto pDialog = std::make_unique<WebDialog>(nullptr, WebDialog::CloseButton | WebDialog::MaximizeButton);
    auto* pFactory =
        m_pPluginManager ? m_pPluginManager->FindClientPluginFactory(WyPluginAPI::PluginFactoryName) : nullptr;
    WebWidget* pWidget = pFactory ? pFactory->CreateWidget(WebWidget::ClassName, pDialog->GetContentWidget()) : nullptr;
    if (!pWidget) {
        KLOG_ERROR("No plugin supplies %s.", WebWidget::ClassName);
        return;
    }

    pDialog->SetDefaultSize();
    pDialog->ResizeToDefault();
    pDialog->SetWndInfo(strUrl, strWndId, iType);
    pDialog->GetContentWidget()->layout()->addWidget(pWidget);
    connect(pDialog.get(), &WebDialog::SignalOnClose, this, &CCenterContainer::OnCloseWebBussinessDialog);
    connect(pDialog.get(), &WebDialog::SignalWndSizeChanged, this, &CCenterContainer::OnWndSizeChanged);
    connect(pDialog.get(), &WebDialog::SignalWaitWebMessageExitTimeOut, this,
            &CCenterContainer::OnWaitWebMessageExitTimeOut);

    if (!strTitle.isEmpty()) {
        pDialog->SetTitle(strTitle);
    } else if (iType == WebBusinessType::GroupTalk) {
        pDialog->setFixedSize(GroupTalkSize);
        pDialog->SetTitle(tr("Group Talk"));
    } else if (iType == WebBusinessType::IPSpeaker) {
        pDialog->SetTitle(tr("IP Speaker"));
    }

    pWidget->SetInterfaceSetManager(m_pInterfaceSetManager.get());
    pWidget->OnWebEvent(WebEvent_e::LoadPage, strUrl);
    WebDialog* pShown = pDialog.release();
    m_mapWebBusinessDlg[iType] = {pShown, pWidget};
    pShown->show();
    FitAndCentre(*pShown);
}

void CCenterContainer::OpenWebJump(const QString& strJumpData)
{
    const WebJump_t jump(strJumpData);
    OpenWebBusinessDlg(WebDialog::GetOrCreateWndId(jump.strUrl, jump.strWndId), jump.strUrl, jump.strWndId,
                       jump.strTitle);
}

CCenterContainer::WebDialog* CCenterContainer::FindWebBusinessDlg(int iType) const
{
    const auto page = m_mapWebBusinessDlg.find(iType);
    return page == m_mapWebBusinessDlg.end() ? nullptr : page->second.pDialog;
}

CCenterContainer::WebWidget* CCenterContainer::FindWebWidget(int iType) const
{
    const auto page = m_mapWebBusinessDlg.find(iType);
    return page == m_mapWebBusinessDlg.end() ? nullptr : page->second.pWidget;
}

int CCenterContainer::GetWebTypeToClose(const Vicore::PluginMsg_Param& message)
{
    if (message.vtFirst.toInt() != WebBusinessType::ByJumpData)
        return message.vtFirst.toInt();
    const WebJump_t jump(message.vtSecond.toString());
    return WebDialog::FindWndId(jump.strUrl, jump.strWndId);
}

/// Only asks the page. Its answer, or the dialog's time-out, leads to CloseWebBussinessDlg.
void CCenterContainer::OnCloseWebBussinessDialog(int iType)
{
    if (WebWidget* pWidget = FindWebWidget(iType))
        pWidget->OnWebEvent(WebEvent_e::CloseDialog, iType);
}

void CCenterContainer::CloseWebBussinessDlg(int iType)
{
    KLOG_INFO("Step1: Close Web Dlg: %d", iType);
    WebDialog* pDialog = FindWebBusinessDlg(iType);
    if (!pDialog)
        return;
    pDialog->close();
    KLOG_INFO("Step2: Close Web Dlg: %d", iType);
    WebWidget* pWidget = FindWebWidget(iType);
    if (!pWidget)
        return;

    m_mapWebBusinessDlg.erase(iType);
    pWidget->ClosePage();
    delete pWidget;
    pDialog->CancelWaitWebMessageExit();
    pDialog->deleteLater(); // This may be running inside one of its signals.
    KLOG_INFO("Step3: Close Web Dlg: %d", iType);
}

/// The talk pages are asked first, as they may be in a call.
void CCenterContainer::CloseAllWebBusinessDlgs()
{
    for (const auto& [iType, page] : std::map(m_mapWebBusinessDlg)) {
        if (iType >= WebBusinessType::FirstFree)
            CloseWebBussinessDlg(iType);
        else
            OnCloseWebBussinessDialog(iType);
    }
}

void CCenterContainer::DropAllWebBusinessDlgs()
{
    for (const auto& [iType, page] : std::map(m_mapWebBusinessDlg))
        CloseWebBussinessDlg(iType);
}

void CCenterContainer::OnWaitWebMessageExitTimeOut(int iType)
{
    CloseWebBussinessDlg(iType);
}

void CCenterContainer::OnWndSizeChanged(int iType, QSize sizeWnd)
{
    WebWidget* pWidget = FindWebWidget(iType);
    if (!pWidget)
        return;
    pWidget->resize(sizeWnd);
    KLOG_ERROR("sizeWnd width = %d, height = %d", sizeWnd.width(), sizeWnd.height());
    KLOG_ERROR("m_pAbstracWidget width = %d, height = %d", pWidget->width(), pWidget->height());
}

void CCenterContainer::OpenGroupTalk()
{
    OpenWebBusinessDlg(WebBusinessType::GroupTalk, "web/voice-talk");
}

void CCenterContainer::OpenIPSpeaker()
{
    OpenWebBusinessDlg(WebBusinessType::IPSpeaker, "web/voice-talk/#/ipSpeaker");
}

void CCenterContainer::OnIPSpeakerBroadcast(const QStringList& listChnlCode)
{
    const WebDialog* pDialog = FindWebBusinessDlg(WebBusinessType::IPSpeaker);
    const bool bOnShow = pDialog && pDialog->isVisible();
    if (!bOnShow)
        OpenIPSpeaker();
    if (WebWidget* pWidget = FindWebWidget(WebBusinessType::IPSpeaker))
        pWidget->CallPageFunction(bOnShow ? "openIPSpeakerBroadcast" : "delayOpenIPSpeakerBroadcast", listChnlCode);
}

// Web plug-ins, which open in the system's browser

bool CCenterContainer::OpenWebPluginPage(const QString& strMenuCode)
{
    const auto login = LoginInfo();
    if (!login)
        return false;
    if (!login->bMultiClientLogin
        && !WYGUI::WyMessageBox::Confirm(nullptr, tr("Prompt Message"),
                                         tr("Permission for multi-client login is not enabled. If you redirect to the "
                                            "plug-in, you will be logged out from the client. Continue?")))
        return false;

    // The user has been told that the client logs out: it does so whether the page opens or not.
    WyMessageNotify::Instance().ShowLoadingWaitUI(true, MainWindowRect());
    QTimer::singleShot(BrowserStartTime, this, [this, bLogOut = !login->bMultiClientLogin] {
        WyMessageNotify::Instance().ShowLoadingWaitUI(false);
        if (!bLogOut)
            return;
        QTimer::singleShot(CoverGoneTime, this, [this] {
            if (BeginExit())
                ReBootApp();
        });
    });

    std::string strKey;
    const QString strPath = WebPluginPath(strMenuCode);
    if (!CheckMenuAvailable(strMenuCode) || !GetDeriveToken(strKey) || strPath.isEmpty())
        return false;
    return QDesktopServices::openUrl(WebPluginUrl(strPath, login->login, strKey));
}

bool CCenterContainer::CheckMenuAvailable(const QString& strMenuCode)
{
    bool bAvailable = false;
    const int iResult = Gatekit::CGatekit::GetInstance().ExecuteFuncs(PacketGetMenuAvailable(strMenuCode.toStdString()),
                                                                      ParseGetMenuAvailable(bAvailable));
    if (iResult == 0 && !bAvailable) {
        WyMessageNotify::Instance().AddTextNotification(
            tr("Unable to log in to the plug-in. It has not been initialized. Please try again later."));
    }
    return bAvailable;
}

bool CCenterContainer::GetDeriveToken(std::string& strToken)
{
    return Gatekit::CGatekit::GetInstance().ExecuteFuncs(PacketGetDeriveToken(), ParseGetDeriveToken(strToken)) == 0;
}

} // namespace Corvane
