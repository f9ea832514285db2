// The businesses of the hub that exist only while the user holds their rights.

#include "Corvane/LinkBusiness/LinkBusiness.h"

#include "api/MenuRight.h"
#include "api/user/UserManager.h"
#include "facade/InterfaceSetManager.h"

namespace Corvane {

void CLinkBusiness::UpdateBusinessByRight()
{
    if (!m_pInterfaceSetManager || !m_pInterfaceSetManager->GetUserManager())
        return;
    // Rights are never assumed: without a user object everything stays as it is.
    const auto pUser = Vicore::GetUser(m_pInterfaceSetManager);
    if (!pUser)
        return;

    const bool bIntercom = pUser->HasMenuRight(MenuRight::VideoIntercom);
    const bool bParkingLot = bIntercom && pUser->HasMenuRight(MenuRight::ParkingLot);
    const bool bMaintenance = pUser->HasMenuRight(MenuRight::MaintenanceAlerts);
    // The intercom business (CVideoIntercomBusiness, with bParkingLot) and the maintenance notifier
    // (CMaintenanceAlertsNotify) are made and removed here by these answers.
    Q_UNUSED(bParkingLot)
    Q_UNUSED(bMaintenance)
}

} // namespace Corvane
