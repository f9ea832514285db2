#include "WindowModule/Playback/DragQueryRecordControl.h"

#include "WindowModule/Control/PlaybackControl.h"
#include "WindowModule/WindowManager/WindowManager.h"
#include "base/Log.h"
#include "facade/LocalSettings.h"

namespace WindowModule {

namespace {
constexpr int64_t Hour = 3600;
constexpr int64_t FarFromEnd = 10 * Hour;
} // namespace

TimeRange_t DragQueryRange(const TimeRange_t& next, int64_t tTime, int64_t iWindowSeconds)
{
    if (next.tBegin == -1 && next.tEnd != -1 && tTime - next.tEnd < FarFromEnd)
        return {std::min(next.tEnd - iWindowSeconds, tTime), next.tEnd};
    if (next.tEnd == -1 && next.tBegin != -1 && next.tBegin - tTime < FarFromEnd)
        return {next.tBegin, std::max(next.tBegin + iWindowSeconds, tTime)};
    return next.IsKnown() ? next : TimeRange_t();
}

void CDragQueryRecordControl::Init(CWindowManager* pManager)
{
    m_pManager = pManager;
    const auto settings = Vicore::ReadFileStorageConfig(pManager ? pManager->GetInterfaceSetManager() : nullptr);
    m_iWindowSeconds = settings.iDragQueryHours * Hour;
    m_bEnabled = settings.bDragQuery;
}

void CDragQueryRecordControl::Reset()
{
    m_pManager = nullptr;
    ResetWndQuery(NoWndIndex);
}

void CDragQueryRecordControl::DragQueryRecord(int iWndIndex, int64_t tTime, bool bForward)
{
    if (!m_pManager || !m_bEnabled)
        return;
    const auto* pControl = qobject_cast<CPlaybackControl*>(m_pManager->GetWndControl(iWndIndex, ControlKind_Playback));
    if (!pControl)
        return;

    TimeRange_t next;
    pControl->GetDragQueryRange(tTime, bForward, m_lastDragTimes[iWndIndex], next.tBegin, next.tEnd);
    const TimeRange_t range = DragQueryRange(next, tTime, m_iWindowSeconds);
    if (!range.IsKnown())
        return;
    m_lastDragTimes[iWndIndex] = tTime;
    if (std::exchange(m_queries[iWndIndex].asked, range) == range)
        return;

    PlaybackLogical::RecordQueryParam_t request = pControl->GetRecordQueryParam();
    request.bContinue = true;
    request.bForward = bForward;
    request.tBegin = request.tRangeBegin = range.tBegin;
    request.tEnd = request.tRangeEnd = range.tEnd;
    KLOG_INFO("DragQueryRecord begin time=%s end time=%s", QueryTimeText(range.tBegin).constData(),
              QueryTimeText(range.tEnd).constData());
    emit SgnQueryRecord(iWndIndex, request, 0);
}

void CDragQueryRecordControl::ResetWndQuery(int iWndIndex)
{
    if (iWndIndex == NoWndIndex) {
        m_queries.clear();
        m_lastDragTimes.clear();
    }
    m_queries.erase(iWndIndex);
    m_lastDragTimes.erase(iWndIndex);
}

DragQueryInfo CDragQueryRecordControl::GetWndQueryInfo(int iWndIndex) const
{
    const auto query = m_queries.find(iWndIndex);
    return query == m_queries.end() ? DragQueryInfo() : query->second;
}

void CDragQueryRecordControl::SetWndQueryInfo(int iWndIndex, int64_t tPlayTime, bool bPending)
{
    DragQueryInfo& query = m_queries[iWndIndex];
    query.iWndIndex = iWndIndex;
    query.tPlayTime = tPlayTime;
    query.bPending = bPending;
}

} // namespace WindowModule
