#pragma once

#include "api/LogicalPlugin.h"
#include "api/config/EventConfig.h"
#include "api/config/RemoteDevice.h"
#include "api/config/StorageConfig.h"
#include "api/config/SystemConfig.h"

namespace RemoteConfigLogical {

/// Hands out a session's view of its site's configuration; null when there is no such session.
class IRemoteConfigManager : public WyPluginAPI::IAbstractResourceManager
{
public:
    virtual std::shared_ptr<ISystemConfig> GetSystemConfig(int iSessionId) = 0;
    virtual std::shared_ptr<IEventConfig> GetEventConfig(int iSessionId) = 0;
    virtual std::shared_ptr<IRecordConfig> GetRecordConfig(int iSessionId) = 0;
    virtual std::shared_ptr<IStorageManager> GetStorageManager(int iSessionId) = 0;
    virtual std::shared_ptr<IRemoteDevice> GetRemoteDevice(int iSessionId) = 0;
};

} // namespace RemoteConfigLogical
