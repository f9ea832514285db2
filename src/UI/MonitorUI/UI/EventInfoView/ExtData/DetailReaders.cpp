#include "MonitorUI/UI/EventInfoView/ExtData/DetailReaders.h"

#include "MonitorUI/UI/EventInfoView/ExtData/DeviceExtDataInfo.h"
#include "MonitorUI/UI/EventInfoView/ExtData/ExtJson.h"

#include <QObject>

namespace MonitorUI {

namespace {

constexpr auto CurrentSiteOrgCode = "001";
constexpr int MillisecondsPerSecond = 1000;

template <class Number>
void ReadLeadingInt(const CExtJson& value, Number& target)
{
    if (value)
        target = static_cast<Number>(value.LeadingInt());
}

AlarmExtendFields_t ReadSubAlarm(const CExtJson& data)
{
    AlarmExtendFields_t stuAlarm;
    stuAlarm.alarmDate = data["alarmDate"].WholeInt64();
    stuAlarm.alarmTypeId = data["alarmTypeId"].LeadingInt();
    stuAlarm.combinationAlarmCode = data["combinationAlarmCode"].Bytes();
    stuAlarm.sourceCode = data["sourceCode"].Bytes();
    stuAlarm.sourceName = data["sourceName"].Bytes();
    stuAlarm.happened = data["happened"].WholeInt() == 1;
    stuAlarm.minTime = data["minTime"].WholeInt();
    stuAlarm.maxTime = data["maxTime"].WholeInt();
    stuAlarm.gpsX = data["gpsX"].Float();
    stuAlarm.gpsY = data["gpsY"].Float();
    stuAlarm.memo = data["memo"].Bytes();
    stuAlarm.extData = data["extData"].ToJson();
    stuAlarm.hydrologyMonitorName = data["hydrologyMonitorName"].Bytes();
    stuAlarm.hydrologyMonitorId = data["hydrologyMonitorId"].Bytes();
    return stuAlarm;
}

void ReadEntranceGroups(const CExtJson& groups, QVector<QString>& vecNames)
{
    for (const CExtJson& group : groups.Children()) {
        const CExtJson name = group["entranceGroupName"];
        if (!name)
            continue;
        // The groups that every site has are named in English; the others by whoever made them.
        const bool bBuiltIn = group["defaultGroup"].LeadingInt() == 1;
        vecNames.append(bBuiltIn ? QObject::tr(name.Bytes().c_str()) : name.Text());
    }
}

void ReadParkingPlace(const CExtJson& data, EntranceAlarmInfoParam& record)
{
    if (const CExtJson code = data["orgCode"]) {
        data["orgName"].ReadInto(record.strOrgName);
        record.strOrgName = ParkingOrgName(code.Text(), record.strOrgName);
    }
    if (const CExtJson name = data["parkingLotName"])
        record.strParkingLotName = ParkingLotFullName(name.Text(), data["parentParkingLotName"].Text());
    ReadLeadingInt(data["recordType"], record.iRecordType);
    data["positionId"].ReadInto(record.strPositionId);
    data["positionName"].ReadInto(record.strPositionName);
    data["pointName"].ReadInto(record.strPointName);
    data["parkingSpaceId"].ReadInto(record.strParkingSpaceId);
    data["parkingSpaceName"].ReadInto(record.strParkingSpaceName);
}

} // namespace

void ParseCombinationAlarmInfo(const QString& strExtData, AlarmSubRecord_t* pRecord)
{
    const CExtJson data = CExtJson::Parse(strExtData)["combinationAlarmInfo"];
    data["combinationId"].ReadInto(pRecord->combinationId);
    data["ruleId"].ReadInto(pRecord->ruleId);
    data["ruleName"].ReadInto(pRecord->ruleName);
    data["sourceName"].ReadInto(pRecord->sourceName);
    if (const CExtJson type = data["ruleType"])
        pRecord->ruleType = CombinationRule_e(type.WholeInt());
    if (const CExtJson count = data["alarmCount"])
        pRecord->alarmCount = count.WholeInt();
    for (const CExtJson& alarm : data["alarmConfigurations"].Children())
        pRecord->alarmConfigurations.push_back(ReadSubAlarm(alarm));
}

bool ParseEnableDeviceContact(const QString& strExtData)
{
    return CExtJson::Parse(strExtData)["enableDeviceContact"].WholeInt() == 1;
}

void ParseFaceArmAlarmInfo(const QString& strExtData, FaceArmAlarmInfo* pRecord)
{
    const CExtJson data = CExtJson::Parse(strExtData)["faceRecognitionInfo"];
    data["captureFaceImageUrl"].ReadInto(pRecord->strCapturePicUrl);
    data["personFaceImageUrl"].ReadInto(pRecord->strFacePicUrl);
    ReadLeadingInt(data["similarity"], pRecord->fSimilarity);
    data["personId"].ReadInto(pRecord->strPersonId);
    data["personName"].ReadInto(pRecord->strPersonName);
    data["repositoryName"].ReadInto(pRecord->strRepositoryName);
    data["tel"].ReadInto(pRecord->strTelephone);
}

void ParseVehicleArmAlarmInfo(const QString& strExtData, VehicleArmAlarmWithDouPicInfo* pRecord)
{
    const CExtJson data = CExtJson::Parse(strExtData)["vehicleSurveyAlarmInfo"];
    data["carImgUrl"].ReadInto(pRecord->strVehiclePicUrl);
    data["carNumImgUrl"].ReadInto(pRecord->strPlatePicUrl);
    data["plateNo"].ReadInto(pRecord->strPlateNo);
}

void ParseVehicleViolationAlarmInfo(const QString& strExtData, VehicleViolationAlarmInfo* pRecord)
{
    const CExtJson data = CExtJson::Parse(strExtData)["overSpeedInfo"];
    if (const std::vector<CExtJson> vecPictures = data["carNumImgUrl"].Children(); !vecPictures.empty())
        pRecord->vecPlatePicUrl.append(vecPictures.front().Text());
    data["carSpeed"].ReadInto(pRecord->strSpeed);
    data["carNum"].ReadInto(pRecord->strPlateNo);
}

void ParseTrafficInfo(const QString& strExtData, TrafficInfo* pRecord)
{
    const CExtJson data = CExtJson::Parse(strExtData)["vehicleAlarmInfo"];
    if (const CExtJson pictures = data["carNumImgUrl"]) {
        const std::vector<CExtJson> vecPictures = pictures.Children();
        pRecord->vecPicUrl.append(vecPictures.empty() ? QString() : vecPictures.front().Text());
    }
    data["carNum"].ReadInto(pRecord->strPlateNo);
    data["carColor"].ReadInto(pRecord->strColorCode);
    data["carBrand"].ReadInto(pRecord->strBrandCode);
    data["carDirection"].ReadInto(pRecord->strDirection);
    data["laneNumber"].ReadInto(pRecord->strLaneNo);
    data["carType"].ReadInto(pRecord->strVehicleTypeCode);
    data["carSpeed"].ReadInto(pRecord->strSpeed);
    data["sectionName"].ReadInto(pRecord->strSectionName);
    data["restrictionName"].ReadInto(pRecord->strRestrictionName);
}

void ParseEntranceAlarmInfo(const QString& strExtData, EntranceAlarmInfoParam* pRecord)
{
    const CExtJson data = CExtJson::Parse(strExtData)["carAlarmInfo"];
    data["plateNo"].ReadInto(pRecord->strPlateNo);
    data["plateNoPicture"].ReadInto(pRecord->strPlatePicture);
    ReadLeadingInt(data["vehicleType"], pRecord->iVehicleType);
    // The groups are added to those that the record holds already.
    ReadEntranceGroups(data["entranceGroups"], pRecord->vecEntranceGroupName);

    ReadLeadingInt(data["unrecordedTime"], pRecord->lUnrecordedDays);
    ReadLeadingInt(data["parkingTime"], pRecord->lParkingTime);
    // One member holds the limit, in days or in seconds as the alarm's type has it.
    ReadLeadingInt(data["standardTime"], pRecord->lStandardDays);
    ReadLeadingInt(data["standardTime"], pRecord->lStandardTime);
    if (const CExtJson time = data["captureTime"])
        pRecord->lEntranceTime = time.LeadingInt64() / MillisecondsPerSecond;

    ReadParkingPlace(data, *pRecord);
}

bool ParseStayPersonRuleInfo(const QString& strExtData, AlarmLogical::AlarmCustomStayPesrsonRlueInfo_t* pRecord)
{
    const CExtJson data = CExtJson::Parse(strExtData)["stayPersonRuleInfo"];
    if (!data)
        return false;
    ReadLeadingInt(data["threshold"], pRecord->iThreshold);
    ReadLeadingInt(data["stayCount"], pRecord->iStayCount);
    if (const CExtJson channels = data["channels"]) {
        pRecord->vecChannels.clear();
        for (const CExtJson& channel : channels.Children()) {
            auto& stuChannel = pRecord->vecChannels.emplace_back();
            stuChannel.strChannelName = channel["channelName"].Bytes();
            for (const CExtJson& rule : channel["ruleNames"].Children())
                stuChannel.vecRuleNames.push_back(rule.Bytes());
            stuChannel.bException = channel["exception"].LeadingInt() != 0;
        }
    }
    return true;
}

void parseUserBehaviorInfo(const QString& strExtData, UserBehaviorInfo* pRecord)
{
    const CExtJson data = CExtJson::Parse(strExtData)["userBehaviorInfo"];
    ReadLeadingInt(data["clientType"], pRecord->iClientType);
    data["ipAddress"].ReadInto(pRecord->strIpAddress);
    data["userGroup"].ReadInto(pRecord->strUserGroup);
}

QString parsePeopleCountThreshold(const QString& strExtData)
{
    CPeopleCountGroupAlarmInfo record;
    ParseExtDataJson(strExtData, &record);
    return record.GetThreshold();
}

QString ParkingOrgName(const QString& strOrgCode, const QString& strOrgName)
{
    return strOrgCode == CurrentSiteOrgCode ? QObject::tr("Current Site") : strOrgName;
}

QString ParkingLotFullName(const QString& strLotName, const QString& strParentName)
{
    return strParentName.isEmpty() ? strLotName : strLotName + '_' + strParentName;
}

} // namespace MonitorUI
