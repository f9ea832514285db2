/*
 * Keeps a record per cell index of the window there and the controls that serve it, and takes
 * windows and controls through their life. A window is registered, placed in the container and
 * connected, and on closing it is released, taken out of its cell and destroyed before its record
 * goes. Controls that serve the whole area stand in a separate list and are attached to the site
 * sessions that are already open. The searches for a free cell rest on the same records, with the
 * container giving the number of cells and the focus.
 */
#include "WindowModule/WindowManager/WindowManager.h"

#include "WindowModule/ANPR/ANPRControl.h"
#include "WindowModule/ANPR/EntranceControl.h"
#include "WindowModule/Container/WindowContain.h"
#include "WindowModule/Control/PreviewControl.h"
#include "WindowModule/Detection/DetectionEventControl.h"
#include "WindowModule/Door/DoorControl.h"
#include "WindowModule/Factory/BaseWindowFactory.h"
#include "WindowModule/POS/POSControl.h"
#include "WindowModule/Talk/TalkControl.h"
#include "WindowModule/UVSS/UVSSControl.h"
#include "WindowModule/VideoIntercom/VideoIntercomControl.h"
#include "WindowModule/Window/BaseVideoWnd.h"

#include <algorithm>

namespace WindowModule {

namespace {

/// These kinds take their cell up whatever they show.
bool OccupiesCell(WndType_e eType)
{
    return eType == WndType_Door || eType == WndType_IPSpeaker || eType == WndType_VideoIntercom
           || eType == WndType_WebBrowser || eType == WndType_UVSS;
}

} // namespace

// Look-ups

std::vector<int> CWindowManager::GetWndIndexes() const
{
    // The indexes are copied out, so a caller may destroy windows while it loops over them.
    // DestroyAllWnd depends on this, because each DestroyWnd takes an entry out of m_registry.
    std::vector<int> indexes;
    for (const auto& [iWndIndex, info] : m_registry)
        indexes.push_back(iWndIndex);
    return indexes;
}

// The record has priority, and the container is asked only when the index has no record. A window
// that sits in a cell without being registered is therefore still found. Null means that neither
// knows a window there.
CBaseWnd* CWindowManager::GetWnd(int iWndIndex) const
{
    if (const auto entry = m_registry.find(iWndIndex); entry != m_registry.end())
        return entry->second.GetWnd();
    return GetWindowContain() ? GetWindowContain()->GetWndByIndex(iWndIndex) : nullptr;
}

WndType_e CWindowManager::GetWndType(int iWndIndex) const
{
    const CBaseWnd* pWnd = GetWnd(iWndIndex);
    return pWnd ? pWnd->GetWndType() : WndType_None;
}

CWndControl* CWindowManager::GetWndControl(int iWndIndex, ControlKind_e eKind) const
{
    const auto entry = m_registry.find(iWndIndex);
    return entry == m_registry.end() ? nullptr : entry->second.GetControl(eKind);
}

CBaseVideoWnd* CWindowManager::GetVideoWnd(int iWndIndex) const
{
    return qobject_cast<CBaseVideoWnd*>(GetWnd(iWndIndex));
}

// Session ids count from 1 here, so a window that holds 0 or less is taken to belong to the
// current session. The result can still be -1 when there is no user manager to ask.
int CWindowManager::GetWndSessionId(int iWndIndex) const
{
    const CBaseWnd* pWnd = GetWnd(iWndIndex);
    return pWnd && pWnd->GetSessionId() > 0 ? pWnd->GetSessionId() : CurrentSession();
}

int CWindowManager::WndCount() const
{
    return GetWindowContain() ? GetWindowContain()->GetWndCount() : 0;
}

int CWindowManager::FocusedIndex() const
{
    return GetWindowContain() ? GetWindowContain()->GetCurWndIndex() : NoWndIndex;
}

// Registering

bool CWindowManager::SetWndInfo(int iWndIndex, CBaseWnd* pWnd, ControlKind_e eKind, CWndControl* pControl)
{
    // The index operator creates the record if there is none, and this has to come first:
    // AddControlAt refuses an index without a record.
    m_registry[iWndIndex].SetWnd(pWnd);
    AddControlAt(iWndIndex, eKind, pControl);
    return true;
}

bool CWindowManager::AddControlAt(int iWndIndex, ControlKind_e eKind, CWndControl* pControl)
{
    // The count test comes first because the index operator alone would leave an empty record
    // behind for an unknown index.
    return m_registry.count(iWndIndex) && m_registry[iWndIndex].AddControl(eKind, pControl);
}

bool CWindowManager::RemoveControlAt(int iWndIndex, ControlKind_e eKind)
{
    if (!m_registry.count(iWndIndex))
        return false;
    m_registry[iWndIndex].RemoveControl(eKind);
    return true;
}

bool CWindowManager::RemoveWndInfo(int iWndIndex)
{
    // Taking the entry out first means that a look-up by this index during the release no longer
    // finds the record. The controls are disconnected before ReleaseAll, so nothing they emit
    // while being released reaches this manager. An index without a record is not an error.
    if (auto entry = m_registry.extract(iWndIndex)) {
        for (CWndControl* pControl : entry.mapped().GetControls())
            pControl->disconnect(this);
        entry.mapped().ReleaseAll();
    }
    return true;
}

void CWindowManager::SetUpControl(CWndControl* pControl, int iWndIndex)
{
    // The control gets the facade and the settings before Init, so Init can use them. The signals
    // are connected last, so what the control emits during Init or SetWndIndex is not handled
    // here.
    pControl->SetInterfaceSetManager(m_pFacade);
    pControl->SetWindowConfig(m_pConfig.get());
    pControl->Init();
    pControl->SetWndIndex(iWndIndex);
    ConnectControlSignals(pControl);
}

void CWindowManager::InstallWnd(int iWndIndex, CBaseWnd* pWnd, ControlKind_e eKind, CWndControl* pControl)
{
    // The index must be set before ConnectWndSignals, since ApplyWndSettings asks the container
    // about the alarm state by the window's own index. The record is in place before the container
    // gets the window. A container must exist when this is called.
    pWnd->SetWndIndex(iWndIndex);
    SetWndInfo(iWndIndex, pWnd, eKind, pControl);
    GetWindowContain()->PlaceWnd(iWndIndex, pWnd);
    ConnectWndSignals(pWnd);
}

void CWindowManager::ConnectControlSignals(CWndControl* pControl)
{
    // The unique connection lets this run again for a control that is already connected without
    // each event being handled twice.
    connect(pControl, &CWndControl::SignalControlGeneralEvent, this, &CWindowManager::OnControlGeneralEvent,
            Qt::UniqueConnection);
    if (const auto* pLive = qobject_cast<CPreviewControl*>(pControl))
        connect(pLive, &CPreviewControl::SignalUpdateTalkState, this, &CWindowManager::OnUpdateTalkState,
                Qt::UniqueConnection);
    pControl->SetWindowConfig(m_pConfig.get());
}

void CWindowManager::ConnectWndSignals(CBaseWnd* pWnd)
{
    connect(pWnd, &CBaseWnd::SignalWndGeneralEvent, this, &CWindowManager::OnWndGeneralEvent, Qt::UniqueConnection);
    ApplyWndSettings(pWnd);
}

void CWindowManager::ApplyWndSettings(CBaseWnd* pWnd)
{
    if (!GetWindowContain())
        return;
    // The alarm state is looked up by index, so it belongs to the cell and is passed on to
    // whichever window is put there. Dragging is only switched off here, never on.
    pWnd->SetAlarmWnd(GetWindowContain()->IsAlarmWnd(pWnd->GetWndIndex()));
    pWnd->SetWindowConfig(m_pConfig.get());
    if (!m_pConfig->IsKeepEmbedded())
        pWnd->SetDragEnabled(false);
}

// Destroying

void CWindowManager::DestroyWnd(int iWndIndex, bool bRefill)
{
    if (CBaseWnd* pWnd = GetWnd(iWndIndex)) {
        // The window reports while it closes, and the host may answer by closing it again.
        if (pWnd->IsWndReleasing())
            return;
        RemoveFromCell(iWndIndex, pWnd);
    }
    // This also runs when no window was found, which clears a record left without one. The old
    // record has to be gone before CreateWndAt fills the cell again under the same index.
    RemoveWndInfo(iWndIndex);
    if (bRefill && GetWindowContain())
        GetWindowContain()->CreateWndAt(iWndIndex);
}

void CWindowManager::RemoveFromCell(int iWndIndex, CBaseWnd* pWnd)
{
    // The flag goes up before anything that can emit, because DestroyWnd uses it to turn away a
    // nested call. The window stays connected through ReleaseWnd, so its closing reports still
    // arrive, and is cut off only afterwards.
    pWnd->SetWndReleasing(true);
    RemoveFromSyncGroup(pWnd);
    pWnd->ReleaseWnd();
    pWnd->disconnect(this);
    if (GetWindowContain())
        GetWindowContain()->RemoveWnd(iWndIndex);

    // A window made by a factory goes back to that factory. Any other is deleted from the event
    // loop, so a call that began in one of the window's own signals does not delete the sender
    // while it is still running.
    if (CBaseWindowFactory* pFactory = pWnd->GetWindowFactory())
        pFactory->DestroyWindow(pWnd);
    else
        pWnd->deleteLater();
}

void CWindowManager::DestroyAllWnd()
{
    for (const int iWndIndex : GetWndIndexes())
        DestroyWnd(iWndIndex, false);
}

void CWindowManager::ReleaseWindows()
{
    // The windows and their own controls go before the controls that serve the whole area.
    DestroyAllWnd();
    DeleteTourControl();
    DeleteANPRControl();
    DeleteEntranceControl();
    DeleteDetectionEventControl();
    DeleteDoorControl();
    DeleteUVSSControl();
    DeleteLiftControl();
    DeleteFaceControl();
    DeletePOSControl();
    DeleteTalkControl();
    DeleteIntercomControl();
    // DeleteAreaControl erases the entry it is given, so the front moves on with each pass and the
    // loop ends. It picks up what the deletions by type above have left.
    while (!m_areaControls.empty())
        DeleteAreaControl(m_areaControls.front().pControl);
    DeleteSyncPlaybackControl();
}

// Area-wide controls

void CWindowManager::AddAreaControl(const AreaControl_t& control)
{
    m_areaControls.push_back(control);
    SetUpControl(control.pControl, NoWndIndex);
    // A control added late must catch up with the sessions that are already attached. With
    // sessions 1 and 3 attached and 2 not, it is attached to 1 and 3.
    for (const auto& [iSessionId, observers] : m_siteObservers) {
        if (observers.bAttached)
            control.pControl->AttachSession(iSessionId);
    }
}

void CWindowManager::DeleteAreaControl(CWndControl* pControl)
{
    const auto entry = std::find_if(m_areaControls.begin(), m_areaControls.end(),
                                    [pControl](const AreaControl_t& control) { return control.pControl == pControl; });
    if (entry == m_areaControls.end())
        return;
    // The entry goes before UnInit, so a nested request to delete the same control finds nothing
    // and returns above. The list holds the only mark of ownership, and a pointer that is not in
    // it is never touched.
    m_areaControls.erase(entry);
    pControl->UnInit();
    delete pControl;
}

void CWindowManager::DeleteANPRControl()
{
    DeleteAreaControlOf<CANPRControl>();
}

void CWindowManager::DeleteEntranceControl()
{
    DeleteAreaControlOf<CEntranceControl>();
}

void CWindowManager::DeleteDetectionEventControl()
{
    DeleteAreaControlOf<CDetectionEventControl>();
}

void CWindowManager::DeleteDoorControl()
{
    DeleteAreaControlOf<CDoorControl>();
}

void CWindowManager::DeleteUVSSControl()
{
    DeleteAreaControlOf<CUVSSControl>();
}

void CWindowManager::DeleteLiftControl()
{
    DeleteAreaControlOf<CLiftControl>();
}

void CWindowManager::DeleteFaceControl()
{
    DeleteAreaControlOf<CFaceControl>();
}

void CWindowManager::DeletePOSControl()
{
    DeleteAreaControlOf<CPOSControl>();
}

void CWindowManager::DeleteTalkControl()
{
    DeleteAreaControlOf<CTalkControl>();
}

void CWindowManager::DeleteIntercomControl()
{
    DeleteAreaControlOf<CVideoIntercomControl>();
}

// Busy and free windows

bool CWindowManager::ShowsSomething(int iWndIndex) const
{
    const auto entry = m_registry.find(iWndIndex);
    if (entry == m_registry.end())
        return false;
    const CBaseWnd* pWnd = entry->second.GetWnd();
    return entry->second.IsAnyControlBusy() || (pWnd && pWnd->IsStreamStoppedByHide());
}

bool CWindowManager::IsAnyVideoShown() const
{
    // A door window counts as shown video even when none of its controls is busy.
    return std::any_of(m_registry.begin(), m_registry.end(), [this](const auto& entry) {
        return ShowsSomething(entry.first) || entry.second.GetWndType() == WndType_Door;
    });
}

bool CWindowManager::IsWndBusy(int iWndIndex, bool bAlarmWndIsBusy) const
{
    const CBaseWnd* pWnd = GetWnd(iWndIndex);
    if (bAlarmWndIsBusy && pWnd && pWnd->IsAlarmWnd())
        return true;
    // A live window stopped by hiding plays again once it is shown, whether or not it has a record.
    if (pWnd && pWnd->GetWndType() == WndType_Preview && pWnd->IsStreamStoppedByHide())
        return true;
    const auto entry = m_registry.find(iWndIndex);
    // A cell without a record is free unless one of the tests above has claimed it. With a record,
    // a door window makes it busy even while idle, whereas a preview window needs a busy control
    // or a stream stopped by hiding.
    return entry != m_registry.end() && (ShowsSomething(iWndIndex) || OccupiesCell(entry->second.GetWndType()));
}

int CWindowManager::FindFreeWnd(int iStart, int& iFound) const
{
    if (!GetWindowContain())
        return WndResult_InvalidWnd;

    const int iCount = WndCount();
    // The search goes once round the split. With 4 cells and a start of 3 it tries 3, 0, 1, 2. A
    // start of 4, one past the end, wraps to 0, a negative one begins at 0, and 5 finds nothing.
    // With no cells the loop does not run, so there is no division by zero.
    for (int i = 0; i < iCount && iStart <= iCount; ++i) {
        if (const int iWndIndex = (std::max(iStart, 0) + i) % iCount; !IsWndBusy(iWndIndex, false)) {
            iFound = iWndIndex;
            return WndResult_Ok;
        }
    }
    return WndResult_Failed;
}

int CWindowManager::GetNextFreeWnd(int iWndIndex)
{
    int iFound = NoWndIndex;
    // The starting window itself is tried first, unlike in FocusNextFreeWnd.
    if (FindFreeWnd(iWndIndex == NoWndIndex ? FocusedIndex() : iWndIndex, iFound) != WndResult_Ok)
        return WndResult_InvalidWnd;
    FocusWnd(iFound);
    return iFound;
}

int CWindowManager::FocusNextFreeWnd(int iWndIndex)
{
    const int iFrom = iWndIndex == NoWndIndex ? FocusedIndex() : iWndIndex;
    if (iFrom < 0)
        return WndResult_InvalidWnd;

    int iFound = NoWndIndex;
    // Starting one further on makes the present window the last choice. With 4 cells and a start
    // from 1 the order is 2, 3, 0, 1.
    const int iResult = FindFreeWnd(iFrom + 1, iFound);
    if (iResult == WndResult_Ok) {
        FocusWnd(iFound);
        emit sgnManagerEvent(ManagerEvent_FocusedFreeWnd, iFound);
    }
    return iResult;
}

int CWindowManager::GetFreeWndCount() const
{
    if (!GetWindowContain())
        return WndResult_InvalidWnd;
    int iFree = 0;
    for (int i = 0; i < WndCount(); ++i)
        iFree += !IsWndBusy(i, false);
    return iFree;
}

int CWindowManager::GetFreeWndIndex()
{
    // The search runs past the present split up to MaxWndCount, and alarm windows count as busy.
    // With 4 cells all taken, index 4 is the first candidate, and a larger split is requested
    // before it is returned. If everything is busy the answer is 0, so that window gets reused.
    for (int i = 0; i < MaxWndCount; ++i) {
        if (IsWndBusy(i, true))
            continue;
        if (i >= WndCount())
            RequestLargerSplit(WndCount(), i);
        return i;
    }
    return 0;
}

void CWindowManager::RequestLargerSplit(int iWndCount, int iWndIndex)
{
    emit sgnManagerEvent(ManagerEvent_EnlargeSplit, iWndIndex, NextNormalSplitCount(iWndCount));
}

void CWindowManager::FocusWnd(int iWndIndex)
{
    // The container learns the new index before the window receives its click, so code that reacts
    // to the click already sees the new focus.
    if (GetWindowContain())
        GetWindowContain()->SetCurWndIndex(iWndIndex);
    if (CBaseWnd* pWnd = GetWnd(iWndIndex))
        pWnd->ClickWnd(iWndIndex, 0, 0);
}

} // namespace WindowModule
