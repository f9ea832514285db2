#pragma once

#include <QMetaType>

// Events travel upwards, one signal per level, each with a window index and two variants:
// cell -> window -> container or manager -> host, and control -> window or manager -> host.
// The same number means different things in different enums. Comments list (first value, second value).

namespace WindowModule {

/// What the user did in a cell. Points are in picture coordinates unless noted.
enum Wnd_ActiveEvent_e : int {
    ActiveEvent_MousePress = 1,   // (point), any button
    ActiveEvent_LeftPress = 2,    // (point)
    ActiveEvent_LeftRelease = 3,  // (point)
    ActiveEvent_RightPress = 4,   // (point)
    ActiveEvent_RightRelease = 5, // (point)
    ActiveEvent_DoubleClick = 6,  // (point)
    ActiveEvent_Enter = 7,
    ActiveEvent_Leave = 8,
    ActiveEvent_DropTreeNode = 9,    // (QByteArray)
    ActiveEvent_DropUrls = 10,       // (QList<QUrl>)
    ActiveEvent_DropSearchNode = 11, // (QByteArray, session id as QByteArray)
    ActiveEvent_DropEventItem = 12,  // (QByteArray)
    ActiveEvent_DropLocalFile = 13,  // (QByteArray)
    ActiveEvent_DropWindow = 14,     // (QByteArray, see WndDragDrop.h)
    ActiveEvent_Wheel = 15,          // (point, steps)
    ActiveEvent_MouseMove = 16,      // (point, selection)
    ActiveEvent_MouseDrag = 17,      // (point, selection)
    ActiveEvent_Resize = 18,
    ActiveEvent_PtzMouseStop = 21, // (PtzMouseCommand_t::Pack())
    ActiveEvent_PtzMouseMove = 22, // (PtzMouseCommand_t::Pack())
    ActiveEvent_PtzWheel = 23,     // (steps)
    ActiveEvent_SelectWheel = 24,  // (point, steps)
    ActiveEvent_ZoomPan = 25,      // (point, rectangle from the press point)
    ActiveEvent_ZoomPanEnd = 26,
    ActiveEvent_SplitDrag = 27,     // (left button held)
    ActiveEvent_FisheyePress = 28,  // (point)
    ActiveEvent_FisheyeWheel = 29,  // (point, steps)
    ActiveEvent_FisheyeMove = 30,   // (point)
    ActiveEvent_RectSelected = 31,  // (rectangle, not normalised)
    ActiveEvent_PointSelected = 32, // (point)
    ActiveEvent_PlayStatusClicked = 33,
    ActiveEvent_CornerToggled = 34,        // (new state)
    ActiveEvent_ChannelPointSelected = 35, // (point in the cell)
    ActiveEvent_SwitchVideoClicked = 36,
    ActiveEvent_OpenFileClicked = 37,
    ActiveEvent_LocalReplayClicked = 38, // (play status)
    ActiveEvent_PictureRectChanged = 39, // (picture rectangle in the cell)
    ActiveEvent_OutsidePicture = 40,     // (SurfaceEvent_e, point in the cell)
};

/// What a window, or the container, reports to the manager and the host.
enum Wnd_GeneralEvent_e : int {
    // Any window kind
    WndEvent_SetAlarmWnd = 1, // (mark)
    WndEvent_CloseWnd = 2,    // (by the close button)
    WndEvent_CloseAll = 3,
    WndEvent_FullScreen = 4,
    WndEvent_MousePress = 5,    // (x, y)
    WndEvent_MouseRelease = 6,  // (x, y)
    WndEvent_RightPress = 7,    // (x, y)
    WndEvent_RightRelease = 8,  // (x, y)
    WndEvent_DoubleClick = 9,   // from the container, after it changed the show mode
    WndEvent_DropTreeNode = 10, // (QByteArray, empty text)
    WndEvent_DropUrls = 11,     // (QList<QUrl>)
    WndEvent_MouseEnter = 12,
    WndEvent_MouseLeave = 13,
    WndEvent_Resized = 14,
    WndEvent_DropSearchNode = 15,      // ([node, session id], window index)
    WndEvent_ExchangeWnd = 16,         // (source index, target index)
    WndEvent_ExchangeAcrossAreas = 17, // (source token, target token), see CBaseWnd::FromDragToken
    WndEvent_SetFocus = 18,
    WndEvent_RegionSelected = 19, // (rectangle in the video, rectangle as drawn)
    WndEvent_UserInput = 20,
    WndEvent_Selected = 21,
    WndEvent_DropEventItem = 22,   // (channel id or channel list, the item's second field)
    WndEvent_DropLocalFile = 23,   // (QByteArray)
    WndEvent_CloseAlarmVideo = 24, // the host decides whether the window closes
    WndEvent_MattingExit = 25,     // (matting type)
    WndEvent_FyndraLeft = 26,
    WndEvent_FyndraAborted = 27,       // the video under the search was closed
    WndEvent_FaceSearchByPic = 28,     // (SnapSearchInfo_t)
    WndEvent_BodySearchByPic = 29,     // (SnapSearchInfo_t)
    WndEvent_VehicleSearchByPic = 30,  // (SnapSearchInfo_t)
    WndEvent_FyndraManualEnabled = 31, // (enabled)
    WndEvent_FyndraExit = 32,
    WndEvent_FyndraDrawingEnded = 33,
    WndEvent_FyndraCaptureReady = 34,  // (SnapSearchInfo_t)
    WndEvent_FyndraCaptureFailed = 35, // (0 live, 1 playback)
    WndEvent_VisualTrack = 36,
    WndEvent_VisualTrackStep = 37, // (tracking mode, 1 next or 2 previous)
    WndEvent_VisualTrackPoint = 38,
    WndEvent_VisualTrackClosed = 39,
    WndEvent_TrackRecordSaved = 40,      // (record)
    WndEvent_TrackRecordStopped = 41,    // (sequence, play handle)
    WndEvent_BackHistoryChanged = 42,    // (can go back, empty)
    WndEvent_ForwardHistoryChanged = 43, // (empty, can go forward)
    WndEvent_ShowAllRestored = 44,

