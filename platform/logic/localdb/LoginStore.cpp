#include "logic/localdb/LoginStore.h"

#include "api/localconfig/LocalConfig.h"
#include "base/Json.h"
#include "logic/LocalStore.h"
#include "logic/Plugin.h"

namespace LocalDBLogical {
namespace {

constexpr auto Schema = R"(
    CREATE TABLE IF NOT EXISTS login (
        user TEXT NOT NULL,
        address TEXT NOT NULL,
        paired_address TEXT NOT NULL,
        PRIMARY KEY (user, address));
    CREATE TABLE IF NOT EXISTS login_settings (
        user TEXT NOT NULL,
        address TEXT NOT NULL,
        settings TEXT NOT NULL,
        PRIMARY KEY (user, address));
    CREATE TABLE IF NOT EXISTS certificate (id INTEGER PRIMARY KEY, enabled INTEGER NOT NULL, path TEXT NOT NULL);
    INSERT OR IGNORE INTO certificate VALUES (1, 0, '');)";

constexpr auto FileName = "LoginStore.db";

template <class... Arguments>
bool Execute(const char* pszSql, const Arguments&... arguments)
{
    return Logic::WithLocalStore(FileName, Schema, [&](Site::CStore& store) { store.Execute(pszSql, arguments...); });
}

template <class... Arguments>
std::optional<Site::CRow> QueryOne(const char* pszSql, const Arguments&... arguments)
{
    std::optional<Site::CRow> row;
    Logic::WithLocalStore(FileName, Schema, [&](Site::CStore& store) { row = store.QueryOne(pszSql, arguments...); });
    return row;
}

std::optional<Site::CRow> FindLogin(const LoginKey_t& key)
{
    return QueryOne("SELECT * FROM login WHERE user = ? AND address = ?", key.strUserName, key.strServerAddress);
}

} // namespace

std::string CLoginStore::GetPairedAddress(const LoginKey_t& key) const
{
    const auto login = FindLogin(key);
    return login ? login->Text("paired_address") : std::string();
}

bool CLoginStore::SetPairedAddress(const LoginKey_t& key, const std::string& strAddress)
{
    return Execute("INSERT OR REPLACE INTO login VALUES (?, ?, ?)", key.strUserName, key.strServerAddress, strAddress);
}

std::string CLoginStore::GetSettingText(const LoginKey_t& key) const
{
    if (const auto row = QueryOne("SELECT settings FROM login_settings WHERE user = ? AND address = ?", key.strUserName,
                                  key.strServerAddress))
        return row->Text("settings");

    // A login known from before its settings were kept with it: the one flag that all logins shared then.
    auto* pConfig = Logic::FindManager<LocalConfigLogical::ILocalConfig>();
    if (!pConfig || !FindLogin(key))
        return {};
    Json::Value settings;
    settings["ShowSetting"]["AutoLoginBtn"] = pConfig->GetGeneralConfig()->Get().bAutoLogin ? 1 : 0;
    return korm::WriteJson(settings);
}

bool CLoginStore::SetSettingText(const LoginKey_t& key, const std::string& strSettings)
{
    return Execute("INSERT OR REPLACE INTO login_settings VALUES (?, ?, ?)", key.strUserName, key.strServerAddress,
                   strSettings);
}

CertificateSettings_t CLoginStore::GetCertificateSettings() const
{
    const auto row = QueryOne("SELECT * FROM certificate");
    return row ? CertificateSettings_t{row->Bool("enabled"), row->Text("path")} : CertificateSettings_t();
}

bool CLoginStore::SetCertificateEnabled(bool bEnabled)
{
    return Execute("UPDATE certificate SET enabled = ?", bEnabled);
}

bool CLoginStore::SetCertificatePath(const std::string& strPath)
{
    return Execute("UPDATE certificate SET path = ?", strPath);
}

} // namespace LocalDBLogical
