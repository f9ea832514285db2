/*
 * Changes how the playing picture is shown: stream switches, colour, digital zoom and fisheye.
 * Menu and mouse input is turned into calls on the video control, and the cell is kept in the
 * matching mode. Digital zoom lives in m_zoomManager under the cell's video window id, and
 * m_savedZoom holds the last level and region seen, so that the display rect file is written only
 * on a change. Zoom and fisheye exclude each other: choosing a mount leaves the zoom first, and a
 * saved zoom is not restored in fisheye mode.
 */
#include "WindowModule/Window/BaseVideoWnd.h"

#include "MonitorUI/UI/FyndraSearch/FrameMatting.h"
#include "WindowModule/Cell/SingleWnd.h"
#include "WindowModule/Control/BaseVideoControl.h"
#include "WindowModule/Control/PreviewControl.h"
#include "base/Log.h"
#include "facade/VideoColorAdjustCtrl.h"

namespace WindowModule {

using namespace std::chrono_literals;
using Common::FISH_MOUNT_MODE;
using Common::FISH_SHOWMODES_BASE;

namespace {

constexpr auto PaneRetryDelay = 500ms;

} // namespace

// Overlays

bool CBaseVideoWnd::IsPictureAsStreamed() const
{
    // m_bZoomSelect counts as well: while a region is being chosen the picture may still be whole,
    // yet it is already in the zoom's hands.
    return !m_pCell->IsZoomMode() && !m_pCell->IsFisheyeMode() && !m_bZoomSelect;
}

void CBaseVideoWnd::OnMenuCrowdMap()
{
    if (CBaseVideoControl* pControl = GetVideoControl()) {
        // The corner toggle follows this switch, and TellControlOfZoom turns both off together.
        const bool bOn = !pControl->IsStreamSwitchA();
        pControl->SetStreamSwitchA(bOn);
        m_pCell->SetCornerToggleEnabled(bOn);
    }
}

void CBaseVideoWnd::OnMenuCarCrowd()
{
    if (CBaseVideoControl* pControl = GetVideoControl())
        pControl->SetStreamSwitchB(!pControl->IsStreamSwitchB());
}

void CBaseVideoWnd::OnMenuAdjust()
{
    CBaseVideoControl* pControl = GetVideoControl();
    if (!pControl || !pControl->GetPlayer())
        return;

    // The player's colour is the starting value; for a live window GetColor overwrites its four
    // parts, and a result other than 0 means they could not be read, so no dialog opens.
    VideoLogical::VideoColor_t color = pControl->GetPlayer()->GetColor();
    // A live window reads the colour through its control.
    if (const auto* pLive = qobject_cast<const CPreviewControl*>(pControl);
        pLive && pLive->GetColor(&color.iBrightness, &color.iContrast, &color.iSaturation, &color.iHue) != 0)
        return;
    auto* pDialog = new Vicore::CVideoColorAdjustCtrl(color, this);
    pDialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(pDialog, &Vicore::CVideoColorAdjustCtrl::SignalColorValueChange, this, &CBaseVideoWnd::OnColorValueChange);
    // Blocks until the dialog closes, while each change is applied at once through
    // OnColorValueChange. The dialog deletes itself on closing, so pDialog must not be used after
    // this.
    pDialog->exec();
}

void CBaseVideoWnd::OnColorValueChange(const VideoLogical::VideoColor_t& color)
{
    if (CBaseVideoControl* pControl = GetVideoControl())
        pControl->SetColor(color);
}

// Digital zoom

void CBaseVideoWnd::RegisterZoom()
{
    // Registering again starts clean: any zoom is reset and the old entry goes before the new
    // control is added.
    UnregisterZoom();
    // The rect is passed as a function, so the manager can ask for the present one after the cell
    // has been resized. It captures this, so the entry must not outlive the window.
    m_zoomManager.AddWnd(m_pCell->GetVideoWndId(), GetVideoControl(), [this] { return m_pCell->GetVideoRect(); });
}

void CBaseVideoWnd::UnregisterZoom()
{
    // The reset has to come first, while the manager still knows this window.
    if (m_bZoomSelect || IsCellZoomMode())
        ResetDigitalZoom();
    m_zoomManager.RemoveWnd(m_pCell->GetVideoWndId());
}

// Works as a toggle on m_bZoomSelect; bLeave forces the way out, whatever the state.
int CBaseVideoWnd::ToggleDigitalZoom(bool bLeave)
{
    CBaseVideoControl* pControl = GetVideoControl();
    if (!pControl || !pControl->GetPlayer())
        return WndResult_Failed;

    if (bLeave || m_bZoomSelect) {
        ResetDigitalZoom();
        pControl->ReapplyIvsOverlay();
        // Lets the saved file follow the reset, provided that the level or region really changed.
        OnDisplayRectChanged(m_pCell->GetVideoWndId());
        return WndResult_Ok;
    }
    m_bZoomSelect = true;
    // A region is chosen only on the whole picture; if the wheel has already zoomed in, selecting
    // stays off until ShowZoomLevel sees level 0.
    SetSelectMode(!IsCellZoomMode(), SelectKind_DigitalZoom);
    pControl->EnableIvsData();
    pControl->ReapplyIvsOverlay();
    return WndResult_Ok;
}

int CBaseVideoWnd::ZoomByWheel(int iSteps)
{
    // Only the sign of iSteps counts, so 1 and 3 both zoom in by one call, and 0 goes the same way
    // as a negative value. A negative level means failure and leaves the display as it was.
    const int iLevel = m_zoomManager.ZoomByMouse(m_pCell->GetVideoWndId(), iSteps > 0);
    if (iLevel < 0)
        return WndResult_Failed;
    ShowZoomLevel(iLevel);
    // A wheel turned over the matting cover zooms the picture beneath it: the cover and the tracking points follow.
    if (m_pFrameMatting)
        m_pFrameMatting->update();
    UpdateTrackCoverGeometry();
    return WndResult_Ok;
}

// Brings the cell, the selection and the control in line with a level. With m_bZoomSelect set,
// level 2 ends selecting and reapplies the overlays; level 0 starts selecting again and holds them
// back.
void CBaseVideoWnd::ShowZoomLevel(int iLevel)
{
    SetCellZoomMode(iLevel > 0);
    if (m_bZoomSelect)
        SetSelectMode(iLevel == 0, SelectKind_DigitalZoom);
    // Back at the whole picture while a region is being chosen, the overlays wait for that region.
    TellControlOfZoom(iLevel, iLevel > 0 || !m_bZoomSelect);
}

void CBaseVideoWnd::TellControlOfZoom(int iLevel, bool bReapplyOverlays)
{
    CBaseVideoControl* pControl = GetVideoControl();
    if (!pControl)
        return;
    // Both stream switches are dropped once the picture is enlarged; returning to level 0 does not
    // switch them on again.
    if (iLevel > 0) {
        pControl->SetStreamSwitchA(false);
        pControl->SetStreamSwitchB(false);
        m_pCell->SetCornerToggleEnabled(false);
    }
    if (bReapplyOverlays)
        pControl->ReapplyIvsOverlay();
}

void CBaseVideoWnd::OnDisplayRectChanged(quint64 videoWndId)
{
    CBaseVideoControl* pControl = GetVideoControl();
    const std::pair zoom(m_zoomManager.GetZoomLevel(videoWndId), m_zoomManager.GetZoomRect(videoWndId));

    // Every click on the picture comes here, and must not write the file.
    if (!pControl || !m_zoomManager.HasWnd(videoWndId) || zoom == std::exchange(m_savedZoom, zoom))
        return;
    if (m_bKeepDisplayRect)
        SaveDisplayRectFile(QString::fromStdString(pControl->GetChannelId()),
                            {zoom.first, zoom.second, pControl->GetPictureSize()});
    // The tracking points follow the part of the picture that is shown.
    UpdateTrackCoverGeometry();
    UpdateVisualTrackCover();
}

void CBaseVideoWnd::RestoreDisplayRect()
{
    CBaseVideoControl* pControl = GetVideoControl();
    const auto key = m_pCell->GetVideoWndId();
    // A zoom already in place wins over the saved one.
    if (!pControl || !m_bKeepDisplayRect || m_zoomManager.IsZoomed(key) || m_pCell->IsFisheyeMode())
        return;

    // Forgets the previous state, so that if nothing is restored below, the next change is
    // compared with an empty one.
    m_savedZoom = {};
    const auto saved = LoadDisplayRectFile(QString::fromStdString(pControl->GetChannelId()));
    if (!saved || saved->iLevel <= 0 || saved->rect.isEmpty())
        return;

    const QSize picture = pControl->GetPictureSize();
    // A saved 0 stands for an unknown size and fits anything. Otherwise both sides must agree: a
    // region saved at 1920x1080 is not used on a 1280x720 picture, where its coordinates would
    // mean another place.
    const auto fits = [](int iSaved, int iPresent) { return iSaved == 0 || iSaved == iPresent; };
    if (!fits(saved->pictureSize.width(), picture.width()) || !fits(saved->pictureSize.height(), picture.height()))
        return;

    // QRect::center() rounds down, by which the region would creep with every save.
    const QPoint centre = saved->rect.topLeft() + QPoint(saved->rect.width() / 2, saved->rect.height() / 2);
    ShowZoomLevel(m_zoomManager.ZoomByWheel(key, saved->iLevel, centre, true));
    // Recorded as already saved, so the next OnDisplayRectChanged does not write back what was
    // just read.
    m_savedZoom = {m_zoomManager.GetZoomLevel(key), m_zoomManager.GetZoomRect(key)};
}

// Fisheye

bool CBaseVideoWnd::EnableFisheye(bool bOn)
{
    CBaseVideoControl* pControl = GetVideoControl();
    if (!pControl)
        return false;
    const int iResult = pControl->ControlFisheye(bOn);
    if (iResult == WndResult_Ok)
        return true;
    // A refused switch-on takes the cell out of fisheye mode; a refused switch-off leaves the cell
    // alone.
    if (bOn) {
        m_pCell->SetFisheyeMode(false);
        // Recorded video is told of a refusal by its control.
        if (iResult != VideoResult_FisheyeNotReady && pControl->GetVideoKind() == VideoKind_e::Live
            && !m_fisheyeErrorTimer.isActive())
            m_fisheyeErrorTimer.start();
    }
    return false;
}

// The cell enters fisheye mode only after the control has accepted the mode. Trouble with the
// panes in vecEptz is logged and retried, but the result is still true, because the view itself is
// up.
bool CBaseVideoWnd::ShowFisheye(const FisheyeMode_t& mode, const FisheyeEptzList& vecEptz, bool bCalibrated)
{
    CBaseVideoControl* pControl = GetVideoControl();
    // Also fails when there is no control, which is why pControl is used unchecked from here on.
    if (!EnableFisheye(true))
        return false;
    // A calibrated circle is worth a second try, and its failure is told; elsewhere the user may simply choose again.
    if (!pControl->SetFisheyeMode(mode, vecEptz) && (!bCalibrated || !pControl->SetFisheyeMode(mode, vecEptz))) {
        if (bCalibrated)
            emit sgnShowNotify(tr("Set fisheye parameter failed."));
        return false;
    }

    m_pCell->SetFisheyeMode(true);
    pControl->ReapplyIvsOverlay();
    if (!vecEptz.empty() && !pControl->SetFisheyeEptzUpdateParams(vecEptz)) {
        KLOG_ERROR("SetFisheyeEptzUpdateParams error");
        // One retry only. With pControl as context the call lapses if the control is destroyed,
        // and the play handle is compared so that the panes are not put on a video started in the
        // meantime. The list is captured by value because the caller's may be gone by then.
        QTimer::singleShot(PaneRetryDelay, pControl, [pControl, vecEptz, iHandle = pControl->GetPlayHandle()] {
            if (iHandle == pControl->GetPlayHandle() && !pControl->SetFisheyeEptzUpdateParams(vecEptz))
                KLOG_ERROR("SetFisheyeEptzUpdateParams error second");
        });
    }
    return true;
}

void CBaseVideoWnd::LeaveFisheye()
{
    if (!m_pCell->IsFisheyeMode())
        return;

    // Cleared before the resolution and proportion are applied, so the cell lays itself out as a
    // plain picture.
    m_pCell->SetFisheyeMode(false);
    if (CBaseVideoControl* pControl = GetVideoControl()) {
        const QSize picture = pControl->GetPictureSize();
        m_pCell->ApplyVideoResolution(picture.width(), picture.height());
        pControl->ReapplyIvsOverlay();
    }
    RestoreProportion();
}

// Puts back the cell's chosen scale after the Info event has set the proportion to
// Proportion_Unset; with no scale chosen there is nothing to restore.
void CBaseVideoWnd::RestoreProportion()
{
    if (m_pCell->GetDisplayScale() != Proportion_Unset)
        m_pCell->SetProportionMode(m_pCell->GetDisplayScale());
}

// Choosing the mount already in use switches fisheye off; any other mount starts in the Original
// layout without panes.
void CBaseVideoWnd::OnMenuInstallMode(int iMount)
{
    CBaseVideoControl* pControl = GetVideoControl();
    if (!pControl)
        return;

    if (pControl->GetFisheyeMode().eMount == FISH_MOUNT_MODE(iMount)) {
        EnableFisheye(false);
        LeaveFisheye();
        return OnFisheyeViewChosen();
    }
    ToggleDigitalZoom(true);
    if (ShowFisheye({FISH_MOUNT_MODE(iMount), FISH_SHOWMODES_BASE::Original}, {}))
        OnFisheyeViewChosen();
}

void CBaseVideoWnd::OnMenuFishShowModel(int iShowMode, int iViewMode)
{
    if (ChangeFisheyeView(iShowMode, iViewMode))
        OnFisheyeViewChosen();
}

// Keeps the mount and returns false if the layout is already shown, so OnMenuFishShowModel does
// not announce a choice that changed nothing.
bool CBaseVideoWnd::ChangeFisheyeView(int iShowMode, int iViewMode)
{
    CBaseVideoControl* pControl = GetVideoControl();
    const auto eShow = FISH_SHOWMODES_BASE(iShowMode);
    if (!pControl || pControl->GetFisheyeSubMode() == iShowMode)
        return false;
    pControl->SetFisheyeMode({pControl->GetFisheyeMode().eMount, eShow, Common::FISH_VIEW_MODE(iViewMode)});
    return true;
}

void CBaseVideoWnd::RestoreFisheyeState(bool bCalibrated)
{
    CBaseVideoControl* pControl = GetVideoControl();
    // A fisheye that is already on is left alone, so a repeated Enabled event does not set it up
    // twice.
    if (!pControl || pControl->GetFisheyeState())
        return;
    if (const auto record = pControl->GetFisheyeRestoreInfo())
        ShowFisheye(record->mode, record->vecEptz, bCalibrated);
}

void CBaseVideoWnd::HandleFisheyeEvent(FisheyeEvent_e eEvent, const QVariant& param1)
{
    switch (eEvent) {
    case FisheyeEvent_e::Info:
        return m_pCell->SetProportionMode(Proportion_Unset);
    case FisheyeEvent_e::Surface:
        return SetCellMouseTracking(param1.toBool());
    case FisheyeEvent_e::Size:
        return RefreshCellLayout();
    case FisheyeEvent_e::Enabled:
        if (param1.toBool())
            RestoreFisheyeState();
        return;
    }
}

void CBaseVideoWnd::HandleFisheyeInput(Wnd_ActiveEvent_e eEvent, const QVariant& param1, const QVariant& param2)
{
    CBaseVideoControl* pControl = GetVideoControl();
    if (!pControl || !m_pCell->IsFisheyeMode())
        return;

    if (eEvent == ActiveEvent_FisheyePress)
        pControl->OnFisheyeMouseEvent(FisheyeMouse_e::Press, param1.toPoint());
    else if (eEvent == ActiveEvent_FisheyeMove)
        pControl->OnFisheyeMouseEvent(FisheyeMouse_e::Move, param1.toPoint());
    else if (eEvent == ActiveEvent_LeftRelease)
        pControl->OnFisheyeMouseEvent(FisheyeMouse_e::Release, param1.toPoint());
    else if (eEvent == ActiveEvent_FisheyeWheel)
        pControl->OnFisheyeMouseEvent(FisheyeMouse_e::Wheel, {param2.toInt(), 0});
    else if (eEvent == ActiveEvent_Resize)
        pControl->SetFisheyeWndSize(m_pCell->size());
}

} // namespace WindowModule