    // Live windows
    WndEvent_AddToFavorites = 1001,     // (all windows)
    WndEvent_PtzModeOff = 1002,         // (channel id)
    WndEvent_LocateOnMap = 1003,        // (channel id, session id)
    WndEvent_AlarmOutputControl = 1005, // (channel id, session id)
    WndEvent_AudioLightControl = 1006,  // (channel id)
    WndEvent_PointSelected = 1008,      // (point)
    WndEvent_SetPosStyle = 1009,
    WndEvent_PosOverlay = 1010,   // (on)
    WndEvent_AutoTracking = 1011, // (on)
    WndEvent_TalkStopped = 1012,
    WndEvent_TalkInfo = 1013,
    WndEvent_AlarmDetails = 1014,      // (alarm code, alarm id)
    WndEvent_StopKeyTalk = 1015,       // (key)
    WndEvent_FisheyeSmartTrack = 1016, // (picture rectangle, point)
    WndEvent_FisheyeTrackState = 1017, // (on)
    WndEvent_VideoOpened = 1018,       // (result, channel id)
    WndEvent_InstantPlayback = 1019,
    WndEvent_OpenBarrier = 1020,     // (channel id)
    WndEvent_TemporaryDisarm = 1021, // (channel id, session id)
    WndEvent_ChannelOpened = 1022,   // a channel list and a state, in either order by window kind
    WndEvent_ChannelClosed = 1023,   // likewise
    WndEvent_SwitchVideo = 1027,
    WndEvent_StreamStopped = 1028, // (result, handle)
    WndEvent_StreamResult = 1029,  // (result, handle)
    WndEvent_FirstStream = 1030,   // (result, handle)
    WndEvent_FirstFrame = 1031,    // (result, handle)
    WndEvent_DecodeStarted = 1032, // (handle)
    WndEvent_StreamClosed = 1033,  // (result, handle)
    WndEvent_CloseBtnClicked = 1034,
    WndEvent_LinkChannelSwitched = 1035, // (channel id, access channel id)
    WndEvent_LocatePreset = 1036,        // (channel id, preset number)
    WndEvent_RecordFinished = 1038,      // (record)
    WndEvent_DeviceTalk = 1040,          // (device id)
    WndEvent_CloseFyndra = 1041,
    WndEvent_MouseSimulator = 1042,
    WndEvent_StreamSwitching = 1043,    // (stream type)
    WndEvent_ChannelCommand = 1044,     // (channel id, session id)
    WndEvent_PtzControlOpened = 1045,   // (channel id)
    WndEvent_PtzState = 1046,           // (command, channel id)
    WndEvent_SizeChanged = 1047,        // (size)

