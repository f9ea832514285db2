#pragma once

#include "api/preview/PreviewManager.h"
#include "logic/video/VideoPlayer.h"
#include "media/play/LivePlayer.h"

namespace Logic {

/// The live video of one window. Preview.cpp holds the stream and the captures; PreviewPicture.cpp what the mouse
/// does to the picture and what is drawn over it.
class CPreview final : public PreviewLogical::IPreview, public CVideoPlayer
{
public:
    using CVideoPlayer::CVideoPlayer;
    ~CPreview() override { StopPlay(); }

    int GetObjectHandle() const override { return Handle(); }

    void SetPlayParam(const std::string& strChannelId, VideoLogical::StreamType_e eStreamType,
                      Common::VideoWndId_t wndId) override;
    void SetPlayParamEx(const std::string& strDeviceCode, Common::VideoWndId_t wndId, int iChannelNumber,
                        VideoLogical::StreamType_e eStreamType) override;
    void SetDeviceType(int iDeviceType) override { m_iDeviceType = iDeviceType; }
    void SetVideoCallbackFlag(bool bOn) override { EnableVideoCallback(VideoLogical::VideoCallback_e::Ivs, bOn); }
    void SetUserContext(void* pContext, void* pContext2) override { m_userContext = {pContext, pContext2}; }

    int StartPlay() override;
    /// The local site's streams need nothing more before their first packet.
    int PrepareStreamStart() override { return IsStarted() ? ResultCode::Success : ResultCode::Failed; }
    int StopPlay() override;
    PreviewLogical::PreviewState_e GetPlayState() const override { return m_eState; }
    int SwitchStreamType(VideoLogical::StreamType_e eStreamType) override;
    bool SetPlayPriority(VideoLogical::PlayPriority_e ePriority, int iBufferMs) override;
    VideoLogical::PlayPriority_e GetPlayPriority() const override { return m_ePriority; }
    double GetPacketLossRate() const override { return Outputs()->meter.DamagedFraction(); }

    int CapturePicture() override;
    int StartContinuousCapture() override;
    int CaptureSearchPicture(VideoLogical::CaptureType_e eType, const std::string& strPath) override;
    int CapturePictureToFile(VideoLogical::CaptureType_e eType, const std::string& strPath) override;
    int StartCaptureCache(const std::string& strFolder) override;
    int AddTag(const PreviewLogical::LiveTag_t& tag) override;

    int SetSurfaceInfo(int iWidth, int iHeight, Common::VideoWndId_t wndId) override;
    bool SetSurfacePictureSize(int iWidth, int iHeight) override;
    bool SetSplitMode(VideoLogical::SplitMode_e eMode) override;
    void MouseCommand(PreviewLogical::MouseCommand_e eCommand, int x, int y, int a, int b) override;
    void SetPtzMode(bool bOn) override { Set(&Media::PictureSettings_t::overviewInset, bOn); }

    void DrawPointInfo(int x, int y, float fValue, int iUnit) override;
    void UpdateDrawing(const PreviewLogical::Drawing_t& drawing) override;
    int Ptz3DPosition(int x, int y, int iWidth, int iHeight, bool bPositioning) override;

    bool SetLinkageTracking(bool bOn) override;
    int GetTrackTargetAt(int x, int y) const override;
    PreviewLogical::TrackObject_e GetTrackObjectAt(int x, int y) const override;
    void SelectTrackTarget(PreviewLogical::TrackObject_e eObject, int iTargetId) override;

private:
    using Param = PreviewLogical::IPreviewObserver::Param;

    bool IsStarted() const override { return m_pPlayer != nullptr; }
    GroupLogical::ChannelRight_e PrivacyRight() const override { return GroupLogical::ChannelRight_e::LivePrivacy; }
    void NotifyRecord(RecordEvent_e eEvent, int iResult, const VideoLogical::RecordInfo_t& record) override;

    Param Notice(PreviewLogical::PreviewNotice_e eKind, int iResult = 0) const;
    void Notify(PreviewLogical::PreviewNotice_e eKind, int iResult = 0) const;
    Media::CLivePlayer::Locator LocatorFor(VideoLogical::StreamType_e eStreamType) const;

    // On the player's thread
    void OnPlayerEvent(const Media::PlayerEvent_t& event);
    void OnNewPicture(const QSize& size);
    void OnFailure(PreviewLogical::PreviewNotice_e eKind, int iResult);

    CaptureDone AnswerCapture(Param answer) const;
    std::function<std::string()> SnapshotNamer() const;

    void FollowPtzCamera();
    void FinishSelection();
    void AimCamera(const QRect& box);
    QPointF SceneAt(const QPoint& point) const;
    std::optional<std::pair<int, PreviewLogical::TrackObject_e>> TargetAt(const QPoint& point) const;

    std::shared_ptr<Media::CLivePlayer> m_pPlayer;
    std::atomic<PreviewLogical::PreviewState_e> m_eState = PreviewLogical::PreviewState_e::Stopped;
    VideoLogical::StreamType_e m_eStreamType = VideoLogical::StreamType_e::Main;
    std::atomic<VideoLogical::StreamType_e> m_eWantedStreamType{};
    VideoLogical::PlayPriority_e m_ePriority = VideoLogical::PlayPriority_e::RealTime;
    Media::Ms m_delay = 0;
    int m_iDeviceType = 0;
    std::pair<void*, void*> m_userContext{};
    int m_iCacheCaptures = 0;
    /// Where the box began that has been dealt with; the window may go on reporting it.
    std::optional<QPoint> m_finishedSelection;
};

} // namespace Logic
