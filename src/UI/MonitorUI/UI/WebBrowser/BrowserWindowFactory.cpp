#include "MonitorUI/UI/WebBrowser/BrowserWindowFactory.h"

#include "MonitorUI/UI/WebBrowser/WebBrowserWnd.h"
#include "WindowModule/Container/WindowContain.h"
#include "WindowModule/WindowManager/WindowManager.h"

namespace WindowModule {

CBaseWnd* CBrowserWindowFactory::CreateWindow(int iWndIndex, CWindowManager* pManager, CWindowContain* pContain)
{
    if (!CanCreateWindow(iWndIndex, pManager, pContain))
        return nullptr;
    pManager->DestroyWnd(iWndIndex, false);

    auto* pControl = static_cast<CWebBrowserControl*>(CreateControl(iWndIndex, pManager));
    auto* pWnd = new CWebBrowserWnd(pContain);
    pWnd->SetWebBrowserControl(pControl);
    pManager->InstallWnd(iWndIndex, pWnd, ControlKind_WebBrowser, pControl);
    pWnd->InitRClickAction();
    // The menu offers the alarm-window item as the area's live windows do.
    pWnd->SetRClickTargetTypeEnabled(pManager->GetWindowConfig()->IsTargetTypeBtnEnabled());
    return pWnd;
}

CWndControl* CBrowserWindowFactory::CreateControl(int iWndIndex, CWindowManager* pManager)
{
    if (!pManager)
        return nullptr;
    auto* pControl = new CWebBrowserControl(this);
    pManager->SetUpControl(pControl, iWndIndex);
    return pControl;
}

CBaseWnd* CBrowserWindowFactory::CreateEmptyWnd(int iWndIndex, QWidget* pParent)
{
    auto* pWnd = new CWebBrowserWnd(pParent);
    pWnd->SetWndIndex(iWndIndex);
    return pWnd;
}

} // namespace WindowModule
