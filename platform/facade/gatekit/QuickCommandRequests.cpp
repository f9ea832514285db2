#include "facade/gatekit/QuickCommandRequests.h"

using namespace korm;

namespace Gatekit::CTesselModule {
namespace {

QuickCommand ToCommand(const Json::Value& json)
{
    QuickCommand command{JsonText(JsonMember(json, "id")), JsonText(JsonMember(json, "name")),
                         JsonBool(JsonMember(json, "shortcutOn")), JsonText(JsonMember(json, "shortcut")), {}};
    for (const Json::Value& action : JsonMember(json, "actions")) {
        command.vecActions.push_back({static_cast<QuickAction_t::Kind_e>(JsonInt(JsonMember(action, "kind"))),
                                      JsonText(JsonMember(action, "target")), JsonText(JsonMember(action, "right")),
                                      JsonBool(JsonMember(action, "on"), true)});
    }
    return command;
}

Request_t RequestWith(const char* pszName, const char* pszKey, const std::string& strValue)
{
    Request_t request{pszName};
    request.body[pszKey] = strValue;
    return request;
}

} // namespace

Request_t PacketGetQuickCommands(const std::string& strNameFilter)
{
    return RequestWith("list-quick-commands", "name", strNameFilter);
}

Parser ParseGetQuickCommands(std::vector<QuickCommand>& vecCommands)
{
    return [&vecCommands](const Json::Value& answer) {
        vecCommands.clear();
        for (const Json::Value& command : JsonMember(answer, "commands"))
            vecCommands.push_back(ToCommand(command));
    };
}

Request_t PacketGetQuickCommand(const std::string& strId)
{
    return RequestWith("get-quick-command", "id", strId);
}

Parser ParseGetQuickCommand(QuickCommand& command)
{
    return [&command](const Json::Value& answer) { command = ToCommand(answer); };
}

Request_t PacketSaveQuickCommand(const QuickCommand& command)
{
    Request_t request = RequestWith("save-quick-command", "id", command.strId);
    request.body["name"] = command.strName;
    request.body["shortcutOn"] = command.bShortcutEnabled;
    request.body["shortcut"] = command.strShortcut;
    for (const QuickAction_t& action : command.vecActions) {
        Json::Value& json = request.body["actions"].append({});
        json["kind"] = static_cast<int>(action.eKind);
        json["target"] = action.strTarget;
        json["right"] = action.strRight;
        json["on"] = action.bOn;
    }
    return request;
}

Request_t PacketDeleteQuickCommand(const std::string& strId)
{
    return RequestWith("delete-quick-command", "id", strId);
}

} // namespace Gatekit::CTesselModule
