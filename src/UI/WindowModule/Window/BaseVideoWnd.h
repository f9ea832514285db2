#pragma once

#include "WindowModule/Cell/WndZoomManager.h"
#include "WindowModule/Control/Video/ViewFiles.h"
#include "WindowModule/Cover/WndCover.h"
#include "WindowModule/Window/BaseWnd.h"
#include "WindowModule/Window/ShowIvsRule.h"
#include "WindowModule/Window/VideoWndRecords.h"
#include "api/group/DeviceTypes.h"

#include <QTimer>

#include <optional>

namespace RemoteConfigLogical {
struct DeviceCommuicaTionInfo_t;
}

namespace Vicore {
class CDeviceCommunicationObserver;
}

namespace MonitorUI {
class CFrameMatting;
class CMixLineAndAreaSearchCover;
class CPtzSimulateMouseWnd;
class CVisualTrackCover;
} // namespace MonitorUI

namespace WindowModule {

class CBaseVideoControl;
class CCapturePicWgt;
class CFyndraWnd;
class CSingleWnd;
class CVideoWndToolBar;
class CWndBottomBar;
class CLinkChannelWgt;
enum class FisheyeEvent_e;
class CSleepDeviceControll;
class CSleepDeviceMask;
class CSleepMask;
class CVisualTrackCheck;
class CWillSleepMask;
class CWndOverlay;
struct SnapSearchInfo_t;
struct VideoMenuInfo_t;

enum SelectKind_e : int {
    SelectKind_DigitalZoom = 0,
    SelectKind_PtzPosition = 1,
    SelectKind_Region = 2,
};

/// What the live and playback windows share: the cell with its surface, digital zoom, and the covers over the picture.
class CBaseVideoWnd : public CBaseWnd, public IShowIvsRule
{
    Q_OBJECT

public:
    explicit CBaseVideoWnd(QWidget* pParent = nullptr);
    ~CBaseVideoWnd() override;

    /// Null before a control is attached, and after the window was released.
    virtual CBaseVideoControl* GetVideoControl() const { return nullptr; }
    virtual int SnapPicture(bool bNotify) = 0;
    virtual int LocalRecord(bool bStart, int iSequence) = 0;
    virtual bool IsLocalRecording() const = 0;
    /// What the visual tracking check copies into the first flag of the state record: the window records.
    virtual bool GetTrackStatus() const { return false; }

    // CBaseWnd
    bool IsLiveWnd() const override { return true; }
    void SetWndIndex(int iWndIndex) override;
    void SetWndHidden(bool bHidden) override { SetWndShown(!bHidden); }
    /// Also the cell's, which starts the drags and takes the drops over the picture.
    void SetDragEnabled(bool bEmbedded) override;
    void SetCellEmbedded(bool bEmbedded);

    // IShowIvsRule. Each window kind answers for itself.
    bool CanShowIvsRule() const override { return true; }
    bool IsIvsRuleForced() const override { return false; }
    bool CanShowIvsTarget() const override { return true; }

    // The cell. It exists as long as the window does.
    CSingleWnd* GetCell() const { return m_pCell; }
    /// The surface shows only while the window is part of the split; until then the request is remembered.
    void SetSurfaceVisible(bool bVisible);
    void SetWndShown(bool bShown);
    bool IsWndShown() const { return m_bShown; }
    void RefreshCellLayout();
    void GetVideoRectAndPos(QRect& rect, QPoint& pos) const;
    QRect GetCellGlobalRect() const;
    QRect GetCellParentRect() const;
    void ClearSelectRect();
    /// A waiting cell ignores double clicks.
    void SetCellWaitFlag(bool bWaiting);
    void SetCellMouseTracking(bool bOn);
    void SetCellZoomMode(bool bOn);
    bool IsCellZoomMode() const;
    int AddCellClipRegion(const QRegion& region);
    void UpdateCellClipRegion(int id, const QRegion& region);
    void RemoveCellClipRegion(int id, bool bMaskRg);
    void SetMouseEventForwarding(bool bOn);

    // Selecting and digital zoom (BaseVideoWndZoom.cpp)
    void SetSelectMode(bool bOn, SelectKind_e eKind);
    /// While it is on, a dragged rectangle zooms in.
    void SetZoomSelectMode(bool bOn) { m_bZoomSelect = bOn; }
    bool IsZoomSelectMode() const { return m_bZoomSelect; }
    /// From the picture as it is shown, zoom included, to the pixels of the stream.
    QRect MapRectToVideo(const QRect& rect, const QSize& pictureSize) const;
    virtual void ResetDigitalZoom();

