#include "WindowModule/Factory/BaseWindowFactory.h"

#include "WindowModule/Control/WndControl.h"
#include "WindowModule/Window/BaseWnd.h"

namespace WindowModule {

void CBaseWindowFactory::DestroyWindow(CBaseWnd* pWnd)
{
    if (pWnd)
        pWnd->deleteLater();
}

void CBaseWindowFactory::DestroyControl(CWndControl* pControl)
{
    delete pControl;
}

} // namespace WindowModule
