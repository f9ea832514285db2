#include "facade/gatekit/MaintenanceRequests.h"

namespace Gatekit {

using namespace korm;

Request_t CVardoModule::PacketGetAlertTypes(int iSessionId)
{
    return {"get-alert-types", {}, iSessionId};
}

Parser CVardoModule::ParseGetAlertTypes(std::vector<AlertInfoResp>& vecTypes)
{
    return [&vecTypes](const Json::Value& answer) {
        vecTypes.clear();
        for (const Json::Value& type : JsonMember(answer, "types"))
            vecTypes.push_back({JsonText(JsonMember(type, "code")), JsonText(JsonMember(type, "name"))});
    };
}

} // namespace Gatekit
