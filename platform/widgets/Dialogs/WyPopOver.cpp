/*
 * Shows a frameless panel next to its parent widget, the anchor, and hides it again when the user
 * turns elsewhere. An event filter on the anchor opens the panel on hover or click, according to
 * m_eTrigger, and hides it along with the anchor. While the panel is visible, an application-wide
 * filter catches presses outside it, and after a hover a timer also polls the pointer. Both ways
 * of hiding rely on IsOverPanelOrAnchor, and both end when the panel gets its Hide event.
 */
#include "widgets/WyPopOver.h"

#include "widgets/WyGlobal.h"
#include "widgets/WyPressWatcher.h"
#include "widgets/WyStyleConfigMgr.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace WYGUI {
namespace {

constexpr int AnchorGap = 4;
constexpr int DefaultMargin = 12;
constexpr int LeavePollMs = 300;

QRect GlobalRect(const QWidget& widget)
{
    return {widget.mapToGlobal(QPoint()), widget.size()};
}

// Works in global coordinates. For an anchor at (300, 300) of 80 x 30 and a panel of 200 x 120,
// Above gives (239, 176), BelowCentered (239, 334), and otherwise the right edges line up at (180,
// 334). The + 1 is there because QRect's right() and bottom() lie one pixel inside the true edge.
QPoint CornerFor(WyPopOver::Position_e position, const QRect& anchor, const QSize& size)
{
    const int centredX = anchor.center().x() - size.width() / 2;
    if (position == WyPopOver::Position_e::Above)
        return {centredX, anchor.top() - AnchorGap - size.height()};
    const bool centered = position == WyPopOver::Position_e::BelowCentered;
    return {centered ? centredX : anchor.right() + 1 - size.width(), anchor.bottom() + 1 + AnchorGap};
}

} // namespace

WyPopOver::WyPopOver(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint),
      m_pCentral(new QWidget(this)),
      m_background(SkinColor("neutral-bg-3-normal"))
{
    setAttribute(Qt::WA_QuitOnClose, false);
    (new QVBoxLayout(this))->addWidget(m_pCentral);
    SetMargin(DefaultMargin);

    m_pOutsideClicks = new WyPressWatcher(this, [this](const QPoint& point) {
        if (!IsOverPanelOrAnchor(point))
            hide();
    });
    m_leaveTimer.setInterval(LeavePollMs);
    connect(&m_leaveTimer, &QTimer::timeout, this, &WyPopOver::HideWhenLeft);
    if (parent)
        parent->installEventFilter(this);
}

void WyPopOver::ShowPopOver(Position_e position, const QPoint& offset)
{
    ensurePolished();
    // A size set earlier with resize() is kept. The size must be settled before the move, because
    // the corner is computed from it.
    if (!testAttribute(Qt::WA_Resized))
        adjustSize();
    layout()->activate();

    const QRect anchor = parentWidget() ? GlobalRect(*parentWidget()) : QRect(QCursor::pos(), QSize(1, 1));
    move(WyPoint::FitOnScreen({CornerFor(position, anchor, size()) + offset, size()}));
    show();
    raise();
}

void WyPopOver::SetRadius(int pixels)
{
    m_iRadius = pixels;
    UpdateMask();
}

void WyPopOver::SetMargin(int pixels)
{
    layout()->setContentsMargins(pixels, pixels, pixels, pixels);
}

void WyPopOver::SetBackgroundColor(const QColor& color)
{
    m_background = color;
    update();
}

bool WyPopOver::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent())
        OnAnchorEvent(event->type());
    return QDialog::eventFilter(watched, event);
}

void WyPopOver::OnAnchorEvent(QEvent::Type type)
{
    if (type == QEvent::Hide) {
        hide();
    } else if (type == QEvent::Enter && m_eTrigger == Trigger_e::Hover && parentWidget()->isEnabled()) {
        // The panel must not take the keyboard from the window in which the pointer merely passed
        // over the anchor.
        setAttribute(Qt::WA_ShowWithoutActivating);
        ShowPopOver();
        m_leaveTimer.start();
    } else if (type == QEvent::MouseButtonRelease && m_eTrigger == Trigger_e::Click) {
        // The press before this release does not hide an open panel, as the anchor counts as
        // inside. Otherwise the press would hide it and the release would open it again.
        isVisible() ? hide() : ShowPopOver();
    }
}

bool WyPopOver::event(QEvent* event)
{
    if (event->type() == QEvent::Show) {
        qApp->installEventFilter(m_pOutsideClicks);
    } else if (event->type() == QEvent::Hide) {
        qApp->removeEventFilter(m_pOutsideClicks);
        m_leaveTimer.stop();
    } else if (event->type() == QEvent::Resize) {
        UpdateMask();
    }
    return QDialog::event(event);
}

// A held button postpones hiding, so a drag that leaves the panel does not close it; the repeating
// timer checks again 300 ms later.
void WyPopOver::HideWhenLeft()
{
    if (!IsOverPanelOrAnchor(QCursor::pos()) && QApplication::mouseButtons() == Qt::NoButton)
        hide();
}

bool WyPopOver::IsOverPanelOrAnchor(const QPoint& global) const
{
    // Growing the panel by the gap above and below lets the pointer cross the 4 pixels to the
    // anchor without leaving.
    const QRect panel = GlobalRect(*this).adjusted(0, -AnchorGap, 0, AnchorGap);
    return panel.contains(global) || (parentWidget() && GlobalRect(*parentWidget()).contains(global));
}

// A mask rounds the corners with or without a compositor.
void WyPopOver::UpdateMask()
{
    QPainterPath outline;
    outline.addRoundedRect(rect(), m_iRadius, m_iRadius);
    setMask(outline.toFillPolygon().toPolygon());
}

void WyPopOver::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(SkinColor("neutral-stroke-1-normal"));
    // The half-pixel inset centres the one-pixel pen on the outermost pixels, so the border is not
    // cut off at the edge.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), m_iRadius, m_iRadius);
}

} // namespace WYGUI