    // How the control's picture is shown (BaseVideoWndPicture.cpp)
    /// Enters the mode in which a dragged rectangle zooms in; leaves it, and the zoom, when it is on or with bLeave.
    virtual int ToggleDigitalZoom(bool bLeave);
    void OnMenuZoom() override { ToggleDigitalZoom(false); }
    /// Choosing the mount that is set ends dewarping.
    void OnMenuInstallMode(int iMount) override;
    void OnMenuFishShowModel(int iShowMode, int iViewMode) override;
    void OnMenuAdjust() override;
    void OnMenuCrowdMap() override;
    void OnMenuCarCrowd() override;

    // Commands of both kinds (BaseVideoWndCommands.cpp)
    /// iMode is a ProportionMode_e.
    void SetDisplayScale(int iMode);
    void ToggleLocalRecord();
    void OnMenuAudioSelection(int iAudioInput) override;
    void OnMenuIvsOverlay(int iOverlayKind, bool bOn) override;
    void OnMenuPrivacyRecover() override;
    void OnMenuDeviceTiming() override;

    // Switches
    void SetKeepDisplayRect(bool bKeep) { m_bKeepDisplayRect = bKeep; }
    bool IsKeepDisplayRect() const { return m_bKeepDisplayRect; }
    void SetStartConfigFlag(bool bOn) { m_bStartConfig = bOn; }
    bool GetStartConfigFlag() const { return m_bStartConfig; }
    /// Whether opening a tool window gives the activation back to the window's top level.
    void SetActivateParent(bool bActivate) { m_bActivateParent = bActivate; }
    bool IsActivateParent() const { return m_bActivateParent; }
    /// While it is set, the close button leaves closing to the host.
    void SetToolBarFlag(bool bOn);
    bool GetToolBarFlag() const { return m_bToolBarFlag; }
    void SetImgOverlayEnabled(bool bEnabled);
    bool IsImgOverlayEnabled() const { return m_bImgOverlay; }

    // Records and the view history (BaseVideoWndRecords.cpp)
    WndStateRecord GetWndStateRecord() const { return m_stateRecord; }
    void SetWndStateRecord(const WndStateRecord& record);
    const WndVideoRecord& GetWndVideoRecord() const { return m_videoRecord; }
    void SetWndVideoRecord(const WndVideoRecord& record) { m_videoRecord = record; }
    const WndDisplayRecord& GetDisplayRecord() const { return m_displayRecord; }
    void SetDisplayRecord(const WndDisplayRecord& record) { m_displayRecord = record; }
    /// Pushes the record, or steps and returns in it the view to show.
    void UpdateViewHistory(ViewHistoryOp_e eOp, ViewHistoryRecord& record, bool bNotify);
    bool IsBackHistoryEmpty() const;
    bool IsBackHistoryFull() const;
    bool IsForwardHistoryEmpty() const { return m_forwardHistory.empty(); }
    bool IsForwardHistoryFull() const;
    void GetViewHistory(ViewHistory& back, ViewHistory& forward) const;
    void SetViewHistory(const ViewHistory& back, const ViewHistory& forward);
    void ClearViewHistory() { SetViewHistory({}, {}); }
    /// Positive, and shared by all video windows.
    static int NextSequenceId();

    // Cache files (BaseVideoWndRecords.cpp)
    static QString GetVideoCaptureDir();
    /// Saves a part of a picture file and returns the new file's name; empty on any failure.
    static QString SaveFyndraZoomCapture(const QString& strPicturePath, const QRect& rect);

    // Bars (BaseVideoWndCovers.cpp)
    virtual void CreateToolBar() {}
    virtual void DestroyToolBar() {}
    virtual void CreateBottomBar() {}
    virtual void DestroyBottomBar() {}
    virtual void CreateSideBar() {}
    virtual void DestroySideBar() {}
    virtual void CreateAudioStateWidget() {}
    virtual void DestroyAudioStateWidget() {}
    virtual void UpdateAudioState(bool /*bShow*/) {}
    void SetBottomBar(CWndCover* pBar) { m_pBottomBar = pBar; }
    void SetSideBar(CWndCover* pBar) { m_pSideBar = pBar; }
    void PlaceBottomBar();
    void ClearBottomBarTexts();
    void PlaceSideBar();
    void ResizeSideBar();
    /// Where the PTZ column stands in the window while it is shown; null otherwise.
    QRect ShownSideBarRect() const;
    void RemoveSideBar() { DestroySideBar(); }
    void ConnectCoverReCreate(CWndCover* pCover);
    static QString ElideText(const QString& strText, const QRect& rect, const QFontMetrics& metrics);

