/*
 * Records that supplement an alarm with what is known of the speeding, face, vehicle or parking
 * case behind it. Each is a field of the alarm notice's Param, so eKind must be checked before one
 * is read. Members keep their defaults until filled, so empty text or 0 may simply mean that
 * nothing was reported.
 */
#pragma once

#include "api/access/PersonRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// What the site tells about an alarm that came without extended data.
namespace AlarmLogical {

struct OverSpeedDetail_t
{
    std::string strPlatePicUrl;
    std::string strPlateNo;
    std::string strSpeed;
    std::string strLane;
    std::string strSpeedLimit;
    std::string strDirection;
};

struct FaceDetail_t
{
    std::string strPersonId;
    std::string strPersonName;
    std::string strRepositoryName;
    AccessControlLogical::Gender_e eGender = AccessControlLogical::Gender_e::Unspecified;
    std::string strTelephone;
    std::string strCapturePicUrl;
    std::string strFacePicUrl;
    // Convert to a number before comparing: as text, "9.5" sorts above "85.2".
    std::string strSimilarity; ///< decimal, percent
    std::string strCardNumber;
    std::string strCertificateNumber;
    // A name that itself contains a comma can't be told from two names.
    std::string strDepartments; ///< their names, joined by ","
};

struct VehicleDetail_t
{
    std::string strPlateNo;
    std::string strPlatePicUrl;
    std::string strVehiclePicUrl;
    std::string strColor;
    std::string strBrand;
};

enum class ParkingRecord_e { None = 0, Entrance = 1, Space = 2, EmptySpace = 3 };

struct ParkingDetail_t
{
    std::string strPlateNo;
    std::string strVehiclePicUrl;
    int iVehicleType = 0;
    std::vector<std::string> vecEntranceGroupNames;

    int iUnrecordedDays = 0;
    int iStandardDays = 0;
    int64_t llParkingSeconds = 0;
    int64_t llStandardSeconds = 0;
    // Milliseconds, while the two durations above count seconds: a minute is 60 there and 60000
    // here.
    int64_t llCaptureTimeMs = 0;

    ParkingRecord_e eRecordType = ParkingRecord_e::None;
    std::string strOrgCode;
    std::string strOrgName;
    std::string strParkingLotName;
    std::string strParentParkingLotName;
    std::string strPositionId;
    std::string strPositionName;
    std::string strPointName; ///< the entrance or exit
    std::string strParkingSpaceId;
    std::string strParkingSpaceName;

    // The item on the plan of its parking layer
    std::string strLayerId;
    std::string strLayerName;
    std::string strLayerPicUrl;
    // 0, 0 is also what an unfilled record holds, so these two alone don't prove that a position
    // is known.
    double dPosX = 0;
    double dPosY = 0;
    double dWidth = 0;
    double dHeight = 0;
    double dRotate = 0;
};

} // namespace AlarmLogical
