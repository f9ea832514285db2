/*
 * Opens and updates door, IP speaker and video intercom windows, and hands out the controls that
 * serve them. The open methods share one path: check the index, settle the session, get a window
 * of the right kind into the cell, then let that window open its content. FindOrClearCell either
 * returns a fitting window or frees the cell for a new one. Video linked to a door or lift does
 * not use these windows but is opened as an ordinary live window that carries the door's or lift's
 * id. A successful opening also marks the area as showing video or sends an event, depending on
 * the kind.
 */
#include "WindowModule/WindowManager/WindowManager.h"

#include "WindowModule/Container/WindowContain.h"
#include "WindowModule/Control/PreviewControl.h"
#include "WindowModule/Door/DoorControl.h"
#include "WindowModule/Door/DoorWnd.h"
#include "WindowModule/IPSpeaker/IPSpeakerWnd.h"
#include "WindowModule/Talk/TalkControl.h"
#include "WindowModule/VideoIntercom/VideoIntercomControl.h"
#include "WindowModule/VideoIntercom/VideoIntercomWnd.h"
#include "WindowModule/Window/PreviewWnd.h"

namespace WindowModule {

// The controls

void CWindowManager::CreateDoorControls()
{
    // The getters are called for their side effect: the first call creates the area's control. The
    // returned pointers are not needed here.
    if (m_pConfig->HasFeatureFlag(Feature_Door))
        GetDoorControl();
    if (m_pConfig->HasFeatureFlag(Feature_Door | Feature_Detection))
        GetIntercomControl();
}

// Gives null while the manager has no facade, so callers such as OpenLinkedVideo have to test the
// result.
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

// Sets up the control like the others and additionally routes its talk state changes to the
// manager.
CVideoIntercomControl* CWindowManager::CreateIntercomControl(int iWndIndex)
{
    auto* pControl = new CVideoIntercomControl(this);
    SetUpControl(pControl, iWndIndex);
    connect(pControl, &CVideoIntercomControl::SignalUpdateTalkState, this, &CWindowManager::OnUpdateTalkState);
    return pControl;
}

CTalkControl* CWindowManager::GetTalkControl()
{
    if (!m_pFacade)
        return nullptr;
    // This has to be asked before GetAreaControl, because afterwards the control exists in any
    // case and a new one could no longer be told from an old one.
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
    // A window of another kind is removed without refill, because the caller is about to put its
    // own window into the cell.
    if (pWnd)
        DestroyWnd(iWndIndex, false);
    return nullptr;
}

// Gives null for an empty cell and for windows of other kinds; nothing is created, so it suits
// plain queries.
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
    // The control and the index are set before the window is installed, and InitWnd runs after
    // that, when the window already has its place in the area.
    auto* pDoor = new CDoorWnd(GetWindowContain());
    pDoor->SetDoorControl(FindAreaControl<CDoorControl>());
    pDoor->SetWndIndex(iWndIndex);
    InstallWnd(iWndIndex, pDoor);
    pDoor->InitWnd();
    // The menu offers the alarm-window item as the area's live windows do.
    pDoor->SetRClickTargetTypeEnabled(m_pConfig->IsTargetTypeBtnEnabled());
    return pDoor;
}

// Doors and lifts

int CWindowManager::OpenDoorWndAt(int iWndIndex, SiteChannelInfo_t door, int iOpenState, bool bExplicit)
{
    if (iWndIndex < 0)
        return WndResult_InvalidWnd;
    if (!ResolveSession(door.iSessionID))
        return WndResult_Failed;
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
    // Exactly one of the two controls is requested, depending on bLift. The test below thus fails
    // when the one that is needed cannot be had, and the later branch on pDoors is enough to pick
    // the right one.
    CDoorControl* pDoors = bLift ? nullptr : GetDoorControl();
    CLiftControl* pLifts = bLift ? GetLiftControl() : nullptr;
    if (!pDoors && !pLifts)
        return WndResult_Failed;
    // A session id below 1 means the current session. It is filled in before the lookup, because
    // the links are searched in that session and the camera is opened in the same one.
    if (channel.iSessionID < 1)
        channel.iSessionID = CurrentSession();
    std::vector<std::string> ids;
    if (pDoors)
        pDoors->GetLinkedChannels(channel, ids);
    else
        pLifts->GetLinkedChannels(channel, ids);
    if (ids.empty())
        return WndResult_DoorNotLinked;
    // The first linked camera is shown and the rest are ignored: a door "D1" linked to "C5" and
    // "C7" opens "C5". The id "D1" is passed along so that the window can be traced back to its
    // door.
    const SiteChannelInfo_t camera{QString::fromStdString(ids.front()), channel.iSessionID};
    return OpenAccessPreviewInWnd(iWndIndex, camera, iStreamType, channel.strChannelId);
}

