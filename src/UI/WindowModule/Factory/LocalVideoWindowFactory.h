/*
 * Declares the one shared factory whose CreateWindow joins a control from CreateControl with a
 * bare window from CreateEmptyWnd and installs the pair in the window manager.
 */
#pragma once

#include "WindowModule/Factory/BaseWindowFactory.h"
#include "widgets/WySingleton.h"

namespace WindowModule {

/// Makes the windows that play local files.
class CLocalVideoWindowFactory : public CBaseWindowFactory, public WYGUI::WySingleton<CLocalVideoWindowFactory>
{
public:
    CBaseWnd* CreateWindow(int iWndIndex, CWindowManager* pManager, CWindowContain* pContain) override;
    CWndControl* CreateControl(int iWndIndex, CWindowManager* pManager) override;
    CBaseWnd* CreateEmptyWnd(int iWndIndex, QWidget* pParent) override;
};

} // namespace WindowModule
