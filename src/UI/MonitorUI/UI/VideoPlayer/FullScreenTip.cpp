/*
 * Paints a translucent hint near the top of a screen and takes it away after about five seconds.
 * ShowTip starts a clock and a polling timer, and OnTimeOut hides the tip once the clock has run
 * long enough. Key events go out as signals through overridable handlers.
 */
#include "MonitorUI/UI/VideoPlayer/FullScreenTip.h"

#include <QPainter>

namespace MonitorUI {

using namespace std::chrono_literals;

namespace {
constexpr QSize TipSize(320, 50);
constexpr int TopDistance = 100;
constexpr int TextWidth = 300;
constexpr auto PollInterval = 500ms;
constexpr auto ShowTime = 4800ms;
constexpr qreal TipOpacity = 0.6;
constexpr auto TipFontFamily = "Microsoft YaHei";
constexpr int TipFontSize = 16;
} // namespace

CFullScreenTip::CFullScreenTip(QWidget* pParent)
    : QDialog(pParent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(TipSize);
    // paintEvent draws this same text, so changing the tool tip changes the tip.
    setToolTip(tr("Press Esc to exit full screen"));
    connect(&m_timer, &QTimer::timeout, this, &CFullScreenTip::OnTimeOut);
}

void CFullScreenTip::ShowTip(const QRect& screenRect)
{
    // Restarting the clock gives a tip that is already visible its full time again.
    m_shownFor.start();
    m_timer.start(PollInterval);
    // On a screen 1920 wide the tip starts at x = (1920 - 320) / 2 = 800.
    if (!screenRect.isEmpty())
        move(screenRect.topLeft() + QPoint((screenRect.width() - width()) / 2, TopDistance));
    show();
}

void CFullScreenTip::HideTip()
{
    m_timer.stop();
    hide();
}

void CFullScreenTip::OnTimeOut()
{
    // With a check every 500 ms, the 4800 ms are normally found expired at the tenth check, after
    // about 5 seconds.
    if (m_shownFor.hasExpired(ShowTime.count()))
        HideTip();
}

void CFullScreenTip::customEvent(QEvent* pEvent)
{
    if (pEvent->type() == RMX::CKeyboardEvent::GetType())
        KeyboardEvent(static_cast<RMX::CKeyboardEvent*>(pEvent));
}

void CFullScreenTip::paintEvent(QPaintEvent* pEvent)
{
    QDialog::paintEvent(pEvent);
    const QRect box = rect().adjusted(2, 2, -2, -2);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0, 5, 15, 255));
    painter.setOpacity(TipOpacity);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(box, 5.0, 5.0);

    // The text shares the ground's opacity.
    painter.setPen(QColor(255, 255, 255, 214));
    painter.setFont(QFont(TipFontFamily, TipFontSize, QFont::Bold));
    painter.drawText(box, Qt::AlignCenter,
                     painter.fontMetrics().elidedText(toolTip(), Qt::ElideRight, TextWidth, Qt::TextShowMnemonic));
}

} // namespace MonitorUI
