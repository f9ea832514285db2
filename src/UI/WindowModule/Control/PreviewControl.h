#pragma once

#include "WindowModule/Control/BaseVideoControl.h"
#include "WindowModule/Control/Preview/PosReceipt.h"
#include "WindowModule/Control/Preview/PreviewWndInfo.h"
#include "WindowModule/WindowConfig.h"
#include "api/alarm/AlarmManager.h"
#include "api/config/RemoteConfigManager.h"
#include "api/device/DeviceFunctionManager.h"
#include "api/group/GroupObservers.h"
#include "api/preview/PreviewManager.h"
#include "api/talk/AudioTalkManager.h"
#include "facade/OperSequence.h"
#include "facade/gatekit/DeviceRequests.h"

#include <QElapsedTimer>
#include <QTimer>

namespace Gatekit {
struct Request_t;
} // namespace Gatekit

namespace WindowModule {

class CWndRClickAction;

/// The live video of one window: owns its play object, talks to the logic layer, and reports to the window and the
/// manager. Results are WndResult_e or VideoResult_e values, or the logic layer's own.
class CPreviewControl : public CBaseVideoControl,
                        public PreviewLogical::IPreviewObserver,
                        public AudioTalkLogical::IAudioTalkObserver,
                        public DeviceFuncLogical::IDeviceFunctionObserver,
                        public GroupLogical::IGroupObserver,
                        public RemoteConfigLogical::IEventConfigObserver,
                        public AlarmLogical::IAlarmFunctionObserver,
                        public DeviceFuncLogical::IPtzObserver,
                        public RemoteConfigLogical::IRecordConfigObserver,
                        public RemoteConfigLogical::ISystemConfigObserver,
                        public DeviceFuncLogical::IPosObserver
{
    Q_OBJECT

public:
    explicit CPreviewControl(QObject* pParent = nullptr);
    ~CPreviewControl() override;

    int Init() override;
    /// Closes the stream if it is open.
    void UnInit() override;
    bool IsInUse() const override { return IsOpened() || m_eAnprMode == AnprMode_Pictures; }
    std::shared_ptr<VideoLogical::IVideoPlayer> GetPlayer() const override { return m_pPreview; }
    int GetPlayHandle() const override { return m_pPreview ? m_pPreview->GetObjectHandle() : 0; }
    std::string GetChannelId() const override { return m_info.strChannelId; }
    int GetSessionId() const override { return m_info.request.iSessionID; }
    bool GetPlayFlag(int iFlag, int iParam1, int iParam2) const override
    {
        return m_pPreview && m_pPreview->GetPlayFlag(iFlag, iParam1, iParam2);
    }

    // What the window and the manager set; it outlasts a close
    void SetWndHandle(Common::VideoWndId_t videoWndId) { m_videoWndId = videoWndId; }
    /// The split position: the ToolBarKind_e of the window's tool bar, which the area's settings give.
    void SetSplitPos(int iKind) { m_iSplitPos = iKind; }
    int GetSplitPos() const { return m_iSplitPos; }
    /// A PriorityMode_e.
    void SetPriorityMode(int iMode) { m_iPriorityMode = iMode; }
    int GetPriorityMode() const { return m_iPriorityMode; }
    /// Which lens of a multi-lens camera the window shows.
    void SetPlayMode(int iLens) { m_iLens = iLens; }
    /// The access channel belongs to a lift.
    void SetStreamFlag(bool bLift) { m_bLift = bLift; }
    bool GetStreamFlag() const { return m_bLift; }
    /// Rights that the window holds for its channel (RightMask_e bits); a close clears them.
    enum RightMask_e : int { RightMask_AnprOnly = 0x2 };
    void SetRightMask(int iMask) { m_iRightMask = iMask; }
    int GetRightMask() const { return m_iRightMask; }
    bool HasRight(int iMask) const { return (m_iRightMask & iMask) != 0; }
    /// Asks for the stream's analysis data from the start.
    void SetCallBackByte(bool bOn) { m_bCallBack = bOn; }
    bool GetCallBackByte() const { return m_bCallBack; }
    /// While a tour runs, which would flood the operation log.
    void SetOperateLogOff(bool bOff) { m_bOperateLogOff = bOff; }
    bool IsOperateLogOff() const { return m_bOperateLogOff; }
    void AttachInterfaceSet(CWndRClickAction* pAction) const;

    // State
    PreviewWndInfo_t* GetWndInfo() { return &m_info; }
    const PreviewWndInfo_t* GetWndInfo() const { return &m_info; }
    void ResetWndInfo() { m_info = {}; }
    /// Holds a channel without a stream: a sleeping camera, or one that sends pictures.
    void HoldChannel(const SiteChannelInfo_t& channel);
    bool IsOpened() const { return m_pPreview || !m_info.strChannelId.empty(); }
    bool IsReopened() const { return m_info.bReopened; }
    PreviewLogical::PreviewState_e GetPlayState() const;
    bool IsPlaying() const { return GetPlayState() == PreviewLogical::PreviewState_e::Playing; }
    int GetStreamType() const { return m_info.iStreamType; }
    bool IsStreamSwitching() const { return m_info.iPendingStreamType != 0; }
    /// StreamState_e bits.
    int GetStreamState() const { return m_iStreamState; }
    void SetStreamState(int iState) { m_iStreamState = iState; }
    bool HasStreamState(int iMask) const { return m_iStreamState & iMask; }
    /// VideoCallBackType_e bits.
    int GetBottomBarMask() const { return m_iBottomBarMask; }
    void SetBottomBarMask(int iMask) { m_iBottomBarMask = iMask; }
    AnprMode_e GetANPRMonitorMode() const { return m_eAnprMode; }
    void SetANPRMonitorMode(AnprMode_e eMode) { m_eAnprMode = eMode; }
    /// With bPreferLink, the device on whose behalf the channel is shown comes first. Empty when there is none.
    std::string GetPlayObjectId(bool bPreferLink) const;
    std::string GetLinkId() const;
    bool NeedsVideoData() const;
    /// The text of the site record of the window's session, the current one included.
    std::string QueryChannelText() const;
    using CBaseVideoControl::QueryChannelText;

    // The window's switches, fixed when the control is made
    /// The first picture of a stream re-applies the split of a high-resolution picture.
    bool NeedsHighResRefresh() const { return m_bHighResRefresh; }
    bool GetMenuFlag() const { return m_bMenuFlag; }
    /// The window's right-click menu is the short one of its device's category.
    bool IsSimpleMenu() const { return m_bSimpleMenu; }
    bool GetToolBarFlag() const { return m_bToolBarFlag; }
    /// An intercom window shows its menu only while this is set.
    bool GetIntercomHideFlag() const { return GetVisualTrackState().bStepping; }

    // Look-ups
    bool IsOnvifChannel() const { return m_info.IsOnvif(); }
    /// The device that owns any channel of the window's session.
    bool GetChannelInfoById(const std::string& strChannelId, GroupLogical::DeviceInfo_t& device) const;
    static bool IsOnvifAccess(GroupLogical::DeviceInfo_t device) { return device.IsOnvif(); }
    bool IsRadarDevice() const;
    /// Whether the channel's device is of category 12, a radar in our device model: such a channel gets the short
    /// menu of its category. False when the site or the device cannot be asked.
    bool IsTalkSupported() const;
    /// Such a channel is called, not talked to.
    bool IsIntercomChannel(const SiteChannelInfo_t& channel) const;
    /// A traffic camera on an appliance.
    bool IsSpecialDevice() const;
    bool IsChannelMissing() const;
    bool HasAlarmOutputs() const;
    ChannelChange_t CheckDeviceUpdate() const;
    void RefreshDeviceInfo();
    /// What the window may do with the camera, from its device flags.
    void UpdateVideoState();
    static bool HasStreamRight(int iStreamType, int iStreamCount);

    // Requests that are answered by an event for the window
    void RequestEventConfig(const std::string& strChannelId);
    /// Fills the list with the answer to that request; leaves it alone without the configuration logic.
    void GetCustomButtons(int iSequence, std::vector<RemoteConfigLogical::CustomButtonInfo_t>& buttons) const;
    void RequestRecordPlan();
    /// Asks whether the channel has points for visual tracking.
    void RequestDeviceCommunication();
    void RequestPtzStatus(const std::string& strChannelId);
    void RequestMapLocation(const std::string& strChannelId);

    // The stream (Preview/PreviewControlStream.cpp)
    int OpenVideo(const PreviewOpenReq_t& request, const QRect& rcVideo);
    /// Opens a video channel of a device, which the key names, by its number.
    int ReopenVideo(const SiteChannelInfo_t& key, int iStreamType, int iChannelNumber);
    int CloseVideo();
    int SwitchStream(int iStreamType, bool bKeepType);

    // The picture (Preview/PreviewControlPicture.cpp). Points lie in the picture rectangle.
    int SetPlayPriority(VideoLogical::PlayPriority_e ePriority);
    VideoLogical::PlayPriority_e GetPlayPriority() const;
    int SetColor(const VideoLogical::VideoColor_t& color) override;
    /// The image colour in the order brightness, contrast, saturation, hue; -1 while the video does not play.
    int SetColor(int iBrightness, int iContrast, int iSaturation, int iHue);
    /// -1 without a play object.
    int GetColor(int* pBrightness, int* pContrast, int* pSaturation, int* pHue) const;
    /// Forgets the colours and the priority, which otherwise come back with the next stream.
    void ResetImageSettings();
    void SetRenderSize(const QSize& size);
    /// The same, when the window's size changed.
    void UpdateRenderSize(const QSize& size);
    /// The size of the cell's video surface; -1 without a play object.
    int SetSurfaceInfo(const QSize& surface);
    /// The picture size of the cell's proportion; right after SetSurfaceInfo. False without a play object.
    bool SetSurfacePictureSize(const QSize& picture);
    void UpdateDisplayRect(bool bWholeArea);
    void ApplyWatermark();
    /// Whether the value measured at a point shows.
    void SetStreamSwitchC(bool bOn);
    void SetPtzMode(bool bOn);
    /// The last call of the window's full close.
    void NotifyWindowClosed();
    void SendPointCommand(PreviewLogical::MouseCommand_e eCommand, const QPoint& from, const QPoint& to = {});
    void UpdateDrawing(const PreviewLogical::Drawing_t& drawing);
    int Ptz3DPosition(const QRect& box, bool bPositioning);
    // A split mode is a VideoLogical::SplitMode_e.
    int SetSplitMode(int iMode);
    int ResetSplitMode();
    int GetSplitMode() const { return m_info.iSplitMode; }
    int GetSavedSplitMode() const { return m_info.iSavedSplitMode; }
    void SaveSplitMode();
    int SetLinkageTracking(bool bOn);
    /// Only the window information's mark, which the next stream applies.
    void SetLinkageTrackingFlag(bool bOn) { m_info.bLinkageTracking = bOn; }
    bool IsLinkageTracking() const { return m_info.bLinkageTracking; }
    // The window's state record as the live window calls it: its copy decides the intercom modes.
    void SetIntercomRecord(const WndStateRecord& record) { SetVisualTrackState(record); }
    bool IsIntercomMode() const { return GetVisualTrackState().bTracking; }
    void GetLocalIvsOverlayInfo() override;
    std::optional<FisheyeRecord_t> GetFisheyeRestoreInfo() override;
    /// The picture of the stream is being dewarped.
    bool IsFisheyeStream() const { return GetFisheyeState(); }
    bool IsOnvifFisheye() const { return m_info.IsOnvif() && m_info.HasDeviceFlag(DeviceFlag_Fisheye); }
    void SetFisheyeCircle(const VideoLogical::FisheyeCircle_t& circle);
    void ResetFisheyeDisplay();

    // What is written over the picture (Preview/PreviewControlOverlays.cpp)
    void SetAlarmInfo(const QString& strSourceId, int iAlarmType, const QString& strAlarmCode, qint64 iAlarmId,
                      int iExtra);
    void ClearAlarmInfo();
    const PreviewAlarmInfo_t* GetAlarmInfo() const { return &m_alarm; }
    void SetPosOverlay(bool bOn) { m_bPosOverlay = bOn; }
    bool IsPosOverlay() const { return m_bPosOverlay; }
    /// The POS channel whose receipts the play object draws; an empty text changes nothing.
    void SetSourceId(const QString& strSourceId);
    /// The till that shows the channel among its cameras; empty when none does.
    QString FindWatchedTill() const;
    /// Has a thermal camera measure at a point (window pixels) of the picture rectangle.
    void QueryPointInfo(int x, int y, const QRect& rcPicture);
    /// The point of the last query, while a query could be made; false without one.
    bool GetPointInfo(int* pX, int* pY) const;

    // Recordings, snapshots and tags (Preview/PreviewControlCapture.cpp)
    /// iRecordType is the caller's mark, which comes back with each finished file.
    int LocalRecord(bool bStart, int iRecordType);
    bool IsLocalRecording() const { return IsPlaying() && m_pPreview->IsLocalRecording(); }
    /// Seconds of the running local recording; 0 while none runs.
    qint64 GetRecordTime() const;
    int RemoteRecord(bool bStart);
    bool IsRemoteRecord() const;
    int SnapPicture(bool bCheckRight);
    int SnapPictureContinuous();
    int CapturePictureToFile(VideoLogical::CaptureType_e eType, const QString& strPath);
    int CaptureSearchPicture(VideoLogical::CaptureType_e eType, const QString& strPath);
    /// Returns a handle of 0 or more.
    int StartCaptureCache(const QString& strFolder);
    int AddTag(const QString& strName, const QString& strText, qint64 tTime, qint64 iSecondsBefore,
               qint64 iSecondsAfter);
    void SetTagNoStoragePlan(bool bNoPlan) { m_bTagWithoutPlan = bNoPlan; }

    // Sound, talk and the speaker bound to the camera (Preview/PreviewControlTalk.cpp)
    int OpenAudio(bool bOpen) override;
    /// Gives the sound to this window if it wants it, and otherwise silences all.
    int RefreshAudioState();
    bool IsTalking() const { return m_info.bTalking; }
    /// Of the client's one talk; nothing without the talk logic.
    std::optional<AudioTalkLogical::TalkState_e> GetTalkState() const;
    AudioTalkLogical::TalkKind_e GetTalkKind() const;
    /// True when the user need not be asked for the settings.
    bool GetTalkMediaInfo(AudioTalkLogical::TalkMediaInfo_t& media) const;
    int SetTalkMediaInfo(const AudioTalkLogical::TalkMediaInfo_t& media);
    /// The talk type of the window's channel (an AudioTalkLogical::TalkType_e) and the id it talks by.
    int GetTalkMode(int& iMode, std::string& strTalkId) const;
    int CheckTalkCondition(bool bStart) const;
    int StartTalk(bool bStart, AudioTalkLogical::TalkKind_e eKind = AudioTalkLogical::TalkKind_e::Voice);
    /// Takes note of a talk that began or ended anywhere. True when it is this channel's.
    bool UpdateTalkState(int iTalkType, const QString& strCameraId, bool bTalkState);
    /// Finds the speaker that talks for a camera, and keeps its id for the window's own camera.
    bool IsBindChannelTalk(const std::string& strChannelId);
    bool IsBindChannelTalk(const std::string& strChannelId, std::string& strBindId) const;
    /// The speaker of the window's camera; empty when there is none.
    std::string GetBindTalkChannel() const;
    /// Its answer lets the user choose a file, and plays it.
    void RequestAudioFileList();
    void StopIPSpeakerAudio();

    // Commands for the device (Preview/PreviewControlPtz.cpp)
    /// A stop without a direction ends the running move.
    int PtzMove(DeviceFuncLogical::PtzDirection_e eDirection, bool bStart, int iSpeed, bool bForce = false);
    int PtzWheelZoom(int iWheel, bool bStop);
    void SwitchWiper();
    bool IsWiperOn() const { return m_bWiperOn; }
    int WashOpen();
    int HomePosition();
    int TrackByPoint(const QPoint& point, const QRect& rcVideo);
    /// The region runs from where the drag began to where it ended.
    int TrackByRegion(const QRect& region, const QRect& rcVideo);
    /// Marks the target that the camera follows, if the notice is about this window's lens.
    bool ScaleRect(const QString& strChannelId, int iLens, int iTargetClass, int iTargetId);
    int AlarmOutputControl(const QString& strChannelId, bool bOn);
    void RequestCustomButton(const std::string& strButtonId);
    /// Whether the user of the window's site may use the video wall.
    bool HasSiteMenuRight004001003() const;

signals:
    void sgnGeneralPreviewEvent(WindowModule::GeneralPreviewEvent_e eEvent, const QVariant& param1 = {},
                                const QVariant& param2 = {});
    void SignalUpdateTalkState(int iTalkType, const QString& strCameraId, bool bTalkState);
    void sgnNotifyCapturePicture(int iSessionId, int iResult,
                                 const PreviewLogical::IPreviewObserver::PictureInfo_t& picture,
                                 const QString& strChannelId);
    void sgnNotifyTempCapturePicture(int iResult, const PreviewLogical::IPreviewObserver::PictureInfo_t& picture);
    void sgnNotifyFyndraCapturePicture(int iResult, VideoLogical::CaptureType_e eType, const QString& strPicPath);
    void sgnNotifyOnvifFishEyeFyndraCapturePicture(int iResult, VideoLogical::CaptureType_e eType,
                                                   const QString& strPicPath);
    void sgnNotifyCrowdMapData(const PreviewLogical::IPreviewObserver::Param& param);
    // Emitted on the logic threads; their slots run on the control's thread
    void sgnNotifyGroupManagerState(const GroupLogical::IGroupObserver::Param& param);
    /// A local recording's file is complete (a PreviewLogical::IPreviewObserver::RecordInfo_t).
    void sgnRecordFinish(const QVariant& param);

protected:
    void RaiseFisheyeEvent(FisheyeEvent_e eEvent, const QVariant& param1, const QVariant& param2) override;
    bool CanDewarp() const override { return IsPlaying() && (IsFisheyeEnabled() || IsOnvifFisheye()); }
    bool IsDeviceFisheyeNow() const override { return IsPlaying() && IsOnvifFisheye(); }
    bool TakesStreamCircle() const override { return m_info.HasDeviceFlag(DeviceFlag_Fisheye); }
    void ForgetFisheyeRestore() override { m_bFisheyePreset = false; }
    bool IsOverlayOnByDefault(VideoLogical::IvsOverlay_e eType,
                              const GroupLogical::ChannelInfo_t& channel) const override;
    const char* GetOverlayFile() const override;
    std::optional<double> GetShownLossRate() const override;
    bool CanShowStreamInfo() const override;

private:
    // The observers run on logic threads, and only pass their record on to the handler of the same record.
    void OnNotify(const IPreviewObserver::Param& param) override;
    void OnNotify(const IAudioTalkObserver::Param& param) override;
    void OnNotify(const IDeviceFunctionObserver::Param& param) override;
    void OnNotify(const IGroupObserver::Param& param) override;
    void OnNotify(const IEventConfigObserver::Param& param) override;
    void OnNotify(const IAlarmFunctionObserver::Param& param) override;
    void OnNotify(const IPtzObserver::Param& param) override;
    void OnNotify(const IRecordConfigObserver::Param& param) override;
    void OnNotify(const ISystemConfigObserver::Param& param) override;
    void OnNotify(const IPosObserver::Param& param) override;
    template <typename Notice>
    void Queue(void (CPreviewControl::*handler)(const Notice&), const Notice& param);

    void OnNotifyPreviewState(const IPreviewObserver::Param& param);
    void OnNotifyTalkState(const IAudioTalkObserver::Param& param);
    void OnNotifyDeviceFunctionState(const IDeviceFunctionObserver::Param& param);
    void OnNotifyGroupManagerState(const IGroupObserver::Param& param);
    void OnNotifyEventConfigState(const IEventConfigObserver::Param& param);
    void OnNotifyAlarmFunctionState(const IAlarmFunctionObserver::Param& param);
    void OnNotifyPtzState(const IPtzObserver::Param& param);
    void OnNotifyRecordConfigState(const IRecordConfigObserver::Param& param);
    void OnNotifySystemConfigState(const ISystemConfigObserver::Param& param);
    void NotifyPosState(const IPosObserver::Param& param);

    // The objects of the control's session; null when something on the way is missing
    AudioTalkLogical::IAudioTalkManager* Talk() const;
    DeviceFuncLogical::IDeviceFunctionManager* DeviceFunctions() const;
    RemoteConfigLogical::IRemoteConfigManager* RemoteConfig() const;
    std::shared_ptr<DeviceFuncLogical::IDeviceFunction> DeviceFunction() const;
    std::shared_ptr<DeviceFuncLogical::IPtzFunction> Ptz() const;
    std::shared_ptr<RemoteConfigLogical::IEventConfig> EventConfig() const;
    std::shared_ptr<RemoteConfigLogical::IRecordConfig> RecordConfig() const;
    std::shared_ptr<RemoteConfigLogical::ISystemConfig> SystemConfig() const;
    std::shared_ptr<AlarmLogical::IAlarmFunction> AlarmFunction() const;
    void RegisterSessionObservers();
    void UnregisterSessionObservers() { m_sessionObservers.DetachObservers(); }
    void WriteOperateLog(int iSessionId, const char* szCode, const QString& strText, bool bSuccess) const;

    // The stream
    int PrepareOpen(int iSessionId);
    int StartStream(const QRect& rcVideo);
    bool CreatePlayObject(int iSessionId);
    void ReleasePlayObject();
    /// bKeepAnprPictures: a closed window that showed plate pictures keeps their events (not after a failed open).
    void ResetAfterClose(bool bKeepAnprPictures);
    /// Whether a notice of the play object is about the window's stream.
    bool ConcernsWindow(const IPreviewObserver::Param& param) const;
    void HandleStreamNotice(const IPreviewObserver::Param& param);
    void NotifyGetStreamResult(int iResult);
    void NotifyFirstStreamParse(int iResult, int iHandle);
    void NotifyStreamRunState(int iResult);
    void NotifyDataTimeout();
    void NotifyStreamSwitched(const IPreviewObserver::Param& param);
    void ReleasePreviewCount();
    void WritePreviewLog(bool bStarted, bool bSuccess) const;

    // The features' own steps
    void LoadSplitMode();
    QString SplitModeSection() const;
    bool IsAlarmLinkWnd() const { return m_iSplitPos == ToolBarKind_AlarmLink; }
    void ApplyAlarmOverlay();
    bool CanQueryPoint() const;
    void HandlePointValue(const IDeviceFunctionObserver::Param& param);
    int CheckSnapshot(bool bCheckRight) const;
    void HandleTagResult(int iResult);
    int StopOwnTalk();
    bool IsOwnTalk(AudioTalkLogical::TalkType_e eType, const std::string& strId);
    void HandleTalkStarted(const IAudioTalkObserver::Param& param);
    void HandleTalkStopped(const IAudioTalkObserver::Param& param);
    void HandleTalkBroken(const IAudioTalkObserver::Param& param);
    void AnnounceTalkState(const IAudioTalkObserver::Param& param, bool bTalking);
    void WriteTalkLog(const IAudioTalkObserver::Param& param, bool bStarted) const;
    void OnTalkStopTimeOut();
    void OnRecordFinish(const QVariant& param) { emit sgnGeneralPreviewEvent(PreviewEvent_RecordFinished, param); }
    void ChooseAudioFile(int iResult);
    void OnSelectAudioFileInfo(const Gatekit::IPSpeakerControlReq_t& request);
    void OnAutoReatCommandTimeOut();
    /// szAction names the request in the log when it fails.
    static int RunPtzAction(const Gatekit::Request_t& request, const char* szAction);
    static QString PtzLockText(const std::string& strUser, const std::string& strDomain);
    void SendTrackCommand(DeviceFuncLogical::TrackCommand_t command);

    /// Handed to every play object as its user context; the window keeps none of its own.
    void* m_pUserContext = nullptr;
    void* m_pUserContext2 = nullptr;
    PreviewWndInfo_t m_info;
    std::shared_ptr<PreviewLogical::IPreview> m_pPreview;
    Common::VideoWndId_t m_videoWndId{};
    int m_iSplitPos = ToolBarKind_Standard;
    int m_iPriorityMode = PriorityMode_Normal;
    int m_iLens = 0;
    bool m_bLift = false;
    bool m_bCallBack = false;
    bool m_bOperateLogOff = false;
    const bool m_bHighResRefresh = true;
    const bool m_bMenuFlag = false;
    const bool m_bSimpleMenu = false;
    const bool m_bToolBarFlag = true;

    int m_iStreamState = 0;
    int m_iRightMask = 0;
    int m_iBottomBarMask = CallBackType_Camera;
    AnprMode_e m_eAnprMode = AnprMode_None;
    bool m_bCounted = false;       // among the running previews
    bool m_bFisheyePreset = false; // the view of a set's fisheye window has been given once
    std::optional<VideoLogical::VideoColor_t> m_color;
    std::optional<VideoLogical::PlayPriority_e> m_ePriority;
    PreviewAlarmInfo_t m_alarm;
    bool m_bPosOverlay = false;
    CPosReceipt m_receipt;
    bool m_bTagWithoutPlan = false;
    QElapsedTimer m_recordClock;  // since the last local recording began
    int m_iRecordRequestType = 0; // of the last start, whether it started or not

    DeviceFuncLogical::PtzDirection_e m_ePtzDirection = DeviceFuncLogical::PtzDirection_e::None;
    int m_iPtzSpeed = DeviceFuncLogical::MaxPtzSpeed / 2;
    int m_iLastWheel = 0;
    bool m_bWiperOn = false;
    QTimer m_ptzRepeatTimer;
    QTimer m_talkStopTimer;
    std::string m_strBindTalkId;                       // the speaker that talks for the window's camera, once found
    Gatekit::IPSpeakerControlReq_t m_ipSpeakerRequest; // the last choice of audio files, until a dialog is cancelled

    Vicore::COperSequence m_requests;
    int m_iCustomRequestId = -1; // of the last custom button request; only its failure is told
    // The last request of each kind whose answer only the last one counts for; NoRequest while none is pending
    static constexpr int NoRequest = -1;
    int m_iButtonsRequest = NoRequest;
    int m_iLinkedChannelsRequest = NoRequest;
    WyPluginAPI::CObserverRegistration m_sessionObservers;
    WyPluginAPI::CObserverRegistration m_talkObserver;
};

} // namespace WindowModule
