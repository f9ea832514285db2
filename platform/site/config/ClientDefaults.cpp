#include "base/File.h"
#include "base/Json.h"
#include "site/Module.h"
#include "site/net/Listener.h"

namespace Site {
namespace {

/// The local settings that the administrator gives every client at its login.
class CClientDefaults : public CModule
{
public:
    using CModule::CModule;

    const char* Schema() const override
    {
        return "CREATE TABLE IF NOT EXISTS client_default "
               "(revision INTEGER PRIMARY KEY, settings TEXT NOT NULL, enforced INTEGER NOT NULL)";
    }

    void AddCommands(CCommands& commands) override
    {
        commands.Add({"client-defaults FILE [--enforce]",
                      "Give clients the settings of a LocalConfig.json: once, or with --enforce at every login.",
                      [this](const CArguments& arguments) { return SetDefaults(arguments); }});
    }

    void AddRoutes(CListener& listener) override
    {
        listener.AddApi("get-local-setting", [this](const auto&, const auto&) { return GetDefaults(); });
    }

private:
    std::string SetDefaults(const CArguments& arguments)
    {
        const std::string strSettings = Common::ReadFile(arguments.File("FILE")).value_or("");
        if (!korm::ParseJson(strSettings).isObject())
            throw CError(ResultCode::InvalidParameter, "FILE must hold a JSON object");
        Store().Execute("INSERT INTO client_default VALUES (NULL, ?, ?)", strSettings, arguments.Has("--enforce"));
        return {};
    }

    Json::Value GetDefaults() const
    {
        Json::Value answer(Json::objectValue);
        if (const auto row = Store().QueryOne("SELECT * FROM client_default ORDER BY revision DESC LIMIT 1")) {
            answer["revision"] = row->Int("revision");
            answer["settings"] = row->Text("settings");
            answer["enforced"] = row->Bool("enforced");
        }
        return answer;
    }
};

SITE_MODULE(CClientDefaults, "client-defaults")

} // namespace
} // namespace Site
