#include "facade/events/AlarmCenterForUI.h"

#include "facade/InterfaceSetManager.h"

#include <algorithm>

namespace Vicore {

void CAlarmCenterForUI::Observe(int iSessionId, WyPluginAPI::CObserverRegistration& registration)
{
    if (auto* pManager = Facade()->GetAlarmManager())
        registration.AttachObserver(pManager->GetAlarmFunction(iSessionId), this);
}

std::vector<AlarmLogical::AlarmInfo_t> CAlarmCenterForUI::GetAlarmHistory(int iLimit, std::optional<int> session) const
{
    std::vector<AlarmLogical::AlarmInfo_t> alarms;
    AlarmLogical::IAlarmManager* pManager = Facade() ? Facade()->GetAlarmManager() : nullptr;
    if (!pManager)
        return alarms;
    for (const int iSessionId : session ? std::vector{*session} : Sessions()) {
        std::vector<AlarmLogical::AlarmInfo_t> kept;
        if (const auto pAlarms = pManager->GetAlarmFunction(iSessionId);
            pAlarms && pAlarms->GetAlarmHistory(iLimit, kept) == 0)
            alarms.insert(alarms.end(), kept.begin(), kept.end());
    }
    std::stable_sort(alarms.begin(), alarms.end(), [](const auto& a, const auto& b) { return a.llTime > b.llTime; });
    if (alarms.size() > std::size_t(std::max(iLimit, 0)))
        alarms.resize(std::size_t(std::max(iLimit, 0)));
    return alarms;
}

void CAlarmCenterForUI::OnNotify(const Param& param)
{
    if (param.eKind == AlarmLogical::AlarmNotice_e::Alarm)
        Deliver([this, event = CAlarmEvent(param.stuAlarm)] { emit sgnAlarmEvent(&event); });
}

} // namespace Vicore
