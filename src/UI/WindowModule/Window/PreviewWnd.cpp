/*
 * Sets up a live video window around a control it borrows, decides what the cell shows, and
 * answers the pointer and resizing. SetPreviewControl comes first, since InitRClickAction returns
 * without a control; ReleaseWnd closes the video and then lets the control go. The control is held
 * in a QPointer that turns null when the object is destroyed, so methods test it before use. The
 * play status has no copy here: SetVideoState writes it through ShowPlayStatus into the cell, and
 * GetPlayStatus reads it back from there. Entering the window starts a timer whose delayed handler
 * shows the bars, and leaving stops that timer and puts them away.
 */
#include "WindowModule/Window/PreviewWnd.h"

#include "MonitorUI/UI/VisualTrack/VisualTrackCover.h"
#include "WindowModule/BottomBar/PreviewWndBottomBar.h"
#include "WindowModule/Cell/SingleWnd.h"
#include "WindowModule/Control/PreviewControl.h"
#include "WindowModule/Detection/DetectionEventControl.h"
#include "WindowModule/Door/CapturePicWgt.h"
#include "WindowModule/IPSpeaker/AudioStateWgt.h"
#include "WindowModule/Menu/PreviewRClickAction.h"
#include "WindowModule/RightBar/WndRightBar.h"
#include "WindowModule/ToolBar/PreviewWndToolBar.h"
#include "WindowModule/WndUtils.h"
#include "base/GlobalDataCenter.h"
#include "base/Log.h"
#include "facade/ErrorCode.h"
#include "facade/LocalSettings.h"

#include <QCursor>
#include <QMouseEvent>
#include <QResizeEvent>

