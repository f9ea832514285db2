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
    /// A live open's: it leaves the window's keep-display-rectangle switch as it is.
    CBaseWnd* CreateWindow(int iWndIndex, CWindowManager* pManager, CWindowContain* pContain, bool bActivate);

private:
    CBaseWnd* MakeWindow(int iWndIndex, CWindowManager* pManager, CWindowContain* pContain, bool bActivate,
                         bool bFirstForm);
};

} // namespace WindowModule
