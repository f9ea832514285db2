#pragma once

#include <string>
#include <vector>

namespace DeviceFuncLogical {

/// A PTZ function, as buttons and the camera's shared state name it.
enum class Ptz_Func_Def_e {
    ZoomIn = 9,
    ZoomOut = 10,
    Position3D = 15,
    Lock = 17,
    LockPending = 18, ///< a flag of the camera's state only
    Preset = 19,
    Tour = 26,
    Pattern = 33,
    Light = 37,
    Wiper = 38,
    Rotation = 39,
    Scan = 53,
    None = 64,
};

enum class PtzDirection_e {
    None = 0,
    Up = 1,
    Down = 2,
    Left = 3,
    Right = 4,
    UpperLeft = 5,
    LowerLeft = 6,
    UpperRight = 7,
    LowerRight = 8,
};

enum class PtzZoom_e { None = -1, In = 0, Out = 3 };
enum class PtzLockOperation_e { None = 0, Lock = 1, Unlock = 2, Query = 5 };
enum class PresetOperation_e { GoTo = 1, Set = 2, Delete = 3 };

inline constexpr int MinPtzSpeed = 1;
inline constexpr int MaxPtzSpeed = 8;

/// A preset.
struct PrePointInfo_t
{
    int id = 0;
    std::string name;
};

/// One stop of a tour.
struct CruisePoint_t
{
    int iPosition = 0; ///< place in the tour, from 1
    int iPresetId = 0;
    int iStaySeconds = 10;
};

/// A tour.
struct CruiseInfo_t
{
    int id = -1;
    std::string name;
    std::vector<CruisePoint_t> vecPoints;
};
using CruiseInfo = CruiseInfo_t;

/// A recorded pattern.
struct PreTrailsInfo_t
{
    int id = 0;
    std::string name;
};

/// The direction command that a camera was last given in this session.
struct PtzCommandState_t
{
    std::string strChannelId;
    bool bMoving = false;
    PtzDirection_e eDirection = PtzDirection_e::None;
    int iSpeed = 0;
};

/// A tour or pattern that is running on a camera.
struct PtzStatus_t
{
    std::string strChannelId;
    Ptz_Func_Def_e eFunction = Ptz_Func_Def_e::None;
    int id = -1;
};

} // namespace DeviceFuncLogical