namespace WindowModule {

using namespace std::chrono_literals;

namespace {

/// The camera zooms until the wheel has rested this long.
constexpr auto PtzWheelRest = 400ms;
// Pause between two attempts of OnReOpen4KSplit while SetVideoSplitMode still answers that the
// video is not ready.
constexpr auto SplitRetryDelay = 1s;

} // namespace

CPreviewWnd::CPreviewWnd(QWidget* pParent) : CBaseVideoWnd(pParent)
{
    // Single shot, so that each restart pushes the timeout back and it fires once after the last
    // wheel step.
    m_ptzWheelTimer.setSingleShot(true);
    m_ptzWheelTimer.setInterval(PtzWheelRest);
    m_splitRestoreTimer.setSingleShot(true);

    connect(&m_ptzWheelTimer, &QTimer::timeout, this, &CPreviewWnd::OnPtzMouseWheelTimeOut);
    // Not single shot, unlike the other two timers: once started it fires every
    // OnvifFisheyeDetectMs until it is stopped.
    m_onvifDetectTimer.setInterval(OnvifFisheyeDetectMs);
    connect(&m_onvifDetectTimer, &QTimer::timeout, this, &CPreviewWnd::OnOnvifFisheyeDetectTimeOut);
    connect(&m_splitRestoreTimer, &QTimer::timeout, this, &CPreviewWnd::OnReOpen4KSplit);
    connect(this, &CBaseVideoWnd::SignalSelectRange, this, &CPreviewWnd::OnSelectRange);
    connect(this, &CBaseWnd::sgnClick, this, &CPreviewWnd::OnVideoWndClick);
}

CPreviewWnd::~CPreviewWnd()
{
    KLOG_INFO("PreviewWnd Destroy");
    // The bars stand in the cell's cover list, and may be tool windows: they leave both before the cell goes.
    DestroyCover(m_pToolBar);
    DestroyCover(m_pBottomBar);
    DestroyCover(m_pSideBar);
    DestroyCover(m_pAudioState);
    DestroyStreamShades();
    if (m_pControl)
        m_pControl->SetShowIvsRule(nullptr);
    // None of them is this window's to delete.
    m_pControl = nullptr;
    m_pAnprControl = m_pDetectionControl = m_pDoorControl = m_pFaceControl = nullptr;
}

// The control

int CPreviewWnd::SetPreviewControl(CPreviewControl* pControl)
{
    // The old control is released before the pointer changes. A null pControl is a valid way to
    // detach, as ReleaseWnd does; the method then ends before anything is bound or connected.
    ReleaseControl(m_pControl);
    m_pControl = pControl;
    if (!pControl)
        return WndResult_Ok;

    BindControl(pControl);
    // A cell set to fill draws the paused picture over the whole cover, any other proportion keeps its shape.
    GetCell()->SetPlayStatusButtonFlag(Vicore::ReadVideoConfig(pControl->GetInterfaceSetManager()).iDisplayScale
                                       != Proportion_Fill);
    // Hands over the native id of the cell's video window, which belongs to the cell and not to
    // this window.
    pControl->SetWndHandle(GetCell()->GetVideoWndId());
    connect(pControl, &CPreviewControl::sgnNotifyOnvifFishEyeFyndraCapturePicture, this,
            &CPreviewWnd::OnNotifyOnvifFishEyeFyndraCapturePicture);
    connect(pControl, &CPreviewControl::sgnGeneralPreviewEvent, this, &CPreviewWnd::OnGeneralPreviewEvent);
    // A talk that starts or ends while the bars are away shows or drops its badge at once; a shown tool bar lights
    // or clears its microphone button, which the click that asked for the talk could not know yet.
    connect(pControl, &CPreviewControl::SignalUpdateTalkState, this, [this] {
        RefreshShownBars();
        UpdateAudioState(true);
    });
    connect(pControl, &CPreviewControl::sgnNotifyCapturePicture, this, &CPreviewWnd::OnNotifyCapturePicture);
    connect(pControl, &CPreviewControl::sgnNotifyTempCapturePicture, this, &CPreviewWnd::OnNotifyTempCapturePicture);
    connect(pControl, &CPreviewControl::sgnNotifyFyndraCapturePicture, this,
            &CPreviewWnd::OnNotifyFyndraCapturePicture);
    return WndResult_Ok;
}

CPreviewControl* CPreviewWnd::GetPreviewControl() const
{
    return m_pControl;
}

CBaseVideoControl* CPreviewWnd::GetVideoControl() const
{
    return m_pControl;
}

// Can be called again: an existing CPreviewRClickAction is kept. Without a control or a
// configuration nothing happens, so a call that comes too early has to be repeated.
void CPreviewWnd::InitRClickAction()
{
    const CWindowConfig* pConfig = GetWindowConfig();
    if (!m_pControl || !pConfig)
        return;
    // Stands before the menu check so that the tool bar kind reaches the control even where the
    // right-click menu is turned off.
    if (pConfig->GetToolBarKind() != ToolBarKind_Unset)
        m_pControl->SetSplitPos(pConfig->GetToolBarKind());
    if (!pConfig->IsRClickMenuEnabled() || qobject_cast<CPreviewRClickAction*>(GetRClickAction()))
        return;

    // The action gets a function instead of a finished record, so GetMenuInfo can describe the
    // state at the time it is asked.
    auto* pAction = new CPreviewRClickAction(this, [this] { return GetMenuInfo(); });
    m_pControl->AttachInterfaceSet(pAction);
    SetRClickAction(pAction);
}

// The tracking record is read and its end reported before CloseWnd, and the control is detached
// last, so that CloseWnd still runs with it.
void CPreviewWnd::ReleaseWnd()
{
    HideSleepDeviceMask();
    HideWillSleepMask();
    DestroyFyndraWnd();
    if (const WndStateRecord track = GetWndStateRecord(); track.bTracking && track.iTrackMode == TrackMode_Origin)
        EmitWndGeneralEvent(WndEvent_VisualTrackClosed);
    CloseWnd();
    SetPreviewControl(nullptr);
}

void CPreviewWnd::SetWndIndex(int iWndIndex)
{
    if (m_pControl)
        m_pControl->SetWndIndex(iWndIndex);
    // Any of the three bars may not exist at the moment, hence the null test inside the loop.
    for (CWndBar* pBar : std::initializer_list<CWndBar*>{m_pToolBar, GetPreviewBottomBar(), GetSideBar()}) {
        if (pBar)
            pBar->SetWndIndex(iWndIndex);
    }
    if (MonitorUI::CVisualTrackCover* pTrackCover = GetVisualTrackCover())
        pTrackCover->SetWndIndex(iWndIndex);
    // The covers go with the window into its new cell.
    PlaceCaptureWidget();
    PlaceShades();
    ResizePtzSimulateWnd();
    CBaseVideoWnd::SetWndIndex(iWndIndex);
    // A window that moved to another cell draws at that cell's size.
    UpdateSurfaceInfo();
}

int CPreviewWnd::GetSessionId() const
{
    return m_pControl ? m_pControl->GetSessionId() : -1;
}

bool CPreviewWnd::CanShowIvsRule() const
{
    return m_pControl && IsPictureAsStreamed();
}

bool CPreviewWnd::IsIvsRuleForced() const
{
    return m_pControl && m_pControl->IsLinkageTracking();
}

bool CPreviewWnd::IsANPRPictureMode() const
{
    return m_pControl && m_pControl->GetANPRMonitorMode() == AnprMode_Pictures;
}

// Small helpers

QString CPreviewWnd::ChannelId() const
{
    return m_pControl ? QString::fromStdString(m_pControl->GetChannelId()) : QString();
}

// Sends nothing when the channel id is empty, which covers both a window without a control and a
// control without a channel.
void CPreviewWnd::EmitChannelEvent(Wnd_GeneralEvent_e eEvent)
{
    if (!ChannelId().isEmpty())
        EmitWndGeneralEvent(eEvent, ChannelId(), GetSessionId());
}

bool CPreviewWnd::HasWndOption(quint32 uOption) const
{
    return GetWindowConfig() && GetWindowConfig()->HasWndOption(uOption);
}

bool CPreviewWnd::KeepsVideoOnClose() const
{
    return GetWindowConfig() && GetWindowConfig()->HasCloseFlag(CloseFlag_StopOnly);
}

// A "%1" in the text is replaced by the channel's name. Without a control there is no name to put
// in, and the text is returned with the placeholder in it.
QString CPreviewWnd::ErrorText(const QString& strFallback, int iResult, bool bNameCode) const
{
    QString strText = Vicore::CErrorCode::GetErroCodeInfor(strFallback, iResult, bNameCode, GetSessionId());
    return m_pControl ? strText.replace("%1", QString::fromStdString(m_pControl->GetWndInfo()->strChannelName))
                      : strText;
}

// What the cell shows

int CPreviewWnd::GetPlayStatus() const
{
    return GetCell()->GetPlayStatus();
}

void CPreviewWnd::ShowPlayStatus(int iStatus)
{
    SetSurfaceVisible(iStatus == PlayStatus_Playing);
    // The event pictures lie on the video; without it they would hide the status.
    if (iStatus != PlayStatus_Playing && GetCaptureWidget()) {
        RemoveCellClipRegion(-1, true);
        GetCaptureWidget()->hide();
    }
    GetCell()->SetPlayStatus(iStatus);
}

void CPreviewWnd::ShowEmptyCell()
{
    ClearWndTip();
    SetCenterPixmap();
    ShowPlayStatus(PlayStatus_None);
}

void CPreviewWnd::ShowTip(const QString& strTip)
{
    // The tip and the centre picture exclude each other: ShowTip clears the picture before it sets
    // the text, and ShowEmptyCell clears the text before it sets the picture.
    ClearCenterPixmap();
    SetWndTip(strTip);
}

// Freezing also starts a capture of the full picture. An id other than -1 means that one is
// already under way, so a second freeze only sets the status.
void CPreviewWnd::SetVideoState(int iStatus)
{
    ShowPlayStatus(iStatus);
    if (iStatus != PlayStatus_Frozen || m_iTempCaptureId != -1 || !m_pControl)
        return;

    // The last frame stands in until the picture in full size has been captured.
    GetCell()->GrabLastFrame();
    // Negative results all become -1, the mark for no capture. A result of -5, for example, is
    // stored as -1, and the next freeze tries again; a result of 7 is kept as the id.
    m_iTempCaptureId = std::max(m_pControl->StartCaptureCache(GetVideoCaptureDir()), -1);
}

void CPreviewWnd::SetVideoHidden(bool bHidden)
{
    if (!m_pControl || !m_pControl->IsOpened() || IsANPRPictureMode())
        return;
    // Hiding acts on a playing picture and showing on a frozen one; other statuses stay as they
    // are. Hiding a window that is already frozen therefore does nothing, and showing one whose
    // status is PlayStatus_None does not turn it into a playing one.
    if (GetPlayStatus() == (bHidden ? PlayStatus_Playing : PlayStatus_Frozen))
        SetVideoState(bHidden ? PlayStatus_Frozen : PlayStatus_Playing);
}

void CPreviewWnd::SetSleepState(bool bAsleep)
{
    if (bAsleep)
        SetCenterPixmap();
    else
        ClearCenterPixmap();
}

int CPreviewWnd::SetDetectionControl(CDetectionEventControl* pControl)
{
    m_pDetectionControl = pControl;
    return WndResult_Ok;
}

int CPreviewWnd::SetFaceControl(CFaceControl* pControl)
{
    m_pFaceControl = pControl;
    return WndResult_Ok;
}

CDetectionEventControl* CPreviewWnd::GetDetectionControl() const
{
    // The member is a QPointer to QObject because the header only forward-declares the class. The
    // cast holds as long as SetDetectionControl is what fills the member; a destroyed router gives
    // null.
    return static_cast<CDetectionEventControl*>(m_pDetectionControl.data());
}

CFaceControl* CPreviewWnd::GetFaceControl() const
{
    return static_cast<CFaceControl*>(m_pFaceControl.data());
}

void CPreviewWnd::SetToolBarMode(bool bPositioning)
{
    GetCell()->SetPtzMouseMode(bPositioning);
}

bool CPreviewWnd::IsChannelSupported() const
{
    const auto device = m_pControl ? m_pControl->FindDevice() : std::nullopt;
    return device && device->IsOnvif();
}

void CPreviewWnd::SetCellOption(bool bMultiChannel)
{
    GetCell()->SetMultiChannelMode(bMultiChannel);
}

// Mode 0 is the unsplit picture. Digital zoom is left before a split is requested, so it has ended
// even if the control then refuses the mode.
int CPreviewWnd::SetVideoSplitMode(int iMode)
{
    if (!m_pControl || !m_pControl->IsPlaying())
        return VideoResult_NotReady;

    if (iMode != 0)
        ToggleDigitalZoom(true);
    // The control decides first. If it refuses, the stream switches and the cell keep their old
    // mode, so the two sides do not drift apart.
    if (const int iResult = m_pControl->SetSplitMode(iMode); iResult != WndResult_Ok)
        return iResult;

    if (iMode != 0) {
        m_pControl->SetStreamSwitchA(false);
        m_pControl->SetStreamSwitchB(false);
        GetCell()->SetCornerToggleEnabled(false);
    } else if (m_pControl->IsLinkageTracking()) {
        OnMenuScreenModeTrack();
    }
    m_pControl->SetStreamSwitchC(iMode == 0);
    GetCell()->SetSplitMode(iMode);
    UpdateIvsData();
    return WndResult_Ok;
}

// Restores the saved split and doubles as the timer's handler. Only VideoResult_NotReady arms the
// timer again; success or any other error ends the attempts. The conditions are tested anew on
// each run, so a control that has gone or a saved mode that is now 0 ends them too.
void CPreviewWnd::OnReOpen4KSplit()
{
    if (!m_pControl || m_pControl->GetPriorityMode() == PriorityMode_Partner || m_pControl->GetSavedSplitMode() == 0)
        return;
    if (SetVideoSplitMode(m_pControl->GetSavedSplitMode()) == VideoResult_NotReady)
        m_splitRestoreTimer.start(SplitRetryDelay);
}

void CPreviewWnd::UpdateSurfaceInfo()
{
    if (!m_pControl)
        return;
    m_pControl->SetSurfaceInfo(GetCell()->size());
    m_pControl->SetSurfacePictureSize(GetCell()->GetVideoSize());
}

// Expects a control to be set; SetVideoSplitMode has tested it before calling. The data stay on
// while at least one of the three needs them, so ending one use does not cut off another.
void CPreviewWnd::UpdateIvsData()
{
    m_pControl->EnableIvsData(GetCell()->IsRectSelectMode() || m_pControl->NeedsVideoData()
                              || m_pControl->GetCallBackByte());
}

void CPreviewWnd::SetWndAlarmInfo(const QString& strSourceId, int iAlarmType, const QString& strAlarmCode,
                                  qint64 iAlarmId, int iExtra)
{
    if (!m_pControl)
        return;
    // Read before SetAlarmInfo stores the new alarm: the tool bar is put away when an alarm meets
    // a window without an active one, not when a further alarm follows.
    if (!m_pControl->GetAlarmInfo()->bActive)
        UpdateToolBarState(false);
    m_pControl->SetAlarmInfo(strSourceId, iAlarmType, strAlarmCode, iAlarmId, iExtra);
}

void CPreviewWnd::SetImgOverlayState(bool bOn)
{
    SetImgOverlayEnabled(bOn);
    if (IsImgOverlayEnabled() || !GetCaptureWidget())
        return;
    RemoveCellClipRegion(-1, true);
    // The event picture is part of the overlay, and is hidden with it.
    PlaceCaptureWidget();
}

void CPreviewWnd::LoadImageOverlaySwitch()
{
    ApplyImageOverlayMode(Common::CGlobalDataCenter::GetInstance()->GetImgOverLayEnableType());
}

// OverlayDisabled leaves the window's present overlay state alone rather than turning it off. With
// OverlayPerChannel the channel's saved switch decides; if none was saved, or for another type,
// the overlay is on when the type is below OverlayAllOff.
void CPreviewWnd::ApplyImageOverlayMode(int iEnableType)
{
    if (!m_pControl || iEnableType == Common::OverlayDisabled)
        return;
    const std::optional<bool> bSaved = m_pControl->LoadIvsOverlaySwitch(VideoLogical::IvsOverlay_e::Image);
    SetImgOverlayState(iEnableType == Common::OverlayPerChannel && bSaved ? *bSaved
                                                                          : iEnableType < Common::OverlayAllOff);
}

// Qt events

void CPreviewWnd::enterEvent(QEvent* pEvent)
{
    CBaseVideoWnd::enterEvent(pEvent);
    // The bars wait for OnEnterDelayed, so a pointer that merely crosses the window does not make
    // them flash up.
    StartEnterTimer();
}

void CPreviewWnd::OnEnterDelayed()
{
    ShowWndBars(true);
    EmitWndGeneralEvent(WndEvent_MouseEnter);
}

void CPreviewWnd::leaveEvent(QEvent* pEvent)
{
    // The bottom bar can claim the leave as its own. Then nothing below runs: the bars stay, the
    // enter timer is not stopped and no WndEvent_MouseLeave is sent.
    if (const CPreviewWndBottomBar* pBar = GetPreviewBottomBar(); pBar && pBar->ClaimsLeave())
        return;
    CBaseVideoWnd::leaveEvent(pEvent);
    StopEnterTimer();
    if (IsPointerOffPicture() || IsPointerOnAnotherWindow()) {
        HideBarsWhenLeft();
    } else if (!CSingleWnd::CanEmbedCovers()) {
        // The pointer went onto a floating cover: the bars come back with its next move over the picture.
        UpdateToolBarState(false);
        UpdateBottomBarVisible(false);
        UpdateSideBarVisible(false);
        PlaceExchangeStreamCover();
    }
    EmitWndGeneralEvent(WndEvent_MouseLeave);
}

// Where covers are embedded, the black margins around the picture count as off it. With the cell
// at the window's origin and a picture of 400 x 220 starting at y = 40, a pointer at (200, 20) is
// off the picture; with floating covers the same point is still on the window.
bool CPreviewWnd::IsPointerOffPicture() const
{
    const QPoint pointer = mapFromGlobal(QCursor::pos());
    if (!CSingleWnd::CanEmbedCovers())
        return !rect().contains(pointer);
    const QRect picture = GetCell()->GetVideoRect();
    // GetVideoRect is in the cell's coordinates while the pointer is in the window's, so the
    // corner is mapped before they are compared.
    return !QRect(GetCell()->mapTo(this, picture.topLeft()), picture.size()).contains(pointer);
}

bool CPreviewWnd::IsPointerOnAnotherWindow() const
{
    // The floating covers are windows of their own, seen to by the leave itself.
    return CSingleWnd::CanEmbedCovers() && WindowModule::IsPointerOnAnotherWindow(*this);
}

bool CPreviewWnd::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // The null test matters because GetVisualTrackCover may return null too, and two nulls would
    // compare equal. The event goes on to the base filter in either case.
    if (pWatched && pWatched == GetVisualTrackCover())
        HandleToolBarEvent(pEvent);
    return CBaseVideoWnd::eventFilter(pWatched, pEvent);
}

