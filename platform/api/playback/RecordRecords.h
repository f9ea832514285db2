#pragma once

#include "api/video/VideoRecords.h"

#include <QMetaType>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

// Times are seconds since 1970.
namespace PlaybackLogical {

enum class RecordSource_e { None = 0, All = 1, Device = 2, Centre = 3, CloudFile = 6, LocalFile = 9 };

/// Why something was recorded.
enum class RecordType_e { All = 0, Manual = 1, Alarm = 2, Motion = 3, Scheduled = 6, File = 9 };

struct RecordQueryParam_t
{
    std::string strChannelId;
    RecordSource_e eSource = RecordSource_e::All;
    RecordType_e eRecordType = RecordType_e::All;
    VideoLogical::StreamType_e eStreamType = VideoLogical::StreamType_e::Any;
    int iSessionId = -1;

    int64_t tBegin = -1; ///< of this request; both -1 while the whole range is still to be split into segments
    int64_t tEnd = -1;
    int64_t tRangeBegin = -1; ///< of the whole query; asked for when the request has no range of its own
    int64_t tRangeEnd = -1;
    int64_t tPlayTime = -1;

    bool bContinue = false;      ///< adds to the current query instead of beginning a new one
    bool bForward = false;       ///< a continued query goes towards later times
    bool bDrag = false;          ///< made by dragging the time axis
    bool bKeepPlayback = false;  ///< the window plays on meanwhile
    bool bStreamOption = false;  ///< made for a change of stream
    bool bKeepPlayState = false; ///< the window returns to its play state after the answer
    bool bCalendar = false;      ///< made from the calendar; the answer's bFollowUp
    int iTryCount = -1;          ///< the answer repeats it
};

/// One record file.
struct Record_Info
{
    RecordSource_e eSource = RecordSource_e::All;
    RecordType_e eRecordType = RecordType_e::All;
    VideoLogical::StreamType_e eStreamType = VideoLogical::StreamType_e::Any;
    int64_t tBegin = 0;
    int64_t tEnd = 0;
    std::string strFileName;
    int64_t iFileSize = 0;
    std::string strChannelId;
    std::string strLinkChannelId; ///< the channel that was asked for, when its video comes from a linked one
    std::string strSiteId = {};   ///< file names are unique only within a site
};

/// The answer for one segment of a query, or for one of its channels.
struct QueryRecEntry_t
{
    std::string strChannelId;
    int iErrorCode = 0;
    std::vector<Record_Info> vecRecords; ///< by begin
    int64_t tRecordsBegin = 0;           ///< of the records; of the request when there are none
    int64_t tRecordsEnd = 0;
    int64_t tRequestBegin = 0;
    int64_t tRequestEnd = 0;
};

/// Everything that a query has found so far.
struct QueryRecFileSet
{
    int64_t tBegin = 0;
    int64_t tEnd = 0;
    RecordSource_e eSource = RecordSource_e::All;
    RecordType_e eRecordType = RecordType_e::All;
    VideoLogical::StreamType_e eStreamType = VideoLogical::StreamType_e::Any; ///< the "query state"
    std::vector<QueryRecEntry_t> vecEntries;                                  ///< in the order they were answered
    int iAppendIndex = -1; ///< the entry just added; -1 for the first answer of a query
    bool bRepeat = false;  ///< that entry replaced an earlier answer for the same segment
};

/// A set's records by begin. One that the border between two segments has cut in two is whole again.
inline std::vector<Record_Info> MergedRecords(const QueryRecFileSet& set)
{
    std::vector<Record_Info> vecPieces;
    for (const QueryRecEntry_t& entry : set.vecEntries)
        vecPieces.insert(vecPieces.end(), entry.vecRecords.begin(), entry.vecRecords.end());
    std::stable_sort(vecPieces.begin(), vecPieces.end(),
                     [](const Record_Info& a, const Record_Info& b) { return a.tBegin < b.tBegin; });

    std::vector<Record_Info> vecRecords;
    for (Record_Info& piece : vecPieces) {
        Record_Info* pLast = vecRecords.empty() ? nullptr : &vecRecords.back();
        if (pLast && pLast->strFileName == piece.strFileName && piece.tBegin <= pLast->tEnd)
            pLast->tEnd = std::max(pLast->tEnd, piece.tEnd);
        else
            vecRecords.push_back(std::move(piece));
    }
    return vecRecords;
}

/// A search for motion in the records that the query has found.
struct SmartSearchParam_t
{
    int64_t tBegin = 0; ///< both 0: all of them
    int64_t tEnd = 0;
    double dLeft = 0; ///< the area, in fractions of the picture
    double dTop = 0;
    double dRight = 1;
    double dBottom = 1;
};

enum class TagOperation_e { None = 0, Add = 1, Delete = 3 };

struct Tag_Info_t
{
    int iTagId = 0;
    std::string strChannelId;
    std::string strName;
    std::string strText;
    int64_t tTime = 0; ///< the moment that is tagged
    int64_t iSecondsBefore = 0;
    int64_t iSecondsAfter = 0;
    std::string strUserId;
    std::string strUserName;
    int64_t tCreated = 0;
    TagOperation_e eOperation = TagOperation_e::None;
};

struct TagQuery_t
{
    std::vector<std::string> vecChannelIds;
    std::string strUserId; ///< empty: everybody's
    int64_t tBegin = -1;   ///< both -1: all times
    int64_t tEnd = -1;
};

enum class LockOperation_e { None = 0, Lock = 1, Unlock = 2, Expire = 3 };

/// A range of records that must not be overwritten.
struct Lock_Info_t
{
    RecordSource_e eSource = RecordSource_e::All;
    int iLockId = 0;
    std::string strChannelId;
    std::string strBeginTime; ///< decimal seconds when pushed, otherwise an ISO date and time
    std::string strEndTime;
    std::string strUserName;
    std::string strLockTime;
    std::string strReason;
    int iSessionId = -1;
};

struct LockItem_t
{
    std::string strChannelId;
    int64_t tBegin = 0;
    int64_t tEnd = 0;
};

struct LockRequest_t
{
    std::vector<LockItem_t> vecItems;
    RecordSource_e eSource = RecordSource_e::Centre;
    std::string strUserId;
    std::string strUserName;
    std::string strLockTime;
    std::string strReason;
};

struct LockQuery_t
{
    std::string strChannelId;
    RecordSource_e eSource = RecordSource_e::Centre;
    int64_t tBegin = -1; ///< both -1: all times
    int64_t tEnd = -1;
};

} // namespace PlaybackLogical

namespace ResultCode {

inline constexpr int RecordsReset = -107302;
inline constexpr int NoRecords = -107303;
inline constexpr int WrongFileKey = -107320;
inline constexpr int LockAlreadyDeleted = 2071;
inline constexpr int PlaybackInterrupted = 3209;
inline constexpr int ThumbnailFailed = 10704;
inline constexpr int RecordUnsupported = 20434;
inline constexpr int PlaybackBusy = 111026;

} // namespace ResultCode

Q_DECLARE_METATYPE(PlaybackLogical::RecordQueryParam_t)
Q_DECLARE_METATYPE(PlaybackLogical::Lock_Info_t)
