/*
 * Declares the playback behind IPlayback, which takes its display, captures and recording from
 * CVideoPlayer. The Init methods fill m_request, Start builds m_pPlayer from it, the controls then
 * act on that player and its clock, and Stop takes it down again. Whether m_pPlayer is set is what
 * decides if the playback is open. The event handlers run on the player's thread, while the other
 * calls come from outside it.
 */
#pragma once

#include "api/playback/Playback.h"
#include "logic/video/VideoPlayer.h"
#include "media/play/FootagePlayer.h"

namespace Logic {

/// The recorded video of one window. Playback.cpp opens it and reports on it; PlaybackControls.cpp moves within it.
class CPlayback final : public PlaybackLogical::IPlayback, public CVideoPlayer
{
public:
    using CVideoPlayer::CVideoPlayer;
    // Has to stop here, while the members still exist: the player's callback and the play group
    // both hold a bare pointer to this object.
    ~CPlayback() override { Stop(); }

    int GetPlayHandle() const override { return Handle(); }
    int EnableVideoCallback(VideoLogical::VideoCallback_e eType, bool bOn) override;

    void InitPlayByTime(const std::string& strChannelId, Common::VideoWndId_t wndId,
                        const PlaybackLogical::TimePlayParam_t& param) override;
    void InitPlayByFile(const std::string& strChannelId, Common::VideoWndId_t wndId,
                        const PlaybackLogical::FilePlayParam_t& param) override;
    void InitPlayLocalFile(Common::VideoWndId_t wndId, const PlaybackLogical::LocalFileParam_t& param) override;
    void SetRecordList(const PlaybackLogical::QueryRecFileSet& set) override;
    void SetPlayRange(int64_t tBegin, int64_t tEnd) override;

    int Start() override;
    int Stop() override;
    bool IsOpen() const override { return m_pPlayer != nullptr; }
    // Kept on behalf of the callers; this class only resets it, in Start.
    void SetStreamReceived(bool bReceived) override { m_bStreamReceived = bReceived; }
    bool IsStreamReceived() const override { return m_bStreamReceived; }
    int Pause() override;
    // Lifts the pause at the given speed; the speed from before the pause is not restored by
    // itself.
    int Resume(float fSpeed) override { return SetPlaySpeed(fSpeed); }
    int StepFrame() override;
    int SetPlaySpeed(float fSpeed) override;
    int SetPlayDirection(bool bBackward) override;
    int Seek(const PlaybackLogical::SeekParam_t& param) override;
    bool SetPlayPos(float fPos) override;
    int SetPlayMode(int iQuarterTurns) override;
    int SetPlayConfigMode(VideoLogical::PlayPriority_e eMode) override;

    float GetPlayPos() const override;
    int64_t GetPlayTime() const override;
    int GetPlayTimeDst() const override;
    PlaybackLogical::PlaySourceType_e GetPlaySourceType() const override { return m_request.eType; }
    int64_t GetFileTimeOffset() const override;
    PlaybackLogical::PlayRange_t GetPlayRange() const override;
    PlaybackLogical::PlayRange_t GetFileTimeRange() const override;
    std::string GetRangeText() const override;

    // The group calls act on the handle given, whether or not this playback is a member. Only
    // joining and leaving concern this playback itself.
    PlaybackLogical::CPlayGroup* OpenPlayGroup() override;
    bool ClosePlayGroup(PlaybackLogical::CPlayGroup* pGroup) override;
    bool SetMultiPlay(PlaybackLogical::CPlayGroup* pGroup) override;
    bool DelFromPlayGroup(PlaybackLogical::CPlayGroup* pGroup) override;
    bool SetPlayGroupDirect(PlaybackLogical::CPlayGroup* pGroup, bool bBackward) override;
    bool SetPlayGroupSpeed(PlaybackLogical::CPlayGroup* pGroup, float fSpeed) override;
    bool PausePlayGroup(PlaybackLogical::CPlayGroup* pGroup, bool bPause) override;
    bool StepPlayGroup(PlaybackLogical::CPlayGroup* pGroup) override;

