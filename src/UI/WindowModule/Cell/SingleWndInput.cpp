/*
 * Turns the input of the video surface into cell events, with most mouse points converted to
 * picture coordinates. OnWindowMouseEvent sorts events by kind, and DispatchMouseEvent then parts
 * the mouse events on the picture from those on the margin around it. A press sets both corners of
 * m_selectRect, moves pull the second corner along, and the release reads the result as a click, a
 * selection or the end of a pan. The mode flags are tested in order of priority, so moving a
 * branch changes which mode wins. Window drags and the right-click menu run nested event loops,
 * after which the cell may be gone.
 */
#include "WindowModule/Cell/SingleWnd.h"

#include "WindowModule/Cell/PtzMouse.h"
#include "WindowModule/Cell/VideoWindow.h"
#include "WindowModule/Window/BaseWnd.h"
#include "WindowModule/Window/WndDragDrop.h"
#include "widgets/Skin.h"

#include <QDropEvent>
#include <QMouseEvent>
#include <QPointer>

namespace WindowModule {

namespace {

// The last valid pixel is one less than the extent: in a 640 x 360 picture (700, -5) becomes (639,
// 0).
QPoint ClampInto(const QPoint& point, const QSize& size)
{
    return {qBound(0, point.x(), size.width() - 1), qBound(0, point.y(), size.height() - 1)};
}

QRect BottomRightNinth(const QSize& picture)
{
    // Integer division leaves the remainder outside: 640 x 360 gives a 213 x 120 area from (426,
    // 240), so column 639 does not belong to it.
    const QSize third(picture.width() / 3, picture.height() / 3);
    return {QPoint(2 * third.width(), 2 * third.height()), third};
}

} // namespace

void CSingleWnd::OnWindowMouseEvent(int iType, QEvent* pEvent)
{
    if (!pEvent)
        return;

    switch (iType) {
    case SurfaceEvent_Press:
    case SurfaceEvent_Release:
    case SurfaceEvent_Move:
    case SurfaceEvent_DoubleClick:
        // The casts here are unchecked: iType must name the kind that pEvent really has, which
        // SurfaceEventOf ensures for events coming from CWindow.
        return DispatchMouseEvent(SurfaceEvent_e(iType), *static_cast<QMouseEvent*>(pEvent));
    case SurfaceEvent_Wheel:
        return OnWheel(*static_cast<QWheelEvent*>(pEvent));
    case SurfaceEvent_Enter:
        return RaiseWndEvent(ActiveEvent_Enter);
    case SurfaceEvent_Leave:
        return OnLeave();
    case SurfaceEvent_DragEnter:
        return OnDragEnter(*static_cast<QDragEnterEvent*>(pEvent));
    case SurfaceEvent_DragMove:
        return OnDragMove(*static_cast<QDragMoveEvent*>(pEvent));
    case SurfaceEvent_Drop:
        return OnDrop(*static_cast<QDropEvent*>(pEvent));
    case SurfaceEvent_KeyPress:
        emit sgnKeyPressed(static_cast<QKeyEvent*>(pEvent));
        return;
    case SurfaceEvent_KeyRelease:
        emit sgnKeyReleased(static_cast<QKeyEvent*>(pEvent));
        return;
    }
}

void CSingleWnd::DispatchMouseEvent(SurfaceEvent_e eKind, QMouseEvent& event)
{
    // This test is in widget coordinates, before the mapping. A move over the margin therefore
    // never reaches OnMouseMove and leaves the selection as it was.
    if (!GetVideoRect().contains(event.pos()))
        return OnMouseOutsidePicture(eKind, event);

    const QPoint point = MapPicturePoint(event.pos(), true);
    if (eKind == SurfaceEvent_Press)
        OnMousePress(event, point);
    else if (eKind == SurfaceEvent_Release)
        OnMouseRelease(event, point);
    else if (eKind == SurfaceEvent_Move)
        OnMouseMove(event, point);
    else
        OnMouseDoubleClick(event, point);
}

void CSingleWnd::OnMouseOutsidePicture(SurfaceEvent_e eKind, const QMouseEvent& event)
{
    // Whatever a press on the picture started must end, wherever the button is released.
    if (eKind == SurfaceEvent_Release) {
        m_bDoubleClicked = m_bLeftPressed = false;
        // There is no picture point to take a direction from, so the stop carries a default
        // command.
        if (m_bPtzMouse)
            RaiseWndEvent(ActiveEvent_PtzMouseStop, PtzMouseCommand_t().Pack());
        if (m_bFisheye && event.button() == Qt::LeftButton)
            RaiseWndEvent(ActiveEvent_LeftRelease, QPoint());
    }
    // The position stays in widget coordinates here, since it has no place in the picture.
    RaiseWndEvent(ActiveEvent_OutsidePicture, int(eKind), event.pos());
}

void CSingleWnd::OnMousePress(const QMouseEvent& event, const QPoint& point)
{
    // Equal corners mark a plain click until a move pulls them apart. This comes before the events
    // so that a listener calling GetSelectRect sees the new press, not the last one.
    m_selectRect = QRect(point, point);
    RaiseWndEvent(ActiveEvent_MousePress, point);
    if (m_bFisheye && event.button() == Qt::LeftButton)
        RaiseWndEvent(ActiveEvent_FisheyePress, point);

    // buttons() is the held state and button() the one that changed, so pressing the right button
    // while the left is held still counts as left pressed.
    if (event.buttons() & Qt::LeftButton)
        m_bLeftPressed = true;
    if (m_bPtzMouse && m_bLeftPressed)
        StartPtzMouse(point);

    if (event.button() == Qt::LeftButton)
        RaiseWndEvent(ActiveEvent_LeftPress, point);
    else if (event.button() == Qt::RightButton)
        RaiseWndEvent(ActiveEvent_RightPress, point);
}

void CSingleWnd::OnMouseRelease(const QMouseEvent& event, const QPoint& point)
{
    // Read and cleared in one step. Qt sends press, release, double click, release, and the flag
    // keeps that second release from being taken for another point selection.
    const bool bAfterDoubleClick = std::exchange(m_bDoubleClicked, false);
    const bool bLeft = event.button() == Qt::LeftButton;
    m_bLeftPressed = false;

    // The menu runs its own event loop, which this cell may not survive.
    if (event.button() == Qt::RightButton)
        return RaiseWndEvent(ActiveEvent_RightRelease, point);

    if (m_bFisheye && bLeft)
        RaiseWndEvent(ActiveEvent_LeftRelease, point);
    else if (IsSelecting() || m_bZoom)
        FinishSelection(event, point, bAfterDoubleClick);
    else if (m_bPtzMouse)
        StopPtzMouse(point);

    if (bLeft)
        RaiseWndEvent(ActiveEvent_LeftRelease, point);
}

void CSingleWnd::FinishSelection(const QMouseEvent& event, const QPoint& point, bool bAfterDoubleClick)
{
    // Moves skip the press point, but the release must not: after a drag from (10, 10) to (50, 40)
    // and back, this closes the rectangle again and the result is a click.
    ExtendSelectRect(point, false);
    // Both are copied before any event is raised, so a listener that calls ClearSelectRect or
    // SetZoomMode does not change how this release ends.
    const QRect selection = m_selectRect;
    const bool bWasZoomed = m_bZoom;

    if (IsSelecting() && !bAfterDoubleClick) {
        // QRect counts both edges, so a press at x = 100 released at 99 has width 0 and passes for
        // a point. Released at 98 the width is -1, which is a valid selection drawn leftwards.
        if (selection.topLeft() != selection.bottomRight() && selection.width() != 0 && selection.height() != 0) {
            RaiseWndEvent(ActiveEvent_RectSelected, selection);
        } else {
            RaiseWndEvent(ActiveEvent_PointSelected, point);
            if (m_bMultiChannel && event.button() == Qt::LeftButton)
                RaiseWndEvent(ActiveEvent_ChannelPointSelected, MapPicturePoint(point, false));
        }
    }
    if (bWasZoomed && point != selection.topLeft())
        RaiseWndEvent(ActiveEvent_ZoomPanEnd);
    ClearSelectRect();
}

void CSingleWnd::OnMouseMove(QMouseEvent& event, const QPoint& point)
{
    const bool bLeftHeld = event.buttons() & Qt::LeftButton;
    // A move without the left button shows that the double click is over, even if its release
    // never arrived here.
    if (!bLeftHeld)
        m_bDoubleClicked = false;

    // A window drag runs its own event loop.
    const QPointer<CSingleWnd> self(this);
    // Pulling a fisheye view with just the left button must not also pan, select or start a window
    // drag.
    if (!m_bFisheye || event.buttons() != Qt::LeftButton)
        ApplyMouseMove(event, point);
    if (!self)
        return;

    if (m_bFisheye)
        RaiseWndEvent(ActiveEvent_FisheyeMove, point);
    else
        RaiseWndEvent(bLeftHeld ? ActiveEvent_MouseDrag : ActiveEvent_MouseMove, point, m_selectRect);
}

// The first mode that matches takes the move. PTZ comes before the button test because its cursor
// is also needed while hovering.
void CSingleWnd::ApplyMouseMove(QMouseEvent& event, const QPoint& point)
{
    const bool bLeftHeld = event.buttons() & Qt::LeftButton;
    if (m_iSplitMode != 0) {
        ExtendSelectRect(point, true);
        RaiseWndEvent(ActiveEvent_SplitDrag, bLeftHeld);
    } else if (m_bPtzMouse) {
        UpdatePtzMouseHover(point);
    } else if (!bLeftHeld) {
        SetCellCursor(m_bZoom ? Qt::OpenHandCursor : Qt::ArrowCursor);
    } else if (IsSelecting()) {
        ExtendSelectRect(point, true);
    } else if (m_bZoom) {
        ExtendSelectRect(point, true);
        SetCellCursor(Qt::ClosedHandCursor);
        RaiseWndEvent(ActiveEvent_ZoomPan, point, m_selectRect);
    } else if (m_bLeftPressed) {
        // Reached only if the press itself landed on this picture, so a button held down elsewhere
        // and moved in starts no drag. The rectangle serves here just to measure the distance from
        // the press.
        m_selectRect.setBottomRight(point);
        if (IsDragDistance(m_selectRect) && m_bDragEnabled && !m_bDoubleClicked)
            StartWndDrag(event);
    }
}

void CSingleWnd::OnMouseDoubleClick(const QMouseEvent& event, const QPoint& point)
{
    if (event.button() != Qt::LeftButton || m_bDoubleClickDisabled || m_bPtzMouse)
        return;

    // The first toggle needs a double click in the bottom right ninth; once toggled, one anywhere
    // on the picture toggles back. Neither raises DoubleClick.
    if (m_bCornerToggleEnabled && (m_bCornerToggled || BottomRightNinth(GetVideoSize()).contains(point))) {
        m_bCornerToggled = !m_bCornerToggled;
        return RaiseWndEvent(ActiveEvent_CornerToggled, m_bCornerToggled);
    }
    m_bDoubleClicked = true;
    RaiseWndEvent(ActiveEvent_DoubleClick, point);
}

void CSingleWnd::OnWheel(const QWheelEvent& event)
{
    const QPoint position = event.position().toPoint();
    if (!GetVideoRect().contains(position))
        return;

    // A step is 120 units and the division truncates towards zero: 240 gives 2, -120 gives -1, and
    // 60 gives 0, with the event still raised.
    const int iSteps = event.angleDelta().y() / QWheelEvent::DefaultDeltasPerStep;
    const QPoint point = MapPicturePoint(position, true);
    // While a rectangle is being selected in multi-channel mode the wheel does nothing.
    // m_bZoomSelect alone does not change what the wheel does.
    if (m_bFisheye)
        RaiseWndEvent(ActiveEvent_FisheyeWheel, point, iSteps);
    else if (m_bPtzMouse)
        RaiseWndEvent(ActiveEvent_PtzWheel, iSteps);
    else if (!m_bRectSelect)
        RaiseWndEvent(ActiveEvent_Wheel, point, iSteps);
    else if (!m_bMultiChannel)
        RaiseWndEvent(ActiveEvent_SelectWheel, point, iSteps);
}

void CSingleWnd::OnLeave()
{
    // A selection still being drawn is reported as it stands. Clearing the flag also means that no
    // window drag starts until the next press.
    if (std::exchange(m_bLeftPressed, false) && IsSelecting())
        RaiseWndEvent(ActiveEvent_RectSelected, m_selectRect);
    RaiseWndEvent(ActiveEvent_Leave);
}

void CSingleWnd::ExtendSelectRect(const QPoint& point, bool bSkipWhenAtTopLeft)
{
    // If the press point is not inside the present picture, the rectangle stays unchanged;
    // otherwise its moving corner is held within the picture.
    if (GetVideoSizeRect().contains(m_selectRect.topLeft()) && !(bSkipWhenAtTopLeft && point == m_selectRect.topLeft()))
        m_selectRect.setBottomRight(ClampInto(point, GetVideoSize()));
}

// Drag and drop

quint64 CSingleWnd::OwnerToken() const
{
    return m_pOwner ? m_pOwner->GetDragToken() : 0;
}

void CSingleWnd::StartWndDrag(QMouseEvent& event)
{
    if (m_bForwardDrag) {
        // m_bLeftPressed stays set on this path, so the signal is repeated for further moves while
        // the button is held.
        emit SignalWindowMouseEvent(SurfaceEvent_Move, &event, GetVideoWndId());
        return;
    }
    m_bLeftPressed = false; // the drag swallows the release
    // Blocks until the drop, and the cell may be deleted meanwhile: use no member after this call.
    ExecWndDrag(this, {m_iWndIndex, OwnerToken()}, QPixmap::fromImage(GetLastFrame()));
}

void CSingleWnd::OnDragEnter(QDragEnterEvent& event)
{
    // CWindow does not accept drag events beforehand, so the answer given here is the one that
    // counts.
    AnswerDrag(event, this);
}

void CSingleWnd::OnDragMove(QDragMoveEvent& event)
{
    AnswerDrag(event, this);
}

void CSingleWnd::OnDrop(QDropEvent& event)
{
    const auto drop = event.mimeData() ? ReadDrop(*event.mimeData(), {m_iWndIndex, OwnerToken()}) : std::nullopt;
    if (!drop)
        return;

    // With dragging disabled the cell refuses windows, yet other drops still go through.
    if (drop->eEvent == ActiveEvent_DropWindow && !m_bDragEnabled)
        return;
    if (drop->eEvent == ActiveEvent_DropWindow && m_bForwardDrag)
        emit SignalWindowMouseEvent(SurfaceEvent_Drop, &event, GetVideoWndId());
    else
        RaiseWndEvent(drop->eEvent, drop->param1, drop->param2);
}

// Steering the camera with the pointer

QPoint CSingleWnd::PtzOffset(const QPoint& point) const
{
    // Measured from the centre, with y growing downwards: in a 640 x 360 picture (500, 90) gives
    // (180, -90).
    const QSize picture = GetVideoSize();
    return ClampInto(point, picture) - QPoint(picture.width() / 2, picture.height() / 2);
}

void CSingleWnd::UpdatePtzMouseHover(const QPoint& point)
{
    SetPtzMouseCursor();
    const QPoint offset = PtzOffset(point);
    const QSize step = CalcPtzStep(GetVideoSize());
    // Within one step of the centre on both axes no command is raised: with a step of 20 x 12,
    // (15, -10) rests and (15, -13) steers.
    const bool bResting = qAbs(offset.x()) <= step.width() && qAbs(offset.y()) <= step.height();
    if (bResting || !m_bLeftPressed)
        return;
    StartPtzMouse(point);
    RaiseWndEvent(ActiveEvent_MouseDrag);
}

void CSingleWnd::RaisePtzMouse(Wnd_ActiveEvent_e eEvent, const QPoint& point)
{
    SetPtzMouseCursor();
    const QPoint offset = PtzOffset(point);
    const PtzMouseDirection_e eDirection = CalcPtzDirection(offset);
    // The speed depends on the direction found just before, so the order matters. A stop takes the
    // same path and carries the values of the release point.
    const int iSpeed = CalcPtzSpeed(eDirection, offset, CalcPtzStep(GetVideoSize()));
    RaiseWndEvent(eEvent, PtzMouseCommand_t{eDirection, iSpeed}.Pack());
}

void CSingleWnd::SetPtzMouseCursor()
{
    m_pVideoWindow->SetCursor(QPixmap(RMX::GetSkinPath("public/cur", "mouse_neutrality.png")));
}

} // namespace WindowModule
