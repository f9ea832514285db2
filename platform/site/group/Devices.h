#pragma once

#include "api/group/DeviceRecords.h"
#include "api/group/GroupObservers.h"
#include "site/Module.h"

#include <optional>

namespace Site {

/// Event: a device, and with it all its channels, went online, offline or to sleep.
struct DeviceStatusChanged_t
{
    std::string strDeviceId;
    GroupLogical::DeviceStatus_e eStatus;
};

/// Event: one channel of a device that stays online was lost or came back.
struct ChannelStatusChanged_t
{
    std::string strChannelId;
    GroupLogical::DeviceStatus_e eStatus;
};

/// Event: devices were added, or they or their channels were changed.
struct DevicesChanged_t
{
    bool bAdded;
    std::vector<std::string> vecDeviceIds;
};

/// Event
struct DeviceDeleted_t
{
    GroupLogical::IGroupObserver::DeletedDevice_t device;
    std::vector<std::string> vecChannelIds;
};

/// Event, for whoever simulates a battery camera to publish.
using DeviceSleep_t = GroupLogical::IGroupObserver::Sleep_t;

/// Where a video channel's picture comes from: a sample scene, or else a file or a URL.
struct ChannelSource_t
{
    std::string strScene;
    /// These may hold the camera's password: never log them.
    std::string strMain;
    std::string strSub;
};

/// The site's organisations, devices and channels, whoever asks. CChannelRights says what a user may see of them.
class CDevices : public CModule
{
public:
    static constexpr auto RootOrganization = "001";

    using CModule::CModule;

    Stage_e Stage() const override { return Stage_e::Devices; }
    const char* Schema() const override;
    void AddInitialData() override;
    void AddSampleData(const Json::Value& sample) override;
    void AddCommands(CCommands& commands) override;
    void AddToStatistics(Statistics_t& statistics) const override;

    // Look-ups
    std::optional<GroupLogical::DeviceInfo_t> FindDevice(const std::string& strDeviceId) const;
    std::optional<GroupLogical::ChannelInfo_t> FindChannel(const std::string& strChannelId) const;
    /// These throw NotFound. Device also takes the id of one of the device's channels.
    GroupLogical::DeviceInfo_t Device(const std::string& strId) const;
    GroupLogical::ChannelInfo_t Channel(const std::string& strChannelId) const;
    ChannelSource_t Source(const std::string& strChannelId) const;
    /// The "user" and "password" that were set for a device, or null. Never log it.
    Json::Value Login(const std::string& strDeviceId) const;
    /// Also throws DeviceOffline or ChannelOffline.
    GroupLogical::ChannelInfo_t OnlineChannel(const std::string& strChannelId) const;
    GroupLogical::DeviceInfo_t OnlineDevice(const std::string& strId) const;
    /// For the commands, which take a name wherever they take an id. A channel goes before a device.
    std::string ResolveId(const std::string& strIdOrName) const;

    // Lists, in the order in which their entries were added
    std::vector<GroupLogical::Organization_t> Organizations() const;
    /// Of one organisation, or all.
    std::vector<GroupLogical::DeviceInfo_t> Devices(const std::string& strOrganizationId = {}) const;
    /// Of one device, or all.
    std::vector<GroupLogical::ChannelInfo_t> Channels(const std::string& strDeviceId = {}) const;
    /// The devices in whose name, or in a name of whose channels, the text occurs.
    std::vector<GroupLogical::DeviceInfo_t> Search(const std::string& strText) const;

    // Changes; each publishes its event
    void SetStatus(const std::string& strDeviceId, GroupLogical::DeviceStatus_e eStatus);
    void SetChannelOnline(const std::string& strChannelId, bool bOnline);
    /// A device's id or a channel's.
    void Rename(const std::string& strId, const std::string& strName);
    void Remove(const std::string& strDeviceId, GroupLogical::DeleteReason_e eReason);

private:
    // DeviceCommands.cpp
    std::string AddCamera(const CArguments& arguments);
    std::string AddSampleCameras(int iCount);
    std::string ListChannels() const;
    void SetCameraLogin(const std::string& strDeviceId, const std::string& strUser, const std::string& strPassword);
    void SetStreamCount(const std::string& strChannelId, int iCount);
    std::string OrganizationNamed(const std::string& strName);
    std::string NextDeviceId() const;

    /// Takes a device as the sample data describes one.
    void Insert(const Json::Value& description);
    std::string WithLogin(const std::string& strUrl, const std::string& strDeviceId) const;
};

} // namespace Site
