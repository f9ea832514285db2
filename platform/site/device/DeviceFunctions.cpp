#include "site/device/DeviceFunctions.h"

#include "base/Str.h"
#include "site/device/PtzCameras.h"
#include "site/group/Devices.h"

#include <cmath>

namespace Site {

SITE_MODULE(CDeviceFunctions, "device-functions")

using namespace DeviceFuncLogical;
using namespace GroupLogical::ChannelCapability;
using Notice = IDeviceFunctionObserver::Param;

namespace {

constexpr double PointZoom = 3;

double Fraction(double units)
{
    return units / PictureUnits;
}

} // namespace

void CDeviceFunctions::AddCommands(CCommands& commands)
{
    const auto track = [this](const CArguments& arguments) {
        PublishTrackingPoint(ChannelOption(arguments, WithCapability(AutoTracking | ManualTracking)).strId,
                             arguments.Number("--lens"), arguments.Number("TARGET"));
        return std::string();
    };
    commands.Add({"track TARGET [--channel CHANNEL] [--lens NUMBER]", "Make a tracking camera follow a target number",
                  track, Command_t::RunningSite});
    commands.Add({"place X Y [--channel CHANNEL] [--map ID]", "Put a channel and its device on a map",
                  [this](const CArguments& arguments) { return Place(arguments); }});
}

void CDeviceFunctions::SetRemoteRecording(const std::string& strChannelId, int iStreamType, bool bOn)
{
    if (bOn)
        Devices().OnlineChannel(strChannelId);

    const std::lock_guard lock(m_mutex);
    if (bOn)
        m_setRecording.emplace(strChannelId, iStreamType);
    else if (m_setRecording.erase({strChannelId, iStreamType}) == 0)
        throw CError(ResultCode::RemoteRecordNotRunning, "The channel is not being recorded");
}

float CDeviceFunctions::Temperature(const std::string& strChannelId, int iX, int iY) const
{
    if (!Devices().OnlineChannel(strChannelId).HasCapability(PointQuery))
        throw CError(ResultCode::InvalidParameter, "The camera does not measure");

    // A room with something warm in its middle.
    constexpr double RoomDegrees = 18;
    constexpr double WarmDegrees = 24;
    constexpr double WarmRadius = 0.25;
    const double distance = std::hypot(Fraction(iX) - 0.5, Fraction(iY) - 0.5) / WarmRadius;
    return float(RoomDegrees + WarmDegrees * std::exp(-distance * distance));
}

void CDeviceFunctions::Track(const TrackCommand_t& stuCommand, const std::string& strUser)
{
    Devices().OnlineChannel(stuCommand.strChannelId);
    if (stuCommand.eType == TrackCommand_e::SwitchAutoTracking)
        Put("autoTracking", stuCommand.strChannelId, Document({{"on", stuCommand.bEnable}}));
    else if (stuCommand.eType == TrackCommand_e::Target)
        PublishTrackingPoint(stuCommand.strChannelId, stuCommand.iLens, stuCommand.iTargetId);
    else
        AimDome(stuCommand, strUser);
}

bool CDeviceFunctions::IsAutoTracking(const std::string& strChannelId) const
{
    return Find("autoTracking", strChannelId)["on"].asBool();
}

std::optional<ChnLocationDetailInfo> CDeviceFunctions::Location(const std::string& strChannelId) const
{
    const Json::Value place = Find("location", strChannelId);
    if (place.isNull())
        return std::nullopt;
    return ChnLocationDetailInfo{strChannelId, place["map"].asString(), place["x"].asDouble(), place["y"].asDouble()};
}

DeviceContactInfo CDeviceFunctions::Contact(const std::string& strDeviceId) const
{
    const auto readOwner = [](const Json::Value& owner) {
        return OwnerContactInfo{owner["name"].asString(), Common::enBase64(owner["phone"].asString()),
                                Common::enBase64(owner["email"].asString()), owner["remark"].asString()};
    };
    const Json::Value contact = Find("contact", strDeviceId);
    return {Devices().Device(strDeviceId).strName, contact["address"].asString(),
            ReadEach(contact["owners"], readOwner)};
}

void CDeviceFunctions::AimDome(const TrackCommand_t& stuCommand, const std::string& strUser)
{
    const bool isRegion = stuCommand.eType == TrackCommand_e::Region;
    const double x = Fraction(isRegion ? (stuCommand.iX1 + stuCommand.iX2) / 2.0 : stuCommand.iX1);
    const double y = Fraction(isRegion ? (stuCommand.iY1 + stuCommand.iY2) / 2.0 : stuCommand.iY1);
    const double width = Fraction(std::max(std::abs(stuCommand.iX2 - stuCommand.iX1), 1));
    const double regionZoom = stuCommand.bRightToLeft ? 1 : 1 / width;

    const std::string deviceId = GroupLogical::DeviceIdOfChannel(stuCommand.strChannelId);
    for (const GroupLogical::ChannelInfo_t& channel : Devices().Channels(deviceId)) {
        if (channel.IsPtz()) {
            return GetSite().Module<CPtzCameras>().Aim(channel.strId, strUser,
                                                       {2 * x - 1, 1 - 2 * y, isRegion ? regionZoom : PointZoom});
        }
    }
    throw CError(ResultCode::InvalidParameter, "The device has no dome");
}

void CDeviceFunctions::PublishTrackingPoint(const std::string& strChannelId, int iLens, int iTargetId) const
{
    Notice notice;
    notice.eKind = DeviceNotice_e::TrackingPoint;
    notice.strChannelId = strChannelId;
    notice.iLens = iLens;
    notice.iTargetId = iTargetId;
    GetSite().Publish(notice);
}

std::string CDeviceFunctions::Place(const CArguments& arguments)
{
    const auto channel = ChannelOption(arguments, [](const auto&) { return true; });
    Put("location", channel.strId,
        Document({{"map", arguments.Text("--map", "1")}, {"x", arguments.Number("X")}, {"y", arguments.Number("Y")}}));

    const ChnLocationDetailInfo place = *Location(channel.strId);
    Notice notice;
    notice.strChannelId = channel.strId;
    notice.vecChannelLocations = {place};
    notice.vecDeviceLocations = {{channel.strDeviceId, place.strMapId, place.dGpsX, place.dGpsY}};
    notice.vecDeviceIds = {channel.strDeviceId};
    for (const auto kind :
         {DeviceNotice_e::ChannelLocations, DeviceNotice_e::DeviceLocations, DeviceNotice_e::DevicesChanged}) {
        notice.eKind = kind;
        GetSite().Publish(notice);
    }
    return {};
}

} // namespace Site
