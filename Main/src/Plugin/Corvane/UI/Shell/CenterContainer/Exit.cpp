#include "Corvane/Shell/CenterContainer.h"

#include "Corvane/MainWindow/MainContainer.h"
#include "Corvane/Shell/ExitMessageBox.h"
#include "Corvane/Shell/WidgetIds.h"
#include "api/MenuRight.h"
#include "api/plugin/ClientPluginFactory.h"
#include "base/Log.h"
#include "facade/LocalIniFile.h"
#include "facade/web/WebView.h"
#include "widgets/WyMessageNotify.h"

#include <QCoreApplication>
#include <QEventLoop>

using namespace std::chrono_literals;
using WYGUI::WyDialog;
using WyPluginAPI::WebEvent_e;
namespace PluginValue = Vicore::PluginValue;

namespace Corvane {
namespace {

constexpr auto TalkPagePollInterval = 500ms;
constexpr int TalkPagePollLimit = 20;
int g_iTalkPagePolls = 0;

} // namespace

void CCenterContainer::ReBootApp()
{
    CloseTalkPage();
    CloseAllWebBusinessDlgs();
    m_bLogoutStarted = true;
    if (!m_pMainContainer)
        return;
    m_pMainContainer->HideUserPopup();
    CloseContainer(m_pMainContainer);
}

void CCenterContainer::CloseMainWindow()
{
    if (m_bExiting)
        return;

    bool bStays = !ConfirmExit();
    if (!bStays && IsShiftOpen()) {
        AskToHandOverShift();
        bStays = true;
    }
    // The server may have ended the session while a question was open.
    if (m_bExiting)
        return;
    if (bStays) {
        m_bLogoutStarted = false; // A switch of user that has led here is off too.
        return;
    }

    CloseTalkPage();
    CloseAllWebBusinessDlgs();
    WyDialog::QuitExec();
    m_pMainContainer->HideUserPopup();
    CloseContainer(m_pMainContainer);
}

bool CCenterContainer::ConfirmExit()
{
    if (QueryModuleState(WidgetId::DownloadCenter, PluginValue::IsDownloadingRecords))
        return Confirm(tr("Downloading recording... Are you sure you want to exit the client?"));
    if (QueryModuleState(WidgetId::VideoAnalysisConfig, PluginValue::IsUploading))
        return MayCloseTab(WidgetId::VideoAnalysisConfig);
    if (QueryModuleState(WidgetId::SearchCenter, PluginValue::IsDownloadingFiles))
        return Confirm(tr("File download is in progress. Are you sure you want to exit the system?"));
    return m_bLogoutStarted || Confirm(tr("Are you sure you want to exit the system now?"));
}

bool CCenterContainer::IsShiftOpen() const
{
    return QueryModuleState(WidgetId::EntranceCenter, PluginValue::IsShiftOpen);
}

/// True when the user wants to, and has been sent to the page for it.
bool CCenterContainer::AskToHandOverShift()
{
    if (!Confirm(
            tr("The parking fee collection shift has not yet been handed over. Would you like to hand it over now?")))
        return false;
    const QStringList target{MenuRight::ParkingLot, WidgetId::EntranceCenter, WidgetId::EntranceCenter};
    Vicore::CUIPluginMessage::Instance().PostEvent({Vicore::PluginEvent::SwitchMenu, target, "beforeClientLogout"});
    return true;
}

/// False when there is no session to end, or it is ending already.
bool CCenterContainer::BeginExit()
{
    if (!m_pMainContainer || std::exchange(m_bExiting, true))
        return false;
    WyDialog::QuitExec();
    return true;
}

void CCenterContainer::ShowExitMessage(const QString& strText)
{
    CExitMessageBox(tr("Prompt Message"), strText, m_pMainContainer).exec();
}

/// Its answer leads to OnExitClient.
void CCenterContainer::LogoutSession()
{
    if (m_pMainContainer)
        m_pMainContainer->ClearSiteList();
    if (const auto pLoginManager = LoginManager())
        pLoginManager->Logout();
}

void CCenterContainer::OnRestoreLogOut()
{
    if (!BeginExit())
        return;
    ShowExitMessage(tr("Successfully restored. The service and client will restart."));
    ReBootApp();
}

void CCenterContainer::OnLogoutAppTimeOut()
{
    if (!m_pMainContainer || m_bExiting)
        return;
    m_pMainContainer->HideServerOffline();
    BeginExit();
    ReBootApp();
}

void CCenterContainer::OnLockAppTimeOut()
{
    // Detached windows stay on the screen when the main window is minimised, so then the lock cannot wait.
    if (!m_bLocked && !m_bExiting && m_pMainContainer)
        m_pMainContainer->LockClient(!m_listDetachedContainers.isEmpty());
}

void CCenterContainer::OnExchangeUser()
{
    m_bLogoutStarted = true;
    if (!LocalConfig())
        return;
    LocalConfig()->GetGeneralConfig()->Set(&LocalConfigLogical::GeneralConfig_t::bAutoLogin, false);
    LocalConfig()->Save();
}

void CCenterContainer::OnBeforeModfiyPassword()
{
    const bool bHandsOverShift = IsShiftOpen() && AskToHandOverShift();
    if (m_pMainContainer)
        m_pMainContainer->ShowModifyPasswordDlg(!bHandsOverShift);
}

void CCenterContainer::OnUpdatePatch()
{
    WyDialog::QuitExec();
    if (m_pMainContainer->StartUpdatePatch())
        CloseContainer(m_pMainContainer);
}

void CCenterContainer::ResumeSystem()
{
    if (!m_pMainContainer || !m_bOfflinePageClosed) {
        KLOG_INFO("Server offline");
        return;
    }
    WyDialog::QuitExec();
    Vicore::CWebViewFactory::Instance().ClearCacheWebView();
    NotifyAllModules({Vicore::PluginEvent::SystemResumed});

    if (m_pTalkWebWidget)
        m_pTalkWebWidget->ClosePage();
    DeleteTalkPage();
    DropAllWebBusinessDlgs();
}

// The group-talk page

void CCenterContainer::CloseTalkPage()
{
    if (m_pTalkWebWidget) {
        KLOG_INFO("on PLUGIN_WAITTING_CLOSECLIENT");
        WYGUI::WyMessageNotify::Instance().ShowLoadingWaitUI(true, MainWindowRect());
        m_pTalkWebWidget->OnWebEvent(WebEvent_e::ClientClosing, QString());
        WaitForTalkPageClosed();
        WYGUI::WyMessageNotify::Instance().ShowLoadingWaitUI(false);
        KLOG_INFO("mid PLUGIN_WAITTING_CLOSECLIENT");
    }
    DeleteTalkPage();
}

/// Waits for the page that has been told that the client closes. Entered again once the page has finished or had
/// its time, it ends every event loop, the application's too.
void CCenterContainer::WaitForTalkPageClosed()
{
    if (!m_pCheckStatusTimer || m_iWebResourceState != NotPolled) {
        m_iWebResourceState = NotPolled;
        return QCoreApplication::quit(); // which ends the wait's own loop too
    }
    m_pCheckStatusTimer->start(TalkPagePollInterval);
    QEventLoop().exec();
    QCoreApplication::processEvents();
}

void CCenterContainer::OnCheckStatus()
{
    m_iWebResourceState = Vicore::CLocalIniFile::ReadValue("integration", "state", "WebresoureStatus.ini").toInt();
    // Counted over the whole run, so a page that has once used up its time is not waited for again.
    ++g_iTalkPagePolls;
    if (m_iWebResourceState != 0 && g_iTalkPagePolls < TalkPagePollLimit)
        return;
    WaitForTalkPageClosed();
    m_pCheckStatusTimer->stop();
}

void CCenterContainer::DeleteTalkPage()
{
    delete m_pTalkWebWidget;
    if (m_pTalkWindow)
        m_pTalkWindow->close();
    delete m_pTalkWindow;
}

void CCenterContainer::OnCloseIntegratedWnd()
{
    if (m_pTalkWebWidget)
        m_pTalkWebWidget->OnWebEvent(WebEvent_e::CloseIntegratedWindow, QString());
    if (m_pTalkWindow)
        m_pTalkWindow->close();
}

void CCenterContainer::OnHandleAlertUserNotify()
{
    if (m_pTalkWebWidget) {
        m_pTalkWebWidget->OnWebEvent(WebEvent_e::ClientClosing, QString());
        WaitForTalkPageClosed();
    }
    DeleteTalkPage();
    CloseAllWebBusinessDlgs();
}

} // namespace Corvane
