#pragma once

namespace WindowModule {

inline constexpr int MaxWndCount = 64;

/// As a window index: the focused window, or no window at all in answers and in events of area-wide controls.
inline constexpr int NoWndIndex = -1;

/// Results of the operations of a player area. Other negative values come from the logic layer.
enum WndResult_e : int {
    WndResult_Ok = 0,
    WndResult_Failed = -1,
    WndResult_EmptyCell = -2,
    WndResult_InvalidWnd = -4, // a bad index, or the window or its control is missing
    WndResult_NoChannelDetail = -14,
    WndResult_StreamStoppedByHide = -204,
    WndResult_TourUnavailable = -1000001,
    WndResult_PosNotLinked = -1000002,
    WndResult_DoorNotLinked = -1000003,
    WndResult_DeviceOffline = -1000003, // from starting live video
    WndResult_IntercomNotLinked = -1000004,
    WndResult_PosWithoutChannels = -1000011,
    WndResult_MapNotFound = -1000013,
    WndResult_EmptyChannelTour = -1000014,
    WndResult_EmptyViewTour = -1000015,
    WndResult_ChannelNotFound = -1000016,
    WndResult_DeviceNotFound = -1000017,
    WndResult_NoFishDomeLink = -1000018,
    WndResult_AnprChannelFailed = -1000019,
    WndResult_UnsupportedProtocol = -1000021,
    WndResult_TourPlanNotFound = -1000024,
};

enum WndType_e : int {
    WndType_None = 0, // also the quick target search window
    WndType_Preview = 1,
    WndType_Playback = 2, // also local files
    WndType_Emap = 3,
    WndType_Door = 4,
    WndType_IPSpeaker = 5,
    WndType_VideoIntercom = 6,
    WndType_WebBrowser = 7,
    WndType_LastPageKind = 11, // kinds from the browser up to this one are closed like the browser
    WndType_LocalVideo = 12,   // only as the window kind of an area; the windows themselves answer Playback
    WndType_UVSS = 14,
};

enum ControlKind_e : int {
    ControlKind_Preview = 0,
    ControlKind_Playback = 1,
    ControlKind_Emap = 2,
    ControlKind_WebBrowser = 3,
};

enum ShowMode_e : int {
    ShowMode_Single = 0, // the focused window covers the whole grid
    ShowMode_All = 1,
};

/// Width to height of the picture in its cell. Any other value fills the cell.
enum ProportionMode_e : int {
    Proportion_Unset = -1,
    Proportion_Original = 0,
    Proportion_Fill = 1,
    Proportion_1x1 = 2,
    Proportion_4x3 = 3,
    Proportion_3x4 = 4,
    Proportion_5x4 = 5,
    Proportion_4x5 = 6,
    Proportion_16x9 = 7,
    Proportion_9x16 = 8,
    Proportion_64x9 = 9,
};

/// What a cell shows in place of moving video.
enum PlayStatus_e : int {
    PlayStatus_None = -1,
    PlayStatus_Stopped = 0,
    PlayStatus_Opening = 1,
    PlayStatus_Playing = 2,
    PlayStatus_TimedOut = 3,
    PlayStatus_Paused = 4,
    PlayStatus_Frozen = 5,  // the last frame, without buttons
    PlayStatus_Waiting = 6, // a dimmed picture under the play button
    PlayStatus_Ended = 7,
    PlayStatus_Failed = 8,
};

/// The input that a video surface or a shade hands on with SignalWindowMouseEvent.
enum SurfaceEvent_e : int {
    SurfaceEvent_Press = 0,
    SurfaceEvent_Release = 1,
    SurfaceEvent_Move = 2,
    SurfaceEvent_DoubleClick = 3,
    SurfaceEvent_Wheel = 4,
    SurfaceEvent_Enter = 5,
    SurfaceEvent_Leave = 6,
    SurfaceEvent_DragEnter = 7,
    SurfaceEvent_DragMove = 8,
    SurfaceEvent_Drop = 9,
    SurfaceEvent_KeyPress = 10,
    SurfaceEvent_KeyRelease = 11,
};

enum Notify_Type_e : int { NotifyType_Text = 0, NotifyType_Picture = 1, NotifyType_Record = 2 };

} // namespace WindowModule
