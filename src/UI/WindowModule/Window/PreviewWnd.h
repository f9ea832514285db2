#pragma once

#include "WindowModule/PreviewParam.h"
#include "WindowModule/Window/BaseVideoWnd.h"
#include "api/config/ConfigRecords.h"
#include "api/preview/PreviewManager.h"
#include "api/talk/TalkRecords.h"

class QJsonArray;

namespace MonitorUI {
class CPtzSimulateMouseWnd;
}

namespace WindowModule {

class CANPRControl;
class CDetectionEventControl;
class CFaceControl;

class CAudioStateWgt;
class CDoorControl;
class CExchangeStreamWgt;
class CFishLinkCover;
class CIPSpeakerOperationWgt;
class CPreviewControl;
class CPreviewWndBottomBar;
class CPreviewWndToolBar;
class CSwitchVideoWgt;
class CVideoIntercomControl;
class CWndRightBar;
struct PreviewMenuInfo_t;
struct ToolBarState_t;

/// How a live window last opened what it shows.
enum OpenMode_e : int { OpenMode_Closed = 0, OpenMode_Started = 1, OpenMode_Reopened = 2, OpenMode_AnprMonitor = 3 };

/// What the PTZ column reports that the mouse is to do.
enum PtzMouseUse_e : int { PtzMouseUse_Position = 1, PtzMouseUse_Steer = 3 };

/// The arguments of the last ReopenVideo.
struct ReopenInfo_t : SiteChannelInfo_t
{
    int iStreamType = -1;
    int iChannelNumber = -1;
};

/// The live video of one cell: turns its control's reports into what the user sees, and the user's input into calls
/// of the control. The control belongs to the manager.
class CPreviewWnd : public CBaseVideoWnd
{
    Q_OBJECT

public:
    using CustomButtons = std::vector<RemoteConfigLogical::CustomButtonInfo_t>;

    explicit CPreviewWnd(QWidget* pParent = nullptr);
    ~CPreviewWnd() override;

    // Set-up
    int SetPreviewControl(CPreviewControl* pControl);
    CPreviewControl* GetPreviewControl() const;
    void SetPreviewParam(const PreviewParam_t& param) { m_stuPreviewParam = param; }
    PreviewParam_t* GetPreviewParam() { return &m_stuPreviewParam; }
    /// After the control and the area's settings have been handed over.
    void InitRClickAction();
    /// The window offers the PTZ column, and follows the camera's shared PTZ state.
    void SetPtzMarksEnabled(bool bOn) { m_bPtzMarks = bOn; }
    void SetSizeReportEnabled(bool bOn) { m_bReportSize = bOn; }
    void SetWheelZoomEnabled(bool bOn) { m_bWheelZoom = bOn; }
    void SetPointQueryEnabled(bool bOn) { m_bPointQuery = bOn; }

    // The bases
    WndType_e GetWndType() const override { return WndType_Preview; }
    int GetSessionId() const override;
    CBaseVideoControl* GetVideoControl() const override;
    void ReleaseWnd() override;
    void OnCloseWnd() override { CloseWnd(); }
    void SetWndIndex(int iWndIndex) override;
    void SetWndHidden(bool bHidden) override;
    void SetVideoHidden(bool bHidden) override;
    /// Also needs the live control.
    bool CanShowIvsRule() const override;
    bool IsIvsRuleForced() const override;
    bool CanShowIvsTarget() const override { return !IsCellZoomMode(); }

    // What the cell shows. A status is a PlayStatus_e, a mode a ProportionMode_e.
    int GetPlayStatus() const;
    void SetVideoState(int iStatus);
    void SetSleepState(bool bAsleep);
    /// A VideoLogical::SplitMode_e.
    int SetVideoSplitMode(int iMode);
    /// The cell shows one lens of a multi-lens camera.
    void SetCellOption(bool bMultiChannel);
    /// The mouse positions the camera in 3D (the cell's flag).
    void SetToolBarMode(bool bPositioning);
    /// Whether the window's channel comes in over ONVIF, as the device's record at the site says.
    bool IsChannelSupported() const;
    void SetWndAlarmInfo(const QString& strSourceId, int iAlarmType, const QString& strAlarmCode, qint64 iAlarmId,
                         int iExtra);
    void SetImgOverlayState(bool bOn);
    void LoadImageOverlaySwitch();
    void ApplyImageOverlayMode(int iEnableType) override;

