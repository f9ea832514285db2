#include "site/config/BatteryCameras.h"

#include "api/config/RemoteDevice.h"
#include "site/group/Devices.h"

#include <algorithm>

namespace Site {

SITE_MODULE(CBatteryCameras, "battery-cameras")

using namespace RemoteConfigLogical;
using GroupLogical::DeviceStatus_e;
using GroupLogical::SleepNotice_e;

namespace {

constexpr int FullPercent = 100;
constexpr int FlatPercent = 5;
constexpr int BestSignal = 5;

} // namespace

void CBatteryCameras::AddCommands(CCommands& commands)
{
    commands.Add({"sleep HOW [--channel CHANNEL]",
                  "Make a battery camera announce its sleep (countdown, low-power), sleep (now) or wake (wake)",
                  [this](const CArguments& arguments) { return SleepCommand(arguments); }, Command_t::RunningSite});
    commands.Add({"battery PERCENT [--channel CHANNEL] [--signal LEVEL] [--charging]",
                  "Set a battery camera's charge; below 5 percent it refuses to wake",
                  [this](const CArguments& arguments) { return BatteryCommand(arguments); }});
}

DeviceCommuicaTionInfo_t CBatteryCameras::Battery(const std::string& strDeviceId) const
{
    if (!Devices().Device(strDeviceId).IsSleepDevice())
        throw CError(ResultCode::InvalidParameter, "The device is not a battery camera");
    const Json::Value battery = Find("battery", strDeviceId);
    return {strDeviceId, battery.get("signal", BestSignal).asInt(), battery.get("percent", FullPercent).asInt(),
            battery["charging"].asBool()};
}

bool CBatteryCameras::CanWake(const std::string& strDeviceId) const
{
    return Battery(strDeviceId).iPowerLevel >= FlatPercent
           && Devices().Device(strDeviceId).eStatus != DeviceStatus_e::Offline;
}

void CBatteryCameras::Wake(const std::string& strDeviceId)
{
    Devices().SetStatus(strDeviceId, DeviceStatus_e::Online);
}

void CBatteryCameras::Sleep(const std::string& strDeviceId)
{
    Devices().SetStatus(strDeviceId, DeviceStatus_e::Asleep);
}

void CBatteryCameras::AnnounceSleep(const std::string& strDeviceId)
{
    if (!Devices().Device(strDeviceId).IsOnline())
        return;
    const std::string strToken = std::to_string(CurrentTime());
    Put("countdown", strDeviceId, Document({{"token", strToken}}));
    GetSite().Publish(DeviceSleep_t{strDeviceId, SleepNotice_e::Countdown, strToken});
}

void CBatteryCameras::CallOffCountdown(const std::string& strDeviceId)
{
    Remove("countdown", strDeviceId);
}

void CBatteryCameras::EndCountdown(const std::string& strDeviceId, const std::string& strToken)
{
    if (Find("countdown", strDeviceId)["token"].asString() != strToken)
        return;
    CallOffCountdown(strDeviceId);
    if (Devices().Device(strDeviceId).IsOnline())
        Sleep(strDeviceId);
}

std::string CBatteryCameras::DeviceOption(const CArguments& arguments) const
{
    const auto sleeps = [this](const auto& channel) { return Devices().Device(channel.strDeviceId).IsSleepDevice(); };
    return ChannelOption(arguments, sleeps).strDeviceId;
}

std::string CBatteryCameras::SleepCommand(const CArguments& arguments)
{
    arguments.Choice("HOW", {"countdown", "low-power", "now", "wake"});
    const std::string how = arguments.Text("HOW");
    const std::string deviceId = DeviceOption(arguments);
    if (how == "countdown")
        AnnounceSleep(deviceId);
    else if (how == "low-power")
        GetSite().Publish(DeviceSleep_t{deviceId, SleepNotice_e::LowPower, {}});
    else if (how == "now")
        Sleep(deviceId);
    else
        Wake(deviceId);
    return {};
}

std::string CBatteryCameras::BatteryCommand(const CArguments& arguments)
{
    const std::string deviceId = DeviceOption(arguments);
    Put("battery", deviceId,
        Document({{"percent", std::clamp(arguments.Number("PERCENT"), 0, FullPercent)},
                  {"signal", std::clamp(arguments.Number("--signal", Battery(deviceId).iSignalLevel), 0, BestSignal)},
                  {"charging", arguments.Has("--charging")}}));

    IRemoteDeviceObserver::Param notice;
    notice.eKind = RemoteDeviceNotice_e::Communication;
    notice.stuCommunication = Battery(deviceId);
    GetSite().Publish(notice);
    return {};
}

} // namespace Site
