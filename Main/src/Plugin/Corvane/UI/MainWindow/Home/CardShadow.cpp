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

void CCardShadow::paintEvent(QPaintEvent*)
{
    QLinearGradient fade(0, 0, 0, height());
    fade.setColorAt(m_eEdge == Edge_e::Top ? 0 : 1, WYGUI::SkinColor("neutral-bg-1-normal"));
    fade.setColorAt(m_eEdge == Edge_e::Top ? 1 : 0, Qt::transparent);
    QPainter(this).fillRect(rect(), fade);
}

} // namespace Corvane
