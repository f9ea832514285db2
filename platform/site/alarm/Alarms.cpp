#include "site/alarm/Alarms.h"

#include "base/File.h"
#include "base/Json.h"
#include "site/JsonFile.h"
#include "site/access/Persons.h"
#include "site/config/SiteConfig.h"
#include "site/group/ChannelRights.h"
#include "site/group/Devices.h"
#include "site/net/Listener.h"
#include "site/pictures/Pictures.h"
#include "site/user/User.h"

#include <algorithm>

namespace Site {

SITE_MODULE(CAlarms, "alarms")

using namespace AlarmLogical;
using Notice = IAlarmFunctionObserver::Param;

namespace {

constexpr std::int64_t SecondsPerMinute = 60;
constexpr std::int64_t SecondsPerHour = 60 * SecondsPerMinute;
constexpr std::int64_t SecondsPerDay = 24 * SecondsPerHour;

std::string DisarmKey(const std::string& sourceCode, int alarmType, const std::string& user)
{
    return sourceCode + ' ' + std::to_string(alarmType) + ' ' + user;
}

std::int64_t DisarmSeconds(const BlockAlarmParam_t& param)
{
    if (param.eMode == DisarmMode_e::UntilTime)
        return param.llEndTime - CurrentTime();
    switch (param.eUnit) {
    case DisarmUnit_e::Minute:
        return param.uPeriod * SecondsPerMinute;
    case DisarmUnit_e::Hour:
        return param.uPeriod * SecondsPerHour;
    case DisarmUnit_e::Day:
        return param.uPeriod * SecondsPerDay;
    default:
        return 0;
    }
}

TypeList_e TypeListOf(int category)
{
    switch (category) {
    case AlarmCategory::AlarmInput:
        return TypeList_e::AlarmInput;
    case AlarmCategory::VideoChannel:
        return TypeList_e::VideoChannel;
    case AlarmCategory::AccessAlarm:
        return TypeList_e::Access;
    case AlarmCategory::Custom:
        return TypeList_e::Custom;
    default:
        return TypeList_e::None;
    }
}

/// A rule raised on another channel. The rule's own cameras watch its usual source, so a video channel takes their
/// place as the first linked camera; the cameras linked for other reasons stay. Any other channel keeps the cameras.
void MoveSource(Json::Value& rule, const GroupLogical::ChannelInfo_t& channel)
{
    const std::string oldDevice = GroupLogical::DeviceIdOfChannel(rule["source"].asString());
    rule["source"] = channel.strId;
    if (channel.eKind != GroupLogical::ChannelKind_e::Video)
        return;

    Json::Value cameras(Json::arrayValue);
    cameras.append(channel.strId);
    for (const std::string& camera : Texts(rule["cameras"])) {
        if (camera != channel.strId && GroupLogical::DeviceIdOfChannel(camera) != oldDevice)
            cameras.append(camera);
    }
    rule["cameras"] = cameras;
}

Json::Value OperatorRule(int alarmType, const CustomButtonRequest_t& request)
{
    Json::Value rule = Document({{"type", alarmType}, {"source", request.strChannelId}, {"remark", request.strRemark}});
    rule["cameras"].append(request.strChannelId);
    return rule;
}

FaceDetail_t ReadFace(const Json::Value& face, const AccessControlLogical::PersonBaseInfo_t& person)
{
    std::string strDepartments;
    for (const AccessControlLogical::Department_t& department : person.vecDepartments)
        strDepartments += (strDepartments.empty() ? "" : ",") + department.strName;
    return {person.strPersonId,
            CPersons::FullName(person),
            face["repository"].asString(),
            person.eGender,
            person.strTelephone,
            face["capture"].asString(),
            person.FacePictureUrl(),
            face["similarity"].asString(),
            person.strCardNumber,
            person.strCertificateNumber,
            strDepartments};
}

ParkingDetail_t ReadParking(const Json::Value& parking, std::int64_t alarmTime)
{
    static const std::pair<const char*, std::string ParkingDetail_t::*> TextFields[] = {
        {"plate", &ParkingDetail_t::strPlateNo},          {"picture", &ParkingDetail_t::strVehiclePicUrl},
        {"orgCode", &ParkingDetail_t::strOrgCode},        {"orgName", &ParkingDetail_t::strOrgName},
        {"lot", &ParkingDetail_t::strParkingLotName},     {"parentLot", &ParkingDetail_t::strParentParkingLotName},
        {"positionId", &ParkingDetail_t::strPositionId},  {"position", &ParkingDetail_t::strPositionName},
        {"point", &ParkingDetail_t::strPointName},        {"spaceId", &ParkingDetail_t::strParkingSpaceId},
        {"space", &ParkingDetail_t::strParkingSpaceName}, {"layerId", &ParkingDetail_t::strLayerId},
        {"layer", &ParkingDetail_t::strLayerName},        {"layerPicture", &ParkingDetail_t::strLayerPicUrl},
    };
    ParkingDetail_t detail;
    for (const auto& [name, field] : TextFields)
        detail.*field = parking[name].asString();
    detail.iVehicleType = parking["vehicleType"].asInt();
    detail.vecEntranceGroupNames = Texts(parking["groups"]);
    detail.iUnrecordedDays = parking["unrecordedDays"].asInt();
    detail.iStandardDays = parking["standardDays"].asInt();
    detail.llParkingSeconds = parking["parkingSeconds"].asInt64();
    detail.llStandardSeconds = parking["standardSeconds"].asInt64();
    detail.llCaptureTimeMs = (alarmTime - detail.llParkingSeconds) * 1000;
    detail.eRecordType = ParkingRecord_e(parking["recordType"].asInt());
    detail.dPosX = parking["x"].asDouble();
    detail.dPosY = parking["y"].asDouble();
    detail.dWidth = parking["width"].asDouble();
    detail.dHeight = parking["height"].asDouble();
    detail.dRotate = parking["rotation"].asDouble();
    return detail;
}

} // namespace

void CAlarms::AddInitialData()
{
    Import(ReadJsonFile(CSite::SamplePath("alarm-types.json")));
}

void CAlarms::AddSampleData(const Json::Value&)
{
    for (const std::string& name : Common::GetFileNameList(CSite::SamplePath("alarms"), ".*\\.json"))
        Import(ReadJsonFile(CSite::SamplePath("alarms/" + name)));
}

void CAlarms::AddToStatistics(Statistics_t& statistics) const
{
    for (const auto& [code, alarm] : All("alarm")) {
        const std::int64_t time = alarm["time"].asInt64();
        if (time >= statistics.iBeginTime && time <= statistics.iEndTime) {
            ++statistics.iEvents;
            statistics.iEventsProcessed += alarm["cleared"].asBool();
        }
    }
}

void CAlarms::AddCommands(CCommands& commands)
{
    const auto listRules = [this](const CArguments&) {
        std::string lines;
        for (const auto& [name, rule] : All("alarmRule"))
            lines += name + '\t' + Find("alarmType", rule["type"].asString())["name"].asString() + '\n';
        return lines;
    };
    const auto addPicture = [this](const CArguments& arguments) {
        AddPicture(arguments.Text("CODE"), arguments.Text("--picture", "scene-LATE1"));
        return std::string();
    };
    const auto talkers = [this](const CArguments& arguments) {
        ReportTalkers(ChannelOption(arguments, OfKind(GroupLogical::ChannelKind_e::Video)).strId,
                      unsigned(std::max(arguments.Number("COUNT"), 0)), arguments.Text("--client"));
        return std::string();
    };
    commands.Add({"alarm-rules", "List the alarms that can be raised", listRules});
    commands.Add({"alarm RULE [--channel CHANNEL] [--cleared]", "Raise an alarm and print its code",
                  [this](const CArguments& arguments) { return RaiseCommand(arguments); }, Command_t::RunningSite});
    commands.Add({"alarm-picture [CODE] [--picture NAME]", "Add a late picture to an alarm (the latest)", addPicture,
                  Command_t::RunningSite});
    commands.Add({"alarm-type TYPE NAME", "Rename an alarm type",
                  [this](const CArguments& arguments) { return RenameType(arguments); }});
    commands.Add({"talkers COUNT [--channel CHANNEL] [--client NAME]", "Report how many clients talk to a camera",
                  talkers, Command_t::RunningSite});
}

void CAlarms::AddRoutes(CListener& listener)
{
    listener.AddApi("alarm-link-controls", [this](const Json::Value& request, const User_t& user) {
        return LinkedControls(request["source"].asString(), request["type"].asInt(), user.strName);
    });
}

std::vector<AlarmTypeInfo_t> CAlarms::Types() const
{
    std::map<std::string, std::string> categoryNames;
    for (const auto& [id, name] : All("alarmCategory"))
        categoryNames[id] = name.asString();

    std::vector<AlarmTypeInfo_t> types;
    for (const auto& [code, type] : All("alarmType")) {
        const Json::Value& category = type["category"];
        types.push_back(
            {std::stoi(code), type["name"].asString(), {category.asInt(), categoryNames[category.asString()]}});
    }
    return types;
}

std::string CAlarms::Raise(const Json::Value& rule)
{
    if (IsDisarmed(rule["source"].asString(), rule["type"].asInt(), {}))
        return {};

    Notice notice;
    notice.eKind = AlarmNotice_e::Alarm;
    Store().Transaction([&] { notice.stuAlarm = Alarm(Append("alarm", rule)); });
    notice.strAlarmCode = notice.stuAlarm.strAlarmCode;
    GetSite().Publish(notice);
    return notice.strAlarmCode;
}

std::string CAlarms::RaiseSoftTrigger(const CustomButtonRequest_t& stuRequest)
{
    Devices().OnlineChannel(stuRequest.strChannelId);
    // A soft trigger's id is the type of the alarm that it raises.
    for (const auto& button : GetSite().Module<CSiteConfig>().SoftTriggers(stuRequest.strChannelId)) {
        if (button.strId == stuRequest.strButtonId)
            return Raise(OperatorRule(std::stoi(button.strId), stuRequest));
    }
    throw CError(ResultCode::NotFound, "The channel has no such soft trigger");
}

std::string CAlarms::RaiseManual(const CustomButtonRequest_t& stuRequest)
{
    return Raise(OperatorRule(AlarmType::FirstSoftTrigger, stuRequest));
}

std::string CAlarms::RaiseAt(const GroupLogical::ChannelInfo_t& source, int iAlarmType, AlarmLevel_e eLevel)
{
    Json::Value rule = Document({{"type", iAlarmType}, {"source", source.strId}, {"level", int(eLevel)}});
    for (const std::string& camera : source.vecLinkedChannels)
        rule["cameras"].append(camera);
    return Raise(rule);
}

void CAlarms::AddPicture(const std::string& strCode, const std::string& strPictureName)
{
    Notice notice;
    notice.eKind = AlarmNotice_e::PictureAdded;
    notice.stuAlarm = Alarm(strCode);
    notice.strAlarmCode = notice.stuAlarm.strAlarmCode;

    Json::Value stored = Get("alarm", notice.strAlarmCode);
    Json::Value& pictures = stored["pictures"];
    pictures.append("picture:" + strPictureName + '-' + std::to_string(pictures.size()));
    Put("alarm", notice.strAlarmCode, stored);

    notice.strPicture = Texts(Load(notice.strAlarmCode)["pictures"]).back();
    GetSite().Publish(notice);
}

void CAlarms::ReportTalkers(const std::string& strChannelId, unsigned uCount, const std::string& strClient) const
{
    Notice notice;
    notice.eKind = uCount == 1 ? AlarmNotice_e::TalkStarted : AlarmNotice_e::TalkersChanged;
    notice.strChannelId = strChannelId;
    notice.uTalkerCount = uCount;
    notice.strTalkerClient = strClient;
    GetSite().Publish(notice);
}

void CAlarms::Disarm(const BlockAlarmParam_t& stuParam, const std::string& strUser)
{
    const std::int64_t seconds = DisarmSeconds(stuParam);
    if (stuParam.eType == DisarmType_e::None || seconds <= 0 || seconds > MaxDisarmDays * SecondsPerDay)
        throw CError(ResultCode::InvalidParameter, "A source can be disarmed for up to seven days from now");

    const std::string heldFrom = stuParam.eType == DisarmType_e::Ignore ? strUser : std::string();
    Put("disarm", DisarmKey(stuParam.strSourceCode, stuParam.iAlarmType, heldFrom),
        Document({{"until", CurrentTime() + seconds}, {"user", strUser}, {"remark", stuParam.strRemark}}));
}

bool CAlarms::IsDisarmed(const std::string& strSourceCode, int iAlarmType, const std::string& strUser) const
{
    return Find("disarm", DisarmKey(strSourceCode, iAlarmType, strUser))["until"].asInt64() > CurrentTime();
}

AlarmInfo_t CAlarms::Alarm(const std::string& strCode) const
{
    const Json::Value stored = Load(strCode);
    AlarmInfo_t alarm;
    alarm.strAlarmCode = stored["code"].asString();
    alarm.iAlarmType = stored["type"].asInt();
    alarm.iCategoryId = Find("alarmType", stored["type"].asString()).get("category", -1).asInt();
    alarm.eState = stored["cleared"].asBool() ? AlarmState_e::Cleared : AlarmState_e::Raised;
    alarm.eLevel = AlarmLevel_e(stored.get("level", int(AlarmLevel_e::Medium)).asInt());
    alarm.llTime = stored["time"].asInt64();
    alarm.strSiteName = GetSite().Info().strName;
    ReadSource(stored["source"].asString(), alarm);

    alarm.fGpsX = stored["gps"][0].asFloat();
    alarm.fGpsY = stored["gps"][1].asFloat();
    alarm.strHydrologyName = stored["hydrologyName"].asString();
    alarm.strHydrologyId = stored["hydrologyId"].asString();

    for (const std::string& cameraId : Texts(stored["cameras"])) {
        if (const auto camera = Devices().FindChannel(cameraId))
            alarm.vecLinkVideo.push_back({cameraId, camera->strName});
    }
    alarm.bLinkControl = !stored["controls"].empty();
    for (const std::string& picture : Texts(stored["pictures"]))
        alarm.strPictureUrls += (alarm.strPictureUrls.empty() ? "" : ";") + picture;
    alarm.vecDescription = Texts(stored["description"]);
    alarm.strProtocolId = stored["protocol"].asString();
    alarm.strEventRemark = stored["remark"].asString();

    // A text is passed on as it is, which lets a rule send JSON that is not well-formed.
    const Json::Value& extData = stored["extData"];
    alarm.strExtData = extData.isObject() ? korm::WriteJson(extData) : extData.asString();
    return alarm;
}

std::vector<AlarmInfo_t> CAlarms::Latest(int iLimit) const
{
    std::vector<AlarmInfo_t> alarms;
    for (const std::string& code : LatestKeys("alarm", iLimit)) {
        try {
            alarms.push_back(Alarm(code));
        } catch (const CError&) {
            // Its device was removed, and with it the alarm's name and place.
        }
    }
    return alarms;
}

void CAlarms::ReadDetail(const std::string& strCode, Notice& answer) const
{
    const Json::Value alarm = Load(strCode);
    if (const Json::Value& face = alarm["face"]; face.isObject()) {
        answer.eKind = AlarmNotice_e::FaceDetail;
        answer.stuFace = ReadFace(face, AccessRecord(strCode).stuPerson);
    } else if (const Json::Value& parking = alarm["parking"]; parking.isObject()) {
        answer.eKind = AlarmNotice_e::ParkingDetail;
        answer.stuParking = ReadParking(parking, alarm["time"].asInt64());
    } else if (const Json::Value& speeding = alarm["overSpeed"]; speeding.isObject()) {
        answer.eKind = AlarmNotice_e::OverSpeedDetail;
        answer.stuOverSpeed = {speeding["platePicture"].asString(), speeding["plate"].asString(),
                               speeding["speed"].asString(),        speeding["lane"].asString(),
                               speeding["limit"].asString(),        speeding["direction"].asString()};
    } else if (const Json::Value& vehicle = alarm["vehicle"]; vehicle.isObject()) {
        answer.eKind = AlarmNotice_e::VehicleDetail;
        answer.stuVehicle = {vehicle["plate"].asString(), vehicle["platePicture"].asString(),
                             vehicle["picture"].asString(), vehicle["color"].asString(), vehicle["brand"].asString()};
    } else {
        answer.eKind = AlarmNotice_e::SnapshotDetail;
        answer.strPicture = alarm["pictures"][0].asString();
    }
}

AccessControlLogical::AccessRecord_t CAlarms::AccessRecord(const std::string& strCode) const
{
    const Json::Value alarm = Load(strCode);
    AccessControlLogical::AccessRecord_t record;
    record.strAlarmCode = alarm["code"].asString();
    if (alarm.isMember("person"))
        record.stuPerson = GetSite().Module<CPersons>().Person(alarm["person"].asString());
    record.strCapturePicUrl = alarm["pictures"][0].asString();
    record.eOperator = AccessControlLogical::DoorOperator_e(alarm["operatorKind"].asInt());
    record.strOperator = alarm["operator"].asString();
    return record;
}

std::vector<std::string> CAlarms::SourceDevices(const std::string& strCode) const
{
    const Json::Value alarm = Load(strCode);
    std::vector<std::string> devices{GroupLogical::DeviceIdOfChannel(alarm["source"].asString())};
    if (!alarm["extData"].isObject())
        return devices;

    for (const Json::Value& part : alarm["extData"]["combinationAlarmInfo"]["alarmConfigurations"]) {
        const std::string device = GroupLogical::DeviceIdOfChannel(part["sourceCode"].asString());
        if (std::find(devices.begin(), devices.end(), device) == devices.end())
            devices.push_back(device);
    }
    return devices;
}

Json::Value CAlarms::Load(const std::string& strCode) const
{
    const std::string code = strCode.empty() ? LatestKey("alarm") : strCode;
    Json::Value alarm = Get("alarm", code);
    alarm["code"] = code;
    FillPlaceholders(alarm, Json::Value(alarm));
    return alarm;
}

void CAlarms::FillPlaceholders(Json::Value& value, const Json::Value& alarm) const
{
    for (Json::Value& member : value)
        FillPlaceholders(member, alarm);
    if (!value.isString())
        return;

    const std::string text = value.asString();
    const std::string placeholder = text.substr(0, text.find(':') + 1);
    const std::string argument = text.substr(placeholder.size());
    // With the alarm's code in it, no picture is mistaken for a cached one of another alarm.
    const std::string unique = argument + '-' + alarm["code"].asString();
    if (placeholder == "picture:")
        value = GetSite().Module<CPictures>().Url(unique);
    else if (placeholder == "file:")
        value = CPictures::FileName(unique);
    else if (placeholder == "unique:")
        value = unique;
    else if (placeholder == "time:")
        value = std::to_string(alarm["time"].asInt64() + std::atoll(argument.c_str()));
}

void CAlarms::ReadSource(const std::string& strSource, AlarmInfo_t& stuAlarm) const
{
    stuAlarm.strSourceCode = strSource;
    stuAlarm.strDeviceCode = GroupLogical::DeviceIdOfChannel(strSource);
    const bool isDevice = stuAlarm.strDeviceCode == strSource;
    stuAlarm.eSourceType = isDevice ? AlarmSource_e::Device : AlarmSource_e::Channel;
    stuAlarm.strSourceName = isDevice ? Devices().Device(strSource).strName : Devices().Channel(strSource).strName;
}

Json::Value CAlarms::LinkedControls(const std::string& strSource, int iAlarmType, const std::string& strUser) const
{
    using GroupLogical::ChannelKind_e;
    static const std::map<ChannelKind_e, const char*> Lists = {{ChannelKind_e::AlarmOutput, "outputs"},
                                                               {ChannelKind_e::AudioLight, "audioLights"},
                                                               {ChannelKind_e::Speaker, "speakers"}};

    std::vector<std::string> controls;
    for (const auto& [code, alarm] : All("alarm")) {
        if (alarm["source"] == strSource && alarm["type"].asInt() == iAlarmType)
            controls = Texts(alarm["controls"]);
    }

    Json::Value answer(Json::objectValue);
    for (const std::string& id : controls) {
        const auto channel = Devices().FindChannel(id);
        if (!channel || !GetSite().Module<CChannelRights>().CanSee(strUser, id))
            continue;
        const Json::Value file = Find("speaker", channel->strDeviceId)["files"][0]["id"];
        answer[Lists.at(channel->eKind)].append(
            Document({{"channel", id}, {"name", channel->strName}, {"file", file}}));
    }
    return answer;
}

std::string CAlarms::RaiseCommand(const CArguments& arguments)
{
    Json::Value rule = Get("alarmRule", arguments.Text("RULE"));
    if (arguments.Has("--channel"))
        MoveSource(rule, ChannelOption(arguments, [](const auto&) { return true; }));
    rule["cleared"] = arguments.Has("--cleared");

    const std::string code = Raise(rule);
    return code.empty() ? "The source is disarmed; no alarm was raised." : code;
}

std::string CAlarms::RenameType(const CArguments& arguments)
{
    Json::Value type = Get("alarmType", arguments.Text("TYPE"));
    type["name"] = arguments.Text("NAME");
    Put("alarmType", arguments.Text("TYPE"), type);

    Notice notice;
    notice.eKind = AlarmNotice_e::TypeRenamed;
    notice.iAlarmType = arguments.Number("TYPE");
    notice.eTypeList = TypeListOf(type["category"].asInt());
    notice.strTypeName = arguments.Text("NAME");
    GetSite().Publish(notice);
    return {};
}

} // namespace Site