    // Hidden windows stop their streams
    void SetStreamStoppedByHide(bool bStopped) { m_bStoppedByHide = bStopped; }
    bool IsStreamStoppedByHide() const override { return m_bStoppedByHide; }
    /// True while a series of snapshots needs the stream.
    bool GetStreamStopState() const { return m_bContinuousSnapshot; }
    const ReopenInfo_t& GetStreamStopInfo() const { return m_reopenInfo; }
    OpenMode_e GetOpenMode() const { return m_eOpenMode; }
    /// The channel of the plate pictures last opened in place of the video; empty once they are closed.
    const SiteChannelInfo_t& GetStreamStopRecord() const { return m_anprKey; }
    bool IsANPRPictureMode() const;

    // The plate pictures of a number-plate camera in place of its video (Preview/PreviewWndAnpr.cpp)
    static constexpr int AnprPictureWaitMs = 30000;
    void SetANPRControl(CANPRControl* pControl);
    bool HasANPRControl() const { return m_pAnprControl; }
    /// Without bSilent the window says that it is waiting, and after a while that nothing came.
    int OpenANPRMonitor(const SiteChannelInfo_t& key, bool bSilent);
    int ChangeANPRMonitor(bool bToPicture);
    void OnANPRPicTimeOut();
    /// The first picture has come.
    void StopANPRPicTimer();
    bool IsANPRPicTimerActive() const;
    /// The window can switch between the plate pictures and the video of its camera.
    bool OffersANPRPictures() const;

    // The area's routers of detections and faces: the window subscribes to them while it shows a channel
    int SetDetectionControl(CDetectionEventControl* pControl);
    int SetFaceControl(CFaceControl* pControl);
    CDetectionEventControl* GetDetectionControl() const;
    CFaceControl* GetFaceControl() const;

    // Starting and closing (Preview/PreviewWndVideo.cpp)
    /// With bKeepState the cell keeps what it shows until the first frame. bLift: the access channel is a lift's.
    int StartVideo(bool bKeepState = false, bool bLift = false);
    /// With bReopen the last picture stays for a start that follows.
    int CloseVideo(bool bReopen = false, bool bShowStopped = false);
    int ReopenVideo(const SiteChannelInfo_t& key, int iStreamType, int iChannelNumber);
    /// Tries again in a window that does not play.
    int RefreshVideo();
    /// Opens again what was open last.
    int RestoreVideo();
    /// Closes the video and forgets the channel.
    int CloseWnd();
    /// The window stops showing an alarm.
    void CloseForManager();
    /// No page is ever laid over a live window here, so there is none to take away and no video to restart: the
    /// window only reports itself selected, as it does after such a page.
    void CloseEmbeddedWeb() { EmitWndGeneralEvent(WndEvent_Selected, 0, 0); }
    /// Ends the window's talk for the manager, which hears of it by WndEvent_TalkStopped.
    void StopTalkForManager();
    /// After the window's talk or stream changed: bars, tip and PTZ button as the focus wants them. Returns 0.
    int RefreshWndState(bool bFocusedWnd);
    bool CheckChannelRight() override;
    /// After the channel's record has changed.
    ChannelChange_t CheckChangedChannel();
    /// Chooses the stored installation mode again, which ends a view the channel no longer supports.
    void RestoreFisheyeMode();

    // Dewarping a fisheye camera's picture (Preview/PreviewWndCovers.cpp)
    static constexpr int OnvifFisheyeDetectMs = 2000;
    /// The dewarped picture has its size only after a while.
    static constexpr int FisheyeSettleMs = 500;
    /// The mount that is set ends dewarping; another one dewarps for it.
    void SetFisheyeInstallMode(int iMode);
    /// The cell takes the size of the dewarped picture.
    void ApplyFisheyeResolution();
    /// The saved view of a channel and the circle calibrated for it; both stay empty for an unknown channel.
    static void ReadOnvifFisheyeRecord(const QString& strChannelId, FisheyeRecord_t& info,
                                       VideoLogical::FisheyeCircle_t& circle);
    void OnOnvifPaintFishEyeCircleParameter(int x, int y, int r, unsigned int widthRatio, unsigned int heightRatio);
    void OnOnvifFisheyeDetectTimeOut();
    int ShowExchangeStream(int iStreamType, bool bKeepType);
    /// True when the result has a text, and it was shown.
    bool ShowErrorNotify(int iResult);

