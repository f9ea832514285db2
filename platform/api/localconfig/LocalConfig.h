#pragma once

#include "api/LogicalPlugin.h"
#include "api/Observer.h"
#include "api/localconfig/ConfigRecords.h"

#include <QMetaType>

#include <cstdint>
#include <string>

namespace LocalConfigLogical {

/// Hears of the changes of one record, once for each kind.
template <class Change>
class IConfigObserver : public WyPluginAPI::IObserver
{
public:
    struct Param
    {
        Change eKind{};
    };

    virtual void OnNotify(const Param& param) = 0;
};

using IGeneralConfigObserver = IConfigObserver<GeneralChange_e>;
using IVideoConfigObserver = IConfigObserver<VideoChange_e>;
using IFileStorageConfigObserver = IConfigObserver<FileStorageChange_e>;
using IAlarmConfigObserver = IConfigObserver<AlarmChange_e>;
using IKeyConfigObserver = IConfigObserver<KeyChange_e>;

/// One record of the local settings. Any thread may use it.
template <class Record, class Observer>
class IBasicConfig : public WyPluginAPI::CObservable<Observer>
{
public:
    using RecordType = Record;

    virtual ~IBasicConfig() = default;

    virtual Record Get() const = 0;
    /// Stores the record and notifies what has changed. When it cannot be stored, nothing changes: false.
    virtual bool Set(const Record& record) = 0;

    /// Sets one field: `Set(&GeneralConfig_t::bAutoLogin, false)`.
    template <class Field, class Value>
    bool Set(Field Record::*pField, const Value& value)
    {
        Record record = Get();
        record.*pField = value;
        return Set(record);
    }
};

using IGeneralConfig = IBasicConfig<GeneralConfig_t, IGeneralConfigObserver>;
using IVideoConfig = IBasicConfig<VideoConfig_t, IVideoConfigObserver>;
using IFileStorageConfig = IBasicConfig<FileStorageConfig_t, IFileStorageConfigObserver>;
using IAlarmConfig = IBasicConfig<AlarmConfig_t, IAlarmConfigObserver>;
using IKeyConfig = IBasicConfig<KeyConfig_t, IKeyConfigObserver>;

/// The settings of this machine's user. They can be read before the login; none of the pointers is null.
class ILocalConfig : public WyPluginAPI::IAbstractResourceManager
{
public:
    virtual IGeneralConfig* GetGeneralConfig() = 0;
    virtual IVideoConfig* GetVideoConfig() = 0;
    virtual IFileStorageConfig* GetFileStorageConfig() = 0;
    virtual IAlarmConfig* GetAlarmConfig() = 0;
    virtual IKeyConfig* GetKeyConfig() = 0;

    /// Takes over the settings that the server's administrator gives all clients: JSON in the form of the settings
    /// file. Each revision is taken once, so that the user may change it afterwards, unless it is enforced.
    virtual int ImportDefaultSettings(const std::string& strJson, std::int64_t iRevision, bool bEnforced) = 0;

    /// Keeps what the login dialog offers this login again (its Auto Login) with the login itself, in the local
    /// database; every login of this machine has its own. Nothing without a current login.
    virtual void Save() = 0;
};

} // namespace LocalConfigLogical

Q_DECLARE_METATYPE(LocalConfigLogical::IGeneralConfigObserver::Param)
Q_DECLARE_METATYPE(LocalConfigLogical::IVideoConfigObserver::Param)
Q_DECLARE_METATYPE(LocalConfigLogical::IFileStorageConfigObserver::Param)
Q_DECLARE_METATYPE(LocalConfigLogical::IAlarmConfigObserver::Param)
Q_DECLARE_METATYPE(LocalConfigLogical::IKeyConfigObserver::Param)
