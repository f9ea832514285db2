#pragma once

#include "WindowModule/Menu/MenuIds.h"
#include "widgets/WyMenu.h"

namespace WindowModule {

/// The states of MenuId_VideoWall.
enum WallState_e : int { WallState_Idle = 0, WallState_Decoding = 1, WallState_Unavailable = 2 };

/// A menu whose items are made from their ids. An id fixes an item's text, name and icon, and how a state changes it.
class CBaseWndMenu : public WYGUI::WyMenu
{
    Q_OBJECT

public:
    explicit CBaseWndMenu(QWidget* pParent = nullptr) : WyMenu(pParent) {}

    /// Null for an id that is no top-level item.
    QAction* AddMenuItem(int iMenuId, int iState = 0);
    /// Gives the parent a sub-menu when it has none. Null without a parent, and for an id that is no sub-item.
    QAction* AddSubMenuItem(int iMenuId, QAction* pParent, int iState = 0);
    void SetActionVisible(int iMenuId, bool bVisible);

private:
    struct Row_t;

    static const Row_t* FindItem(int iMenuId);
    static const Row_t* FindSubItem(int iMenuId);
    static QAction* AddRow(WYGUI::WyMenu& menu, const Row_t& row, bool bOn, bool bSubItem);
};

} // namespace WindowModule
