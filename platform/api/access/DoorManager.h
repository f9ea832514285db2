#pragma once

#include "api/Observer.h"
#include "api/access/DoorRecords.h"

#include <QMetaType>

#include <cstdint>

namespace ResultCode {
/// The door is set to stay open or closed.
inline constexpr int DoorModeForbids = 130100;
} // namespace ResultCode

namespace AccessControlLogical {

enum class DoorNotice_e {
    ControlResult = 0,
    AuthorizeResult = 1,
    DoorEvent = 2,
    AccessRecord = 7,
    IntercomUnlock = 20,
    DoorList = 26,     ///< doors that need attention; shown when iResult is DoorListToShow
    ControlFault = 37, ///< the lock failed after the command had been accepted
};

inline constexpr int DoorListToShow = 1;

class IDoorManagerObserver : public WyPluginAPI::IObserver
{
public:
    struct Param
    {
        DoorNotice_e eKind{};
        int iResult = 0;
        int iSequence = 0;
        int iSessionId = -1;
        std::string strChannelId;
        std::string strText;               ///< IntercomUnlock: what the door station answered
        std::vector<DoorEntry_t> vecDoors; ///< DoorList
        DoorEvent_t stuEvent;              ///< DoorEvent
    };

    virtual void OnNotify(const Param& param) = 0;
};

/// The doors of one session.
class IDoorManager : public WyPluginAPI::CObservable<IDoorManagerObserver>
{
public:
    virtual ~IDoorManager() = default;

    /// Returns 0 when the command was sent; ControlResult follows. An opened door locks again by itself.
    virtual int ControlDoor(const std::string& strChannelId, DoorCommand_e eCommand, int* pSequence = nullptr) = 0;
    /// Returns the sequence number.
    virtual int AuthorizePerson(const PersonAuthorization_t& stuRequest) = 0;

    /// The record of an access alarm, as the door device `strDeviceCode` keeps it; an alarm time of 0 stands for any.
    /// Returns the sequence number; a device or time that is not the alarm's is answered NotFound.
    virtual int QueryAccessRecord(const std::string& strAlarmCode, const std::string& strDeviceCode,
                                  std::int64_t llAlarmTime) = 0;
    virtual bool GetAccessRecord(int iSequence, AccessRecord_t& stuRecord) const = 0;
};

enum class AccessStateNotice_e { DoorStatus = 0, StatesRead = 1, DoorContact = 2 };

class IAccessStateManagerObserver : public WyPluginAPI::IObserver
{
public:
    struct Param
    {
        AccessStateNotice_e eKind{};
        int iSessionId = -1;
        std::string strChannelId;
        DoorMode_e eMode = DoorMode_e::Unknown;
        DoorStatus_e eStatus = DoorStatus_e::Unknown;    ///< DoorStatus
        DoorContact_e eContact = DoorContact_e::Unknown; ///< DoorContact
    };

    virtual void OnNotify(const Param& param) = 0;
};

/// Whether the doors of one session are open, and whether they are held so.
class IAccessStateManager : public WyPluginAPI::CObservable<IAccessStateManagerObserver>
{
public:
    virtual ~IAccessStateManager() = default;

    /// Reads the states before it returns; StatesRead follows.
    virtual void RequestDoorStates(const std::vector<std::string>& vecChannelIds) = 0;
    /// False for a door whose state has not been read.
    virtual bool GetDoorState(const std::string& strChannelId, DoorState_e& eState) const = 0;
    virtual bool IsDoorOpen(const std::string& strChannelId) = 0;
};

} // namespace AccessControlLogical

Q_DECLARE_METATYPE(AccessControlLogical::IDoorManagerObserver::Param)
Q_DECLARE_METATYPE(AccessControlLogical::IAccessStateManagerObserver::Param)
