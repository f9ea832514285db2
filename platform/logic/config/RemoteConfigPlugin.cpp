#include "api/config/RemoteConfigManager.h"
#include "logic/Plugin.h"
#include "logic/config/ConfigServices.h"
#include "logic/config/RemoteDeviceService.h"

namespace RemoteConfigLogical {

class CRemoteConfigManager : public IRemoteConfigManager
{
public:
    std::string GetResourceName() const override { return WyPluginAPI::ResourceName::RemoteConfigManager; }

    std::shared_ptr<ISystemConfig> GetSystemConfig(int iSessionId) override
    {
        return Logic::FindService<CSystemConfigService>(iSessionId);
    }

    std::shared_ptr<IEventConfig> GetEventConfig(int iSessionId) override
    {
        return Logic::FindService<CEventConfigService>(iSessionId);
    }

    std::shared_ptr<IRecordConfig> GetRecordConfig(int iSessionId) override
    {
        return Logic::FindService<CRecordConfigService>(iSessionId);
    }

    std::shared_ptr<IStorageManager> GetStorageManager(int iSessionId) override
    {
        return Logic::FindService<CStorageService>(iSessionId);
    }

    std::shared_ptr<IRemoteDevice> GetRemoteDevice(int iSessionId) override
    {
        return Logic::FindService<CRemoteDeviceService>(iSessionId);
    }
};

} // namespace RemoteConfigLogical

LOGICAL_PLUGIN(RemoteConfigLogical::CRemoteConfigManager)
