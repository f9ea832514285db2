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
    QPainter painter(this);
    painter.setPen(veil);
    painter.fillRect(rect(), veil);
}

} // namespace WindowModule