    // The picture of an event in the top-right corner, for 5 s after the last one (BaseVideoWndCapture.cpp)
    /// iKind is a CaptureHost_e, which also chooses the cover; iFlag 1 gives the upright shape of a person. Only a
    /// door picture takes the value, its event's description. Returns 0.
    int ShowEventPicture(const QPixmap& picture, int iKind, int iFlag, const QVariant& value);
    /// Makes the widget for a window of kind iKind when there is none; iPicType is a CaptureShow_e.
    void ShowCaptureWidget(int iKind, int iPicType);
    CCapturePicWgt* GetCaptureWidget() const;
    void PlaceCaptureWidget();
    void HideCaptureWidget();

    // Sleep masks and the veil (BaseVideoWndMasks.cpp). They lie under the bars and follow the window by themselves.
    CSleepDeviceControll* GetSleepDeviceControl() const { return m_pSleepDeviceControl; }
    /// A new control without parent, which the caller deletes with DestroySleepDeviceControl.
    CSleepDeviceControll* CreateSleepDeviceControl();
    void DestroySleepDeviceControl(CSleepDeviceControll* pControl);
    /// Deletes the window's own control, as the window is taken down.
    void ReleaseSleepDeviceControl();
    /// Takes the matting and rule covers out of the tool-window list; the window still releases them.
    void RemoveSearchCoversFromToolList();
    /// Creates the mask only when bShow is set and there is none yet; *pCreated tells whether this call did.
    CSleepDeviceMask* ShowSleepDeviceMask(bool bShow, int* pCreated = nullptr);
    CWillSleepMask* ShowWillSleepMask(bool bShow, int* pCreated = nullptr);
    void HideSleepDeviceMask();
    void HideWillSleepMask();
    /// The channel of an active device-asleep mask and its session; empty and -1 without one.
    void GetSleepDeviceMaskInfo(QString& strChannelId, int& iSessionId) const;
    /// Builds both masks anew, in the state they were in.
    void RecreateSleepMasks();
    void PlaceSleepMasks();
    /// What the masks ask of the window: kinds 1, 2, 4 and 5.
    virtual void OnSleepMessage(SleepMessage_e /*eMessage*/) {}
    void ShowFloatWidgets(bool bFullScreen) override;
    // The veil over the whole window
    void CreateOverlay();
    void SetOverlayVisible(bool bVisible);
    void RecreateOverlay();
    void DestroyOverlay();
    void PlaceOverlay();

    // Searching on the picture: the quick target search window and the covers (BaseVideoWndSearch.cpp)
    /// Created once, hidden, over the cell's picture.
    CFyndraWnd* CreateFyndraWnd();
    CFyndraWnd* GetFyndraWnd() const;
    bool IsFyndraSearchEnabled() const override;
    /// Lays the search window over the picture in place of the video surface, or takes it away again.
    void ShowFyndraWnd(bool bShow);
    void DestroyFyndraWnd();
    /// Places the matting cover again: the search window's while its search runs, else the window's own.
    void UpdateFyndraMatting();
    void ResetFyndraSearch();
    /// A new frame matting cover, which the caller keeps as the window's.
    MonitorUI::CFrameMatting* ShowFrameMatting(int iMenuMask, bool bWithParent);
    MonitorUI::CFrameMatting* GetFrameMatting() const;
    bool IsMattingActive() const;
    void PlaceMattingCover();
    void PlaceMixLineCover();
    MonitorUI::CMixLineAndAreaSearchCover* GetMixLineCover() const;
    MonitorUI::CVisualTrackCover* ShowVisualTrackCover();
    MonitorUI::CVisualTrackCover* GetVisualTrackCover() const;
    void DestroyVisualTrackCover();
    void SetVisualTrackVisible(bool bVisible);
    /// Sizes the tracking cover to the picture, and tells it the digital zoom.
    virtual void UpdateTrackCoverGeometry();

