#include "api/device/DeviceFunctionManager.h"
#include "logic/Plugin.h"
#include "logic/device/DetectionServices.h"
#include "logic/device/DeviceFunctionService.h"
#include "logic/device/PtzService.h"

namespace DeviceFuncLogical {

class CDeviceFunctionManager : public IDeviceFunctionManager
{
public:
    std::string GetResourceName() const override { return WyPluginAPI::ResourceName::DeviceFunction; }

    std::shared_ptr<IDeviceFunction> GetDeviceFunction(int iSessionId) override
    {
        return Logic::FindService<CDeviceFunctionService>(iSessionId);
    }

    std::shared_ptr<IPtzFunction> GetPtzFunction(int iSessionId) override
    {
        return Logic::FindService<CPtzService>(iSessionId);
    }

    std::shared_ptr<IPosFunction> GetPosAccess(int iSessionId) override
    {
        return Logic::FindService<CPosService>(iSessionId);
    }

    std::shared_ptr<ITargetFunction> GetTargetAccess(int iSessionId) override
    {
        return Logic::FindService<CTargetService>(iSessionId);
    }

    std::shared_ptr<IFaceFunction> GetFaceAccess(int iSessionId) override
    {
        return Logic::FindService<CFaceService>(iSessionId);
    }
};

} // namespace DeviceFuncLogical

LOGICAL_PLUGIN(DeviceFuncLogical::CDeviceFunctionManager)
