#include "WindowModule/Playback/SegmentedQueryControl.h"

#include "api/ResultCode.h"
#include "api/group/GroupManager.h"
#include "base/Log.h"
#include "facade/LocalSettings.h"

#include <QDateTime>
#include <QPointer>
#include <QScopedValueRollback>

namespace WindowModule {

using PlaybackLogical::RecordQueryParam_t;

namespace {

constexpr int64_t Hour = 3600;
constexpr int64_t Week = 7 * 24 * Hour;

void Widen(TimeRange_t& range, const TimeRange_t& part)
{
    if (part.IsKnown())
        range =
            range.IsKnown() ? TimeRange_t{std::min(range.tBegin, part.tBegin), std::max(range.tEnd, part.tEnd)} : part;
}

} // namespace

std::deque<TimeRange_t> SplitIntoSegments(const TimeRange_t& range, int64_t iLength, bool bLatestFirst)
{
    if (iLength < 1 || range.tEnd <= range.tBegin)
        return {range};

    std::deque<TimeRange_t> segments;
    for (int64_t iDone = 0; iDone < range.tEnd - range.tBegin; iDone += iLength) {
        if (bLatestFirst)
            segments.push_back({std::max(range.tBegin, range.tEnd - iDone - iLength), range.tEnd - iDone});
        else
            segments.push_back({range.tBegin + iDone, std::min(range.tEnd, range.tBegin + iDone + iLength)});
    }
    return segments;
}

QByteArray QueryTimeText(int64_t tTime)
{
    return QDateTime::fromSecsSinceEpoch(tTime).toString("yyyy-MM-dd hh:mm:ss").toUtf8();
}

void CSegmentedQueryControl::Init(Vicore::CInterfaceSetManager* pFacade)
{
    m_pFacade = pFacade;
    const LocalConfigLogical::FileStorageConfig_t settings = Vicore::ReadFileStorageConfig(pFacade);
    m_iPrimaryHours = settings.iPrimarySegmentHours;
    m_iSecondaryHours = settings.iSecondarySegmentHours;
    m_iShortHours = settings.iShortSegmentHours;
}

// A run

void CSegmentedQueryControl::Clear()
{
    m_pending.clear();
    m_inFlight.reset();
    m_queued.clear();
    m_succeeded.clear();
    m_failed.clear();
    m_firstRun = {};
    m_bFirstRecordShown = false;
    m_recordTimeRange = {};
}

bool CSegmentedQueryControl::StartQuery(const RecordQueryParam_t& request)
{
    if (!request.bContinue) {
        Clear();
    } else if (m_inFlight) {
        m_queued.push_front(request);
        return false;
    }
    SplitQuery(request);
    return true;
}

void CSegmentedQueryControl::SplitQuery(const RecordQueryParam_t& request)
{
    m_template = request;
    m_bFirstRecordShown = false;
    m_pending.clear();
    if (request.tBegin != -1 || request.tEnd != -1) {
        m_pending.push_back({request.tBegin, request.tEnd});
        return;
    }
    for (const TimeRange_t& range : SplitIntoSegments({request.tRangeBegin, request.tRangeEnd}, SegmentLength(request),
                                                      request.bContinue && !request.bForward))
        m_pending.push_back({range.tBegin, range.tEnd});
}

// A device is slower to search than the server, and slowest over ONVIF.
int64_t CSegmentedQueryControl::SegmentLength(const RecordQueryParam_t& request) const
{
    const auto pGroup = Vicore::GetGroup(m_pFacade, request.iSessionId);
    if (!pGroup || request.eSource == PlaybackLogical::RecordSource_e::Centre)
        return m_iPrimaryHours * Hour;

    GroupLogical::DeviceInfo_t device;
    const bool bOnvif = pGroup->GetDevInfoByChnID(request.strChannelId, device) && device.IsOnvif();
    return (bOnvif ? m_iShortHours : m_iSecondaryHours) * Hour;
}

void CSegmentedQueryControl::FillNextSegment(RecordQueryParam_t& request, bool bTake)
{
    if (m_pending.empty())
        return;

    const SegmentInfo segment = m_pending.front();
    const int64_t tPlayTime = request.tPlayTime;
    request = m_template;
    request.tPlayTime = tPlayTime;
    request.tBegin = segment.tBegin;
    request.tEnd = segment.tEnd;
    request.bContinue = m_template.bContinue || (!m_firstRun.bDone && m_bFirstRecordShown);
    if (!bTake)
        return;

    m_pending.pop_front();
    m_inFlight = segment;
    m_failed.erase(segment.Key());
}

void CSegmentedQueryControl::OnSegmentResult(int iCode)
{
    // A segment that is refused at once will never be answered, so its refusal is its result.
    while (m_inFlight) {
        RecordResult(iCode);
        if ((m_pending.empty() && !FinishRun()) || !m_callback)
            return;
        iCode = SendNextSegment();
        if (iCode == ResultCode::Success)
            return;
    }
}

void CSegmentedQueryControl::RecordResult(int iCode)
{
    SegmentInfo segment = *std::exchange(m_inFlight, std::nullopt);
    if (iCode == ResultCode::Success) {
        segment.iState = SegmentInfo::NotFailed;
        m_failed.erase(segment.Key());
        m_succeeded[segment.Key()] = segment;
    } else {
        segment.iState = iCode == ResultCode::NoRecords ? SegmentInfo::NoRecord : SegmentInfo::Failed;
        m_failed[segment.Key()] = segment;
    }
    if (m_firstRun.bDone)
        return;

    if (iCode == ResultCode::Success)
        m_firstRun.bSucceeded = true;
    else if (iCode == ResultCode::NoRecords)
        m_firstRun.bNoRecord = true;
    else
        m_firstRun.errorCodes.insert(iCode);
}

int CSegmentedQueryControl::SendNextSegment()
{
    RecordQueryParam_t request;
    FillNextSegment(request, true);
    const QScopedValueRollback inCallback(m_bInCallback, true);
    return m_callback(request, true, 0);
}

/// True when a request that waited has become the next run.
bool CSegmentedQueryControl::FinishRun()
{
    if (!std::exchange(m_firstRun.bDone, true) && !m_firstRun.bSucceeded) {
        const QPointer<CSegmentedQueryControl> self(this);
        const bool bError = !m_firstRun.errorCodes.empty();
        emit SignalNotifyFistQueryShowTip(bError, !bError, bError ? *m_firstRun.errorCodes.begin() : 0);
        if (!self || m_inFlight)
            return false;
    }
    m_bFirstRecordShown = false;

    if (m_queued.empty()) {
        const TimeRange_t known = AnsweredRange();
        emit SignalNotifyQueryFinish(known.tEnd - known.tBegin > Week);
        return false;
    }
    if (!m_callback)
        return false;
    SplitQuery(m_queued.front());
    m_queued.pop_front();
    return true;
}

// What has been asked for

template <class Visit>
void CSegmentedQueryControl::ForEachAnswered(Visit visit) const
{
    for (const auto& entry : m_failed)
        visit(entry.second);
    for (const auto& entry : m_succeeded)
        visit(entry.second);
}

TimeRange_t CSegmentedQueryControl::AnsweredRange() const
{
    TimeRange_t range;
    ForEachAnswered([&range](const SegmentInfo& segment) { Widen(range, segment.Range()); });
    return range;
}

bool CSegmentedQueryControl::IsTimeQueried(int64_t tTime) const
{
    bool bQueried = false;
    ForEachAnswered([&](const SegmentInfo& segment) { bQueried = bQueried || segment.Range().Contains(tTime); });
    return bQueried;
}

TimeRange_t CSegmentedQueryControl::GetQueryRangeForTime(int64_t tTime, bool bForward, int64_t tLastTime) const
{
    for (const auto& [strKey, segment] : m_failed) {
        if (segment.Range().Contains(tTime))
            return segment.Range().Contains(tLastTime) ? TimeRange_t() : segment.Range();
    }

    TimeRange_t known = AnsweredRange();
    Widen(known, m_inFlight ? m_inFlight->Range() : TimeRange_t());
    for (const SegmentInfo& segment : m_pending)
        Widen(known, segment.Range());
    for (const RecordQueryParam_t& request : m_queued)
        Widen(known, {request.tRangeBegin, request.tRangeEnd});
    return bForward ? TimeRange_t{known.tEnd, -1} : TimeRange_t{-1, known.tBegin};
}

TimeRange_t CSegmentedQueryControl::DelReocrdForInMaxRecordTime(int64_t tTime)
{
    const TimeRange_t known = AnsweredRange();
    if (!known.IsKnown()) {
        KLOG_ERROR("DelReocrdForInMaxRecordTime beginTm or endTm is -1");
        return {};
    }

    const bool bKeepLatest = known.tEnd - tTime <= tTime - known.tBegin;
    const TimeRange_t week = bKeepLatest ? TimeRange_t{known.tEnd - (Week - 1), known.tEnd}
                                         : TimeRange_t{known.tBegin, known.tBegin + (Week - 1)};
    for (auto* pMap : {&m_succeeded, &m_failed}) {
        for (auto answer = pMap->begin(); answer != pMap->end();) {
            const bool bInside = week.Contains(answer->second.tBegin) && week.Contains(answer->second.tEnd);
            answer = bInside ? std::next(answer) : pMap->erase(answer);
        }
    }
    return AnsweredRange();
}

} // namespace WindowModule
