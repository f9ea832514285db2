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
        if (!m_pVideoIntercom) {
            m_pVideoIntercom = new CVideoIntercomBusiness(this);
            m_pVideoIntercom->Init(m_pInterfaceSetManager, m_pParentWidget);
        }
        m_pVideoIntercom->SetParkingLotEnabled(bParkingLot);
    } else if (m_pVideoIntercom) {
        // A call dialog may be running inside the business: the call ends, and the business goes once it has.
        m_pVideoIntercom->UnInit();
        m_pVideoIntercom->setParent(nullptr);
        m_pVideoIntercom.data()->EndCallAndDeleteLater();
        m_pVideoIntercom = nullptr;
    }

    if (!bMaintenance && m_pMaintenanceAlerts) {
        m_pMaintenanceAlerts->UnInit();
        m_pMaintenanceAlerts->setParent(nullptr);
        delete m_pMaintenanceAlerts.data();
    } else if (bMaintenance && !m_pMaintenanceAlerts) {
        m_pMaintenanceAlerts = new CMaintenanceAlertsNotify(this);
        m_pMaintenanceAlerts->Init(m_pInterfaceSetManager);
    }
}

} // namespace Corvane
