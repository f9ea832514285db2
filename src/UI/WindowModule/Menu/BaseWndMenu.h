#pragma once

#include "WindowModule/Menu/MenuIds.h"
#include "widgets/WyMenu.h"

namespace Vicore {
class CInterfaceSetManager;
}

namespace WindowModule {

/// The states of MenuId_VideoWall.
enum WallState_e : int { WallState_Idle = 0, WallState_Decoding = 1, WallState_Unavailable = 2 };

/// A menu whose items are made from their ids. An id fixes an item's text, name and icon, and how a state changes it.
class CBaseWndMenu : public WYGUI::WyMenu
{
    Q_OBJECT

public:
    explicit CBaseWndMenu(QWidget* pParent = nullptr) : WyMenu(pParent) {}

    /// The builders reach the site through it. Not owned.
    void SetInterfaceSetManager(const Vicore::CInterfaceSetManager* pManager) { m_pInterfaceSetManager = pManager; }

    virtual void ResetMenu();
    /// Runs after the items are built and before the menu shows.
    virtual void PrepareMenu() {}
    /// Null for an id that is no top-level item.
    virtual QAction* AddMenuItem(int iMenuId, int iState = 0);
    /// Gives the parent a sub-menu when it has none. Null without a parent, and for an id that is no sub-item.
    virtual QAction* AddSubMenuItem(int iMenuId, QAction* pParent, int iState = 0);
    void SetActionVisible(int iMenuId, bool bVisible);
    /// bOverlay is the widget library's second flag, which marks the overlay switches.
    static void SetActionChecked(QAction* pAction, bool bChecked, bool bOverlay);
    /// "AI Overlay", with its icon, to take the overlay switches.
    QAction* AddOverlayMenu();

public slots:
    /// The pop-up sub-menus of fisheye and window modes ask through this to close the menu.
    virtual void OnHideMenu() { hide(); }

protected:
    const Vicore::CInterfaceSetManager* m_pInterfaceSetManager = nullptr;

private:
    struct Row_t;

    static const Row_t* FindItem(int iMenuId);
    static const Row_t* FindSubItem(int iMenuId);
    QAction* AddRow(WYGUI::WyMenu& menu, const Row_t& row, bool bOn, bool bSubItem);
    void ApplyLongTextRule(QMenu& menu, QAction* pAction, int iMenuId, bool bSubItem);
};

} // namespace WindowModule
