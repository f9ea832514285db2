#pragma once

#include "WindowModule/Control/BaseVideoControl.h"
#include "WindowModule/Playback/PlaybackWndInfo.h"
#include "WindowModule/Playback/SegmentedQueryControl.h"
#include "api/config/StorageConfig.h"
#include "api/config/SystemConfig.h"
#include "api/device/DeviceFunction.h"
#include "api/playback/Playback.h"
#include "api/playback/RecordMarks.h"
#include "facade/OperSequence.h"
#include "facade/net/ServerLink.h"

#include <deque>
#include <set>

class QNetworkAccessManager;
class QNetworkReply;

namespace PlaybackLogical {
class IPlaybackManager;
}
namespace Vicore {
class CVideoThumbListManager;
} // namespace Vicore

namespace WindowModule {

class CMediaDevice;
struct PlaybackMenuInfo_t;

enum class SyncOperation_e {
    Open = 0,
    Close = 1,
    SetSpeed = 2,
    Resume = 3,
    Pause = 4,
    Step = 5,
    SetDirection = 6, // to this window's
    Join = 7,
    Leave = 8,
};

enum SmartSearchState_e : int {
    SmartSearch_Unavailable = 0,
    SmartSearch_Ready = 1,     // the device has records
    SmartSearch_Selecting = 2, // the user marks the area
    SmartSearch_Running = 3,
    SmartSearch_Found = 4,
    SmartSearch_NotFound = 5,
};

/// The video mode of an area whose host adds the tags itself.
inline constexpr int VideoMode_HostTags = 1;

/// Queries and plays the recorded video of one window. Its sources lie in Playback/, one for each group below.
/// Results are 0 for success unless a comment says otherwise.
class CPlaybackControl : public CBaseVideoControl,
                         public PlaybackLogical::IPlaybackObserver,
                         public PlaybackLogical::IRecordDataObserver,
                         public PlaybackLogical::IRecordTagObserver,
                         public PlaybackLogical::IRecordLockObserver,
                         public DeviceFuncLogical::IDeviceFunctionObserver,
                         public RemoteConfigLogical::IRecordConfigObserver,
                         public RemoteConfigLogical::ISystemConfigObserver
{
    Q_OBJECT

public:
    explicit CPlaybackControl(QObject* pParent = nullptr);
    ~CPlaybackControl() override;

    // Set-up and state (PlaybackControl.cpp)
    /// Before Init. Below 1: the current session.
    void SetSessionId(int iSessionId) { m_info.iSessionId = iSessionId; }
    int Init() override;
    void UnInit() override;
    bool IsInUse() const override { return !m_info.strChannelId.empty() || !m_info.strFilePath.empty(); }
    void SetWndIndex(int iWndIndex) override;
    void SetNativeWindowId(Common::VideoWndId_t videoWndId) { m_info.videoWndId = videoWndId; }
    PlaybackWndInfo_t* GetWndInfo() { return &m_info; }
    const PlaybackWndInfo_t* GetWndInfo() const { return &m_info; }
    /// Forgets the channel or file and its records. Stop first.
    void ResetWndInfo();
    std::shared_ptr<VideoLogical::IVideoPlayer> GetPlayer() const override { return m_pPlayback; }
    bool HasPlayObject() const { return m_pPlayback != nullptr; }
    int GetPlayHandle() const override { return m_info.iPlayHandle; }
    std::string GetChannelId() const override { return m_info.strChannelId; }
    int GetSessionId() const override { return m_info.iSessionId; }
    bool GetPlayFlag(int iFlag, int iParam1, int iParam2) const override
    {
        return m_pPlayback && m_pPlayback->GetPlayFlag(iFlag, iParam1, iParam2);
    }
    /// The area's playback mode, which picks the buttons of the window's tool bar (a PlaybackBarKind_e).
    void SetToolBarKind(int iKind) { m_iToolBarKind = iKind; }
    int GetToolBarKind() const { return m_iToolBarKind; }
    /// For a file, which belongs to no channel whose rights could be asked.
    void SetRightsGranted(bool bGranted) { m_bRightsGranted = bGranted; }
    bool IsRightsGranted() const { return m_bRightsGranted; }
    /// Whether the user's functions keep the right-click menu short: function 14 without function 49, as the set-up
    /// found them.
    bool GetRightFlag() const { return m_bRightFlag; }
    bool HasOperateRight(GroupLogical::ChannelRight_e eRight) const override;
    /// Marks a window that was paused because it is hidden.
    void SetHidePauseFlag(bool bPaused) { m_bHidePaused = bPaused; }
    bool GetHidePauseFlag() const { return m_bHidePaused; }
    /// Whether a query's first records are shown by a thumbnail.
    void SetExternalPlayFlag(bool bOn) { m_bExternalPlay = bOn; }

    // The channel (PlaybackControlChannel.cpp)
    void RefreshChannelInfo();
    bool IsChannelMissing() const;
    bool IsFisheyeChannel() const { return HasChannelCapability(GroupLogical::ChannelCapability::Fisheye); }
    bool IsRadarChannel(const std::string& strChannelId) const;
    bool CanQueryChannelRecord(const std::string& strChannelId) const;
    bool HasSearchCapability() const;
    bool HasEncryptedRecords() const;
    /// Whether this user may not play from devices.
    bool IsPlaybackRestricted() const;
    /// "Channel Name:" with the name and a line break; empty for a channel without a name.
    QString GetChannelNameText() const;
    /// That line, if any, and the text below it.
    QString UnderChannelName(const QString& strText) const;
    /// The channel record of any channel of the control's session; false when it is not in the device tree.
    bool GetDeviceInfoByChannel(const std::string& strChannelId, GroupLogical::ChannelInfo_t& channel) const;
    /// The device record of the window's channel.
    bool GetChannelInfo(GroupLogical::DeviceInfo_t& device) const;
    /// A radar camera plays no sound.
    bool IsDeviceKind4303() const;
    /// Marks the menu state when the window still dewarps a channel that is no fisheye any more.
    void CheckFisheyeModeSupport(PlaybackMenuInfo_t& menu) const;
    /// Asks the play object once for the state of switch A, respectively B, where the channel offers it.
    void ApplyStreamSwitchA() const;
    void ApplyStreamSwitchB() const;
    /// The record that covers a time, among those of one stream when the stream is given.
    bool GetRecordAtTimeByKind(int64_t tTime, VideoLogical::StreamType_e eStreamType,
                               PlaybackLogical::QueryRecFileSet& set, bool bBackward) const;
    /// Answered by PlaybackEvent_OnMap when it is on one.
    void RequestChannelLocation();
    /// Answered by PlaybackEvent_AddTag.
    void RequestRecordPlan();
    /// Answered by PlaybackEvent_VisualTrackAvailable.
    void RequestLinkedChannelInfo();

    // What the window keeps with its control (PlaybackControlChannel.cpp)
    void SetRecordSource(PlaybackLogical::RecordSource_e eSource) { m_info.eSource = eSource; }
    /// All five analysis overlays at once; neither stored nor applied.
    void SetIvsOverlayFlags(bool bOn) { SetAllIvsOverlay(bOn); }
    /// The size that the window last gave its picture.
    void SetVideoSize(int iWidth, int iHeight) { m_videoSize = QSize(iWidth, iHeight); }
    QSize GetVideoSize() const { return m_videoSize; }
    /// Marks the window info; cleared with it. Returns 0.
    int MarkWndFlag();
    bool IsWndFlagMarked() const { return m_info.bMarked; }
    void SetWndValue(int iValue) { m_iWndValue = iValue; }
    int GetWndValue() const { return m_iWndValue; }
    /// A copy of the window's display record: the span of the recording that a tracking sequence made.
    void SetDisplaySettings(const WndDisplayRecord& record) { m_displaySettings = record; }
    qint64 GetDisplayValue() const { return m_displaySettings.tmBegin; }
    bool IsDisplayValid() const { return m_displaySettings.bValid; }
    bool HasDisplaySpan() const { return m_displaySettings.tmEnd > m_displaySettings.tmBegin; }
    /// When the playing notice came, as a play time.
    int64_t GetPlayStartTime() const { return m_info.tFirstFrameTime; }
    /// Whether the played stream carries sound, as its notice said.
    bool GetKind33Flag() const { return m_info.bHasAudio; }
    /// The fisheye mount and show mode, as ints for the window and its menu.
    int GetWndIntA() const { return int(GetFisheyeMode().eMount); }
    int GetWndIntB() const { return int(GetFisheyeMode().eShow); }
    // The play object's own switches and texts; each does nothing, or gives false or -4, without one
    /// Switch C shows a measurement over the picture; the window turns it off while it zooms.
    bool IsPlayOptionC() const { return m_pPlayback && m_pPlayback->IsStreamSwitchC(); }
    void SetPlayOptionC(bool bOn);
    /// 1 or 0 for switch C.
    int GetPlayOptionCValue() const;
    /// A text drawn over the picture.
    void SetPlayObjectTextA(const QString& strText);
    /// The POS channel whose receipts are drawn over the picture.
    void SetPlayObjectTextB(const QString& strText);
    /// Whether the play position lies in daylight-saving time, as the play object counts it.
    int GetPlayValueD() const;
    /// Tells the play object that the window has gone, so that it draws nothing more on the surface until it is
    /// started again. 0, or -2 without a play object.
    int DoPlayActionE();

    /// Forgets the mount once the dewarping has ended; the stored view stays for the next stream.
    void ClearFisheyeMount() { SetStoredFisheyeMode({}); }
    /// -4 without a play object.
    int SetVideoColor(const VideoLogical::VideoColor_t& color);
    int SetColor(const VideoLogical::VideoColor_t& color) override { return SetVideoColor(color); }

    // Starting and stopping (PlaybackControlPlay.cpp). A start that the logic layer refuses is told by a notice.
    /// bRestart is for a change of stream; a silent start says so in PlaybackCtrlEvent_Started.
    int StartPlayback(const PlayParam_t& param, const QRect& surface, bool bRestart, bool bSilent);
    int StartFilePlayback(const QRect& surface, const SyncPlaybackItem& file);
    int OpenLocalFile(const QRect& surface, const QString& strPath);
    /// With bKeepState the wall target and the wish for sound are kept for the next start.
    int StopPlayback(bool bKeepState, bool bNotify);
    /// Milliseconds since 1970.
    qint64 GetStopTime() const { return m_iStopTime; }
    void SetAudioRestore(bool bRestore) { m_bAudioRestore = bRestore; }
    /// Takes the sound back if the user has switched it on for this window.
    void RefreshAudio();

    // Playing (PlaybackControlTransport.cpp)
    PlayState_e GetPlayState() const { return m_info.ePlayState; }
    bool IsPlaying() const { return m_info.ePlayState != PlayState_Stopped; }
    int PausePlayback();
    int ResumePlayback();
    /// Pauses a playing video while a dialog of the window asks something; true when it did. Whoever shows the
    /// play state hears of it, as no button of theirs paused it.
    bool HoldForDialog();
    /// Plays on a video that HoldForDialog paused.
    void ReleaseAfterDialog();
    int StepFrame();
    /// Plays on if paused. Refuses a speed that is no power of two.
    int SetPlaySpeed(int iSpeed);
    /// Only notes the speed: for a paused window, or one whose group has been given it.
    void SetSpeed(int iSpeed);
    int SetPlayDirection(bool bBackward);
    /// Whether the running stream can go to the request's time without being opened anew.
    bool CanSeekTo(const PlayParam_t& param) const;
    int SeekPlayback(int64_t tTime, bool bBackward);
    /// 1 when it moved.
    int SetLocalPlayPos(int64_t tTime);
    /// The last time that SetLocalPlayPos took.
    int64_t GetRequestedPlayPos() const { return m_tRequestedPlayPos; }
    int SetPlayPos(float fPos);
    int GetPlayPos(float& fPos) const;
    int64_t GetPlayTime() const;
    int GetPlayTimeInRange(int64_t& tTime) const;
    /// Turns the picture to 0 to 3 quarter turns; -1 turns it one further.
    int SwitchPlayMode(int iQuarterTurns);
    int GetPlayMode() const { return m_iQuarterTurns; }
    /// iMode is a PlayPriority_e, or -1 for the configured one.
    int ApplyPlayConfigMode(int iMode);
    /// The mode that the play object decodes in; none before the first is applied.
    std::optional<VideoLogical::PlayPriority_e> GetPlayConfigMode() const { return m_ePlayPriority; }
    /// Acts only while the configured mode is Custom.
    int ApplyAutoPlayConfigMode(bool bUseKept);
    /// The group's handle belongs to the caller; only Open writes it.
    bool SetSyncPlayGroup(SyncOperation_e eOperation, PlaybackLogical::CPlayGroup*& pGroup, float fSpeed = 1);

    // The channel's switches that are kept on this computer; a failure is told by PlaybackEvent_Message
    // (PlaybackControlChannel.cpp)
    /// bPrivacy keeps the mask.
    int SwitchFacePrivacy(bool bPrivacy);
    /// iType is a VideoLogical::IvsOverlay_e. Applies, then keeps the choice.
    int SwitchIvsOverlayInfo(bool bOn, int iType);

    // Record queries (PlaybackControlQuery.cpp)
    /// The parameters become those of the first segment. Fails also when the request has to wait for a running one.
    int QueryRecord(PlaybackLogical::RecordQueryParam_t& param, bool bQueryTagLock, int64_t tPlayTime);
    int QueryRecordByText(const std::string& strFileName);
    void QueryMonthRecord(const QDateTime& month, PlaybackLogical::RecordSource_e eSource);
    // These two return the request's sequence number.
    int QueryAlarmLinkRecordFiles(const std::vector<PlaybackLogical::RecordQueryParam_t>& vecParams);
    int QueryOssFileExist(const SyncPlaybackItem& file);
    /// A new query like the last one.
    PlaybackLogical::RecordQueryParam_t GetRecordQueryParam() const;
    void SetRecordQueryOption(VideoLogical::StreamType_e eStreamType);
    /// The stream that was asked for, or else the one that plays.
    VideoLogical::StreamType_e GetStreamType() const;
    void ClearQueryInfo();
    int StartSmartSearch(const PlaybackLogical::SmartSearchParam_t& param);
    /// While a search runs on known records, it goes on with the records found since it started, before it answers.
    /// -4 when no search runs.
    int ContinueRecordSearch();
    void SetSmartSearchState(SmartSearchState_e eState) { m_eSmartSearch = eState; }
    SmartSearchState_e GetSmartSearchState() const { return m_eSmartSearch; }
    std::vector<PlaybackLogical::Record_Info> GetSmartSearchResult() const;

    // The records that are known (PlaybackControlRecords.cpp)
    bool HasRecord() const;
    /// Those that cover the play time.
    std::vector<PlaybackLogical::Record_Info> GetRecordsAtPlayTime() const;
    std::vector<PlaybackLogical::Record_Info> GetRecordList() const;
    bool HasRecordAtTime(int64_t tTime, bool bBackward = false) const;
    bool FindNearestRecordTime(int64_t tTime, int64_t& tFound, bool bBackward) const;
    bool GetPrevRecordSection(int64_t tTime, int64_t& tBegin, int64_t& tEnd) const;
    bool GetNextRecordSection(int64_t tTime, int64_t& tBegin, int64_t& tEnd) const;
    void UpdateRecordTimeRange();
    /// Over the whole record list.
    bool IsRangeAcrossDstChange() const;
    /// From a second before the first record of the answers to a second after the latest answered segment.
    bool AreRecordTimesAcrossDstChange() const;
    /// Whether further segments of the query are still to be answered.
    bool IsQueryRunning() const { return m_segments.IsBusy(); }
    bool IsTimeQueried(int64_t tTime) const { return m_segments.IsTimeQueried(tTime); }
    /// Of the latest answer.
    TimeRange_t GetQueryRange() const { return m_segments.GetRecordTimeRange(); }
    /// What a drag to the time should query: a failed stretch there, or on from the end of what is known.
    void GetDragQueryRange(int64_t tTime, bool bForward, int64_t tLastTime, int64_t& tBegin, int64_t& tEnd) const;
    /// The stream type that the last answer was for; 0 before one.
    int GetRecordQueryState() const;
    PlaybackLogical::RecordSource_e GetRecordSource() const { return m_info.eSource; }
    /// A radar, which has no video of its own.
    bool IsDeviceKindTwelve() const { return IsRadarChannel(m_info.strChannelId); }
    /// Keeps only the week at the end of the known range that is nearer to the time.
    void DelRecordForInMaxRecordTime(int64_t tTime);
    /// Shows the thumbnail at a time; with bUnchecked also for a channel that is not in the device tree.
    void GetRecordAtTime(int64_t tTime, bool bUnchecked);
    /// Asks for the picture of a query's whole answer, if the device of its channel is known. -1 without the site.
    int GetSeekFrame(const PlaybackLogical::QueryRecFileSet& set);
    /// The same without looking at the channel.
    void GetSeekFrameEx(const PlaybackLogical::QueryRecFileSet& set);
    // The host hands records in, in place of a query.
    int SetRecordFileList(const std::string& strChannelId, const std::vector<PlaybackLogical::Record_Info>& vecRecords);
    int SetPlayRecordFile(const SyncPlaybackItem& file);

    // Tags and locks (PlaybackControlMarks.cpp). Requests return their sequence number.
    int AddTag(const std::string& strName, const std::string& strText, int64_t tTime, int64_t iSecondsBefore,
               int64_t iSecondsAfter);
    std::vector<PlaybackLogical::Tag_Info_t> GetTagList() const;
    int LockRecord(int64_t tBegin, int64_t tEnd);
    /// Leaves the list as it is when the window's channel has no locks.
    void GetLockListForWindow(std::vector<PlaybackLogical::Lock_Info_t>& vecOut) const;

    // Snapshots and clips (PlaybackControlCapture.cpp)
    /// Returns the capture id, or a negative result. An internal picture is answered by PauseFrameCaptured.
    int SnapPic(bool bInternal, bool bNotify);
    int ContinueSnapPic();
    int CaptureSearchPicture(VideoLogical::CaptureType_e eType, const QString& strPath);
    /// 1 when a recording has started.
    int LocalRecord(bool bStart, int iRecordType);
    bool IsLocalRecording() const { return m_pPlayback && m_pPlayback->IsLocalRecording(); }
    /// Of the last request to start, whether or not it started.
    int GetRecordType() const { return m_iRecordType; }
    /// Sound is heard only from a play object.
    bool IsAudioOn() const { return m_pPlayback && IsAudioOpen(); }

    // Sending the video elsewhere (PlaybackControlSend.cpp)
    bool IsWallCapable() const;
    bool IsDecodingToWall() const { return m_info.bOnWall; }
    int StartPlaybackToTVWall(WallTarget_t target);
    int StopPlaybackToTVWall(bool bKeepTarget);
    void LinkEmergencyRecord(const QString& strAlertCode, int64_t tStart, int64_t tEnd);

signals:
    void SignalGeneralPlaybackEvent(WindowModule::GeneralPlaybackEvent_e eEvent, const QVariant& param1 = {},
                                    const QVariant& param2 = {});
    // Each carries one notice of the logic layer to the GUI thread.
    void SignalNotifyPlaybackState(PlaybackLogical::IPlaybackObserver::Param param);
    void SignalNotifyRecordDataState(PlaybackLogical::IRecordDataObserver::Param param);
    void SignalNotifyRecordTagState(PlaybackLogical::IRecordTagObserver::Param param);
    void SignalNotifyRecordLockState(PlaybackLogical::IRecordLockObserver::Param param);
    void SignalNotifyDeviceFunctionState(DeviceFuncLogical::IDeviceFunctionObserver::Param param);
    void SignalNotifyRecordConfigState(RemoteConfigLogical::IRecordConfigObserver::Param param);
    void SignalNotifySystemConfigState(RemoteConfigLogical::ISystemConfigObserver::Param param);

protected:
    void RaiseFisheyeEvent(FisheyeEvent_e eEvent, const QVariant& param1, const QVariant& param2) override;
    void OnFisheyeRefused() override { ShowMessage(tr("Failed to enable fisheye.")); }

private:
    using PlaybackNotice = PlaybackLogical::IPlaybackObserver::Param;
    using RecordNotice = PlaybackLogical::IRecordDataObserver::Param;
    using TagNotice = PlaybackLogical::IRecordTagObserver::Param;
    using LockNotice = PlaybackLogical::IRecordLockObserver::Param;
    using DeviceNotice = DeviceFuncLogical::IDeviceFunctionObserver::Param;
    using PlanNotice = RemoteConfigLogical::IRecordConfigObserver::Param;
    using SystemNotice = RemoteConfigLogical::ISystemConfigObserver::Param;

    // The observers run on logic threads, and only hand their notice over to the GUI thread.
    void OnNotify(const PlaybackNotice& notice) override { emit SignalNotifyPlaybackState(notice); }
    void OnNotify(const RecordNotice& notice) override { emit SignalNotifyRecordDataState(notice); }
    void OnNotify(const TagNotice& notice) override { emit SignalNotifyRecordTagState(notice); }
    void OnNotify(const LockNotice& notice) override { emit SignalNotifyRecordLockState(notice); }
    void OnNotify(const DeviceNotice& notice) override { emit SignalNotifyDeviceFunctionState(notice); }
    void OnNotify(const PlanNotice& notice) override;
    void OnNotify(const SystemNotice& notice) override { emit SignalNotifySystemConfigState(notice); }
    void ConnectNotices();
    bool IsAcrossDstChange(int64_t tFirst, int64_t tLast) const;
    int QuerySessionId() const { return m_info.iQuerySessionId < 1 ? m_info.iSessionId : m_info.iQuerySessionId; }

    PlaybackLogical::IPlaybackManager* PlaybackManager() const;
    void Report(Control_GeneralEvent_e eEvent, const QVariant& param1 = {}, const QVariant& param2 = {});
    void ShowMessage(const QString& strText, bool bInWindow = false);
    QString ErrorText(int iCode, const QString& strFallback = {}) const;

    void OnNotifyDeviceFunctionState(const DeviceNotice& notice);
    void OnNotifyRecordConfigState(const PlanNotice& notice);
    void OnNotifySystemConfigState(const SystemNotice& notice);

    bool CreatePlayObject();
    int ReleasePlayObject();
    void ResetPlayState(bool bKeepState);
    PlaybackLogical::TimePlayParam_t MakeTimeRequest(const PlayParam_t& param, bool bRestart) const;
    void CheckPlayRangeTime(PlaybackLogical::TimePlayParam_t& request, bool bKeepRange) const;
    void WriteStartLog(bool bSuccess);
    void WritePlaybackOperateLog(bool bStart, int64_t tVideoTime, bool bSuccess) const;

    // PlaybackControlNotices.cpp
    void OnNotifyPlaybackState(const PlaybackNotice& notice);
    void HandlePlaybackNotice(const PlaybackNotice& notice);
    void OnStreamOpened(const PlaybackNotice& notice);
    void OnPlaying();
    void OnLocalPlayStarted(const PlaybackNotice& notice);
    void OnFileChecked(bool bPlayable);
    void DescribeFile();

    void TakeNewQuery(const PlaybackLogical::RecordQueryParam_t& param, int64_t tPlayTime);
    int SendRecordQuery(PlaybackLogical::RecordQueryParam_t& param);
    void SendMonthQuery(PlaybackLogical::RecordSource_e eSource);
    void OnNotifyRecordDataState(const RecordNotice& notice);
    void OnMonthDays(const RecordNotice& notice);
    void OnRecords(const RecordNotice& notice);
    void OnQueryInfoNotify(const PlaybackLogical::QueryRecFileSet& set, const RecordNotice& notice);
    /// With a segment, also the record times that it tells.
    void KeepQueryRange(const PlaybackLogical::QueryRecFileSet& set, int iSegment);
    void OnFirstAnswer(const PlaybackLogical::QueryRecFileSet& set, const RecordNotice& notice);
    void OnRecordsChanged(const RecordNotice& notice);
    void OnAlarmLinkRecords();
    void OnSmartSearchResult(int iResult, int iCode);
    void ReportDeviceRecords(const PlaybackLogical::QueryRecFileSet& set);
    void ReportQueryResult(const RecordNotice& notice, int iCode);
    void OnNotifyRecordFinish(bool bDelRecord);
    void OnNotifyFistQueryShowTip(bool bError, bool bNoRecord, int iErrorCode);

    std::optional<PlaybackLogical::Record_Info> FindRecord(int64_t tTime, bool bBackward) const;
    PlaybackLogical::QueryRecFileSet TakeRecords(const std::vector<PlaybackLogical::Record_Info>& vecRecords);
    PlaybackLogical::QueryRecFileSet TakeRecordFile(const SyncPlaybackItem& file);
    void ShowFirstThumbnail(const PlaybackLogical::QueryRecFileSet& set);
    /// A picture that is cached already is shown at once, followed by the status if one is given.
    void RequestThumbnail(const PlaybackLogical::QueryRecFileSet& set, std::optional<PlayStatus_e> eCachedStatus);
    void OnVideoThumbCreate(const QString& strKey);
    void OnVideoThumbCreateFailed(int iCode);

    void QueryTagsAndLocks(const RecordNotice& notice);
    void OnNotifyRecordTagState(const TagNotice& notice);
    void OnDeleteTagResult(int iResult, const PlaybackLogical::Tag_Info_t& tag, bool bShowError);
    void OnNotifyRecordLockState(const LockNotice& notice);
    int OnLockResult(int iResult, const PlaybackLogical::Lock_Info_t& lock);
    void OnLockPushed(const LockNotice& notice);

    bool CheckSnapshotRight(bool bNotify) const;
    PlaybackLogical::CaptureParam_t MakeCaptureParam(bool bContinuous = false) const;
    std::optional<QString> AskWatermarkText();
    void OnNotifyCapturePicture(const PlaybackNotice& notice);

    void OnWallPushEnded();
    void SendSpeedToWall();
    /// The network access and the server of the emergency link, as the set-up finds them.
    void PrepareEmergencyLink();
    /// Sends the stored link.
    void SendLinkRecordRequest();
    void OnReplyFinished(QNetworkReply* pReply);

    PlaybackWndInfo_t m_info;
    bool m_bRightsGranted = false;
    bool m_bRightFlag = false;
    bool m_bHidePaused = false;
    bool m_bExternalPlay = true;

    // Playing
    std::shared_ptr<PlaybackLogical::IPlayback> m_pPlayback;
    std::optional<int64_t> m_tUnloggedStart; // until the start's outcome is known
    bool m_bAudioRestore = false;
    int m_iQuarterTurns = 0;
    int m_iToolBarKind = 0;
    std::optional<VideoLogical::PlayPriority_e> m_ePlayPriority;
    qint64 m_iStopTime = 0;
    QSize m_videoSize;
    int m_iWndValue = 0;
    WndDisplayRecord m_displaySettings;
    std::string m_strFileKey;
    std::set<int> m_internalCaptures;
    int m_iRecordType = 0;
    int64_t m_tRequestedPlayPos = 0;
    std::map<int, QString> m_watermarkTexts; // by capture id
    std::unique_ptr<CMediaDevice> m_pMediaDevice;
    /// Counts the pushes that started, and holds the count at each stop whose end notice is still to come.
    int m_iWallPushes = 0;
    std::deque<int> m_wallStopsAwaited;
    /// The channel and session of a start by time, while it counts as running.
    std::optional<std::pair<std::string, int>> m_countedPlayback;

    // Queries. Only the answer to the newest request of each kind counts.
    std::shared_ptr<PlaybackLogical::IRecordQuery> m_pRecordQuery;
    std::shared_ptr<PlaybackLogical::IRecordTag> m_pRecordTag;
    std::shared_ptr<PlaybackLogical::IRecordLock> m_pRecordLock;
    CSegmentedQueryControl m_segments;
    int m_iRecordSequence = -1;
    int m_iMonthSequence = -1;
    int m_iOssSequence = -1;
    int m_iTagSequence = -1;
    int m_iLockSequence = -1;
    int m_iTrackingSequence = -1;
    Vicore::COperSequence m_locationSequences;
    Vicore::COperSequence m_planSequences;
    bool m_bQueryTagLock = false;
    bool m_bKeepPlayState = false;
    TimeRange_t m_month;
    bool m_bDeviceMonthPending = false;
    SmartSearchState_e m_eSmartSearch = SmartSearch_Unavailable;

    Vicore::CVideoThumbListManager* m_pThumbnails = nullptr;
    QString m_strThumbnailKey;
    bool m_bUnsupportedShown = false;

    // The emergency link
    QNetworkAccessManager* m_pNetwork = nullptr;
    Vicore::CServerLink m_linkServer; // base address and token; the token is read again before every request
    QString m_strLinkLanguage;
    QString m_strAlertCode; // of the pending link, until a readable answer
    int64_t m_tLinkStart = 0;
    int64_t m_tLinkEnd = 0;
    WyPluginAPI::CObserverRegistration m_observers;
};

} // namespace WindowModule
