#include "facade/events/AlarmCenterForUI.h"

#include "facade/InterfaceSetManager.h"

namespace Vicore {

void CAlarmCenterForUI::Observe(int iSessionId, WyPluginAPI::CObserverRegistration& registration)
{
    if (auto* pManager = Facade()->GetAlarmManager())
        registration.AttachObserver(pManager->GetAlarmFunction(iSessionId), this);
}

void CAlarmCenterForUI::OnNotify(const Param& param)
{
    if (param.eKind == AlarmLogical::AlarmNotice_e::Alarm)
        Deliver([this, event = CAlarmEvent(param.stuAlarm)] { emit sgnAlarmEvent(&event); });
}

} // namespace Vicore
