/*
 * Qt passes posted custom events to customEvent, which picks out keyboard events by their type and
 * hands them to the virtual KeyboardEvent.
 */
#include "facade/KeyboardWidget.h"

namespace RMX {

QEvent::Type CKeyboardEvent::GetType()
{
    // Each registerEventType call returns another number, so the static keeps one for all events.
    static const auto eType = static_cast<Type>(registerEventType());
    return eType;
}

void CKeyboardWidget::KeyboardEvent(CKeyboardEvent* pEvent)
{
    if (pEvent)
        emit SignalKeyboardEvent(pEvent);
}

void CKeyboardWidget::customEvent(QEvent* pEvent)
{
    if (pEvent->type() == CKeyboardEvent::GetType())
        KeyboardEvent(static_cast<CKeyboardEvent*>(pEvent));
}

} // namespace RMX
