/*
 * Turns what the user does with the mouse on a live picture into commands for the window's control
 * and into general events for the host. OnWndEvent receives the cell's events and hands them to
 * handlers for clicking, drawing, selecting, digital zoom and camera steering. These share
 * m_pControl, which a host may take away while it answers an event, so handlers that go on after
 * such an event test it again. Digital zoom and the mouse modes for the camera exclude each other:
 * entering one leaves the other first.
 */
#include "WindowModule/Window/PreviewWnd.h"

#include "MonitorUI/UI/PtzCtrlInWnd/PtzSimulateMouseWnd.h"
#include "WindowModule/Cell/PtzMouse.h"
#include "WindowModule/Cell/SingleWnd.h"
#include "WindowModule/Control/PreviewControl.h"
#include "WindowModule/ToolBar/PreviewWndToolBar.h"
#include "base/Log.h"
#include "facade/GlobalPtzInfo.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>

namespace WindowModule {

using PreviewLogical::DrawingMode_e;
using PreviewLogical::MouseCommand_e;
using Vicore::CGlobalPtzInfo;

// The cell's events

void CPreviewWnd::OnWndEvent(int, Wnd_ActiveEvent_e eEvent, const QVariant& param1, const QVariant& param2)
{
    // The handlers reached from here, such as OnPointerMove, OnRectSelected and OnPtzMouse, use
    // m_pControl without a test of their own and rely on this one.
    if (!m_pControl)
        return;

    // For events whose first parameter is not a point, such as a packed command or a flag, this
    // yields a null point; those cases read param1 again in their own type.
    const QPoint point = param1.toPoint();
    switch (eEvent) {
    case ActiveEvent_LeftPress:
        // Points are not queried while the cell is enlarged; the press itself is still reported to
        // the host.
        if (m_bPointQuery && !IsCellZoomMode())
            m_pControl->QueryPointInfo(point.x(), point.y(), GetCell()->GetVideoSizeRect());
        return EmitWndGeneralEvent(WndEvent_MousePress, point.x(), point.y());
    case ActiveEvent_LeftRelease:
        return OnPictureRelease(point);
    case ActiveEvent_RightPress:
        EmitWndGeneralEvent(WndEvent_RightPress, point.x(), point.y());
        return RefreshShownBars();
    case ActiveEvent_RightRelease:
        // A right click abandons the shape being drawn, and this happens before the host hears of
        // the click.
        SetDrawingMode(DrawingMode_e::None);
        return EmitWndGeneralEvent(WndEvent_RightRelease, point.x(), point.y());
    case ActiveEvent_Enter:
        return StartEnterTimer();
    case ActiveEvent_MouseMove:
    case ActiveEvent_FisheyeMove:
        return OnPointerMove(point);
    case ActiveEvent_PtzMouseMove:
    case ActiveEvent_PtzMouseStop:
        // Move and stop share one handler; the flag tells them apart, and both carry the packed
        // command in param1.
        return OnPtzMouse(eEvent == ActiveEvent_PtzMouseMove, param1.toLongLong());
    case ActiveEvent_PtzWheel:
        return OnPtzMouseWheel(param1.toInt());
    case ActiveEvent_SplitDrag:
        // True means the split view is being dragged, false that the pointer merely hovers. QRect
        // counts its last pixel as inside, so a rectangle at (10, 20) of 30 x 40 is sent as (10,
        // 20) and (39, 59).
        return m_pControl->SendPointCommand(param1.toBool() ? MouseCommand_e::Drag : MouseCommand_e::Hover,
                                            GetCell()->GetSelectRect().topLeft(),
                                            GetCell()->GetSelectRect().bottomRight());
    case ActiveEvent_FisheyePress:
        return FisheyePtzSmartTrack(point);
    case ActiveEvent_RectSelected:
        return OnRectSelected(param1.toRect());
    case ActiveEvent_PointSelected:
        return EmitWndGeneralEvent(WndEvent_PointSelected, param1, param2);
    case ActiveEvent_ChannelPointSelected:
        return ShowTrackingError(
            m_pControl->TrackByPoint(GetCell()->MapPicturePoint(point, true), GetCell()->GetVideoSizeRect()));
    case ActiveEvent_PlayStatusClicked:
        return OnPlayStatusButton();
    case ActiveEvent_CornerToggled:
        return m_pControl->SetPtzMode(param1.toBool());
    case ActiveEvent_SwitchVideoClicked:
        return EmitWndGeneralEvent(WndEvent_SwitchVideo, param1, param2);
    case ActiveEvent_PictureRectChanged:
        return UpdateSurfaceInfo();
    default:
        return;
    }
}

// Acts as a restart when the window keeps its video on close or shows the stopped state, and as a
// close button otherwise.
void CPreviewWnd::OnPlayStatusButton()
{
    if (KeepsVideoOnClose() || m_bShowStopped)
        RefreshVideo();
    else
        OnCloseBtnClicked();
}

void CPreviewWnd::OnPictureRelease(const QPoint& point)
{
    // The host hears of the release before the control does, both as a general event and as a
    // signal, hence the second test of m_pControl below. AddDrawingPoint needs that test too,
    // since it uses the control unchecked.
    EmitWndGeneralEvent(WndEvent_MouseRelease, point.x(), point.y());
    emit sgnClick(GetWndIndex(), point.x(), point.y());
    // The host may have answered the click by taking this window's video away.
    if (!m_pControl)
        return;
    m_pControl->SendPointCommand(MouseCommand_e::Release, point);
    AddDrawingPoint(point);
}

// Here the control gets its command before the host is told, so nothing after the emits depends on
// the control still being there. No drawing point is added on this path.
void CPreviewWnd::OnMaskMouseRelease(int x, int y)
{
    if (m_pControl)
        m_pControl->SendPointCommand(MouseCommand_e::Click, {x, y});
    EmitWndGeneralEvent(WndEvent_MouseRelease, x, y);
    emit sgnClick(GetWndIndex(), x, y);
}

void CPreviewWnd::OnVideoWndClick(int, int nPointX, int nPointY)
{
    if (m_pControl)
        m_pControl->SendPointCommand(MouseCommand_e::Click, {nPointX, nPointY});
}

void CPreviewWnd::OnPointerMove(const QPoint& point)
{
    // While a line or rectangle is open, its first point stays and the second follows the pointer.
    // With a start at (10, 10), moves to (30, 20) and then (50, 40) leave {(10, 10), (50, 40)},
    // not a growing list. front() is valid because AddDrawingPoint stores two points before it
    // sets m_bShapeOpen.
    if (m_bShapeOpen) {
        m_drawing.vecPoints = {m_drawing.vecPoints.front(), point};
        m_pControl->UpdateDrawing(m_drawing);
    }
    // Bars that show are kept up to date by the manager, once a second.
    if (!m_pToolBar || m_pToolBar->isHidden())
        OnEnterDelayed();
}

// Selecting

int CPreviewWnd::OnSelectRange(const QRect& rcRange)
{
    if (!m_pControl)
        return WndResult_Failed;
    Vicore::CAMERAPTZ_INFO camera;
    CGlobalPtzInfo::Instance().GetPtzInfo(GetSessionId(), m_pControl->GetChannelId(), camera);
    // The second argument is true when the camera reports 3D positioning and the cell is in
    // rectangle selection; either one missing makes it false. The control's result is passed back
    // unchanged.
    return m_pControl->Ptz3DPosition(rcRange, camera.b3DPosition && GetCell()->IsRectSelectMode());
}

void CPreviewWnd::ShowTrackingError(int iResult)
{
    // The camera itself shows whether it follows; only a channel that cannot be read is told.
    if (iResult == WndResult_ChannelNotFound)
        ShowErrorNotify(iResult);
}

void CPreviewWnd::OnRectSelected(const QRect& rect)
{
    // The last tick of the selection may lie a tenth of a second back.
    if (GetCell()->IsRectSelectMode())
        OnSelectRange(rect);

    // normalized() matters for a drag up or to the left, which gives a negative width or height.
    // The host gets the area twice: mapped to the video's pixels, and as it was drawn.
    if (!GetCell()->IsMultiChannelMode())
        return EmitWndGeneralEvent(WndEvent_RegionSelected,
                                   MapRectToVideo(rect.normalized(), m_pControl->GetPictureSize()), rect);
    // In multi-channel mode the region goes to tracking instead, and the host is told even if
    // tracking failed.
    ShowTrackingError(m_pControl->TrackByRegion(rect, GetCell()->GetVideoSizeRect()));
    EmitWndGeneralEvent(WndEvent_RegionTracking, rect, GetCell()->GetVideoSize());
}

int CPreviewWnd::SetVideoCallBackEnable(bool bOn)
{
    // The cell is the one requirement. Without a control the selection mode still changes and the
    // result is Ok, but no data is enabled.
    if (!GetCell())
        return WndResult_Failed;
    SetSelectMode(bOn, SelectKind_Region);
    if (bOn && m_pControl)
        m_pControl->EnableIvsData();
    return WndResult_Ok;
}

// Drawing

void CPreviewWnd::SetDrawingMode(DrawingMode_e eMode)
{
    // Setting the current mode again keeps the points and an open shape; a real change drops both
    // together, so m_bShapeOpen is not left set over an empty list.
    if (eMode == m_drawing.eMode)
        return;
    m_drawing = {eMode, {}};
    m_bShapeOpen = false;
}

// Adds a click to the drawing according to its mode and passes the whole drawing to the control.
// The caller must have made sure that m_pControl is set.
void CPreviewWnd::AddDrawingPoint(const QPoint& point)
{
    switch (m_drawing.eMode) {
    case DrawingMode_e::None:
        return;
    case DrawingMode_e::Point:
        m_drawing.vecPoints = {point};
        break;
    case DrawingMode_e::Line:
    case DrawingMode_e::Rectangle:
        // The first click at A stores {A, A} and opens the shape, the second at B stores {A, B}
        // and closes it. A third click at C starts over with {C, C}.
        m_drawing.vecPoints = {m_bShapeOpen ? m_drawing.vecPoints.front() : point, point};
        m_bShapeOpen = !m_bShapeOpen;
        break;
    case DrawingMode_e::Polygon:
        // A polygon gains a point with each click and is not closed here; a change of mode clears
        // it.
        m_drawing.vecPoints.push_back(point);
        break;
    }
    m_pControl->UpdateDrawing(m_drawing);
}

// Zooming

int CPreviewWnd::ToggleDigitalZoom(bool bLeave)
{
    // The host is told first, and the control is tested after that, so a control removed in answer
    // ends the call with a failure.
    EmitWndGeneralEvent(WndEvent_SetFocus);
    if (!m_pControl || !m_pControl->IsOpened())
        return WndResult_Failed;

    // The mouse cannot steer the camera and zoom at once.
    if (!bLeave && !IsZoomSelectMode()) {
        EmitWndGeneralEvent(WndEvent_PtzModeOff, ChannelId());
        // The host may have answered by taking this window's video away.
        if (!m_pControl)
            return WndResult_Failed;
        // Mouse steering ends before the zoom starts. If the camera panel is on, its button is
        // unchecked where a tool bar exists, and the shared status of the channel becomes
        // Suspended.
        GetCell()->SetPtzMouseMode(false);
        if (IsPtzControlOn()) {
            if (m_pToolBar)
                m_pToolBar->SetBtnChecked(LiveBtn_PtzControl, false);
            CGlobalPtzInfo::Instance().UpdatePtzUIStatus(m_pControl->GetChannelId(), Vicore::PtzUIStatus_e::Suspended);
        }
        UpdateSideBarVisible(false);
    }

    const int iResult = CBaseVideoWnd::ToggleDigitalZoom(bLeave);
    // The switch is on while the picture is whole and off while it is enlarged. It is read from
    // the cell after the base call, so it fits the state reached even if the zoom failed.
    if (m_pControl)
        m_pControl->SetStreamSwitchC(!IsCellZoomMode());
    return iResult;
}

int CPreviewWnd::ZoomByWheel(int iSteps)
{
    if (!m_pControl)
        return WndResult_Failed;
    if (m_pControl->GetSplitMode() != 0) {
        // The steps travel in the x coordinate of the point: -2 steps become (-2, 0). A split
        // picture takes the wheel this way even if m_bWheelZoom is off.
        m_pControl->SendPointCommand(MouseCommand_e::Wheel, {iSteps, 0});
        return WndResult_Ok;
    }

    const int iResult = m_bWheelZoom ? CBaseVideoWnd::ZoomByWheel(iSteps) : WndResult_Failed;
    m_pControl->SetStreamSwitchC(!IsCellZoomMode());
    return iResult;
}

int CPreviewWnd::OnWheelZoomEvent(int iWndIndex, int iSteps)
{
    // A picture the user has enlarged, or split into views, goes on taking the wheel itself: the lens
    // would otherwise zoom while the enlargement could never be undone.
    const bool bLens = m_pControl && m_pControl->GetWndInfo()->eVideoState != VideoState_None;
    // The camera's lens gets the wheel when a video is present, the steps are not zero and the
    // picture is neither enlarged, being selected for zoom, nor split. Everything else goes to the
    // base class.
    if (!bLens || iSteps == 0 || IsZoomSelectMode() || IsCellZoomMode() || m_pControl->GetSplitMode() != 0)
        return CBaseVideoWnd::OnWheelZoomEvent(iWndIndex, iSteps);
    OnPtzMouseWheel(iSteps);
    return WndResult_Ok;
}

void CPreviewWnd::SendCenterPoint(const QPoint& point)
{
    if (!m_pControl || !m_pControl->GetWndInfo()->HasDeviceFlag(DeviceFlag_Ptz))
        return;
    // The surface data is refreshed before the command, so that the point is sent after the
    // current layout is known.
    UpdateSurfaceInfo();
    m_pControl->SendPointCommand(MouseCommand_e::Centre, point);
}

// Steering the camera

void CPreviewWnd::OnPtzMouse(bool bMove, qint64 packedCommand)
{
    const auto command = PtzMouseCommand_t::Unpack(packedCommand);
    m_pControl->PtzMove(DeviceFuncLogical::PtzDirection_e(command.eDirection), bMove, command.iSpeed);
    FeedPtzSimulateWnd(bMove);
}

// Drives the steering cover with mouse events made here, since the movement reaches this window as
// commands. The first move of a run sends a press, later ones send moves, and the stop sends a
// release and hides the cover.
void CPreviewWnd::FeedPtzSimulateWnd(bool bMove)
{
    const auto send = [this](QEvent::Type eType) {
        // Qt's buttons() leaves out the button just released, so a release carries none while
        // press and move report the left one as held.
        const Qt::MouseButtons buttons = eType == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(eType, m_pPtzSimulateWnd->mapFromGlobal(QCursor::pos()), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        // sendEvent delivers before it returns, which is why an event on the stack will do.
        QCoreApplication::sendEvent(m_pPtzSimulateWnd, &event);
    };
    if (!bMove) {
        // A stop can come with no cover created or no press sent; then there is nothing to
        // release.
        if (m_pPtzSimulateWnd && m_pPtzSimulateWnd->IsPressed())
            send(QEvent::MouseButtonRelease);
        return HidePtzSimulateWnd();
    }

    CreatePtzSimulateWnd();
    if (m_pPtzSimulateWnd->IsPressed())
        return send(QEvent::MouseMove);

    // The cover is placed and shown before the press, because the event position is the global
    // cursor mapped into the cover's own coordinates.
    ResizePtzSimulateWnd();
    m_pPtzSimulateWnd->ClearPress();
    m_pPtzSimulateWnd->show();
    m_pPtzSimulateWnd->raise();
    send(QEvent::MouseButtonPress);
}

void CPreviewWnd::HidePtzSimulateWnd()
{
    if (m_pPtzSimulateWnd) {
        // Clearing the press makes the next move begin with a new press instead of continuing the
        // old one.
        m_pPtzSimulateWnd->ClearPress();
        m_pPtzSimulateWnd->hide();
    }
}

void CPreviewWnd::OnPtzMouseWheelTimeOut()
{
    // The wheel has rested: the zoom that it started stops.
    if (m_pControl)
        m_pControl->PtzWheelZoom(0, true);
}

void CPreviewWnd::OnPtzMouseWheel(int iSteps)
{
    if (!m_pControl || iSteps == 0)
        return;
    m_pControl->PtzWheelZoom(iSteps, false);
    // Each step starts the timer again, so a quick run of steps is followed by one stop, sent by
    // OnPtzMouseWheelTimeOut.
    m_ptzWheelTimer.start();
}

void CPreviewWnd::OnPtz3DSiteStatus(int iUse)
{
    EmitWndGeneralEvent(WndEvent_Selected);
    // Position and Steer exclude each other: choosing one switches the other off in the same pass.
    // Any other use changes neither mode here and is just passed on to the host.
    if (iUse == PtzMouseUse_Position || iUse == PtzMouseUse_Steer) {
        SetWndPtz3DSite(iUse == PtzMouseUse_Position);
        SetWndPtzMouseSim(iUse == PtzMouseUse_Steer);
    }
    EmitWndGeneralEvent(WndEvent_PtzState, iUse, ChannelId());
}

void CPreviewWnd::SetWndPtz3DSite(bool bEnable)
{
    if (bEnable && m_pControl) {
        ToggleDigitalZoom(true);
        m_pControl->EnableIvsData();
    }
    // Switching off touches the selection only if the cell is in rectangle selection, so that a
    // selection of another kind is not cancelled.
    if (bEnable || GetCell()->IsRectSelectMode())
        SetSelectMode(bEnable, SelectKind_PtzPosition);
}

void CPreviewWnd::SetWndPtzMouseSim(bool bEnable)
{
    if (bEnable) {
        ToggleDigitalZoom(true);
    } else {
        GetCell()->ResetCursor();
        HidePtzSimulateWnd();
    }
    GetCell()->SetPtzMouseMode(bEnable);
    // A fresh cover for the new mode, none without it.
    RecreatePtzSimulateWnd();
}

// Switches modes off and does not turn any on. The three marks are independent, so one call may
// end both modes and reread the device data.
void CPreviewWnd::ResetPtzModes(const PtzMarks_t& marks)
{
    if (marks.bPositioningCleared)
        SetWndPtz3DSite(false);
    if (marks.bMouseControlCleared)
        SetWndPtzMouseSim(false);
    if (marks.bChannelMatched && m_pControl)
        m_pControl->RefreshDeviceInfo();
}

} // namespace WindowModule