    int CapturePicture(const PlaybackLogical::CaptureParam_t& param) override;
    int StartContinuousCapture(const PlaybackLogical::CaptureParam_t& param) override;
    int CaptureSearchPicture(VideoLogical::CaptureType_e eType, const std::string& strPath) override;

    int StartPushMediaStream(const PlaybackLogical::WallPushParam_t& param) override;
    bool StopPushMediaStream() override;

private:
    using Param = PlaybackLogical::IPlaybackObserver::Param;

    /// What is to be played. The player's thread works from a copy.
    struct Request_t
    {
        // Decides which fields count: vecRecords for ByTime, strFile for ByFile and LocalFile. A
        // local file has no channel.
        PlaybackLogical::PlaySourceType_e eType = PlaybackLogical::PlaySourceType_e::None;
        std::string strChannelId;
        PlaybackLogical::TimePlayParam_t times;
        // Must be in time order, because the front and the back are taken as the begin and end of
        // the whole.
        std::vector<PlaybackLogical::Record_Info> vecRecords;
        std::string strFile; ///< a record's file name, or a local path
        // Set for ByFile only. Without a key, a device with encrypted records is refused with
        // WrongFileKey.
        bool bHasKey = false;

        bool IsLocalFile() const { return eType == PlaybackLogical::PlaySourceType_e::LocalFile; }
        /// Returns a result code.
        int FetchFootage(const CSession& session, Media::CFootage& footage) const;
    };

    bool IsStarted() const override { return IsOpen(); }
    GroupLogical::ChannelRight_e PrivacyRight() const override { return GroupLogical::ChannelRight_e::PlaybackPrivacy; }
    void NotifyRecord(RecordEvent_e eEvent, int iResult, const VideoLogical::RecordInfo_t& record) override;

    void Init(Request_t request, Common::VideoWndId_t wndId);
    void RefreshFootage();
    Media::CFootagePlayer::Opener MakeOpener() const;
    Media::CFootagePlayer::Check MakeCheck() const;
    void LeaveGroup();

    Param Notice(PlaybackLogical::PlaybackNotice_e eKind, int iResult = 0) const;
    void Notify(PlaybackLogical::PlaybackNotice_e eKind, int iResult = 0) const;
    void NotifyRange(PlaybackLogical::PlaybackNotice_e eKind, const PlaybackLogical::PlayRange_t& range) const;
    CaptureDone AnswerCapture(Param answer) const;

    // On the player's thread
    void OnPlayerEvent(const Media::PlayerEvent_t& event);
    void OnOpened(int iResult);
    void OnNewPicture(const QSize& size);
    void OnSeekDone();

    Request_t m_request;
    // Null while nothing is open. Once Start has set it, a new Start is refused until Stop.
    std::shared_ptr<Media::CFootagePlayer> m_pPlayer;
    // Not owned. It is set only while this object is among the group's members and m_pPlayer
    // exists, as LeaveGroup uses both.
    PlaybackLogical::CPlayGroup* m_pGroup = nullptr;
    std::shared_ptr<Param> m_pWallPush; ///< the notice of its end, which is awaited as long as this lives
    // Outlives a single playback: SetPlayConfigMode may set it before Start, which passes it on.
    // The default matches the mode that is neither Fluency nor Balance.
    double m_dKeyFrameSpeed = 8;
    // Shared by single and continuous captures, so their ids do not collide within one playback.
    // It is raised before use, which makes the first id 1.
    int m_iLastCaptureId = 0;
    // Set by the caller of EnableVideoCallback and taken on the player's thread, hence atomic.
    std::atomic<bool> m_bReportNextPicture = false;
    bool m_bPlayingReported = false; ///< the player's thread only
    bool m_bStreamReceived = false;
};

} // namespace Logic
