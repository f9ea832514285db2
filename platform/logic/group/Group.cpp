/*
 * Shows one session the devices and channels of the site, cut down to what its user may see.
 * Lookups go through Read, which builds a short-lived CView over the site and gives an empty
 * result if that fails. In the other direction, Start subscribes to site events, and the handlers
 * turn them into notices for the group's observers and for devices and channels that somebody has
 * acquired. Acquired objects are shared through weak pointers under m_acquiredMutex.
 * RequireChannelRight at the end is the throwing check that other services use.
 */
#include "logic/group/Group.h"

#include "site/emap/Emaps.h"

#include "site/group/ChannelRights.h"

#include <QCollator>

#include <algorithm>

namespace Logic {

using namespace GroupLogical;

namespace {

/// An acquired device or channel: it looks its record up whenever it is asked.
template <class Interface, class Record, bool (IGroup::*LookUp)(const std::string&, Record&) const>
class CAcquired final : public Interface
{
public:
    // Holds the group weakly, so an acquired object that outlives the session does not keep the
    // group alive.
    CAcquired(std::weak_ptr<const IGroup> pGroup, std::string strId)
        : m_pGroup(std::move(pGroup)), m_strId(std::move(strId))
    {}

    Record GetInfo() const override
    {
        // The id is set first, so the caller gets a record with at least that when the group is
        // gone or the lookup finds nothing.
        Record record;
        record.strId = m_strId;
        if (const auto pGroup = m_pGroup.lock())
            (*pGroup.*LookUp)(m_strId, record);
        return record;
    }

private:
    const std::weak_ptr<const IGroup> m_pGroup;
    const std::string m_strId;
};

using CAcquiredDevice = CAcquired<IDevice, DeviceInfo_t, &IGroup::GetDevInfoByCode>;
using CAcquiredChannel = CAcquired<IChannel, ChannelInfo_t, &IGroup::GetChannelInfoByCode>;

// Hands out the living object if there is one and otherwise makes a new one and remembers it
// weakly. Two callers asking for the same id thus share one object, and observers on it get the
// same notices. The caller must hold m_acquiredMutex, because pKnown is a slot in one of the maps.
template <class Object, class Interface>
std::shared_ptr<Interface> Share(std::weak_ptr<Interface>& pKnown, const std::shared_ptr<CServiceBase>& pGroup,
                                 const std::string& strId)
{
    std::shared_ptr<Interface> pObject = pKnown.lock();
    if (!pObject)
        pKnown = pObject = std::make_shared<Object>(std::static_pointer_cast<CGroup>(pGroup), strId);
    return pObject;
}

template <class Record>
bool Take(std::optional<Record> found, Record& record)
{
    // Without a value the caller's record stays untouched.
    if (found)
        record = *std::move(found);
    return found.has_value();
}

} // namespace

/// The site's devices, less what the user may not see.
class CGroup::CView
{
public:
    // Keeps references into the site, so a view must not outlive it. Read holds the site for as
    // long as the work runs.
    CView(const Site::CSite& site, std::string strUserName)
        : devices(site.Module<Site::CDevices>()),
          m_rights(site.Module<Site::CChannelRights>()),
          m_strUserName(std::move(strUserName))
    {}

    bool CanSee(const std::string& strId) const { return m_rights.CanSee(m_strUserName, strId); }
    bool Has(const std::string& strId, ChannelRight_e eRight) const
    {
        return m_rights.Has(m_strUserName, strId, eRight);
    }

    /// A device shows for the sake of any one of its channels.
    bool CanSeeDevice(const std::string& strDeviceId) const
    {
        return CanSee(strDeviceId) || !Channels(strDeviceId).empty();
    }

    // Each channel is judged by its own right. A device with three channels of which one is
    // visible gives a list of one, whether or not the device itself may be seen.
    std::vector<ChannelInfo_t> Channels(const std::string& strDeviceId) const
    {
        std::vector<ChannelInfo_t> vecChannels = devices.Channels(strDeviceId);
        const auto isHidden = [this](const ChannelInfo_t& channel) { return !CanSee(channel.strId); };
        vecChannels.erase(std::remove_if(vecChannels.begin(), vecChannels.end(), isHidden), vecChannels.end());
        return vecChannels;
    }

