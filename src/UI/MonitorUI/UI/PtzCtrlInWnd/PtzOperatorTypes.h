#pragma once

#include "api/device/PtzRecords.h"

#include <QMetaType>

namespace MonitorUI {

/// What the preset table asks the PTZ control to do with a preset.
enum PrePointOperatorType : int { PrePoint_Add = 0, PrePoint_Delete = 1, PrePoint_Goto = 2, PrePoint_Modify = 3 };

/// What the tour table asks for. Cruise_Set saves a new or an edited tour.
enum CruiseOperatorType : int { Cruise_Set = 0, Cruise_Start = 1, Cruise_Stop = 2 };

/// What the pattern table asks for.
enum TrackOperatorType : int {
    Track_Add = 0,
    Track_StartRecord = 1,
    Track_StopRecord = 2,
    Track_Start = 3,
    Track_Stop = 4,
};

/// The operation-right codes of the current user that the tables check.
enum PtzOperationRight_e : int { PtzRight_Control = 2, PtzRight_Call = 13 };

} // namespace MonitorUI

Q_DECLARE_METATYPE(MonitorUI::PrePointOperatorType)
Q_DECLARE_METATYPE(MonitorUI::CruiseOperatorType)
Q_DECLARE_METATYPE(MonitorUI::TrackOperatorType)
Q_DECLARE_METATYPE(DeviceFuncLogical::PrePointInfo_t)
Q_DECLARE_METATYPE(DeviceFuncLogical::CruiseInfo_t)
Q_DECLARE_METATYPE(DeviceFuncLogical::PreTrailsInfo_t)
