#include "WindowModule/Cover/WndOverlay.h"

#include "widgets/WyStyleConfigMgr.h"

#include <QPainter>

namespace WindowModule {

CWndOverlay::CWndOverlay(QWidget* pParent) : CWndCover(pParent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void CWndOverlay::paintEvent(QPaintEvent*)
{
    const QColor veil = WYGUI::SkinColor("veil-normal");
    // The veil's own pen draws its edge, over the fill.
    QPainter painter(this);
    painter.setPen(veil);
    painter.setBrush(veil);
    painter.drawRect(rect());
}

} // namespace WindowModule