// Updates every window of the door, as the same door may be open in several cells. Id and session
// must both match, so a door with the same id on another site keeps its state.
void CWindowManager::SetDoorStateByChannel(const SiteChannelInfo_t& door, bool bOpen)
{
    ForEach<CDoorWnd>([&](CDoorWnd& wnd) {
        if (wnd.GetDoorChannelId() == door.strChannelId && wnd.GetSessionId() == door.iSessionID)
            wnd.UpdateDoorOpenState(door, bOpen);
    });
}

// IP speakers

CIPSpeakerWnd* CWindowManager::GetSpeakerWnd(int iWndIndex) const
{
    CBaseWnd* pWnd = GetWnd(iWndIndex);
    return pWnd && pWnd->GetWndType() == WndType_IPSpeaker ? qobject_cast<CIPSpeakerWnd*>(pWnd) : nullptr;
}

// A speaker window already in the cell is reused as it is; any other window there is removed
// first.
CIPSpeakerWnd* CWindowManager::GetOrCreateSpeakerWnd(int iWndIndex)
{
    if (!GetWindowContain())
        return nullptr;
    if (auto* pSpeaker = FindOrClearCell<CIPSpeakerWnd>(iWndIndex, WndType_IPSpeaker))
        return pSpeaker;
    auto* pSpeaker = new CIPSpeakerWnd(GetWindowContain());
    pSpeaker->SetWndIndex(iWndIndex);
    InstallWnd(iWndIndex, pSpeaker);
    return pSpeaker;
}

// Passes on the exact result and tells the host when the speaker has opened. OpenSpeakerInWnd does
// neither.
int CWindowManager::OpenSpeakerWndAt(int iWndIndex, SiteChannelInfo_t speaker, bool bFlag)
{
    const int iResult = OpenSpeaker(iWndIndex, std::move(speaker), bFlag);
    if (iResult == WndResult_Ok)
        emit SignalWndGeneralEvent(iWndIndex, WndEvent_SpeakerWndChanged, 0, 0);
    return iResult;
}

int CWindowManager::OpenSpeakerInWnd(int iWndIndex, SiteChannelInfo_t speaker)
{
    const int iResult = OpenSpeaker(iWndIndex, std::move(speaker), false);
    // Just a bad index or a general failure is reported to the caller. Any other result, including
    // a special one from the speaker window, is turned into WndResult_Ok.
    return iResult == WndResult_InvalidWnd || iResult == WndResult_Failed ? iResult : WndResult_Ok;
}

int CWindowManager::OpenSpeaker(int iWndIndex, SiteChannelInfo_t speaker, bool bFlag)
{
    if (iWndIndex < 0)
        return WndResult_InvalidWnd;
    if (!ResolveSession(speaker.iSessionID))
        return WndResult_Failed;
    CIPSpeakerWnd* pSpeaker = GetOrCreateSpeakerWnd(iWndIndex);
    if (!pSpeaker)
        return WndResult_Failed;
    // A new window binds its panel through the facade.
    pSpeaker->SetInterfaceSetManager(m_pFacade);
    return pSpeaker->OpenIPSpeaker(speaker, bFlag);
}

void CWindowManager::SetSpeakerChannelInfo(const std::string& strDeviceId, int iOnline)
{
    const QString strId = QString::fromStdString(strDeviceId);
    // Any value other than 0 counts as online, and the state goes to all speaker windows, each of
    // which is given the device id along with it.
    ForEach<CIPSpeakerWnd>([&](CIPSpeakerWnd& wnd) { wnd.SetDeviceState(strId, iOnline != 0); });
}

// Video intercom

CVideoIntercomWnd* CWindowManager::GetIntercomWnd(int iWndIndex) const
{
    CBaseWnd* pWnd = GetWnd(iWndIndex);
    return pWnd && pWnd->GetWndType() == WndType_VideoIntercom ? qobject_cast<CVideoIntercomWnd*>(pWnd) : nullptr;
}

// Returns the intercom window of the cell or builds one. The session matters for a new window
// alone, which starts listening to the call site of that session; a reused window keeps the one it
// had.
CVideoIntercomWnd* CWindowManager::GetOrCreateIntercomWnd(int iSessionId, int iWndIndex)
{
    if (!GetWindowContain())
        return nullptr;
    if (auto* pWnd = FindOrClearCell<CVideoIntercomWnd>(iWndIndex, WndType_VideoIntercom))
        return pWnd;
    auto* pWnd = new CVideoIntercomWnd(GetWindowContain());
    CVideoIntercomControl* pIntercom = FindAreaControl<CVideoIntercomControl>();
    pWnd->SetIntercomControl(pIntercom);
    pWnd->SetWndIndex(iWndIndex);
    // The live control comes from the intercom control. Without one the window is still built and
    // installed, but with no control for video.
    CPreviewControl* pLive = pIntercom ? pIntercom->CreatePreviewControl(iWndIndex) : nullptr;
    if (pLive) {
        // The bar mask is set before the window receives the control and before signals are
        // connected, so the window finds it configured.
        pLive->SetBottomBarMask(CallBackType_Intercom | CallBackType_NoBottomBar);
        pWnd->SetPreviewControl(pLive);
        ConnectControlSignals(pLive);
    }
    InstallWnd(iWndIndex, pWnd, ControlKind_Preview, pLive);
    pWnd->ListenCallSite(iSessionId);
    return pWnd;
}

