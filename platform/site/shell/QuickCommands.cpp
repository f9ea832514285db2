/*
 * Keeps named macros in a database table and offers them through four web-API requests. Listing
 * and reading are open to any logged-in user; saving and deleting go through AddChange, which adds
 * the check of rights and the notice to clients. The actions are stored as JSON text and are not
 * interpreted here.
 */
#include "api/MenuRight.h"
#include "base/Json.h"
#include "site/Module.h"
#include "site/net/Listener.h"
#include "site/user/Notices.h"
#include "site/user/Users.h"

#include <QUrl>

using namespace korm;

namespace Site {
namespace {

constexpr int MaxNameLength = 50;

// Reverses what Save stores: the actions are parsed back from text. The id goes out as a string.
Json::Value ToJson(const CRow& row)
{
    Json::Value command;
    command["id"] = std::to_string(row.Int("id"));
    command["name"] = row.Text("name");
    command["shortcut"] = row.Text("shortcut");
    command["shortcutOn"] = row.Bool("shortcut_on");
    command["actions"] = ParseJson(row.Text("actions"));
    return command;
}

} // namespace

/// The macros that every user may run. The client runs them, so each action meets the usual checks.
class CQuickCommands : public CModule
{
public:
    using CModule::CModule;

    // Save fills the columns by position, so their order here must match its values. AUTOINCREMENT
    // keeps the id of a deleted command from being given to a new one.
    const char* Schema() const override
    {
        return "CREATE TABLE IF NOT EXISTS quick_command (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL,"
               " shortcut TEXT NOT NULL, shortcut_on INTEGER NOT NULL, actions TEXT NOT NULL)";
    }

    void AddSampleData(const Json::Value& sample) override
    {
        for (const Json::Value& command : sample)
            Save(command);
    }

    void AddRoutes(CListener& listener) override
    {
        listener.AddApi("list-quick-commands", [this](auto& request, auto&) { return List(request); });
        listener.AddApi("get-quick-command", [this](auto& request, auto&) { return Get(request); });
        AddChange(listener, "save-quick-command", &CQuickCommands::Save);
        AddChange(listener, "delete-quick-command", &CQuickCommands::Delete);
    }

private:
    void AddChange(CListener& listener, const char* pszName, void (CQuickCommands::*change)(const Json::Value&))
    {
        listener.AddApi(pszName, [this, change](const Json::Value& request, const User_t& user) {
            // The right is checked before anything changes, and the notice follows only when the
            // change did not throw.
            GetSite().Module<CUsers>().Require(user.iId, MenuRight::QuickCommandConfig);
            (this->*change)(request);
            GetSite().Module<CNotices>().Raise({UserLogical::LoginNotice_e::QuickCommandsChanged});
            return Json::Value(Json::objectValue);
        });
    }

    Json::Value List(const Json::Value& request) const
    {
        // The name arrives percent-encoded: "door%201" finds names containing "door 1" in any
        // case. An empty filter matches every row, and without a match the answer has no
        // "commands" member.
        const QString strFilter =
            QUrl::fromPercentEncoding(QByteArray::fromStdString(JsonText(JsonMember(request, "name"))));
        Json::Value answer(Json::objectValue);
        for (const CRow& row : Store().Query("SELECT * FROM quick_command ORDER BY id")) {
            if (QString::fromStdString(row.Text("name")).contains(strFilter, Qt::CaseInsensitive))
                answer["commands"].append(ToJson(row));
        }
        return answer;
    }

    Json::Value Get(const Json::Value& request) const
    {
        const auto row =
            Store().QueryOne("SELECT * FROM quick_command WHERE id = ?", JsonInt(JsonMember(request, "id")));
        if (!row)
            throw CError(ResultCode::NotFound, "There is no such quick command.");
        return ToJson(*row);
    }

    // Replaces the whole row when the id exists, so the command must come with all its fields and
    // not just the changed ones. The name is trimmed before it is measured, which makes a name of
    // blanks count as empty.
    void Save(const Json::Value& command)
    {
        const QString strName = QString::fromStdString(JsonText(JsonMember(command, "name"))).trimmed();
        if (strName.isEmpty() || strName.size() > MaxNameLength)
            throw CError(ResultCode::InvalidParameter, "A quick command needs a short name.");
        // No id makes a new row.
        Store().Execute("INSERT OR REPLACE INTO quick_command VALUES (NULLIF(?, 0), ?, ?, ?, ?)",
                        JsonInt(JsonMember(command, "id")), strName.toStdString(),
                        JsonText(JsonMember(command, "shortcut")), JsonBool(JsonMember(command, "shortcutOn")),
                        WriteJson(JsonMember(command, "actions")));
    }

    // An unknown id is no error; the notice is raised all the same.
    void Delete(const Json::Value& request)
    {
        Store().Execute("DELETE FROM quick_command WHERE id = ?", JsonInt(JsonMember(request, "id")));
    }
};

SITE_MODULE(CQuickCommands, "quick-commands")

} // namespace Site
