#pragma once

#include "api/access/DoorManager.h"
#include "facade/events/EventCenter.h"
#include "widgets/WySingleton.h"

namespace Vicore {

/// The door events of every site.
class CDoorEventCenter : public CEventCenter, public AccessControlLogical::IDoorManagerObserver
{
    Q_OBJECT

signals:
    void SignalDoorEvent(AccessControlLogical::DoorEvent_t* pDoorEvent);

private:
    void Observe(int iSessionId, WyPluginAPI::CObserverRegistration& registration) override;
    void OnNotify(const Param& param) override;
};

/// Hands out the door-event centre.
class CDoorEventCenterManager : public CEventCenterOwner<CDoorEventCenter>,
                                public WYGUI::WySingleton<CDoorEventCenterManager>
{
public:
    CDoorEventCenter* GetDoorEventCenter() { return &m_centre; }
};

} // namespace Vicore
