/*
 * Opens live video and starts record queries in the panel's windows. OpenVideo and QueryRecord
 * both first run CheckChannel, which decides whether a channel plays itself or is stood for by
 * linked cameras, and pass a refusal to ShowRefusal. The calendar, alarm and back-to-event
 * handlers build a query parameter with a day around the wanted time and hand it to QueryRecord,
 * unless the loaded records already serve. QueryRecord writes the session, camera and stream it
 * settles on into the caller's parameter. The answers to a query are not handled here, but
 * m_eRememberedState is saved for them before a calendar query goes out.
 */
#include "MonitorUI/UI/VideoPlayer/PlayerWnd.h"

#include "WindowModule/Container/WindowContain.h"
#include "WindowModule/Control/PlaybackControl.h"
#include "WindowModule/Control/SyncPlaybackControl.h"
#include "WindowModule/Factory/PlaybackWindowFactory.h"
#include "WindowModule/Factory/PreviewWindowFactory.h"
#include "WindowModule/Playback/DragQueryRecordControl.h"
#include "WindowModule/Window/PlaybackWnd.h"
#include "WindowModule/Window/PreviewWnd.h"
#include "WindowModule/WindowManager/WindowManager.h"
#include "api/device/DeviceFunctionManager.h"
#include "base/Log.h"
#include "facade/GlobalInfo.h"
#include "facade/LocalSettings.h"
#include "facade/ProcessMemoryMonitor.h"
#include "facade/TimeConvert.h"
#include "facade/playback/PlaybackProgressModule.h"

