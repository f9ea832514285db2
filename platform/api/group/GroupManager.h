#pragma once

#include "api/LogicalPlugin.h"
#include "api/group/DeviceRecords.h"
#include "api/group/MapRecords.h"
#include "api/group/GroupObservers.h"

#include <memory>
#include <set>

namespace GroupLogical {

class IViewSource;

/// One device, for those who want to observe it. Dropping the pointer releases it.
class IDevice : public WyPluginAPI::CObservable<IDeviceObserver>
{
public:
    virtual ~IDevice() = default;
    /// The present record; only the id is set once the device is gone.
    virtual DeviceInfo_t GetInfo() const = 0;
};

/// One channel, for those who want to observe it. Dropping the pointer releases it.
class IChannel : public WyPluginAPI::CObservable<IChannelObserver>
{
public:
    virtual ~IChannel() = default;
    /// The present record; only the id is set once the channel is gone.
    virtual ChannelInfo_t GetInfo() const = 0;
};

/// The organisations, devices and channels of one site that the session's user may see. Any thread may ask. A
/// look-up that finds nothing returns false and leaves the record alone.
class IGroup : public WyPluginAPI::CObservable<IGroupObserver>
{
public:
    virtual ~IGroup() = default;

    // Loading. Both return the sequence number of the notice that answers.
    virtual int LoadGroup() = 0;
    virtual int RequestDeviceInfo(const std::vector<std::string>& vecDeviceIds) = 0;
    /// Whether LoadGroup has been answered with success.
    virtual bool GetGroupFlag() const = 0;

    // Look-ups
    virtual bool GetChannelInfoByCode(const std::string& strChannelId, ChannelInfo_t& stuChannel) const = 0;
    virtual bool GetDevInfoByCode(const std::string& strDeviceId, DeviceInfo_t& stuDevice) const = 0;
    virtual bool GetDevInfoByChnID(const std::string& strChannelId, DeviceInfo_t& stuDevice) const = 0;
    virtual bool QueryDeviceInfo(const std::string& strDeviceId, DeviceChannels_t& stuDevice) const = 0;
    virtual bool GetDepartrmentNameByCodeDev(const std::string& strDeviceId, std::string& strName) const = 0;
    virtual bool HasChannelRight(const std::string& strChannelId, ChannelRight_e eRight) const = 0;
    /// False for a map that the site does not have.
    virtual bool GetMapInfo(const std::string& strMapId, MapInfo_t& stuMap) const = 0;

    // Lists, in the order of the device tree
    virtual std::vector<Organization_t> GetOrganizations() const = 0;
    virtual std::vector<DeviceInfo_t> GetDevicesOfOrganization(const std::string& strOrganizationId) const = 0;
    /// An empty set asks for every device.
    virtual std::vector<DeviceInfo_t> GetDevicesByTypes(const std::set<int>& setTypes) const = 0;
    /// The devices in whose name, or in a name of whose channels, the text occurs, whatever its case.
    virtual std::vector<DeviceInfo_t> SearchDevices(const std::string& strText) const = 0;

    // Null when unknown
    virtual std::shared_ptr<IDevice> AcquireDevice(const std::string& strDeviceId) = 0;
    virtual std::shared_ptr<IChannel> AcquireChannel(const std::string& strChannelId) = 0;
};

/// Hands out the group of each logged-in site.
class IGroupManager : public WyPluginAPI::IAbstractResourceManager
{
public:
    /// Null for an unknown session.
    virtual std::shared_ptr<IGroup> GetGroup(int iSessionId = WyPluginAPI::CurrentSession) = 0;
    virtual std::shared_ptr<IViewSource> GetViewSource(int iSessionId = WyPluginAPI::CurrentSession) = 0;
    /// Whether devices are listed by name, instead of in the order in which they were added.
    virtual void SetSortByName(bool bByName) = 0;
};

} // namespace GroupLogical
