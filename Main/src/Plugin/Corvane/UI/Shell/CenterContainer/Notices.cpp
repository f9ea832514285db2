#include "Corvane/Shell/CenterContainer.h"

#include "Corvane/MainWindow/MainContainer.h"
#include "Corvane/Shell/ServerNotices.h"
#include "Corvane/Shell/WidgetIds.h"
#include "WebBusinessModule/WebBusinessDlg/WebBusinessDlg.h"
#include "api/MenuRight.h"
#include "base/Log.h"
#include "facade/ErrorCode.h"
#include "facade/TimeConvert.h"
#include "facade/gatekit/ServerRequests.h"
#include "widgets/WyMessageNotify.h"

#include <QDateTime>

using namespace RemoteConfigLogical;
using namespace UserLogical;
using GroupLogical::GroupNotice_e;
using WYGUI::WyMessageNotify;

namespace Corvane {
namespace {

constexpr auto IndependentDatabaseLogCode = "206";
constexpr auto SingleServerDeployment = "2";
/// The server has no hot standby.
constexpr int NoHotSpare = 1104;

} // namespace

void CCenterContainer::HandleIndependentDatabaseNotify(int iState)
{
    const QStringList textOfState{tr("Independent database reconnect."),
                                  tr("Failed to connect to the independent database."),
                                  tr("Incorrect username or password of the independent database.")};
    const QString strText = textOfState.value(iState);
    if (strText.isEmpty())
        return;

    WyMessageNotify::Instance().AddTextNotification(strText, true);
    if (const auto pUser = User()) {
        const QString strEntry = tr("Independent database error") + tr(":") + strText;
        pUser->AddOperationLog(
            {IndependentDatabaseLogCode, QDateTime::currentSecsSinceEpoch(), strEntry.toStdString(), false});
    }
}

void CCenterContainer::HandleCheckHotSpareWarningInfo(const LoginNotice& notice)
{
    if (notice.iResult != 0) {
        if (notice.iResult != NoHotSpare)
            WyMessageNotify::Instance().AddTextNotification(Vicore::CErrorCode::GetErroCodeInfor({}, notice.iResult));
        KLOG_ERROR("Failed to call http functions inside QueryHostSpareWarning");
        return;
    }
    const auto* pWarning = notice.Extra<HotSpareWarning_t>();
    if (!pWarning || !pWarning->bWarning || pWarning->bConfirmed)
        return;
    const QString strTime =
        Vicore::CTimeConvert::GetInstance().GetFormatLocalTime(QString::fromStdString(pWarning->strTime).toLongLong());
    WyMessageNotify::Instance().AddGetHotSpareWarningNotification(
        tr("Time: %1. A switchover was performed on the hot standby. The IP of the active server is %2 now.")
            .arg(strTime, QString::fromStdString(pWarning->strActiveServerIp)),
        true);
}

void CCenterContainer::HandleCloudStorageStates()
{
    if (const auto pLoginManager = LoginManager()) {
        for (const CloudStorageState_t& state : pLoginManager->GetCloudStorageStates())
            WyMessageNotify::Instance().AddTextNotification(
                GetCloudStorageNotice(state.iCode, QString::fromStdString(state.strNodeName)), true);
    }
}

QString CCenterContainer::GetCloudStorageNotice(int iCode, const QString& strArgument)
{
    switch (iCode) {
    case 1:
        return tr("The cloud storage node %1 is offline.").arg(strArgument);
    case 2:
        return tr("The status of the cloud storage metadata is abnormal.");
    case 3:
        return tr("The cloud storage system reached the memory limit.");
    case 4:
        return tr("Reached the limit of %1 for the number of users that the cloud storage system can accommodate.")
            .arg(strArgument);
    case 5:
        return tr("Reaching the limit for the number of files that can be stored in cloud storage.");
    case 6:
        return tr("The write traffic in cloud storage is abnormal.");
    default:
        return {};
    }
}

void CCenterContainer::OnbtnGetHotSpareWarning()
{
    Gatekit::CGatekit::GetInstance().ExecuteFuncs(Gatekit::CTesselModule::PacketConfirmHotSpareWarning(), {}, {},
                                                  nullptr, Gatekit::Failure_e::Silent);
}

void CCenterContainer::OnNotifyStorageManagerState(const IStorageManagerObserver::Param& struParam)
{
    const auto pStorage = StorageManager();
    if (struParam.eKind != StorageNotice_e::ImageDiskState || struParam.iResult != 0 || !pStorage)
        return;
    const std::vector<StorageServer_t> vecServers = pStorage->GetServersWithoutImageDisk();
    if (vecServers.empty())
        return;

    ServerVersionInfo_t server;
    const auto pUser = User();
    if (pUser && pUser->GetServerVersionInfo(server) == 0 && server.strDeployment == SingleServerDeployment) {
        WyMessageNotify::Instance().AddTextNotification(
            tr("Image storage was not configured for the current system. Please configure it immediately in Storage."));
    } else {
        ServerNotices::ShowServersWithoutImageDisk(vecServers);
    }
}

void CCenterContainer::OnNotifySystemConfigState(const ISystemConfigObserver::Param& struParam)
{
    switch (struParam.eKind) {
    case SystemConfigNotice_e::BackupFailed:
        if (struParam.iResult == 0)
            ServerNotices::ShowBackupFailure(struParam.iValue, struParam.iSessionId);
        break;
    case SystemConfigNotice_e::SettingsRead:
    case SystemConfigNotice_e::SettingsChanged:
        for (const SystemSettingValue_t& setting : struParam.vecSettings) {
            if (setting.eSetting == SystemSetting_e::HomeFirstButton)
                m_iCfgValue113 = setting.iValue;
            else if (setting.eSetting == SystemSetting_e::HomeSecondButton)
                m_iCfgValue123 = setting.iValue;
        }
        break;
    case SystemConfigNotice_e::DictionariesChanged:
        if (const auto pSystemConfig = SystemConfig())
            pSystemConfig->ReloadDictionary(static_cast<Dictionary_e>(struParam.iValue));
        break;
    default:
        break;
    }
}

void CCenterContainer::OnNotifyUserState(const IUserObserve::Param& struParam)
{
    if (struParam.eKind == UserNotice_e::UnregisteredPlugins && struParam.iResult == 0 && User())
        ServerNotices::ShowUnregisteredPlugins(User()->GetUnregisteredPlugins());
    else if (struParam.eKind == UserNotice_e::UserSwitches)
        HandleUserSwitches(struParam);
    else if (struParam.eKind == UserNotice_e::ModuleRight)
        HandleModuleRightAnswer(struParam);
}

void CCenterContainer::HandleUserSwitches(const IUserObserve::Param& notice)
{
    if (m_strCurrentUserId == AdministratorId || notice.iResult != 0 || notice.strUserId != m_strCurrentUserId)
        return;

    const bool bGroupTalk = notice.bFlag;
    if (QWidget* pWindow =
            bGroupTalk ? FindWebBusinessDlg(WebBusinessModule::WebBusinessType::IPSpeaker) : m_pTalkWindow.data())
        pWindow->hide();
    if (const auto pUser = User(); pUser && m_pMainContainer)
        m_pMainContainer->SetHomePageButtons(bGroupTalk, pUser->HasMenuRight(MenuRight::IPSpeaker));
}

void CCenterContainer::HandleModuleRightAnswer(const IUserObserve::Param& notice)
{
    if (notice.bFlag && !m_strPendingModuleId.isEmpty() && m_pMainContainer)
        return OpenModuleInContainer(m_strPendingModuleId, m_pMainContainer);
    WyMessageNotify::Instance().AddTextNotification(
        Vicore::CErrorCode::GetErroCodeInfor(ServerNotices::UnregisteredPluginText(), notice.iResult));
}

void CCenterContainer::OnNotifyGroupManagerState(const GroupLogical::IGroupObserver::Param& struParam)
{
    switch (struParam.eKind) {
    case GroupNotice_e::Loaded:
        return HandleNotifyGroupFinish(struParam.iResult == 0);
    case GroupNotice_e::DeviceStatus:
        return OnUpdateNotificationBtnState();
    case GroupNotice_e::DevicesDeleted:
        return ServerNotices::ShowDeletedDevices(struParam.vecDeleted);
    case GroupNotice_e::DeviceRightsOutdated:
    case GroupNotice_e::OrganizationRightsOutdated:
        return WyMessageNotify::Instance().AddTextNotification(
            tr("User permissions have been changed. You need to restart the client to get the latest information."),
            true);
    default:
        return;
    }
}

void CCenterContainer::OnUpdateNotificationBtnState()
{
    if (m_pMainContainer && QueryModuleState(WidgetId::NotificationCenter, Vicore::PluginValue::HasUnreadNotices))
        m_pMainContainer->SetNotificationState(true);
}

void CCenterContainer::OnUpdateTalkNewChatMsgBtnState()
{
    if (m_pMainContainer)
        m_pMainContainer->SetNewMessageState(true);
}

void CCenterContainer::OnUpdateWatermarkColorDictionary()
{
    if (const auto pLoginManager = LoginManager())
        pLoginManager->ReloadWatermark();
}

} // namespace Corvane
