#pragma once

#include "api/config/ConfigRecords.h"
#include "site/DocumentModule.h"

namespace Site {

/// Cameras that sleep between uses. Documents: "battery" and "countdown" by device.
class CBatteryCameras : public CDocumentModule
{
public:
    using CDocumentModule::CDocumentModule;

    void AddCommands(CCommands& commands) override;

    /// Throws unless the device is such a camera.
    RemoteConfigLogical::DeviceCommuicaTionInfo_t Battery(const std::string& strDeviceId) const;

    /// Not when it is offline or its battery is flat.
    bool CanWake(const std::string& strDeviceId) const;
    void Wake(const std::string& strDeviceId);
    void Sleep(const std::string& strDeviceId);
    /// Starts the countdown of a camera that is awake.
    void AnnounceSleep(const std::string& strDeviceId);
    void CallOffCountdown(const std::string& strDeviceId);
    /// Puts the camera to sleep, unless the countdown with that token was called off.
    void EndCountdown(const std::string& strDeviceId, const std::string& strToken);

private:
    std::string DeviceOption(const CArguments& arguments) const;
    std::string SleepCommand(const CArguments& arguments);
    std::string BatteryCommand(const CArguments& arguments);
};

} // namespace Site
