#pragma once

#include <QAction>
#include <QMenu>

namespace WYGUI {

/// A menu item that becomes checkable when it is first given a check state.
class WyAction : public QAction
{
    Q_OBJECT

public:
    using QAction::QAction;

    void SetChecked(bool checked);
};

/// A menu that shows its items' tool tips.
class WyMenu : public QMenu
{
    Q_OBJECT

public:
    explicit WyMenu(QWidget* parent = nullptr);

    WyAction* AddAction(const QString& text);

signals:
    void SgnMouseLeave();

protected:
    void leaveEvent(QEvent* event) override;
};

} // namespace WYGUI
