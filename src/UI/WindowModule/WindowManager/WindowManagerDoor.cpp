#include "WindowModule/WindowManager/WindowManager.h"

#include "WindowModule/Door/DoorControl.h"
#include "WindowModule/Talk/TalkControl.h"
#include "WindowModule/VideoIntercom/VideoIntercomControl.h"

namespace WindowModule {

// The controls

void CWindowManager::CreateDoorControls()
{
    if (m_pConfig->HasFeatureFlag(Feature_Door))
        GetDoorControl();
    if (m_pConfig->HasFeatureFlag(Feature_Door | Feature_Detection))
        GetIntercomControl();
}

CDoorControl* CWindowManager::GetDoorControl()
{
    return m_pFacade ? GetAreaControl<CDoorControl>() : nullptr;
}

CLiftControl* CWindowManager::GetLiftControl()
{
    return m_pFacade ? GetAreaControl<CLiftControl>() : nullptr;
}

CVideoIntercomControl* CWindowManager::GetIntercomControl()
{
    return m_pFacade ? GetAreaControl<CVideoIntercomControl>() : nullptr;
}

CTalkControl* CWindowManager::GetTalkControl()
{
    if (!m_pFacade)
        return nullptr;
    const bool bNew = !FindAreaControl<CTalkControl>();
    CTalkControl* pControl = GetAreaControl<CTalkControl>();
    // The device talk that uses the control takes its events.
    if (bNew)
        disconnect(pControl, &CWndControl::SignalControlGeneralEvent, this, &CWindowManager::OnControlGeneralEvent);
    return pControl;
}

} // namespace WindowModule
