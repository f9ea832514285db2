/*
 * Answers web requests that switch outputs and lights, keep a camera's picture values and hand out
 * display devices' logins. Whatever acts on a channel first passes RequireUsable(), which Switch()
 * reaches through ForEachChannel(). Switching and picture values are just rows in this module's
 * tables; IsSwitchedOn() and GetImageConfig() read them back. Access to a device takes another
 * path: MayConnectDirectly() decides, CheckFunction() reports its verdict and GetDeviceLogin()
 * enforces it.
 */
#include "site/group/ChannelControls.h"

#include "api/MenuRight.h"
#include "api/video/VideoRecords.h"
#include "site/group/ChannelRights.h"
#include "site/group/Devices.h"
#include "site/net/Listener.h"
#include "site/user/Users.h"

namespace Site {

using GroupLogical::ChannelKind_e;

SITE_MODULE(CChannelControls, "channel-controls")

namespace {

constexpr const char* ImageValues[] = {"brightness", "saturation", "contrast", "sharpness"};
// Picture values run from 0 to this, both included; half of it, 50, stands for a value that was
// never set.
constexpr int MaxImageValue = 100;
constexpr auto DirectConnectionFunction = "22";

} // namespace

const char* CChannelControls::Schema() const
{
    // The primary keys are what makes INSERT OR REPLACE overwrite: one row for each channel in
    // switched_output, and one for each channel and name in image_config.
    return R"(
        CREATE TABLE IF NOT EXISTS switched_output (channel TEXT PRIMARY KEY, is_on INTEGER NOT NULL);
        CREATE TABLE IF NOT EXISTS faulty_output (channel TEXT PRIMARY KEY);
        CREATE TABLE IF NOT EXISTS image_config (
            channel TEXT NOT NULL, name TEXT NOT NULL, value INTEGER NOT NULL, PRIMARY KEY (channel, name));)";
}

void CChannelControls::AddSampleData(const Json::Value& sample)
{
    for (const Json::Value& channelId : sample["faulty"])
        Store().Execute("INSERT INTO faulty_output VALUES (?)", channelId.asString());
}

void CChannelControls::AddRoutes(CListener& listener)
{
    listener.AddApi("switch-alarm-outputs", [this](const Json::Value& request, const User_t& user) {
        return Switch(request, ChannelKind_e::AlarmOutput, user);
    });
    listener.AddApi("switch-audio-lights", [this](const Json::Value& request, const User_t& user) {
        return Switch(request, ChannelKind_e::AudioLight, user);
    });
    listener.AddApi("get-image-config", [this](auto& request, auto& user) { return GetImageConfig(request, user); });
    listener.AddApi("set-image-config", [this](auto& request, auto& user) { return SetImageConfig(request, user); });
    listener.AddApi("check-function", [this](auto& request, auto& user) { return CheckFunction(request, user); });
    listener.AddApi("get-device-login", [this](auto& request, auto& user) { return GetDeviceLogin(request, user); });
}

bool CChannelControls::IsSwitchedOn(const std::string& strChannelId) const
{
    // A channel that was never switched has no row and counts as off, like one whose is_on is 0.
    return Store().QueryOne("SELECT 1 FROM switched_output WHERE channel = ? AND is_on", strChannelId).has_value();
}

Json::Value CChannelControls::ForEachChannel(const Json::Value& channelIds, ChannelKind_e eKind, const User_t& user,
                                             const std::function<void(const std::string&)>& work) const
{
    // Made an object from the start, so that a run without failures answers {} and not null. An
    // empty or missing list gives the same.
    Json::Value answer(Json::objectValue);
    for (const Json::Value& channelId : channelIds) {
        try {
            RequireUsable(channelId.asString(), eKind, user);
            work(channelId.asString());
        } catch (const CError& error) {
            // With three channels of which the second fails, the first and third are still done
            // and "failures" gets one entry. Only CError is handled so; another exception ends the
            // loop and leaves the channels before it done.
            if (channelIds.size() == 1)
                throw;
            Json::Value& failure = answer["failures"].append({});
            failure["channel"] = channelId;
            failure["result"] = error.Code();
        }
    }
    return answer;
}

