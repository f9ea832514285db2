#pragma once

#include "MonitorUI/UI/EventInfoView/AlarmDetailInfo.h"

namespace MonitorUI {

/// The row of an alarm as the site reported it, with its time and type as texts.
AlarmDetailInfo_t MakeAlarmRow(const AlarmLogical::AlarmInfo_t& stuAlarm);

/// Fills those of the row's texts that are empty, and reads the alarms of a combined event.
void CompleteAlarmRow(AlarmDetailInfo_t& stuRow);

/// The combination in the row's extended data, with the names of its alarms' types.
AlarmSubRecord_t ReadCombination(const AlarmDetailInfo_t& stuRow);
/// Each alarm of a combined event by the name its type has on the site.
void FillSubAlarmTypeNames(AlarmSubRecord_t& stuCombination, int iSessionId);

} // namespace MonitorUI
