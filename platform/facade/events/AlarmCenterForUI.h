#pragma once

#include "api/alarm/AlarmManager.h"
#include "facade/events/EventCenter.h"
#include "widgets/WySingleton.h"

#include <optional>

namespace Vicore {

/// One alarm, as the event hub hands it out.
class CAlarmEvent
{
public:
    explicit CAlarmEvent(AlarmLogical::AlarmInfo_t stuInfo) : m_stuInfo(std::move(stuInfo)) {}

    const AlarmLogical::AlarmInfo_t& GetEventInfo() const { return m_stuInfo; }
    int GetLinkCameraCount() const { return int(m_stuInfo.vecLinkVideo.size()); }

private:
    AlarmLogical::AlarmInfo_t m_stuInfo;
};

/// The event hub: the alarms of every site.
class CAlarmCenterForUI : public CEventCenter,
                          public WYGUI::WySingleton<CAlarmCenterForUI>,
                          public AlarmLogical::IAlarmFunctionObserver
{
    Q_OBJECT

public:
    /// The latest alarms that the sites it hears keep, the newest first; of one site only when a session is given.
    std::vector<AlarmLogical::AlarmInfo_t> GetAlarmHistory(int iLimit, std::optional<int> session = {}) const;

signals:
    void sgnAlarmEvent(const Vicore::CAlarmEvent* pAlarmEvent);

private:
    void Observe(int iSessionId, WyPluginAPI::CObserverRegistration& registration) override;
    void OnNotify(const Param& param) override;
};

} // namespace Vicore
