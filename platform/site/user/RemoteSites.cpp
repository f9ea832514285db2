#include "site/user/RemoteSites.h"

#include "site/user/Users.h"

using UserLogical::UserSiteInfo_t;

namespace Site {

SITE_MODULE(CRemoteSites, "remote-sites")

const char* CRemoteSites::Schema() const
{
    return R"(CREATE TABLE IF NOT EXISTS remote_site (
                  id INTEGER PRIMARY KEY AUTOINCREMENT,
                  user_id INTEGER NOT NULL REFERENCES user ON DELETE CASCADE,
                  name TEXT, address TEXT, port INTEGER,
                  user_name TEXT, guarded_password TEXT, password_key INTEGER, domain_user INTEGER))";
}

std::list<UserSiteInfo_t> CRemoteSites::List(int iUserId) const
{
    GetSite().Module<CUsers>().Require(iUserId, Right);
    std::list<UserSiteInfo_t> sites;
    for (const CRow& row : Store().Query("SELECT * FROM remote_site WHERE user_id = ? ORDER BY id", iUserId)) {
        sites.push_back({row.Int("id"),
                         row.Text("name"),
                         row.Text("address"),
                         row.Int("port"),
                         row.Text("user_name"),
                         row.Text("guarded_password"),
                         static_cast<char>(row.Int("password_key")),
                         {},
                         row.Bool("domain_user")});
    }
    return sites;
}

int CRemoteSites::Save(int iUserId, const UserSiteInfo_t& site)
{
    GetSite().Module<CUsers>().Require(iUserId, Right);
    int iSiteId = site.iSiteId;
    Store().Transaction([&] {
        if (iSiteId == 0)
            iSiteId = static_cast<int>(Store().Insert("INSERT INTO remote_site (user_id) VALUES (?)", iUserId));
        if (Store().Execute(
                "UPDATE remote_site SET name = ?, address = ?, port = ?, user_name = ?, guarded_password = ?, "
                "password_key = ?, domain_user = ? WHERE id = ? AND user_id = ?",
                site.strSiteName, site.strAddress, site.iPort, site.strUserName, site.strPassword, site.cPwdKey,
                site.bDomainUser, iSiteId, iUserId)
            == 0)
            throw CError(ResultCode::NotFound, "The remote site was deleted");
    });
    return iSiteId;
}

void CRemoteSites::Delete(int iUserId, int iSiteId)
{
    Store().Execute("DELETE FROM remote_site WHERE id = ? AND user_id = ?", iSiteId, iUserId);
}

void CRemoteSites::DeleteAll(int iUserId)
{
    Store().Execute("DELETE FROM remote_site WHERE user_id = ?", iUserId);
}

} // namespace Site
