#include "Corvane/Login/LoginUI.h"

#include "Corvane/Login/LoginUI/LoginForm.h"
#include "Corvane/Login/Verification/VerificationCodeWidget.h"
#include "Corvane/Startup/SdkWrappers.h"
#include "Corvane/Startup/StartParam.h"
#include "api/ResultCode.h"
#include "base/GlobalDataCenter.h"
#include "base/Log.h"
#include "facade/GlobalInfo.h"
#include "facade/LocalIniFile.h"
#include "facade/LocalSettings.h"
#include "facade/SecureString.h"
#include "facade/TimeConvert.h"
#include "facade/UserAccess.h"
#include "facade/events/AlarmType.h"
#include "facade/gatekit/LocalSettingRequests.h"
#include "widgets/WyMessageNotify.h"

#include <set>

using namespace LocalConfigLogical;

namespace Corvane {

namespace {

/// The entry of the alarm-type selection that stands for every type from this number on.
constexpr unsigned ExtendedAlarmTypes = 10000;

/// The entry by which a type is selected at first; nothing for a type that is not.
std::optional<int> DefaultSelectionOf(unsigned alarmType)
{
    static const std::set<unsigned> basicTypes = {2, 3, 4, 6, 9, 10, 12, 14, 16};
    if (alarmType >= ExtendedAlarmTypes)
        return ExtendedAlarmTypes;
    return basicTypes.count(alarmType) ? std::optional<int>(alarmType) : std::nullopt;
}

int OverlayEnableType(bool enabled)
{
    return enabled ? Common::OverlayPerChannel : Common::OverlayDisabled;
}

} // namespace

void CLoginUI::HandleLoginSuccess(const LoginNotice& notice)
{
    if (!Vicore::GetUserManager(m_pInterfaceSetManager) || !m_pInterfaceSetManager->GetAlarmManager())
        return;
    const auto pLoginManager = LoginManager();

    auto& alarmTypes = Vicore::CAlarmType::Instance();
    alarmTypes.QueryAlarmTypeInfo(m_pInterfaceSetManager->GetUserManager()->GetSessionId());
    connect(&alarmTypes, &Vicore::CAlarmType::SignalUpdateAlarmType, this, &CLoginUI::OnUpdateAlarmType,
            Qt::UniqueConnection);

    accept();
    Vicore::SecureString::ClearLineEditText(m_pForm->leUserPwd);

    if (pLoginManager)
        SetServerPatchVersion(pLoginManager->GetServerPatchVersion());
    Vicore::CLocalIniFile::WriteValue("Login", "mode", static_cast<int>(m_eLoginMode));
    InitUserLocalConfig();
    SaveServerAddressPair(notice.strFirstAddress, notice.strSecondAddress);
    SaveAutoLogin();
    if (m_pVerificationWidget)
        m_pVerificationWidget->hide();
    StartSDKWebsocketServer();
}

ILocalConfig* CLoginUI::LocalConfig() const
{
    return m_pInterfaceSetManager ? m_pInterfaceSetManager->GetLocalConfig() : nullptr;
}

void CLoginUI::InitUserLocalConfig()
{
    if (!LoginManager() || !Vicore::GetLoginStore(m_pInterfaceSetManager) || !LocalConfig())
        return;
    SetDefaultLocalSetting();

    // Written back as read, so that the file holds every field of the record, defaults included.
    const VideoConfig_t video = Vicore::ReadVideoConfig(m_pInterfaceSetManager);
    LocalConfig()->GetVideoConfig()->Set(video);
    auto* pDataCenter = Common::CGlobalDataCenter::GetInstance();
    pDataCenter->SetIVSEnableType(OverlayEnableType(video.bIvsEnable));
    KLOG_INFO("LoadCfg struVideoInfo ivsEnable = %d, nType = %d.", video.bIvsEnable, pDataCenter->GetIVSEnableType());
    pDataCenter->SetImgOverLayEnableType(OverlayEnableType(video.bImageOverlayEnable));
    KLOG_INFO("LoadCfg struVideoInfo ImgOverLayEnable = %d, nType = %d.", video.bImageOverlayEnable,
              pDataCenter->GetImgOverLayEnableType());

    const GeneralConfig_t general = Vicore::ReadGeneralConfig(m_pInterfaceSetManager);
    Vicore::CTimeConvert::GetInstance().SetShowZoneTime(general.bShowZoneTime);
    Vicore::CGlobalInfo::Instance().SetACSCardNoMode(static_cast<int>(general.eCardNumberMode));
}

void CLoginUI::SetDefaultLocalSetting()
{
    using namespace Gatekit;

    KLOG_INFO("SetDefaultLocalSetting request start....");
    LocalSettingQueryResult setting;
    int result = CGatekit::GetInstance().ExecuteFuncs(CTesselModule::PacketGetLocalSetting(),
                                                      CTesselModule::ParseGetLocalSetting(setting), {}, nullptr,
                                                      Failure_e::Silent);
    KLOG_INFO("SetDefaultLocalSetting request end....");
    if (!LocalConfig())
        return;

    if (result == ResultCode::Success)
        result = LocalConfig()->ImportDefaultSettings(setting.strSettings, setting.iRevision, setting.bEnforced);
    if (result != ResultCode::Success)
        WYGUI::WyMessageNotify::Instance().AddTextNotification(
            tr("Failed to obtain the client configuration file. Please log in to the client again to obtain it."));
}

void CLoginUI::SaveServerAddressPair(const std::string& first, const std::string& second)
{
    const auto pLoginManager = LoginManager();
    auto* pStore = Vicore::GetLoginStore(m_pInterfaceSetManager);
    UserLogical::CurrentLoginInfo_t current;
    if (first.empty() || !pStore || !pLoginManager
        || pLoginManager->GetCurrentLoginInfo(current) != ResultCode::Success)
        return;

    const std::string& used = current.login.strServerAddress;
    const std::string counterpart = used == first ? second : used == second ? first : std::string();
    pStore->SetPairedAddress({current.login.strUserName, used}, counterpart);
}

void CLoginUI::SaveAutoLogin()
{
    if (!LocalConfig())
        return;
    LocalConfig()->GetGeneralConfig()->Set(&GeneralConfig_t::bAutoLogin, m_pForm->cbAutoLogin->isChecked());
    LocalConfig()->Save();
}

void CLoginUI::OnUpdateAlarmType()
{
    AlarmConfig_t config = Vicore::ReadAlarmConfig(m_pInterfaceSetManager);
    if (!LocalConfig() || !config.mapAlarmTypes.empty())
        return;

    for (const auto& type : Vicore::CAlarmType::Instance().GetAlarmTypeInfo(WyPluginAPI::CurrentSession)) {
        if (const auto entry = DefaultSelectionOf(type.iAlarmType))
            config.mapAlarmTypes.emplace(*entry, true);
    }
    LocalConfig()->GetAlarmConfig()->Set(config);
}

} // namespace Corvane
