#pragma once

#include "api/Observer.h"
#include "api/config/ConfigRecords.h"

namespace RemoteConfigLogical {

enum class RecordConfigNotice_e { None = 0, RecordPlan = 10 };

class IRecordConfigObserver : public WyPluginAPI::IObserver
{
public:
    struct Param
    {
        RecordConfigNotice_e eKind{};
        int iResult = 0;
        int iSequence = 0;
        int iSessionId = -1;
        std::string strChannelId;
    };

    virtual void OnNotify(const Param& param) = 0;
};

/// When channels are recorded.
class IRecordConfig : public WyPluginAPI::CObservable<IRecordConfigObserver>
{
public:
    virtual ~IRecordConfig() = default;

    /// Returns the sequence number.
    virtual int RequestRecordPlan(const std::string& strChannelId) = 0;
    virtual std::vector<RecordPlan_t> GetRecordPlan(const std::string& strChannelId) = 0;
};

enum class StorageNotice_e { None = 0, ImageDiskState = 36 };

class IStorageManagerObserver : public WyPluginAPI::IObserver
{
public:
    struct Param
    {
        StorageNotice_e eKind{};
        int iResult = 0;
        int iSequence = 0;
        int iSessionId = -1;
    };

    virtual void OnNotify(const Param& param) = 0;
};

/// The disks of the site's servers.
class IStorageManager : public WyPluginAPI::CObservable<IStorageManagerObserver>
{
public:
    virtual ~IStorageManager() = default;

    /// Returns the sequence number.
    virtual int QueryImageDiskState() = 0;
    /// Empty when all is well.
    virtual std::vector<StorageServer_t> GetServersWithoutImageDisk() = 0;
};

} // namespace RemoteConfigLogical

Q_DECLARE_METATYPE(RemoteConfigLogical::IRecordConfigObserver::Param)
Q_DECLARE_METATYPE(RemoteConfigLogical::IStorageManagerObserver::Param)