int CWindowManager::OpenIntercomCallInWnd(int iWndIndex, const SiteChannelInfo_t& call, const QString& strDevice,
                                          bool bWithVideo)
{
    if (iWndIndex < 0)
        return WndResult_InvalidWnd;
    const int iSessionId = call.iSessionID < 1 ? CurrentSession() : call.iSessionID;
    // The old content goes first, so GetOrCreateIntercomWnd finds no intercom window to reuse and
    // each call starts with a fresh one.
    ClearCellForIntercom(iWndIndex);
    CVideoIntercomWnd* pWnd = GetOrCreateIntercomWnd(iSessionId, iWndIndex);
    if (!pWnd)
        return WndResult_Failed;
    pWnd->CreateCallCard(bWithVideo);
    pWnd->SetChannel(strDevice, iSessionId);
    pWnd->InitRClickAction(bWithVideo);
    pWnd->SetRClickTargetTypeEnabled(m_pConfig->IsTargetTypeBtnEnabled());
    // The area counts as showing video as soon as the call window is up, even when the call has no
    // video.
    m_pConfig->GetAreaState()->bVideoShown = true;
    return WndResult_Ok;
}

// Shows a call together with its camera. Two ids are in play: strChannelId is the camera that is
// played, and the channel of the call is stored as access channel, so AccessChannelIn and the
// queries based on it can relate the video to the calling device.
int CWindowManager::OpenIntercomVideoInWnd(int iWndIndex, const SiteChannelInfo_t& call, const QString& strChannelId,
                                           const QString& strDevice, bool bWithVideo)
{
    if (iWndIndex < 0)
        return WndResult_InvalidWnd;
    SiteChannelInfo_t channel{strChannelId, call.iSessionID};
    if (channel.iSessionID < 1)
        channel.iSessionID = CurrentSession();
    // If neither the call nor the area gives a usable session, the method stops here, before the
    // cell is cleared.
    if (channel.iSessionID < 1)
        return WndResult_Failed;

    PreviewOpenReq_t request(channel, AutoStream);
    bool bAnprView = false;
    // The request is completed before the param is built from it. Fields set on the request after
    // that would not reach the window.
    PrepareStreamType(request, bAnprView);
    request.strAccessChannelId = call.strChannelId;
    request.bIntercomVideo = true;
    const PreviewParam_t param(request);

    ClearCellForIntercom(iWndIndex);
    CVideoIntercomWnd* pWnd = GetOrCreateIntercomWnd(channel.iSessionID, iWndIndex);
    if (!pWnd)
        return WndResult_Failed;
    // The window needs the open information and the device before its inner live window is
    // created, and that inner window has to be wired up before PlayVideo, or events from the start
    // of the stream would find no receiver.
    pWnd->SetOpenInfo(param);
    pWnd->SetChannel(strDevice, channel.iSessionID);
    CPreviewWnd* pLive = pWnd->CreatePreviewWnd(param);
    GetWindowContain()->ConnectWndSignals(pLive);
    if (CPreviewControl* pControl = pWnd->GetPreviewControl()) {
        // The stream asks for no extra data; the call buttons come with the bar that the window sets up itself.
        pControl->SetBottomBarMask(CallBackType_None);
        ConnectControlSignals(pControl);
    }
    // The unique connection keeps the manager from handling an event twice if this pair of signal
    // and slot is already connected.
    connect(pLive, &CBaseWnd::SignalWndGeneralEvent, this, &CWindowManager::OnWndGeneralEvent, Qt::UniqueConnection);
    pLive->SetDisplayScale(m_wndParam.iDisplayScale);
    pWnd->CreateCallCard(bWithVideo);
    const int iResult = pWnd->PlayVideo();
    pWnd->InitRClickAction(bWithVideo);
    pWnd->SetRClickTargetTypeEnabled(m_pConfig->IsTargetTypeBtnEnabled());
    // Unlike a plain call, the area is marked just when the video has really started. On failure
    // the window and its call card stay in the cell, and the result tells the caller.
    if (iResult == WndResult_Ok)
        m_pConfig->GetAreaState()->bVideoShown = true;
    return iResult;
}

} // namespace WindowModule
