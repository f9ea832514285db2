#include "facade/InputRelay.h"

#include "facade/UIPluginMessage.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace Vicore {
namespace {

/// Posted, not sent: a receiver may open a dialog, which must not happen in the middle of delivering input.
void Post(int iEventType, const QVariant& vtFirst = {}, const QVariant& vtSecond = {})
{
    CUIPluginMessage::Instance().PostEvent({iEventType, vtFirst, vtSecond});
}

/// What is typed into a field, such as a password, is no shortcut and nobody else's business.
bool IsTyping(const QKeyEvent& event)
{
    const QWidget* pFocus = QApplication::focusWidget();
    const bool bFunctionKey = event.key() >= Qt::Key_F1 && event.key() <= Qt::Key_F35;
    return pFocus && pFocus->testAttribute(Qt::WA_InputMethodEnabled) && !bFunctionKey
           && !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

} // namespace

CInputRelay::CInputRelay(QObject* pParent) : QObject(pParent)
{
    qApp->installEventFilter(this);
}

bool CInputRelay::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // A window sees each input event once; its widgets may see it many times as it travels to their parents.
    if (!pWatched->isWindowType())
        return false;

    // A beginning stops the idle countdowns and an end restarts them. Each press is reported with both, because its
    // release may go to another program, and the client would then never lock.
    switch (pEvent->type()) {
    case QEvent::MouseButtonPress:
        Post(PluginEvent::MousePressed);
        [[fallthrough]];
    case QEvent::MouseButtonRelease:
        Post(PluginEvent::MouseReleased);
        break;
    case QEvent::KeyPress:
        RelayKey(PluginEvent::KeyPress, *static_cast<QKeyEvent*>(pEvent));
        [[fallthrough]];
    case QEvent::Wheel:
        Post(PluginEvent::InputBegan);
        Post(PluginEvent::InputEnded);
        break;
    case QEvent::KeyRelease:
        RelayKey(PluginEvent::KeyRelease, *static_cast<QKeyEvent*>(pEvent));
        break;
    default:
        break;
    }
    return false;
}

void CInputRelay::RelayKey(int iEventType, const QKeyEvent& event)
{
    if (!event.isAutoRepeat() && !IsTyping(event))
        Post(iEventType, event.key(), static_cast<int>(event.modifiers() & ~Qt::KeypadModifier));
}

} // namespace Vicore
