#include "WindowModule/WindowManager/WindowManager.h"

#include "WindowModule/Container/WindowContain.h"
#include "WindowModule/Door/DoorControl.h"
#include "WindowModule/Door/DoorWnd.h"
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

// Creating the windows

template <class Wnd>
Wnd* CWindowManager::FindOrClearCell(int iWndIndex, WndType_e eType)
{
    if (!GetWindowContain())
        return nullptr;
    CBaseWnd* pWnd = GetWnd(iWndIndex);
    if (pWnd && pWnd->GetWndType() == eType)
        return qobject_cast<Wnd*>(pWnd);
    if (pWnd)
        DestroyWnd(iWndIndex, false);
    return nullptr;
}

CDoorWnd* CWindowManager::GetDoorWnd(int iWndIndex) const
{
    CBaseWnd* pWnd = GetWnd(iWndIndex);
    return pWnd && pWnd->GetWndType() == WndType_Door ? qobject_cast<CDoorWnd*>(pWnd) : nullptr;
}

CDoorWnd* CWindowManager::GetOrCreateDoorWnd(int iWndIndex)
{
    if (!GetWindowContain())
        return nullptr;
    if (auto* pDoor = FindOrClearCell<CDoorWnd>(iWndIndex, WndType_Door))
        return pDoor;
    auto* pDoor = new CDoorWnd(GetWindowContain());
    pDoor->SetDoorControl(FindAreaControl<CDoorControl>());
    pDoor->SetWndIndex(iWndIndex);
    InstallWnd(iWndIndex, pDoor);
    pDoor->InitWnd();
    return pDoor;
}

// Doors and lifts

int CWindowManager::OpenDoorWndAt(int iWndIndex, SiteChannelInfo_t door, int iOpenState, bool bExplicit)
{
    if (iWndIndex < 0)
        return WndResult_InvalidWnd;
    if (door.iSessionID < 1)
        door.iSessionID = CurrentSession();
    CDoorWnd* pDoor = GetOrCreateDoorWnd(iWndIndex);
    if (!pDoor)
        return WndResult_Failed;
    const int iResult = pDoor->OpenDoor(door, iOpenState, bExplicit);
    if (iResult != WndResult_Ok)
        return iResult;
    emit SignalWndGeneralEvent(iWndIndex, WndEvent_DoorWndChanged, 0, 0);
    m_pConfig->GetAreaState()->bVideoShown = true;
    return WndResult_Ok;
}

int CWindowManager::OpenDoorVideo(int iWndIndex, SiteChannelInfo_t door, int iStreamType)
{
    return OpenLinkedVideo(iWndIndex, std::move(door), iStreamType, false);
}

int CWindowManager::OpenLiftVideo(int iWndIndex, SiteChannelInfo_t lift, int iStreamType)
{
    return OpenLinkedVideo(iWndIndex, std::move(lift), iStreamType, true);
}

int CWindowManager::OpenLinkedVideo(int iWndIndex, SiteChannelInfo_t channel, int iStreamType, bool bLift)
{
    CDoorControl* pDoors = bLift ? nullptr : GetDoorControl();
    CLiftControl* pLifts = bLift ? GetLiftControl() : nullptr;
    if (!pDoors && !pLifts)
        return WndResult_Failed;
    if (channel.iSessionID < 1)
        channel.iSessionID = CurrentSession();
    std::vector<std::string> ids;
    if (pDoors)
        pDoors->GetLinkedChannels(channel, ids);
    else
        pLifts->GetLinkedChannels(channel, ids);
    if (ids.empty())
        return WndResult_DoorNotLinked;
    const SiteChannelInfo_t camera{QString::fromStdString(ids.front()), channel.iSessionID};
    return OpenAccessPreviewInWnd(iWndIndex, camera, iStreamType, channel.strChannelId);
}

void CWindowManager::SetDoorStateByChannel(const SiteChannelInfo_t& door, bool bOpen)
{
    ForEach<CDoorWnd>([&](CDoorWnd& wnd) {
        if (wnd.GetChannelId() == door.strChannelId && wnd.GetSessionId() == door.iSessionID)
            wnd.UpdateDoorOpenState(door, bOpen);
    });
}

} // namespace WindowModule
