// The businesses of the hub that exist only while the user holds their rights.

#include "Corvane/LinkBusiness/LinkBusiness.h"

#include "Corvane/LinkBusiness/MaintenanceAlerts/MaintenanceAlertsNotify.h"
#include "Corvane/LinkBusiness/VideoIntercom/VideoIntercomBusiness.h"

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
    if (bIntercom) {
        if (!m_pVideoIntercomBusiness) {
            m_pVideoIntercomBusiness = new CVideoIntercomBusiness(this);
            m_pVideoIntercomBusiness->Init(m_pInterfaceSetManager, m_pParentWidget);
        }
        m_pVideoIntercomBusiness->SetParkingLotEnabled(bParkingLot);
    } else if (m_pVideoIntercomBusiness) {
        // A call dialog may be running inside the business: the call ends, and the business goes once it has.
        m_pVideoIntercomBusiness->UnInit();
        m_pVideoIntercomBusiness->setParent(nullptr);
        m_pVideoIntercomBusiness.data()->EndCallAndDeleteLater();
        m_pVideoIntercomBusiness = nullptr;
    }

    if (!bMaintenance && m_pMaintenanceAlertsNotify) {
        m_pMaintenanceAlertsNotify->UnInit();
        m_pMaintenanceAlertsNotify->setParent(nullptr);
        delete m_pMaintenanceAlertsNotify.data();
    } else if (bMaintenance && !m_pMaintenanceAlertsNotify) {
        m_pMaintenanceAlertsNotify = new CMaintenanceAlertsNotify(this);
        m_pMaintenanceAlertsNotify->Init(m_pInterfaceSetManager);
    }
}

} // namespace Corvane
