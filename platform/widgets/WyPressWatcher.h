#pragma once

#include <QObject>
#include <QPoint>

#include <functional>

namespace WYGUI {

/// Hands on every mouse press of the application, apart from those in a pop-up such as a menu or a combo box's list,
/// which takes the press itself. Install it on the application while a panel should learn of presses elsewhere.
/// Given onEscape, it also takes the Escape key wherever it is pressed, as a drop-down list does, unless a pop-up or a
/// modal dialog is there to take it.
class WyPressWatcher : public QObject
{
public:
    WyPressWatcher(QObject* parent, std::function<void(const QPoint& global)> onPress,
                   std::function<void()> onEscape = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const QPoint&)> m_onPress;
    std::function<void()> m_onEscape;
};

} // namespace WYGUI