    // Playback windows
    WndEvent_PlayRequested = 4001,
    WndEvent_PlaybackOnVideoWall = 4003, // (start)
    WndEvent_BackToLive = 4005,          // the instant-playback button
    WndEvent_PlaybackSwitchVideo = 4006,
    WndEvent_FrameSearch = 4007,
    WndEvent_FyndraCaptureRequest = 4008,
    WndEvent_ThumbnailArea = 4009, // (rectangle)
    WndEvent_ThumbnailSearch = 4010,
    WndEvent_OpenLocalFile = 4011,
    WndEvent_LocalReplay = 4012,          // (play status)
    WndEvent_PlaybackLinkSwitched = 4013, // (RecordQueryParam_t)
    WndEvent_PlaybackChannel = 4014,
    WndEvent_PlaybackStreamChange = 4015, // (stream type)
    WndEvent_SmartSearchPanel = 4016,     // (show, position)
    WndEvent_PlaybackMessage = 4017,
    WndEvent_MovixSearch = 4018,
    WndEvent_TripwireSearch = 4019,
    WndEvent_AreaSearch = 4020,
    WndEvent_LineDrawn = 4021,
    WndEvent_AreaDrawn = 4022,
    WndEvent_DetailedTag = 4023, // (seconds played, play time)

    // E-map and web windows
    WndEvent_PageCall = 7001,         // (operation, data)
    WndEvent_SaveFavoritePage = 7002, // (title, address)

    // The manager, and both kinds of video window
    WndEvent_DoorWndChanged = 9000,
    WndEvent_SpeakerWndChanged = 9001,
    WndEvent_PanoramaStitching = 9002,
    WndEvent_CloseVideo = 9005,
    WndEvent_RegionTracking = 9006, // (rectangle, picture size)
    WndEvent_LaserRanging = 9007,
    WndEvent_PageReady = 9008,
    WndEvent_AnalysisDataChanged = 9009,
};

/// What a control reports to the manager and the host. Area-wide controls use window index -1.
enum Control_GeneralEvent_e : int {
    CtrlEvent_PreviewCount = 1001, // (channel id, opened)
    CtrlEvent_SourceClosed = 1002, // (channel list, 1)
    CtrlEvent_RemoteRecord = 1003, // (start)
    CtrlEvent_TourStopped = 1004,
    CtrlEvent_TourPaused = 1005,         // (result)
    CtrlEvent_TourResumed = 1006,        // (result)
    CtrlEvent_TourValueA = 1007,         // (value)
    CtrlEvent_TourValueB = 1008,         // (value)
    CtrlEvent_PosLinkChanged = 1009,     // (POS code, session id)
    CtrlEvent_TalkBusy = 1010,           // (busy code)
    CtrlEvent_TalkResult = 1011,         // (talk type, result)
    CtrlEvent_TalkStopFailed = 1012,     // (result)
    CtrlEvent_TalkMediaRefused = 1013,   // (QJsonArray of the values the device wants)
    CtrlEvent_OpenVideo = 1014,          // (channel id, sub-channel id)
    CtrlEvent_AnprState = 1015,          // (channel id, value)
    CtrlEvent_AnprMonitorClosed = 1016,  // (channel id)
    CtrlEvent_AnprMonitorDropped = 1017, // (channel id)
    CtrlEvent_AnprStateText = 1018,      // (text)
    CtrlEvent_EntranceResult = 1020,
    CtrlEvent_EntranceList = 1021,    // (texts, flag)
    CtrlEvent_EntranceChannel = 1022, // (channel name, value)
    CtrlEvent_EntranceCapture = 1023,
    CtrlEvent_DoorEvent = 1024,          // (channel list, event list)
    CtrlEvent_DoorPictureReady = 1025,   // (channel list, user data)
    CtrlEvent_DoorList = 1027,           // (door text, session id)
    CtrlEvent_DoorStatus = 1028,         // (channel list, flag)
    CtrlEvent_IntercomDoorResult = 1029, // (result, text)
    CtrlEvent_UvssScan = 1030,           // (scan record)
    CtrlEvent_UvssPictureReady = 1031,   // (key, file path)

