#include "Corvane/Shell/CenterContainer.h"

#include "Corvane/MainWindow/MainContainer.h"
#include "Corvane/Shell/ServerNotices.h"
#include "Corvane/Shell/WidgetIds.h"
#include "WebBusinessModule/WebBusinessDlg/WebBusinessDlg.h"
#include "api/MenuRight.h"
#include "facade/ErrorCode.h"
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

} // namespace

void CCenterContainer::HandleUserIdNotify(const std::string& strUserId)
{
    if (const auto pUser = User())
        pUser->RequestUserSwitches(strUserId.empty() ? LoginInfo().value_or(CurrentLoginInfo_t()).strUserId
                                                     : strUserId);
}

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

void CCenterContainer::HandleDatabaseTablesCorrupted(const LoginNotice& notice)
{
    const auto* pCorrupted = notice.Extra<TablesCorrupted_t>();
    const auto pLoginManager = LoginManager();
    if (!pCorrupted || !pLoginManager)
        return;

    QStringList functions;
    for (const std::string& strTable : pCorrupted->vecTables)
        functions << QString::fromStdString(pLoginManager->GetFunctionOfTable(strTable));
    functions.removeAll({});
    WyMessageNotify::Instance().AddTextNotification(
        tr("One or more tables corrupted in the database. They will affect the %1 function.")
            .arg(functions.join(tr(","))),
        true);
}

void CCenterContainer::HandleCloudStorageStates()
{
    if (const auto pLoginManager = LoginManager()) {
        for (const CloudStorageState_t& state : pLoginManager->GetCloudStorageStates())
            ServerNotices::ShowCloudStorageState(state);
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
