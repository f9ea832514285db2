#include "WindowModule/Window/BaseVideoWnd.h"

#include "MonitorUI/UI/PtzCtrlInWnd/PtzSimulateMouseWnd.h"
#include "WindowModule/BottomBar/WndBottomBar.h"
#include "WindowModule/Cell/SingleWnd.h"
#include "WindowModule/Sleep/SleepMask.h"
#include "WindowModule/WndUtils.h"
#include "base/Log.h"
#include "facade/ToolWnd.h"

namespace WindowModule {

namespace {
constexpr int BarThickness = CWndBar::NormalThickness;
constexpr int SideBarInset = 36;
constexpr int MinSideBarButtons = 3;
constexpr int MaxSideBarButtons = 6;

/// The PTZ column stands at the right edge, above the bottom bar.
QPoint SideBarTopLeft(const QSize& host, const QSize& bar)
{
    return {host.width() - 1 - SideBarInset, host.height() - SideBarInset - bar.height()};
}
} // namespace

void CBaseVideoWnd::AddCover(const QRect& rect, CWndCover* pCover)
{
    m_pCell->AddCover(rect, pCover);
    ConnectCoverReCreate(pCover);
    // The tracking cover keeps clear of the bars (BaseVideoWndSearch.cpp).
    // So do the sleep masks, which leave the bars clear.
    if (pCover->GetCoverType() == CoverType_ToolBar || pCover->GetCoverType() == CoverType_BottomBar
        || pCover->GetCoverType() == CoverType_RightBar)
        pCover->installEventFilter(this);
}

void CBaseVideoWnd::ReleaseCover(CWndCover* pCover)
{
    if (!pCover)
        return;
    m_pCell->RemoveCover(pCover);
    pCover->hide();
    pCover->deleteLater();
}

void CBaseVideoWnd::ConnectCoverReCreate(CWndCover* pCover)
{
    connect(pCover, &CWndCover::sgnReCreate, this, &CBaseVideoWnd::OnReCreateCover, Qt::UniqueConnection);
}

// The bars are built for the video that is playing, so they go with the picture and come back on the next hover.
// The other covers have just been moved to their new parent with their state intact.
void CBaseVideoWnd::OnReCreateCover(bool)
{
    const auto* pCover = qobject_cast<CWndCover*>(sender());
    switch (pCover ? pCover->GetCoverType() : CoverType_Plain) {
    case CoverType_SleepDeviceMask:
    case CoverType_WillSleepMask:
        return RecreateSleepMask(qobject_cast<CSleepMask*>(sender()));
    case CoverType_ToolBar:
        return DestroyToolBar();
    case CoverType_BottomBar:
        return DestroyBottomBar();
    case CoverType_RightBar:
        return DestroySideBar();
    case CoverType_Overlay:
        return RecreateOverlay();
    case CoverType_AudioState:
        DestroyAudioStateWidget();
        return UpdateAudioState(true);
    default:
        return;
    }
}

// Bars

void CBaseVideoWnd::PlaceBottomBar()
{
    const auto* pBar = qobject_cast<CWndBar*>(m_pBottomBar);
    const int iThickness = pBar ? pBar->GetThickness() : BarThickness;
    if (m_pBottomBar)
        m_pBottomBar->SetCoverGeometry({0, height() - iThickness, width(), iThickness});
}

void CBaseVideoWnd::ClearBottomBarTexts()
{
    if (auto* pBar = qobject_cast<CWndBottomBar*>(m_pBottomBar)) {
        pBar->SetChannelCode({});
        pBar->SetText({}, {});
        pBar->hide();
    }
}

void CBaseVideoWnd::ResizeSideBar()
{
    // The tool bar and the bottom bar take a row each.
    const int iButtons = qBound(MinSideBarButtons, height() / BarThickness - 2, MaxSideBarButtons);
    if (m_pSideBar)
        m_pSideBar->resize(BarThickness, iButtons * BarThickness);
}

void CBaseVideoWnd::PlaceSideBar()
{
    if (!m_pSideBar)
        return;
    ResizeSideBar();
    m_pSideBar->SetCoverGeometry({SideBarTopLeft(size(), m_pSideBar->size()), m_pSideBar->size()});
}

QRect CBaseVideoWnd::ShownSideBarRect() const
{
    if (!m_pSideBar || m_pSideBar->isHidden())
        return {};
    return {SideBarTopLeft(size(), m_pSideBar->size()), m_pSideBar->size()};
}

// The PTZ steering cover

MonitorUI::CPtzSimulateMouseWnd* CBaseVideoWnd::CreatePtzSimulateWnd()
{
    if (!m_pPtzSimulateWnd) {
        m_pPtzSimulateWnd = new MonitorUI::CPtzSimulateMouseWnd(this);
        m_pPtzSimulateWnd->hide();
    }
    return m_pPtzSimulateWnd;
}

MonitorUI::CPtzSimulateMouseWnd* CBaseVideoWnd::GetPtzSimulateWnd() const
{
    return m_pPtzSimulateWnd;
}

void CBaseVideoWnd::RecreatePtzSimulateWnd()
{
    DestroyPtzSimulateWnd();
    if (m_pCell->IsPtzMouseMode())
        CreatePtzSimulateWnd();
}

void CBaseVideoWnd::DestroyPtzSimulateWnd()
{
    MonitorUI::CPtzSimulateMouseWnd* pCover = std::exchange(m_pPtzSimulateWnd, nullptr);
    if (!pCover)
        return;
    Vicore::CToolWnd::Instance().DelToolWnd(pCover);
    pCover->hide();
    pCover->setParent(nullptr);
    pCover->deleteLater();
}

void CBaseVideoWnd::ResizePtzSimulateWnd()
{
    if (!m_pPtzSimulateWnd)
        return;
    const QRect video = m_pCell->GetVideoRect();
    m_pPtzSimulateWnd->setFixedSize(video.size());
    // A child of this window, so the picture's place on the screen is taken into the window's coordinates.
    m_pPtzSimulateWnd->move(mapFromGlobal(m_pCell->mapToGlobal(video.topLeft())));
    KLOG_INFO("m_pPtzSimulateWnd pos().x=%d y=%d", m_pPtzSimulateWnd->x(), m_pPtzSimulateWnd->y());
}

QString CBaseVideoWnd::ElideText(const QString& strText, const QRect& rect, const QFontMetrics& metrics)
{
    const std::optional<int> iKept = ElidedLength(strText, rect.width(), metrics);
    if (!iKept)
        return strText;
    return *iKept > 0 ? strText.left(*iKept) + "..." : QString();
}

} // namespace WindowModule
