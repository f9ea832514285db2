/*
 * Builds playback windows, each tied to a session through its control. The forms without a session
 * pass on -1, so a single path makes or reuses the window. A reused window only has its settings
 * refreshed, while a new one is joined to its control and installed before it is configured.
 */
#include "WindowModule/Factory/PlaybackWindowFactory.h"

#include "WindowModule/Container/WindowContain.h"
#include "WindowModule/Control/PlaybackControl.h"
#include "WindowModule/Window/PlaybackWnd.h"
#include "WindowModule/WindowManager/WindowManager.h"
#include "facade/LocalSettings.h"

namespace WindowModule {

CBaseWnd* CPlaybackWindowFactory::CreateWindow(int iWndIndex, CWindowManager* pManager, CWindowContain* pContain)
{
    return CreateWindow(iWndIndex, pManager, pContain, -1);
}

CBaseWnd* CPlaybackWindowFactory::CreateWindow(int iWndIndex, CWindowManager* pManager, CWindowContain* pContain,
                                               int iSessionId)
{
    if (!CanCreateWindow(iWndIndex, pManager, pContain))
        return nullptr;

    CPlaybackWnd* pWnd = pManager->GetPlaybackWnd(iWndIndex);
    // All three must match. A window of session 5 asked for with session 7 is destroyed and
    // rebuilt, because the session is given to the control only when that is made.
    if (pWnd && pWnd->GetSessionId() == iSessionId && pWnd->GetPlaybackControl()) {
        ApplyAreaSettings(*pWnd, *pManager);
        pWnd->SetProportionMode(pManager->GetWndParam()->iDisplayScale);
        return pWnd;
    }
    // Also removes a playback window that failed the test above, so the old pWnd must not be used
    // from here on.
    pManager->DestroyWnd(iWndIndex, false);
    auto* pControl = static_cast<CPlaybackControl*>(CreateControl(iWndIndex, pManager, iSessionId));
    pWnd = static_cast<CPlaybackWnd*>(CreateEmptyWnd(iWndIndex, pContain));
    pWnd->SetPlaybackControl(pControl);
    pManager->InstallWnd(iWndIndex, pWnd, ControlKind_Playback, pControl);
    pWnd->InitRClickAction();
    pWnd->SetSurfaceVisible(false);
    pWnd->SetRClickTargetTypeEnabled(pManager->GetWindowConfig()->IsTargetTypeBtnEnabled());
    ApplyAreaSettings(*pWnd, *pManager);
    // The playback type goes to the window here and to the control, as its video mode, in
    // CreateControl; keep the two in step.
    pWnd->SetControlConfigValue(pManager->GetWindowConfig()->GetPlaybackType());
    pWnd->SetProportionMode(pManager->GetWndParam()->iDisplayScale);
    return pWnd;
}

CWndControl* CPlaybackWindowFactory::CreateControl(int iWndIndex, CWindowManager* pManager)
{
    return CreateControl(iWndIndex, pManager, -1);
}

CWndControl* CPlaybackWindowFactory::CreateControl(int iWndIndex, CWindowManager* pManager, int iSessionId)
{
    if (!pManager)
        return nullptr;
    auto* pControl = new CPlaybackControl(pManager);
    // Set before SetUpControl, so that the manager receives a control that already knows its
    // session.
    pControl->SetSessionId(iSessionId);
    pManager->SetUpControl(pControl, iWndIndex);
    pControl->SetWndName(pManager->GetWindowConfig()->GetWndName());
    pControl->SetVideoMode(pManager->GetWindowConfig()->GetPlaybackType());
    pControl->SetExternalPlayFlag(Vicore::ReadVideoConfig(pManager->GetInterfaceSetManager()).bExternalPlay);
    return pControl;
}

CBaseWnd* CPlaybackWindowFactory::CreateEmptyWnd(int iWndIndex, QWidget* pParent)
{
    return Emptied(new CPlaybackWnd(pParent), iWndIndex);
}

} // namespace WindowModule
