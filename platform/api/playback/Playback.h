#pragma once

#include "api/Observer.h"
#include "api/localconfig/ConfigRecords.h"
#include "api/playback/RecordRecords.h"
#include "api/video/VideoPlayer.h"

#include <QMetaType>

#include <string>

namespace PlaybackLogical {

using Play_Channel_Water_Info = VideoLogical::Watermark_t;

/// A start sends Opened (for a local file: LocalFileOpened and FileLengthKnown), then FileChecked, VideoSize,
/// FirstFrame, FisheyeInfo (fisheye cameras only), Playing and FirstPicture. A seek sends SeekDone and Playing.
/// A start that fails sends Opened or LocalFileOpened with the error.
enum class PlaybackNotice_e {
    PictureCaptured = 2,
    RenderOver = 3,
    Opened = 4,
    SeekDone = 5,
    ResumeResult = 7,
    StopResult = 8,
    SpeedResult = 9,
    StreamReceived = 10,
    Disconnected = 12, ///< the end of a range played by time (result 0), or the loss of its source
    NextFile = 13,
    VideoSize = 14,
    FirstFrame = 15,
    RecordStartResult = 16,
    RecordStopResult = 17,
    RecordFileFailed = 18,
    RecordFinished = 19,
    FisheyeInfo = 20,
    FirstPicture = 21,
    LocalFileOpened = 23,
    FileChecked = 24, ///< result 1: it can be played, also backward; 0: it is no video
    FileEnded = 25,   ///< a record file or local file; it can still be sought in
    FileLengthKnown = 26,
    Playing = 28,
    WallPushEnded = 29,
    WallPushResult = 30,
    SearchPictureCaptured = 31,
    QuickSearchPictureCaptured = 32,
    AudioPresence = 33,
    OverlaySettingsChanged = 34,
};

/// What GetPlayTime counts from: a local file has no date, so its position comes from GetFileTimeOffset.
enum class PlaySourceType_e { None = 0, ByTime = 1, ByFile = 2, LocalFile = 3 };

struct TimePlayParam_t
{
    int64_t tBegin = 0; ///< begin and end 0: all the records
    int64_t tPlayTime = 0;
    int64_t tEnd = 0;
    bool bBackward = false;
    bool bFilterPlay = false; ///< only records of eStreamType are played
    RecordSource_e eSource = RecordSource_e::Centre;
    VideoLogical::StreamType_e eStreamType = VideoLogical::StreamType_e::Any;
};

struct FilePlayParam_t
{
    RecordSource_e eSource = RecordSource_e::CloudFile;
    std::string strFileName; ///< of a record of the site
    std::string strKey;      ///< an encrypted file is refused without one
    int64_t tBegin = 0;      ///< begin and end 0: the whole file
    int64_t tEnd = 0;
    int64_t tPlayTime = 0;
};

struct LocalFileParam_t
{
    std::string strName;
    std::string strPath;
};

struct SeekParam_t
{
    int64_t tTime = 0;
    float fSpeed = 1;
    bool bBackward = false;
};

struct PlayRange_t
{
    int64_t tBegin = 0;
    int64_t tEnd = 0;
};

/// Where a snapshot goes and what its name is made of. Characters that cannot stand in a file name are dropped.
struct CaptureParam_t
{
    std::string strFolder; ///< empty: the configured one
    LocalConfigLogical::FileNaming_e eNaming{};
    LocalConfigLogical::PictureFormat_e eFormat = LocalConfigLogical::PictureFormat_e::Jpeg;
    int64_t tCaptureTime = 0;
    std::string strFileNameBase; ///< takes the place of the names when they are empty, else is appended
    std::string strChannelName;
    std::string strDeviceName;
    std::string strOrgName;
    std::string strWndName; ///< appended, unless the base says the same
};

/// The wall device that a playback is pushed to. The password is never logged or stored.
struct WallPushParam_t
{
    std::string strDeviceId;
    int iDeviceType = 0;
    std::string strAddress;
    int iPort = 0;
    int iOutput = 0;
    std::string strUserName;
    std::string strPassword;
    int iWallValue = 0;
    bool bDeviceFlag = false;
    int iLoginValue = 0;
};

class IPlaybackObserver : public WyPluginAPI::IObserver
{
public:
    struct Param
    {
        int iPlayHandle = 0;
        PlaybackNotice_e eKind = PlaybackNotice_e::Opened;
        int iResult = 0;
        std::string strChannelId;

        int64_t tBegin = 0; ///< Opened and SeekDone: what is left to play; NextFile: that file
        int64_t tEnd = 0;
        VideoLogical::StreamType_e eStreamType{};
        int iWidth = 0; ///< VideoSize
        int iHeight = 0;
        bool bHasAudio = false;                ///< AudioPresence
        VideoLogical::FisheyeCircle_t fisheye; ///< FisheyeInfo
        VideoLogical::RecordInfo_t record;     ///< RecordFinished

        // Captures
        std::string strPicturePath;
        int iCaptureId = 0;
        bool bContinuous = false;
        bool bSeriesEnd = false;
    };