    // The cover that shows the PTZ steering gesture over the picture (BaseVideoWndCovers.cpp)
    /// Created once, hidden, as a child of the window.
    MonitorUI::CPtzSimulateMouseWnd* CreatePtzSimulateWnd();
    MonitorUI::CPtzSimulateMouseWnd* GetPtzSimulateWnd() const;
    /// Removes it, and builds it anew while the cell steers the camera by mouse.
    void RecreatePtzSimulateWnd();
    void DestroyPtzSimulateWnd();
    /// Lays it over the picture.
    void ResizePtzSimulateWnd();

    // What the visual-tracking check asks of a window kind
    CVisualTrackCheck* GetVisualTrackCheck() const { return m_pVisualTrackCheck; }
    /// Nothing for an item that the kind does not have. The base knows only local recording.
    virtual std::optional<bool> QueryTrackItem(TrackItem_e eItem) const;
    /// The check has written the state record; the control keeps a copy.
    virtual void OnTrackStateChecked(const WndStateRecord& record);
    /// Opens the talk in the camera that the track has moved to; false while the previous talk is still ending.
    virtual bool ResumeTrackTalk() { return true; }

signals:
    /// The rectangle being selected: every 100 ms, and once more when selecting ends.
    void SignalSelectRange(const QRect& rcRange);
    void SignalWindowMouseEvent(int iType, QEvent* pEvent, int64_t iVideoWndId);
    // The window's notices, shown by the message notifier
    void sgnShowNotify(const QString& strText);
    void sgnShowPictureNotify(const QString& strNotify, const QString& strPath);
    void sgnShowRecordNotify(const QString& strNotify, const QString& strPath);
    // Each asks for a cover to be placed again once the event that moved the window has been handled.
    void SignalUpdateMatting();
    void MixLineOrAreaSearchCover();
    void SignalUpdateTrackCover();
    void SignalUpdateSimulateWndSize();

protected:
    /// Lets go of the control the window had: its signals to this window and the rule drawing it was given.
    void ReleaseControl(CBaseVideoControl* pOld);
    /// Ties a new control to this window: the cell's index, the rule drawing and the sleep cover's managers.
    void BindControl(CBaseVideoControl* pControl);
    /// Every cell event, after the base has done its part.
    virtual void OnWndEvent(int iWndIndex, Wnd_ActiveEvent_e eEvent, const QVariant& param1,
                            const QVariant& param2) = 0;
    /// The pointer has rested in the window since StartEnterTimer.
    virtual void OnEnterDelayed() = 0;
    virtual void OnMaskMouseRelease(int /*x*/, int /*y*/) {}
    virtual void UpdateVisualTrackCover() {}
    virtual QSize AdjustMattingSize(QSize size) { return size; }

    /// Rules can be drawn over the picture as the stream shows it: not zoomed, not dewarped, no zoom rectangle pending.
    bool IsPictureAsStreamed() const;

    // Digital zoom. The store's key is the cell's video window id; a window registers it while its video runs.
    virtual int ZoomByWheel(int iSteps);
    virtual int ZoomToRect(int left, int top, int right, int bottom);
    virtual int ZoomByDragRect(int x1, int y1, int x2, int y2);
    virtual void ApplyZoomRect(const QRect& rect);
    virtual void HandleSelectWheel(int /*iSteps*/) {}
    virtual int OnWheelZoomEvent(int iWndIndex, int iSteps);
    virtual void OnSelectWheelEvent(int iWndIndex, int iSteps);
    virtual int OnZoomRectEvent(int iWndIndex, int left, int top, int right, int bottom);
    virtual int OnDragRectEvent(int iWndIndex, int left, int top, int right, int bottom);
    /// Stores the channel's zoom.
    virtual void OnDisplayRectChanged(quint64 videoWndId);
    void RegisterZoom();
    /// Ends the zoom but leaves the stored one, which RestoreDisplayRect brings back once the picture's size is known.
    void UnregisterZoom();
    void RestoreDisplayRect();
    CWndZoomManager& GetZoomManager() { return m_zoomManager; }

    // Fisheye. The cell's mouse input reaches the control by itself.
    void HandleFisheyeEvent(FisheyeEvent_e eEvent, const QVariant& param1);
    /// Dewarps as the channel was last seen, if it was and is not yet.
    /// With bCalibrated, for a circle that the user calibrated.
    void RestoreFisheyeState(bool bCalibrated = false);
    /// Gives the cell its ordinary layout back, once the control has stopped dewarping.
    void LeaveFisheye();
    void RestoreProportion();
    virtual void OnFisheyeViewChosen() {}
    /// True when the show mode differed and the control was asked for the new view.
    bool ChangeFisheyeView(int iShowMode, int iViewMode);

