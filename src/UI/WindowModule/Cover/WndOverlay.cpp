#include "WindowModule/Cover/WndOverlay.h"

#include "widgets/WyStyleConfigMgr.h"

#include <QPainter>

namespace WindowModule {

void CWndOverlay::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), WYGUI::SkinColor("veil-normal"));
}

} // namespace WindowModule