    virtual void OnNotify(const Param& param) = 0;
};

/// Play objects that follow one clock. Opaque; it lives from OpenPlayGroup to ClosePlayGroup.
class CPlayGroup;

/// The recorded video of one window. Operations that return an int return 0 when they were applied.
class IPlayback : public virtual VideoLogical::IVideoPlayer, public WyPluginAPI::CObservable<IPlaybackObserver>
{
public:
    /// Unique among live and playback objects; every notice carries it.
    virtual int GetPlayHandle() const = 0;

    // What to play
    virtual void InitPlayByTime(const std::string& strChannelId, Common::VideoWndId_t wndId,
                                const TimePlayParam_t& param) = 0;
    virtual void InitPlayByFile(const std::string& strChannelId, Common::VideoWndId_t wndId,
                                const FilePlayParam_t& param) = 0;
    virtual void InitPlayLocalFile(Common::VideoWndId_t wndId, const LocalFileParam_t& param) = 0;
    /// The records to play by time. Given again while playing, it replaces them and the range grows with them.
    virtual void SetRecordList(const QueryRecFileSet& set) = 0;
    /// Narrows the range that is played.
    virtual void SetPlayRange(int64_t tBegin, int64_t tEnd) = 0;

    // Control
    virtual int Start() = 0;
    /// Returns at once. The surface keeps the last frame.
    virtual int Stop() = 0;
    /// Whether it has been started, and not stopped.
    virtual bool IsOpen() const = 0;
    /// The window's mark that a stream has come whose first picture is still to be shown; a start clears it.
    virtual void SetStreamReceived(bool bReceived) = 0;
    virtual bool IsStreamReceived() const = 0;
    virtual int Pause() = 0;
    virtual int Resume(float fSpeed) = 0;
    /// Pauses on the next frame in the play direction.
    virtual int StepFrame() = 0;
    /// 1/64 to 64. Plays on if paused.
    virtual int SetPlaySpeed(float fSpeed) = 0;
    /// Plays on at normal speed.
    virtual int SetPlayDirection(bool bBackward) = 0;
    /// Plays on from the time, or from the next record in the play direction.
    virtual int Seek(const SeekParam_t& param) = 0;
    /// Moves to a fraction of the range, and stays paused if it is. True when it moved.
    virtual bool SetPlayPos(float fPos) = 0;
    /// Turns the picture by 0 to 3 quarter turns clockwise.
    virtual int SetPlayMode(int iQuarterTurns) = 0;
    /// Decides from which speed on only key frames are shown.
    virtual int SetPlayConfigMode(VideoLogical::PlayPriority_e eMode) = 0;

    // Position
    /// 0 to 1 of the range.
    virtual float GetPlayPos() const = 0;
    /// Of the frame that is shown.
    virtual int64_t GetPlayTime() const = 0;
    /// Whether daylight saving was in force then: 1, 0, or -1 when it is not known.
    virtual int GetPlayTimeDst() const = 0;
    virtual PlaySourceType_e GetPlaySourceType() const = 0;
    /// Seconds since the begin of the range; negative when nothing plays.
    virtual int64_t GetFileTimeOffset() const = 0;
    virtual PlayRange_t GetPlayRange() const = 0;
    /// Of the file that is played; 0 to its length for a local file.
    virtual PlayRange_t GetFileTimeRange() const = 0;
    /// The played file as a stream range in seconds from its start, "npt=first-second"; empty when none plays.
    virtual std::string GetRangeText() const = 0;

    // Groups; each returns whether it was applied. Any play object may drive any group.
    virtual CPlayGroup* OpenPlayGroup() = 0;
    virtual bool ClosePlayGroup(CPlayGroup* pGroup) = 0;
    /// Joins the group, or with null leaves any. The first to join sets the group's time.
    virtual bool SetMultiPlay(CPlayGroup* pGroup) = 0;
    virtual bool DelFromPlayGroup(CPlayGroup* pGroup) = 0;
    virtual bool SetPlayGroupDirect(CPlayGroup* pGroup, bool bBackward) = 0;
    virtual bool SetPlayGroupSpeed(CPlayGroup* pGroup, float fSpeed) = 0;
    virtual bool PausePlayGroup(CPlayGroup* pGroup, bool bPause) = 0;
    virtual bool StepPlayGroup(CPlayGroup* pGroup) = 0;

    // Snapshots; each returns the capture id that its PictureCaptured notices carry, negative if refused
    virtual int CapturePicture(const CaptureParam_t& param) = 0;
    virtual int StartContinuousCapture(const CaptureParam_t& param) = 0;

    // Video wall
    /// WallPushEnded tells when the output drops it, or when it was stopped.
    virtual int StartPushMediaStream(const WallPushParam_t& param) = 0;
    /// True when the end of the push is still to be told (WallPushEnded); false when no push was on the wall.
    virtual bool StopPushMediaStream() = 0;
};

} // namespace PlaybackLogical

Q_DECLARE_METATYPE(PlaybackLogical::IPlaybackObserver::Param)
