#pragma once

#include "api/config/EventConfig.h"
#include "api/config/StorageConfig.h"
#include "api/config/SystemConfig.h"
#include "logic/DeviceService.h"

// One session's views of the site's configuration.
namespace RemoteConfigLogical {

class CSystemConfigService : public Logic::CDeviceService<ISystemConfig>
{
public:
    using CDeviceService::CDeviceService;

    void Start() override;

    int RequestSetting(SystemSetting_e eSetting) override;

    void LoadDictionaries() override;
    void ReloadDictionary(Dictionary_e eDictionary) override;
    std::vector<DictionaryInfo> GetDictionary(Dictionary_e eDictionary) override;

    int RequestLinkedChannels(const std::string& strChannelId) override;
    std::vector<std::string> GetLinkedChannels(const std::string& strChannelId) override;
    int GetVideoRelation(const std::string& strChannelId, std::vector<std::string>& vecChannelIds) override;
    int RequestLinkedChannelInfo(const std::string& strChannelId) override;

private:
    bool Admit(Param& notice) override { return AdmitForChannel(notice); }
    void Load(Dictionary_e eDictionary);

    std::mutex m_mutex;
    std::map<Dictionary_e, std::vector<DictionaryInfo>> m_mapDictionaries;
};

class CEventConfigService : public Logic::CDeviceService<IEventConfig>
{
public:
    using CDeviceService::CDeviceService;

    int RequestCustomButtons(const std::string& strChannelId) override;
    std::vector<CustomButtonInfo_t> GetCustomButtonList(int iSequence) const override;
    int RequestProtocol(const std::string& strProtocolId) override;
    int GetProtocol(int iSequence, AlarmProtocol_t& stuProtocol) const override;

private:
    Logic::CAnswers<std::vector<CustomButtonInfo_t>> m_buttons;
    Logic::CAnswers<AlarmProtocol_t> m_protocols;
};

class CRecordConfigService : public Logic::CDeviceService<IRecordConfig>
{
public:
    using CDeviceService::CDeviceService;

    int RequestRecordPlan(const std::string& strChannelId) override;
    std::vector<RecordPlan_t> GetRecordPlan(const std::string& strChannelId) override;
};

class CStorageService : public Logic::CDeviceService<IStorageManager>
{
public:
    using CDeviceService::CDeviceService;

    int QueryImageDiskState() override;
    std::vector<StorageServer_t> GetServersWithoutImageDisk() override;
};

} // namespace RemoteConfigLogical
