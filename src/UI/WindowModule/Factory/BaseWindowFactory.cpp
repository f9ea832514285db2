/*
 * Holds the steps that the window factories share: the check before building, the hidden start
 * state of a new window, and the settings copied from the window manager.
 */
#include "WindowModule/Factory/BaseWindowFactory.h"

#include "WindowModule/Control/WndControl.h"
#include "WindowModule/Window/BaseVideoWnd.h"
#include "WindowModule/WindowManager/WindowManager.h"

namespace WindowModule {

void CBaseWindowFactory::DestroyWindow(CBaseWnd* pWnd)
{
    if (pWnd)
        pWnd->deleteLater();
}

void CBaseWindowFactory::DestroyControl(CWndControl* pControl)
{
    // Deleted at once, unlike a window, so the pointer is dead when this returns.
    delete pControl;
}

bool CBaseWindowFactory::CanCreateWindow(int iWndIndex, const CWindowManager* pManager, const CWindowContain* pContain)
{
    // Valid indexes run from 0 to MaxWndCount - 1.
    return pManager && pContain && iWndIndex >= 0 && iWndIndex < MaxWndCount;
}

CBaseWnd* CBaseWindowFactory::Emptied(CBaseVideoWnd* pWnd, int iWndIndex)
{
    pWnd->SetWndIndex(iWndIndex);
    pWnd->SetSurfaceVisible(false);
    return pWnd;
}

void CBaseWindowFactory::ApplyAreaSettings(CBaseVideoWnd& wnd, const CWindowManager& manager)
{
    wnd.SetKeepDisplayRect(manager.GetWindowConfig()->IsKeepDisplayRect());
    wnd.SetStartConfigFlag(manager.GetWindowConfig()->IsStartConfigEnabled());
}

} // namespace WindowModule
