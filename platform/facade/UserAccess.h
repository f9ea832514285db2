#pragma once

#include "api/localdb/LocalDBManager.h"
#include "api/user/SiteManager.h"
#include "api/user/UserManager.h"
#include "facade/InterfaceSetManager.h"

#include <list>
#include <string>
#include <utility>
#include <vector>

// The objects of the login in one step; null when the facade or any link on the way is missing.

namespace Vicore {

inline UserLogical::IUserManager* GetUserManager(const CInterfaceSetManager* pFacade)
{
    return pFacade ? pFacade->GetUserManager() : nullptr;
}

inline std::shared_ptr<UserLogical::ILoginRecordStore> GetLoginRecordStore(const CInterfaceSetManager* pFacade)
{
    UserLogical::IUserManager* pUserManager = GetUserManager(pFacade);
    return pUserManager ? pUserManager->GetLoginRecordStore() : nullptr;
}

inline LocalDBLogical::ILoginStore* GetLoginStore(const CInterfaceSetManager* pFacade)
{
    LocalDBLogical::ILocalDBManager* pLocalDB = pFacade ? pFacade->GetLocalDBManager() : nullptr;
    return pLocalDB ? pLocalDB->GetLoginStore() : nullptr;
}

/// The session ids of the remote sites that are online, with the sites' names.
inline std::vector<std::pair<int, std::string>> GetOnlineSiteSessions(const UserLogical::ISiteManager& sites)
{
    std::list<UserLogical::UserSiteInfo_t> list;
    sites.GetSiteList(list);
    std::vector<std::pair<int, std::string>> sessions;
    for (const UserLogical::UserSiteInfo_t& site : list) {
        const int iSessionId = sites.GetSiteSessionId(site.iSiteId);
        if (iSessionId > 0 && sites.GetSiteState(site.iSiteId) == UserLogical::SiteState_e::Online)
            sessions.emplace_back(iSessionId, site.strSiteName);
    }
    return sessions;
}

} // namespace Vicore
