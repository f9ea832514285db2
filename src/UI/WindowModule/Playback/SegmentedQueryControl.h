#pragma once

#include "api/playback/RecordRecords.h"

#include <QObject>
#include <QString>

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace Vicore {
class CInterfaceSetManager;
}

namespace WindowModule {

/// A stretch of time; -1 stands for an end that is not known.
struct TimeRange_t
{
    int64_t tBegin = -1;
    int64_t tEnd = -1;

    bool IsKnown() const { return tBegin != -1 && tEnd != -1; }
    bool Contains(int64_t tTime) const { return tBegin <= tTime && tTime <= tEnd; }
    bool operator==(const TimeRange_t& other) const { return tBegin == other.tBegin && tEnd == other.tEnd; }
    bool operator<(const TimeRange_t& other) const
    {
        return std::tie(tBegin, tEnd) < std::tie(other.tBegin, other.tEnd);
    }
};

/// One stretch of a segmented query, and how its query ended.
struct SegmentInfo
{
    enum State_e : int {
        NotFailed = 1, // new, pending or answered with records
        NoRecord = 2,  // answered with ResultCode::NoRecords
        Failed = 3,    // answered with any other error
    };

    int64_t tBegin = -1;
    int64_t tEnd = -1;
    int iState = NotFailed;

    TimeRange_t Range() const { return {tBegin, tEnd}; }
    /// The key of the segment in the maps of answered segments: "begin_end".
    QString Key() const { return QStringLiteral("%1_%2").arg(tBegin).arg(tEnd); }
};

/// Neighbours share their boundary second. A length below 1 leaves the range whole.
std::deque<TimeRange_t> SplitIntoSegments(const TimeRange_t& range, int64_t iLength, bool bLatestFirst);

/// How times are written in the log lines of record queries.
QByteArray QueryTimeText(int64_t tTime);

/// How the segments of a new query ended.
struct FirstQueryResult
{
    bool bDone = false;
    bool bSucceeded = false;
    bool bNoRecord = false;
    std::set<int> errorCodes;
};

/// Has a long record query sent one segment after the other, and remembers which stretches have been asked for.
class CSegmentedQueryControl : public QObject
{
    Q_OBJECT

public:
    /// Sends one segment. Any result but 0 means that no answer will come.
    using QueryCallback = std::function<int(PlaybackLogical::RecordQueryParam_t&, bool, int64_t)>;

    /// Reads the segment lengths from the local settings.
    void Init(Vicore::CInterfaceSetManager* pFacade);
    void ResetInterfaceSetManager() { m_pFacade = nullptr; }
    void SetQueryCallback(QueryCallback callback) { m_callback = std::move(callback); }

    // A run
    /// False when the request has to wait for the running one. Otherwise the caller takes its first segment and sends
    /// it.
    bool StartQuery(const PlaybackLogical::RecordQueryParam_t& request);
    /// With bTake the segment counts as sent.
    void FillNextSegment(PlaybackLogical::RecordQueryParam_t& request, bool bTake);
    /// The segment that was sent last has ended with this code; sends the next.
    void OnSegmentResult(int iCode);
    /// Forgets the run, the requests that wait and all that has been asked for.
    void Clear();
    bool IsInQueryCallback() const { return m_bInCallback; }
    bool HasPendingSegments() const { return !m_pending.empty(); }
    /// A segment has been sent and its answer is awaited, or one is still to be sent.
    bool IsBusy() const { return m_inFlight || !m_pending.empty(); }
    bool IsFirstRecordPending() const { return !m_bFirstRecordShown; }
    /// From then on the segments of a new query continue it.
    void SetFirstRecordShown(bool bShown) { m_bFirstRecordShown = bShown; }
    FirstQueryResult GetFirstQueryResult() const { return m_firstRun; }

    // What has been asked for
    bool IsTimeQueried(int64_t tTime) const;
    /// A failed segment at the time, unless it held tLastTime too; else only the end of the known range to go on from.
    TimeRange_t GetQueryRangeForTime(int64_t tTime, bool bForward, int64_t tLastTime) const;
    /// Forgets all but the week at the end nearer to the time, and returns what is kept.
    TimeRange_t DelReocrdForInMaxRecordTime(int64_t tTime);
    /// The range of the latest answer.
    void SetRecordTimeRange(const TimeRange_t& range) { m_recordTimeRange = range; }
    TimeRange_t GetRecordTimeRange() const { return m_recordTimeRange; }

signals:
    /// With bDelRecord, more than a week is known.
    void SignalNotifyQueryFinish(bool bDelRecord);
    /// A new query has found nothing.
    void SignalNotifyFistQueryShowTip(bool bError, bool bNoRecord, int iErrorCode);

private:
    void SplitQuery(const PlaybackLogical::RecordQueryParam_t& request);
    int64_t SegmentLength(const PlaybackLogical::RecordQueryParam_t& request) const;
    void RecordResult(int iCode);
    int SendNextSegment();
    bool FinishRun();
    TimeRange_t AnsweredRange() const;
    template <class Visit>
    void ForEachAnswered(Visit visit) const;

    Vicore::CInterfaceSetManager* m_pFacade = nullptr;
    QueryCallback m_callback;
    int m_iPrimaryHours = 12;
    int m_iSecondaryHours = 6;
    int m_iShortHours = 3;

    PlaybackLogical::RecordQueryParam_t m_template;
    std::deque<SegmentInfo> m_pending;
    std::optional<SegmentInfo> m_inFlight;
    std::deque<PlaybackLogical::RecordQueryParam_t> m_queued; // newest first
    bool m_bInCallback = false;
    bool m_bFirstRecordShown = false;

    // By SegmentInfo::Key. A segment that failed after it had records is in both.
    std::map<QString, SegmentInfo> m_succeeded;
    std::map<QString, SegmentInfo> m_failed;
    FirstQueryResult m_firstRun;
    TimeRange_t m_recordTimeRange;
};

} // namespace WindowModule
