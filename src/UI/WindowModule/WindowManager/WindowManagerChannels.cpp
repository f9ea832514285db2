/*
 * Answers which windows of the area show a given channel and which channels its windows show, and
 * turns the open windows into a storable view. The queries walk the area's windows or live
 * controls and read the state kept there; nothing is cached here. Both view getters go through
 * CollectViewItems and then add the layout or the alarm-window marks. The last part reacts to
 * changed devices and till links by checking the windows concerned and closing or reopening their
 * video through the close and open methods of the same manager.
 */
#include "WindowModule/WindowManager/WindowManager.h"

#include "WindowModule/Container/WindowContain.h"
#include "WindowModule/Control/PlaybackControl.h"
#include "WindowModule/Control/PreviewControl.h"
#include "WindowModule/Door/DoorWnd.h"
#include "WindowModule/POS/POSControl.h"
#include "WindowModule/Window/PlaybackWnd.h"
#include "WindowModule/Window/PreviewWnd.h"
#include "WindowModule/WindowManager/AreaViewInfo.h"

namespace WindowModule {

namespace {

// Talk running over a live control does not count as playing video, so the queries below skip a
// control while it is talking.
bool PlaysLive(const CPreviewControl& control)
{
    return control.IsPlaying() && !control.IsTalking();
}

QString ChannelIdOf(const CBaseVideoControl& control)
{
    return QString::fromStdString(control.GetChannelId());
}

/// A channel that is shown on behalf of a door or a till is stored as that.
ViewItem_t LiveViewItem(const PreviewParam_t& param)
{
    // The order is the priority: the first id that is not empty wins. With an empty access id,
    // "T1" in strCallbackId10 and "C5" as channel, the item becomes "T1" with ViewItem_Pos, and
    // "C5" is not looked at.
    const std::pair<const QString&, int> candidates[] = {{param.strAccessChannelId, RMX::ViewItem_Door},
                                                         {param.strCallbackId10, RMX::ViewItem_Pos},
                                                         {param.strCallbackId400, RMX::ViewItem_LinkedSource},
                                                         {param.strChannelId, RMX::ViewItem_Video}};
    ViewItem_t item;
    for (const auto& [strId, iCode] : candidates) {
        // While the id is still empty the code is overwritten too, so a param without any id ends
        // as an empty id with ViewItem_Video. CollectViewItems drops such an item.
        if (item.strId.empty()) {
            item.strId = strId.toStdString();
            item.iCode = iCode;
        }
    }
    item.iStreamType = param.iStreamType;
    return item;
}

/// A view stores playback of whichever stream, which records also name 9, as playback of the main stream.
int ViewStreamOf(VideoLogical::StreamType_e eStreamType)
{
    constexpr int AnyRecordedStream = 9;
    // Both Any and 9 become Main, and every other value passes through unchanged. CollectViewItems
    // uses this for playback windows; live windows keep the stream type of their param.
    const int iStreamType = int(eStreamType);
    return iStreamType == int(VideoLogical::StreamType_e::Any) || iStreamType == AnyRecordedStream
               ? int(VideoLogical::StreamType_e::Main)
               : iStreamType;
}

} // namespace

// Finding windows by channel

void CWindowManager::GetPlayingWndIndexes(const QString& strChannelId, std::vector<int>& indexes, int iStateMask) const
{
    ForEach<CPreviewControl>([&](const CPreviewControl& control) {
        // All bits of the mask have to be set, not just one of them. State 5 passes mask 4, but
        // fails mask 6 because 5 & 6 gives 4. The mask 0 accepts every state.
        const bool bInState = (control.GetStreamState() & iStateMask) == iStateMask;
        if (PlaysLive(control) && ChannelIdOf(control) == strChannelId && bInState)
            indexes.push_back(control.GetWndIndex());
    });
}

// Gives the door or access channel on whose behalf the window is open, not the camera it plays.
// Live windows take it from their open request, door windows from themselves. The result is empty
// for other windows and for a live window opened without an access channel, so callers test for
// that.
std::string CWindowManager::AccessChannelIn(int iWndIndex) const
{
    if (const PreviewWndInfo_t* pInfo = GetPreviewWndInfo(iWndIndex))
        return pInfo->request.strAccessChannelId.toStdString();
    const auto* pDoor =
        GetWndType(iWndIndex) == WndType_Door ? qobject_cast<const CDoorWnd*>(GetWnd(iWndIndex)) : nullptr;
    return pDoor ? pDoor->GetDoorChannelId().toStdString() : std::string();
}

// Finds the windows that belong to an access channel, whether they show the door itself or video
// opened for it. A session id of 0 or less stands for the current session.
void CWindowManager::GetChannelWndIndexes(const SiteChannelInfo_t& accessChannel, std::vector<int>& indexes) const
{
    const int iSessionId = accessChannel.iSessionID > 0 ? accessChannel.iSessionID : CurrentSession();
    for (const int iWndIndex : GetWndIndexes()) {
        const CPreviewControl* pControl = GetPreviewControl(iWndIndex);
        const std::string strId = AccessChannelIn(iWndIndex);
        // A window without a live control, such as a door window, counts as soon as it is open,
        // while one with a control has to be playing. The test for an empty id keeps an empty
        // requested channel from matching every window that has no access channel.
        if ((!pControl || PlaysLive(*pControl)) && !strId.empty() && strId == accessChannel.strChannelId.toStdString()
            && GetWndSessionId(iWndIndex) == iSessionId)
            indexes.push_back(iWndIndex);
    }
}

// Adds to the indexes without clearing them, as the other finders here do, so a caller can gather
// several channels in one list. The session is not compared.
void CWindowManager::GetUVSSWndIndexes(const QString& strChannelId, std::vector<int>& indexes) const
{
    ForEach<CBaseWnd>([&](const CBaseWnd& wnd) {
        if (wnd.GetWndType() == WndType_UVSS && wnd.GetViewItem().strId == strChannelId.toStdString())
            indexes.push_back(wnd.GetWndIndex());
    });
}

void CWindowManager::GetPlayingChannelsOfKinds(QMap<int, QString>& channels, const QVector<int>& wndTypes) const
{
    // The kind is asked of the window at the control's index rather than of the control, because a
    // live control can also sit inside another kind of window, such as a video intercom window.
    ForEach<CPreviewControl>([&](const CPreviewControl& control) {
        if (PlaysLive(control) && wndTypes.contains(GetWndType(control.GetWndIndex())))
            channels[control.GetWndIndex()] = ChannelIdOf(control);
    });
}

bool CWindowManager::IsAnyWndOfKindsPlaying(const QVector<int>& wndTypes) const
{
    QMap<int, QString> channels;
    GetPlayingChannelsOfKinds(channels, wndTypes);
    return !channels.isEmpty();
}

// Writes one entry per playing control, as channel id, comma and stream type number: channel "C12"
// on stream 1 gives "C12,1". Two windows on the same channel give two entries.
void CWindowManager::GetPlayingChannelStreamTypes(QStringList& entries) const
{
    ForEach<CPreviewControl>([&](const CPreviewControl& control) {
        // The two values go into one arg() call, which replaces both markers in a single pass.
        // With chained calls, a "%2" inside a channel id would be taken for the second marker.
        if (PlaysLive(control))
            entries << QString("%1,%2").arg(ChannelIdOf(control), QString::number(control.GetStreamType()));
    });
}

// Groups access channels by the session of their window. Unlike GetChannelWndIndexes it does not
// ask whether a live window is playing, and a channel open in two windows is listed twice.
void CWindowManager::GetOpenChannelsBySession(std::map<int, std::vector<std::string>>& accessChannels) const
{
    for (const int iWndIndex : GetWndIndexes()) {
        if (const std::string strId = AccessChannelIn(iWndIndex); !strId.empty())
            accessChannels[GetWndSessionId(iWndIndex)].push_back(strId);
    }
}

// Without a device function for the session the result is an empty list, which a caller cannot
// tell from a device that has no linked channels.
std::vector<std::string> CWindowManager::GetLinkedChannels(const SiteChannelInfo_t& device) const
{
    const auto pDevices = DeviceFunction(device.iSessionID);
    return pDevices ? pDevices->GetLinkedChannels(device.strChannelId.toStdString()) : std::vector<std::string>();
}

// Favourites

void CWindowManager::CollectChannelIds(QStringList& ids, QStringList& siteNames, int iWndIndex, bool bAllowDuplicates,
                                       bool bPreferLink) const
{
    // NoWndIndex selects all windows, and any other index just that one.
    for (const int i : iWndIndex == NoWndIndex ? GetWndIndexes() : std::vector{iWndIndex}) {
        const CPreviewControl* pControl = GetPreviewControl(i);
        const QString strId =
            QString::fromStdString(pControl ? pControl->GetPlayObjectId(bPreferLink) : AccessChannelIn(i));
        // Windows without a channel are skipped. When duplicates are not allowed, the first window
        // showing a channel decides which site name is kept for it.
        if (strId.isEmpty() || (!bAllowDuplicates && ids.contains(strId)))
            continue;
        // The two lists run in parallel: ids[n] belongs to siteNames[n]. Both have to be extended
        // together, or the receiver of the favourites event would pair channels with the wrong
        // sites.
        ids << strId;
        // A live window names its site also when that is the current one; a door window only names another.
        siteNames << QString::fromStdString(pControl ? pControl->QueryChannelText() : GetSiteName(GetWndSessionId(i)));
    }
}

void CWindowManager::HandleAddToFavorites(int iWndIndex, bool bAllWnds)
{
    QStringList ids;
    QStringList siteNames;
    CollectChannelIds(ids, siteNames, bAllWnds ? NoWndIndex : iWndIndex, false, true);
    emit sgnManagerEvent(ManagerEvent_AddToFavorites, ids, siteNames);
}

// The area as a view

int CWindowManager::CollectViewItems(AreaViewInfo_t& view, bool bStrict) const
{
    // Items are added to whatever the view already holds. A strict call that fails halfway leaves
    // the items of the earlier windows in the view, so the result has to be checked before the
    // view is used.
    if (!GetWindowContain())
        return WndResult_Failed;

    for (const int iWndIndex : GetWndIndexes()) {
        CPreviewWnd* pLive = GetPreviewWnd(iWndIndex);
        // Windows whose index lies beyond the current split are not part of the view. With four
        // windows shown, index 4 and above are left out. Scan windows are left out as well.
        if (iWndIndex >= WndCount() || !GetWnd(iWndIndex) || GetWndType(iWndIndex) == WndType_UVSS)
            continue;
        // Such a window names a device and a channel number, which no view can hold. The window stays so opened
        // while its stream is stopped by hiding, when the control has forgotten how it was opened.
        if (pLive && !pLive->GetStreamStopInfo().strChannelId.isEmpty()) {
            if (bStrict)
                return WndResult_StreamStoppedByHide;
            continue;
        }

        ViewItem_t item = pLive ? LiveViewItem(*pLive->GetPreviewParam()) : GetWnd(iWndIndex)->GetViewItem();
        // For playback the channel and stream come from the playback information and replace what
        // the window's own item says. The other fields of that item are kept.
        if (const PlaybackWndInfo_t* pInfo = GetPlaybackWndInfo(iWndIndex)) {
            item.strId = pInfo->strChannelId;
            item.iStreamType = ViewStreamOf(pInfo->eStreamType);
        }
        item.strSiteName = GetSiteNameOf(GetWndSessionId(iWndIndex));
        if (!item.strId.empty())
            view.items[iWndIndex].push_back(item);
    }
    return WndResult_Ok;
}

// Non-strict variant: windows whose stream was stopped by hiding are left out, and the rest of the
// view is still stored.
int CWindowManager::GetAreaViewInfo(AreaViewInfo_t& view) const
{
    // This test treats every non-zero value as a failure and so relies on WndResult_Ok being 0. It
    // also covers a null container, which is why the container is used below without another
    // check.
    if (const int iResult = CollectViewItems(view, false))
        return iResult;
    view.eViewMode = m_wndParam.bFishDomePair ? ViewMode_FishDomePair : ViewMode_Grid;
    // The split is stored cell by cell for a fisheye dome pair. For an ordinary grid the count -1
    // marks that no such layout is given.
    if (m_wndParam.bFishDomePair) {
        WndSplitLayout_t layout;
        GetWindowContain()->GetSplitLayout(layout);
        CopySplitLayout(layout, view.layout);
    } else
        view.layout.count = -1;
    return WndResult_Ok;
}

int CWindowManager::GetAreaViewInfoStrict(AreaViewInfo_t& view) const
{
    if (const int iResult = CollectViewItems(view, true))
        return iResult;
    // Marks are set after the items are collected, because the mark sits on the first item of a
    // window.
    for (int i = 0; i < WndCount(); ++i) {
        if (!GetWindowContain()->IsAlarmWnd(i))
            continue;
        std::vector<ViewItem_t>& items = view.items[i];
        // An alarm window that shows nothing gets a placeholder item with an empty id, so that the
        // mark is stored for it as well. CollectViewItems itself never adds an item with an empty
        // id.
        if (items.empty())
            items.emplace_back().iCode = RMX::ViewItem_EmptyAlarmWnd;
        items.front().bAlarmWnd = true;
    }
    return WndResult_Ok;
}

// Changed devices

void CWindowManager::RefreshWndsOfDevice(const std::string& strDeviceId, int iSessionId)
{
    bool bFocusedWndMeant = false;
    for (const int iWndIndex : GetWndIndexes()) {
        if (GetWndSessionId(iWndIndex) != iSessionId)
            continue;
        if (CPlaybackWnd* pPlayback = GetPlaybackWnd(iWndIndex))
            pPlayback->ApplyChannelAndFisheye(QString::fromStdString(strDeviceId));
        else if (RefreshLiveWnd(iWndIndex, strDeviceId) && iWndIndex == FocusedIndex())
            bFocusedWndMeant = true;
    }
    // The event about the focused window goes out once, after all windows and the PTZ marks are up
    // to date, so a listener does not see the area half refreshed.
    ClearPtzMarksOfDevice(EmapChange_Modified, strDeviceId, iSessionId);
    if (bFocusedWndMeant)
        emit sgnManagerEvent(ManagerEvent_FocusedWndReopened, FocusedIndex());
}

// Every live window checks its channel against the changed records. True when the window goes on showing a
// channel of that device.
bool CWindowManager::RefreshLiveWnd(int iWndIndex, const std::string& strDeviceId)
{
    CPreviewWnd* pWnd = GetPreviewWnd(iWndIndex);
    const PreviewWndInfo_t* pInfo = GetPreviewWndInfo(iWndIndex);
    // When CheckChannelRight returns true the window is not examined further and does not count as
    // showing the device.
    if (!pWnd || !pInfo || pWnd->CheckChannelRight())
        return false;

    // Both values are taken before the window is closed, because closing empties the information
    // that pInfo points to.
    const bool bOfDevice = pInfo->strDeviceCode == strDeviceId;
    SiteChannelInfo_t channel{QString::fromStdString(pInfo->strChannelId), pWnd->GetSessionId()};
    // The window is reopened on the main stream, whichever stream it showed before. If no
    // reopening is asked for, the video keeps running and just the device match is reported.
    if (pWnd->CheckChangedChannel().bReopen) {
        CloseVideoInWnd(iWndIndex);
        OpenPreviewInWnd(iWndIndex, channel, MainStream);
    }
    return bOfDevice;
}

// Closes the live windows opened for a till whose camera is no longer among the till's links.
// Example: if the links are now {"C1"}, a window for this till showing "C2" is closed and one
// showing "C1" stays. With no links left, all of that till's overlay windows close.
void CWindowManager::HandlePosLinkChange(const SiteChannelInfo_t& terminal)
{
    // Without a POS control in the area there are no links to compare with, and the windows stay
    // as they are.
    const CPOSControl* pPos = FindAreaControl<CPOSControl>();
    if (!pPos)
        return;
    const std::vector<std::string> links =
        pPos->GetPosLinkChannels(terminal.strChannelId.toStdString(), terminal.iSessionID);
    ForEach<CPreviewControl>([&](const CPreviewControl& control) {
        // Only a window that overlays the till's receipts is its till's window.
        const bool bShowsTerminal = control.IsOpened() && control.IsPosOverlay()
                                    && control.GetWndInfo()->request.strCallbackId10 == terminal.strChannelId;
        if (bShowsTerminal && std::find(links.begin(), links.end(), control.GetChannelId()) == links.end())
            CloseVideoInWnd(control.GetWndIndex());
    });
}

} // namespace WindowModule
