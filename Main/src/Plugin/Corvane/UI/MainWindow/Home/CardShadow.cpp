/*
 * Paints a vertical fade across one edge of the card area, solid at the outer edge and clear
 * toward the cards. The home page gives it its place and decides when it shows, so it starts
 * hidden.
 */
#include "Corvane/MainWindow/Home/CardShadow.h"

#include <QPainter>

namespace Corvane {

namespace {
const QColor ShadowColour(21, 26, 36);
} // namespace

CCardShadow::CCardShadow(Edge_e eEdge, QWidget* parent) : QWidget(parent), m_eEdge(eEdge)
{
    setObjectName("CCardShadow");
    setAttribute(Qt::WA_TranslucentBackground);
    // Clicks and hovering must reach the cards that lie underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

/// The shadow fades from the cards' ground colour to nothing.
void CCardShadow::paintEvent(QPaintEvent* event)
{
    QLinearGradient fade(0, 0, 0, height());
    fade.setColorAt(m_eEdge == Edge_e::Top ? 0 : 1, ShadowColour);
    fade.setColorAt(m_eEdge == Edge_e::Top ? 1 : 0, Qt::transparent);
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fade);
    painter.drawRect(-1, -1, width() + 1, height() + 1);
    painter.end();
    QWidget::paintEvent(event);
}

} // namespace Corvane
