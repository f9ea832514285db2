/*
 * Takes the answers to record queries, draws their records on the time axis and starts playback at
 * the time that was asked for. HandleRecordResult sorts the answers: a first answer goes to
 * OnQueryFinished, later segments and drag queries to OnDragQueryFinished, and month data to the
 * calendar. If the wanted time lies beyond what has been answered so far, GoToRequestedTime notes
 * the window in m_awaitedStarts, and the next segment tries again. The calendar methods at the end
 * ask for a month's days and mark them when they arrive.
 */
#include "MonitorUI/UI/VideoPlayer/PlayerWnd.h"

#include "WindowModule/Control/PlaybackControl.h"
#include "WindowModule/Playback/DragQueryRecordControl.h"
#include "WindowModule/Window/PlaybackWnd.h"
#include "WindowModule/WindowManager/WindowManager.h"
#include "api/ResultCode.h"
#include "facade/InterfaceSetManager.h"
#include "facade/playback/PlaybackProgressModule.h"

// What becomes of the answers to a record query.

namespace MonitorUI {

using namespace WindowModule;
using PlaybackLogical::RecordDataNotice_e;

namespace {
// An event at 1000 is shown as the span from 1000 to 1030.
constexpr int64_t EventSeconds = 30;
constexpr int64_t EventAxisSeconds = 100;
} // namespace

void CPlayerWnd::HandleRecordResult(int iWndIndex, const RecordQueryResultInfo_t& result, int iCode)
{
    // The window may have been closed while its query ran; such an answer is dropped.
    const Control* pControl = ControlAt(iWndIndex);
    if (!pControl)
        return;

    switch (result.eKind) {
    case RecordDataNotice_e::MonthDays:
        OnUpdateCalendarRecordData(iWndIndex);
        break;
    case RecordDataNotice_e::Records:
        OnQueryFinished(iWndIndex, result.bFollowUp, iCode);
        break;
    case RecordDataNotice_e::RecordsAppended:
        OnDragQueryFinished(iWndIndex);
        break;
    case RecordDataNotice_e::RecordsChanged:
        // A failed change leaves the axis and the control bar as they are.
        if (iCode != ResultCode::Success)
            return;
        ShowRecordSections(*pControl);
        break;
    default:
        break;
    }
    UpdatePlayCtrlBar();
}

void CPlayerWnd::ShowRecordSections(const Control& control)
{
    for (const PlaybackLogical::Record_Info& record : control.GetRecordList())
        OnSetTimeProgress(control.GetWndIndex(), record.eRecordType, record.tBegin, record.tEnd);
}

bool CPlayerWnd::WantsToPlay(const WndInfo& info) const
{
    // An external player counts as wanting to play, whatever state the window would return to.
    return m_bExternalPlay || info.eAfterQueryPlayState != PlayState_Stopped;
}

void CPlayerWnd::OnQueryFinished(int iWndIndex, bool bFollowUp, int iCode)
{
    const Control* pControl = ControlAt(iWndIndex);
    const bool bAnswered = pControl && iCode == ResultCode::Success;
    if (bAnswered)
        UpdateBarForWnd(FocusedIndex());
    // Runs for a failed query too, which is why the return on failure comes after it.
    OfferBackButton();
    if (!bAnswered)
        return;

    const WndInfo& info = *pControl->GetWndInfo();
    const bool bEvent = info.tEventTime > 0;
    if (m_pProgress && bEvent) {
        m_pProgress->SetTimeRange(iWndIndex, info.tEventTime, info.tEventTime + EventSeconds);
        m_pProgress->SetTimeAxisScale(iWndIndex, EventAxisSeconds);
    }
    ShowRecordSections(*pControl);
    // An event takes precedence over the start of the range. A time of 0 means unknown and leaves
    // the indicator where it is.
    if (const int64_t tShown = bEvent ? info.tEventTime : info.tRangeBegin)
        OnUpdateTimeProgress(iWndIndex, tShown);
    OnSetProgressQueryStartTime(iWndIndex, info.tQueryBegin);
    // Comes last because it may move the indicator again, from the start of the range to the
    // requested time.
    GoToRequestedTime(iWndIndex, bFollowUp);
}

void CPlayerWnd::GoToRequestedTime(int iWndIndex, bool bFollowUp)
{
    // Any earlier wait ends here; it is entered again below if the time is still out of reach.
    m_awaitedStarts.erase(iWndIndex);
    Control* pControl = ControlAt(iWndIndex);
    if (!pControl || pControl->GetWndInfo()->tRequestedPlayTime < 1)
        return;

    WndInfo& info = *pControl->GetWndInfo();
    int64_t tTime = info.tRequestedPlayTime;
    OnUpdateTimeProgress(iWndIndex, tTime);
    if (!pControl->HasRecordAtTime(tTime)) {
        // A long range is answered segment by segment, and the time may lie in a later one.
        if (pControl->IsQueryRunning() && tTime >= pControl->GetQueryRange().tEnd) {
            m_awaitedStarts[iWndIndex] = bFollowUp;
            return;
        }
        // A follow-up insists on its time and shows the tip. A first query that found records
        // elsewhere starts at the beginning of their range instead.
        if (bFollowUp || !pControl->HasRecord())
            return ShowNoVideos(iWndIndex);
        tTime = info.tRangeBegin;
        OnUpdateTimeProgress(iWndIndex, tTime);
    }

    // Marks the request as served, so a later answer does not start playback a second time.
    info.tRequestedPlayTime = 0;
    if (bFollowUp)
        info.eAfterQueryPlayState = m_eRememberedState;
    if (!WantsToPlay(info))
        return pControl->GetRecordAtTime(tTime, false);

    PlayParam_t request;
    request.tPlayTime = tTime;
    // The direction survives a change of stream; any other start plays forward.
    request.bBackward = info.bStreamSwitch && info.bBackward;
    m_pManager->StartPlaybackInWnd(iWndIndex, request, info.bStreamSwitch);
    UpdateBarForWnd(FocusedIndex());
    UpdatePlayCtrlBar();
}

void CPlayerWnd::ShowNoVideos(int iWndIndex)
{
    CPlaybackWnd* pWnd = m_pManager->GetPlaybackWnd(iWndIndex);
    const Control* pControl = ControlAt(iWndIndex);
    if (!pWnd || !pControl)
        return;
    pWnd->SetEmbeddedFlag(false);
    pWnd->UpdateBarsVisible(false);
    pWnd->SetPlayStatus(PlayStatus_None);
    pWnd->ShowWndTip(tr("Channel Name:") + QString::fromStdString(ChannelNameOf(*pControl->GetWndInfo())) + '\n'
                     + tr("No videos"));
}

std::string CPlayerWnd::ChannelNameOf(const WndInfo& info) const
{
    // Falls back to the group of the current session, and to an empty name if the channel is not
    // found there.
    if (!info.strChannelName.empty())
        return info.strChannelName;
    GroupLogical::ChannelInfo_t channel;
    const auto pGroup = Vicore::GetGroup(m_pFacade, m_pManager->CurrentSession());
    return pGroup && pGroup->GetChannelInfoByCode(info.strChannelId, channel) ? channel.strName : std::string();
}

// Also the later segments of a query come this way.
void CPlayerWnd::OnDragQueryFinished(int iWndIndex)
{
    // Relies on HandleRecordResult having checked that the window has a control.
    Control& control = *ControlAt(iWndIndex);
    control.UpdateRecordTimeRange();
    RefillTimeAxis(control);
    // A waiting start goes before a drag. The flag is passed by value, so it outlives the entry
    // that GoToRequestedTime erases.
    if (const auto start = m_awaitedStarts.find(iWndIndex); start != m_awaitedStarts.end())
        return GoToRequestedTime(iWndIndex, start->second);

    const TimeRange_t range = control.GetQueryRange();
    const DragQueryInfo drag = m_pDragQuery ? m_pDragQuery->GetWndQueryInfo(iWndIndex) : DragQueryInfo();
    const int64_t tTime = drag.tPlayTime;
    // The drag stays pending until a segment covers its time: with a range up to 5000, a drag to
    // 7200 is left for a later answer.
    if (!drag.bPending || !range.IsKnown() || tTime < range.tBegin || tTime > range.tEnd
        || !control.IsTimeQueried(tTime))
        return;

    // Cleared before acting, so that further segments don't repeat the start or the tip.
    m_pDragQuery->SetWndQueryState(iWndIndex, false);
    if (!control.HasRecordAtTime(tTime)) {
        CPlaybackWnd* pWnd = m_pManager->GetPlaybackWnd(iWndIndex);
        pWnd->UpdateBarsVisible(false);
        pWnd->ShowWndTip(tr("No videos"));
    } else if (WantsToPlay(*control.GetWndInfo())) {
        PlayParam_t request;
        request.tPlayTime = tTime;
        m_pManager->StartPlaybackInWnd(iWndIndex, request);
    } else {
        control.GetRecordAtTime(tTime, false);
    }
}

void CPlayerWnd::RefillTimeAxis(const Control& control)
{
    if (!m_pProgress)
        return;
    // Sections and locks are cleared first because the whole record list is drawn again, not just
    // the new segment.
    m_pProgress->ClearTimeSection(control.GetWndIndex());
    m_pProgress->ClearAllRecordLock(control.GetWndIndex());
    ShowRecordSections(control);
}

// The calendar

void CPlayerWnd::OnShowCalendar()
{
    if (!m_pProgress)
        return;
    // The calendar opens on the day the focused window's indicator stands at.
    m_pProgress->SetSelDate(QDateTime::fromSecsSinceEpoch(IndicatorTime(FocusedIndex())));
    OnDatePageChanged();
}

void CPlayerWnd::OnDatePageChanged()
{
    if (!m_pProgress)
        return;
    m_pProgress->ClearCalendarData();
    // Remembered because the answer brings day flags without a month; OnUpdateCalendarRecordData
    // builds its dates from this.
    m_calendarMonth = m_pProgress->GetSelDate().date();
    if (Control* pControl = FocusedControl(); pControl && pControl->IsInUse())
        pControl->QueryMonthRecord(m_calendarMonth.startOfDay(), pControl->GetWndInfo()->eSource);
}

void CPlayerWnd::OnUpdateCalendarRecordData(int iWndIndex)
{
    const WndInfo* pInfo = InfoAt(iWndIndex);
    // The calendar belongs to the focused window, so the answer for another one is ignored.
    if (!pInfo || !m_pProgress || iWndIndex != FocusedIndex())
        return;
    int iDay = 0;
    // The first entry is day 1: flags 0, 1 mark the 2nd as having records and the 1st as having
    // none.
    for (const int iHasRecords : pInfo->vecMonthDays)
        m_pProgress->SetRecordDate({m_calendarMonth.year(), m_calendarMonth.month(), ++iDay}, iHasRecords != 0);
}

void CPlayerWnd::OnCalendarOkBtnClick()
{
    if (m_pProgress)
        m_pProgress->HideCalendar();
    PlayVideoFromCalendar();
}

} // namespace MonitorUI
