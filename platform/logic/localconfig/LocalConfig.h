#pragma once

#include "api/localconfig/LocalConfig.h"
#include "logic/Plugin.h"
#include "logic/localconfig/Config.h"

namespace LocalConfigLogical {

/// Gives its readers folders that they can use as they are.
class CFileStorageConfig : public CConfig<IFileStorageConfig>
{
public:
    using CConfig::CConfig;

    FileStorageConfig_t Get() const override;
    bool Set(const FileStorageConfig_t& record) override;
};

/// The local settings, kept in one file.
class CLocalConfig : public ILocalConfig, public Logic::CManagerHooks
{
public:
    std::string GetResourceName() const override { return WyPluginAPI::ResourceName::LocalConfig; }
    bool Init() override;

    IGeneralConfig* GetGeneralConfig() override { return &m_general; }
    IVideoConfig* GetVideoConfig() override { return &m_video; }
    IFileStorageConfig* GetFileStorageConfig() override { return &m_fileStorage; }
    IAlarmConfig* GetAlarmConfig() override { return &m_alarm; }
    IKeyConfig* GetKeyConfig() override { return &m_key; }

    int ImportDefaultSettings(const std::string& strJson, std::int64_t iRevision, bool bEnforced) override;
    void Save() override;

private:
    CSettingsFile m_file;
    CConfig<IGeneralConfig> m_general{m_file, "general"};
    CConfig<IVideoConfig> m_video{m_file, "video"};
    CFileStorageConfig m_fileStorage{m_file, "fileStorage"};
    CConfig<IAlarmConfig> m_alarm{m_file, "alarm"};
    CConfig<IKeyConfig> m_key{m_file, "key"};
};

} // namespace LocalConfigLogical