    // What both kinds do with their bars (BaseVideoWndBars.cpp)
    /// Signal and battery of a wireless camera, for as long as the bar shows.
    void ShowDeviceCommunication(CVideoWndToolBar* pBar);
    void HideDeviceCommunication(CVideoWndToolBar* pBar);
    /// The selector shows only with at least two channels, of which one is shown.
    void FillLinkChannels(CWndBottomBar* pBar, const std::vector<std::string>& vecChannelIds, int iShown);
    /// Made once, with the first list of linked channels.
    void CreateLinkChannelList();
    /// Marks the channel at iCurrent, unless it is -1.
    void ShowLinkChannelList(const CWndBottomBar* pBar, const std::vector<std::string>& vecChannelIds,
                             int iCurrent = -1);
    virtual void OnLinkChannelSelect(const QString& /*strChannelId*/) {}
    // The notifier's side of the notice signals. Nothing is shown without a text, or without a path.
    static void OnShowNotifyDlg(const QString& strText);
    static void OnShowPictureNotifyDlg(const QString& strText, const QString& strPath);
    static void OnShowRecordNotifyDlg(const QString& strText, const QString& strPath);

    // Steps of the commands (BaseVideoWndCommands.cpp). The checks tell the user what is missing.
    bool CheckOperateRight(GroupLogical::ChannelRight_e eRight) const;
    /// Notes that something starts or ends which is to go on in the next camera of a visual track.
    void MarkTrackItem(TrackItem_e eItem, bool bStarting);
    void OnRecordFinished(const QVariant& record);
    static QString SearchCachePath(const QString& strPrefix);
    // These need a control.
    void FillMenuInfo(VideoMenuInfo_t& info) const;
    bool CheckTagRight() const;
    /// Nothing when the user declines, or when this window was deleted meanwhile.
    std::optional<TagDetails_t> AskTagDetails(qint64 tmTag, bool bWarnNoPlan);
    /// Of a picture just taken; while zoomed, of the part that is shown.
    SnapSearchInfo_t DescribeCapture(const QString& strPath) const;

    void StartEnterTimer() { m_enterTimer.start(); }
    void StopEnterTimer() { m_enterTimer.stop(); }

    /// Hands a new cover, which has no parent, to the cell, and answers its sgnReCreate.
    void AddCover(const QRect& rect, CWndCover* pCover);
    /// Takes a cover from the cell, deletes it later and clears the pointer. Does nothing for a null one.
    template <typename Pointer>
    void DestroyCover(Pointer& pCover)
    {
        ReleaseCover(std::exchange(pCover, nullptr));
    }

