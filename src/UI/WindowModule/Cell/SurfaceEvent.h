#pragma once

#include "WindowModule/WndTypes.h"

#include <QEvent>

#include <optional>

namespace WindowModule {

/// The kind under which a surface or a shade hands an event on; none for events that are not input.
inline std::optional<SurfaceEvent_e> SurfaceEventOf(QEvent::Type eType)
{
    switch (eType) {
    case QEvent::MouseButtonPress:
        return SurfaceEvent_Press;
    case QEvent::MouseButtonRelease:
        return SurfaceEvent_Release;
    case QEvent::MouseMove:
        return SurfaceEvent_Move;
    case QEvent::MouseButtonDblClick:
        return SurfaceEvent_DoubleClick;
    case QEvent::Wheel:
        return SurfaceEvent_Wheel;
    case QEvent::Enter:
        return SurfaceEvent_Enter;
    case QEvent::Leave:
        return SurfaceEvent_Leave;
    case QEvent::DragEnter:
        return SurfaceEvent_DragEnter;
    case QEvent::DragMove:
        return SurfaceEvent_DragMove;
    case QEvent::Drop:
        return SurfaceEvent_Drop;
    case QEvent::KeyPress:
        return SurfaceEvent_KeyPress;
    case QEvent::KeyRelease:
        return SurfaceEvent_KeyRelease;
    default:
        return std::nullopt;
    }
}

} // namespace WindowModule
