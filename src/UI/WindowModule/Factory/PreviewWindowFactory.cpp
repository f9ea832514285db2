/*
 * Builds live windows or reuses the one at the index. Both public forms go through MakeWindow and
 * differ in two flags: whether the window may activate its parent, and whether the full area
 * settings are applied. A live window that has lost its control is kept and given a new one.
 */
#include "WindowModule/Factory/PreviewWindowFactory.h"

#include "WindowModule/Container/WindowContain.h"
#include "WindowModule/Control/PreviewControl.h"
#include "WindowModule/Menu/WndRClickAction.h"
#include "WindowModule/Window/PreviewWnd.h"
#include "WindowModule/WindowManager/WindowManager.h"

namespace WindowModule {

CBaseWnd* CPreviewWindowFactory::CreateWindow(int iWndIndex, CWindowManager* pManager, CWindowContain* pContain)
{
    return MakeWindow(iWndIndex, pManager, pContain, true, true);
}

CBaseWnd* CPreviewWindowFactory::CreateWindow(int iWndIndex, CWindowManager* pManager, CWindowContain* pContain,
                                              bool bActivate)
{
    // With the last flag false, only the start-config switch is refreshed and the keep-display
    // switch is left alone.
    return MakeWindow(iWndIndex, pManager, pContain, bActivate, false);
}

CBaseWnd* CPreviewWindowFactory::MakeWindow(int iWndIndex, CWindowManager* pManager, CWindowContain* pContain,
                                            bool bActivate, bool bFirstForm)
{
    if (!CanCreateWindow(iWndIndex, pManager, pContain))
        return nullptr;

    CPreviewWnd* pWnd = pManager->GetPreviewWnd(iWndIndex);
    // Three cases follow: a window with a control is refreshed and returned, a window without one
    // goes on to get a new control, and anything else at the index is destroyed first.
    if (pWnd) {
        pWnd->SetActivateParent(bActivate);
        if (!bFirstForm)
            pWnd->SetStartConfigFlag(pManager->GetWindowConfig()->IsStartConfigEnabled());
        // The control is looked up in the manager, not in the window.
        if (pManager->GetPreviewControl(iWndIndex)) {
            if (bFirstForm)
                ApplyAreaSettings(*pWnd, *pManager);
            return pWnd;
        }
    } else {
        pManager->DestroyWnd(iWndIndex, false);
    }

    auto* pControl = static_cast<CPreviewControl*>(CreateControl(iWndIndex, pManager));
    // A window kept from above is reused here, so only its control is new.
    if (!pWnd)
        pWnd = static_cast<CPreviewWnd*>(CreateEmptyWnd(iWndIndex, pContain));
    pWnd->SetPreviewControl(pControl);
    pManager->InstallWnd(iWndIndex, pWnd, ControlKind_Preview, pControl);
    if (bFirstForm) {
        ApplyAreaSettings(*pWnd, *pManager);
        pWnd->SetDisplayScale(pManager->GetWndParam()->iDisplayScale);
    } else {
        // The live open keeps the window's own keep-display switch.
        pWnd->SetDisplayScale(pManager->GetWndParam()->iDisplayScale);
        pWnd->SetActivateParent(bActivate);
        pWnd->SetStartConfigFlag(pManager->GetWindowConfig()->IsStartConfigEnabled());
    }
    // A kept window may still show its surface, so it is hidden here as a new one is.
    pWnd->SetSurfaceVisible(false);
    pWnd->InitRClickAction();
    pWnd->SetRClickTargetTypeEnabled(pManager->GetWindowConfig()->IsTargetTypeBtnEnabled());
    // Must follow InitRClickAction, and the action may still be null.
    if (CWndRClickAction* pAction = pWnd->GetRClickAction())
        pAction->SetFavoriteHidden(pManager->GetWndParam()->bFavoriteHidden);
    return pWnd;
}

CWndControl* CPreviewWindowFactory::CreateControl(int iWndIndex, CWindowManager* pManager)
{
    if (!pManager)
        return nullptr;
    auto* pControl = new CPreviewControl(pManager);
    pManager->SetUpControl(pControl, iWndIndex);
    return pControl;
}

CBaseWnd* CPreviewWindowFactory::CreateEmptyWnd(int iWndIndex, QWidget* pParent)
{
    return Emptied(new CPreviewWnd(pParent), iWndIndex);
}

} // namespace WindowModule
