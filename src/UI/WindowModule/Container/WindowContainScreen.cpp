#include "WindowModule/Container/WindowContain.h"

#include "MonitorUI/UI/VideoPlayer/FullScreenTip.h"
#include "WindowModule/Container/ScreenTopFloatDlg.h"
#include "WindowModule/Window/BaseVideoWnd.h"

#include <QMouseEvent>
#include <QScreen>

namespace WindowModule {

using namespace std::chrono_literals;

namespace {
// The window system needs this long to map the window; activating it earlier has no effect.
constexpr auto ActivationDelay = 300ms;
} // namespace

void CWindowContain::ShowFullScreen()
{
    showFullScreen();

    using MonitorUI::CFullScreenTip;
    if (!m_pFullScreenTip) {
        m_pFullScreenTip = new CFullScreenTip(this);
        connect(m_pFullScreenTip, &CFullScreenTip::sgnKeyPressed, this, &CWindowContain::OnWndKeyPressEvent);
        connect(m_pFullScreenTip, &CFullScreenTip::sgnKeyReleased, this, &CWindowContain::OnWndKeyReleaseEvent);
        connect(m_pFullScreenTip, &CFullScreenTip::SignalKeyboardEvent, this, &CWindowContain::OnKeyboardEvent);
    }
    // The widget reaches its full size only when the window system has answered.
    m_pFullScreenTip->ShowTip(screen()->geometry());

    NotifyFullScreen(true);
    m_activateTimer.start(ActivationDelay);
}

void CWindowContain::ExitFullScreen()
{
    if (m_pFullScreenTip)
        m_pFullScreenTip->HideTip();
    if (m_pTopFloatBar && m_pTopFloatBar->isVisible())
        m_pTopFloatBar->HideFloat();
    NotifyFullScreen(false);
    showNormal();
}

void CWindowContain::NotifyFullScreen(bool bFullScreen)
{
    for (int i = 0; i < m_iWndCount; ++i) {
        if (CBaseWnd* pWnd = GetWndByIndex(i))
            pWnd->ShowFloatWidgets(bFullScreen);
        if (auto* pVideoWnd = qobject_cast<CBaseVideoWnd*>(GetWndByIndex(i)))
            pVideoWnd->RefreshCellLayout();
    }
}

void CWindowContain::OnShowFullScreenTimer()
{
    if (isFullScreen())
        activateWindow();
}

// The top float bar

void CWindowContain::mouseMoveEvent(QMouseEvent* pEvent)
{
    CKeyboardWidget::mouseMoveEvent(pEvent);
    if (isFullScreen() && m_bTopFloatEnabled && pEvent->y() < 1)
        ShowTopFloatBar();
}

void CWindowContain::SetTopFloatWidget(QWidget* pWidget, QWidget* pHome)
{
    m_pTopFloatWidget = pWidget;
    m_pTopFloatHome = pHome;
}

void CWindowContain::ShowTopFloatBar()
{
    if (!m_pTopFloatBar) {
        m_pTopFloatBar = new CScreenTopFloatDlg(this);
        connect(m_pTopFloatBar, &CScreenTopFloatDlg::SignalHideDlg, this, &CWindowContain::OnHideScreenTopFloatDlg);
    }
    if (m_pTopFloatBar->isVisible() || !m_pTopFloatWidget)
        return;

    m_pTopFloatWidget->setParent(m_pTopFloatBar);
    m_pTopFloatWidget->setGeometry(0, 0, width(), m_pTopFloatWidget->height());
    m_pTopFloatWidget->show();
    m_pTopFloatBar->setFixedSize(m_pTopFloatWidget->size().expandedTo({width(), 0}));
    m_pTopFloatBar->SetFloatShown(true);
    activateWindow();
}

void CWindowContain::OnHideScreenTopFloatDlg()
{
    if (m_pTopFloatWidget && m_pTopFloatHome && m_pTopFloatWidget->parentWidget() == m_pTopFloatBar)
        m_pTopFloatWidget->setParent(m_pTopFloatHome);
}

void CWindowContain::SetTopFloatEnabled(bool bEnabled)
{
    m_bTopFloatEnabled = bEnabled;
    if (!bEnabled && m_pTopFloatBar && m_pTopFloatWidget) {
        m_pTopFloatBar->hide();
        m_pTopFloatWidget->setParent(nullptr);
    }
}

void CWindowContain::ResetTopFloatWidget(bool bSlide)
{
    SetTopFloatWidget(nullptr, nullptr);
    if (m_pTopFloatBar && bSlide)
        m_pTopFloatBar->SetFloatShown(false);
    else if (m_pTopFloatBar)
        m_pTopFloatBar->HideFloat();
}

void CWindowContain::SetTopFloatHold(bool bHold)
{
    if (m_pTopFloatBar)
        m_pTopFloatBar->SetHold(bHold);
}

} // namespace WindowModule
