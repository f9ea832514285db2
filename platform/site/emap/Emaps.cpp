#include "site/emap/Emaps.h"

#include "api/MenuRight.h"
#include "base/Json.h"
#include "site/device/DeviceFunctions.h"
#include "site/group/ChannelRights.h"
#include "site/group/Devices.h"
#include "site/net/Listener.h"
#include "site/user/Users.h"

namespace Site {

SITE_MODULE(CEmaps, "maps")

using GroupLogical::ChannelInfo_t;
using GroupLogical::ChannelKind_e;
using GroupLogical::MapInfo_t;

using korm::JsonText;

namespace {

constexpr auto MapKind = "map";
constexpr auto LocationKind = "location";
constexpr auto ParkingPositionKind = "parkingPosition";

const char* MarkerKind(ChannelKind_e eKind)
{
    switch (eKind) {
    case ChannelKind_e::Video:
        return "camera";
    case ChannelKind_e::Speaker:
        return "speaker";
    case ChannelKind_e::Door:
        return "door";
    default:
        return "other";
    }
}

} // namespace

void CEmaps::AddRoutes(CListener& listener)
{
    listener.ServeFolder("/client-web/emap/", CSite::SamplePath("web/emap"));
    listener.AddApi("list-map-markers", [this](auto& request, auto& user) { return Markers(request, user); });
    listener.AddApi("find-parking-position",
                    [this](auto& request, auto& user) { return ParkingPosition(request, user); });
}

std::optional<MapInfo_t> CEmaps::FindMap(const std::string& strMapId) const
{
    const Json::Value map = Find(MapKind, strMapId);
    if (map.isNull())
        return std::nullopt;
    return MapInfo_t{strMapId, map["name"].asString(), map["image"].asString()};
}

Json::Value CEmaps::Markers(const Json::Value& request, const User_t& user) const
{
    GetSite().Module<CUsers>().Require(user.iId, MenuRight::MonitorCenter);
    const auto& places = GetSite().Module<CDeviceFunctions>();
    const auto& rights = GetSite().Module<CChannelRights>();

    std::string strMapId = JsonText(request["mapId"]);
    const std::string strChannelId = JsonText(request["channelId"]);
    if (strMapId.empty() && !strChannelId.empty() && rights.CanSee(user.strName, strChannelId))
        strMapId = places.Find(LocationKind, strChannelId)["map"].asString();
    const std::optional<MapInfo_t> map = FindMap(strMapId);
    if (!map)
        throw CError(ResultCode::NotFound, "There is no such map");

    Json::Value answer;
    answer["map"] = Document({{"id", map->strId}, {"name", map->strName}, {"image", map->strImage}});
    answer["markers"] = Json::arrayValue;
    for (const auto& [strId, place] : places.All(LocationKind)) {
        const std::optional<ChannelInfo_t> channel = Devices().FindChannel(strId);
        if (channel && place["map"].asString() == map->strId && rights.CanSee(user.strName, strId))
            answer["markers"].append(Marker(*channel, place));
    }
    return answer;
}

Json::Value CEmaps::ParkingPosition(const Json::Value& request, const User_t& user) const
{
    GetSite().Module<CUsers>().Require(user.iId, MenuRight::MonitorCenter);
    // Kept under the kind and the id, as the two kinds number their positions each on their own.
    const std::string strKey = JsonText(request["kind"]) + '/' + JsonText(request["positionId"]);
    const Json::Value position = Find(ParkingPositionKind, strKey);
    if (position.isNull())
        throw CError(ResultCode::NotFound, "There is no such parking position");

    Json::Value answer;
    answer["layer"] = Document({{"name", position["layer"]},
                                {"image", "/pictures/" + position["picture"].asString() + ".jpg"},
                                {"width", position["planWidth"]},
                                {"height", position["planHeight"]}});
    answer["position"] = Document({{"kind", request["kind"].asInt()},
                                   {"name", position["name"]},
                                   {"x", position["x"]},
                                   {"y", position["y"]},
                                   {"width", position["width"]},
                                   {"height", position["height"]},
                                   {"rotate", position["rotate"]}});
    return answer;
}

Json::Value CEmaps::Marker(const ChannelInfo_t& channel, const Json::Value& place) const
{
    return Document({{"id", channel.strId},
                     {"deviceId", channel.strDeviceId},
                     {"name", channel.strName},
                     {"kind", MarkerKind(channel.eKind)},
                     {"online", channel.IsOnline()},
                     {"x", place["x"]},
                     {"y", place["y"]}});
}

} // namespace Site
