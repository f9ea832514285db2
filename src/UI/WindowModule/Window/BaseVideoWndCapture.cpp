#include "WindowModule/Window/BaseVideoWnd.h"

#include "WindowModule/Cell/SingleWnd.h"
#include "WindowModule/Door/CapturePicWgt.h"
#include "WindowModule/Door/SuspendedWgtFactory.h"

namespace WindowModule {

namespace {

bool WantsDoorCover(int iKind)
{
    return iKind == CaptureHost_Door;
}

} // namespace

CCapturePicWgt* CBaseVideoWnd::GetCaptureWidget() const
{
    return static_cast<CCapturePicWgt*>(m_pCaptureCover.data());
}

int CBaseVideoWnd::ShowEventPicture(const QPixmap& picture, int iKind, int iFlag, const QVariant& value)
{
    // A door event brings its card; the other kinds show the bare picture.
    if (m_pCaptureCover && WantsDoorCover(iKind) != bool(qobject_cast<CDoorCapturePicWgt*>(m_pCaptureCover)))
        HideCaptureWidget();
    if (!m_pCaptureCover) {
        CCapturePicWgt* pNew = CSuspendedWgtFactory::Instance().CreateSuspendedWidget(
            nullptr, WantsDoorCover(iKind) ? WndType_Door : GetWndType(), false);
        pNew->SetReCreatable(false);
        AddCover(rect(), pNew);
        connect(pNew, &CCapturePicWgt::SignalCaptureWndHide, this, &CBaseVideoWnd::OnCaptureWndHide);
        m_pCaptureCover = pNew;
    }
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
    pCover->SetCoverGeometry({pCover->GetCoverPos(size()), pCover->GetCoverRect().size()});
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
