#pragma once

#include "api/alarm/AlarmDetails.h"

#include <QMetaType>
#include <QPair>
#include <QString>
#include <QVector>

#include <string>

// What the detail window learns about an alarm, by kind of alarm. The cards show these records.
namespace MonitorUI {

/// Ties a detail record to its alarm.
struct AlarmExtendBaseInfo
{
    virtual ~AlarmExtendBaseInfo() = default;
    virtual void Clear() { *this = {}; }

    int iAlarmType = -1;
    std::string strAlarmId;
};

struct FaceArmAlarmInfo : AlarmExtendBaseInfo
{
    void Clear() override { *this = {}; }

    QString strPersonName;
    QString strRepositoryName;
    QString strPersonId;
    QString strPersonAttr1; ///< the person's card number; no card shows it
    QString strGender;
    QString strPersonAttr2; ///< the person's identity document number; no card shows it
    QString strPersonAttr3; ///< the person's departments; no card shows it
    QString strTelephone;
    float fSimilarity = 0; ///< percent
    QString strCapturePicUrl;
    QString strCapturePicPath;
    QString strFacePicUrl; ///< the registered face
    QString strFacePicPath;
};

struct VehicleArmAlarmWithDouPicInfo : AlarmExtendBaseInfo
{
    void Clear() override { *this = {}; }

    QString strPlateNo;
    QString strVehicleAttr1; ///< the vehicle's colour; no card shows it
    QString strVehicleAttr2; ///< the vehicle's brand; no card shows it
    QString strPlatePicUrl;
    QString strPlatePicPath;
    QString strVehiclePicUrl;
    QString strVehiclePicPath;
};

struct VehicleViolationAlarmInfo : AlarmExtendBaseInfo
{
    void Clear() override { *this = {}; }

    QString strPlateNo;
    QString strViolationAttr1; ///< the lane; no card shows it
    QString strSpeed;          ///< km/h
    QString strViolationAttr2; ///< the speed limit; no card shows it
    QString strViolationAttr3; ///< the driving direction; no card shows it
    QVector<QString> vecPlatePicUrl;
    QVector<QString> vecPlatePicPath;
};

struct TrafficInfo : AlarmExtendBaseInfo
{
    void Clear() override { *this = {}; }

    QString strPlateNo;
    QString strSpeed;
    QString strLaneNo;
    QString strColorCode;
    QString strBrandCode;
    QString strVehicleTypeCode;
    QString strDirection; ///< "0" to "7", clockwise from northbound
    QString strSectionName;
    QString strRestrictionName;
    QVector<QString> vecPicUrl;
    QVector<QString> vecPicPath;
};

enum class LayerItem_e { EntrancePoint = 0, ParkingSpace = 1 };

/// Where an entrance, exit or parking space lies on the plan of its parking layer.
struct EntranceLayerInfo
{
    virtual ~EntranceLayerInfo() = default;
    virtual void Clear() { *this = {}; }

    QString strLayerText1; ///< the layer's id
    QString strLayerText2; ///< the layer's name
    QString strLayerPicUrl;
    double dPosX = 0;
    double dPosY = 0;
    double dWidth = 0;
    double dHeight = 0;
    double dRotate = 0;
    LayerItem_e iItemType = LayerItem_e::EntrancePoint;
    QString strItemName;
};

enum class VehicleAttribute_e { None = 0, Visitor = 1, GroupMember = 2, Blocklist = 4, NotRegistered = 5 };

struct EntranceAlarmInfoParam : EntranceLayerInfo, AlarmExtendBaseInfo
{
    void Clear() override { *this = {}; }

    QString strPlateNo;
    QString strPlatePicture; ///< an address until the picture is on disk, then its file
    VehicleAttribute_e iVehicleType = VehicleAttribute_e::None;
    QVector<QString> vecEntranceGroupName;

    qint64 lUnrecordedDays = 0;
    qint64 lStandardDays = 0;
    qint64 lParkingTime = 0; ///< seconds
    qint64 lStandardTime = 0;
    qint64 lEntranceTime = 0; ///< seconds since 1970

    AlarmLogical::ParkingRecord_e iRecordType = AlarmLogical::ParkingRecord_e::None;
    QString strOrgName;
    QString strParkingLotName;
    QString strPositionId;
    QString strPositionName;
    QString strPointName; ///< the entrance or exit
    QString strParkingSpaceId;
    QString strParkingSpaceName;
};

struct AccessRecordInfo : AlarmExtendBaseInfo
{
    void Clear() override { *this = {}; }

    QString strPersonId;
    QString strPersonName;
    QString strDepartment;
    QString strTelephone;
    QString strCardNo;
    QString strFacePicUrl;
    QString strFacePicPath;
    QString strCapturePicUrl;
    QString strCapturePicPath;
    int iSessionId = -1;
};

struct VehicleAndOwnerInfo : AlarmExtendBaseInfo
{
    static constexpr int UnrecognizedCode = -1;

    void Clear() override { *this = {}; }

    QString strPlateNo;
    int iColorCode = UnrecognizedCode;
    int iBrandCode = UnrecognizedCode;
    QString strVehicleGroup;
    QString strVehicleRemark;
    QString strOwnerName;
    QString strOwnerPhone;
    QString strOwnerEmail;
    QString strOwnerCompany;
    QString strOwnerRemark;
};

struct PersonDetailInfo : AlarmExtendBaseInfo
{
    void Clear() override { *this = {}; }

    QString strPersonId;
    QString strGender;
    QString strNickname;
    QString strEmail;
    QString strAddress;
    QString strCardType;
    QString strCardNo;
    QString strPersonAttr2; ///< the person's company; no card shows it
    QString strPersonAttr3; ///< the person's room; no card shows it
    QString strPosition;
    QString strRegion;
    QString strBirthday;
    QString strRemark;
    QVector<QPair<QString, QString>> vecCustomField; ///< title and value
};

enum class UserClient_e { Desktop = 0, Web = 1, App = 2 };

struct UserBehaviorInfo : AlarmExtendBaseInfo
{
    UserClient_e iClientType = UserClient_e::Desktop;
    std::string strIpAddress;
    std::string strUserGroup;
};

// Parking alarms whose detail the window declares signals for but never sends: the entrance record carries them all.
struct EntranceOvertimeAlarmInfoParam_t
{
};
struct EntranceBlocklistAlarmInfoParam_t
{
};
struct EntranceParkingSpaceInfo_t
{
};
struct EntranceNoEnterExitRecordInfo_t
{
};

// The names the records go by in the signals that carry them.
using FaceArmAlarmInfo_t = FaceArmAlarmInfo;
using VehicleArmAlarmWithDouPicInfo_t = VehicleArmAlarmWithDouPicInfo;
using VehicleViolationAlarmInfo_t = VehicleViolationAlarmInfo;
using TrafficInfo_t = TrafficInfo;
using EntranceAlarmInfoParam_t = EntranceAlarmInfoParam;
using AccessRecordInfo_t = AccessRecordInfo;

} // namespace MonitorUI

Q_DECLARE_METATYPE(MonitorUI::FaceArmAlarmInfo)
Q_DECLARE_METATYPE(MonitorUI::VehicleArmAlarmWithDouPicInfo)
Q_DECLARE_METATYPE(MonitorUI::VehicleViolationAlarmInfo)
Q_DECLARE_METATYPE(MonitorUI::TrafficInfo)
Q_DECLARE_METATYPE(MonitorUI::EntranceAlarmInfoParam)
Q_DECLARE_METATYPE(MonitorUI::AccessRecordInfo)