    std::vector<DeviceInfo_t> Visible(std::vector<DeviceInfo_t> vecDevices) const
    {
        const auto isHidden = [this](const DeviceInfo_t& device) { return !CanSeeDevice(device.strId); };
        vecDevices.erase(std::remove_if(vecDevices.begin(), vecDevices.end(), isHidden), vecDevices.end());
        return vecDevices;
    }

    const Site::CDevices& devices;

private:
    const Site::CChannelRights& m_rights;
    const std::string m_strUserName;
};

// Gives the value-initialised result, such as false or an empty list, when nobody is logged in or
// the work fails. Callers can't tell that from a true "not found".
template <class Work>
auto CGroup::Read(Work work) const
{
    std::invoke_result_t<Work, const CView&> result{};
    // The shared pointer keeps the site in place until the work is done, even if the session lets
    // go of it meanwhile.
    if (const auto pSite = Session().GetSite())
        ResultOf([&] { result = work(CView(*pSite, Session().User().strName)); });
    return result;
}

void CGroup::Start()
{
    Subscribe<Site::DeviceStatusChanged_t>([this](const auto& event) { OnDeviceStatus(event); });
    Subscribe<Site::ChannelStatusChanged_t>([this](const auto& event) { OnChannelStatus(event); });
    Subscribe<Site::DevicesChanged_t>([this](const auto& event) { OnDevicesChanged(event); });
    Subscribe<Site::DeviceDeleted_t>([this](const auto& event) { OnDeviceDeleted(event); });
    Subscribe<Site::DeviceSleep_t>([this](const auto& event) { OnDeviceSleep(event); });
    Subscribe<SessionEvent_e>([this](SessionEvent_e eEvent) { OnSessionEvent(eEvent); });
    // The event concerns one user, so the sessions of others ignore it.
    Subscribe<Site::ChannelRightsChanged_t>([this](const auto& event) {
        if (event.strUserName == Session().User().strName)
            Notify(Notice(GroupNotice_e::RightsChanged));
    });
    Subscribe<Site::RightsOutdated_t>([this](const auto& event) {
        if (event.strUserName == Session().User().strName)
            Notify(Notice(event.bOrganizations ? GroupNotice_e::OrganizationRightsOutdated
                                               : GroupNotice_e::DeviceRightsOutdated));
    });
}

// Copies no devices, since the lookups read the site each time. Loading comes down to passing the
// checkpoint, setting the flag and sending the notice.
int CGroup::LoadGroup()
{
    return Request(Notice(GroupNotice_e::Loaded), [this](Site::CSite& site, Param&) {
        site.Checkpoint("load-devices");
        m_bLoaded = true;
    });
}

int CGroup::RequestDeviceInfo(const std::vector<std::string>& vecDeviceIds)
{
    // The ids are captured by value, so the request does not depend on the caller's vector. The
    // channel ids are derived from the devices and contain just those the user may see.
    return Request(Notice(GroupNotice_e::DevicesLoaded), [this, vecDeviceIds](Site::CSite& site, Param& answer) {
        for (const std::string& strDeviceId : vecDeviceIds)
            answer.vecDeviceIds.push_back(site.Module<Site::CDevices>().Device(strDeviceId).strId);
        answer.vecChannelIds = VisibleChannelIds(answer.vecDeviceIds);
    });
}

bool CGroup::GetChannelInfoByCode(const std::string& strChannelId, ChannelInfo_t& stuChannel) const
{
    // Visibility is tested before the record is fetched. A hidden channel looks the same as an
    // unknown one, and stuChannel is left alone in both cases.
    return Read([&](const CView& view) {
        return view.CanSee(strChannelId) && Take(view.devices.FindChannel(strChannelId), stuChannel);
    });
}

bool CGroup::GetDevInfoByCode(const std::string& strDeviceId, DeviceInfo_t& stuDevice) const
{
    // An empty id is turned away before the site is asked.
    return !strDeviceId.empty() && Read([&](const CView& view) {
        return view.CanSeeDevice(strDeviceId) && Take(view.devices.FindDevice(strDeviceId), stuDevice);
    });
}

bool CGroup::GetMapInfo(const std::string& strMapId, GroupLogical::MapInfo_t& stuMap) const
{
    const auto pSite = Session().GetSite();
    std::optional<GroupLogical::MapInfo_t> map;
    // A lookup that fails leaves the optional empty and so counts as not found.
    if (pSite)
        ResultOf([&] { map = pSite->Module<Site::CEmaps>().FindMap(strMapId); });
    if (map)
        stuMap = *map;
    return map.has_value();
}

bool CGroup::GetDevInfoByChnID(const std::string& strChannelId, DeviceInfo_t& stuDevice) const
{
    ChannelInfo_t stuChannel;
    // The right to the channel is enough for this, as a device shows as soon as one of its
    // channels does.
    return GetChannelInfoByCode(strChannelId, stuChannel) && GetDevInfoByCode(stuChannel.strDeviceId, stuDevice);
}

bool CGroup::QueryDeviceInfo(const std::string& strDeviceId, DeviceChannels_t& stuDevice) const
{
    if (!GetDevInfoByCode(strDeviceId, stuDevice.stuDevice))
        return false;
    // A second read of the site, so the channels can be a little newer than the device record. A
    // device seen by its own right may have no visible channels, and the list is then empty.
    stuDevice.vecChannels = Read([&](const CView& view) { return view.Channels(strDeviceId); });
    return true;
}

bool CGroup::GetDepartrmentNameByCodeDev(const std::string& strDeviceId, std::string& strName) const
{
    DeviceInfo_t stuDevice;
    if (!GetDevInfoByCode(strDeviceId, stuDevice))
        return false;
    // Returns false as well when the device's organisation is not in the list, and strName then
    // keeps its old value.
    for (const Organization_t& organization : GetOrganizations()) {
        if (organization.strId == stuDevice.strOrganizationId) {
            strName = organization.strName;
            return true;
        }
    }
    return false;
}

bool CGroup::HasChannelRight(const std::string& strChannelId, ChannelRight_e eRight) const
{
    return Read([&](const CView& view) {
        // The channel must also exist, so a right that outlasts its channel counts for nothing.
        return view.Has(strChannelId, eRight) && view.devices.FindChannel(strChannelId).has_value();
    });
}

std::vector<Organization_t> CGroup::GetOrganizations() const
{
    return Read([](const CView& view) { return view.devices.Organizations(); });
}

std::vector<DeviceInfo_t> CGroup::GetDevicesOfOrganization(const std::string& strOrganizationId) const
{
    return Sorted(Read([&](const CView& view) { return view.Visible(view.devices.Devices(strOrganizationId)); }));
}

std::vector<DeviceInfo_t> CGroup::GetDevicesByTypes(const std::set<int>& setTypes) const
{
    std::vector<DeviceInfo_t> vecDevices = GetDevicesOfOrganization({});
    // An empty set of types is no filter and lets every device through.
    const auto isOther = [&](const DeviceInfo_t& device) { return !setTypes.empty() && !setTypes.count(device.iType); };
    vecDevices.erase(std::remove_if(vecDevices.begin(), vecDevices.end(), isOther), vecDevices.end());
    return vecDevices;
}

std::vector<DeviceInfo_t> CGroup::SearchDevices(const std::string& strText) const
{
    return Sorted(Read([&](const CView& view) { return view.Visible(view.devices.Search(strText)); }));
}

std::vector<DeviceInfo_t> CGroup::Sorted(std::vector<DeviceInfo_t> vecDevices) const
{
    if (m_bSortByName) {
        QCollator collator;
        // Numeric mode puts "Camera 2" before "Camera 10". The sort is stable, so devices whose
        // names compare equal keep the order the site gave them.
        collator.setNumericMode(true);
        std::stable_sort(vecDevices.begin(), vecDevices.end(), [&](const DeviceInfo_t& a, const DeviceInfo_t& b) {
            return collator(QString::fromStdString(a.strName), QString::fromStdString(b.strName));
        });
    }
    return vecDevices;
}

std::vector<std::string> CGroup::VisibleChannelIds(const std::vector<std::string>& vecDeviceIds) const
{
    // Follows the order of the device ids and does not remove repeats, so a device named twice
    // gives its channels twice.
    return Read([&](const CView& view) {
        std::vector<std::string> vecIds;
        for (const std::string& strDeviceId : vecDeviceIds) {
            for (const ChannelInfo_t& channel : view.Channels(strDeviceId))
                vecIds.push_back(channel.strId);
        }
        return vecIds;
    });
}

std::shared_ptr<IDevice> CGroup::AcquireDevice(const std::string& strDeviceId)
{
    // The visibility check runs before the mutex is taken, so the lock covers no more than the
    // map. A null pointer tells the caller that the device is hidden or unknown.
    if (DeviceInfo_t stuDevice; !GetDevInfoByCode(strDeviceId, stuDevice))
        return nullptr;
    const std::lock_guard lock(m_acquiredMutex);
    return Share<CAcquiredDevice>(m_devices[strDeviceId], shared_from_this(), strDeviceId);
}

std::shared_ptr<IChannel> CGroup::AcquireChannel(const std::string& strChannelId)
{
    if (ChannelInfo_t stuChannel; !GetChannelInfoByCode(strChannelId, stuChannel))
        return nullptr;
    const std::lock_guard lock(m_acquiredMutex);
    return Share<CAcquiredChannel>(m_channels[strChannelId], shared_from_this(), strChannelId);
}

void CGroup::OnDeviceStatus(const Site::DeviceStatusChanged_t& event)
{
    DeviceChannels_t device;
    // Stops here if the user can't see the device, and otherwise gives the channels to report on
    // below.
    if (!QueryDeviceInfo(event.strDeviceId, device))
        return;
    Param deviceNotice = Notice(GroupNotice_e::DeviceStatus);
    deviceNotice.vecStatus = {{event.strDeviceId, event.eStatus}};
    Notify(deviceNotice);
    NotifyDevice(event.strDeviceId, DeviceNotice_e::StatusChanged);

    // The device may have changed again since the event; a channel that was lost by itself stays lost.
    const bool bAsStored = event.eStatus == device.stuDevice.eStatus;
    Param channelNotice = Notice(GroupNotice_e::ChannelStatus);
    for (const ChannelInfo_t& channel : device.vecChannels) {
        channelNotice.vecStatus.push_back({channel.strId, bAsStored ? channel.eStatus : event.eStatus});
        NotifyChannel(channel.strId, ChannelNotice_e::StatusChanged);
    }
    if (!channelNotice.vecStatus.empty())
        Notify(channelNotice);
}

void CGroup::OnChannelStatus(const Site::ChannelStatusChanged_t& event)
{
    // The record is not needed, and the lookup serves as the test of visibility.
    if (ChannelInfo_t stuChannel; !GetChannelInfoByCode(event.strChannelId, stuChannel))
        return;
    Param notice = Notice(GroupNotice_e::ChannelStatus);
    notice.vecStatus = {{event.strChannelId, event.eStatus}};
    Notify(notice);
    NotifyChannel(event.strChannelId, ChannelNotice_e::StatusChanged);
}

void CGroup::OnDevicesChanged(const Site::DevicesChanged_t& event)
{
    Param notice = Notice(event.bAdded ? GroupNotice_e::DevicesAdded : GroupNotice_e::DevicesModified);
    for (const std::string& strDeviceId : event.vecDeviceIds) {
        // Drops devices the user may not see, so that their ids do not reach the notice. If none
        // are left, no notice goes out at all.
        if (Read([&](const CView& view) { return view.CanSeeDevice(strDeviceId); }))
            notice.vecDeviceIds.push_back(strDeviceId);
    }
    if (notice.vecDeviceIds.empty())
        return;
    // Computed after the filtering, so it covers the channels of visible devices alone.
    notice.vecChannelIds = VisibleChannelIds(notice.vecDeviceIds);
    Notify(notice);
    for (const std::string& strDeviceId : notice.vecDeviceIds)
        NotifyDevice(strDeviceId, DeviceNotice_e::InfoChanged);
    for (const std::string& strChannelId : notice.vecChannelIds)
        NotifyChannel(strChannelId, ChannelNotice_e::InfoChanged);
}

void CGroup::OnDeviceDeleted(const Site::DeviceDeleted_t& event)
{
    // Judged from the event's own list of channel ids and not through CanSeeDevice, which would
    // ask the site for the channels of a device that has been deleted.
    const bool bWasVisible = Read([&](const CView& view) {
        return view.CanSee(event.device.strId)
               || std::any_of(event.vecChannelIds.begin(), event.vecChannelIds.end(),
                              [&](const std::string& strId) { return view.CanSee(strId); });
    });
    if (!bWasVisible)
        return;
    Param notice = Notice(GroupNotice_e::DevicesDeleted);
    notice.vecDeleted = {event.device};
    Notify(notice);
    // Acquired objects hear of the deletion as a change of status. Their next GetInfo comes back
    // with little more than the id if the record is no longer found.
    NotifyDevice(event.device.strId, DeviceNotice_e::StatusChanged);
    for (const std::string& strChannelId : event.vecChannelIds)
        NotifyChannel(strChannelId, ChannelNotice_e::StatusChanged);
}

void CGroup::OnDeviceSleep(const Site::DeviceSleep_t& event)
{
    Param notice = Notice(GroupNotice_e::DeviceSleep);
    notice.stuSleep = event;
    Notify(notice);
}

void CGroup::OnSessionEvent(SessionEvent_e eEvent)
{
    // Logging out clears the loaded flag without a notice from here. A change of rights in the
    // session is passed on as RoleChanged, which is separate from the RightsChanged sent for
    // channel rights. Other events are ignored.
    if (eEvent == SessionEvent_e::LoggedOut)
        m_bLoaded = false;
    else if (eEvent == SessionEvent_e::RightsChanged)
        Notify(Notice(GroupNotice_e::RoleChanged));
}

CGroup::Param CGroup::Notice(GroupNotice_e eKind) const
{
    Param notice;
    notice.eKind = eKind;
    notice.iSessionId = Session().Id();
    return notice;
}

void CGroup::NotifyDevice(const std::string& strDeviceId, DeviceNotice_e eKind)
{
    // GetInfo looks the device up while this mutex is held. The lookups must therefore not take
    // m_acquiredMutex themselves, or this would deadlock.
    const std::lock_guard lock(m_acquiredMutex);
    const auto position = m_devices.find(strDeviceId);
    // An id nobody acquired, or whose object has since been released, gives null and no notice.
    if (const auto pDevice = position == m_devices.end() ? nullptr : position->second.lock())
        PostNotice<IDeviceObserver>(*pDevice, {eKind, strDeviceId, pDevice->GetInfo().strName});
}

void CGroup::NotifyChannel(const std::string& strChannelId, ChannelNotice_e eKind)
{
    const std::lock_guard lock(m_acquiredMutex);
    const auto position = m_channels.find(strChannelId);
    if (const auto pChannel = position == m_channels.end() ? nullptr : position->second.lock())
        PostNotice<IChannelObserver>(*pChannel, {eKind, strChannelId});
}

std::shared_ptr<IGroup> CGroupManager::GetGroup(int iSessionId)
{
    const auto pGroup = FindService<CGroup>(iSessionId);
    // The sorting choice belongs to the manager and is handed to the group each time it is
    // fetched.
    if (pGroup)
        pGroup->SetSortByName(m_bSortByName);
    return pGroup;
}

// Throws instead of returning a code, so it belongs inside work whose errors are caught, such as
// that given to ResultOf. Without a login it fails with ServerUnreachable before any right is
// looked at.
void RequireChannelRight(const CSession& session, const std::string& strChannelId, ChannelRight_e eRight)
{
    const auto pSite = session.GetSite();
    if (!pSite)
        throw Site::CError(ResultCode::ServerUnreachable, "Nobody is logged in");
    pSite->Module<Site::CChannelRights>().Require(session.User().strName, strChannelId, eRight);
}

} // namespace Logic
