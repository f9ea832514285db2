#pragma once

#include "api/Observer.h"
#include "api/group/DeviceTypes.h"

#include <QMetaType>

#include <string>
#include <vector>

namespace GroupLogical {

enum class GroupNotice_e {
    Loaded = 0,          ///< answer to LoadGroup
    RightsChanged = 4,   ///< the user's channel rights
    DevicesLoaded = 38,  ///< answer to RequestDeviceInfo: vecDeviceIds, vecChannelIds
    DeviceStatus = 100,  ///< vecStatus
    DeviceSleep = 102,   ///< stuSleep
    ChannelStatus = 104, ///< vecStatus
    OrganizationChanged = 106,
    OrganizationDeleted = 107,
    DevicesAdded = 108,    ///< vecDeviceIds, vecChannelIds
    DevicesModified = 109, ///< vecDeviceIds, vecChannelIds
    DevicesDeleted = 110,  ///< vecDeleted
    RoleChanged = 112,
    // The rights have changed in a way that only a new login picks up.
    DeviceRightsOutdated = 120,
    OrganizationRightsOutdated = 121,
};

enum class SleepNotice_e { Countdown = 1, LowPower = 2 };
enum class DeleteReason_e { ByAdministrator = 0, RegionNotAllowed = 1, NotSupported = 8 };

/// Hears of every change to a site's organisations, devices and channels.
class IGroupObserver : public WyPluginAPI::IObserver
{
public:
    struct Notify_Status_t
    {
        std::string strId;
        DeviceStatus_e eStatus = DeviceStatus_e::Offline;
    };

    struct DeletedDevice_t
    {
        std::string strId;
        std::string strName;
        DeleteReason_e eReason = DeleteReason_e::ByAdministrator;
        int iDeviceType = DeviceType::Unknown;
    };

    struct Sleep_t
    {
        std::string strDeviceId;
        SleepNotice_e eKind = SleepNotice_e::Countdown;
        std::string strToken; ///< goes back to the device with a sleep-control request
    };

    struct Param
    {
        GroupNotice_e eKind = GroupNotice_e::Loaded;
        int iResult = 0;
        int iSessionId = 0;
        int iSequence = 0;
        std::vector<Notify_Status_t> vecStatus;
        std::vector<std::string> vecDeviceIds;
        std::vector<std::string> vecChannelIds;
        std::vector<DeletedDevice_t> vecDeleted;
        Sleep_t stuSleep;
    };

    virtual void OnNotify(const Param& param) = 0;
};

enum class DeviceNotice_e { InfoChanged = 0, StatusChanged = 3 };

/// Hears of changes to one device.
class IDeviceObserver : public WyPluginAPI::IObserver
{
public:
    struct Param
    {
        DeviceNotice_e eKind = DeviceNotice_e::InfoChanged;
        std::string strDeviceId;
        std::string strDeviceName;
    };

    virtual void OnNotify(const Param& param) = 0;
};

enum class ChannelNotice_e { InfoChanged = 0, StatusChanged = 1 };

/// Hears of changes to one channel.
class IChannelObserver : public WyPluginAPI::IObserver
{
public:
    struct Param
    {
        ChannelNotice_e eKind = ChannelNotice_e::InfoChanged;
        std::string strChannelId;
    };

    virtual void OnNotify(const Param& param) = 0;
};

} // namespace GroupLogical

Q_DECLARE_METATYPE(GroupLogical::IGroupObserver::Param)
Q_DECLARE_METATYPE(GroupLogical::IDeviceObserver::Param)
Q_DECLARE_METATYPE(GroupLogical::IChannelObserver::Param)
