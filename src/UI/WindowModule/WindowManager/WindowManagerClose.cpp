/*
 * Closes windows of the area one at a time or in groups, and keeps the area's record of whether it
 * shows video. Closing has two levels: the content stops while the window stays in its cell, or
 * the window is destroyed as well. Group closings share CloseWnds, which takes a callback that
 * does the closing and decides which windows leave. The closing paths, apart from that of an IP
 * speaker, end in UpdateAfterClose, which reports once when the last video has gone.
 */
#include "WindowModule/WindowManager/WindowManager.h"

#include "WindowModule/Container/WindowContain.h"
#include "WindowModule/Emap/EmapWnd.h"
#include "WindowModule/VideoIntercom/VideoIntercomWnd.h"
#include "WindowModule/Window/PlaybackWnd.h"
#include "WindowModule/Window/PreviewWnd.h"
#include "base/Log.h"
#include "facade/AlarmFrame.h"

namespace WindowModule {

namespace {

bool IsVideoKind(WndType_e eType)
{
    return eType == WndType_Preview || eType == WndType_Playback;
}

/// Once closed, a window of these kinds leaves its cell.
bool LeavesCell(WndType_e eType)
{
    // The range test depends on the order of WndType_e: a kind placed between WndType_Emap and
    // WndType_LastPageKind leaves its cell without further code. Scan windows are tested by name
    // in addition to that range.
    return (eType >= WndType_Emap && eType <= WndType_LastPageKind) || eType == WndType_UVSS;
}

} // namespace

// One window

QString CWindowManager::ClosingChannelId(int iWndIndex) const
{
    // Gives an id for playback windows and an empty string for every other kind. It has to be
    // called before the window is closed.
    const PlaybackWndInfo_t* pInfo =
        GetWndType(iWndIndex) == WndType_Playback ? GetPlaybackWndInfo(iWndIndex) : nullptr;
    return pInfo ? QString::fromStdString(pInfo->strChannelId) : QString();
}

// Entry point for closing one window by its kind. The kind and the channel are read first, since
// the cell may hold another window, or none, by the time the events are sent. Live windows get no
// event from here.
void CWindowManager::HandleCloseWnd(int iWndIndex, bool bFlag)
{
    if (!GetWnd(iWndIndex))
        return;
    const WndType_e eType = GetWndType(iWndIndex);
    KLOG_DEBUG("Cloe Video: iWndIndex = %d, iWndType = %d", iWndIndex, eType);
    // Closing empties the window's information; the host still needs to know which channel went.
    const QString strChannelId = ClosingChannelId(iWndIndex);

    // With the stop-only setting this branch comes before the others, so a video or intercom
    // window is stopped at most and stays in its cell. Maps and the other kinds close as usual.
    if (m_pConfig->HasCloseFlag(CloseFlag_StopOnly) && (IsVideoKind(eType) || eType == WndType_VideoIntercom))
        StopPreviewKeepWnd(iWndIndex);
    else if (IsVideoKind(eType))
        CloseVideoInWnd(iWndIndex);
    else if (eType == WndType_Emap)
        CloseEmapWnd(iWndIndex);
    else if (LeavesCell(eType))
        CloseOtherWnd(iWndIndex);

    if (eType == WndType_Playback)
        emit SignalWndGeneralEvent(iWndIndex, WndEvent_CloseWnd, bFlag, strChannelId);
    else if (eType == WndType_Door)
        emit SignalWndGeneralEvent(iWndIndex, WndEvent_DoorWndChanged, 0, 0);
    else if (eType == WndType_IPSpeaker)
        emit SignalWndGeneralEvent(iWndIndex, WndEvent_SpeakerWndChanged, 0, 0);
}

int CWindowManager::CloseVideoInWnd(int iWndIndex)
{
    int iResult = WndResult_Failed;
    // The alarm frame takes the area counted from 0 while m_iAreaNumber counts from 1: area 1 is
    // passed as 0. It is told before the window closes, and for video kinds alone.
    if (IsVideoKind(GetWndType(iWndIndex)))
        Vicore::CAlarmFrame::Instance().SetCloseLinkVideo(m_iAreaNumber - 1, iWndIndex);
    if (CPreviewWnd* pLive = GetPreviewWnd(iWndIndex)) {
        iResult = pLive->CloseWnd();
    } else if (CPlaybackWnd* pPlayback = GetPlaybackWnd(iWndIndex)) {
        // The decoding limits are applied again after the playback has ended, so that they are
        // worked out without it.
        iResult = pPlayback->UpdatePlayState(true);
        ApplySyncDecodingLimits();
    }
    UpdateAfterClose();
    return iResult;
}

// Stops the live stream without destroying the window. A cell without a live window gives
// WndResult_Failed, yet the bookkeeping still runs.
int CWindowManager::StopPreviewKeepWnd(int iWndIndex)
{
    CPreviewWnd* pWnd = GetPreviewWnd(iWndIndex);
    const int iResult = pWnd ? pWnd->CloseVideo(false, false) : WndResult_Failed;
    UpdateAfterClose();
    return iResult;
}

int CWindowManager::CloseOtherWnd(int iWndIndex)
{
    // The kind is remembered here because the window no longer exists when it is tested below.
    const WndType_e eType = GetWndType(iWndIndex);
    if (CBaseWnd* pWnd = GetWnd(iWndIndex))
        pWnd->OnCloseWnd();
    DestroyWnd(iWndIndex, true);
    // A speaker never counts as video.
    if (eType != WndType_IPSpeaker)
        UpdateAfterClose();
    return WndResult_Ok;
}

void CWindowManager::CloseEmapWnd(int iWndIndex)
{
    // Voice talk started from the map is ended while the window still exists; after DestroyWnd
    // nothing here could reach it.
    if (auto* pMap = qobject_cast<CEmapWnd*>(GetWnd(iWndIndex)))
        pMap->StopVoiceTalk();
    DestroyWnd(iWndIndex, true);
    UpdateAfterClose();
}

// Empties the cell before a new call is shown. An intercom window already there is closed first so
// that it can end its call; a window of another kind is destroyed without OnCloseWnd.
int CWindowManager::ClearCellForIntercom(int iWndIndex)
{
    if (GetWndType(iWndIndex) == WndType_VideoIntercom)
        GetWnd(iWndIndex)->OnCloseWnd();
    DestroyWnd(iWndIndex, true);
    UpdateAfterClose();
    return WndResult_Ok;
}

// Several windows

// `close` closes a window if it is meant, and says whether it is to leave its cell.
void CWindowManager::CloseWnds(const std::function<bool(int, CBaseWnd&)>& close, bool bRefill)
{
    // Windows are destroyed after the walk, so that removing one does not disturb the indexes
    // still to be visited. The callback must therefore leave destruction to this method and return
    // true instead.
    std::vector<int> leaving;
    for (const int iWndIndex : GetWndIndexes()) {
        if (CBaseWnd* pWnd = GetWnd(iWndIndex); pWnd && close(iWndIndex, *pWnd))
            leaving.push_back(iWndIndex);
    }
    for (const int iWndIndex : leaving)
        DestroyWnd(iWndIndex, bRefill);
    UpdateAfterClose();
}

// Video windows are closed in any case, and bRemoveVideoWnds decides whether they also leave their
// cells. Other kinds follow LeavesCell.
void CWindowManager::CloseAllWnd(bool bRemoveVideoWnds, bool bKeepCellsEmpty)
{
    Vicore::CAlarmFrame::Instance().ClearAlarmLinkVideo();
    if (GetWindowContain())
        GetWindowContain()->ClearAllWndTips();

    const auto close = [bRemoveVideoWnds](int, CBaseWnd& wnd) {
        if (auto* pMap = qobject_cast<CEmapWnd*>(&wnd))
            pMap->StopVoiceTalk();
        wnd.OnCloseWnd();
        return IsVideoKind(wnd.GetWndType()) ? bRemoveVideoWnds : LeavesCell(wnd.GetWndType());
    };
    // The sense is turned round here: keeping the cells empty means destroying without refill.
    CloseWnds(close, !bKeepCellsEmpty);
}

// Closes live and intercom windows and leaves playback, maps and the rest alone. Intercom windows
// are removed whatever bRemoveLiveWnds says.
void CWindowManager::CloseLiveWnds(bool bRemoveLiveWnds)
{
    CloseWnds([bRemoveLiveWnds](int, CBaseWnd& wnd) {
        const WndType_e eType = wnd.GetWndType();
        if (eType == WndType_VideoIntercom) {
            // The call card goes with the window's removal.
            if (auto* pIntercom = qobject_cast<CVideoIntercomWnd*>(&wnd))
                pIntercom->CloseCall(true);
            return true;
        }
        if (eType != WndType_Preview)
            return false;
        wnd.OnCloseWnd();
        return bRemoveLiveWnds;
    });
}

void CWindowManager::CloseSessionWnds(int iSessionId)
{
    CloseWnds([&](int iWndIndex, CBaseWnd& wnd) {
        if (wnd.GetSessionId() != iSessionId)
            return false;
        // Playback windows stay in their cells and the host is told which channel closed, so the
        // id is read before OnCloseWnd. All other windows of the session are removed without an
        // event.
        const QString strChannelId = ClosingChannelId(iWndIndex);
        wnd.OnCloseWnd();
        if (wnd.GetWndType() != WndType_Playback)
            return true;
        emit SignalWndGeneralEvent(iWndIndex, WndEvent_CloseWnd, {}, strChannelId);
        return false;
    });
}

void CWindowManager::StopAllVideo()
{
    Vicore::CAlarmFrame::Instance().ClearAlarmLinkVideo();
    CloseWnds([this](int iWndIndex, CBaseWnd& wnd) {
        const WndType_e eType = wnd.GetWndType();
        // An intercom window counts as video when it has an inner live window. It is then closed
        // and removed, while one that shows just a call is left running.
        const bool bIntercomVideo = eType == WndType_VideoIntercom && wnd.GetInnerPreviewWnd();
        if (eType == WndType_Preview && m_pConfig->HasCloseFlag(CloseFlag_StopOnly))
            StopPreviewKeepWnd(iWndIndex);
        else if (IsVideoKind(eType) || bIntercomVideo)
            wnd.OnCloseWnd();
        return bIntercomVideo;
    });
}

// Uses CloseWnds for its walk and for the bookkeeping at the end. The callback returns false, so
// no window leaves its cell through this method.
void CWindowManager::RecheckChannelRights()
{
    CloseWnds([](int, CBaseWnd& wnd) {
        wnd.CheckChannelRight();
        return false;
    });
}

// Closes nothing itself; it passes the request on as an event, and the receiver decides.
void CWindowManager::RequestCloseAll(int iValue)
{
    emit SignalWndGeneralEvent(0, WndEvent_CloseAll, iValue, 0);
}

// Bookkeeping

void CWindowManager::CheckAreaVideoGone()
{
    // Reports the change from some video to none, not the state: further closings in an area
    // without video send nothing. The flag is cleared before the event, so a receiver that closes
    // more windows does not set off a second one.
    if (!m_bHadVideo || IsAnyVideoShown())
        return;
    m_bHadVideo = false;
    emit sgnManagerEvent(ManagerEvent_AllVideoClosed);
}

void CWindowManager::UpdateAfterClose()
{
    CheckAreaVideoGone();
    SetAreaVideoState(false, true);
}

} // namespace WindowModule