    // Bars (Preview/PreviewWndToolBar.cpp, Preview/PreviewWndBottomBar.cpp)
    void ShowWndBars(bool bShow);
    void CreateToolBar() override;
    void DestroyToolBar() override;
    void RefreshToolBarButtons();
    void UpdateToolBarStatus() override;
    /// The stream's codec, size and bit rate.
    void UpdateToolBarTitle();
    void UpdateToolBarState(bool bShow);
    void CreateBottomBar() override;
    void DestroyBottomBar() override { DestroyCover(m_pBottomBar); }
    /// Gives the bar an intercom's buttons, whose clicks go to sgnBottomBarBtnClicked.
    void SetupBottomBar();
    void UpdateBottomBarStatus() override;
    void UpdateBottomBarVisible(bool bShow);
    CPreviewWndBottomBar* GetPreviewBottomBar() const;
    const CustomButtons& GetCustomButtons() const { return m_customButtons; }
    void SetLinkChannels(const std::vector<std::string>& vecChannelIds, int iShown);
    /// How the selector draws a linked channel: 1 fisheye, 2 thermal, 3 battery camera on mobile data, 0 by its
    /// records, as any other channel.
    int GetLinkChannelIconKind(const std::string& strChannelId) const;
    void OnCloseBtnClicked();

    // The PTZ column and the covers (Preview/PreviewWndCovers.cpp)
    void CreateSideBar() override;
    void DestroySideBar() override { DestroyCover(m_pSideBar); }
    /// It shows only while the camera's PTZ Control is on.
    void UpdateSideBarVisible(bool bShow);
    CWndRightBar* GetSideBar() const;
    /// The bottom bar's Stop: ends the tour, the pattern recording and the pattern that run on the camera.
    void StopPtzAction();
    void OnSleepMessage(SleepMessage_e eMessage) override;

    // Snapshots and recording (Preview/PreviewWndCapture.cpp)
    int SnapPicture(bool bCheckRight) override;
    /// A snapshot that asks the user's right first.
    int SnapPictureDefault() { return SnapPicture(true); }
    int LocalRecord(bool bStart, int iSequence) override;
    bool IsLocalRecording() const override;
    bool GetTrackStatus() const override;
    /// Answered by WndEvent_FyndraCaptureReady or WndEvent_FyndraCaptureFailed.
    void CapturePreviewSearchPicture();

    // Searching by the picture (Preview/PreviewWndSearch.cpp)
    /// Freezes the picture under a frame matting cover, on which a rectangle is searched by.
    void StartManuSnapSearch();
    /// Ends the matting and goes back to live video.
    void ExitManuSnapSearch();
    using CBaseVideoWnd::ShowFrameMatting;
    void ShowFrameMatting(bool bRecreate);
    void CaptureManuSearchPicture();
    /// Closes the live video and shows the captured frame in the quick target search window.
    void OpenFyndraSearch(const SnapSearchInfo_t& info);
    void CloseFyndraWnd();
    /// Lets the quick target search window start its frame matting.
    void StartQuickSearchMatting();
    /// The quick target search control's name for StartQuickSearchMatting.
    void StartFyndraMatting() { StartQuickSearchMatting(); }
    void ShowCutImageError(int iResult);
    /// After the area entered full screen: a drawing in progress goes on on a new cover; the cell is laid out again.
    void UpdateWndLayout();

    // Sound and talk (Preview/PreviewWndTalk.cpp)
    void OnSoundCommand();
    void OnTalkCommand(AudioTalkLogical::TalkKind_e eKind);
    int StartWndTalk(bool bStart, AudioTalkLogical::TalkKind_e eKind);
    void PlayIPSpeakerAudio();
    void StopIPSpeakerAudio();
    /// Tool-bar Intercom: the talk, or the operation list of the speaker bound to the camera.
    void OnIntercomButton();
    /// A row of the speaker's operation list: talk, broadcast, play or stop its audio.
    void OnIPSpeakerOperation(int nOperationType);
    CIPSpeakerOperationWgt* GetIPSpeakerOperationWgt() const { return m_pSpeakerOperations; }
    /// Silences the window if it shows a body camera.
    void CloseAudioOfKind9();
    std::optional<bool> QueryTrackItem(TrackItem_e eItem) const override;
    bool ResumeTrackTalk() override;

