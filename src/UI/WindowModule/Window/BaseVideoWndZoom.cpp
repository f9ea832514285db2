/*
 * Turns mouse and wheel input on a video cell into digital zoom. HandleZoomInput sorts the events
 * and passes them through the On... methods to those that do the work, while m_zoomManager keeps
 * the zoom under the cell's video window id. The cell's zoom mode decides between the two kinds of
 * drag: outside it a drag can select a region to enlarge, and inside it a drag pans. After a
 * release, a wheel step or a pan the display rectangle is announced as changed.
 */
#include "WindowModule/Window/BaseVideoWnd.h"

#include "MonitorUI/UI/VisualTrack/VisualTrackCover.h"
#include "WindowModule/Cell/SingleWnd.h"
#include "WindowModule/WindowConfig.h"

namespace WindowModule {

void CBaseVideoWnd::HandleZoomInput(int iWndIndex, Wnd_ActiveEvent_e eEvent, const QVariant& param1,
                                    const QVariant& param2)
{
    // Without a configuration the wheel counts as enabled.
    const bool bWheelEnabled = !GetWindowConfig() || GetWindowConfig()->IsWheelEventEnabled();
    const bool bReleasedOutside = eEvent == ActiveEvent_OutsidePicture && param1.toInt() == SurfaceEvent_Release;

    if (eEvent == ActiveEvent_LeftRelease || (bReleasedOutside && IsCellZoomMode())) {
        ApplyZoomRect(param1.toRect());
        OnDisplayRectChanged(m_pCell->GetVideoWndId());
    } else if (eEvent == ActiveEvent_Wheel && bWheelEnabled) {
        OnWheelZoomEvent(iWndIndex, param2.toInt());
        OnDisplayRectChanged(m_pCell->GetVideoWndId());
    } else if (eEvent == ActiveEvent_SelectWheel && bWheelEnabled) {
        OnSelectWheelEvent(iWndIndex, param2.toInt());
    } else if (eEvent == ActiveEvent_ZoomPan) {
        const QRect drag = param2.toRect();
        OnZoomRectEvent(iWndIndex, drag.left(), drag.top(), drag.right(), drag.bottom());
        OnDisplayRectChanged(m_pCell->GetVideoWndId());
    } else if (eEvent == ActiveEvent_RectSelected) {
        const QRect drag = param1.toRect();
        OnDragRectEvent(iWndIndex, drag.left(), drag.top(), drag.right(), drag.bottom());
    }
}

int CBaseVideoWnd::OnWheelZoomEvent(int, int iSteps)
{
    // A touchpad sends many deltas of less than a step, which must not count as zooming out.
    return iSteps == 0 ? WndResult_Ok : ZoomByWheel(iSteps);
}

void CBaseVideoWnd::OnSelectWheelEvent(int, int iSteps)
{
    HandleSelectWheel(iSteps);
}

int CBaseVideoWnd::OnZoomRectEvent(int, int left, int top, int right, int bottom)
{
    return ZoomToRect(left, top, right, bottom);
}

int CBaseVideoWnd::OnDragRectEvent(int, int left, int top, int right, int bottom)
{
    return ZoomByDragRect(left, top, right, bottom);
}

void CBaseVideoWnd::SetSelectMode(bool bOn, SelectKind_e eKind)
{
    // The two selection modes exclude each other, so setting one clears the other, and switching
    // either off clears both. A kind not named here leaves the modes alone but still starts or
    // stops the timer.
    if (eKind == SelectKind_DigitalZoom) {
        m_pCell->SetRectSelectModeKind0(bOn);
        m_pCell->SetRectSelectMode(false);
    } else if (eKind == SelectKind_PtzPosition || eKind == SelectKind_Region) {
        m_pCell->SetRectSelectModeKind0(false);
        m_pCell->SetRectSelectMode(bOn);
    }
    if (bOn)
        return m_selectRangeTimer.start();
    m_selectRangeTimer.stop();
    // With the timer stopped no further report would come, so the final selection is sent once by
    // hand.
    OnSelectRangeTimeout();
}

void CBaseVideoWnd::OnSelectRangeTimeout()
{
    emit SignalSelectRange(m_pCell->GetSelectRect());
}

int CBaseVideoWnd::ZoomToRect(int left, int top, int right, int bottom)
{
    // Panning makes sense only on a cell that is already in zoom mode; elsewhere the request fails
    // and changes nothing.
    if (!IsCellZoomMode())
        return WndResult_Failed;
    return m_zoomManager.PanZoomRect(m_pCell->GetVideoWndId(), left, top, right, bottom);
}

int CBaseVideoWnd::ZoomByDragRect(int x1, int y1, int x2, int y2)
{
    // The tests for equal coordinates also protect the divisions below. A picture already zoomed
    // is refused, so a drag starts a zoom but does not deepen one.
    if (!m_bZoomSelect || m_zoomManager.IsZoomed(m_pCell->GetVideoWndId()) || x1 == x2 || y1 == y2)
        return WndResult_Failed;

    const QSize picture = m_pCell->GetVideoSize();
    // The larger of the two whole-number ratios is used. A 320x120 drag on a 1280x720 picture
    // gives 1280 / 320 = 4 and 720 / 120 = 6, hence 6 levels. The absolute values let the drag run
    // in any direction.
    const int iLevels = std::max(picture.height() / qAbs(y2 - y1), picture.width() / qAbs(x2 - x1));
    SetCellZoomMode(true);
    SetSelectMode(false, SelectKind_DigitalZoom);
    const int iLevel =
        m_zoomManager.ZoomByWheel(m_pCell->GetVideoWndId(), iLevels, {(x1 + x2) / 2, (y1 + y2) / 2}, false);
    // A zoom that the store refuses (no picture size yet, or no level to go to) takes the cell out of zoom mode again,
    // where a drag would pan a zoom that is not there.
    if (iLevel > 0)
        TellControlOfZoom(iLevel);
    else
        ShowZoomLevel(iLevel);
    return iLevel;
}

void CBaseVideoWnd::ApplyZoomRect(const QRect& rect)
{
    m_zoomManager.CommitPanRect(m_pCell->GetVideoWndId(), rect.left(), rect.top(), rect.right(), rect.bottom());
}

void CBaseVideoWnd::ResetDigitalZoom()
{
    m_zoomManager.ResetZoom(m_pCell->GetVideoWndId());
    SetCellZoomMode(false);
    SetSelectMode(false, SelectKind_DigitalZoom);
    // Further drags are refused by ZoomByDragRect until zoom selection is switched on again.
    m_bZoomSelect = false;
    // The tracking points go back to the whole picture. No view is held back: the next zoom is told at once.
    if (m_pVisualTrackCover)
        m_pVisualTrackCover->ResetTrackView(false);
}

QRect CBaseVideoWnd::MapRectToVideo(const QRect& rect, const QSize& pictureSize) const
{
    // Maps a rectangle on the shown picture back to picture coordinates, taking the whole picture
    // if nothing is zoomed. With a region at (100, 50) sized 640x360 shown at 1280x720, both
    // scales are 2, and the point (40, 20) becomes (120, 60). If any size involved is empty the
    // result is an empty rectangle.
    QRect region = m_zoomManager.GetZoomRect(m_pCell->GetVideoWndId());
    if (region.isEmpty())
        region = {QPoint(), pictureSize};
    const QSize shown = m_pCell->GetVideoSize();
    if (rect.isEmpty() || region.isEmpty() || shown.isEmpty())
        return {};

    const float sx = float(shown.width()) / region.width();
    const float sy = float(shown.height()) / region.height();
    const auto toVideo = [&](const QPoint& point) {
        return QPoint(int(region.x() + point.x() / sx), int(region.y() + point.y() / sy));
    };
    return {toVideo(rect.topLeft()), toVideo(rect.bottomRight())};
}

} // namespace WindowModule
