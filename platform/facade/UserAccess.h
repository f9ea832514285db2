#pragma once

#include "api/localdb/LocalDBManager.h"
#include "api/user/UserManager.h"
#include "facade/InterfaceSetManager.h"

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

} // namespace Vicore
