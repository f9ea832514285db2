/*
 * Looks up the session's user through the facade at each call; without a facade or a user, the
 * right is refused.
 */
#include "facade/PermissionManager.h"

#include "api/user/User.h"
#include "facade/InterfaceSetManager.h"
#include "widgets/WySingleton.h"

namespace Vicore {

CPermissionManager& CPermissionManager::Instance()
{
    return WYGUI::WySingleton<CPermissionManager>::Instance();
}

bool CPermissionManager::IsMenuFunctionExist(const QString& strCode, int iSessionId) const
{
    const auto pUser = GetUser(m_pFacade, iSessionId);
    return pUser && pUser->HasMenuRight(strCode.toStdString());
}

} // namespace Vicore
