#pragma once

#include "api/device/PtzRecords.h"

#include <QMetaType>
#include <QPoint>

namespace MonitorUI {

enum class PtzAction_e { Click = 0, Press = 1, Release = 2 };

/// Where a preset, tour or pattern table goes when the screen has no room for it at the right of its window.
enum class PtzPlacement_e { Beside = 0, NearRightEdge = 1, NearCorner = 2 };

/// What a button of the PTZ column asks for.
struct PtzFuncExecInfo_t
{
    DeviceFuncLogical::Ptz_Func_Def_e eFunction = DeviceFuncLogical::Ptz_Func_Def_e::None;
    PtzAction_e eAction = PtzAction_e::Click;
    bool bChecked = false;
    QPoint anchor = {}; // global; only for the three tables
    PtzPlacement_e ePlacement = PtzPlacement_e::Beside;
};

} // namespace MonitorUI

Q_DECLARE_METATYPE(MonitorUI::PtzFuncExecInfo_t)
