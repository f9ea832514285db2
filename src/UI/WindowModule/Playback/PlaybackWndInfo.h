#pragma once

#include "WindowModule/WndTypes.h"
#include "api/group/DeviceRecords.h"
#include "api/playback/RecordQuery.h"
#include "base/video/VideoSurface.h"

#include <map>
#include <string>
#include <vector>

// Times are seconds since 1970 on the channel's time line; in a local file, seconds since its start.
namespace WindowModule {

enum PlayState_e : int {
    PlayState_Stopped = 0,
    PlayState_Playing = 1,
    PlayState_Paused = 2,
    PlayState_FrameStep = 3,
    PlayState_Ended = 4, // set by the host when a file has run out
};

/// Speeds count in 1/1024 of the normal one, and are powers of two.
inline constexpr int NormalSpeed = 1024;

constexpr bool IsValidSpeed(int iSpeed)
{
    return iSpeed > 0 && (iSpeed & (iSpeed - 1)) == 0;
}

constexpr float SpeedFactor(int iSpeed)
{
    return float(iSpeed) / NormalSpeed;
}

/// Results of playback operations, besides WndResult_e and the logic layer's.
enum PlaybackResult_e : int {
    PlaybackResult_NoPlayObject = -2,
    PlaybackResult_NoDeviceRecords = -1100001,
};

/// A request to play by time.
struct PlayParam_t
{
    int64_t tBegin = 0; // begin and end 0: all the records
    int64_t tPlayTime = 0;
    int64_t tEnd = 0;
    bool bBackward = false;
    bool bKeepPicture = false; // the picture, the play status, the sound and the wall target outlast the start
    bool bKeepRange = false;   // the range is not cut to one record, even when records must be played one at a time
    int iSpeed = NormalSpeed;
};

/// A record file in the site's cloud storage.
struct SyncPlaybackItem
{
    std::string strChannelId;
    std::string strFilePath;
    std::string strKey; // of an encrypted file; the control remembers the last one
    int64_t tBegin = 0;
    int64_t iLength = 0;    // seconds
    int64_t tStartTime = 0; // 0: the begin
    int iSessionId = -1;
    bool bContinue = false;    // the file that the window already has; only its path, key and start time count
    bool bLocalKind = false;   // the record source is LocalFile instead of CloudFile
    bool bRecordsKnown = true; // becomes the window's flag of that name
    bool bNoThumbnail = false;

    PlaybackLogical::Record_Info ToRecord() const
    {
        using PlaybackLogical::RecordSource_e;
        PlaybackLogical::Record_Info record;
        record.eSource = bLocalKind ? RecordSource_e::LocalFile : RecordSource_e::CloudFile;
        record.strChannelId = strChannelId;
        record.strFileName = strFilePath;
        record.tBegin = tBegin;
        record.tEnd = tBegin + iLength;
        return record;
    }
};

/// The output of a video wall that a playback is pushed to.
struct WallTarget_t
{
    int iKind = -1; // the DeviceType Decoder, WallController or Matrix
    std::string strDeviceId;
    std::string strOutputId;
    int iOutput = -1;
    int iWallValue = -1;
    int iSecondValue = 0;
    bool bDeviceFlag = false; // of the wall device, kept once the push has started
};

/// What a playback control knows of its window. Hosts read it, and write the fields of the last group.
struct PlaybackWndInfo_t
{
    int iWndIndex = NoWndIndex;
    Common::VideoWndId_t videoWndId = 0;
    int iSessionId = -1;

    // The channel
    std::string strChannelId;
    std::string strChannelName;
    std::string strDeviceName;
    int iDeviceType = GroupLogical::DeviceType::Unknown;
    int iAccessType = GroupLogical::AccessType::Unknown;
    GroupLogical::RecordLocation_e eRecordLocation = GroupLogical::RecordLocation_e::Device;
    uint64_t ullCapabilities = 0; // ChannelCapability bits

    // The last query and what it found
    PlaybackLogical::RecordSource_e eSource = PlaybackLogical::RecordSource_e::Centre;
    VideoLogical::StreamType_e eStreamType = VideoLogical::StreamType_e::Any; // that was asked for
    int64_t tQueryBegin = 0;
    int64_t tQueryEnd = 0;
    int iQuerySessionId = -1; // the login of the last query; below 1 it is the window's own
    int64_t tRangeBegin = 0;  // the first record's begin and the last one's end; both 0 without records
    int64_t tRangeEnd = 0;
    // The first record's begin, and the end of the latest segment that was answered, as the answers came
    uint32_t uFirstRecordTime = 0;
    uint32_t uLastRecordTime = 0;
    int64_t tRequestedPlayTime = 0; // given with the query; the host clears it when it starts playing
    int64_t tEventTime = 0;         // the play time within the query's parameters
    int64_t tStartTime = 0;         // the last such time above 0: where "back to the event" leads
    bool bStreamSwitch = false;     // the query was made for a change of stream
    std::vector<int> vecMonthDays;  // one per day of the month asked for; not 0 where there are records

    // What is played
    PlayState_e ePlayState = PlayState_Stopped;
    PlayState_e eSavedPlayState = PlayState_Stopped; // from before a change of stream
    int iSpeed = NormalSpeed;
    bool bBackward = false;
    bool bDirectionSupported = false; // it can be played and stepped backward
    bool bStreamStarted = false;      // the first picture has come
    bool bRestarted = false;          // started for a change of stream
    bool bErrorShown = false;         // the last stream answer told that the device cannot play its records
    bool bHasAudio = true;
    int iPlayHandle = 0;
    VideoLogical::StreamType_e ePlayedStream = VideoLogical::StreamType_e::Main;
    // The stream the window played before it last asked its host for another one
    VideoLogical::StreamType_e ePreviousStreamType = VideoLogical::StreamType_e::Main;
    int64_t tPlayBegin = 0;
    int64_t tPlayEnd = 0;
    int64_t tCurrentTime = 0; // as the host last noted it
    int64_t tFirstFrameTime = 0;

    // A local or cloud file
    bool bLocalFile = false;
    bool bMarked = false;          // by MarkWndFlag
    bool bProportionReset = false; // the window has reset its proportion; its bottom bar waits for the next stream
    bool bRecordsKnown = true;     // false for a file that no query has described
    std::string strFilePath;
    std::string strFileName; // of a local file: without folder and extension
    int64_t iFileLength = 0; // seconds

    // The video wall. The target outlasts a push that is only interrupted by a restart.
    bool bOnWall = false;
    WallTarget_t wall;

    // The host's own
    PlayState_e eAfterQueryPlayState = PlayState_Stopped; // what the user last asked for
    bool bAutoStart = false;
    bool bFyndraCapturePending = false;
    bool bInstantPlayback = false;

    bool IsFileSource() const
    {
        using PlaybackLogical::RecordSource_e;
        return eSource == RecordSource_e::CloudFile || eSource == RecordSource_e::LocalFile;
    }
};

/// The first value of PlaybackCtrlEvent_RecordQueryResult.
struct RecordQueryResultInfo_t
{
    PlaybackLogical::RecordDataNotice_e eKind{};
    int iResult = 0;
    bool bFollowUp = false;
};

/// The records of several channels, each list by begin.
using AlarmLinkRecordFileMap = std::map<std::string, std::vector<PlaybackLogical::Record_Info>>;

} // namespace WindowModule

Q_DECLARE_METATYPE(WindowModule::RecordQueryResultInfo_t)
Q_DECLARE_METATYPE(WindowModule::AlarmLinkRecordFileMap)
