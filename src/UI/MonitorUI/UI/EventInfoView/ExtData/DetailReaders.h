#pragma once

#include "MonitorUI/UI/EventInfoView/AlarmDetailInfo.h"
#include "MonitorUI/UI/EventInfoView/AlarmDetailRecords.h"
#include "api/alarm/AlarmRecords.h"

// Readers of an alarm's extended data into its detail records. What the text lacks stays as it was in the record.
namespace MonitorUI {

/// Appends to the record's list of alarms.
void ParseCombinationAlarmInfo(const QString& strExtData, AlarmSubRecord_t* pRecord);
/// Whether the alarm offers the contact details of its device.
bool ParseEnableDeviceContact(const QString& strExtData);

void ParseFaceArmAlarmInfo(const QString& strExtData, FaceArmAlarmInfo* pRecord);
void ParseVehicleArmAlarmInfo(const QString& strExtData, VehicleArmAlarmWithDouPicInfo* pRecord);
void ParseVehicleViolationAlarmInfo(const QString& strExtData, VehicleViolationAlarmInfo* pRecord);
void ParseTrafficInfo(const QString& strExtData, TrafficInfo* pRecord);
void ParseEntranceAlarmInfo(const QString& strExtData, EntranceAlarmInfoParam* pRecord);
/// False, with the record untouched, when the text has no rule of staying persons.
bool ParseStayPersonRuleInfo(const QString& strExtData, AlarmLogical::AlarmCustomStayPesrsonRlueInfo_t* pRecord);
void parseUserBehaviorInfo(const QString& strExtData, UserBehaviorInfo* pRecord);
QString parsePeopleCountThreshold(const QString& strExtData);

/// The organisation of a parking lot as it is shown: the site's own has no name.
QString ParkingOrgName(const QString& strOrgCode, const QString& strOrgName);
QString ParkingLotFullName(const QString& strLotName, const QString& strParentName);

} // namespace MonitorUI
