/*
 * Provides a menu that shows tool tips, creates its own actions and signals when the mouse leaves
 * it.
 */
#include "widgets/WyMenu.h"

namespace WYGUI {

void WyAction::SetChecked(bool checked)
{
    // QAction ignores setChecked() while it is not checkable.
    setCheckable(true);
    setChecked(checked);
}

WyMenu::WyMenu(QWidget* parent) : QMenu(parent)
{
    setToolTipsVisible(true);
}

WyAction* WyMenu::AddAction(const QString& text)
{
    auto* action = new WyAction(text, this);
    addAction(action);
    return action;
}

void WyMenu::leaveEvent(QEvent* event)
{
    QMenu::leaveEvent(event);
    emit SgnMouseLeave();
}

} // namespace WYGUI
