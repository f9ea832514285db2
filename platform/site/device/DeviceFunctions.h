#pragma once

#include "api/device/DeviceFunction.h"
#include "site/DocumentModule.h"

#include <mutex>
#include <set>

namespace Site {

/// Remote recording, tracking, measuring, map locations and contacts.
/// Documents: "location" and "autoTracking" by channel, "contact" by device.
class CDeviceFunctions : public CDocumentModule
{
public:
    using CDocumentModule::CDocumentModule;

    void AddCommands(CCommands& commands) override;

    void SetRemoteRecording(const std::string& strChannelId, int iStreamType, bool bOn);

    /// Degrees Celsius at a point of a thermal camera's picture.
    float Temperature(const std::string& strChannelId, int iX, int iY) const;

    void Track(const DeviceFuncLogical::TrackCommand_t& stuCommand, const std::string& strUser);
    bool IsAutoTracking(const std::string& strChannelId) const;

    std::optional<DeviceFuncLogical::ChnLocationDetailInfo> Location(const std::string& strChannelId) const;
    DeviceFuncLogical::DeviceContactInfo Contact(const std::string& strDeviceId) const;

private:
    void AimDome(const DeviceFuncLogical::TrackCommand_t& stuCommand, const std::string& strUser);
    void PublishTrackingPoint(const std::string& strChannelId, int iLens, int iTargetId) const;
    std::string Place(const CArguments& arguments);

    mutable std::mutex m_mutex;
    std::set<std::pair<std::string, int>> m_setRecording;
};

} // namespace Site
