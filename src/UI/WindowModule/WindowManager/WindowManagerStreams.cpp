/*
 * Decides which stream a window plays and how playback windows decode, mostly from the number of
 * cells in the split. When a window opens, PrepareStreamType turns a request for an automatic
 * stream into a concrete one and falls back to the main stream if the channel lacks it. When the
 * split or the rule changes, ApplyStreamBySplit goes through the registered windows and switches
 * those that play something else. Changes in the local video settings arrive in
 * OnUpdateVideoConfigState, which passes each kind on to the method that applies it.
 */
#include "WindowModule/WindowManager/WindowManager.h"

#include "WindowModule/Container/WindowContain.h"
#include "WindowModule/Control/PlaybackControl.h"
#include "WindowModule/Control/PreviewControl.h"
#include "WindowModule/Window/PlaybackWnd.h"
#include "WindowModule/Window/PreviewWnd.h"
#include "facade/GlobalInfo.h"
#include "facade/LocalSettings.h"

namespace WindowModule {

using VideoLogical::PlayPriority_e;

// Choosing a stream

int CWindowManager::GetAutoStreamType(int& iStreamType, bool bLive) const
{
    if (!m_pFacade || !m_pFacade->GetGroupManager() || !GetWindowContain())
        return WndResult_Failed;

    // The type is written before the kind is tested, so even a failure below leaves the main
    // stream in it; PrepareStreamType ignores the result and relies on that. With the rule on and
    // a threshold of 4, a split of 4 gives MainStream and a split of 9 gives SubStream. With the
    // rule off the fixed type is used whatever the split.
    iStreamType = m_bAutoStream ? MainStream : m_iConstStreamType;
    if (!m_bAutoStream)
        return WndResult_Ok;
    if (!(m_iAutoStreamKinds & (bLive ? AutoStream_Live : AutoStream_Playback)))
        return WndResult_Failed;
    if (WndCount() > m_iAutoStreamThreshold)
        iStreamType = SubStream;
    return WndResult_Ok;
}

bool CWindowManager::WantsMainStreamWhenEnlarged() const
{
    // Applies only while the area shows a single window, so leaving that mode ends the preference.
    return m_bFocusedMainStream && GetWindowContain() && GetWindowContain()->GetShowModeValue() == ShowMode_Single;
}

void CWindowManager::GetFocusedMainStream(int& iStreamType) const
{
    if (WantsMainStreamWhenEnlarged())
        iStreamType = MainStream;
}

int CWindowManager::PrepareStreamType(PreviewOpenReq_t& request, bool& bAnprView)
{
    if (!Group(request.iSessionID) || !GetWindowContain())
        return WndResult_Failed;
    // A very large site loads channel records only on demand.
    GroupLogical::ChannelInfo_t channel;
    if (!GetChannelRecord(request.strChannelId, channel, request.iSessionID)
        && !Vicore::CGlobalInfo::Instance().IsBigData())
        return WndResult_NoChannelDetail;

    // A channel that delivers pictures needs no choice of stream, and a type the caller named is
    // respected. Only AutoStream is resolved below.
    bAnprView = channel.eStreamKind == GroupLogical::StreamKind_e::Pictures;
    if (bAnprView || request.iStreamType != AutoStream)
        return WndResult_Ok;

    GetAutoStreamType(request.iStreamType, true);
    // The requested type keeps what the split rule chose, while the played type may still be
    // raised. If the rule gives SubStream and the window is enlarged, iReqStreamType stays
    // SubStream and iStreamType becomes MainStream.
    request.iReqStreamType = request.iStreamType;
    GetFocusedMainStream(request.iStreamType);
    // Both types fall back together, so the request does not go on asking for a stream that the
    // channel lacks. The user is notified on the way.
    if (!OffersStream(channel, request.iStreamType, true))
        request.iStreamType = request.iReqStreamType = MainStream;
    return WndResult_Ok;
}

int CWindowManager::PrepareStreamTypeFor(const SiteChannelInfo_t& channel, int& iStreamType)
{
    // A temporary request carries the type through the same rules as a real opening. If
    // PrepareStreamType gives up early, the type comes back as the request held it.
    PreviewOpenReq_t request(channel, iStreamType);
    bool bAnprView = false;
    const int iResult = PrepareStreamType(request, bAnprView);
    iStreamType = request.iStreamType;
    return iResult;
}

bool CWindowManager::CheckStreamSupport(const SiteChannelInfo_t& channel, int iStreamType, bool bNotify)
{
    if (!m_pFacade || !m_pFacade->GetUserManager() || !Group(channel.iSessionID))
        return false;
    GroupLogical::ChannelInfo_t info;
    // A missing record on an ordinary site does not block the stream, since nothing is known
    // against it. On a very large site the check goes on with an empty record.
    if (!GetChannelRecord(channel.strChannelId, info, channel.iSessionID)
        && !Vicore::CGlobalInfo::Instance().IsBigData())
        return true;
    return OffersStream(info, iStreamType, bNotify);
}

bool CWindowManager::OffersStream(const GroupLogical::ChannelInfo_t& channel, int iStreamType, bool bNotify)
{
    // Types are compared by their order, with the main stream lowest. Taking the maximum keeps
    // MainStream on offer even if the record reports fewer streams.
    if (iStreamType <= std::max(channel.iStreamCount, MainStream))
        return true;
    if (bNotify) {
        emit sgnManagerEvent(iStreamType == SubStream ? ManagerEvent_NoSubStream1 : ManagerEvent_NoSubStream2,
                             QString::fromStdString(channel.strName));
    }
    return false;
}

// Following the split

void CWindowManager::ApplyStreamBySplit()
{
    if (!GetWindowContain())
        return;

    // The comparison is strict: with a threshold of 4, a split of 4 stays on the main stream and a
    // split of 5 goes to the sub stream.
    const int iTarget = WndCount() > m_iAutoStreamThreshold ? SubStream : MainStream;
    const bool bGroups = m_pFacade && m_pFacade->GetGroupManager();
    for (const int iWndIndex : GetWndIndexes()) {
        CPreviewWnd* pLive = GetLivePart(iWndIndex);
        // With the rule off, only live windows inside the split return to the main stream, and
        // playback windows are left as they are. With the rule on, registered windows beyond the
        // split are switched too, provided the rule covers their kind.
        if (pLive && !m_bAutoStream && iWndIndex < WndCount())
            SwitchLiveStream(*pLive, MainStream);
        else if (pLive && m_bAutoStream && bGroups && (m_iAutoStreamKinds & AutoStream_Live))
            SwitchLiveStream(*pLive, iTarget);
        else if (GetPlaybackControl(iWndIndex) && m_bAutoStream && bGroups
                 && (m_iAutoStreamKinds & AutoStream_Playback))
            SwitchPlaybackStream(iWndIndex, iTarget);
    }
}

void CWindowManager::SwitchLiveStream(CPreviewWnd& wnd, int iTarget)
{
    const CPreviewControl* pControl = wnd.GetPreviewControl();
    // Nothing can be switched while the window is not playing, and a window that is tracking keeps
    // its stream.
    if (!pControl || !pControl->IsPlaying() || wnd.GetWndStateRecord().bTracking)
        return;

    // A window is not switched to the stream it plays already: the switch would interrupt its picture and end
    // its local recording for nothing.
    const int iCurrent = std::max(pControl->GetStreamType(), MainStream);
    if (iCurrent == iTarget)
        return;
    // Many windows move off the main stream; another one that the window came to by itself stays.
    const int iRequested = pControl->GetWndInfo()->iKeptStreamType;
    // A window on a stream other than the main one moves to SubStream only if its kept type is
    // SubStream or higher. With a kept type of MainStream it stays where it is.
    if (iTarget == SubStream && iCurrent != MainStream && iRequested < SubStream)
        return;
    // The main stream is always there; only the way back to it with the rule off asks for the channel's access.
    const SiteChannelInfo_t channel{QString::fromStdString(pControl->GetChannelId()), pControl->GetSessionId()};
    if ((m_bAutoStream && iTarget == MainStream) || CheckStreamSupport(channel, iTarget, true))
        wnd.ShowExchangeStream(iTarget, !m_bAutoStream);
}

void CWindowManager::SwitchPlaybackStream(int iWndIndex, int iTarget)
{
    // The caller must have made sure that there is a playback control at this index, as
    // ApplyStreamBySplit does before it calls.
    const CPlaybackControl& control = *GetPlaybackControl(iWndIndex);
    const int iCurrent = int(control.GetStreamType());
    // A window without a channel has no stream to change; its host would look for records of no channel.
    if (!control.IsInUse() || iCurrent == iTarget)
        return;
    const SiteChannelInfo_t channel{QString::fromStdString(control.GetChannelId()), control.GetSessionId()};
    // Support is checked only for a window that leaves the main stream. One that comes from
    // another stream is updated without asking.
    if (iCurrent != MainStream || CheckStreamSupport(channel, iTarget, true))
        GetPlaybackWnd(iWndIndex)->UpdateWndInfo(iTarget, true);
}

void CWindowManager::ReapplyAutoStream()
{
    for (const int iWndIndex : GetWndIndexes()) {
        // Only the stored parameters change here, and a picture that is playing is not switched. A
        // window that records locally keeps its values.
        if (CPreviewWnd* pWnd = GetPreviewWnd(iWndIndex); pWnd && !pWnd->GetWndStateRecord().bLocalRecording) {
            PreviewParam_t& param = *pWnd->GetPreviewParam();
            // AutoStream remains in both fields only if GetAutoStreamType fails before it writes a
            // type, which happens without a group manager or a container. The choice is then still
            // open when the window is next prepared.
            param.iStreamType = param.iReqStreamType = AutoStream;
            GetAutoStreamType(param.iStreamType, true);
            param.iReqStreamType = param.iStreamType;
        }
        // Embedded pages are closed in recording windows too, because this step stands outside the
        // test above.
        if (CPreviewWnd* pLive = GetLivePart(iWndIndex))
            pLive->CloseEmbeddedWeb();
        else if (CPlaybackWnd* pPlayback = GetPlaybackWnd(iWndIndex))
            pPlayback->CloseEmbeddedPages();
    }
    // Only the custom mode depends on the number of windows, so the other modes need no new
    // decision.
    if (const auto config = Vicore::ReadVideoConfig(m_pFacade); config.ePlayMode == PlayPriority_e::Custom)
        ApplyPlayModeByWndCount(config.iPlayModeWndCount);
}

// How playback windows decode

int CWindowManager::PlayModeForWndCount(int iThreshold) const
{
    // With a threshold of 4, up to 4 windows decode in real time, and from 5 on they use the
    // balanced mode.
    return int(WndCount() > iThreshold ? PlayPriority_e::Balance : PlayPriority_e::RealTime);
}

void CWindowManager::ApplyPlaybackStreamBySplit(int iWndIndex)
{
    const auto config = Vicore::ReadVideoConfig(m_pFacade);
    // Serves a single window, while ApplyPlayModeByWndCount does the same for all playback
    // windows. Outside the custom mode the window keeps its decoding mode.
    if (CPlaybackWnd* pWnd = GetPlaybackWnd(iWndIndex); pWnd && config.ePlayMode == PlayPriority_e::Custom)
        pWnd->ApplyPlayConfigMode(PlayModeForWndCount(config.iPlayModeWndCount));
}

void CWindowManager::ApplyPlayModeByWndCount(int iThreshold)
{
    if (!GetWindowContain())
        return;
    ForEach<CPlaybackWnd>([&](CPlaybackWnd& wnd) { wnd.ApplyPlayConfigMode(PlayModeForWndCount(iThreshold)); });
}

void CWindowManager::ApplyPlayConfigModeAll()
{
    if (!GetWindowContain())
        return;
    ForEach<CPlaybackWnd>([](CPlaybackWnd& wnd) { wnd.ApplyPlayConfigMode(ConfiguredPlayMode); });
}

// The local video settings

void CWindowManager::OnUpdateVideoConfigState(const LocalConfigLogical::IVideoConfigObserver::Param& param)
{
    // Without the settings there is nothing to apply, not even their defaults.
    if (!m_pFacade || !m_pFacade->GetLocalConfig())
        return;

    using Change = LocalConfigLogical::VideoChange_e;
    // The settings are read afresh, and the parameter serves only to tell which of them changed. A
    // kind whose extra condition fails matches no later branch and is dropped: a new window count,
    // for instance, has no effect until the custom mode is on.
    const auto config = Vicore::ReadVideoConfig(m_pFacade);
    if (param.eKind == Change::DisplayScale && !m_pConfig->GetAreaState()->bIgnoreDisplayScale)
        SetDisplayScale(config.iDisplayScale);
    else if (param.eKind == Change::PlayMode)
        ApplyPlayConfigModeAll();
    else if (param.eKind == Change::PlayModeWndCount && config.ePlayMode == PlayPriority_e::Custom)
        ApplyPlayModeByWndCount(config.iPlayModeWndCount);
    else if (param.eKind == Change::SyncSpeedLimit)
        ApplySyncDecodingLimits();
    else if (param.eKind == Change::ExternalPlay)
        SetExternalPlayFlagAll(config.bExternalPlay);
}

void CWindowManager::SetDisplayScale(int iMode)
{
    // The scale is kept in m_wndParam as well, because the loop reaches only the windows that
    // exist at this moment.
    m_wndParam.iDisplayScale = iMode;
    ForEach<CBaseVideoWnd>([iMode](CBaseVideoWnd& wnd) { wnd.SetDisplayScale(iMode); });
}

void CWindowManager::SetExternalPlayFlagAll(bool bOn)
{
    // Windows beyond the split stay registered and are reused, and their control learns the flag only here.
    ForEach<CPlaybackControl>([bOn](CPlaybackControl& control) { control.SetExternalPlayFlag(bOn); });
}

} // namespace WindowModule
