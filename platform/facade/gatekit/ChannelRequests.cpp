#include "facade/gatekit/ChannelRequests.h"

namespace Gatekit::CTesselModule {

using namespace korm;

namespace {

constexpr std::pair<const char*, int ImageConfig::*> ImageValues[] = {
    {"brightness", &ImageConfig::iBrightness},
    {"saturation", &ImageConfig::iSaturation},
    {"contrast", &ImageConfig::iContrast},
    {"sharpness", &ImageConfig::iSharpness},
};

Request_t Switch(const char* pszName, const std::vector<std::string>& vecChannelIds, bool bOn, int iSessionId)
{
    Request_t request{pszName, {}, iSessionId};
    for (const std::string& strChannelId : vecChannelIds)
        request.body["channels"].append(strChannelId);
    request.body["on"] = bOn;
    return request;
}

} // namespace

Request_t PacketAlarmOutputControl(const std::vector<std::string>& vecChannelIds, bool bOpen, int iSessionId)
{
    return Switch("switch-alarm-outputs", vecChannelIds, bOpen, iSessionId);
}

Request_t PacketAudioLightControl(const std::vector<std::string>& vecChannelIds, bool bOn, int iSessionId)
{
    return Switch("switch-audio-lights", vecChannelIds, bOn, iSessionId);
}

Parser ParseChannelControl(std::vector<ChannelControlRsp>& vecFailures)
{
    return [&vecFailures](const Json::Value& answer) {
        vecFailures.clear();
        for (const Json::Value& failure : JsonMember(answer, "failures")) {
            vecFailures.push_back({JsonText(JsonMember(failure, "channel")), JsonInt(JsonMember(failure, "result")),
                                   JsonText(JsonMember(failure, "detail"))});
        }
    };
}

Request_t PacketGetImageConfig(const std::string& strChannelId, int iSessionId)
{
    Request_t request{"get-image-config", {}, iSessionId};
    request.body["channel"] = strChannelId;
    return request;
}

Parser ParseGetImageConfig(ImageConfig& config)
{
    return [&config](const Json::Value& answer) {
        config.strChannelId = JsonText(JsonMember(answer, "channel"));
        for (const auto& [pszKey, pValue] : ImageValues)
            config.*pValue = JsonInt(JsonMember(answer, pszKey), config.*pValue);
    };
}

Request_t PacketUpdateImageConfig(const ImageConfig& config, int iSessionId)
{
    Request_t request{"set-image-config", {}, iSessionId};
    request.body["channel"] = config.strChannelId;
    for (const auto& [pszKey, pValue] : ImageValues)
        request.body[pszKey] = config.*pValue;
    return request;
}

Request_t PacketFunctionChannelCheck(const std::string& strDeviceId, const std::string& strFunction, int iSessionId)
{
    Request_t request{"check-function", {}, iSessionId};
    request.body["device"] = strDeviceId;
    request.body["function"] = strFunction;
    return request;
}

Parser ParseFunctionChannelCheck(bool& bGranted)
{
    return [&bGranted](const Json::Value& answer) { bGranted = JsonInt(JsonMember(answer, "value")) == 1; };
}

Request_t PacketGetDeviceLogin(const std::string& strDeviceId, int iSessionId)
{
    Request_t request{"get-device-login", {}, iSessionId};
    request.body["device"] = strDeviceId;
    return request;
}

Parser ParseGetDeviceLogin(std::string& strUserName, std::string& strPassword)
{
    return [&](const Json::Value& answer) {
        strUserName = JsonText(JsonMember(answer, "user"));
        strPassword = JsonText(JsonMember(answer, "password"));
    };
}

} // namespace Gatekit::CTesselModule