void CChannelControls::RequireUsable(const std::string& strChannelId, ChannelKind_e eKind, const User_t& user) const
{
    // The right comes first, so a user who lacks it gets NoPermission whatever the channel's kind
    // or state.
    GetSite().Module<CChannelRights>().Require(user.strName, strChannelId, GroupLogical::ChannelRight_e::Control);
    if (GetSite().Module<CDevices>().OnlineChannel(strChannelId).eKind != eKind)
        throw CError(ResultCode::InvalidParameter, strChannelId + " is a channel of another kind");
    if (Store().QueryOne("SELECT 1 FROM faulty_output WHERE channel = ?", strChannelId))
        throw CError(ResultCode::TimeSyncUnreachable, strChannelId + " does not respond");
}

Json::Value CChannelControls::Switch(const Json::Value& request, ChannelKind_e eKind, const User_t& user)
{
    // One "on" holds for the whole list, and a missing one reads as false, which switches off. The
    // lambda may capture by reference because ForEachChannel() runs it before it returns.
    return ForEachChannel(request["channels"], eKind, user, [&](const std::string& strChannelId) {
        Store().Execute("INSERT OR REPLACE INTO switched_output VALUES (?, ?)", strChannelId, request["on"].asBool());
    });
}

Json::Value CChannelControls::GetImageConfig(const Json::Value& request, const User_t& user) const
{
    const std::string strChannelId = request["channel"].asString();
    RequireUsable(strChannelId, ChannelKind_e::Video, user);

    Json::Value answer;
    answer["channel"] = strChannelId;
    // The defaults go in first and stored rows overwrite them: with only brightness stored as 70,
    // the answer has brightness 70 and 50 for the other three.
    for (const char* pszName : ImageValues)
        answer[pszName] = MaxImageValue / 2;
    for (const CRow& row : Store().Query("SELECT name, value FROM image_config WHERE channel = ?", strChannelId))
        answer[row.Text(0)] = row.Int(1);
    return answer;
}

Json::Value CChannelControls::SetImageConfig(const Json::Value& request, const User_t& user)
{
    const std::string strChannelId = request["channel"].asString();
    RequireUsable(strChannelId, ChannelKind_e::Video, user);
    // One transaction spans all the values because the range check stands between the writes: with
    // brightness 30 and contrast 101, brightness has already been written when contrast throws.
    Store().Transaction([&] {
        for (const char* pszName : ImageValues) {
            // The request has to carry all the names, as a missing one reads as 0, which is in
            // range and gets stored.
            const int iValue = request[pszName].asInt();
            if (iValue < 0 || iValue > MaxImageValue)
                throw CError(ResultCode::InvalidParameter, std::string(pszName) + " is out of range");
            Store().Execute("INSERT OR REPLACE INTO image_config VALUES (?, ?, ?)", strChannelId, pszName, iValue);
        }
    });
    return {};
}

bool CChannelControls::MayConnectDirectly(const std::string& strDeviceId, const User_t& user) const
{
    // Both are needed: the menu right for the video wall and control of the device. As a device's
    // id is passed, rules on the device or on all channels decide; rules on its single channels do
    // not count.
    return GetSite().Module<CUsers>().Rights(user.iId).Has(MenuRight::VideoWall)
           && GetSite().Module<CChannelRights>().Has(user.strName, strDeviceId, GroupLogical::ChannelRight_e::Control);
}

Json::Value CChannelControls::CheckFunction(const Json::Value& request, const User_t& user) const
{
    const std::string strDeviceId = GetSite().Module<CDevices>().Device(request["device"].asString()).strId;
    Json::Value answer;
    // An unknown function or a missing right answers 0; neither is an error.
    answer["value"] =
        request["function"].asString() == DirectConnectionFunction && MayConnectDirectly(strDeviceId, user) ? 1 : 0;
    return answer;
}

Json::Value CChannelControls::GetDeviceLogin(const Json::Value& request, const User_t& user) const
{
    using namespace GroupLogical::DeviceType;
    const GroupLogical::DeviceInfo_t device = GetSite().Module<CDevices>().Device(request["device"].asString());
    // The passwords of all other devices never leave the site.
    const bool bDisplayDevice = device.iType == Decoder || device.iType == Matrix || device.iType == DisplayController;
    // The rights are tested anew, so the login does not depend on the client having called
    // check-function before.
    if (!bDisplayDevice || !MayConnectDirectly(device.strId, user))
        throw CError(ResultCode::NoPermission, "No direct connection to " + device.strId);

    Json::Value login = GetSite().Module<CDevices>().Login(device.strId);
    // Without a stored login the answer has the user name from the device's record and no
    // "password" member.
    if (login.isNull())
        login["user"] = device.strUserName;
    return login;
}

} // namespace Site
