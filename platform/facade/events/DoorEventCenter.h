#pragma once

#include "api/access/DoorManager.h"
#include "facade/events/EventCenter.h"
#include "widgets/WySingleton.h"

namespace Vicore {

/// The door events of every site.
class CDoorEventCenter : public CEventCenter,
                         public WYGUI::WySingleton<CDoorEventCenter>,
                         public AccessControlLogical::IDoorManagerObserver
{
    Q_OBJECT

signals:
    void SignalDoorEvent(AccessControlLogical::DoorEvent_t* pDoorEvent);

private:
    void Observe(int iSessionId, WyPluginAPI::CObserverRegistration& registration) override;
    void OnNotify(const Param& param) override;
};

/// The centre counts its own users, so it is its own manager.
using CDoorEventCenterManager = CDoorEventCenter;

} // namespace Vicore
