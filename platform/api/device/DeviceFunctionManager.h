#pragma once

#include "api/LogicalPlugin.h"
#include "api/device/DeviceFunction.h"
#include "api/device/PosFunction.h"
#include "api/device/PtzFunction.h"
#include "api/device/TargetFunction.h"

namespace DeviceFuncLogical {

/// Hands out the device functions of a session; null when there is no such session.
class IDeviceFunctionManager : public WyPluginAPI::IAbstractResourceManager
{
public:
    virtual std::shared_ptr<IDeviceFunction> GetDeviceFunction(int iSessionId) = 0;
    virtual std::shared_ptr<IPtzFunction> GetPtzFunction(int iSessionId) = 0;
    virtual std::shared_ptr<IPosFunction> GetPosAccess(int iSessionId) = 0;
    virtual std::shared_ptr<ITargetFunction> GetTargetAccess(int iSessionId) = 0;
    virtual std::shared_ptr<IFaceFunction> GetFaceAccess(int iSessionId) = 0;
};

} // namespace DeviceFuncLogical
