#include "facade/events/EventCenter.h"

#include "api/user/UserManager.h"
#include "facade/InterfaceSetManager.h"
#include "facade/events/AlarmType.h"

namespace Vicore {

void CEventCenter::SetInterfaceSetManager(CInterfaceSetManager* pManager)
{
    if (std::exchange(m_pInterfaceSetManager, pManager) != pManager)
        m_mapRegistrations.clear();
}

void CEventCenter::Init()
{
    if (m_iUsers++ == 0) {
        // Every login reads its site's alarm types, which makes them the facade's list of sites.
        connect(&CAlarmType::Instance(), &CAlarmType::SignalUpdateAlarmType, this, &CEventCenter::ListenSite);
        for (const int sessionId : CAlarmType::Instance().GetSessions())
            ListenSite(sessionId);
    }
    if (m_pInterfaceSetManager && m_pInterfaceSetManager->GetUserManager())
        ListenSite(m_pInterfaceSetManager->GetUserManager()->GetSessionId());
}

void CEventCenter::UnInit()
{
    if (m_iUsers == 0 || --m_iUsers > 0)
        return;
    disconnect(&CAlarmType::Instance(), nullptr, this, nullptr);
    m_mapRegistrations.clear();
}

void CEventCenter::UnlistenSite(int iSessionId)
{
    m_mapRegistrations.erase(iSessionId);
}

std::vector<int> CEventCenter::Sessions() const
{
    std::vector<int> sessions;
    for (const auto& [iSessionId, registration] : m_mapRegistrations)
        sessions.push_back(iSessionId);
    return sessions;
}

void CEventCenter::ListenSite(int iSessionId)
{
    if (!m_pInterfaceSetManager || m_mapRegistrations.count(iSessionId) > 0)
        return;
    Observe(iSessionId, m_mapRegistrations[iSessionId]);
    emit SignalSiteListened(iSessionId);
}

} // namespace Vicore