namespace MonitorUI {

using namespace WindowModule;
using GroupLogical::ChannelKind_e;

namespace {

// In seconds, so 43200; two of them make the 24 hours that SetDayAround asks for.
constexpr int64_t HalfDay = 12 * 3600;
// Must stay in ascending order, because OnAlarmLinkRecords searches it with std::lower_bound.
constexpr int AlarmSplits[] = {1, 4, 9, 16};

bool IsAccessPoint(ChannelKind_e eKind)
{
    return eKind == ChannelKind_e::Door || eKind == ChannelKind_e::Lift;
}

// A radar is replaced by its cameras just when the caller asks for it with bOpenLinked; otherwise
// it is opened like a camera. The other kinds listed here don't depend on the flag.
bool IsShownByLinks(ChannelKind_e eKind, bool bOpenLinked)
{
    return IsAccessPoint(eKind) || eKind == ChannelKind_e::Speaker || eKind == ChannelKind_e::Entrance
           || (eKind == ChannelKind_e::Radar && bOpenLinked);
}

// The day is centred on tTime and doesn't follow calendar days: noon gives midnight to midnight,
// but 18:00 gives 06:00 to 06:00 of the next day.
void SetDayAround(PlaybackLogical::RecordQueryParam_t& param, int64_t tTime)
{
    param.tRangeBegin = tTime - HalfDay;
    param.tRangeEnd = tTime + HalfDay;
}

} // namespace

// The answer of CheckChannel. With iResult Ok, an empty vecLinks tells the caller to open the
// channel itself, and a filled one to open one of the cameras in it.
struct CPlayerWnd::CheckedChannel_t
{
    int iResult = WndResult_Ok;
    ChannelKind_e eKind = ChannelKind_e::Video;
    std::vector<std::string> vecLinks = {}; // the cameras that stand for it; none for a camera
};

CPlayerWnd::CheckedChannel_t CPlayerWnd::CheckChannel(const std::string& strChannelId, int iSessionId,
                                                      bool bOpenLinked) const
{
    // Tells a channel that is not found or has no linked camera apart from a plain failure, since
    // ShowRefusal puts a tip in the window for those two results and leaves it alone on
    // WndResult_Failed.
    const auto pGroup = Vicore::GetGroup(m_pFacade, iSessionId);
    if (!pGroup)
        return {WndResult_Failed};
    GroupLogical::ChannelInfo_t channel;
    // With big data on, a failed lookup is no refusal, and the check goes on with the channel info
    // as it stands.
    if (!pGroup->GetChannelInfoByCode(strChannelId, channel) && !Vicore::CGlobalInfo::Instance().IsBigData())
        return {Result_ChannelNotFound};
    // The default result means Ok with no links, and its kind reads Video whatever the channel's
    // real kind is.
    if (!IsShownByLinks(channel.eKind, bOpenLinked))
        return {};

    auto* pFunctions = m_pFacade->GetDeviceFunctionManager();
    const auto pDevices = pFunctions ? pFunctions->GetDeviceFunction(iSessionId) : nullptr;
    if (!pDevices)
        return {WndResult_Failed};
    std::vector<std::string> vecLinks = pDevices->GetLinkedChannels(strChannelId);
    // Braced initialisers are evaluated from left to right, so empty() is read before the list is
    // moved away. Turning this into a call with ordinary arguments would lose that order.
    return {vecLinks.empty() ? int(Result_NoLinkedChannel) : int(WndResult_Ok), channel.eKind, std::move(vecLinks)};
}

void CPlayerWnd::ShowRefusal(int iWndIndex, CBaseWindowFactory& factory, int iResult)
{
    if (iResult != Result_ChannelNotFound && iResult != Result_NoLinkedChannel)
        return;
    // What played there would otherwise run on unseen behind the tip.
    ClosePlaybackInWnd(iWndIndex);
    CloseVideoInWnd(iWndIndex);
    // The factory decides which sort of window carries the tip: OpenVideo passes the preview
    // factory, QueryRecord the playback one. The window is made after both closes, so they can't
    // take it away again.
    auto* pWnd = qobject_cast<CBaseVideoWnd*>(factory.CreateWindow(iWndIndex, m_pManager, m_pContain));
    if (!pWnd)
        return;
    pWnd->SetSurfaceVisible(false);
    ShowWndTip(iWndIndex, iResult == Result_NoLinkedChannel
                              ? tr("Please bind at least one video channel.")
                              : tr("The corresponding resource could not be found or you do not have permission to "
                                   "access the resource."));
}

// Live video

int CPlayerWnd::OpenVideo(int iWndIndex, const SiteChannelInfo_t& channel, int iStreamType,
                          const std::string& strLinkedChannelId, bool bOpenLinked)
{
    // Live video needs a window of the present split, whereas QueryRecord accepts an index up to
    // MaxWndCount.
    if (iWndIndex < 0 || iWndIndex >= m_pContain->GetWndCount())
        return WndResult_InvalidWnd;
    if (Vicore::CProcessMemoryMonitor::Instance().IsMemoryExceedLimit()) {
        OnShowNotifyDialog(tr("Out of memory. Cannot open video."));
        return WndResult_Failed;
    }

    // Works on a copy, so the session filled in below does not reach the caller's channel.
    SiteChannelInfo_t request = channel;
    if (request.iSessionID < 1)
        request.iSessionID = m_pManager->CurrentSession();
    const CheckedChannel_t checked = CheckChannel(request.strChannelId.toStdString(), request.iSessionID, bOpenLinked);
    if (checked.iResult != WndResult_Ok) {
        ShowRefusal(iWndIndex, CPreviewWindowFactory::Instance(), checked.iResult);
        return checked.iResult;
    }
    if (checked.vecLinks.empty())
        return m_pManager->OpenPreviewInWnd(iWndIndex, request, iStreamType);
    return OpenLinkedVideo(iWndIndex, request, iStreamType, checked, strLinkedChannelId);
}

int CPlayerWnd::OpenLinkedVideo(int iWndIndex, const SiteChannelInfo_t& source, int iStreamType,
                                const CheckedChannel_t& checked, const std::string& strLinkedChannelId)
{
    const std::vector<std::string>& vecLinks = checked.vecLinks;
    // Without a requested camera the first link is shown. Both branches are const strings that
    // outlive this call, so the reference binds without a copy.
    const std::string& strShown = strLinkedChannelId.empty() ? vecLinks.front() : strLinkedChannelId;
    SiteChannelInfo_t camera{QString::fromStdString(strShown), source.iSessionID};

    int iResult = WndResult_Ok;
    // Access points and radars also hand over their own channel id, next to that of the camera
    // whose picture is shown. A speaker or an entrance opens as a plain preview of its camera.
    if (IsAccessPoint(checked.eKind)) {
        ConfigureForDoors();
        m_pManager->GetDoorControl();
        InitEventControl();
        iResult = m_pManager->OpenAccessPreviewInWnd(iWndIndex, camera, iStreamType, source.strChannelId);
    } else if (checked.eKind == ChannelKind_e::Radar) {
        iResult = m_pManager->OpenPreviewInWndWithId400(iWndIndex, camera, iStreamType, source.strChannelId);
    } else {
        iResult = m_pManager->OpenPreviewInWnd(iWndIndex, camera, iStreamType);
    }

    if (CPreviewWnd* pWnd = m_pManager->GetPreviewWnd(iWndIndex); pWnd && iResult == WndResult_Ok) {
        const auto shown = std::find(vecLinks.rbegin(), vecLinks.rend(), strShown);
        // Turns the reverse iterator into a forward index. In a list A, B, C with B shown, rend()
        // - shown is 2, which gives 1. A camera that is not in the list gives -1, raised to 0.
        // Were an id listed twice, its last place would be taken.
        pWnd->SetLinkChannels(vecLinks, std::max<int>(0, vecLinks.rend() - shown - 1));
    }
    return iResult;
}

void CPlayerWnd::ConfigureForDoors()
{
    // Changes a copy of the present configuration and sets it back as a whole, so settings not
    // named here keep their values.
    CWindowConfig config = Config();
    config.SetToolBarKind(ToolBarKind_PlayerPanel);
    config.SetFeatureFlags(Feature_Door);
    config.SetWndOptions(WndOption_EventPictures | WndOption_AlarmLinkData);
    config.SetMapLocateEnabled(false);
    SetWindowConfig(config);
}

// Record queries

int CPlayerWnd::QueryRecord(int iWndIndex, RecordQueryParam_t& param, int64_t tPlayTime, bool bOpenLinked,
                            bool bNewLinkList)
{
    // The limit is the largest number of windows, not the present split.
    if (iWndIndex < 0 || iWndIndex >= MaxWndCount)
        return WndResult_InvalidWnd;
    if (param.iSessionId < 1)
        param.iSessionId = m_pManager->CurrentSession();
    const CheckedChannel_t checked = CheckChannel(param.strChannelId, param.iSessionId, bOpenLinked);
    if (checked.iResult != WndResult_Ok) {
        ShowRefusal(iWndIndex, CPlaybackWindowFactory::Instance(), checked.iResult);
        return checked.iResult;
    }
    // From here on the query is about the first linked camera. The caller sees the new id too, as
    // param is a reference.
    if (!checked.vecLinks.empty())
        param.strChannelId = checked.vecLinks.front();

    // Closing makes the window forget them.
    const CPlaybackWnd* pFormer = m_pManager->GetPlaybackWnd(iWndIndex);
    // Must be read before ClosePlaybackInWnd below. A repeated query usually names the camera
    // itself, for which CheckChannel returns no links, so the former window's list is what keeps
    // the choice of cameras. bNewLinkList drops that list when the window gets another source.
    const auto vecLinks = pFormer && !bNewLinkList ? pFormer->GetLinkChannels() : checked.vecLinks;

    // A query that keeps or continues the playback must neither close the window nor reset its
    // time axis.
    const bool bNewQuery = !param.bKeepPlayback && !param.bContinue;
    if (bNewQuery) {
        ClosePlaybackInWnd(iWndIndex);
        if (m_pProgress) {
            // A tRangeBegin of -1 means that no wider range was given; the axis then spans tBegin
            // to tEnd.
            const bool bSegments = param.tRangeBegin != -1;
            m_pProgress->SetTimeRange(iWndIndex, bSegments ? param.tRangeBegin : param.tBegin,
                                      bSegments ? param.tRangeEnd : param.tEnd);
        }
        OnResetProgressModeBtn();
    }

    if (!m_pFacade || !m_pFacade->GetLocalConfig())
        return WndResult_Failed;
    const auto settings = Vicore::ReadVideoConfig(m_pFacade);
    // With a limit of 4, a split of 9 asks for the sub stream and a split of 4 keeps the stream in
    // param. Queries that keep or continue a playback are left out, so its stream doesn't change
    // midway.
    const bool bSubStream =
        bNewQuery && settings.bPlaybackStreamBySplit && m_pContain->GetWndCount() > settings.iPlaybackSubStreamWndCount;
    if (bSubStream)
        param.eStreamType = VideoLogical::StreamType_e::Sub;

    KLOG_INFO("try count %d", param.iTryCount);
    // The third argument is true when param carries no play time of its own. Alarm queries set
    // param.tPlayTime and pass 0 as the last argument; calendar queries pass their time as the
    // last argument.
    const int iResult = m_pManager->QueryRecord(iWndIndex, param, param.tPlayTime < 1, tPlayTime);
    if (Control* pControl = ControlAt(iWndIndex)) {
        pControl->SetExternalPlayFlag(m_bExternalPlay);
        // The query itself asks for the sub stream. A stream change now would find none of its records yet: it would
        // say "No videos" over records on their way, or ask anew over a range not known yet and lose the play time.
        if (bSubStream || param.bStreamOption)
            pControl->SetRecordQueryOption(param.eStreamType);
    }
    // Comes after the query because closing the window made it forget its links.
    SelectLinkChannel(iWndIndex, vecLinks, param.strChannelId);
    if (IsDriverMonitor()) {
        PinWnd(iWndIndex);
        if (CPlaybackWnd* pWnd = m_pManager->GetPlaybackWnd(iWndIndex))
            pWnd->SetEmbeddedFlag(false);
    }
    return iResult;
}

void CPlayerWnd::SelectLinkChannel(int iWndIndex, const std::vector<std::string>& vecLinks,
                                   const std::string& strChannelId)
{
    CPlaybackWnd* pWnd = m_pManager->GetPlaybackWnd(iWndIndex);
    const auto shown = std::find(vecLinks.begin(), vecLinks.end(), strChannelId);
    // With links A, B, C and channel B the index is 1. An empty list is set as well, with index 0,
    // which replaces any older list. A channel missing from a filled list leaves the window's
    // links untouched.
    if (pWnd && (shown != vecLinks.end() || vecLinks.empty()))
        pWnd->SetLinkChannels(vecLinks, shown - vecLinks.begin());
}

int CPlayerWnd::OnQueryRecord(int iWndIndex, RecordQueryParam_t& struQueryParam, time_t tPlayTime)
{
    struQueryParam.bDrag = true;
    return QueryRecord(iWndIndex, struQueryParam, tPlayTime);
}

void CPlayerWnd::PlayVideoFromCalendar()
{
    const Control* pControl = FocusedControl();
    if (!pControl || !pControl->IsInUse() || !m_pProgress)
        return;
    const WndInfo& info = *pControl->GetWndInfo();
    // Saved before a query can close the window; GoToRequestedTime restores it when the answer is
    // a follow-up.
    m_eRememberedState = info.ePlayState;

    const int64_t tTime = m_pProgress->GetSelDate().toSecsSinceEpoch();
    // Plays from the loaded records just when they span the full day around the time. For 100000
    // the query must reach from 56800 or earlier to 143200 or later, and a record must lie at the
    // time itself.
    if (info.tQueryBegin <= tTime - HalfDay && info.tQueryEnd >= tTime + HalfDay && pControl->HasRecordAtTime(tTime)) {
        KLOG_INFO("By Calendar playTime=%s", QueryTimeText(tTime).constData());
        m_pManager->PlayAtTime(FocusedIndex(), tTime, false, false);
        return UpdatePlayCtrlBar();
    }

    KLOG_INFO("By Calendar to Query begin time=%s end time=%s playTime=%s", QueryTimeText(tTime - HalfDay).constData(),
              QueryTimeText(tTime + HalfDay).constData(), QueryTimeText(tTime).constData());
    // The group is read first, because each query takes its window out of it.
    std::vector<int> indexes{FocusedIndex()};
    if (m_pManager->IsSyncPlayback()) {
        for (const CPlaybackWnd* pWnd : m_pManager->GetSyncPlaybackControl()->GetSyncGroupWnds()) {
            if (pWnd->GetWndIndex() != FocusedIndex())
                indexes.push_back(pWnd->GetWndIndex());
        }
    }
    for (const int iWndIndex : indexes)
        QueryFromCalendar(iWndIndex, tTime);
}

void CPlayerWnd::QueryFromCalendar(int iWndIndex, int64_t tPlayTime)
{
    const Control* pControl = ControlAt(iWndIndex);
    if (!pControl)
        return;
    // A local copy, as QueryRecord may close the window this came from. Channel, session and the
    // other options stay as they were last queried.
    RecordQueryParam_t param = pControl->GetRecordQueryParam();
    SetDayAround(param, tPlayTime);
    param.bCalendar = true;
    ForgetDragQuery(iWndIndex);
    QueryRecord(iWndIndex, param, tPlayTime);
}

// The video of an alarm

void CPlayerWnd::OnAlarmLinkRecords(int iSessionID)
{
    auto* pAlarms = m_pFacade ? m_pFacade->GetAlarmManager() : nullptr;
    const auto pFunction = pAlarms ? pAlarms->GetAlarmFunction(iSessionID) : nullptr;
    if (!pFunction)
        return;
    const std::vector<AlarmLogical::AlarmLinkRecord_t> links = pFunction->GetLinkRecords();
    const int iCount = links.size();
    // Sent before any early return, so listeners also hear of a count of 0.
    emit SignalLinkChannelsCount(iCount);
    if (links.empty())
        return m_pManager->CloseAllWnd(false, false);

    if (iCount > m_pContain->GetWndCount()) {
        // Picks the smallest split that holds all links: 5 links give 9 windows. Above 16 there is
        // none, and no record is opened. A split that is already large enough is not reduced.
        const int* pSplit = std::lower_bound(std::begin(AlarmSplits), std::end(AlarmSplits), iCount);
        if (pSplit == std::end(AlarmSplits))
            return;
        SetSplitCount(*pSplit, true);
    }

    for (int i = 0; i < iCount; ++i) {
        // Link i belongs to window i, so a link that is not to be opened leaves its window out
        // instead of moving the later ones up.
        if (!links[i].bOpen)
            continue;
        RecordQueryParam_t param;
        param.strChannelId = links[i].strChannelId;
        param.eSource = links[i].eRecordSource;
        param.iSessionId = iSessionID;
        // Starts ahead of the alarm: with 5 seconds of pre-recording, an alarm at 1000 starts from
        // 995, then converted to the channel's timeline. The day around it is taken after the
        // conversion, so both use the same clock.
        param.tPlayTime = Vicore::CTimeConvert::GetInstance().UtcTimeToTimeline(m_tAlarm - links[i].iPreRecordSeconds,
                                                                                param.strChannelId, iSessionID);
        SetDayAround(param, param.tPlayTime);
        QueryRecord(i, param, 0, false, true);
    }
}

void CPlayerWnd::OnBackAlarmTimeClicked()
{
    const int iWndIndex = FocusedIndex();
    const Control* pControl = ControlAt(iWndIndex);
    if (!pControl)
        return;

    const int64_t tEvent = pControl->GetWndInfo()->tStartTime;
    const int64_t tFirst = pControl->GetWndInfo()->tRangeBegin;
    // If the event's record is loaded, playback stops and the indicator goes back to the event
    // without a new start.
    if (tEvent > 0 && pControl->HasRecordAtTime(tEvent)) {
        m_pManager->StopPlaybackInWnd(iWndIndex, false);
        OnUpdateTimeProgress(iWndIndex, tEvent);
    } else if (tEvent != 0) {
        RecordQueryParam_t param = pControl->GetRecordQueryParam();
        // The event may be recorded in another stream than the one last asked for, so the query is
        // not bound to that one.
        param.eStreamType = VideoLogical::StreamType_e::Any;
        param.tPlayTime = tEvent;
        SetDayAround(param, tEvent);
        QueryRecord(iWndIndex, param, 0, false, true);
    } else if (tFirst != 0) {
        m_pManager->StopPlaybackInWnd(iWndIndex, false);
        OnPlayProgressVideoSeek(iWndIndex, tFirst);
    }
    UpdatePlayCtrlBar();
}

void CPlayerWnd::OnTypeCombocurrentIndexChanged(int index)
{
    // The choice matters to the driver monitor alone; elsewhere it is ignored.
    if (IsDriverMonitor())
        emit SignalDriverMonitorTypeCombocurrentIndexChanged(FocusedIndex(), index);
}

} // namespace MonitorUI
