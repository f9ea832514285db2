/*
 * Registers the API call "get-alert-types", which lists the code and name of each "alertType"
 * document.
 */
#include "site/maintenance/MaintenanceAlerts.h"

#include "site/net/Listener.h"

namespace Site {

SITE_MODULE(CMaintenanceAlerts, "maintenance-alerts")

void CMaintenanceAlerts::AddRoutes(CListener& listener)
{
    listener.AddApi("get-alert-types", [this](const Json::Value&, const User_t&) {
        Json::Value answer(Json::objectValue);
        // Set before the loop so that "types" is an empty array, not missing, when there are no
        // documents.
        answer["types"] = Json::Value(Json::arrayValue);
        for (const auto& [code, type] : All("alertType"))
            answer["types"].append(Document({{"code", code}, {"name", type["name"]}}));
        return answer;
    });
}

} // namespace Site
