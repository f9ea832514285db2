#pragma once

#include "WindowModule/Sleep/SleepRecords.h"

#include <QString>

#include <deque>

namespace WindowModule {

enum TrackMode_e : int {
    TrackMode_Origin = 0, // the window in which visual tracking was started
    TrackMode_Follow = 1, // the window that follows the target from camera to camera
};

/// A window's part in visual tracking. Its control keeps a copy.
struct WndStateRecord
{
    QString strOriginChannelId;
    QString strPointChannelId;
    int iTrackPoint = -1;
    int iRecordSequence = 0; // of the local recording that belongs to the track
    int iTrackStep = 0;      // changes only while bStepping is, or becomes, set
    int iTrackMode = TrackMode_Origin;
    int iTrackKind = 0;

    // What was running, so that it goes on in the next camera
    bool bLocalRecording = false;
    bool bAudioOpen = false;
    bool bTalking = false;
    bool bRemoteRecording = false;

    bool bTracking = false;
    bool bNavigationShown = false;
    bool bPointsEnabled = true;
    bool bStepping = false;
    bool bCoverSuppressed = false;
    bool bSuspended = false;
    qint64 tmPlay = 0;

    bool ShowsTrackCover() const { return bTracking && !bCoverSuppressed; }
};

/// What goes on from camera to camera during visual tracking.
enum TrackItem_e : int {
    TrackItem_All = 0,
    TrackItem_LocalRecord = 1,
    TrackItem_Audio = 2,
    TrackItem_Talk = 3,
    TrackItem_RemoteRecord = 4,
};

/// On whose behalf a window shows its video. Reset when the video closes.
struct WndVideoRecord
{
    bool bAlarmVideo = false;
    bool bLinkedVideo = false;
    int iSourceKind = 0;
    QString strChannelId;
    int iSessionID = -1;
    int iStreamType = 0;
    QString strAlarmCode;
    QString strAlarmId;
    QString strAlarmName;
    QString strSourceId;
    QString strSourceName;
    bool bHandled = false;
    qint64 tmBegin = 0;
    qint64 tmEnd = 0;
    bool bShowInfo = true;
};

/// The span of the recording that a tracking sequence made in a window.
struct WndDisplayRecord
{
    bool bValid = false;
    qint64 tmBegin = 0;
    qint64 tmEnd = 0;
};

/// One stop on the way that visual tracking took through the cameras.
struct ViewHistoryRecord
{
    QString strChannelId;
    QString strChannelName;
    int iSessionID = 0;
    int iStreamType = 0;
    int iTrackPoint = 0;
    qint64 tmPlay = 0;
};

using ViewHistory = std::deque<ViewHistoryRecord>;

enum ViewHistoryOp_e : int { ViewHistory_Push = 0, ViewHistory_Forward = 1, ViewHistory_Back = 2 };

/// What the user has entered for a tag.
struct TagDetails_t
{
    QString strName;
    QString strRemark;
    qint64 iSecondsBefore = 5;
    qint64 iSecondsAfter = 10;
};

/// What the manager asks a window to drop after its device was changed.
struct PtzMarks_t
{
    bool bPositioningCleared = false;
    bool bMouseControlCleared = false;
    bool bChannelMatched = false;
};

/// What a window found when it compared its stream with the channel's present record.
struct ChannelChange_t
{
    bool bReopen = false;
    bool bRefresh = false;
};

} // namespace WindowModule
