/*
 * Reports mouse presses and a plain Escape that reach watched widgets, as long as no pop-up is
 * open. A press still goes on to its widget after the callback, while a handled Escape is
 * consumed.
 */
#include "widgets/WyPressWatcher.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace WYGUI {

WyPressWatcher::WyPressWatcher(QObject* parent, std::function<void(const QPoint&)> onPress,
                               std::function<void()> onEscape)
    : QObject(parent), m_onPress(std::move(onPress)), m_onEscape(std::move(onEscape))
{}

bool WyPressWatcher::eventFilter(QObject* watched, QEvent* event)
{
    // A filter set on the application would see the same press at the QWindow first; the widget
    // test keeps that one out.
    if (!watched->isWidgetType() || QApplication::activePopupWidget())
        return false;
    // Called untested, so onPress must not be empty; an empty onEscape just lets the key pass.
    if (event->type() == QEvent::MouseButtonPress)
        m_onPress(static_cast<QMouseEvent*>(event)->globalPos());
    if (event->type() == QEvent::KeyPress && m_onEscape && !QApplication::activeModalWidget()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            m_onEscape();
            return true;
        }
    }
    return false;
}

} // namespace WYGUI
