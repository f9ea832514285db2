#pragma once

#include "api/group/DeviceRecords.h"

namespace WindowModule {

struct MenuContext_t;

/// What the site knows about the channel that a menu is built for. An unknown channel has empty records.
class CMenuChannel
{
public:
    CMenuChannel(const MenuContext_t& context, int iSessionId, const QString& strChannelId);

    const GroupLogical::ChannelInfo_t& Channel() const { return m_channel; }
    const GroupLogical::DeviceInfo_t& Device() const { return m_device.stuDevice; }
    /// The device with its channels.
    const GroupLogical::DeviceChannels_t& Details() const { return m_device; }
    bool IsCascaded() const { return m_bCascaded; }
    /// Whether the site of the session could be asked at all.
    bool HasDeviceAccess() const { return m_bDeviceAccess; }
    bool IsRadarCamera() const { return Device().iType == GroupLogical::DeviceType::RadarCamera; }

private:
    GroupLogical::ChannelInfo_t m_channel;
    GroupLogical::DeviceChannels_t m_device;
    bool m_bCascaded;
    bool m_bDeviceAccess = false;
};

/// The alarm outputs of a device, and the relays of an alarm host.
std::vector<GroupLogical::ChannelInfo_t> AlarmOutputsOf(const GroupLogical::DeviceChannels_t& device);
/// The sirens and lights that belong to one camera of a device.
std::vector<GroupLogical::ChannelInfo_t> AudioLightsOf(const GroupLogical::DeviceChannels_t& device,
                                                       const GroupLogical::ChannelInfo_t& camera);

} // namespace WindowModule
