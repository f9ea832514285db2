#include "logic/user/LoginRecordStore.h"

#include "logic/LocalStore.h"

namespace UserLogical {
namespace {

constexpr auto Schema = R"(
    PRAGMA secure_delete = ON;
    CREATE TABLE IF NOT EXISTS login (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        address TEXT NOT NULL,
        port INTEGER NOT NULL,
        user TEXT NOT NULL,
        domain_user INTEGER NOT NULL,
        remember INTEGER NOT NULL,
        guarded_password TEXT NOT NULL,
        guard_key INTEGER NOT NULL,
        UNIQUE (address, port));)";

bool WithHistory(const std::function<void(Site::CStore&)>& work)
{
    return Logic::WithLocalStore("LoginHistory.db", Schema, work);
}

} // namespace

void CLoginRecordStore::GetLoginRecords(std::vector<LoginHistoryItem_t>& records)
{
    records.clear();
    WithHistory([&](Site::CStore& store) {
        for (const Site::CRow& row : store.Query("SELECT * FROM login ORDER BY id DESC"))
            records.push_back({row.Int("id"), row.Text("user"), row.Text("guarded_password"),
                               static_cast<char>(row.Int("guard_key")), row.Text("address"), row.Int("port"),
                               row.Bool("remember"), row.Bool("domain_user")});
    });
}

bool CLoginRecordStore::DeleteLoginRecords(const std::vector<int>& ids)
{
    return WithHistory([&](Site::CStore& store) {
        for (const int iId : ids)
            store.Execute("DELETE FROM login WHERE id = ?", iId);
    });
}

void CLoginRecordStore::Add(const LoginInfo_t& login)
{
    WithHistory([&](Site::CStore& store) {
        store.Execute("INSERT OR REPLACE INTO login VALUES (NULL, ?, ?, ?, ?, ?, ?, ?)", login.strServerAddress,
                      login.iPort, login.strUserName, login.bDomainUser, login.bRememberPassword,
                      login.bRememberPassword ? login.strPassword : std::string(), login.cPwdKey);
    });
}

void CLoginRecordStore::ForgetPassword(const std::string& strAddress, int iPort, const std::string& strUserName)
{
    WithHistory([&](Site::CStore& store) {
        store.Execute("UPDATE login SET guarded_password = '' WHERE address = ? AND port = ? AND user = ?", strAddress,
                      iPort, strUserName);
    });
}

} // namespace UserLogical
