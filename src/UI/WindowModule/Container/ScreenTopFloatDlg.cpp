#include "WindowModule/Container/ScreenTopFloatDlg.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>

namespace WindowModule {

using namespace std::chrono_literals;

namespace {
constexpr auto SlideTime = 200ms;
constexpr auto HideDelay = 4500ms;
} // namespace

CScreenTopFloatDlg::CScreenTopFloatDlg(QWidget* pParent)
    // An X11 window manager would push a managed window back onto the screen, and so spoil the slide.
    : QDialog(pParent,
              Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint),
      m_slide(this, "pos")
{
    m_slide.setEasingCurve(QEasingCurve::InOutCirc);
    m_slide.setDuration(SlideTime.count());
    connect(&m_slide, &QPropertyAnimation::finished, this, &CScreenTopFloatDlg::OnAnimationFinished);
}

void CScreenTopFloatDlg::SetFloatShown(bool bShow)
{
    if (!parentWidget())
        return;

    const QPoint down = parentWidget()->mapToGlobal(QPoint());
    const QPoint up = down - QPoint(0, height());
    m_bShown = bShow;
    m_slide.stop();
    m_slide.setStartValue(bShow ? up : down);
    m_slide.setEndValue(bShow ? down : up);
    m_slide.start();
    if (bShow)
        show();
}

void CScreenTopFloatDlg::HideFloat()
{
    m_bShown = m_bMouseInside = false;
    hide();
    if (m_pHideTimer)
        m_pHideTimer->stop();
    emit SignalHideDlg();
}

void CScreenTopFloatDlg::SetHold(bool bHold)
{
    m_bHeld = bHold;
    if (!bHold)
        RestartHideTimer();
}

void CScreenTopFloatDlg::enterEvent(QEvent*)
{
    m_bMouseInside = true;
}

void CScreenTopFloatDlg::leaveEvent(QEvent*)
{
    m_bMouseInside = false;
    RestartHideTimer();
}

// Keys belong to the area; a dialog would take Esc for closing itself.
void CScreenTopFloatDlg::keyPressEvent(QKeyEvent* pEvent)
{
    if (parentWidget())
        QCoreApplication::sendEvent(parentWidget(), pEvent);
}

void CScreenTopFloatDlg::OnAnimationFinished()
{
    if (!m_bShown)
        return HideFloat();
    if (!m_pHideTimer) {
        m_pHideTimer = new QTimer(this);
        m_pHideTimer->setInterval(HideDelay);
        connect(m_pHideTimer, &QTimer::timeout, this, &CScreenTopFloatDlg::OnTimeOut);
    }
    m_pHideTimer->start();
}

void CScreenTopFloatDlg::OnTimeOut()
{
    if (m_pHideTimer && !m_bMouseInside && !m_bHeld)
        SetFloatShown(false);
}

// Also after a slide out: the bar then goes up once more, unseen, and reports itself hidden again.
void CScreenTopFloatDlg::RestartHideTimer()
{
    if (m_pHideTimer)
        m_pHideTimer->start();
}

} // namespace WindowModule
