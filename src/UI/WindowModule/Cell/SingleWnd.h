#pragma once

#include "WindowModule/WndEvents.h"
#include "WindowModule/WndTypes.h"
#include "base/video/VideoSurface.h"
#include "facade/KeyboardWidget.h"

#include <QVariant>

namespace WindowModule {

class CBaseWnd;
class CPlayStatusWidget;
class CVideoWindow;
class CWndCover;

/// The inside of a video window: places the picture, and turns the surface's input into cell events.
class CSingleWnd : public RMX::CKeyboardWidget
{
    Q_OBJECT

public:
    explicit CSingleWnd(QWidget* pParent = nullptr);

    void SetOwnerWnd(const CBaseWnd* pOwner) { m_pOwner = pOwner; }
    void SetWndIndex(int iWndIndex) { m_iWndIndex = iWndIndex; }
    int GetWndIndex() const { return m_iWndIndex; }
    void SetWndTag(int iTag) { m_iWndTag = iTag; }
    int GetWndTag() const { return m_iWndTag; }
    void SetDisplayScale(int iScale) { m_iDisplayScale = iScale; }
    int GetDisplayScale() const { return m_iDisplayScale; }

    // The picture's place. A mode is a ProportionMode_e.
    void SetProportionMode(int iMode);
    int GetProportionMode() const { return m_iProportionMode; }
    void StoreVideoResolution(int iWidth, int iHeight) { m_streamSize = {iWidth, iHeight}; }
    void ApplyVideoResolution(int iWidth, int iHeight);
    /// Places the picture by this size whatever the mode; 0 x 0 returns to the mode.
    void SetVideoResolution(int iWidth, int iHeight);
    void UpdateVideoLayout();
    QSize CalcVideoSize(int iMode) const;
    QSize GetVideoSize() const { return CalcVideoSize(m_iProportionMode); }
    QRect GetVideoSizeRect() const { return {QPoint(), GetVideoSize()}; }
    QRect GetVideoRect() const { return Centered(GetVideoSize()); }
    QPoint MapPicturePoint(const QPoint& point, bool bToPicture) const;

    // The surface
    Common::VideoWndId_t GetVideoWndId() const;
    QRect GetSurfaceRect() const { return rect(); }
    QImage GetLastFrame() const;
    void SetSurfaceVisible(bool bVisible);
    void ResizeNativeWindow();
    int AddClipRegion(const QRegion& region);
    void UpdateClipRegion(int id, const QRegion& region);
    void RemoveClipRegion(int id, bool bMaskRg);
    void ResetCursor() { SetCellCursor(Qt::ArrowCursor); }

    // Covers, in the cell's coordinates (see CWndCoverControl)
    static bool CanEmbedCovers();
    void AddCover(const QRect& rect, CWndCover* pCover);
    void RemoveCover(CWndCover* pCover);
    void SetCoverRect(CWndCover* pCover, const QRect& rect);
    void SetCoversAttached(bool bAttached);

    // What the mouse does
    void SetPtzMouseMode(bool bOn) { m_bPtzMouse = bOn; }
    bool IsPtzMouseMode() const { return m_bPtzMouse; }
    /// Selecting for 3D positioning or for the host.
    void SetRectSelectMode(bool bOn);
    bool IsRectSelectMode() const { return m_bRectSelect; }
    /// Selecting the area of a digital zoom.
    void SetRectSelectModeKind0(bool bOn);
    QRect GetSelectRect() const { return m_selectRect; }
    void ClearSelectRect() { m_selectRect = {}; }
    void SetZoomMode(bool bOn) { m_bZoom = bOn; }
    bool IsZoomMode() const { return m_bZoom; }
    void SetFisheyeMode(bool bOn);
    bool IsFisheyeMode() const { return m_bFisheye; }
    void SetSplitMode(int iMode);
    int GetSplitMode() const { return m_iSplitMode; }
    void SetCornerToggleEnabled(bool bOn);
    void SetMultiChannelMode(bool bOn) { m_bMultiChannel = bOn; }
    bool IsMultiChannelMode() const { return m_bMultiChannel; }
    void SetDoubleClickDisabled(bool bDisabled) { m_bDoubleClickDisabled = bDisabled; }
    void SetDragEnabled(bool bOn) { m_bDragEnabled = bOn; }
    /// Leaves dragging and dropping windows to whoever listens to SignalWindowMouseEvent.
    void SetForwardDrag(bool bOn) { m_bForwardDrag = bOn; }

