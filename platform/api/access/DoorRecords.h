#pragma once

#include "api/access/PersonRecords.h"

#include <cstdint>
#include <string>

namespace AccessControlLogical {

enum class DoorCommand_e { Close = 0, Open = 1 };

/// The answer of IAccessStateManager::GetDoorState.
enum class DoorState_e { Normal = 0, AlwaysClosed = 1, AlwaysOpen = 2 };

/// The same setting as notices carry it.
enum class DoorMode_e { Unknown = 0, Normal = 1, AlwaysOpen = 2, AlwaysClosed = 3 };

enum class DoorStatus_e { Unknown = 0, Open = 1, Closed = 2 };

/// The state of a door's magnetic contact.
enum class DoorContact_e { Unknown = 0, Closed = 1, Open = 2 };

/// Something that happened at a door.
struct DoorEvent_t
{
    std::string strChannelId;
    std::string strDoorName;
    int iSessionId = -1;
    int iEventType = 0; ///< an AlarmLogical::AlarmType
    int64_t llTime = 0; ///< seconds since 1970
    std::string strCapturePicUrl;
    std::string strPersonName; ///< first and last name
    PersonBaseInfo_t stuPerson;
};

struct DoorEntry_t
{
    std::string strChannelId;
    std::string strDoorName;
};

/// Who opened a door from afar.
enum class DoorOperator_e { None = 0, User = 1, Room = 2, MasterStation = 3 };

/// The passage behind an access alarm.
struct AccessRecord_t
{
    std::string strAlarmCode;
    PersonBaseInfo_t stuPerson;
    std::string strCapturePicUrl;
    DoorOperator_e eOperator = DoorOperator_e::None;
    std::string strOperator;
};

/// Lets a resident in and, if asked, calls the lift to their floor.
struct PersonAuthorization_t
{
    std::string strDoorChannelId;
    std::string strPersonId;
    bool bGrantLift = true;
};

} // namespace AccessControlLogical
