/*
 * Declares the shared factory for playback windows, in which the overrides without a session and
 * the overloads with one lead to the same code.
 */
#pragma once

#include "WindowModule/Factory/BaseWindowFactory.h"
#include "widgets/WySingleton.h"

namespace WindowModule {

/// Makes playback windows.
class CPlaybackWindowFactory : public CBaseWindowFactory, public WYGUI::WySingleton<CPlaybackWindowFactory>
{
public:
    // Works as session -1, so it does not reuse a window that belongs to another session.
    CBaseWnd* CreateWindow(int iWndIndex, CWindowManager* pManager, CWindowContain* pContain) override;
    CWndControl* CreateControl(int iWndIndex, CWindowManager* pManager) override;
    CBaseWnd* CreateEmptyWnd(int iWndIndex, QWidget* pParent) override;

    /// Reuses only a window of that session.
    CBaseWnd* CreateWindow(int iWndIndex, CWindowManager* pManager, CWindowContain* pContain, int iSessionId);
    // Gives null without a manager, as the form without a session does.
    CWndControl* CreateControl(int iWndIndex, CWindowManager* pManager, int iSessionId);
};

} // namespace WindowModule
