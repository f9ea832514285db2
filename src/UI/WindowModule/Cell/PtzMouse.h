#pragma once

#include <QPoint>
#include <QSize>

namespace WindowModule {

enum PtzMouseDirection_e : int {
    PtzMouse_None = 0,
    PtzMouse_Up = 1,
    PtzMouse_Down = 2,
    PtzMouse_Left = 3,
    PtzMouse_Right = 4,
    PtzMouse_LeftUp = 5,
    PtzMouse_LeftDown = 6,
    PtzMouse_RightUp = 7,
    PtzMouse_RightDown = 8,
};

/// How the camera is to move while the pointer steers it.
struct PtzMouseCommand_t
{
    PtzMouseDirection_e eDirection = PtzMouse_None;
    int iSpeed = 0; // 1 to 8

    qint64 Pack() const { return qint64(iSpeed) << 32 | eDirection; }
    static PtzMouseCommand_t Unpack(qint64 packed) { return {PtzMouseDirection_e(int(packed)), int(packed >> 32)}; }
};

/// Pixels per speed level in a picture of this size. Within one step of the centre the camera rests.
QSize CalcPtzStep(const QSize& picture);

// The offset is the pointer's from the centre of the picture.
PtzMouseDirection_e CalcPtzDirection(const QPoint& offset);
int CalcPtzSpeed(PtzMouseDirection_e eDirection, const QPoint& offset, const QSize& step);

} // namespace WindowModule