    PlaybackCtrlEvent_Started = 4001,             // (channel id, not silent)
    PlaybackCtrlEvent_Stopped = 4002,             // (channel id, notify)
    PlaybackCtrlEvent_NotifyPlaybackState = 4003, // (notice kind, result)
    PlaybackCtrlEvent_RecordQueryResult = 4004,   // (RecordQueryResultInfo_t, result)
    PlaybackCtrlEvent_QueryRecord = 4005,         // (RecordQueryParam_t, play time)
    PlaybackCtrlEvent_TrimRecords = 4006,
    PlaybackCtrlEvent_QueryFinished = 4007,
    PlaybackCtrlEvent_TagResult = 4008,        // (operation, tag id)
    PlaybackCtrlEvent_LockResult = 4009,       // (operation, Lock_Info_t)
    PlaybackCtrlEvent_AlarmLinkRecords = 4010, // (AlarmLinkRecordFileMap, session id)
    PlaybackCtrlEvent_SyncGroupDissolved = 4011,
    PlaybackCtrlEvent_OssFileResult = 4012, // (result, request id)
    PlaybackCtrlEvent_PlayResult = 4013,    // (result)
    /// The window held its playback still for a dialog of its own, or let it play on; (PlayState_e).
    PlaybackCtrlEvent_HeldForDialog = 4014,
};

/// What the manager itself reports to the host.
enum Wnd_ManagerEvent_e : int {
    ManagerEvent_FocusedFreeWnd = 1, // (window index)
    ManagerEvent_EnlargeSplit = 2,   // (window index, window count wanted)
    ManagerEvent_AllVideoClosed = 3,
    ManagerEvent_ResourceChanged = 4,
    ManagerEvent_DevicesChanged = 5,
    ManagerEvent_DeviceInfoChanged = 6,
    ManagerEvent_ServerConnection = 7, // (connected)
    ManagerEvent_StopAll = 8,
    ManagerEvent_LoginNotice12 = 9,
    ManagerEvent_ChannelOffline = 1001, // (channel name, window index)
    ManagerEvent_NoSubStream1 = 1002,   // (channel name)
    ManagerEvent_NoSubStream2 = 1003,   // (channel name)
    ManagerEvent_AlarmWndRefused = 1004,
    ManagerEvent_AddToFavorites = 1005,     // (channel ids, site names)
    ManagerEvent_FocusedWndReopened = 1006, // (window index)
    ManagerEvent_DeviceNotice11 = 1007,     // (result, flag)
    ManagerEvent_AutoTrackingResult = 1008, // (QJsonArray, session id)
    ManagerEvent_PtzNotice = 1010,          // (value, channel id)
    ManagerEvent_FishDomeNotice = 1011,     // (channel id, value)
    ManagerEvent_OperationDone = 4001,      // (session id)
    ManagerEvent_MapNotFound = 7001,        // (window index)
};

/// What a live control reports to its window.
enum GeneralPreviewEvent_e : int {
    PreviewEvent_TalkMediaRequired = 1, // (QJsonArray of five)
    PreviewEvent_TalkStartResult = 2,   // ([talk type, result])
    PreviewEvent_TalkStopResult = 4,    // ([talk type, result])
    PreviewEvent_TalkError = 5,         // ([talk type, result])
    PreviewEvent_OverlayFailed = 6,     // (QJsonArray of overlay kinds)
    PreviewEvent_RecordFinished = 7,    // (record)
    PreviewEvent_StreamRequested = 8,
    PreviewEvent_DataTimeout = 9,
    PreviewEvent_AudioFailed = 10,       // (result)
    PreviewEvent_RecordStartResult = 11, // (result)
    PreviewEvent_RecordStopResult = 12,  // (result)
    PreviewEvent_RecordFileFailed = 13,
    PreviewEvent_StreamStopped = 14,
    PreviewEvent_NoRight = 16,
    PreviewEvent_Resolution = 17, // (width, height)
    PreviewEvent_Reopen = 18,
    PreviewEvent_DecodeStarted = 19, // (handle)
    PreviewEvent_FisheyeInfo = 20,
    PreviewEvent_FisheyeSurface = 21, // (flag)
    PreviewEvent_FisheyeSize = 22,    // (width, height)
    PreviewEvent_FisheyeEnabled = 23, // (enabled)
    PreviewEvent_StreamEnded = 24,    // (result, handle)
    PreviewEvent_StreamResult = 25,   // (result, handle)
    PreviewEvent_FirstStream = 26,    // (result, handle)
    PreviewEvent_FirstFrame = 27,     // (result, handle)
    PreviewEvent_StreamClosed = 28,   // (result, handle)
    PreviewEvent_StreamSwitched = 29, // (handle, result)
    PreviewEvent_CustomButtons = 30,  // (result, count)
    PreviewEvent_PtzStatus = 31,
    PreviewEvent_VisualTrackAvailable = 32, // (available)
    PreviewEvent_DeviceTimeout = 33,
    PreviewEvent_TagRequest = 34, // (plan flag)
    PreviewEvent_OverlayReloaded = 35,
    PreviewEvent_PeriodRight = 36, // (result)
    PreviewEvent_OnMap = 37,
};

/// What a playback control reports to its window.
enum GeneralPlaybackEvent_e : int {
    PlaybackEvent_Status = 1, // (PlayStatus_e, message)
    PlaybackEvent_FirstPicture = 2,
    PlaybackEvent_Thumbnail = 3,     // (QPixmap)
    PlaybackEvent_Resolution = 4,    // (width, height)
    PlaybackEvent_Message = 5,       // (text, show it in the window)
    PlaybackEvent_SnapshotSaved = 6, // (text, path)
    PlaybackEvent_RecordSaved = 7,   // (text, record)
    PlaybackEvent_StateChanged = 8,
    PlaybackEvent_FisheyeInfo = 9,
    PlaybackEvent_FisheyeSurface = 10,     // (flag)
    PlaybackEvent_FisheyeSize = 11,        // (width, height)
    PlaybackEvent_FisheyeEnabled = 12,     // (enabled)
    PlaybackEvent_PauseFrameCaptured = 13, // (result, path)
    PlaybackEvent_SearchCaptured = 14,     // (result, path)
    PlaybackEvent_InvalidFile = 15,
    PlaybackEvent_DeviceAsleep = 16,
    PlaybackEvent_DeviceAwake = 17,
    PlaybackEvent_FyndraCaptured = 18, // (result, path)
    PlaybackEvent_OnMap = 19,
    PlaybackEvent_AddTag = 20,               // (at the current time)
    PlaybackEvent_VisualTrackAvailable = 21, // (available)
    PlaybackEvent_HostMessage = 22,          // (text)
    PlaybackEvent_AnalysisDataChanged = 23,
    PlaybackEvent_Stopped = 24,
    PlaybackEvent_StoppedWithReason = 25, // (PlayStatus_e, message)
};

} // namespace WindowModule

Q_DECLARE_METATYPE(WindowModule::Wnd_ActiveEvent_e)
Q_DECLARE_METATYPE(WindowModule::Wnd_GeneralEvent_e)
Q_DECLARE_METATYPE(WindowModule::Control_GeneralEvent_e)
Q_DECLARE_METATYPE(WindowModule::Wnd_ManagerEvent_e)
Q_DECLARE_METATYPE(WindowModule::GeneralPreviewEvent_e)
Q_DECLARE_METATYPE(WindowModule::GeneralPlaybackEvent_e)
