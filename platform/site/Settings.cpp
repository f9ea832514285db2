/*
 * Keeps the server's settings as text under a key in one table of the site's store. Defaults, the
 * command and other callers write through Set, which stores the value and then publishes the key.
 * Text reads the table at each call and Number parses what Text returns, so there is no cached
 * copy to refresh.
 */
#include "site/Settings.h"

#include "site/JsonFile.h"

#include <QString>

namespace Site {

SITE_MODULE(CSettings, "settings")

const char* CSettings::Schema() const
{
    return "CREATE TABLE IF NOT EXISTS server_setting (key TEXT PRIMARY KEY, value TEXT NOT NULL)";
}

void CSettings::AddInitialData()
{
    // Without the file the value is null and has no members, so the table starts empty and "set"
    // then refuses every key.
    const Json::Value defaults = ReadJsonFile(CSite::SamplePath("settings.json"));
    for (const std::string& strKey : defaults.getMemberNames())
        Set(strKey, defaults[strKey].asString());
}

void CSettings::AddCommands(CCommands& commands)
{
    commands.Add({"settings", "List the server's settings.", [this](const CArguments&) {
                      std::string strList;
                      for (const CRow& row : Store().Query("SELECT key, value FROM server_setting ORDER BY key"))
                          strList += row.Text(0) + '\t' + row.Text(1) + '\n';
                      return strList;
                  }});
    commands.Add({"set KEY VALUE", "Change a setting of the server.", [this](const CArguments& arguments) {
                      // The command changes existing keys only, so a mistyped key is reported
                      // instead of becoming a new row.
                      if (!Store().QueryOne("SELECT 1 FROM server_setting WHERE key = ?", arguments.Text("KEY")))
                          throw CError(ResultCode::NotFound, "There is no setting " + arguments.Text("KEY"));
                      Set(arguments.Text("KEY"), arguments.Text("VALUE"));
                      return std::string();
                  }});
}

std::string CSettings::Text(const std::string& strKey, const std::string& strDefault) const
{
    const auto row = Store().QueryOne("SELECT value FROM server_setting WHERE key = ?", strKey);
    return row ? row->Text(0) : strDefault;
}

int CSettings::Number(const std::string& strKey, int iDefault) const
{
    bool bNumber = false;
    // The whole text must be an int: "80" gives 80, while "80s", an empty value or one beyond
    // int's range gives iDefault.
    const int iValue = QString::fromStdString(Text(strKey)).toInt(&bNumber);
    return bNumber ? iValue : iDefault;
}

void CSettings::Set(const std::string& strKey, const std::string& strValue)
{
    Store().Execute("INSERT OR REPLACE INTO server_setting VALUES (?, ?)", strKey, strValue);
    // The event carries the key alone; an observer that needs the value reads it, which works
    // because the row is written first.
    GetSite().Publish(SettingChanged_t{strKey});
}

} // namespace Site
