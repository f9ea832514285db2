/*
 * Looks up one channel and its device once, at construction, and picks out the alarm outputs,
 * sirens and lights by which a menu decides what device items to offer.
 */
#include "WindowModule/Menu/MenuChannel.h"

#include "WindowModule/Menu/WndRClickAction.h"
#include "api/group/GroupManager.h"
#include "facade/InterfaceSetManager.h"

namespace WindowModule {

using namespace GroupLogical;

std::vector<ChannelInfo_t> AlarmOutputsOf(const DeviceChannels_t& device)
{
    std::vector<ChannelInfo_t> outputs = device.Channels(ChannelKind_e::AlarmOutput);
    // Adds relays by their signal type, both ends of the range included. Channels of the output
    // kind are skipped because they are already in the list and would appear twice.
    for (const ChannelInfo_t& channel : device.vecChannels) {
        if (channel.eKind != ChannelKind_e::AlarmOutput && channel.iSignalType >= FirstRelaySignalType
            && channel.iSignalType <= LastRelaySignalType)
            outputs.push_back(channel);
    }
    return outputs;
}

std::vector<ChannelInfo_t> AudioLightsOf(const DeviceChannels_t& device, const ChannelInfo_t& camera)
{
    std::vector<ChannelInfo_t> linked;
    for (const ChannelInfo_t& channel : device.Channels(ChannelKind_e::AudioLight)) {
        if (channel.iVideoChannelNumber == camera.iNumber)
            linked.push_back(channel);
    }
    return linked;
}

CMenuChannel::CMenuChannel(const MenuContext_t& context, int iSessionId, const QString& strChannelId)
    : m_bCascaded(IsCascadedId(strChannelId.toStdString()))
{
    const auto pGroup = Vicore::GetGroup(context.pFacade, iSessionId);
    m_bDeviceAccess = pGroup != nullptr;
    // The device is queried only after the channel was found, because the channel record supplies
    // the device id.
    if (pGroup && pGroup->GetChannelInfoByCode(strChannelId.toStdString(), m_channel))
        pGroup->QueryDeviceInfo(m_channel.strDeviceId, m_device);
}

} // namespace WindowModule
