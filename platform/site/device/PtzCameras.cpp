#include "site/device/PtzCameras.h"

#include "site/group/ChannelRights.h"
#include "site/group/Devices.h"
#include "site/net/Listener.h"
#include "site/user/User.h"

#include <chrono>

namespace Site {

SITE_MODULE(CPtzCameras, "ptz")

using namespace DeviceFuncLogical;

namespace {

constexpr double WashSeconds = 5;

double Now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Each camera has document kinds of its own, keyed by number.

std::string PresetsOf(const std::string& channelId)
{
    return "preset of " + channelId;
}

std::string ToursOf(const std::string& channelId)
{
    return "tour of " + channelId;
}

std::string PatternsOf(const std::string& channelId)
{
    return "pattern of " + channelId;
}

std::string Key(int id)
{
    if (id < 1)
        throw CError(ResultCode::InvalidParameter, "Presets, tours and patterns are numbered from 1");
    return std::to_string(id);
}

Json::Value WritePosition(const PtzPosition_t& position)
{
    return Document({{"pan", position.dPan}, {"tilt", position.dTilt}, {"zoom", position.dZoom}});
}

PtzPosition_t ReadPosition(const Json::Value& document)
{
    return {document["pan"].asDouble(), document["tilt"].asDouble(), document["zoom"].asDouble()};
}

bool IsPtz(const GroupLogical::ChannelInfo_t& channel)
{
    return channel.IsPtz();
}

} // namespace

void CPtzCameras::AddCommands(CCommands& commands)
{
    const auto takeLock = [this](const CArguments& arguments) {
        const std::string channelId = ChannelOption(arguments, IsPtz).strId;
        const PtzLock_t holder{arguments.Text("USER"), arguments.Text("--domain"), arguments.Number("--level", 1)};
        const std::lock_guard lock(m_mutex);
        m_mapCameras[channelId].stuLock = holder;
        return std::string();
    };
    commands.Add({"ptz-lock [USER] [--channel CHANNEL] [--domain NAME] [--level NUMBER]",
                  "Hand a PTZ camera's lock to a user, whoever holds it; without a user, free it", takeLock,
                  Command_t::RunningSite});
}

void CPtzCameras::AddRoutes(CListener& listener)
{
    listener.AddApi("ptz-wash", [this](const Json::Value& request, const User_t& user) {
        return Serve(request, user.strName, [&](const std::string& channelId) { Wash(channelId, user.strName); });
    });
    listener.AddApi("ptz-home", [this](const Json::Value& request, const User_t& user) {
        return Serve(request, user.strName, [&](const std::string& channelId) { Aim(channelId, user.strName, {}); });
    });
}

PtzPose_t CPtzCameras::Pose(const std::string& strChannelId) const
{
    const std::lock_guard lock(m_mutex);
    const Camera_t& camera = m_mapCameras[strChannelId];
    return {camera.head.Position(Now()), camera.bLight, camera.bWiper || Now() < camera.dWashUntil};
}

std::optional<PtzStatus_t> CPtzCameras::Status(const std::string& strChannelId) const
{
    const std::lock_guard lock(m_mutex);
    const PtzStatus_t& running = m_mapCameras[strChannelId].stuRunning;
    return running.eFunction == Ptz_Func_Def_e::None ? std::nullopt : std::optional(running);
}

void CPtzCameras::Drive(const std::string& strChannelId, const std::string& strUser, double dPanRate, double dTiltRate,
                        double dZoomRate)
{
    Operate(strChannelId, strUser, [=](Camera_t& camera, double now) {
        camera.head.Drive(now, dPanRate, dTiltRate, dZoomRate);
        camera.stuRunning = {};
    });
}

void CPtzCameras::Aim(const std::string& strChannelId, const std::string& strUser, const PtzPosition_t& stuTarget)
{
    Operate(strChannelId, strUser, [&](Camera_t& camera, double now) {
        camera.head.GoTo(now, stuTarget);
        camera.stuRunning = {};
    });
}

void CPtzCameras::Switch(const std::string& strChannelId, const std::string& strUser, Ptz_Func_Def_e eFunction,
                         bool bOn)
{
    Operate(strChannelId, strUser, [=](Camera_t& camera, double now) {
        if (eFunction == Ptz_Func_Def_e::Light) {
            camera.bLight = bOn;
        } else if (eFunction == Ptz_Func_Def_e::Wiper) {
            camera.bWiper = bOn;
        } else {
            bOn ? camera.head.Sweep(now) : camera.head.Stop(now);
            camera.stuRunning = {};
        }
    });
}

PtzLock_t CPtzCameras::Lock(const std::string& strChannelId) const
{
    const std::lock_guard lock(m_mutex);
    return m_mapCameras[strChannelId].stuLock;
}

void CPtzCameras::SetLocked(const std::string& strChannelId, const std::string& strUser, bool bLocked)
{
    const std::lock_guard lock(m_mutex);
    PtzLock_t& holder = m_mapCameras[strChannelId].stuLock;
    if (holder.Bars(strUser))
        throw CError(ResultCode::PtzLockRefused, "Another user holds the PTZ lock");
    holder = {bLocked ? strUser : std::string(), {}, 1};
}

std::vector<PrePointInfo_t> CPtzCameras::Presets(const std::string& strChannelId) const
{
    std::vector<PrePointInfo_t> presets;
    for (const auto& [id, preset] : Numbered(PresetsOf(strChannelId)))
        presets.push_back({id, preset["name"].asString()});
    return presets;
}

void CPtzCameras::SetPreset(const std::string& strChannelId, const std::string& strUser, int iId,
                            const std::string& strName)
{
    RequireControl(strChannelId, strUser);
    Json::Value preset = WritePosition(Pose(strChannelId));
    preset["name"] = strName;
    Put(PresetsOf(strChannelId), Key(iId), preset);
}

void CPtzCameras::DeletePreset(const std::string& strChannelId, const std::string& strUser, int iId)
{
    RequireControl(strChannelId, strUser);
    Remove(PresetsOf(strChannelId), Key(iId));
}

void CPtzCameras::GoToPreset(const std::string& strChannelId, const std::string& strUser, int iId)
{
    Aim(strChannelId, strUser, ReadPosition(Get(PresetsOf(strChannelId), Key(iId))));
}

std::vector<CruiseInfo_t> CPtzCameras::Tours(const std::string& strChannelId) const
{
    std::vector<CruiseInfo_t> tours;
    for (const auto& [id, tour] : Numbered(ToursOf(strChannelId))) {
        int position = 0;
        const auto readPoint = [&position](const Json::Value& point) {
            return CruisePoint_t{++position, point["preset"].asInt(), point["stay"].asInt()};
        };
        tours.push_back({id, tour["name"].asString(), ReadEach(tour["points"], readPoint)});
    }
    return tours;
}

void CPtzCameras::SaveTour(const std::string& strChannelId, const std::string& strUser, const CruiseInfo_t& stuTour)
{
    RequireControl(strChannelId, strUser);
    Json::Value tour = Document({{"name", stuTour.name}});
    for (const CruisePoint_t& point : stuTour.vecPoints)
        tour["points"].append(Document({{"preset", point.iPresetId}, {"stay", std::max(point.iStaySeconds, 0)}}));
    Put(ToursOf(strChannelId), Key(stuTour.id), tour);
}

void CPtzCameras::DeleteTour(const std::string& strChannelId, const std::string& strUser, int iId)
{
    RunTour(strChannelId, strUser, iId, false);
    Remove(ToursOf(strChannelId), Key(iId));
}

void CPtzCameras::RunTour(const std::string& strChannelId, const std::string& strUser, int iId, bool bStart)
{
    const PtzStatus_t what{strChannelId, Ptz_Func_Def_e::Tour, iId};
    if (!bStart)
        return Halt(what, strUser);

    const Json::Value tour = Get(ToursOf(strChannelId), Key(iId));
    std::vector<PtzLeg_t> legs;
    for (const Json::Value& point : tour["points"]) {
        const Json::Value preset = Find(PresetsOf(strChannelId), point["preset"].asString());
        if (preset.isNull())
            continue;
        legs.push_back({CPtzHead::TravelSeconds, ReadPosition(preset)});
        legs.push_back({point["stay"].asDouble(), ReadPosition(preset)});
    }
    Run(what, strUser, std::move(legs));
}

std::vector<PreTrailsInfo_t> CPtzCameras::Patterns(const std::string& strChannelId) const
{
    std::vector<PreTrailsInfo_t> patterns;
    for (const auto& [id, legs] : Numbered(PatternsOf(strChannelId)))
        patterns.push_back({id, {}});
    return patterns;
}

void CPtzCameras::RecordPattern(const std::string& strChannelId, const std::string& strUser, int iId, bool bStart)
{
    const std::string key = Key(iId);
    Json::Value legs;
    Operate(strChannelId, strUser, [&](Camera_t& camera, double now) {
        if (bStart) {
            camera.head.Stop(now);
            camera.head.StartRecording(now);
            camera.stuRunning = {};
            return;
        }
        for (const PtzLeg_t& leg : camera.head.StopRecording(now))
            legs.append(WritePosition(leg.stuTarget))["seconds"] = leg.dSeconds;
    });
    if (!legs.empty())
        Put(PatternsOf(strChannelId), key, legs);
}

void CPtzCameras::RunPattern(const std::string& strChannelId, const std::string& strUser, int iId, bool bStart)
{
    const PtzStatus_t what{strChannelId, Ptz_Func_Def_e::Pattern, iId};
    if (!bStart)
        return Halt(what, strUser);

    const auto readLeg = [](const Json::Value& leg) { return PtzLeg_t{leg["seconds"].asDouble(), ReadPosition(leg)}; };
    Run(what, strUser, ReadEach(Get(PatternsOf(strChannelId), Key(iId)), readLeg));
}

void CPtzCameras::Operate(const std::string& strChannelId, const std::string& strUser,
                          const std::function<void(Camera_t&, double)>& change)
{
    if (!Devices().OnlineChannel(strChannelId).IsPtz())
        throw CError(ResultCode::InvalidParameter, "The camera cannot pan, tilt or zoom");

    const std::lock_guard lock(m_mutex);
    Camera_t& camera = m_mapCameras[strChannelId];
    if (camera.stuLock.Bars(strUser))
        throw CError(ResultCode::PtzLocked, "Another user holds the PTZ lock");
    change(camera, Now());
}

Json::Value CPtzCameras::Serve(const Json::Value& request, const std::string& strUser,
                               const std::function<void(const std::string&)>& act)
{
    const std::string channelId = request["channel"].asString();
    GetSite().Module<CChannelRights>().Require(strUser, channelId, GroupLogical::ChannelRight_e::Ptz);
    if (const PtzLock_t holder = Lock(channelId); holder.Bars(strUser))
        return Document({{"lockUser", holder.strUser}, {"lockDomain", holder.strDomain}});
    act(channelId);
    return Document({{"done", true}});
}

void CPtzCameras::Wash(const std::string& strChannelId, const std::string& strUser)
{
    if (!Devices().Channel(strChannelId).HasCapability(GroupLogical::ChannelCapability::Wash))
        throw CError(ResultCode::InvalidParameter, "The camera has no washer");
    Operate(strChannelId, strUser, [](Camera_t& camera, double now) { camera.dWashUntil = now + WashSeconds; });
}

void CPtzCameras::RequireControl(const std::string& strChannelId, const std::string& strUser)
{
    Operate(strChannelId, strUser, [](Camera_t&, double) {});
}

void CPtzCameras::Run(const PtzStatus_t& stuWhat, const std::string& strUser, std::vector<PtzLeg_t> vecLegs)
{
    if (vecLegs.empty())
        throw CError(ResultCode::InvalidParameter, "There is nowhere to go");
    Operate(stuWhat.strChannelId, strUser, [&](Camera_t& camera, double now) {
        camera.head.Repeat(now, std::move(vecLegs));
        camera.stuRunning = stuWhat;
    });
}

void CPtzCameras::Halt(const PtzStatus_t& stuWhat, const std::string& strUser)
{
    Operate(stuWhat.strChannelId, strUser, [&](Camera_t& camera, double now) {
        if (camera.stuRunning.eFunction == stuWhat.eFunction && camera.stuRunning.id == stuWhat.id) {
            camera.head.Stop(now);
            camera.stuRunning = {};
        }
    });
}

std::map<int, Json::Value> CPtzCameras::Numbered(const std::string& strKind) const
{
    std::map<int, Json::Value> documents;
    for (const auto& [key, document] : All(strKind))
        documents[std::stoi(key)] = document;
    return documents;
}

} // namespace Site