    // The play-status cover, which shows while the surface is hidden. A status is a PlayStatus_e.
    CPlayStatusWidget* CreatePlayStatusWidget();
    void SetPlayStatus(int iStatus);
    int GetPlayStatus() const;
    void HidePlayStatus();
    /// Shows the picture while paused or frozen; a null one stands for the surface's last frame.
    void GrabLastFrame(const QPixmap& picture = {});
    /// The picture that stands for the video while it is held; a null one leaves it empty.
    void SetPausePicture(const QPixmap& picture);
    void SetPlayStatusFirstFrame(const QPixmap& picture);
    /// The local-file buttons do without "open file".
    void SetPlayStatusPlaybackFlag();
    void SetPlayStatusLocalFileFlag();
    void SetPlayStatusButtonFlag(bool bKeepProportion);
    void SetPlayStatusOptionFlag(bool bAudioOnly);
    void SetPlayStatusZoomRect(const QRect& rect);
    void SetPlayStatusSwitchState(int iSwitchMode);

public slots:
    /// iType is a SurfaceEvent_e.
    void OnWindowMouseEvent(int iType, QEvent* pEvent);

signals:
    void SignalSingleWndEvent(int iWndIndex, WindowModule::Wnd_ActiveEvent_e eEvent, const QVariant& param1,
                              const QVariant& param2);
    void sgnKeyPressed(QKeyEvent* event);
    void sgnKeyReleased(QKeyEvent* event);
    void SignalWindowMouseEvent(int iType, QEvent* pEvent, int64_t iVideoWndId);

protected:
    void resizeEvent(QResizeEvent* pEvent) override;

private slots:
    void OnPlayStatusWndClicked() { RaiseWndEvent(ActiveEvent_PlayStatusClicked); }
    void OnPlaySwitchVideoClicked() { RaiseWndEvent(ActiveEvent_SwitchVideoClicked); }
    void OnLocalFileOpenClicked() { RaiseWndEvent(ActiveEvent_OpenFileClicked); }
    void OnLocalReplayClick(int iType) { RaiseWndEvent(ActiveEvent_LocalReplayClicked, iType); }

private:
    void RaiseWndEvent(Wnd_ActiveEvent_e eEvent, const QVariant& param1 = {}, const QVariant& param2 = {});
    QSize CalcFitSize(const QSize& ratio) const;
    QRect Centered(const QSize& picture) const;
    void PlacePicture(const QSize& picture);
    void SetCellCursor(const QCursor& cursor);

    // SingleWndInput.cpp; points are in picture coordinates
    bool IsSelecting() const { return m_bRectSelect || m_bZoomSelect; }
    void DispatchMouseEvent(SurfaceEvent_e eKind, QMouseEvent& event);
    void OnMouseOutsidePicture(SurfaceEvent_e eKind, const QMouseEvent& event);
    void OnMousePress(const QMouseEvent& event, const QPoint& point);
    void OnMouseRelease(const QMouseEvent& event, const QPoint& point);
    void FinishSelection(const QMouseEvent& event, const QPoint& point, bool bAfterDoubleClick);
    void OnMouseMove(QMouseEvent& event, const QPoint& point);
    void ApplyMouseMove(QMouseEvent& event, const QPoint& point);
    void OnMouseDoubleClick(const QMouseEvent& event, const QPoint& point);
    void OnWheel(const QWheelEvent& event);
    void OnLeave();
    void ExtendSelectRect(const QPoint& point, bool bSkipWhenAtTopLeft);
    void StartWndDrag(QMouseEvent& event);
    /// Both take what a window or a tree may drop, unless it comes from this cell itself.
    void OnDragEnter(QDragEnterEvent& event);
    void OnDragMove(QDragMoveEvent& event);
    void OnDrop(QDropEvent& event);
    quint64 OwnerToken() const;

    QPoint PtzOffset(const QPoint& point) const;
    void UpdatePtzMouseHover(const QPoint& point);
    void StartPtzMouse(const QPoint& point) { RaisePtzMouse(ActiveEvent_PtzMouseMove, point); }
    void StopPtzMouse(const QPoint& point) { RaisePtzMouse(ActiveEvent_PtzMouseStop, point); }
    void RaisePtzMouse(Wnd_ActiveEvent_e eEvent, const QPoint& point);
    void SetPtzMouseCursor();

    CVideoWindow* const m_pVideoWindow;
    CPlayStatusWidget* m_pPlayStatus = nullptr;
    const CBaseWnd* m_pOwner = nullptr;
    int m_iWndIndex = NoWndIndex;
    int m_iWndTag = -1;
    int m_iDisplayScale = -1;
    int m_iProportionMode = Proportion_Fill;
    QSize m_streamSize{0, 0};
    int m_iSplitMode = 0;

    QRect m_selectRect; // from the press point to the pointer, so not normalised
    bool m_bDragEnabled = true;
    bool m_bForwardDrag = false;
    bool m_bPtzMouse = false;
    bool m_bRectSelect = false;
    bool m_bZoomSelect = false;
    bool m_bZoom = false;
    bool m_bFisheye = false;
    bool m_bMultiChannel = false;
    bool m_bCornerToggleEnabled = false;
    bool m_bCornerToggled = false;
    bool m_bDoubleClickDisabled = false;
    bool m_bDoubleClicked = false; // until the button is released
    bool m_bLeftPressed = false;
};

} // namespace WindowModule
