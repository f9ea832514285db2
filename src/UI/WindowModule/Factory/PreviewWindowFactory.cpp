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
    return MakeWindow(iWndIndex, pManager, pContain, bActivate, false);
}

CBaseWnd* CPreviewWindowFactory::MakeWindow(int iWndIndex, CWindowManager* pManager, CWindowContain* pContain,
                                            bool bActivate, bool bKeepDisplayFromArea)
{
    if (!CanCreateWindow(iWndIndex, pManager, pContain))
        return nullptr;

    CPreviewWnd* pWnd = pManager->GetPreviewWnd(iWndIndex);
    if (!pWnd) {
        pManager->DestroyWnd(iWndIndex, false);
        pWnd = static_cast<CPreviewWnd*>(CreateEmptyWnd(iWndIndex, pContain));
    }
    pWnd->SetActivateParent(bActivate);
    if (bKeepDisplayFromArea)
        ApplyAreaSettings(*pWnd, *pManager);
    else
        pWnd->SetStartConfigFlag(pManager->GetWindowConfig()->IsStartConfigEnabled());
    if (pManager->GetPreviewControl(iWndIndex))
        return pWnd;

    auto* pControl = static_cast<CPreviewControl*>(CreateControl(iWndIndex, pManager));
    pWnd->SetPreviewControl(pControl);
    pManager->InstallWnd(iWndIndex, pWnd, ControlKind_Preview, pControl);
    pWnd->SetDisplayScale(pManager->GetWndParam()->iDisplayScale);
    pWnd->SetSurfaceVisible(false);
    pWnd->InitRClickAction();
    pWnd->SetRClickTargetTypeEnabled(pManager->GetWindowConfig()->IsTargetTypeBtnEnabled());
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
