#include "facade/events/DoorEventCenter.h"

#include "api/access/AccessControlManager.h"
#include "facade/InterfaceSetManager.h"

namespace Vicore {

void CDoorEventCenter::Observe(int iSessionId, WyPluginAPI::CObserverRegistration& registration)
{
    if (auto* pManager = Facade()->GetAccessControlManager())
        registration.AttachObserver(pManager->GetDoorManager(iSessionId), this);
}

void CDoorEventCenter::OnNotify(const Param& param)
{
    if (param.eKind == AccessControlLogical::DoorNotice_e::DoorEvent)
        Deliver([this, event = param.stuEvent]() mutable { emit SignalDoorEvent(&event); });
}

} // namespace Vicore
