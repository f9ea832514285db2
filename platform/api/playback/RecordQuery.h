#pragma once

#include "api/Observer.h"
#include "api/playback/RecordRecords.h"

#include <QMetaType>

#include <string>
#include <vector>

namespace PlaybackLogical {

enum class RecordDataNotice_e {
    MonthDays = 0,
    Records = 2,
    RecordsOfChannels = 3,
    SmartSearch = 4,
    RecordsAppended = 5,
    RecordsChanged = 6,
    CloudFile = 8,
};

/// The result of a SmartSearch notice. After a failure, the notice's iSequence holds the error code.
namespace SmartSearchResult {
inline constexpr int Done = 0;
inline constexpr int Refused = 1;
inline constexpr int Unreadable = 2;
inline constexpr int Aborted = 3;
} // namespace SmartSearchResult

class IRecordDataObserver : public WyPluginAPI::IObserver
{
public:
    struct Param
    {
        RecordDataNotice_e eKind = RecordDataNotice_e::MonthDays;
        int iResult = -1;
        int iSequence = 0;
        int iObjectId = -1;
        std::string strChannelId;
        int64_t tBegin = 0;
        int64_t tEnd = 0;
        RecordSource_e eSource = RecordSource_e::None;
        std::string strDays;    ///< MonthDays: "0" or "1" for each day, separated by commas
        bool bFollowUp = false; ///< the query's bCalendar
        int iTryCount = -1;     ///< the query's
        /// RecordsAppended: 0 when the segment was searched, also without records; 1 when it could not be, so that
        /// a failed answer only moves the query on.
        int iMode = 1;
    };

    virtual void OnNotify(const Param& param) = 0;
};

/// The record queries of one window, and what they have found. Requests return their sequence number.
class IRecordQuery : public WyPluginAPI::CObservable<IRecordDataObserver>
{
public:
    virtual ~IRecordQuery() = default;
    virtual int GetObjectId() const = 0;

    // Requests
    /// Asks for one segment. A request that continues, or is the next segment of a range in which records have been
    /// found, adds an entry and is answered as RecordsAppended; any other starts the set anew and is answered as
    /// Records. A segment without records has the result NoRecords.
    virtual int QueryRecord(const RecordQueryParam_t& param) = 0;
    /// One entry for each parameter: RecordsOfChannels.
    virtual int QueryRecordList(const std::vector<RecordQueryParam_t>& vecParams) = 0;
    /// Finds the record with a file name: Records.
    virtual int QueryRecordByText(const std::string& strFileName) = 0;
    /// The days from tBegin to tEnd: MonthDays. Leaves the set as it is.
    virtual int QueryMonthRecord(const RecordQueryParam_t& param) = 0;
    /// CloudFile, with the result 0 when the record's file exists.
    virtual int QueryOssFileExist(const Record_Info& file) = 0;
    virtual int StartSmartSearch(const SmartSearchParam_t& param) = 0;
    /// Lets the running search go on, before it answers, with the records that have been found since it started;
    /// its one answer covers them all. Failed when no search runs.
    virtual int ContinueSmartSearch() = 0;

    // The set
    virtual QueryRecFileSet GetQueryInfo() const = 0;
    virtual void SetQueryInfo(const QueryRecFileSet& set) = 0;
    virtual void ClearQueryInfo() = 0;
    /// Drops the entries that lie outside the range.
    virtual void KeepRecordsBetween(int64_t tBegin, int64_t tEnd) = 0;
    /// The stream to play; Any follows the set.
    virtual void SetRecordQueryOption(VideoLogical::StreamType_e eStreamType) = 0;
    virtual VideoLogical::StreamType_e GetStreamType() const = 0;

    // Its records
    virtual bool HasRecord() const = 0;
    /// By begin, each once.
    virtual std::vector<Record_Info> GetRecordList() const = 0;
    /// Fills a set with the one record that covers the time, and with the time as its tBegin. Going backward, a
    /// record covers its end and not its begin.
    virtual bool GetRecordAtTime(int64_t tTime, QueryRecFileSet& set, bool bBackward = false) const = 0;
    /// The same among the records of one stream.
    virtual bool GetRecordAtTimeEx(int64_t tTime, VideoLogical::StreamType_e eStreamType, QueryRecFileSet& set,
                                   bool bBackward = false) const = 0;
    /// The same for the nearest record on either side.
    virtual bool GetRecordNearTime(int64_t tTime, QueryRecFileSet& set) const = 0;
    /// The time itself when it is covered, else the next begin, or going backward the last end before it.
    virtual bool FindNearestRecordTime(int64_t tTime, int64_t& tFound, bool bBackward) const = 0;
    /// The record before, or after, the one at the time.
    virtual bool GetPrevRecordSection(int64_t tTime, int64_t& tBegin, int64_t& tEnd) const = 0;
    virtual bool GetNextRecordSection(int64_t tTime, int64_t& tBegin, int64_t& tEnd) const = 0;
    /// Whether records of several streams are mixed, so that they must be played one at a time.
    virtual bool IsFilterPlayNeeded() const = 0;
    /// The stretches with motion that the last search found.
    virtual std::vector<Record_Info> GetSmartSearchResult() const = 0;
};

} // namespace PlaybackLogical

Q_DECLARE_METATYPE(PlaybackLogical::IRecordDataObserver::Param)