    void resizeEvent(QResizeEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;
    /// Follows the bars for the tracking cover's margins.
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

    QPointer<CWndCover> m_pBottomBar;
    QPointer<CWndCover> m_pSideBar;
    CLinkChannelWgt* m_pLinkChannelList = nullptr; // refilled each time it is shown
    int m_iTempCaptureId = -1;                     // the capture that will stand in for a paused picture

    /// Takes a frame matting cover away: off its parent, off the cell and the tool windows, deleted later.
    void DropFrameMatting();
    void DropMixLineCover();
    /// Puts a search cover with these margins around the picture: into the cell where it can be embedded, else over
    /// it. Gives the picture's rectangle within the cover.
    QRect PlaceSearchCover(CWndCover* pCover, const QMargins& margins, bool bEmbeddable);
    /// Shows the tracking cover over the picture, or marks it invisible and hides it.
    void ApplyTrackCoverVisible(bool bVisible);
    /// The tracking cover keeps the heights of the shown tool bar and bottom bar free.
    void UpdateTrackCoverMargins();
    static QSize SizeForPictureRect(const QRect& rect) { return rect.size(); }

    QPointer<MonitorUI::CFrameMatting> m_pFrameMatting;
    QPointer<MonitorUI::CMixLineAndAreaSearchCover> m_pMixLineCover;
    QPointer<MonitorUI::CPtzSimulateMouseWnd> m_pPtzSimulateWnd;

protected slots:
    void OnMattingExit(int iMatType);
    void OnSwitchVisualTrackPoint(const QVariant& param1, const QVariant& param2);
    void OnFyndraWndEvent(int iWndIndex, WindowModule::Wnd_ActiveEvent_e eEvent, const QVariant& param1,
                          const QVariant& param2);
    void OnSingleWndEvent(int iWndIndex, WindowModule::Wnd_ActiveEvent_e eEvent, const QVariant& param1,
                          const QVariant& param2);

protected:
    /// A refused switch-on clears the cell's flag and, unless there is no picture yet, tells it after a moment.
    virtual bool EnableFisheye(bool bOn);

private slots:
    void OnSelectRangeTimeout();
    /// From the local image adjustment.
    void OnColorValueChange(const VideoLogical::VideoColor_t& color);
    void OnUpdateDeviceCommunication(const RemoteConfigLogical::DeviceCommuicaTionInfo_t& struInfo);
    void OnFisheyeErrorTipTimeOut();
    void OnEnterEventTimeout() { OnEnterDelayed(); }
    void OnUpdateSimulateWndSize() { ResizePtzSimulateWnd(); }
    void OnUpdateMatting();
    void OnUpdateMixLineCover();
    void OnUpdateTrackCover();
    /// The captured picture has hidden itself; nothing else is to follow.
    void OnCaptureWndHide() {}
    void OnReCreateCover(bool bAttachWindow);
    // What the pointer does on a sleep mask
    void OnMaskPopDialoActionSignal(WindowModule::Wnd_ActiveEvent_e eEvent, const QVariant& param1,
                                    const QVariant& param2);
    void OnMaskPopDialogPressPressClick(QPoint point);
    void OnMaskPopDialogPressRealseClick(int x, int y);

private:
    void HandleZoomInput(int iWndIndex, Wnd_ActiveEvent_e eEvent, const QVariant& param1, const QVariant& param2);
    void HandleFisheyeInput(Wnd_ActiveEvent_e eEvent, const QVariant& param1, const QVariant& param2);
    bool ShowFisheye(const FisheyeMode_t& mode, const FisheyeEptzList& vecEptz, bool bCalibrated = false);
    void ShowZoomLevel(int iLevel);
    /// What the control does at a zoom level: a zoomed picture stops the stream switches and redraws its rules.
    void TellControlOfZoom(int iLevel, bool bReapplyOverlays = true);
    void ReleaseCover(CWndCover* pCover);
    template <class Mask>
    Mask* CreateMask();
    template <class Mask>
    Mask* ShowMask(Mask*& pMember, bool bShow, int* pCreated);
    template <class Mask>
    void RemoveMask(Mask*& pMask);
    /// Rebuilds the mask that asked for it, in the state it was in.
    void RecreateSleepMask(CSleepMask* pMask);
    void PlaceMasks();
    std::vector<CSleepMask*> SleepMasks() const;
    /// The masks keep the window's bars clear.
    void TellMasksOfBar(const CWndCover& bar, bool bShown);
    void ReleaseSearchViews();

    CSingleWnd* const m_pCell;
    CWndZoomManager m_zoomManager;
    QTimer m_selectRangeTimer;
    QTimer m_enterTimer;
    QTimer m_fisheyeErrorTimer;        // makes one notice of several failures in a row
    std::pair<int, QRect> m_savedZoom; // level and region
    std::shared_ptr<Vicore::CDeviceCommunicationObserver> m_pCommunication;
    QPointer<CVideoWndToolBar> m_pCommunicationBar; // the bar whose labels show the signal and battery
    CSleepDeviceControll* m_pSleepDeviceControl = nullptr;
    CVisualTrackCheck* const m_pVisualTrackCheck;
    CSleepDeviceMask* m_pSleepDeviceMask = nullptr;
    CWillSleepMask* m_pWillSleepMask = nullptr;
    CWndOverlay* m_pOverlay = nullptr;
    QPointer<CFyndraWnd> m_pFyndraWnd;
    QPointer<CWndCover> m_pCaptureCover; // a CCapturePicWgt
    QPointer<MonitorUI::CVisualTrackCover> m_pVisualTrackCover;

    bool m_bShown = true;
    bool m_bSurfaceVisible = false;
    bool m_bZoomSelect = false;
    bool m_bKeepDisplayRect = true;
    bool m_bStartConfig = false;
    bool m_bActivateParent = true;
    bool m_bToolBarFlag = false;
    bool m_bImgOverlay = true;
    bool m_bOverlayVisible = false;

    WndStateRecord m_stateRecord;
    WndVideoRecord m_videoRecord;
    WndDisplayRecord m_displayRecord;
    ViewHistory m_backHistory; // its newest record is the present view
    ViewHistory m_forwardHistory;
};

} // namespace WindowModule
