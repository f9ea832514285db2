#include "widgets/WyPressWatcher.h"

#include <QApplication>
#include <QMouseEvent>

namespace WYGUI {

WyPressWatcher::WyPressWatcher(QObject* parent, std::function<void(const QPoint&)> onPress)
    : QObject(parent), m_onPress(std::move(onPress))
{}

bool WyPressWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType() && !QApplication::activePopupWidget())
        m_onPress(static_cast<QMouseEvent*>(event)->globalPos());
    return false;
}

} // namespace WYGUI