    // The mouse and the camera (Preview/PreviewWndInput.cpp)
    int ToggleDigitalZoom(bool bLeave) override;
    /// iUse is a PtzMouseUse_e.
    void OnPtz3DSiteStatus(int iUse);
    void SetWndPtz3DSite(bool bEnable);
    void SetWndPtzMouseSim(bool bEnable);
    void ResetPtzModes(const PtzMarks_t& marks);
    /// Lets the user drag a region for the host; fails without a cell.
    int SetVideoCallBackEnable(bool bOn);
    /// Centres the selected detail of a split picture.
    void SendCenterPoint(const QPoint& point);
    void SetDrawingMode(PreviewLogical::DrawingMode_e eMode);

    // Menu commands (Preview/PreviewWndMenu.cpp), in the order of the menu's operations
    void OnImageOverlayCommand();
    void OnOpenBarrierCommand();
    void OnRemoteRecordCommand();
    void OnDigitalZoomCommand();
    void OnContinuousSnapshotCommand();
    void OnDetailedTagCommand();
    void OnAudioInputCommand(int iAudioInput);
    void OnStreamTypeCommand(int iStreamType);
    void OnRealTimePriorityCommand();
    void OnFluencyPriorityCommand();
    void OnBalancePriorityCommand();
    void OnCustomPriorityCommand();
    void OnIvsOverlayCommand(int iType, bool bOn);
    void OnPrivacyProtectionCommand();
    void OnAdjustLocalImageCommand();
    void OnAdjustDeviceImageCommand();
    void OnAlarmOutputSwitchCommand(const QString& strChannelId, bool bOn);
    void OnAlarmOutputCommand();
    void OnAudioLightCommand();
    void OnDeviceIntercomCommand();
    void OnInstallationModeCommand(int iMode) { SetFisheyeInstallMode(iMode); }
    void OnFisheyeViewCommand(int iView, int iParam);
    void OnAddFavoriteCommand(bool bAll);
    // OnAlarmWindowCommand is the base window's.
    void OnWindowModeCommand(int iMode);
    void OnLinkageTrackingCommand();
    void OnPosStyleCommand();
    void OnPosOverlayCommand(bool bOn);
    void OnStreamSwitchACommand();
    void OnStreamSwitchBCommand();
    void OnDoorCommand(bool bOpen);
    /// A live window has no recording to put on the wall.
    void OnVideoWallPlaybackCommand() {}
    void OnANPRPictureCommand();
    void OnTimeSyncCommand();
    void OnCloseVideoCommand();
    void OnWiperCommand();
    void OnPanoramaCommand();
    /// The area's door control, for a camera that belongs to a door.
    int SetDoorControl(CDoorControl* pControl);
    /// The area's video calls: while one runs, the window's sound stays off.
    int SetIntercomControl(CVideoIntercomControl* pControl);
    /// Whether the last talk result while the window tracked was a failure.
    bool IsTalkFailed() const { return m_bTalkFailed; }

