#pragma once

#include <string>

namespace AlarmLogical {

/// Alarm and door-event types that code tells apart. Sites define further ones, so a type travels as an int.
namespace AlarmType {
inline constexpr int DeviceOffline = 2;
inline constexpr int VideoLoss = 3;
inline constexpr int MotionDetection = 4;
inline constexpr int Tripwire = 302;
inline constexpr int Intrusion = 303;
inline constexpr int AnimalDetection = 961;
inline constexpr int DuressAlarm = 1003;
inline constexpr int EmergencyCall = 1907;
inline constexpr int ParkingEntranceExit = 10701;
inline constexpr int ParkingOvertime = 10702;
inline constexpr int NoPassRecord = 10703;
inline constexpr int SpaceOvertime = 10706;
inline constexpr int DoorForcedOpen = 13101;
inline constexpr int ValidCard = 13110;
inline constexpr int InvalidCard = 13111;
inline constexpr int RemoteOpen = 13120;
inline constexpr int RemoteVerification = 13125;
inline constexpr int Stranger = 200000;
inline constexpr int FaceMatched = 200001;
inline constexpr int NoMask = 299999;
inline constexpr int OverSpeed = 300101;
inline constexpr int VehicleAlarm = 400000;
/// Too many people stay too long in the areas of some channels.
inline constexpr int PersonStay = 14000002;
inline constexpr int FirstSoftTrigger = 11000000;
} // namespace AlarmType

namespace AlarmCategory {
inline constexpr int Device = 1;
inline constexpr int VideoChannel = 2;
inline constexpr int AlarmInput = 3;
inline constexpr int Intelligent = 4;
inline constexpr int Face = 5;
inline constexpr int Vehicle = 6;
inline constexpr int ParkingLot = 7;
inline constexpr int Emergency = 8;
inline constexpr int CombinedEvent = 13;
inline constexpr int AccessNormal = 14;
inline constexpr int AccessAbnormal = 15;
inline constexpr int AccessAlarm = 16;
inline constexpr int SoftTrigger = 17;
inline constexpr int Custom = 21;
inline constexpr int LiftAlarm = 25;
} // namespace AlarmCategory

constexpr bool IsAccessCategory(int iCategoryId)
{
    using namespace AlarmCategory;
    return iCategoryId == AccessNormal || iCategoryId == AccessAbnormal || iCategoryId == AccessAlarm
           || iCategoryId == LiftAlarm;
}

struct Alarm_Type_Category_Info
{
    int iCategoryId = -1;
    std::string strCategoryName;
};

struct AlarmTypeInfo_t
{
    int iAlarmType = -1;
    std::string strName;
    Alarm_Type_Category_Info stuCategory;
};

} // namespace AlarmLogical
