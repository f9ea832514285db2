#include "logic/config/ConfigServices.h"

#include "site/Settings.h"
#include "site/config/SiteConfig.h"
#include "site/group/Devices.h"

namespace RemoteConfigLogical {

using Site::CSite;
using Site::CSiteConfig;

namespace {

const std::map<SystemSetting_e, std::string> SettingKeys = {
    {SystemSetting_e::HomeFirstButton, "home-first-button"},
    {SystemSetting_e::HomeSecondButton, "home-second-button"},
};

SystemSettingValue_t ReadSetting(CSite& site, SystemSetting_e setting)
{
    return {setting, site.Module<Site::CSettings>().Number(SettingKeys.at(setting))};
}

} // namespace

void CSystemConfigService::Start()
{
    CDeviceService::Start();
    Subscribe<Site::SettingChanged_t>([this](const auto& event) {
        for (const auto& [setting, key] : SettingKeys) {
            if (key != event.strKey)
                continue;
            Request(Notice(SystemConfigNotice_e::SettingsChanged), [setting = setting](CSite& site, Param& answer) {
                answer.vecSettings = {ReadSetting(site, setting)};
            });
        }
    });
    Subscribe<Logic::SessionEvent_e>([this](Logic::SessionEvent_e event) {
        const std::lock_guard lock(m_mutex);
        if (event == Logic::SessionEvent_e::LoggedOut)
            m_mapDictionaries.clear();
    });
}

int CSystemConfigService::RequestSetting(SystemSetting_e eSetting)
{
    return Request(Notice(SystemConfigNotice_e::SettingsRead),
                   [=](CSite& site, Param& answer) { answer.vecSettings = {ReadSetting(site, eSetting)}; });
}

void CSystemConfigService::LoadDictionaries()
{
    for (const auto dictionary :
         {Dictionary_e::CarType, Dictionary_e::CarColor, Dictionary_e::CarBrand, Dictionary_e::WatermarkColor}) {
        Load(dictionary);
    }
}

void CSystemConfigService::ReloadDictionary(Dictionary_e eDictionary)
{
    Param notice = Notice(SystemConfigNotice_e::DictionaryLoaded);
    notice.iValue = int(eDictionary);
    Request(notice, [=](CSite&, Param&) { Load(eDictionary); });
}

std::vector<DictionaryInfo> CSystemConfigService::GetDictionary(Dictionary_e eDictionary)
{
    std::unique_lock lock(m_mutex);
    if (m_mapDictionaries[eDictionary].empty()) {
        lock.unlock();
        Load(eDictionary);
        lock.lock();
    }
    return m_mapDictionaries[eDictionary];
}

int CSystemConfigService::RequestLinkedChannels(const std::string& strChannelId)
{
    return Request(Notice(SystemConfigNotice_e::LinkedChannels, strChannelId),
                   [](CSite& site, Param&) { site.Checkpoint("links"); });
}

std::vector<std::string> CSystemConfigService::GetLinkedChannels(const std::string& strChannelId)
{
    return Logic::LinkedCameras(Session(), strChannelId);
}

int CSystemConfigService::GetVideoRelation(const std::string& strChannelId, std::vector<std::string>& vecChannelIds)
{
    return Session().Call([&](CSite& site) {
        Logic::RequireVisible(Session(), strChannelId);
        vecChannelIds = site.Module<Site::CDevices>().Channel(strChannelId).vecLinkedChannels;
    });
}

int CSystemConfigService::RequestLinkedChannelInfo(const std::string& strChannelId)
{
    return Request(Notice(SystemConfigNotice_e::TrackingPoints, strChannelId), [=](CSite& site, Param& answer) {
        site.Checkpoint("tracking-points");
        if (!Logic::IsVisible(Session(), strChannelId))
            return;
        answer.vecTrackingPoints = site.Module<CSiteConfig>().TrackingPoints(strChannelId);
        for (TrackingPointInfo& point : answer.vecTrackingPoints)
            point.bHasRight = Logic::IsVisible(Session(), point.strChannelId);
    });
}

void CSystemConfigService::Load(Dictionary_e eDictionary)
{
    const auto entries = Read([=](CSite& site) { return site.Module<CSiteConfig>().Dictionary(eDictionary); });
    const std::lock_guard lock(m_mutex);
    if (!entries.empty())
        m_mapDictionaries[eDictionary] = entries;
}

int CEventConfigService::RequestCustomButtons(const std::string& strChannelId)
{
    return Request(Notice(EventConfigNotice_e::CustomButtons), [=](CSite& site, Param& answer) {
        Logic::RequireVisible(Session(), strChannelId);
        m_buttons.Keep(answer.iSequence, site.Module<CSiteConfig>().SoftTriggers(strChannelId));
    });
}

std::vector<CustomButtonInfo_t> CEventConfigService::GetCustomButtonList(int iSequence) const
{
    return m_buttons.Get(iSequence);
}

int CEventConfigService::RequestProtocol(const std::string& strProtocolId)
{
    return Request(Notice(EventConfigNotice_e::Protocol), [=](CSite& site, Param& answer) {
        site.Checkpoint("protocol");
        m_protocols.Keep(answer.iSequence, site.Module<CSiteConfig>().Protocol(strProtocolId));
    });
}

int CEventConfigService::GetProtocol(int iSequence, AlarmProtocol_t& stuProtocol) const
{
    return m_protocols.Fetch(iSequence, stuProtocol);
}

// Plans and disks are read from the site whenever they are wanted; a request only says whether that will work.

int CRecordConfigService::RequestRecordPlan(const std::string& strChannelId)
{
    return Request(Notice(RecordConfigNotice_e::RecordPlan, strChannelId),
                   [=](CSite&, Param&) { Logic::RequireVisible(Session(), strChannelId); });
}

std::vector<RecordPlan_t> CRecordConfigService::GetRecordPlan(const std::string& strChannelId)
{
    return Read([&](CSite& site) {
        Logic::RequireVisible(Session(), strChannelId);
        return site.Module<CSiteConfig>().RecordPlans(strChannelId);
    });
}

int CStorageService::QueryImageDiskState()
{
    return Request(Notice(StorageNotice_e::ImageDiskState), [](CSite& site, Param&) { site.Checkpoint("storage"); });
}

std::vector<StorageServer_t> CStorageService::GetServersWithoutImageDisk()
{
    return Read([](CSite& site) {
        std::vector<StorageServer_t> servers;
        if (site.Module<Site::CSettings>().Number("image-disk", 1) == 0)
            servers.push_back({site.Info().strName, site.Info().strAddress});
        return servers;
    });
}

} // namespace RemoteConfigLogical