void CPreviewWnd::HandleToolBarEvent(QEvent* pEvent)
{
    switch (pEvent->type()) {
    case QEvent::Enter:
        if (!isActiveWindow())
            enterEvent(pEvent);
        break;
    case QEvent::MouseMove: {
        const auto* pMove = static_cast<QMouseEvent*>(pEvent);
        // The cover's local position would be wrong for this window, so the move is rebuilt from
        // the global position. The handler is called directly, which lets the new event live on
        // the stack.
        QMouseEvent move(QEvent::MouseMove, mapFromGlobal(pMove->globalPos()), pMove->windowPos(), pMove->screenPos(),
                         pMove->button(), pMove->buttons(), pMove->modifiers());
        mouseMoveEvent(&move);
        break;
    }
    case QEvent::Leave:
        // A held tool bar button keeps the leave back, so that the bars do not vanish in the
        // middle of a press.
        if (!IsToolBarPressed() && rect().contains(mapFromGlobal(QCursor::pos())))
            leaveEvent(pEvent);
        break;
    case QEvent::Show:
        UpdateTrackCoverMargins();
        break;
    default:
        break;
    }
}

void CPreviewWnd::resizeEvent(QResizeEvent* pEvent)
{
    CBaseVideoWnd::resizeEvent(pEvent);
    PlaceBars();
    PlaceShades();
    PlaceAudioStateWidget();
    HideFishLinkCover();
    if (GetCell()->IsFisheyeMode())
        ApplyFisheyeResolution();

    if (m_pControl) {
        m_pControl->UpdateRenderSize(GetCell()->size());
        const QSize old = pEvent->oldSize();
        // Keeps a queried point at the same relative place: x = 100 in a window 400 wide becomes
        // 200 at a width of 800. Multiplying before dividing avoids losing the ratio to integer
        // division. The first resize has an invalid old size, which isEmpty catches along with a
        // zero width or height, so there is no division by zero.
        if (int x = 0, y = 0; !old.isEmpty() && m_pControl->GetPointInfo(&x, &y)) {
            m_pControl->QueryPointInfo(x * width() / old.width(), y * height() / old.height(),
                                       GetCell()->GetVideoSizeRect());
        }
    }

    const WndStateRecord track = GetWndStateRecord();
    // Two separate reports that may both go out for one resize: WndEvent_Resized carries no size,
    // while WndEvent_SizeChanged brings the new one for hosts that turned it on with
    // SetSizeReportEnabled.
    if (HasWndOption(WndOption_ReportResize) || (track.bTracking && track.iTrackMode == TrackMode_Follow))
        EmitWndGeneralEvent(WndEvent_Resized, 0, 0);
    if (m_bReportSize)
        EmitWndGeneralEvent(WndEvent_SizeChanged, size());
}

} // namespace WindowModule
