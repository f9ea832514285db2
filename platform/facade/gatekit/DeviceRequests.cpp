#include "facade/gatekit/DeviceRequests.h"

namespace Gatekit {

using namespace korm;

namespace {

std::vector<AlarmLinkChannel_t> ReadLinkChannels(const Json::Value& list)
{
    std::vector<AlarmLinkChannel_t> channels;
    for (const Json::Value& entry : list) {
        channels.push_back({JsonText(JsonMember(entry, "channel")), JsonText(JsonMember(entry, "name")),
                            JsonText(JsonMember(entry, "file"))});
    }
    return channels;
}

Request_t PtzAction(const char* pszName, const std::string& strChannelId, int iSessionId)
{
    Request_t request{pszName, {}, iSessionId};
    request.body["channel"] = strChannelId;
    return request;
}

} // namespace

Request_t CTesselModule::PacketIPSpeakerControl(const IPSpeakerControlReq_t& control, int iSessionId)
{
    Request_t request{"control-speakers", {}, iSessionId};
    request.body["play"] = control.eOperation == IPSpeakerOperation_e::Play;
    for (const IPSpeakerControlEntry_t& entry : control.vecEntries) {
        request.body["channels"].append(entry.strChannelId);
        request.body["files"][entry.strChannelId] = entry.strFileId;
        request.body["counts"][entry.strChannelId] = entry.iPlayCount;
    }
    return request;
}

Request_t CTesselModule::PacketGetAlarmLinkControlList(const std::string& strSourceCode, int iAlarmType, int iSessionId)
{
    Request_t request{"alarm-link-controls", {}, iSessionId};
    request.body["source"] = strSourceCode;
    request.body["type"] = iAlarmType;
    return request;
}

Parser CTesselModule::ParseGetAlarmLinkControlList(AlarmLinkControl& controls)
{
    return [&controls](const Json::Value& answer) {
        controls = {ReadLinkChannels(JsonMember(answer, "outputs")),
                    ReadLinkChannels(JsonMember(answer, "audioLights")),
                    ReadLinkChannels(JsonMember(answer, "speakers"))};
    };
}

Request_t CTelmModule::PackeWashOpen(const std::string& strChannelId, int iSessionId)
{
    return PtzAction("ptz-wash", strChannelId, iSessionId);
}

Request_t CTelmModule::PackeGotoHomePosition(const std::string& strChannelId, int iSessionId)
{
    return PtzAction("ptz-home", strChannelId, iSessionId);
}

Parser CTelmModule::ParsePtzAction(PtzActionResult_t& result)
{
    return [&result](const Json::Value& answer) {
        result = {JsonBool(JsonMember(answer, "done")), JsonText(JsonMember(answer, "lockUser")),
                  JsonText(JsonMember(answer, "lockDomain"))};
    };
}

} // namespace Gatekit
