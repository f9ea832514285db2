/*
 * Gives live and playback windows their common frame: one cell that carries the picture, and the
 * masks and covers that must follow it when the window is shown, hidden or resized. Input from the
 * cell enters through OnSingleWndEvent, which serves fisheye and zoom first and then hands the
 * event to the derived window's OnWndEvent. Whether the video surface is visible depends on two
 * flags together, the request in m_bSurfaceVisible and the window's place in the split in
 * m_bShown. A control is tied in with BindControl and must be let go with ReleaseControl, because
 * it holds a pointer back to the window.
 */
#include "WindowModule/Window/BaseVideoWnd.h"

#include "MonitorUI/UI/FyndraSearch/FrameMatting.h"
#include "MonitorUI/UI/FyndraSearch/MixLineAndAreaSearchCover.h"
#include "MonitorUI/UI/VisualTrack/VisualTrackCover.h"
#include "WindowModule/Cell/SingleWnd.h"
#include "WindowModule/Control/BaseVideoControl.h"
#include "WindowModule/Cover/WndOverlay.h"
#include "WindowModule/Sleep/SleepDeviceControll.h"
#include "WindowModule/Sleep/SleepMask.h"
#include "WindowModule/Window/FyndraWnd.h"
#include "WindowModule/Window/VisualTrackCheck.h"
#include "base/GlobalDataCenter.h"

