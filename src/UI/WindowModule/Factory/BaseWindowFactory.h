#pragma once

#include <QObject>

namespace WindowModule {

class CBaseVideoWnd;
class CBaseWnd;
class CWindowContain;
class CWindowManager;
class CWndControl;

/// Makes the windows of one kind, with their controls. There is one factory of each kind in the process.
class CBaseWindowFactory : public QObject
{
    Q_OBJECT

public:
    /// Reuses the window at the index when it can; otherwise replaces it. Null without manager or container.
    virtual CBaseWnd* CreateWindow(int iWndIndex, CWindowManager* pManager, CWindowContain* pContain) = 0;
    virtual CWndControl* CreateControl(int iWndIndex, CWindowManager* pManager) = 0;
    /// A window without a control, to fill a cell.
    virtual CBaseWnd* CreateEmptyWnd(int iWndIndex, QWidget* pParent) = 0;

    /// Later, because the window may be the one that asked to be closed.
    virtual void DestroyWindow(CBaseWnd* pWnd);
    virtual void DestroyControl(CWndControl* pControl);

protected:
    static bool CanCreateWindow(int iWndIndex, const CWindowManager* pManager, const CWindowContain* pContain);
    static CBaseWnd* Emptied(CBaseVideoWnd* pWnd, int iWndIndex);
    static void ApplyAreaSettings(CBaseVideoWnd& wnd, const CWindowManager& manager);
};

} // namespace WindowModule
