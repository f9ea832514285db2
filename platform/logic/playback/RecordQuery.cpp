/*
 * Asks the site for a channel's recordings, keeps the answer in m_set and serves lookups by time
 * from it. A query such as QueryRecord takes its sequence number first, works in a posted task and
 * sends a notice with that number. Consecutive segments are joined by Keep, while SetQueryInfo
 * replaces the whole set. When recordings change, the kept ranges are asked for again. A motion
 * search runs on the thread pool over the kept records, steered by flags in its own Search_t;
 * m_mutex guards the shared results.
 */
#include "logic/playback/RecordQuery.h"

#include "logic/video/ChannelVideo.h"
#include "media/FootageTools.h"
#include "site/group/Devices.h"
#include "site/video/Recordings.h"

#include <QDateTime>
#include <QThreadPool>

#include <algorithm>
#include <utility>

using namespace PlaybackLogical;
using VideoLogical::StreamType_e;

namespace Logic {

namespace {

// Bounds the loop in DaysWithRecords, however far apart the ends of a request lie.
constexpr int MostDays = 366;

// The whole range is meant only when both times are negative: -1 and -1 in a range of 1000 to 1300
// give 1000 to 1300. If just one is negative, the pair is used as it stands.
PlayRange_t RangeOf(const RecordQueryParam_t& param)
{
    const bool bWhole = param.tBegin < 0 && param.tEnd < 0;
    return bWhole ? PlayRange_t{param.tRangeBegin, param.tRangeEnd} : PlayRange_t{param.tBegin, param.tEnd};
}

QueryRecEntry_t EntryOf(const Record_Info& record)
{
    return {record.strChannelId, 0, {record}, record.tBegin, record.tEnd, record.tBegin, record.tEnd};
}

/// A query of all sources is answered from one of them.
QueryRecFileSet NewSet(const RecordQueryParam_t& param, const QueryRecEntry_t& first)
{
    QueryRecFileSet set = {first.tRequestBegin, first.tRequestEnd, param.eSource,
                           param.eRecordType,   param.eStreamType, {first}};
    // The first record tells which source and stream were really found. An empty answer keeps what
    // was asked for.
    if (!first.vecRecords.empty()) {
        set.eSource = first.vecRecords.front().eSource;
        set.eStreamType = first.vecRecords.front().eStreamType;
    }
    return set;
}

// The set starts at tTime, but its entry keeps the full record: 150 in a record from 100 to 200
// gives a set of 150 to 200 around an entry of 100 to 200.
QueryRecFileSet SetOf(const Record_Info& record, int64_t tTime)
{
    return {tTime, record.tEnd, record.eSource, record.eRecordType, record.eStreamType, {EntryOf(record)}};
}

// The end that playback would leave at once is excluded. For a record from 100 to 200, time 200 is
// covered backward but not forward, and time 100 forward but not backward.
bool Covers(const Record_Info& record, int64_t tTime, bool bBackward)
{
    return bBackward ? record.tBegin < tTime && tTime <= record.tEnd : record.tBegin <= tTime && tTime < record.tEnd;
}

// Writes 1 or 0 for each local day the request touches, joined by commas. For a request over three
// days with one record from 23:50 on the first to 00:10 on the second, the result is 1,1,0.
std::string DaysWithRecords(const QueryRecEntry_t& entry)
{
    QStringList days;
    QDate day = QDateTime::fromSecsSinceEpoch(entry.tRequestBegin).date();
    for (; days.size() < MostDays && day.startOfDay().toSecsSinceEpoch() <= entry.tRequestEnd; day = day.addDays(1)) {
        const int64_t tBegin = day.startOfDay().toSecsSinceEpoch();
        // Taken from the calendar rather than by adding 86400 seconds, because a day with a clock
        // change is shorter or longer.
        const int64_t tEnd = day.addDays(1).startOfDay().toSecsSinceEpoch();
        // Both comparisons are strict, so a record that ends exactly at midnight doesn't count for
        // the day beginning then.
        const auto isOnDay = [=](const Record_Info& record) { return record.tBegin < tEnd && tBegin < record.tEnd; };
        days << QString::number(std::any_of(entry.vecRecords.begin(), entry.vecRecords.end(), isOnDay));
    }
    return days.join(',').toStdString();
}

} // namespace

// One atomic counter serves all callers, so ids are unique across tag and lock objects and across
// threads. The first id is 1.
int NextRecordObjectId()
{
    static std::atomic<int> iLastId = 0;
    return ++iLastId;
}

void CRecordQuery::Start()
{
    Subscribe<Site::RecordingsChanged_t>([this](const auto& event) { OnRecordingsChanged(event.strChannelId); });
}

// Only raises the flag and doesn't wait. The search sees it in FindMotion or after its pass, and
// then ends without a notice.
void CRecordQuery::Stop()
{
    const std::lock_guard lock(m_mutex);
    if (m_pSearch)
        m_pSearch->bCancelled = true;
}

int CRecordQuery::QueryRecord(const RecordQueryParam_t& param)
{
    // Prepared before posting, so the number returned here is the one the notice will carry.
    const Param prepared = Answer(RecordDataNotice_e::Records, param);
    Post([this, param, answer = prepared]() mutable {
        Entry entry = Ask(param);
        answer.iResult = entry.iErrorCode;
        // NoAnswer ends the task before Keep, leaving the kept set untouched and sending no
        // notice.
        if (answer.iResult == Site::NoAnswer)
            return;
        // Failed and empty answers are kept too, as entries with their error code. The code was
        // copied to the answer above, because entry is moved from here.
        if (Keep(param, std::move(entry)))
            answer.eKind = RecordDataNotice_e::RecordsAppended;
        answer.iMode = answer.iResult == ResultCode::Success || answer.iResult == ResultCode::NoRecords ? 0 : 1;

        // Locked only now, because Keep takes the mutex itself. The source is read from the set,
        // where NewSet may have replaced the requested one.
        const std::lock_guard lock(m_mutex);
        answer.eSource = m_set.eSource;
        m_iLastSequence = answer.iSequence;
        Notify(answer);
    });
    return prepared.iSequence;
}

int CRecordQuery::QueryRecordList(const std::vector<RecordQueryParam_t>& vecParams)
{
    const RecordQueryParam_t first = vecParams.empty() ? RecordQueryParam_t() : vecParams.front();
    const Param prepared = Answer(RecordDataNotice_e::RecordsOfChannels, first);
    Post([this, vecParams, first, answer = prepared]() mutable {
        // Source, record type and stream of the set come from the first query; an empty list falls
        // back on a default one.
        QueryRecFileSet set = {answer.tBegin, answer.tEnd, first.eSource, first.eRecordType, first.eStreamType, {}};
        for (const RecordQueryParam_t& param : vecParams)
            set.vecEntries.push_back(Ask(param));
        SetQueryInfo(set);
        // The notice reports success as a whole. Whether a channel failed or had no records stands
        // in the iErrorCode of its entry.
        answer.iResult = ResultCode::Success;
        Notify(answer);
    });
    return prepared.iSequence;
}

int CRecordQuery::QueryRecordByText(const std::string& strFileName)
{
    const Param prepared = Answer(RecordDataNotice_e::Records, {});
    Post([this, strFileName, answer = prepared]() mutable {
        Record_Info record;
        answer.iResult = Session().Call([&](Site::CSite& site) {
            const Record_Info found = site.Module<Site::CRecordings>().Named(strFileName);
            RequirePlayback(Session(), site, found.strChannelId, found.eSource);
            // Copied out only after the rights check, so a refused request leaves record empty and
            // its notice tells nothing of the recording found.
            record = found;
        });

        QueryRecFileSet set = SetOf(record, record.tBegin);
        // On failure the entry made from the empty record is exchanged for one that holds just the
        // error.
        if (answer.iResult != ResultCode::Success)
            set.vecEntries.front() = {{}, answer.iResult, {}};
        SetQueryInfo(set);
        answer.strChannelId = record.strChannelId;
        answer.tBegin = record.tBegin;
        answer.tEnd = record.tEnd;
        answer.eSource = record.eSource;
        Notify(answer);
    });
    return prepared.iSequence;
}

int CRecordQuery::QueryMonthRecord(const RecordQueryParam_t& param)
{
    const Param prepared = Answer(RecordDataNotice_e::MonthDays, param);
    Post([this, param, answer = prepared]() mutable {
        // The result isn't kept, so asking for a calendar month leaves the records in m_set as
        // they are.
        const Entry entry = Ask(param);
        // A month without records is a valid answer, a row of zeros, and not an error.
        answer.iResult = entry.iErrorCode == ResultCode::NoRecords ? ResultCode::Success : entry.iErrorCode;
        answer.strDays = DaysWithRecords(entry);
        Notify(answer);
    });
    return prepared.iSequence;
}

int CRecordQuery::QueryOssFileExist(const Record_Info& file)
{
    Param answer = Answer(RecordDataNotice_e::CloudFile, {});
    answer.strChannelId = file.strChannelId;
    answer.eSource = file.eSource;
    return Request(answer, [this, file](Site::CSite& site, Param& found) {
        const Record_Info record = site.Module<Site::CRecordings>().Named(file.strFileName);
        // The right is checked for the channel of the stored record, not for the one the caller
        // named. The answer's channel and source remain the caller's.
        RequirePlayback(Session(), site, record.strChannelId, record.eSource);
        found.iResult = ResultCode::Success;
        found.tBegin = record.tBegin;
        found.tEnd = record.tEnd;
    });
}

int CRecordQuery::StartSmartSearch(const SmartSearchParam_t& param)
{
    // Cancels the search before this one. It must come ahead of the lock below, as Stop takes the
    // mutex itself.
    Stop();
    const Param answer = Answer(RecordDataNotice_e::SmartSearch, {});
    const std::lock_guard lock(m_mutex);
    m_vecMotion.clear();
    // Each search gets its own flags, so resetting them for the new one can't revive an older
    // search that is still winding down.
    m_pSearch = std::make_shared<Search_t>();
    // pSelf keeps this query alive while the pool works, and pSearch keeps the flags alive after
    // m_pSearch has moved on to another search.
    QThreadPool::globalInstance()->start([this, pSelf = shared_from_this(), param, answer, pSearch = m_pSearch] {
        SearchMotion(param, answer, *pSearch);
    });
    return answer.iSequence;
}

// Asks a search that is still running for another pass. It fails when none was started or the last
// one has ended or been cancelled.
int CRecordQuery::ContinueSmartSearch()
{
    const std::lock_guard lock(m_mutex);
    if (!m_pSearch || m_pSearch->bEnded || m_pSearch->bCancelled)
        return ResultCode::Failed;
    m_pSearch->bContinued = true;
    return ResultCode::Success;
}

QueryRecFileSet CRecordQuery::GetQueryInfo() const
{
    const std::lock_guard lock(m_mutex);
    return m_set;
}

void CRecordQuery::SetQueryInfo(const QueryRecFileSet& set)
{
    const std::lock_guard lock(m_mutex);
    m_set = set;
    // The cleared query no longer matches a channel, so neither Keep nor OnRecordingsChanged takes
    // the new set for a continuation of an earlier query.
    m_lastQuery = {};
}

void CRecordQuery::KeepRecordsBetween(int64_t tBegin, int64_t tEnd)
{
    const std::lock_guard lock(m_mutex);
    auto& entries = m_set.vecEntries;
    // Entries are kept or dropped whole: bounds of 150 to 300 drop a request of 100 to 200
    // altogether, rather than cutting it at 150.
    const auto isOutside = [=](const Entry& entry) { return entry.tRequestBegin < tBegin || entry.tRequestEnd > tEnd; };
    entries.erase(std::remove_if(entries.begin(), entries.end(), isOutside), entries.end());
    m_set.tBegin = std::max(m_set.tBegin, tBegin);
    m_set.tEnd = std::min(m_set.tEnd, tEnd);
    // Erasing shifts the positions, so the old append index would point at the wrong entry.
    m_set.iAppendIndex = -1;
}

StreamType_e CRecordQuery::GetStreamType() const
{
    const std::lock_guard lock(m_mutex);
    // A chosen option goes before the stream found in the set; Any means no choice was made.
    return m_eStreamOption != StreamType_e::Any ? m_eStreamOption.load() : m_set.eStreamType;
}

std::vector<Record_Info> CRecordQuery::GetRecordList() const
{
    const std::lock_guard lock(m_mutex);
    return MergedRecords(m_set);
}

bool CRecordQuery::GetRecordAtTime(int64_t tTime, QueryRecFileSet& set, bool bBackward) const
{
    return GetRecordAtTimeEx(tTime, StreamType_e::Any, set, bBackward);
}

// Takes the first merged record that covers the time and has the stream; Any accepts every stream.
// Without a match the caller's set is cleared.
bool CRecordQuery::GetRecordAtTimeEx(int64_t tTime, StreamType_e eStreamType, QueryRecFileSet& set,
                                     bool bBackward) const
{
    for (const Record_Info& record : GetRecordList()) {
        if (Covers(record, tTime, bBackward)
            && (eStreamType == StreamType_e::Any || record.eStreamType == eStreamType)) {
            set = SetOf(record, tTime);
            return true;
        }
    }
    set = {};
    return false;
}

bool CRecordQuery::GetRecordNearTime(int64_t tTime, QueryRecFileSet& set) const
{
    const std::vector<Record_Info> vecRecords = GetRecordList();
    // Brings the time into the record, at the latest one second before its end, since the end
    // itself is no longer covered forward. For 250, a record of 100 to 200 gives 199 and one of
    // 300 to 400 gives 300, so the second is nearer, 50 against 51. On a tie the earlier element
    // wins.
    const auto within = [tTime](const Record_Info& r) { return std::max(r.tBegin, std::min(tTime, r.tEnd - 1)); };
    const auto nearest = std::min_element(vecRecords.begin(), vecRecords.end(), [&](const auto& a, const auto& b) {
        return std::abs(within(a) - tTime) < std::abs(within(b) - tTime);
    });
    set = nearest == vecRecords.end() ? QueryRecFileSet() : SetOf(*nearest, within(*nearest));
    return nearest != vecRecords.end();
}

// Needs the records in order of time. Backward, later matches overwrite earlier ones; forward, the
// first match stays. With records of 100 to 200 and 300 to 400, time 250 gives 200 backward and
// 300 forward.
bool CRecordQuery::FindNearestRecordTime(int64_t tTime, int64_t& tFound, bool bBackward) const
{
    std::optional<int64_t> found;
    for (const Record_Info& record : GetRecordList()) {
        if (bBackward && record.tBegin < tTime)
            found = std::min(tTime, record.tEnd);
        else if (!bBackward && !found && tTime < record.tEnd)
            found = std::max(tTime, record.tBegin);
    }
    // Without a match the caller's value stays as it was.
    tFound = found.value_or(tFound);
    return found.has_value();
}

bool CRecordQuery::GetPrevRecordSection(int64_t tTime, int64_t& tBegin, int64_t& tEnd) const
{
    const std::vector<Record_Info> vecRecords = GetRecordList();
    // Searched from the end for the latest record finished by tTime. One that is still running at
    // tTime doesn't qualify, and without a match both outputs stay unchanged.
    const auto previous = std::find_if(vecRecords.rbegin(), vecRecords.rend(),
                                       [tTime](const auto& record) { return record.tEnd <= tTime; });
    if (previous != vecRecords.rend())
        std::tie(tBegin, tEnd) = std::tie(previous->tBegin, previous->tEnd);
    return previous != vecRecords.rend();
}

bool CRecordQuery::GetNextRecordSection(int64_t tTime, int64_t& tBegin, int64_t& tEnd) const
{
    const std::vector<Record_Info> vecRecords = GetRecordList();
    // The comparison is strict: a record that begins exactly at tTime is the current one, not the
    // next.
    const auto next = std::find_if(vecRecords.begin(), vecRecords.end(),
                                   [tTime](const auto& record) { return record.tBegin > tTime; });
    if (next != vecRecords.end())
        std::tie(tBegin, tEnd) = std::tie(next->tBegin, next->tEnd);
    return next != vecRecords.end();
}

bool CRecordQuery::IsFilterPlayNeeded() const
{
    std::set<StreamType_e> streams;
    for (const Record_Info& record : GetRecordList())
        streams.insert(record.eStreamType);
    // One stream, or no records at all, needs no filter.
    return streams.size() > 1;
}

std::vector<Record_Info> CRecordQuery::GetSmartSearchResult() const
{
    const std::lock_guard lock(m_mutex);
    return m_vecMotion;
}

// Failed is the starting result, so a task has to set success itself. Each call draws a new
// sequence number and should be made once per query.
CRecordQuery::Param CRecordQuery::Answer(RecordDataNotice_e eKind, const RecordQueryParam_t& param)
{
    const PlayRange_t range = RangeOf(param);
    return {eKind,           ResultCode::Failed, Session().NextSequence(),
            m_iObjectId,     param.strChannelId, range.tBegin,
            range.tEnd,      param.eSource,      {},
            param.bCalendar, param.iTryCount};
}

CRecordQuery::Entry CRecordQuery::Ask(const RecordQueryParam_t& param) const
{
    const auto [tBegin, tEnd] = RangeOf(param);
    // Until records are found, their bounds equal those of the request.
    Entry entry = {param.strChannelId, 0, {}, tBegin, tEnd, tBegin, tEnd};
    entry.iErrorCode = Session().Call([&](Site::CSite& site) {
        RequirePlayback(Session(), site, param.strChannelId, param.eSource);
        site.Checkpoint("record-query");
        const int iStreams = site.Module<Site::CDevices>().Channel(param.strChannelId).iStreamCount;
        for (Record_Info& record : site.Module<Site::CRecordings>().Find(param.strChannelId, param.eSource,
                                                                         entry.tRequestBegin, entry.tRequestEnd)) {
            // Every stream of a camera is recorded.
            if (param.eStreamType != StreamType_e::Any && static_cast<int>(param.eStreamType) <= iStreams)
                record.eStreamType = param.eStreamType;
            if (param.eRecordType == RecordType_e::All || param.eRecordType == record.eRecordType)
                entry.vecRecords.push_back(std::move(record));
        }
    });

    if (!entry.vecRecords.empty()) {
        entry.tRecordsBegin = entry.vecRecords.front().tBegin;
        entry.tRecordsEnd = entry.vecRecords.back().tEnd;
    } else if (entry.iErrorCode == ResultCode::Success) {
        // NoRecords is set only after a successful call, so an error from the site isn't hidden by
        // the empty list.
        entry.iErrorCode = ResultCode::NoRecords;
    }
    return entry;
}

bool CRecordQuery::Keep(const RecordQueryParam_t& param, Entry entry)
{
    const std::lock_guard lock(m_mutex);
    // Stored even when a new set is started, since the next query is compared with this one.
    const RecordQueryParam_t last = std::exchange(m_lastQuery, param);
    auto& entries = m_set.vecEntries;
    const bool bSameChannel = !entries.empty() && entries.front().strChannelId == param.strChannelId;
    // Recognises paging through one range. In a range of 1000 to 1300, a query for 1100 to 1200
    // follows one for 1000 to 1100; the first segment never counts as a next one.
    const bool bNextSegment = param.tBegin == last.tEnd && param.tBegin > param.tRangeBegin
                              && param.tRangeBegin == last.tRangeBegin && param.tRangeEnd == last.tRangeEnd;
    // A next segment is joined only if records were already found, so leading segments without
    // records are replaced instead of piling up. bContinue joins regardless of that, but still
    // needs the same channel.
    if (!bSameChannel || !(param.bContinue || (bNextSegment && !MergedRecords(m_set).empty()))) {
        m_set = NewSet(param, entry);
        return false;
    }

    m_set.tBegin = std::min(m_set.tBegin, entry.tRequestBegin);
    m_set.tEnd = std::max(m_set.tEnd, entry.tRequestEnd);
    // Asking again for exactly the same range replaces the earlier entry in place, which keeps its
    // records from appearing twice.
    const auto earlier = std::find_if(entries.begin(), entries.end(), [&entry](const Entry& other) {
        return other.tRequestBegin == entry.tRequestBegin && other.tRequestEnd == entry.tRequestEnd;
    });
    m_set.bRepeat = earlier != entries.end();
    // Computed before push_back, which would invalidate the iterator. When nothing matched, it
    // equals the old size, the position the new entry then takes.
    m_set.iAppendIndex = int(earlier - entries.begin());
    if (m_set.bRepeat)
        *earlier = std::move(entry);
    else
        entries.push_back(std::move(entry));
    return true;
}

void CRecordQuery::OnRecordingsChanged(const std::string& strChannelId)
{
    const std::lock_guard lock(m_mutex);
    if (m_lastQuery.strChannelId != strChannelId)
        return;

    // Filters come from the last query, but each entry is asked for again with its own range, so
    // the segments keep their bounds.
    RecordQueryParam_t param = m_lastQuery;
    for (Entry& entry : m_set.vecEntries) {
        std::tie(param.tBegin, param.tEnd) = std::tie(entry.tRequestBegin, entry.tRequestEnd);
        // The mutex stays locked while asking, so no other query can change the entries under this
        // loop.
        entry = Ask(param);
    }
    Notify({RecordDataNotice_e::RecordsChanged,
            ResultCode::Success,
            m_iLastSequence,
            m_iObjectId,
            strChannelId,
            m_set.tBegin,
            m_set.tEnd,
            m_set.eSource,
            {}});
}

// Runs on a pool thread, one pass per round: gather footage, look for motion, then see whether a
// continuation was asked for. Only the final block writes m_vecMotion and sends the notice, so
// readers see no half-finished result.
void CRecordQuery::SearchMotion(const SmartSearchParam_t& param, Param answer, Search_t& search)
{
    std::vector<Record_Info> vecRecords = GetRecordList();
    const Record_Info first = vecRecords.empty() ? Record_Info() : vecRecords.front();
    answer.strChannelId = first.strChannelId;

    const QRectF area(QPointF(param.dLeft, param.dTop), QPointF(param.dRight, param.dBottom));
    std::vector<Record_Info> vecSearched;
    std::vector<Media::Span_t> stretches;
    int iError = ResultCode::Success;
    while (iError == ResultCode::Success) {
        // Set ahead of the call, so leaving the loop on a failed call reports a refusal. Done or
        // Unreadable replaces it once footage has been searched.
        answer.iResult = SmartSearchResult::Refused;
        Media::CFootage footage;
        iError = Session().Call([&](Site::CSite& site) {
            RequirePlayback(Session(), site, first.strChannelId, first.eSource);
            site.Checkpoint("smart-search");
            // The smallest stream shows the same motion for the least work.
            footage = FootageOf(site, vecRecords, StreamType_e::Third);
        });
        // An empty or reversed range means no limit, and the whole footage is searched.
        if (param.tEnd > param.tBegin)
            footage = footage.Between(param.tBegin * Media::Second, param.tEnd * Media::Second);
        if (iError != ResultCode::Success)
            break;
        std::vector<Media::Span_t> found;
        // normalized accepts the corners in either order, and the intersection cuts off what lies
        // outside the picture.
        iError = Media::FindMotion(footage, area.normalized() & Media::WholePicture, search.bCancelled, found);
        answer.iResult = iError == ResultCode::Success ? SmartSearchResult::Done : SmartSearchResult::Unreadable;
        stretches.insert(stretches.end(), found.begin(), found.end());
        vecSearched.insert(vecSearched.end(), vecRecords.begin(), vecRecords.end());

        // A continued search goes on with what has been found since; it ends when there is nothing new.
        const std::lock_guard lock(m_mutex);
        // The request to continue is used up here, so each one buys a single further pass.
        if (iError != ResultCode::Success || search.bCancelled || !std::exchange(search.bContinued, false))
            break;
        vecRecords.clear();
        // Merged here directly, as GetRecordList would lock the mutex a second time. A record that
        // has grown since has a new tEnd, counts as new and is searched again.
        for (const Record_Info& record : MergedRecords(m_set)) {
            const auto isSame = [&record](const Record_Info& searched) {
                return searched.strFileName == record.strFileName && searched.tBegin == record.tBegin
                       && searched.tEnd == record.tEnd && searched.eStreamType == record.eStreamType;
            };
            if (std::none_of(vecSearched.begin(), vecSearched.end(), isSame))
                vecRecords.push_back(record);
        }
        if (vecRecords.empty())
            break;
    }

    // A search is cancelled by the next one, whose answer is the one that counts.
    const std::lock_guard lock(m_mutex);
    search.bEnded = true;
    if (search.bCancelled)
        return;
    // Later passes may find motion earlier than the first did, so the stretches are put in order
    // of time before they are stored.
    std::sort(stretches.begin(), stretches.end(),
              [](const Media::Span_t& a, const Media::Span_t& b) { return a.begin < b.begin; });
    for (const Media::Span_t& stretch : stretches) {
        m_vecMotion.push_back({first.eSource,
                               RecordType_e::Motion,
                               first.eStreamType,
                               stretch.begin / Media::Second,
                               stretch.end / Media::Second,
                               {},
                               0,
                               first.strChannelId,
                               {}});
    }
    // After a failure the error code travels in iSequence, as iResult already holds the kind of
    // outcome.
    answer.iSequence = iError == ResultCode::Success ? answer.iSequence : iError;
    Notify(answer);
}

} // namespace Logic