    // The menu's operations, each of them the command above
    void OnMenuShowCapture() override { OnImageOverlayCommand(); }
    void OnMenuOpenBarrier() override { OnOpenBarrierCommand(); }
    void OnMenuRecord() override { OnRemoteRecordCommand(); }
    void OnMenuZoom() override { OnDigitalZoomCommand(); }
    void OnMenuConCapturePic() override { OnContinuousSnapshotCommand(); }
    void OnMenuTag() override { OnDetailedTagCommand(); }
    void OnMenuAudioSelection(int iAudioInput) override { OnAudioInputCommand(iAudioInput); }
    void OnMenuStreamType(int iStreamType) override { OnStreamTypeCommand(iStreamType); }
    void OnMenuQualityRealtime() override { OnRealTimePriorityCommand(); }
    void OnMenuQualityFile() override { OnFluencyPriorityCommand(); }
    void OnMenuQualityPoise() override { OnBalancePriorityCommand(); }
    void OnMenuQualityUser() override { OnCustomPriorityCommand(); }
    void OnMenuIvsOverlay(int iOverlayKind, bool bOn) override { OnIvsOverlayCommand(iOverlayKind, bOn); }
    void OnMenuPrivacyRecover() override { OnPrivacyProtectionCommand(); }
    void OnMenuAdjust() override { OnAdjustLocalImageCommand(); }
    void OnMenuDevAdjust() override { OnAdjustDeviceImageCommand(); }
    void OnChannelOperation(const QString& strChannel, bool bFlag) override
    {
        OnAlarmOutputSwitchCommand(strChannel, bFlag);
    }
    void OnMenuAlarmOutControl() override { OnAlarmOutputCommand(); }
    void OnMenuAudioLightControl() override { OnAudioLightCommand(); }
    void OnMenuDeviceIntercom() override { OnDeviceIntercomCommand(); }
    void OnMenuInstallMode(int iMount) override { OnInstallationModeCommand(iMount); }
    void OnMenuFishShowModel(int iShowMode, int iViewMode) override { OnFisheyeViewCommand(iShowMode, iViewMode); }
    void OnMenuAddToFavorite(int iAllChannels) override { OnAddFavoriteCommand(iAllChannels != 0); }
    void OnMenuWindowMode(int iMode) override { OnWindowModeCommand(iMode); }
    void OnMenuScreenModeTrack() override { OnLinkageTrackingCommand(); }
    void OnMenuSetPosStyle() override { OnPosStyleCommand(); }
    void OnMenuPosOverlay(bool bOn) override { OnPosOverlayCommand(bOn); }
    void OnMenuCrowdMap() override { OnStreamSwitchACommand(); }
    void OnMenuCarCrowd() override { OnStreamSwitchBCommand(); }
    void OnMenuDoor(bool bOpen) override { OnDoorCommand(bOpen); }
    void OnMenuPlaybackMatrix() override { OnVideoWallPlaybackCommand(); }
    void OnMenuAnprPicState() override { OnANPRPictureCommand(); }
    void OnMenuDeviceTiming() override { OnTimeSyncCommand(); }
    void OnMenuCloseVideo() override { OnCloseVideoCommand(); }
    void OnWiper() override { OnWiperCommand(); }
    void OnMenuPanoramaStitching() override { OnPanoramaCommand(); }

signals:
    /// The user asked to talk with the device of the window's channel.
    void SignalDeviceTalk();
    // For the intercom window that holds this one
    void sgnBottomBarBtnClicked(int nWndIndex, int nBtnIndex);
    void sgnSetBottomToolBarVisible(bool bVisible);
    void sgnOnUpdateIntercomBtnState();
    void sgnQuerySoftTriggerResult();
    /// The user chose the under-vehicle scanner among the linked channels.
    void sgnOpenUVSSChannel();

protected:
    void OnWndEvent(int iWndIndex, Wnd_ActiveEvent_e eEvent, const QVariant& param1, const QVariant& param2) override;
    void OnEnterDelayed() override;
    void OnMaskMouseRelease(int x, int y) override;
    int ZoomByWheel(int iSteps) override;
    /// A camera with a zoom lens zooms itself; the others have their picture enlarged.
    int OnWheelZoomEvent(int iWndIndex, int iSteps) override;
    void HandleSelectWheel(int iSteps) override { OnPtzMouseWheel(iSteps); }
    void OnFisheyeViewChosen() override;
    void OnLinkChannelSelect(const QString& strChannelId) override;

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void enterEvent(QEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

    // The badge of a running talk or broadcast (Preview/PreviewWndAudioState.cpp)
    void CreateAudioStateWidget() override;
    void DestroyAudioStateWidget() override;
    void UpdateAudioState(bool bShow) override;
    void PlaceAudioStateWidget();

private:
    using PictureInfo_t = PreviewLogical::IPreviewObserver::PictureInfo_t;

    QString ChannelId() const;
    /// With the channel's id and its session, if there is a channel.
    void EmitChannelEvent(Wnd_GeneralEvent_e eEvent);
    bool HasWndOption(quint32 uOption) const;
    bool KeepsVideoOnClose() const;
    QString ErrorText(const QString& strFallback, int iResult, bool bNameCode = true) const;
    void ShowPlayStatus(int iStatus);
    void ShowEmptyCell();
    void ShowTip(const QString& strTip);
    void UpdateSurfaceInfo();
    void UpdateIvsData();
    void OnReOpen4KSplit();

    // Starting and closing
    void OnVideoRequested(OpenMode_e eMode);
    /// While the window shows a channel, the area routes that channel's detections and faces to it.
    void SubscribeEvents(bool bOn);
    void CloseLiveStream(bool bReopen);
    void ResetPicture();
    void ReportVideoState(bool bOpened);
    int OpenAgain(bool bKeepState = false);
    void HandleSwitchStreamResult(int iResult);

    // The control's reports (Preview/PreviewWndEvents.cpp)
    void OnGeneralPreviewEvent(GeneralPreviewEvent_e eEvent, const QVariant& param1, const QVariant& param2);
    bool HandleStreamEvent(GeneralPreviewEvent_e eEvent, const QVariant& param1, const QVariant& param2);
    void HandleFeatureEvent(GeneralPreviewEvent_e eEvent, const QVariant& param1, const QVariant& param2);
    void OnDealWithStreamResult(int iResult);
    /// The running stream failed.
    void OnNotifyStreamRunState(int iResult);
    /// The logic closed the stream.
    void OnNotifyCloseStream(int iResult);
    /// The analysis data follow what the cell and the control need now.
    void OnNotifyQueryChannelRight();
    /// The stream's picture size changed while its fisheye is dewarped.
    void ApplyVideoResolutionChange(int iWidth, int iHeight);
    /// The camera tours or tracks: the tool bar offers Visual Tracking.
    void OnCruiseOrTrackStatusChange(bool bOn);
    void ShowStreamLost(int iStatus, const QString& strTip);
    void OnRealFirstStreamOccour();
    void OnNotifyFirstStreamParse(int iResult);
    void LocatePreset();
    void HandlePeriodRight(bool bRight);
    void HandleCustomButtons(int iResult, int iSequence);
    std::string LinkedChannelId() const;
    void OnvifRestoreFisheyeState();
    void ReportFisheyeTrackState(bool bOn);

    // Bars
    bool IsSmallBar() const;
    void PlaceBars();
    void RefreshShownBars();
    void HideBarsWhenLeft();
    /// The pointer lies over the window's place, but on another top-level window (a notice) standing over it.
    bool IsPointerOnAnotherWindow() const;
    /// The tracking cover lies over the picture, so the pointer on it counts as the pointer on the window.
    void HandleToolBarEvent(QEvent* pEvent);
    /// Whether a button of the tool bar is held down.
    bool IsToolBarPressed() const;
    /// Off the window where the bars float, off the picture where they lie in it.
    bool IsPointerOffPicture() const;
    ToolBarState_t GetToolBarState() const;
    void ShowPlayingButtons();
    bool IsPtzControlOn() const;
    void OnWndToolBarBtnClicked(int nWndIndex, int nBtnIndex);
    void RunToolBarCommand(int iBtnId);
    void OnMouseSimulatorButton();
    void OnVisualTrackButton();
    /// iDirection is 1 for the next point, 2 for the previous.
    void OnVisualTrackStep(int iDirection);
    void OnPtzControlButton();
    void BuildBottomBar(int iMask);
    void UpdateCustomButtons();
    void UpdatePtzStatusButton();
    void UpdateBottomBarLinkChannel();
    int GetLinkBarMask() const;
    void OnWndBottomBarBtnClicked(int nWndIndex, int nBtnIndex);
    void OnAlarmManagementButton();
    void OnCustomButton(int iId);

    // Covers
    void ShowExchangeCover(int iStreamType);
    void HideExchangeCover();
    /// The corner where the pictures of the channel's events come, shown for the kinds of its stream state.
    void ShowStateCover(int iStreamState);
    void ShowSwitchVideoButton();
    /// The exchange strip, the switch-video button and the fisheye link cover belong to the stream that showed them.
    void DestroyStreamShades();
    void OnPlaySwitchVideo();
    /// 48 px high above the bottom bar.
    void PlaceExchangeStreamCover();
    void PlaceShades();
    /// Sets the sleep masks up for the channel that is about to open.
    bool WaitsForSleepingDevice();
    void FisheyePtzSmartTrack(const QPoint& point);
    void HideFishLinkCover();
    void CaptureOnvifFisheyePicture();
    void OnNotifyOnvifFishEyeFyndraCapturePicture(int iResult);

    // Captures
    void OnNotifyCapturePicture(int iSessionId, int iResult, const PictureInfo_t& picture);
    QString SnapshotFailureText(int iResult, const PictureInfo_t& picture) const;
    void OnNotifyTempCapturePicture(int iResult, const PictureInfo_t& picture);
    void OnNotifyFyndraCapturePicture(int iResult, VideoLogical::CaptureType_e eType, const QString& strPath);
    void OnManualSearchCaptured(const QString& strPath);
    void SearchByDrawnRect(const QRect& rect, Wnd_GeneralEvent_e eEvent);
    void OnBodySearchByPic(const QRect& rect) { SearchByDrawnRect(rect, WndEvent_BodySearchByPic); }
    void OnFaceSearchByPic(const QRect& rect) { SearchByDrawnRect(rect, WndEvent_FaceSearchByPic); }
    void OnVehicleSearchByPic(const QRect& rect) { SearchByDrawnRect(rect, WndEvent_VehicleSearchByPic); }
    void ShowRecordFailure(bool bStarting, int iResult);
    void RequestTag(bool bQuick);
    void HandleTagRequest(bool bHasPlan);
    void AddDetailedTag(qint64 tTag, bool bHasPlan);
    qint64 ToChannelTime(qint64 tUtc) const;

    // Talk
    bool IsInIntercomCall() const;
    /// Keeps whether a talk of a tracking window failed.
    void NoteTalkResult(int iResult);
    bool AskTalkMedia();
    void ShowTalkMediaNotice(const QJsonArray& values);
    void ShowTalkError(const QString& strFallback, int iResult);

    // Input
    void OnPlayStatusButton();
    void OnPictureRelease(const QPoint& point);
    void OnPointerMove(const QPoint& point);
    void OnPtzMouse(bool bMove, qint64 packedCommand);
    /// Shows the gesture while the mouse steers the camera.
    void FeedPtzSimulateWnd(bool bMove);
    void HidePtzSimulateWnd();
    void OnPtzMouseWheel(int iSteps);
    void OnPtzMouseWheelTimeOut();
    void ShowTrackingError(int iResult);
    void RefreshScaleWhenNeed();
    void OnRectSelected(const QRect& rect);
    /// The answer of the 3D positioning, or WndResult_Failed without a control.
    int OnSelectRange(const QRect& rcRange);
    void OnVideoWndClick(int nWndNum, int nPointX, int nPointY);
    void AddDrawingPoint(const QPoint& point);

    // The menu
    std::optional<PreviewMenuInfo_t> GetMenuInfo() const;
    void SetPlayPriority(VideoLogical::PlayPriority_e ePriority, const QString& strFailure);

    QPointer<CPreviewControl> m_pControl;
    PreviewParam_t m_stuPreviewParam;
    ReopenInfo_t m_reopenInfo;
    OpenMode_e m_eOpenMode = OpenMode_Closed;
    int m_iSwitchStreamType = 0; // asked for last
    bool m_bShowStopped = false;
    bool m_bStoppedByHide = false;

    bool m_bPtzMarks = false;
    bool m_bReportSize = false;
    bool m_bWheelZoom = true;
    bool m_bPointQuery = true;

    CPreviewWndToolBar* m_pToolBar = nullptr;
    CExchangeStreamWgt* m_pExchangeCover = nullptr;
    CSwitchVideoWgt* m_pSwitchVideo = nullptr;
    CFishLinkCover* m_pFishLinkCover = nullptr;
    CAudioStateWgt* m_pAudioState = nullptr;
    CIPSpeakerOperationWgt* m_pSpeakerOperations = nullptr;
    CustomButtons m_customButtons;
    bool m_bOnMap = false;
    bool m_bCruiseOrTrack = false;
    QPointer<QObject> m_pDetectionControl; // a CDetectionEventControl
    QPointer<QObject> m_pFaceControl;      // a CFaceControl

    bool m_bContinuousSnapshot = false;
    bool m_bQuickTag = true;
    PreviewLogical::Drawing_t m_drawing;
    bool m_bShapeOpen = false; // a line or a rectangle follows the pointer until the second click
    QTimer m_ptzWheelTimer;
    QTimer m_splitRestoreTimer;
    QTimer m_onvifDetectTimer; // after an ONVIF camera's view was restored, while its stream plays

    void CloseANPRStream();
    CANPRControl* AnprControl() const;
    /// The area hands the camera's plate recognitions on to the live windows that show it.
    bool SharesANPRLogicChannel() const;
    void OpenANPRPreview();
    void ReleaseANPRPreview();
    QPointer<QObject> m_pAnprControl;     // a CANPRControl
    QPointer<QObject> m_pDoorControl;     // a CDoorControl
    QPointer<QObject> m_pIntercomControl; // a CVideoIntercomControl
    /// The last talk result of a tracking window was a failure.
    bool m_bTalkFailed = false;
    SiteChannelInfo_t m_anprKey; // of the open picture stream
    QTimer* m_pAnprTimer = nullptr;
};

} // namespace WindowModule
