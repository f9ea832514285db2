#pragma once

#include "api/group/GroupManager.h"
#include "logic/Service.h"
#include "site/group/Devices.h"

#include <atomic>
#include <map>
#include <mutex>

namespace Logic {

/// One session's view of its site's devices. It keeps no copy: each look-up is one indexed read of the store, so a
/// login takes no longer with ten thousand channels than with ten. Look-ups go on working while the site is offline.
class CGroup : public CService<GroupLogical::IGroup>
{
public:
    using CService::CService;

    void Start() override;
    void SetSortByName(bool bByName) { m_bSortByName = bByName; }

    int LoadGroup() override;
    int RequestDeviceInfo(const std::vector<std::string>& vecDeviceIds) override;
    bool GetGroupFlag() const override { return m_bLoaded; }

    bool GetChannelInfoByCode(const std::string& strChannelId, GroupLogical::ChannelInfo_t& stuChannel) const override;
    bool GetDevInfoByCode(const std::string& strDeviceId, GroupLogical::DeviceInfo_t& stuDevice) const override;
    bool GetDevInfoByChnID(const std::string& strChannelId, GroupLogical::DeviceInfo_t& stuDevice) const override;
    bool QueryDeviceInfo(const std::string& strDeviceId, GroupLogical::DeviceChannels_t& stuDevice) const override;
    bool GetDepartrmentNameByCodeDev(const std::string& strDeviceId, std::string& strName) const override;
    bool HasChannelRight(const std::string& strChannelId, GroupLogical::ChannelRight_e eRight) const override;
    bool GetMapInfo(const std::string& strMapId, GroupLogical::MapInfo_t& stuMap) const override;

    std::vector<GroupLogical::Organization_t> GetOrganizations() const override;
    std::vector<GroupLogical::DeviceInfo_t>
    GetDevicesOfOrganization(const std::string& strOrganizationId) const override;
    std::vector<GroupLogical::DeviceInfo_t> GetDevicesByTypes(const std::set<int>& setTypes) const override;
    std::vector<GroupLogical::DeviceInfo_t> SearchDevices(const std::string& strText) const override;

    std::shared_ptr<GroupLogical::IDevice> AcquireDevice(const std::string& strDeviceId) override;
    std::shared_ptr<GroupLogical::IChannel> AcquireChannel(const std::string& strChannelId) override;

private:
    class CView;
    /// Gives a value-initialised result when nobody is logged in or the store fails.
    template <class Work>
    auto Read(Work work) const;
    std::vector<GroupLogical::DeviceInfo_t> Sorted(std::vector<GroupLogical::DeviceInfo_t> vecDevices) const;
    std::vector<std::string> VisibleChannelIds(const std::vector<std::string>& vecDeviceIds) const;

    // The site's events
    void OnDeviceStatus(const Site::DeviceStatusChanged_t& event);
    void OnChannelStatus(const Site::ChannelStatusChanged_t& event);
    void OnDevicesChanged(const Site::DevicesChanged_t& event);
    void OnDeviceDeleted(const Site::DeviceDeleted_t& event);
    void OnDeviceSleep(const Site::DeviceSleep_t& event);
    void OnSessionEvent(SessionEvent_e eEvent);
    Param Notice(GroupLogical::GroupNotice_e eKind) const;
    void NotifyDevice(const std::string& strDeviceId, GroupLogical::DeviceNotice_e eKind);
    void NotifyChannel(const std::string& strChannelId, GroupLogical::ChannelNotice_e eKind);

    std::atomic<bool> m_bLoaded = false;
    std::atomic<bool> m_bSortByName = false;

    std::mutex m_acquiredMutex;
    std::map<std::string, std::weak_ptr<GroupLogical::IDevice>> m_devices;
    std::map<std::string, std::weak_ptr<GroupLogical::IChannel>> m_channels;
};

class CGroupManager : public GroupLogical::IGroupManager
{
public:
    std::string GetResourceName() const override { return WyPluginAPI::ResourceName::GroupManager; }
    std::shared_ptr<GroupLogical::IGroup> GetGroup(int iSessionId) override;
    std::shared_ptr<GroupLogical::IViewSource> GetViewSource(int iSessionId) override;
    void SetSortByName(bool bByName) override { m_bSortByName = bByName; }

private:
    std::atomic<bool> m_bSortByName = false;
};

/// For a request's work: has the site check the session user's right on a channel, and throws NoPermission.
void RequireChannelRight(const CSession& session, const std::string& strChannelId, GroupLogical::ChannelRight_e eRight);

} // namespace Logic
