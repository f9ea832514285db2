#include "WindowModule/Window/BaseVideoWnd.h"

#include "WindowModule/Cell/SingleWnd.h"
#include "WindowModule/Door/CapturePicWgt.h"
#include "WindowModule/Door/SuspendedWgtFactory.h"

namespace WindowModule {

namespace {

constexpr int SideBarGap = 4;

bool WantsDoorCover(int iKind)
{
    return iKind == CaptureHost_Door;
}

/// The picture's place: its own corner, unless the PTZ column stands there; then left of the column, if there is room.
QPoint CapturePosBeside(const QRect& cover, const QRect& sideBar)
{
    if (sideBar.isNull() || !cover.intersects(sideBar))
        return cover.topLeft();
    const int x = sideBar.left() - SideBarGap - cover.width();
    return x >= 0 ? QPoint(x, cover.top()) : cover.topLeft();
}

} // namespace

CCapturePicWgt* CBaseVideoWnd::GetCaptureWidget() const
{
    return static_cast<CCapturePicWgt*>(m_pCaptureCover.data());
}

void CBaseVideoWnd::ShowCaptureWidget(int iKind, int iPicType)
{
    if (!m_pCaptureCover) {
        QWidget* pTop = window();
        const bool bTopActive = pTop && pTop->isActiveWindow();
        // Made as a child: the cell embeds it, or lets it float over the picture where it cannot.
        CCapturePicWgt* pNew = CSuspendedWgtFactory::Instance().CreateSuspendedWidget(nullptr, iKind, false);
        pNew->SetReCreatable(false);
        AddCover(QRect(0, 0, width(), height()), pNew);
        if (bTopActive && IsActivateParent())
            pTop->activateWindow();
        connect(pNew, &CCapturePicWgt::SignalCaptureWndHide, this, &CBaseVideoWnd::OnCaptureWndHide);
        m_pCaptureCover = pNew;
    }
    GetCaptureWidget()->SetShowState(iPicType);
    PlaceCaptureWidget();
}

int CBaseVideoWnd::ShowEventPicture(const QPixmap& picture, int iKind, int iFlag, const QVariant& value)
{
    // A door event brings its card; the other kinds show the bare picture.
    if (m_pCaptureCover && WantsDoorCover(iKind) != bool(qobject_cast<CDoorCapturePicWgt*>(m_pCaptureCover)))
        HideCaptureWidget();
    // No event picture would ever show if it waited for another caller to make the widget.
    if (!m_pCaptureCover)
        ShowCaptureWidget(WantsDoorCover(iKind) ? WndType_Door : GetWndType(), CaptureShow_Picture);
    CCapturePicWgt* pCover = GetCaptureWidget();
    pCover->SetHostKind(iKind);
    pCover->SetPicKind(iFlag, size());
    pCover->ResizeByHost(size());
    pCover->SetShowState(CaptureShow_Picture);
    pCover->SetPicture(picture, WantsDoorCover(iKind) ? value : QVariant());
    PlaceCaptureWidget();
    pCover->RestartHideTimer();
    return 0;
}

void CBaseVideoWnd::PlaceCaptureWidget()
{
    CCapturePicWgt* pCover = GetCaptureWidget();
    if (!pCover)
        return;
    pCover->ResizeByHost(size());
    if (!pCover->FitsHost(size()) || !IsImgOverlayEnabled() || !isVisible()) {
        // Hiding would forget that a picture is up, which a later resize may still show.
        const int iState = pCover->GetShowState();
        pCover->hide();
        pCover->SetShowState(iState);
        return;
    }
    const QRect corner(pCover->GetCoverPos(size()), pCover->GetCoverRect().size());
    pCover->SetCoverGeometry({CapturePosBeside(corner, ShownSideBarRect()), corner.size()});
    pCover->show();
    pCover->raise();
}

void CBaseVideoWnd::HideCaptureWidget()
{
    CWndCover* pCover = m_pCaptureCover;
    m_pCaptureCover = nullptr;
    DestroyCover(pCover);
}

} // namespace WindowModule
