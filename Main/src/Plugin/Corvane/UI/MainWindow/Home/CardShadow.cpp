#include "Corvane/MainWindow/Home/CardShadow.h"

#include "widgets/WyStyleConfigMgr.h"

#include <QPainter>

namespace Corvane {

CCardShadow::CCardShadow(Edge_e eEdge, QWidget* parent) : QWidget(parent), m_eEdge(eEdge)
{
    setObjectName("CCardShadow");
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

/// The shadow fades into the ground of the card area, which the skin paints.
void CCardShadow::paintEvent(QPaintEvent* event)
{
    QLinearGradient fade(0, 0, 0, height());
    fade.setColorAt(m_eEdge == Edge_e::Top ? 0 : 1, WYGUI::SkinColor("neutral-bg-1-normal"));
    fade.setColorAt(m_eEdge == Edge_e::Top ? 1 : 0, Qt::transparent);
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fade);
    painter.drawRect(-1, -1, width() + 1, height() + 1);
    painter.end();
    QWidget::paintEvent(event);
}

} // namespace Corvane
