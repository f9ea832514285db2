#include "WindowModule/Cell/PtzMouse.h"

#include <algorithm>
#include <cmath>

namespace WindowModule {

namespace {
constexpr int MaxPtzSpeed = 8;
}

QSize CalcPtzStep(const QSize& picture)
{
    return {picture.width() / 2 / MaxPtzSpeed, picture.height() / 2 / MaxPtzSpeed};
}

PtzMouseDirection_e CalcPtzDirection(const QPoint& offset)
{
    const double across = std::abs(offset.x());
    const double along = std::abs(offset.y());
    const bool bRight = offset.x() > 0;
    const bool bDown = offset.y() > 0;

    // Each of the eight directions owns a 45-degree sector.
    if (offset.y() == 0 || along < across * std::tan(M_PI / 8))
        return bRight ? PtzMouse_Right : PtzMouse_Left;
    if (along > across * std::tan(3 * M_PI / 8))
        return bDown ? PtzMouse_Down : PtzMouse_Up;
    if (bRight)
        return bDown ? PtzMouse_RightDown : PtzMouse_RightUp;
    return bDown ? PtzMouse_LeftDown : PtzMouse_LeftUp;
}

int CalcPtzSpeed(PtzMouseDirection_e eDirection, const QPoint& offset, const QSize& step)
{
    const bool bHorizontal = eDirection == PtzMouse_Left || eDirection == PtzMouse_Right;
    const int iDistance = std::abs(bHorizontal ? offset.x() : offset.y());
    const int iStep = bHorizontal ? step.width() : step.height();
    return iStep == 0 ? 1 : std::min(iDistance / iStep + 1, MaxPtzSpeed);
}

} // namespace WindowModule
