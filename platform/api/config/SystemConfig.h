#pragma once

#include "api/Observer.h"
#include "api/config/ConfigRecords.h"

namespace ResultCode {
inline constexpr int FtpBackupLoginFailed = 110221;
inline constexpr int FtpBackupUploadFailed = 110222;
inline constexpr int BackupDiskFull = 111829;
} // namespace ResultCode

namespace RemoteConfigLogical {

enum class SystemConfigNotice_e {
    None = 0,
    LinkedChannels = 7,
    SettingsRead = 17,
    SettingsChanged = 21,
    BackupFailed = 50, ///< iValue is the error code
    TrackingPoints = 76,
    DictionariesChanged = 81, ///< iValue is the Dictionary_e to hand to ReloadDictionary
    DictionaryLoaded = 82,    ///< iValue is the Dictionary_e
};

class ISystemConfigObserver : public WyPluginAPI::IObserver
{
public:
    struct Param
    {
        SystemConfigNotice_e eKind{};
        int iResult = 0;
        int iSequence = 0;
        int iSessionId = -1;
        int iValue = 0;
        std::string strChannelId;
        std::vector<SystemSettingValue_t> vecSettings;
        TrackingPointInfoVec vecTrackingPoints;
    };

    virtual void OnNotify(const Param& param) = 0;
};

/// Site-wide settings and the relations between channels. Requests return their sequence number.
class ISystemConfig : public WyPluginAPI::CObservable<ISystemConfigObserver>
{
public:
    virtual ~ISystemConfig() = default;

    virtual int RequestSetting(SystemSetting_e eSetting) = 0;

    // Dictionaries are kept per session
    virtual void LoadDictionaries() = 0;
    virtual void ReloadDictionary(Dictionary_e eDictionary) = 0;
    virtual std::vector<DictionaryInfo> GetDictionary(Dictionary_e eDictionary) = 0;

    virtual int RequestLinkedChannels(const std::string& strChannelId) = 0;
    /// The video channels linked to a channel; it need not have been requested.
    virtual std::vector<std::string> GetLinkedChannels(const std::string& strChannelId) = 0;
    /// Every channel related to a video channel, its speaker among them. Returns the result code.
    virtual int GetVideoRelation(const std::string& strChannelId, std::vector<std::string>& vecChannelIds) = 0;
    /// Asks for the channel's tracking points.
    virtual int RequestLinkedChannelInfo(const std::string& strChannelId) = 0;
};

} // namespace RemoteConfigLogical

Q_DECLARE_METATYPE(RemoteConfigLogical::ISystemConfigObserver::Param)
