#pragma once

#include "WindowModule/Factory/BaseWindowFactory.h"
#include "widgets/WySingleton.h"

namespace WindowModule {

/// Makes browser windows. A window is never reused: every request gives a new, empty one.
class CBrowserWindowFactory : public CBaseWindowFactory, public WYGUI::WySingleton<CBrowserWindowFactory>
{
    Q_OBJECT

public:
    CBaseWnd* CreateWindow(int iWndIndex, CWindowManager* pManager, CWindowContain* pContain) override;
    CWndControl* CreateControl(int iWndIndex, CWindowManager* pManager) override;
    CBaseWnd* CreateEmptyWnd(int iWndIndex, QWidget* pParent) override;
};

} // namespace WindowModule
