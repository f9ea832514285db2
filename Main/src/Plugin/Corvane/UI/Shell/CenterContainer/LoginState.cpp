#include "Corvane/Shell/CenterContainer.h"

#include "Corvane/LinkBusiness/LinkBusiness.h"

#include "Corvane/MainWindow/MainContainer.h"
#include "Corvane/Shell/Idle/AutoLockClient.h"
#include "Corvane/Shell/ServerNotices.h"
#include "Corvane/Startup/StartParam.h"
#include "QuickCommandUI/QuickCommandConfigDlg.h"
#include "base/Log.h"
#include "base/UrlNetCheck.h"
#include "facade/GlobalPlayInfo.h"
#include "facade/WatermarkInfo.h"
#include "facade/events/AlarmType.h"
#include "widgets/WyMessageNotify.h"

using namespace std::chrono_literals;
using namespace UserLogical;
using WYGUI::WyMessageNotify;

namespace Corvane {
namespace {

/// Lets the lock screen go first.
constexpr auto ExitDelayAfterUnlock = 100ms;

void RefreshWatermark()
{
    WYGUI::WyWaterMarkManager::Instance().SetWaterMark(Vicore::CWatermarkInfo::Instance().GetClientWaterMarkInfo());
}

} // namespace

void CCenterContainer::OnNotifyLoginState(const LoginNotice& struParam)
{
    const bool bSuccess = struParam.iResult == 0;
    switch (struParam.eKind) {
    // The connection
    case LoginNotice_e::LoggedOut:
        KLOG_INFO("Logout");
        emit SignalExitClient();
        return;
    case LoginNotice_e::ServerOffline:
        return HandleServerOffline();
    case LoginNotice_e::Reconnected:
        if (bSuccess)
            HandleReconnected();
        return;
    case LoginNotice_e::ReloginFailed:
        if (!bSuccess && m_pMainContainer && !m_bExiting) {
            m_pMainContainer->HideServerOffline();
            BeginExit();
            ReBootApp();
        }
        return;

    // The server ends the session
    case LoginNotice_e::VersionMismatch:
    case LoginNotice_e::UserDeleted:
    case LoginNotice_e::UserLocked:
    case LoginNotice_e::InvalidUser:
    case LoginNotice_e::WrongPassword:
    case LoginNotice_e::LocalConfigImported:
    case LoginNotice_e::LocalConfigChanged:
        return HandleExitCause(struParam.eKind);
    case LoginNotice_e::PasswordChanged:
        KLOG_INFO("USER_PWD_CHANGED");
        return HandlePasswordChanged(struParam.eKind);
    case LoginNotice_e::PasswordReset:
        KLOG_INFO("USER_PWD_RESET");
        return HandlePasswordChanged(struParam.eKind);
    case LoginNotice_e::ForcedOffline:
        return HandleForcedOffline(struParam);
    case LoginNotice_e::UserInfoChanged:
        return HandleUserInfoChanged(struParam.iSessionId);

    // Rights
    case LoginNotice_e::MenuRightsLoaded:
        return HandleLoadMenuRight(struParam.iResult);
    case LoginNotice_e::UserFunctionsLoaded:
        if (const auto pUser = User())
            Vicore::CGlobalPlayInfo::Instance().UpdateUserFunctions(pUser->GetUserFunctions());
        return;
    case LoginNotice_e::SiteRightLoaded:
        if (bSuccess)
            OnHandleSiteRight();
        return;
    case LoginNotice_e::MenuRightsChanged:
        return HandleMenuRightChanged();

    // The rest
    case LoginNotice_e::RestoreStarted:
        if (m_pMainContainer)
            m_pMainContainer->ShowRestoreDlg();
        return;
    case LoginNotice_e::QuickCommandsChanged:
        if (m_pQuickCommandDlg)
            m_pQuickCommandDlg->RefreshQuickCommands();
        return;
    case LoginNotice_e::GroupTalkMessage:
        if (!m_pTalkWindow || m_pTalkWindow->isHidden())
            OnUpdateTalkNewChatMsgBtnState();
        return;
    case LoginNotice_e::WatermarkLoaded:
        if (bSuccess && LoginManager())
            RefreshWatermark();
        return;
    case LoginNotice_e::WatermarkChanged:
        if (LoginManager())
            RefreshWatermark();
        return;
    case LoginNotice_e::IndependentDatabase:
        return HandleIndependentDatabaseNotify(struParam.iResult);
    case LoginNotice_e::CloudStorageStates:
        return HandleCloudStorageStates();
    case LoginNotice_e::CloudStorageChanged:
        if (bSuccess)
            WyMessageNotify::Instance().AddTextNotification(
                GetCloudStorageNotice(struParam.iValue, QString::fromStdString(struParam.strText)), true);
        return;
    case LoginNotice_e::HotSpareWarning:
        KLOG_INFO("CheckHotSpareWarningNotify");
        return HandleCheckHotSpareWarningInfo(struParam);
    default:
        return ServerNotices::Show(struParam);
    }
}

void CCenterContainer::HandleServerOffline()
{
    m_bOfflinePageClosed = false;
    m_bServerOffline = true;
    if (!m_bExiting && !m_bLogoutStarted) {
        if (m_pMainContainer) {
            WYGUI::WyDialog::QuitExec();
            m_pMainContainer->ShowServerOffline();
        }
        WyMessageNotify::Instance().AddTextNotification(tr("Server is offline."), true);
    }
    Common::CUrlNetCheckGlobal::GetInstance()->ClearNetInfo();
}

void CCenterContainer::HandleReconnected()
{
    m_bOfflinePageClosed = true;
    m_bServerOffline = false;
    if (m_pMainContainer)
        m_pMainContainer->HideServerOffline();
    if (!m_bLogoutStarted)
        WyMessageNotify::Instance().AddTextNotification(tr("Reconnecting to server."), true);

    QueryStorageAfterLogin();
    const auto login = LoginInfo();
    const bool bAdministrator =
        login && (login->eUserKind == UserKind_e::SuperAdministrator || login->eUserKind == UserKind_e::Administrator);
    if (const auto pUser = User(); bAdministrator && pUser)
        pUser->Refresh();
    if (!UserManager())
        return;
    Vicore::CAlarmType::Instance().QueryAlarmTypeInfo(UserManager()->GetSessionId());
    RequestAfterLoginQuery();
    if (const auto pLoginManager = LoginManager())
        SetServerPatchVersion(pLoginManager->GetServerPatchVersion());
    emit SignalUpdatePatchStatus();
}

/// A locked client shows nothing to whoever sits in front of it: the exit waits for the unlock.
void CCenterContainer::HandleExitCause(LoginNotice_e eCause)
{
    KLOG_INFO("Exit Client By Server cause : [%d]", static_cast<int>(eCause));
    if (!m_bLocked)
        return ExitClientByServerCause(eCause);

    m_iPendingExitCause = eCause;
    if (m_pMainContainer && !std::exchange(m_bOfflinePageClosed, true))
        m_pMainContainer->HideServerOffline();
}

void CCenterContainer::HandlePasswordChanged(LoginNotice_e eCause)
{
    // A password that is changed in the login dialog ends no session.
    if (m_pMainContainer && !std::exchange(m_bLogoutStarted, true))
        ExitClientByServerCause(eCause);
}

void CCenterContainer::OnFinishedModifyPassword()
{
    HandlePasswordChanged(LoginNotice_e::PasswordChanged);
}

void CCenterContainer::HandleForcedOffline(const LoginNotice& notice)
{
    KLOG_INFO("User permissions have been changed.");
    const auto* pForced = notice.Extra<ForcedOffline_t>();
    m_iForceOfflineReason = pForced ? pForced->iReason : 0;
    if (!pForced) {
        KLOG_INFO("UserForceOfflineNotify of param is null");
        return;
    }
    KLOG_INFO("UserForceOfflineNotify");
    ExitClientByServerCause(LoginNotice_e::ForcedOffline);
}

void CCenterContainer::HandleUserInfoChanged(int iSessionId)
{
    CurrentLoginInfo_t login;
    if (const auto pLoginManager = LoginManager(iSessionId))
        pLoginManager->GetCurrentLoginInfo(login);
    if (!login.bValid)
        HandleExitCause(LoginNotice_e::UserInfoChanged);
}

void CCenterContainer::HandleMenuRightChanged()
{
    KLOG_INFO("MenuRight Changed.");
    NotifyAllModules({Vicore::PluginEvent::MenuRightsChanged});
    if (m_pMainContainer)
        m_pMainContainer->UpdateHomePageRights();
    for (CSignalContainer* pContainer : qAsConst(m_listDetachedContainers))
        pContainer->ApplyMenuRights();
    if (m_pLinkBusiness && !m_bExiting)
        m_pLinkBusiness->UpdateBusinessByRight();
    if (m_pMainContainer && !m_bExiting)
        m_pMainContainer->UpdateMultiSiteRight();
}

void CCenterContainer::ExitClientByServerCause(LoginNotice_e eCause)
{
    if (!BeginExit())
        return;
    // Set before the message: closing it while the main window is hidden already ends the event loop.
    m_bLogoutStarted = true;
    ShowExitMessage(GetExitCauseText(eCause));
    ReBootApp();
}

QString CCenterContainer::GetExitCauseText(LoginNotice_e eCause) const
{
    if (eCause == StartRefused)
        return {};

    switch (eCause) {
    case LoginNotice_e::VersionMismatch:
        return tr("Client and server versions do not match.");
    case LoginNotice_e::UserDeleted:
        return tr("User has been deleted.");
    case LoginNotice_e::UserLocked:
        return tr("User is locked.");
    case LoginNotice_e::PasswordReset:
        return tr("The password was reset") + tr(".");
    case LoginNotice_e::ForcedOffline:
        return m_iForceOfflineReason == ForcedOffline_t::UserExpired ? tr("Entered the user expiration period.")
                                                                     : tr("User permissions have been changed.");
    case LoginNotice_e::InvalidUser:
        return tr("Invalid user.");
    case LoginNotice_e::WrongPassword:
        return tr("Incorrect user password.");
    case LoginNotice_e::UserInfoChanged:
        return tr("User information changed.");
    case LoginNotice_e::LocalConfigImported:
        return tr("Successfully imported the local configuration.");
    case LoginNotice_e::LocalConfigChanged:
        return tr("The local configuration information was changed by the administrator.");
    default:
        return tr("Password changed.");
    }
}

void CCenterContainer::OnLocked(bool bLocked)
{
    m_bLocked = bLocked;
    if (!bLocked && m_iPendingExitCause)
        QTimer::singleShot(ExitDelayAfterUnlock, this, &CCenterContainer::OnExitTimeout);
    if (m_pAutoLockClient)
        m_pAutoLockClient->SetLocked(bLocked);
    if (m_pLinkBusiness)
        m_pLinkBusiness->SetPopupSuppressed(bLocked);
}

void CCenterContainer::OnExitTimeout()
{
    ExitClientByServerCause(*m_iPendingExitCause);
}

} // namespace Corvane
