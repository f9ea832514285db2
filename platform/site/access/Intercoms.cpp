/*
 * Decides how the far end of a call behaves and turns console commands into call events. Behaviour
 * is stored per call number by SetBehaviour and read back by Reach, which gives the caller a
 * complete Callee_t. DeviceOf resolves what was dialled to a device, whose own call number is the
 * key in both directions. Incoming calls, hang-ups and service changes are only published here;
 * whoever subscribes runs the call itself. Whether the central service is online is held in an
 * atomic flag, not in a document.
 */
#include "site/access/Intercoms.h"

#include "api/access/VideoTalkCenterManager.h"
#include "site/Settings.h"
#include "site/group/Devices.h"

#include <algorithm>

namespace Site {

SITE_MODULE(CIntercoms, "intercoms")

using namespace AccessControlLogical;
using GroupLogical::DeviceInfo_t;

namespace {

/// In the order of Callee_t::Behaviour_e.
const std::vector<std::string> Behaviours = {"answer", "busy", "no-answer", "forward", "media-failure"};
// Used both when --ring is left out and when a stored document has no ringMs.
constexpr int DefaultRingMs = 500;

} // namespace

void CIntercoms::AddCommands(CCommands& commands)
{
    // The event names no call; it concerns whichever one is ringing or running.
    const auto hangUp = [this](const CArguments& arguments) {
        GetSite().Publish(FarEndLeft_t{arguments.Has("--busy")});
        return std::string();
    };
    commands.Add({"call [NUMBER] [--name NAME] [--app]",
                  "Call the operators from a number (the first door station's), or with --app from a phone app",
                  [this](const CArguments& arguments) { return Call(arguments); }, Command_t::RunningSite});
    commands.Add({"hang-up [--busy]",
                  "Make the far end of the call hang up, or give up ringing; with --busy it says it is busy", hangUp,
                  Command_t::RunningSite});
    commands.Add({"intercom NUMBER BEHAVIOUR [--to NUMBER] [--ring MILLISECONDS]",
                  "Set how a number takes calls: answer, busy, no-answer, forward or media-failure",
                  [this](const CArguments& arguments) { return SetBehaviour(arguments); }});
    commands.Add({"call-service STATE [--distributed NUMBER]",
                  "Take the central intercom service, or the one that serves a number, offline or online",
                  [this](const CArguments& arguments) { return SetService(arguments); }, Command_t::RunningSite});
}

CallNumberSuffix_e CIntercoms::NumberSuffix() const
{
    return CallNumberSuffix_e(GetSite().Module<CSettings>().Number("call-number-suffix"));
}

DeviceInfo_t CIntercoms::DeviceOf(const std::string& strCallee) const
{
    // The dialled text may be the full number, the number lacking the configured suffix, or a
    // device or channel id. If the suffix text were "#", "100" would find both "100" and "100#",
    // whichever device is listed first.
    const std::string withSuffix = strCallee + CallNumberSuffixText(NumberSuffix());
    for (const DeviceInfo_t& device : Devices().Devices()) {
        const std::string& number = device.strCallNumber;
        // Devices without a call number are passed over even when their id matches, since an empty
        // number could not key an intercom document.
        if (!number.empty()
            && (number == strCallee || number == withSuffix
                || device.strId == GroupLogical::DeviceIdOfChannel(strCallee))) {
            return device;
        }
    }
    throw CError(ResultCode::NotFound, "No device has that call number");
}

Callee_t CIntercoms::Reach(const DeviceInfo_t& stuDevice) const
{
    // Called for its exception when the device is offline; the result is not needed.
    Devices().OnlineDevice(stuDevice.strId);
    const Json::Value intercom = Find("intercom", stuDevice.strCallNumber);
    // The position in Behaviours becomes the enumerator: "no-answer" is at 2, which is NoAnswer. A
    // number that was never configured matches nothing and falls back to 0, Answer.
    const auto behaviour = std::find(Behaviours.begin(), Behaviours.end(), intercom["behaviour"].asString());
    return {stuDevice.strCallNumber,
            Callee_t::Behaviour_e(behaviour == Behaviours.end() ? 0 : behaviour - Behaviours.begin()),
            std::chrono::milliseconds(intercom.get("ringMs", DefaultRingMs).asInt()), intercom["to"].asString()};
}

void CIntercoms::LogCall(const std::string& strNumber, const std::string& strUser, const std::string& strOutcome)
{
    Append("call", Document({{"number", strNumber}, {"user", strUser}, {"outcome", strOutcome}}));
}

std::string CIntercoms::Call(const CArguments& arguments)
{
    std::string number = arguments.Text("NUMBER");
    // The loop fills only an empty number, so a number given on the command line stays, and
    // otherwise the first door station that has one supplies it.
    for (const DeviceInfo_t& device : Devices().Devices()) {
        if (number.empty() && device.iType == GroupLogical::DeviceType::DoorStation)
            number = device.strCallNumber;
    }
    if (number.empty())
        throw CError(ResultCode::NotFound, "The site has no door station");
    // Only the central service's flag is tested; taking a distributed service offline does not
    // stop this command.
    if (!m_bServiceOnline)
        throw CError(ResultCode::CallServiceOffline, "The intercom service is offline");

    GetSite().Publish(IncomingCall_t{number, arguments.Text("--name"), arguments.Has("--app") ? AppClientType : ""});
    return {};
}

std::string CIntercoms::SetBehaviour(const CArguments& arguments)
{
    arguments.Choice("BEHAVIOUR", Behaviours);
    // The key is the device's own call number, not the text typed, so that Reach finds the
    // document even if the number was entered without its suffix or as an id.
    Put("intercom", DeviceOf(arguments.Text("NUMBER")).strCallNumber,
        Document({{"behaviour", arguments.Text("BEHAVIOUR")},
                  {"to", arguments.Text("--to")},
                  {"ringMs", arguments.Number("--ring", DefaultRingMs)}}));
    return {};
}

std::string CIntercoms::SetService(const CArguments& arguments)
{
    IVideoTalkCenterManagerObserver::Param notice;
    notice.eKind = CallNotice_e::ServiceState;
    // Choice gives the word's position, so "offline" is 0 and becomes false.
    notice.bServiceOnline = arguments.Choice("STATE", {"offline", "online"}) != 0;
    notice.bCentralService = !arguments.Has("--distributed");
    notice.strServiceName = GetSite().Info().strName;
    // Set before publishing, so an observer that asks IsServiceOnline gets the new state. A
    // distributed service leaves the flag untouched.
    if (notice.bCentralService)
        m_bServiceOnline = notice.bServiceOnline;
    GetSite().Publish(notice);

    // A distributed service needs a second notice to say which number it serves. It reuses the
    // first one's fields, so bServiceOnline still tells the direction of the change.
    if (!notice.bCentralService) {
        notice.eKind = CallNotice_e::OfflineNumbers;
        notice.vecNumbers = {arguments.Text("--distributed")};
        GetSite().Publish(notice);
    }
    return {};
}

} // namespace Site
