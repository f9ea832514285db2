/*
 * Opens maps, scan windows and the number plate monitor in cells of the area, and creates the
 * area's event controls. A map window is built anew for each opening, together with a control of
 * its own, while the other controls are shared by the whole area. Opening by map id first finds
 * the map's name through LookupMapText; locating a channel leaves the choice of map to the window.
 * When maps change on the server, the methods at the end go through the open map windows and
 * reopen, close, mark or reload them.
 */
#include "WindowModule/WindowManager/WindowManager.h"

#include "WindowModule/ANPR/ANPRControl.h"
#include "WindowModule/ANPR/EntranceControl.h"
#include "WindowModule/Container/WindowContain.h"
#include "WindowModule/Control/PreviewControl.h"
#include "WindowModule/Detection/DetectionEventControl.h"
#include "WindowModule/Emap/EmapWnd.h"
#include "WindowModule/POS/POSControl.h"
#include "WindowModule/UVSS/UVSSControl.h"
#include "WindowModule/UVSS/UVSSWnd.h"
#include "WindowModule/Window/PreviewWnd.h"
#include "api/MenuRight.h"
#include "facade/InterfaceSetManager.h"
#include "widgets/WyMessageNotify.h"

namespace WindowModule {

// The area's controls

void CWindowManager::CreateEventControls()
{
    // The receipts are drawn in the stored style from the start.
    GetPOSControl();
    // The controls behind feature flags are created early just when their feature is on. The scan
    // and number plate controls are not created here but when a window first needs them.
    if (m_pConfig->HasFeatureFlag(Feature_Detection))
        GetDetectionEventControl();
    if (m_pConfig->HasFeatureFlag(Feature_Face))
        GetFaceControl();
    if (m_pConfig->HasFeatureFlag(Feature_Entrance))
        GetEntranceControl();
}

CPOSControl* CWindowManager::GetPOSControl()
{
    return GetAreaControl<CPOSControl>();
}

CEntranceControl* CWindowManager::GetEntranceControl()
{
    return GetAreaControl<CEntranceControl>();
}

CDetectionEventControl* CWindowManager::GetDetectionEventControl()
{
    return GetAreaControl<CDetectionEventControl>();
}

CFaceControl* CWindowManager::GetFaceControl()
{
    return GetAreaControl<CFaceControl>();
}

CUVSSControl* CWindowManager::GetUVSSControl()
{
    return GetAreaControl<CUVSSControl>();
}

// Makes a new control on every call, one for each map window, in contrast to the getters above
// that return the area's single control.
CEmapControl* CWindowManager::CreateEmapControl(int iWndIndex)
{
    auto* pControl = new CEmapControl(this);
    SetUpControl(pControl, iWndIndex);
    return pControl;
}

CANPRControl* CWindowManager::GetANPRControl()
{
    return GetAreaControl<CANPRControl>();
}

int CWindowManager::OpenANPRMonitorInWnd(int iWndIndex, SiteChannelInfo_t channel)
{
    if (iWndIndex < 0)
        return WndResult_InvalidWnd;
    if (!ResolveSession(channel.iSessionID))
        return WndResult_Failed;
    CPreviewWnd* pWnd = CreatePreviewWnd(iWndIndex);
    if (!pWnd)
        return WndResult_Failed;
    // The window gets the control before the monitor is opened, as opening may already need it.
    pWnd->SetANPRControl(GetANPRControl());
    return NoteOpened(iWndIndex, pWnd->OpenANPRMonitor(channel, false));
}

// Creating

CEmapWnd* CWindowManager::CreateEmapWnd(int iWndIndex)
{
    CWindowContain* pContain = GetWindowContain();
    if (!pContain)
        return nullptr;
    // A map window is never reused: its page starts afresh.
    DestroyWnd(iWndIndex, false);

    // The control is given to the window before installation, and both are installed together
    // under the same index, so that the area knows which control serves the cell.
    CEmapControl* pControl = CreateEmapControl(iWndIndex);
    auto* pWnd = new CEmapWnd(pContain);
    pWnd->SetEmapControl(pControl);
    InstallWnd(iWndIndex, pWnd, ControlKind_Emap, pControl);
    pWnd->InitRClickAction();
    // The menu offers the alarm-window item as the area's live windows do.
    pWnd->SetRClickTargetTypeEnabled(m_pConfig->IsTargetTypeBtnEnabled());
    return pWnd;
}

CEmapWnd* CWindowManager::GetEmapWnd(int iWndIndex) const
{
    return qobject_cast<CEmapWnd*>(GetWnd(iWndIndex));
}

// Opening maps and places

int CWindowManager::OpenEMapInWnd(int iWndIndex, const QString& strMapId, QString strText, bool bTextIsAddress,
                                  int iSessionId)
{
    if (iWndIndex < 0)
        return WndResult_InvalidWnd;
    if (!ResolveSession(iSessionId))
        return WndResult_Failed;
    // An empty text means that the caller knows just the id, so the map's name is looked up. This
    // happens before CreateEmapWnd clears the cell: an unknown map leaves the present window
    // untouched. A text given by the caller is used without checking the map here.
    if (strText.isEmpty()) {
        if (const int iResult = LookupMapText(iWndIndex, strMapId, strText, iSessionId); iResult != WndResult_Ok)
            return iResult;
    }
    CEmapWnd* pWnd = CreateEmapWnd(iWndIndex);
    if (!pWnd)
        return WndResult_Failed;
    return NoteOpened(iWndIndex, pWnd->OpenEMap(strMapId, strText, bTextIsAddress, iSessionId));
}

// Fills strText with the map's name and leaves it unchanged on failure. The event for an unknown
// map is sent when the server's group data is there but has no such map; without group data the
// method just fails.
int CWindowManager::LookupMapText(int iWndIndex, const QString& strMapId, QString& strText, int iSessionId)
{
    const auto pGroup = Group(iSessionId);
    if (!pGroup)
        return WndResult_Failed;
    GroupLogical::MapInfo_t map;
    if (!pGroup->GetMapInfo(strMapId.toStdString(), map)) {
        emit sgnManagerEvent(ManagerEvent_MapNotFound, iWndIndex);
        return WndResult_MapNotFound;
    }
    strText = QString::fromStdString(map.strName);
    return WndResult_Ok;
}

// Picks the window itself: the first one that is not busy, enlarging the split if that index is
// not shown yet. LocateChannelInWnd does the same in a window chosen by the caller.
void CWindowManager::LocateChannelOnMap(SiteChannelInfo_t& channel)
{
    if (!GetWindowContain() || !m_pFacade)
        return;
    // The bars offer the button by the map right; the area locates only for users who may also reach the wall.
    if (!HasMenuRight(MenuRight::VideoWall)) {
        WYGUI::WyMessageNotify::Instance().AddTextNotification(tr("No permissions."));
        return;
    }

    int iWndIndex = 0;
    while (iWndIndex < MaxWndCount && IsWndBusy(iWndIndex, true))
        ++iWndIndex;
    // When every possible window is busy, the first one is taken and its content gives way to the
    // map.
    if (iWndIndex >= MaxWndCount)
        iWndIndex = 0;
    // Index 4 with four windows on show, 0 to 3, needs a larger split. This comes before the map
    // window is created, so that its cell is there to take it.
    if (iWndIndex >= WndCount())
        RequestLargerSplit(WndCount(), iWndIndex);

    ResolveSession(channel.iSessionID);
    if (CEmapWnd* pWnd = CreateEmapWnd(iWndIndex)) {
        // One enlarged window would hide the map: show them all again.
        if (GetWindowContain()->GetShowModeValue() == ShowMode_Single)
            pWnd->EmitSingleWndEvent(ActiveEvent_DoubleClick);
        NoteOpened(iWndIndex, pWnd->LocateChannel({channel.strChannelId, channel.iSessionID}));
    }
    FocusWnd(iWndIndex);
}

// The index, the facade and the session are checked before the cell is cleared, so a call refused
// at this stage changes nothing.
int CWindowManager::LocateChannelInWnd(int iWndIndex, SiteChannelInfo_t channel)
{
    if (iWndIndex < 0)
        return WndResult_InvalidWnd;
    if (!m_pFacade || !ResolveSession(channel.iSessionID))
        return WndResult_Failed;
    CEmapWnd* pWnd = CreateEmapWnd(iWndIndex);
    if (!pWnd)
        return WndResult_Failed;
    return NoteOpened(iWndIndex, pWnd->LocateChannel({channel.strChannelId, channel.iSessionID}));
}

// Under-vehicle scan windows

CUVSSWnd* CWindowManager::GetUVSSWnd(int iWndIndex) const
{
    CBaseWnd* pWnd = GetWnd(iWndIndex);
    return pWnd && pWnd->GetWndType() == WndType_UVSS ? qobject_cast<CUVSSWnd*>(pWnd) : nullptr;
}

// Unlike a map, a scan window that is already in the cell is kept and used again. The bars are set
// up once, when the window is new and installed.
CUVSSWnd* CWindowManager::GetOrCreateUVSSWnd(int iWndIndex)
{
    CWindowContain* pContain = GetWindowContain();
    if (!pContain)
        return nullptr;
    if (CUVSSWnd* pWnd = GetUVSSWnd(iWndIndex))
        return pWnd;
    DestroyWnd(iWndIndex, false);

    auto* pWnd = new CUVSSWnd(pContain);
    pWnd->SetUVSSControl(GetUVSSControl());
    InstallWnd(iWndIndex, pWnd);
    pWnd->InitBars();
    return pWnd;
}

int CWindowManager::OpenUVSSWndAt(int iWndIndex, SiteChannelInfo_t& channel)
{
    if (iWndIndex < 0)
        return WndResult_InvalidWnd;
    if (!m_pFacade || !m_pFacade->GetUserManager() || !ResolveSession(channel.iSessionID))
        return WndResult_Failed;
    CUVSSWnd* pWnd = GetOrCreateUVSSWnd(iWndIndex);
    if (!pWnd)
        return WndResult_Failed;
    // The source has to be set first, because the check that follows works on the channel of the
    // window.
    pWnd->SetScanSource(channel);
    pWnd->CheckScanChannel();
    return WndResult_Ok;
}

// Maps that changed on the server

void CWindowManager::ForEachEmapWnd(const std::function<void(int, CEmapWnd&, CEmapControl&)>& action) const
{
    for (const int iWndIndex : GetWndIndexes()) {
        CEmapWnd* pWnd = GetEmapWnd(iWndIndex);
        if (pWnd && pWnd->GetEmapControl())
            action(iWndIndex, *pWnd, *pWnd->GetEmapControl());
    }
}

// Reopens the windows that show one of the two maps, each in its place, and marks them for a later
// ReloadMarkedEmapWnds. Windows on other maps, or on none, are left alone.
void CWindowManager::ReopenEmapWnds(const QString& strMapIdA, const QString& strMapIdB)
{
    bool bOpened = false;
    ForEachEmapWnd([&](int iWndIndex, CEmapWnd& wnd, CEmapControl& control) {
        // The result is the window's own map if it is one of the two, and empty otherwise. An
        // empty id ends the step before the lookup, so no event for an unknown map is sent for
        // unrelated windows.
        const QString strMapId = control.GetMapId() == strMapIdB   ? strMapIdB
                                 : control.GetMapId() == strMapIdA ? strMapIdA
                                                                   : QString();
        QString strText;
        const int iSessionId = control.GetSiteId();
        if (strMapId.isEmpty() || LookupMapText(iWndIndex, strMapId, strText, iSessionId) != WndResult_Ok)
            return;
        // With |= the map is opened in every window, even after an earlier success. Written with
        // ||, opening would stop at the first window that succeeded.
        bOpened |= wnd.OpenEMap(strMapId, strText, false, iSessionId) == WndResult_Ok;
        control.SetRefreshPending(true);
    });
    if (bOpened)
        SetAreaVideoState(true, false);
}

// Windows on the new map are opened again to show its present content, and windows on the old map
// are closed. If both ids are equal, the first branch wins and the window is reopened instead of
// closed.
void CWindowManager::HandleEmapMapChange(const QString& strOldMapId, const QString& strNewMapId)
{
    bool bChanged = false;
    std::vector<int> closed;
    ForEachEmapWnd([&](int iWndIndex, CEmapWnd& wnd, CEmapControl& control) {
        if (control.GetMapId() == strNewMapId) {
            QString strText;
            const int iSessionId = control.GetSiteId();
            if (LookupMapText(iWndIndex, strNewMapId, strText, iSessionId) == WndResult_Ok)
                bChanged |= wnd.OpenEMap(strNewMapId, strText, false, iSessionId) == WndResult_Ok;
        } else if (control.GetMapId() == strOldMapId) {
            // Talk is ended at once while the window is at hand; the window itself is destroyed
            // after the walk.
            wnd.StopVoiceTalk();
            closed.push_back(iWndIndex);
            bChanged = true;
        }
    });
    for (const int iWndIndex : closed)
        DestroyWnd(iWndIndex, true);
    // Skipped when no window was affected, so the area's video state is not touched for maps that
    // are not open.
    if (bChanged)
        UpdateAfterClose();
}

// The script runs just in windows that show a radar point push; other map pages do not receive it.
void CWindowManager::RunScriptInRadarEmapWnds(const QString& strScript)
{
    ForEachEmapWnd([&](int, CEmapWnd& wnd, CEmapControl&) {
        if (wnd.IsRadarPointPush())
            wnd.ExecuteJavaScript(strScript);
    });
}

void CWindowManager::ReloadMarkedEmapWnds()
{
    ForEachEmapWnd([](int, CEmapWnd& wnd, CEmapControl& control) {
        if (control.IsRefreshPending()) {
            // The mark is removed before the page reloads, so a mark set again during the reload
            // is kept for the next call.
            control.SetRefreshPending(false);
            wnd.ReloadPage();
        }
    });
}

} // namespace WindowModule