namespace WindowModule {

using namespace std::chrono_literals;

namespace {
constexpr auto SelectRangeInterval = 100ms;
constexpr auto EnterDelay = 100ms;
constexpr auto FisheyeErrorDelay = 300ms;
} // namespace

CBaseVideoWnd::CBaseVideoWnd(QWidget* pParent)
    : CBaseWnd(pParent), m_pCell(new CSingleWnd(this)), m_pVisualTrackCheck(new CVisualTrackCheck(this))
{
    m_pCell->SetOwnerWnd(this);
    // Unlike the cell, which is a child of this window and goes with it, this control has no
    // parent and is released in the destructor.
    m_pSleepDeviceControl = CreateSleepDeviceControl();
    // This timer repeats until it is stopped. The two below are single-shot, so starting one again
    // within its delay restarts the wait and gives one timeout instead of two.
    m_selectRangeTimer.setInterval(SelectRangeInterval);
    m_enterTimer.setInterval(EnterDelay);
    m_enterTimer.setSingleShot(true);
    m_fisheyeErrorTimer.setInterval(FisheyeErrorDelay);
    m_fisheyeErrorTimer.setSingleShot(true);

    connect(&m_selectRangeTimer, &QTimer::timeout, this, &CBaseVideoWnd::OnSelectRangeTimeout);
    connect(&m_enterTimer, &QTimer::timeout, this, &CBaseVideoWnd::OnEnterEventTimeout);
    connect(&m_fisheyeErrorTimer, &QTimer::timeout, this, &CBaseVideoWnd::OnFisheyeErrorTipTimeOut);
    connect(this, &CBaseVideoWnd::sgnShowNotify, this, &CBaseVideoWnd::OnShowNotifyDlg);
    connect(this, &CBaseVideoWnd::sgnShowPictureNotify, this, &CBaseVideoWnd::OnShowPictureNotifyDlg);
    connect(this, &CBaseVideoWnd::sgnShowRecordNotify, this, &CBaseVideoWnd::OnShowRecordNotifyDlg);
    connect(m_pCell, &CSingleWnd::SignalSingleWndEvent, this, &CBaseVideoWnd::OnSingleWndEvent);
    connect(m_pCell, &CSingleWnd::sgnKeyPressed, this, &CBaseWnd::sgnKeyPressed);
    connect(m_pCell, &CSingleWnd::sgnKeyReleased, this, &CBaseWnd::sgnKeyReleased);
    connect(m_pCell, &CSingleWnd::SignalKeyboardEvent, this, &CBaseWnd::SignalKeyboardEvent);
    // A direct connection would run these slots inside resizeEvent or showEvent. Qt also discards
    // a queued call when its receiver is destroyed first, so none of them reaches a deleted
    // window.
    connect(this, &CBaseVideoWnd::SignalUpdateSimulateWndSize, this, &CBaseVideoWnd::OnUpdateSimulateWndSize,
            Qt::QueuedConnection);
    connect(this, &CBaseVideoWnd::SignalUpdateMatting, this, &CBaseVideoWnd::OnUpdateMatting, Qt::QueuedConnection);
    connect(this, &CBaseVideoWnd::MixLineOrAreaSearchCover, this, &CBaseVideoWnd::OnUpdateMixLineCover,
            Qt::QueuedConnection);
    connect(this, &CBaseVideoWnd::SignalUpdateTrackCover, this, &CBaseVideoWnd::OnUpdateTrackCover,
            Qt::QueuedConnection);
}

// The derived part is already gone here and OnWndEvent is pure virtual in this class, so a cell
// event that still reached OnSingleWndEvent would end in a call without a body. That is why
// disconnecting comes first.
CBaseVideoWnd::~CBaseVideoWnd()
{
    // The cell outlives this part of the object, and may still raise a leave event.
    m_pCell->disconnect(this);
    ReleaseSleepDeviceControl();
    HideSleepDeviceMask();
    HideWillSleepMask();
    ReleaseSearchViews();
    DestroyOverlay();
    DestroyPtzSimulateWnd();
}

// Accepts null, for a window that had no control. The control itself is not deleted, only its
// signals to this window and its pointer back are cut.
void CBaseVideoWnd::ReleaseControl(CBaseVideoControl* pOld)
{
    if (!pOld)
        return;
    pOld->disconnect(this);
    pOld->SetShowIvsRule(nullptr);
}

// Needs a control that is not null, and does not release an earlier one. The cell takes its index
// from the control here, not from the window.
void CBaseVideoWnd::BindControl(CBaseVideoControl* pControl)
{
    GetCell()->SetWndIndex(pControl->GetWndIndex());
    pControl->SetShowIvsRule(this);
    GetSleepDeviceControl()->SetInterfaceSetManager(pControl->GetInterfaceSetManager());
}

// The index is held in the window, the cell and the veil, and all three must agree.
void CBaseVideoWnd::SetWndIndex(int iWndIndex)
{
    CBaseWnd::SetWndIndex(iWndIndex);
    m_pCell->SetWndIndex(iWndIndex);
    if (m_pOverlay)
        m_pOverlay->SetWndIndex(iWndIndex);
}

void CBaseVideoWnd::SetDragEnabled(bool bEmbedded)
{
    CBaseWnd::SetDragEnabled(bEmbedded);
    SetCellEmbedded(bEmbedded);
}

void CBaseVideoWnd::SetCellEmbedded(bool bEmbedded)
{
    m_pCell->SetDragEnabled(bEmbedded);
}

void CBaseVideoWnd::SetToolBarFlag(bool bOn)
{
    m_bToolBarFlag = bOn;
    UpdateToolBarStatus();
    UpdateBottomBarStatus();
}

void CBaseVideoWnd::SetImgOverlayEnabled(bool bEnabled)
{
    // The global setting wins over bEnabled. It is read at this moment only, so a later change of
    // the setting does not alter the flag until this is called again.
    m_bImgOverlay =
        bEnabled && Common::CGlobalDataCenter::GetInstance()->GetImgOverLayEnableType() != Common::OverlayDisabled;
}

void CBaseVideoWnd::OnSingleWndEvent(int iWndIndex, Wnd_ActiveEvent_e eEvent, const QVariant& param1,
                                     const QVariant& param2)
{
    // A menu or a dialog runs its own event loop, and this window may be closed meanwhile.
    const QPointer<CBaseVideoWnd> self(this);
    HandleFisheyeInput(eEvent, param1, param2);
    // A right release is announced as a click at the position in param1 and skips the zoom
    // handling; every other event goes to the zoom.
    if (eEvent == ActiveEvent_RightRelease)
        emit sgnRClick(GetWndIndex(), param1.toPoint().x(), param1.toPoint().y());
    else
        HandleZoomInput(iWndIndex, eEvent, param1, param2);

    // The pointer turns null once the window is deleted. It is tested again below because
    // OnWndEvent may close the window too.
    if (self)
        OnWndEvent(iWndIndex, eEvent, param1, param2);
    if (self)
        EmitSingleWndEvent(eEvent, param1, param2);
}

// Showing

void CBaseVideoWnd::SetSurfaceVisible(bool bVisible)
{
    m_bSurfaceVisible = bVisible;
    // Hiding always reaches the cell, showing only while m_bShown is set. With m_bShown false, a
    // call with true is just stored, and SetWndShown(true) shows the surface later.
    if (!bVisible || m_bShown)
        m_pCell->SetSurfaceVisible(bVisible);
}

// A repeated state is ignored; as m_bShown starts as true, so is a first call with true.
// isHidden() tells whether the window itself was hidden, not its parent, so a window in a hidden
// parent can still be marked as shown.
void CBaseVideoWnd::SetWndShown(bool bShown)
{
    if (bShown == m_bShown || (bShown && isHidden()))
        return;
    m_bShown = bShown;
    m_pCell->SetSurfaceVisible(bShown && m_bSurfaceVisible);
    if (m_pFrameMatting)
        m_pFrameMatting->SetWndShown(bShown);
    if (m_pMixLineCover)
        m_pMixLineCover->UpdateVisible(bShown);
    for (CSleepMask* pMask : SleepMasks())
        pMask->SetWndVisible(bShown);
}

void CBaseVideoWnd::resizeEvent(QResizeEvent* pEvent)
{
    CBaseWnd::resizeEvent(pEvent);
    // The cell is resized before the rest, because the search window below takes its geometry from
    // the cell's video rectangle.
    m_pCell->setGeometry(rect());
    if (m_pFyndraWnd)
        m_pFyndraWnd->setGeometry(m_pCell->GetVideoRect());
    PlaceMasks();
    PlaceCaptureWidget();
    UpdateFyndraMatting();
    UpdateTrackCoverGeometry();
    UpdateVisualTrackCover();
    emit SignalUpdateSimulateWndSize();
    if (m_pMixLineCover) {
        // The shapes are saved before the cover is placed for the new size.
        m_pMixLineCover->SaveScaledShapes();
        PlaceMixLineCover();
    }
}

void CBaseVideoWnd::showEvent(QShowEvent* pEvent)
{
    CBaseWnd::showEvent(pEvent);
    for (CSleepMask* pMask : SleepMasks()) {
        if (pMask->IsMaskActive())
            pMask->SetMaskShow(true, false);
    }
    PlaceCaptureWidget();
    emit SignalUpdateMatting();
    if (m_pMixLineCover)
        emit MixLineOrAreaSearchCover();
    UpdateAudioState(true);
    // Returns only when the state record asks for it, whereas hideEvent hides the tracking cover
    // whenever there is one.
    if (m_stateRecord.ShowsTrackCover() && m_pVisualTrackCover) {
        m_pVisualTrackCover->SetWndVisible(true);
        emit SignalUpdateTrackCover();
    }
    if (m_pMixLineCover)
        m_pMixLineCover->UpdateVisible(true);
}

void CBaseVideoWnd::hideEvent(QHideEvent* pEvent)
{
    CBaseWnd::hideEvent(pEvent);
    if (IsMattingActive())
        m_pFrameMatting->SetMattingEnabled(false);
    if (m_pMixLineCover)
        m_pMixLineCover->UpdateVisible(false);
    for (CSleepMask* pMask : SleepMasks()) {
        if (pMask->IsMaskActive())
            pMask->SetMaskShow(false, false);
    }
    if (m_pVisualTrackCover) {
        m_pVisualTrackCover->SetWndVisible(false);
        emit SignalUpdateTrackCover();
    }
    // The widget is destroyed, not hidden; UpdateAudioState(true) in showEvent is the counterpart.
    DestroyAudioStateWidget();
}

// The cell

void CBaseVideoWnd::RefreshCellLayout()
{
    m_pCell->UpdateVideoLayout();
}

// The position is the window's own, moved back by the picture's offset in the cell: a window at
// (100, 50) with a picture starting at (0, 20) gives (100, 30). The parameter pos hides the method
// of that name, hence this->pos().
void CBaseVideoWnd::GetVideoRectAndPos(QRect& rect, QPoint& pos) const
{
    rect = m_pCell->GetVideoRect();
    pos = this->pos() - rect.topLeft();
}

// Maps the cell's own origin to the screen, so the result is in screen coordinates, while
// GetCellParentRect uses those of the window's parent.
QRect CBaseVideoWnd::GetCellGlobalRect() const
{
    return {m_pCell->mapToGlobal(QPoint()), m_pCell->size()};
}

// Combines the window's position with the cell's size, which fits because resizeEvent makes the
// cell fill the window from its top-left corner.
QRect CBaseVideoWnd::GetCellParentRect() const
{
    return {pos(), m_pCell->size()};
}

void CBaseVideoWnd::ClearSelectRect()
{
    m_pCell->ClearSelectRect();
}

void CBaseVideoWnd::SetCellWaitFlag(bool bWaiting)
{
    m_pCell->SetDoubleClickDisabled(bWaiting);
}

void CBaseVideoWnd::SetCellMouseTracking(bool bOn)
{
    m_pCell->setMouseTracking(bOn);
}

void CBaseVideoWnd::SetCellZoomMode(bool bOn)
{
    m_pCell->SetZoomMode(bOn);
}

bool CBaseVideoWnd::IsCellZoomMode() const
{
    return m_pCell->IsZoomMode();
}

int CBaseVideoWnd::AddCellClipRegion(const QRegion& region)
{
    return m_pCell->AddClipRegion(region);
}

void CBaseVideoWnd::UpdateCellClipRegion(int id, const QRegion& region)
{
    m_pCell->UpdateClipRegion(id, region);
}

void CBaseVideoWnd::RemoveCellClipRegion(int id, bool bMaskRg)
{
    m_pCell->RemoveClipRegion(id, bMaskRg);
}

// Disconnects first in both cases, so switching on twice leaves a single connection; otherwise
// each mouse event would be passed on twice.
void CBaseVideoWnd::SetMouseEventForwarding(bool bOn)
{
    m_pCell->SetForwardDrag(bOn);
    disconnect(m_pCell, &CSingleWnd::SignalWindowMouseEvent, this, &CBaseVideoWnd::SignalWindowMouseEvent);
    if (bOn)
        connect(m_pCell, &CSingleWnd::SignalWindowMouseEvent, this, &CBaseVideoWnd::SignalWindowMouseEvent);
}

} // namespace WindowModule
