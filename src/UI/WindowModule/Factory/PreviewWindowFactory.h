#pragma once

#include "WindowModule/Factory/BaseWindowFactory.h"
#include "widgets/WySingleton.h"

namespace WindowModule {

/// Makes live windows.
class CPreviewWindowFactory : public CBaseWindowFactory, public WYGUI::WySingleton<CPreviewWindowFactory>
{
public:
    CBaseWnd* CreateWindow(int iWndIndex, CWindowManager* pManager, CWindowContain* pContain) override;
    CWndControl* CreateControl(int iWndIndex, CWindowManager* pManager) override;
    CBaseWnd* CreateEmptyWnd(int iWndIndex, QWidget* pParent) override;

    /// With bActivate clear, the window never brings its top level to the front.
    CBaseWnd* CreateWindow(int iWndIndex, CWindowManager* pManager, CWindowContain* pContain, bool bActivate);
};

} // namespace WindowModule
