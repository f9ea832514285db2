#pragma once

#include <QMetaType>

#include <cstdint>
#include <string>
#include <vector>

namespace ANPRMonitorLogical {

enum class PassDirection_e { Unknown = 0, Entry = 8, Exit = 9 };
enum class VehicleKind_e { Unknown = 0, Visitor = 1, Allowlist = 2, Blocklist = 4, Temporary = 5 };

enum class PassStatus_e {
    Unknown = 0,
    Allowed = 1,
    NoPermission = 2,
    VerifyToPass = 3,
    WrongVisitTime = 4,
    NoSpaces = 5,
    NoSpacesForGroup = 6,
    NoSpacesForOwner = 7,
    WrongColor = 8,
};

/// Values of VehicleGroup_t::strKindCode.
namespace VehicleGroupKind {
inline constexpr auto General = "2";
inline constexpr auto Vip = "3";
inline constexpr auto Blocklist = "4";
} // namespace VehicleGroupKind

struct VehicleGroup_t
{
    std::string strName;
    std::string strKindCode;
    int iColorIndex = 0; ///< 1 to 8

    // For display; the receiver fills them
    std::string strKindText;
    std::string strColorText;
};

struct PassLocation_t
{
    std::string strLotName;
    std::string strEntranceName;
    std::string strLaneName;
};

/// A dictionary code, and its text once the receiver has looked it up.
struct CodedText_t
{
    int iCode = 0;
    std::string strText;
};

/// What the entrance knows about a plate.
struct VehicleQueryInfo_t
{
    std::string strEntryRecordId; ///< the key of QueryLastEntry; empty when the vehicle is not inside
    std::string strOwnerFirstName;
    std::string strOwnerLastName;
    VehicleKind_e eVehicleKind = VehicleKind_e::Unknown;
    PassStatus_e ePassStatus = PassStatus_e::Unknown;
    int iParkingSeconds = 0;
    std::vector<VehicleGroup_t> vecGroups;
};

/// One capture of a vehicle at an entrance or exit.
struct CaptureNotifyInfo_t : VehicleQueryInfo_t
{
    int iEventNumber = 0;
    std::string strCaptureId;
    std::string strChannelId;
    int iSessionId = -1;
    PassLocation_t stuLocation;
    PassDirection_e eDirection = PassDirection_e::Unknown;
    int64_t llCaptureTime = 0; ///< seconds since 1970

    std::string strPlateNo;        ///< as captured
    std::string strMatchedPlateNo; ///< as registered or recorded at the entry
    bool bFuzzyMatch = false;
    std::string strScenePicUrl;
    std::string strPlatePicUrl;
    CodedText_t stuCapturedBrand;
    CodedText_t stuCapturedColor;
    CodedText_t stuRegisteredBrand;
    CodedText_t stuRegisteredColor;

    // For display; the receiver fills them
    std::string strDirectionText;
    std::string strVehicleKindText;
};

struct PassRecord_t
{
    std::vector<std::string> vecPicUrls; ///< the scene first
    int64_t llTime = 0;
    PassLocation_t stuLocation;
};

struct InOutRecord_t
{
    PassRecord_t stuEntry;
    PassRecord_t stuExit;
};

struct ChannelRightInfo_t
{
    std::string strChannelId;
    bool bHasRight = false;
};

enum class SpaceCounting_e { Count = 1, DoNotCount = 2, FromRecord = 3 };

/// A request to open a barrier.
struct RemoteOpenSluiceParam_t
{
    std::string strChannelId;
    std::string strPlateNo;
    bool bHasPlate = true;
    bool bRecordPlate = false;
    SpaceCounting_e eCounting = SpaceCounting_e::DoNotCount;
};

/// A registered vehicle and its owner.
struct VehicleInfo_t
{
    std::string strPlateNo;
    int iColorCode = -1;
    int iBrandCode = -1;
    std::vector<VehicleGroup_t> vecGroups;
    std::string strRemark;
    std::string strOwnerName;
    std::string strOwnerPhone;
    std::string strOwnerEmail;
    std::string strOwnerCompany;
    std::string strOwnerRemark;
};

/// One picture of a vehicle's underside.
struct UVSSCarBottomScanInfo_t
{
    std::string strScanId;
    std::string strChannelId;
    std::string strPlateNo;
    std::string strPictureUrl;
    int64_t llTime = 0;
    int iSessionId = -1;
};

struct ParkingLotTreeLaneNode
{
    std::string strName;
    PassDirection_e eDirection = PassDirection_e::Unknown;
    std::vector<std::string> vecCaptureChannelIds;
    std::vector<std::string> vecIntercomDeviceIds;
};

struct ParkingLotTreeEntranceNode
{
    std::string strName;
    std::vector<ParkingLotTreeLaneNode> vecLanes;
};

struct ParkingLotTreeParkingLotNode
{
    std::string strId;
    std::string strName;
    std::string strOrgName;
    bool bCountsSpaces = false; ///< a manual opening may be counted against the lot's spaces
    std::vector<ParkingLotTreeEntranceNode> vecEntrances;
    std::vector<ParkingLotTreeParkingLotNode> vecChildLots;
};

} // namespace ANPRMonitorLogical

Q_DECLARE_METATYPE(ANPRMonitorLogical::UVSSCarBottomScanInfo_t)
