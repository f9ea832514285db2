#include "facade/gatekit/ServerRequests.h"

using namespace korm;

namespace Gatekit::CTesselModule {

Request_t PacketGetBasicServiceWarm()
{
    return {"get-service-warning"};
}

Parser ParseGetBasicServiceWarm(bool& bBasicServicesOnly)
{
    return [&bBasicServicesOnly](const Json::Value& answer) {
        bBasicServicesOnly = JsonBool(JsonMember(answer, "basicOnly"));
    };
}

Request_t PacketGetDiskWarm()
{
    return {"get-disk-warning"};
}

Parser ParseGetDiskWarm(std::vector<UserLogical::DiskWarning_t>& vecServers)
{
    return [&vecServers](const Json::Value& answer) {
        for (const Json::Value& server : JsonMember(answer, "servers")) {
            UserLogical::DiskWarning_t& warning = vecServers.emplace_back();
            warning.strServerIp = JsonText(JsonMember(server, "address"));
            for (const Json::Value& disk : JsonMember(server, "disks"))
                warning.vecDiskNumbers.push_back(JsonInt(disk));
        }
    };
}

Request_t PacketGetEmailWarn()
{
    return {"get-mail-warning"};
}

Parser ParseGetEmailWarn(int& iState)
{
    return [&iState](const Json::Value& answer) { iState = JsonInt(JsonMember(answer, "state")); };
}

Request_t PacketGetMemoryOutOfServerList()
{
    return {"get-memory-warning"};
}

Parser ParseGetMemoryOutOfServerList(QStringList& servers)
{
    return [&servers](const Json::Value& answer) {
        for (const Json::Value& server : JsonMember(answer, "servers"))
            servers << QString::fromStdString(JsonText(server));
    };
}

Request_t PacketConfirmHotSpareWarning()
{
    return {"confirm-hot-spare"};
}

Request_t PacketGetAIPrivacyConfig()
{
    return {"get-ai-privacy"};
}

Parser ParseGetAIPrivacyConfig(AIPrivacy_e& eState)
{
    return [&eState](const Json::Value& answer) {
        eState = static_cast<AIPrivacy_e>(JsonInt(JsonMember(answer, "state"), static_cast<int>(eState)));
    };
}

Request_t PacketUpdateAIPrivacyConfig(AIPrivacy_e eState)
{
    Request_t request{"set-ai-privacy"};
    request.body["state"] = static_cast<int>(eState);
    return request;
}

Request_t PacketGetMenuAvailable(const std::string& strMenuCode)
{
    Request_t request{"get-menu-available"};
    request.body["code"] = strMenuCode;
    return request;
}

Parser ParseGetMenuAvailable(bool& bAvailable)
{
    return [&bAvailable](const Json::Value& answer) { bAvailable = JsonBool(JsonMember(answer, "available")); };
}

Request_t PacketGetDeriveToken()
{
    return {"derive-token"};
}

Parser ParseGetDeriveToken(std::string& strKey)
{
    return [&strKey](const Json::Value& answer) { strKey = JsonText(JsonMember(answer, "key")); };
}

} // namespace Gatekit::CTesselModule
