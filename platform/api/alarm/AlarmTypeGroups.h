#pragma once

#include "api/alarm/AlarmTypes.h"

#include <initializer_list>

// The alarm types whose extended data or pictures have a form of their own.
namespace AlarmLogical::AlarmType {

inline constexpr int VideoChannelCustom = 873;
inline constexpr int ClassRoomBehavior = 15618;
inline constexpr int ProtectiveEquipment = 15622;
inline constexpr int ExaminationBehavior = 15908;
inline constexpr int CrowdStatus = 16235;
inline constexpr int VehicleStatus = 16236;
inline constexpr int CrowdDensity = 16998;
inline constexpr int CrowdNumber = 16999;
inline constexpr int Theft = 18288;
inline constexpr int Congestion = 19022;
inline constexpr int ParkingLimit = 19023;
inline constexpr int DiskHealth = 19024;
inline constexpr int SubSystemTemperature = 19278;
inline constexpr int SubSystemPower = 19279;
inline constexpr int SubSystemNetwork = 19281;
inline constexpr int SubSystemArmed = 22072;
inline constexpr int SubSystemDisarmed = 22073;
inline constexpr int WithoutDetails = 600006;

/// Consecutive types, both ends included.
struct Range_t
{
    constexpr Range_t(int iOnly) : Range_t(iOnly, iOnly) {}
    constexpr Range_t(int iFrom, int iTo) : iFirst(iFrom), iLast(iTo) {}
    constexpr bool Has(int iType) const { return iType >= iFirst && iType <= iLast; }

    int iFirst;
    int iLast;
};

inline constexpr Range_t Parking{10701, 10708};
inline constexpr Range_t WantedVehicle{400001, 499998};
inline constexpr Range_t Combined{500000, 599999};
inline constexpr Range_t UserBehavior{600000, 600001};
inline constexpr Range_t ThirdParty{10000000, 10999999};
inline constexpr Range_t SoftTriggers{FirstSoftTrigger, 12000000};
inline constexpr Range_t CustomAlarms{13000000, 13999999};
inline constexpr Range_t PeopleCount{14000000, 14000001};

constexpr bool IsAmong(int iType, std::initializer_list<Range_t> ranges)
{
    for (const Range_t& range : ranges) {
        if (range.Has(iType))
            return true;
    }
    return false;
}

constexpr bool IsAlarmInput(int iType)
{
    return IsAmong(iType, {{3101, 3130}, {12000001, 12200000}});
}

constexpr bool IsAnimal(int iType)
{
    return IsAmong(iType, {AnimalDetection, 966, 982});
}

constexpr bool IsLeftObject(int iType)
{
    return IsAmong(iType, {305, 577, {900002, 900005}});
}

/// The parking alarms that come with a record of the place and the vehicle.
constexpr bool HasParkingRecord(int iType)
{
    return IsAmong(iType, {{10701, 10706}, 10708});
}

constexpr bool IsTraffic(int iType)
{
    return IsAmong(iType, {322,   {327, 328}, {556, 563}, {565, 567},     {592, 593}, {601, 602}, {611, 614},
                           847,   857,        {887, 888}, {15625, 15626}, 15646,      15785,      15793,
                           15808, 15819,      15821,      15823,          16035,      16070,      {900012, 900019}});
}

/// The alarms of video analysis, whose pictures carry the rules behind their JPEG data.
constexpr bool HasRulePictures(int iType)
{
    return IsAmong(iType,
                   {{301, 999}, CrowdStatus, VehicleStatus, CrowdDensity, CrowdNumber, Congestion, ParkingLimit});
}

} // namespace AlarmLogical::AlarmType
