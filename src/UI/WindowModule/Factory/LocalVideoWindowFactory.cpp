/*
 * Builds the window that plays a local file at a given index, or hands back a playback window that
 * is already there. A new window and its control are made separately, joined, and then installed
 * in the window manager.
 */
#include "WindowModule/Factory/LocalVideoWindowFactory.h"

#include "WindowModule/Container/WindowContain.h"
#include "WindowModule/Control/PlaybackControl.h"
#include "WindowModule/Window/LocalVideoWnd.h"
#include "WindowModule/WindowManager/WindowManager.h"

namespace WindowModule {

CBaseWnd* CLocalVideoWindowFactory::CreateWindow(int iWndIndex, CWindowManager* pManager, CWindowContain* pContain)
{
    if (!CanCreateWindow(iWndIndex, pManager, pContain))
        return nullptr;
    // A playback window plays a local file as well as a local-file window does.
    if (CPlaybackWnd* pPlayback = pManager->GetPlaybackWnd(iWndIndex); pPlayback && pPlayback->GetPlaybackControl())
        return pPlayback;

    // Whatever occupies the index, such as a live window, must go before the new window is
    // installed there.
    pManager->DestroyWnd(iWndIndex, false);
    // The casts rely on CreateControl and CreateEmptyWnd of this class making exactly these types;
    // an override that made others would break them.
    auto* pControl = static_cast<CPlaybackControl*>(CreateControl(iWndIndex, pManager));
    auto* pWnd = static_cast<CLocalVideoWnd*>(CreateEmptyWnd(iWndIndex, pContain));
    pWnd->SetPlaybackControl(pControl);
    pManager->InstallWnd(iWndIndex, pWnd, ControlKind_Playback, pControl);
    pWnd->InitRClickAction();
    pWnd->SetDisplayScale(pManager->GetWndParam()->iDisplayScale);
    return pWnd;
}

CWndControl* CLocalVideoWindowFactory::CreateControl(int iWndIndex, CWindowManager* pManager)
{
    if (!pManager)
        return nullptr;
    auto* pControl = new CPlaybackControl(pManager);
    pManager->SetUpControl(pControl, iWndIndex);
    return pControl;
}

CBaseWnd* CLocalVideoWindowFactory::CreateEmptyWnd(int iWndIndex, QWidget* pParent)
{
    return Emptied(new CLocalVideoWnd(pParent), iWndIndex);
}

} // namespace WindowModule
