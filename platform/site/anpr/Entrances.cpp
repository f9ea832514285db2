#include "site/anpr/Entrances.h"

#include "api/anpr/ANPR.h"
#include "api/anpr/EntranceManager.h"
#include "api/device/DeviceFunctionRecords.h"
#include "site/access/Persons.h"
#include "site/group/Devices.h"
#include "site/pictures/Pictures.h"

#include <algorithm>

namespace Site {

SITE_MODULE(CEntrances, "entrances")

using namespace ANPRMonitorLogical;
using GroupLogical::ChannelInfo_t;

namespace {

constexpr auto SamplePlate = "CV1001";

ParkingLotTreeLaneNode ReadLane(const Json::Value& lane)
{
    return {lane["name"].asString(), lane["exit"].asBool() ? PassDirection_e::Exit : PassDirection_e::Entry,
            Texts(lane["cameras"]), Texts(lane["intercoms"])};
}

ParkingLotTreeEntranceNode ReadEntrance(const Json::Value& entrance)
{
    return {entrance["name"].asString(), ReadEach(entrance["lanes"], ReadLane)};
}

ParkingLotTreeParkingLotNode ReadLot(const Json::Value& lot)
{
    return {lot["id"].asString(),
            lot["name"].asString(),
            lot["organization"].asString(),
            lot["countsSpaces"].asBool(),
            ReadEach(lot["entrances"], ReadEntrance),
            ReadEach(lot["lots"], ReadLot)};
}

bool Contains(const std::vector<std::string>& ids, const std::string& id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::optional<CEntrances::Lane_t> FindLane(const std::vector<ParkingLotTreeParkingLotNode>& lots, const std::string& id)
{
    for (const auto& lot : lots) {
        for (const auto& entrance : lot.vecEntrances) {
            for (const auto& lane : entrance.vecLanes) {
                if (Contains(lane.vecCaptureChannelIds, id) || Contains(lane.vecIntercomDeviceIds, id))
                    return CEntrances::Lane_t{lane, {lot.strName, entrance.strName, lane.strName}};
            }
        }
        if (auto lane = FindLane(lot.vecChildLots, id))
            return lane;
    }
    return std::nullopt;
}

bool ReadsPlates(const ChannelInfo_t& channel)
{
    return channel.eStreamKind != GroupLogical::StreamKind_e::Video
           || channel.HasCapability(GroupLogical::ChannelCapability::PlateRecognition);
}

} // namespace

void CEntrances::AddSampleData(const Json::Value& sample)
{
    Import(sample["documents"]);
    for (const Json::Value& passage : sample["passages"]) {
        Capture(passage["channel"].asString(), passage["plate"].asString(),
                CurrentTime() - passage["secondsAgo"].asInt());
    }
}

void CEntrances::AddCommands(CCommands& commands)
{
    const auto add = [&](const char* usage, const char* help, std::string (CEntrances::*run)(const CArguments&)) {
        commands.Add({usage, help, [this, run](const CArguments& arguments) { return (this->*run)(arguments); },
                      Command_t::RunningSite});
    };
    add("capture [PLATE] [--channel CHANNEL] [--exit]", "Make a vehicle arrive at an entrance, or at an exit",
        &CEntrances::CaptureCommand);
    add("scan [PLATE] [--channel CHANNEL]", "Make a scanner photograph a vehicle's underside",
        &CEntrances::ScanCommand);
    add("plate [PLATE] [--channel CHANNEL] [--pictures HOW]",
        "Make an ANPR camera read a plate; its pictures come as both, scene or address", &CEntrances::PlateCommand);
    add("plate-state STATE [--channel CHANNEL]",
        "Report an ANPR stream as closed, disconnected, offline, no-right or requesting",
        &CEntrances::PlateStateCommand);
}

std::vector<ParkingLotTreeParkingLotNode> CEntrances::Lots() const
{
    std::vector<ParkingLotTreeParkingLotNode> lots;
    for (const auto& [id, lot] : All("lot"))
        lots.emplace_back(ReadLot(lot)).strId = id;
    return lots;
}

CEntrances::Lane_t CEntrances::Lane(const std::string& strId) const
{
    if (const auto lane = FindLane(Lots(), strId))
        return *lane;
    throw CError(ResultCode::NotFound, "No lane of a parking lot has that channel or device");
}

CaptureNotifyInfo_t CEntrances::Capture(const std::string& strChannelId, const std::string& strPlateNo,
                                        std::int64_t llTime)
{
    const bool isExit = Lane(strChannelId).eDirection == PassDirection_e::Exit;
    const std::string entryId = isExit ? Find("inside", strPlateNo)["entry"].asString() : std::string();
    const std::string id = Append(
        "passage", Document({{"channel", strChannelId}, {"plate", strPlateNo}, {"entry", entryId}, {"time", llTime}}));
    // A vehicle at the exit stays listed, so that the operator can still look it up while it waits there.
    if (!isExit)
        Put("inside", strPlateNo, Document({{"entry", id}}));

    IEntranceManagerObserver::Param notice;
    notice.eKind = EntranceNotice_e::Capture;
    notice.strChannelId = strChannelId;
    notice.pCapture = std::make_shared<CaptureNotifyInfo_t>(ReadPassage(id));
    GetSite().Publish(notice);
    return *notice.pCapture;
}

CaptureNotifyInfo_t CEntrances::LatestCapture(const std::string& strChannelId) const
{
    const Documents passages = All("passage");
    const auto latest = std::find_if(passages.rbegin(), passages.rend(),
                                     [&](const auto& passage) { return passage.second["channel"] == strChannelId; });
    if (latest == passages.rend())
        throw CError(ResultCode::NotFound, "The channel has captured no vehicle");
    return ReadPassage(latest->first);
}

InOutRecord_t CEntrances::Entry(const std::string& strEntryRecordId) const
{
    const CaptureNotifyInfo_t entry = ReadPassage(strEntryRecordId);
    return {{{entry.strScenePicUrl, entry.strPlatePicUrl}, entry.llCaptureTime, entry.stuLocation}, {}};
}

void CEntrances::OpenBarrier(const RemoteOpenSluiceParam_t& stuParam, const std::string& strUser)
{
    Devices().OnlineChannel(stuParam.strChannelId);
    if (Lane(stuParam.strChannelId).eDirection == PassDirection_e::Exit && stuParam.bHasPlate)
        Remove("inside", stuParam.strPlateNo);
    Append("barrierRequest", Document({{"channel", stuParam.strChannelId},
                                       {"user", strUser},
                                       {"plate", stuParam.strPlateNo},
                                       {"hasPlate", stuParam.bHasPlate},
                                       {"recordPlate", stuParam.bRecordPlate},
                                       {"counting", int(stuParam.eCounting)}}));
}

VehicleQueryInfo_t CEntrances::LookUp(const std::string& strPlateNo) const
{
    if (strPlateNo.empty())
        throw CError(ResultCode::InvalidParameter, "The plate is empty");
    return Describe(strPlateNo, Find("inside", strPlateNo)["entry"].asString(), CurrentTime());
}

VehicleInfo_t CEntrances::Vehicle(const std::string& strPlateNo) const
{
    const Json::Value vehicle = Get("vehicle", strPlateNo);
    const auto owner = vehicle.isMember("owner") ? GetSite().Module<CPersons>().Person(vehicle["owner"].asString())
                                                 : AccessControlLogical::PersonInfo_t();
    return {strPlateNo,
            vehicle.get("color", -1).asInt(),
            vehicle.get("brand", -1).asInt(),
            Groups(vehicle),
            vehicle["remark"].asString(),
            CPersons::FullName(owner),
            owner.strTelephone,
            owner.strEmail,
            owner.strCompany,
            owner.strRemark};
}

VehicleQueryInfo_t CEntrances::Describe(const std::string& strPlateNo, const std::string& strEntryId,
                                        std::int64_t llTime) const
{
    const Json::Value vehicle = Find("vehicle", strPlateNo);
    VehicleQueryInfo_t info;
    info.eVehicleKind = VehicleKind_e(vehicle.get("kind", int(VehicleKind_e::Temporary)).asInt());
    info.ePassStatus = PassStatus_e(vehicle.get("status", int(PassStatus_e::VerifyToPass)).asInt());
    info.vecGroups = Groups(vehicle);
    if (vehicle.isMember("owner")) {
        const auto owner = GetSite().Module<CPersons>().Person(vehicle["owner"].asString());
        info.strOwnerFirstName = owner.strFirstName;
        info.strOwnerLastName = owner.strLastName;
    }
    if (const Json::Value entry = Find("passage", strEntryId); !entry.isNull()) {
        info.strEntryRecordId = strEntryId;
        info.iParkingSeconds = int(llTime - entry["time"].asInt64());
    }
    return info;
}

CaptureNotifyInfo_t CEntrances::ReadPassage(const std::string& strId) const
{
    const Json::Value passage = Get("passage", strId);
    const std::string plate = passage["plate"].asString();
    const Lane_t lane = Lane(passage["channel"].asString());
    const Json::Value vehicle = Find("vehicle", plate);

    CaptureNotifyInfo_t capture;
    capture.llCaptureTime = passage["time"].asInt64();
    static_cast<VehicleQueryInfo_t&>(capture) = Describe(plate, passage["entry"].asString(), capture.llCaptureTime);
    capture.iEventNumber = std::stoi(strId);
    capture.strCaptureId = strId;
    capture.strChannelId = passage["channel"].asString();
    capture.stuLocation = lane.stuLocation;
    capture.eDirection = lane.eDirection;
    capture.strPlateNo = capture.strMatchedPlateNo = plate;
    capture.strScenePicUrl = PictureUrl("scene", plate, strId);
    capture.strPlatePicUrl = PictureUrl("plate", plate, strId);
    capture.stuCapturedBrand = capture.stuRegisteredBrand = {vehicle.get("brand", -1).asInt(), {}};
    capture.stuCapturedColor = capture.stuRegisteredColor = {vehicle.get("color", -1).asInt(), {}};
    return capture;
}

std::vector<VehicleGroup_t> CEntrances::Groups(const Json::Value& vehicle) const
{
    return ReadEach(vehicle["groups"], [this](const Json::Value& name) {
        const Json::Value group = Find("vehicleGroup", name.asString());
        return VehicleGroup_t{name.asString(), group["kind"].asString(), group["color"].asInt(), {}, {}};
    });
}

std::string CEntrances::PictureUrl(const std::string& strMotif, const std::string& strPlateNo,
                                   const std::string& strId) const
{
    return GetSite().Module<CPictures>().Url(strMotif + '-' + strPlateNo + '-' + strId);
}

std::string CEntrances::CaptureCommand(const CArguments& arguments)
{
    const auto lots = Lots();
    const auto wanted = arguments.Has("--exit") ? PassDirection_e::Exit : PassDirection_e::Entry;
    const auto fits = [&](const ChannelInfo_t& channel) {
        const auto lane = FindLane(lots, channel.strId);
        return lane && (arguments.Has("--channel") || lane->eDirection == wanted);
    };
    Capture(ChannelOption(arguments, fits).strId, arguments.Text("PLATE", SamplePlate), CurrentTime());
    return {};
}

std::string CEntrances::ScanCommand(const CArguments& arguments)
{
    const std::string plate = arguments.Text("PLATE", SamplePlate);
    IEntranceManagerObserver::Param notice;
    notice.eKind = EntranceNotice_e::UnderVehicleScan;
    notice.strChannelId = ChannelOption(arguments, OfKind(GroupLogical::ChannelKind_e::Scanner)).strId;
    const std::string id = Append("scan", Document({{"channel", notice.strChannelId}, {"plate", plate}}));
    notice.stuScan = {id, notice.strChannelId, plate, PictureUrl("underside", plate, id), CurrentTime()};
    GetSite().Publish(notice);
    return {};
}

std::string CEntrances::PlateCommand(const CArguments& arguments)
{
    if (arguments.Has("--pictures"))
        arguments.Choice("--pictures", {"both", "scene", "address"});
    const std::string how = arguments.Text("--pictures", "both");
    const std::string plate = arguments.Text("PLATE", SamplePlate);
    const auto units = [](double fraction) { return qRound(fraction * DeviceFuncLogical::PictureUnits); };
    const QRectF& place = CPictures::ScenePlate;

    ANPRNotify notice;
    notice.stuState = {ANPRNotice_e::VehiclePicture, 0, ChannelOption(arguments, ReadsPlates).strId};
    notice.stuVehicle = {plate, units(place.left()), units(place.top()), units(place.right()), units(place.bottom()),
                         {}};
    notice.stuVehicle.vecPictures = {{ANPRPicture_e::Scene, PictureUrl("scene", plate, "read")},
                                     {ANPRPicture_e::Plate, PictureUrl("plate", plate, "read")}};
    notice.bPictureByAddress = how == "address";
    if (how != "address")
        notice.strSceneImage = CPictures::Draw(notice.stuVehicle.vecPictures.front().strUrl);
    if (how == "both")
        notice.strPlateImage = CPictures::Draw(notice.stuVehicle.vecPictures.back().strUrl);
    GetSite().Publish(notice);
    return {};
}

std::string CEntrances::PlateStateCommand(const CArguments& arguments)
{
    const int state = arguments.Choice("STATE", {"closed", "disconnected", "offline", "no-right", "requesting"});
    ANPRNotify notice;
    notice.stuState = {ANPRNotice_e(int(ANPRNotice_e::Closed) + state), 0, ChannelOption(arguments, ReadsPlates).strId};
    GetSite().Publish(notice);
    return {};
}

} // namespace Site
