#include "site/video/RecordMarks.h"

#include "api/ResultCode.h"
#include "site/Error.h"
#include "site/Store.h"

#include <QDateTime>

using namespace PlaybackLogical;

namespace Site {

SITE_MODULE(CRecordMarks, "record-marks")

namespace {

Tag_Info_t ReadTag(const CRow& row)
{
    return {row.Int("id"),         row.Text("channel"),         row.Text("name"),           row.Text("remark"),
            row.Int64("time"),     row.Int64("seconds_before"), row.Int64("seconds_after"), row.Text("user_id"),
            row.Text("user_name"), row.Int64("created")};
}

Lock_Info_t ReadLock(const CRow& row)
{
    return {row.Enum<RecordSource_e>("source"),
            row.Int("id"),
            row.Text("channel"),
            std::to_string(row.Int64("begin_time")),
            std::to_string(row.Int64("end_time")),
            row.Text("user_name"),
            row.Text("locked"),
            row.Text("reason")};
}

} // namespace

const char* CRecordMarks::Schema() const
{
    return R"(
        CREATE TABLE IF NOT EXISTS record_tag (
            id INTEGER PRIMARY KEY AUTOINCREMENT, channel TEXT NOT NULL, name TEXT NOT NULL, remark TEXT NOT NULL,
            time INTEGER NOT NULL, seconds_before INTEGER NOT NULL, seconds_after INTEGER NOT NULL,
            user_id TEXT NOT NULL, user_name TEXT NOT NULL, created INTEGER NOT NULL);
        CREATE INDEX IF NOT EXISTS record_tag_by_time ON record_tag (channel, time);
        CREATE TABLE IF NOT EXISTS record_lock (
            id INTEGER PRIMARY KEY AUTOINCREMENT, channel TEXT NOT NULL, source INTEGER NOT NULL,
            begin_time INTEGER NOT NULL, end_time INTEGER NOT NULL, user_name TEXT NOT NULL, locked TEXT NOT NULL,
            reason TEXT NOT NULL);
    )";
}

Tag_Info_t CRecordMarks::AddTag(Tag_Info_t tag, const void* pAuthor)
{
    GetSite().Checkpoint("tag");
    if (tag.strName.empty())
        throw CError(ResultCode::InvalidParameter, "A tag needs a name");

    tag.eOperation = TagOperation_e::Add;
    tag.tCreated = QDateTime::currentSecsSinceEpoch();
    tag.iTagId = int(Store().Insert("INSERT INTO record_tag VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?)", tag.strChannelId,
                                    tag.strName, tag.strText, tag.tTime, tag.iSecondsBefore, tag.iSecondsAfter,
                                    tag.strUserId, tag.strUserName, tag.tCreated));
    GetSite().Publish(TagChanged_t{tag, pAuthor});
    return tag;
}

Tag_Info_t CRecordMarks::DeleteTag(const std::string& strChannelId, int iTagId, const void* pAuthor)
{
    GetSite().Checkpoint("tag");
    const auto row =
        Store().QueryOne("DELETE FROM record_tag WHERE channel = ? AND id = ? RETURNING *", strChannelId, iTagId);
    if (!row)
        throw CError(ResultCode::NotFound, "There is no such tag");

    Tag_Info_t tag = ReadTag(*row);
    tag.eOperation = TagOperation_e::Delete;
    GetSite().Publish(TagChanged_t{tag, pAuthor});
    return tag;
}

std::vector<Tag_Info_t> CRecordMarks::Tags(const std::string& strChannelId, std::int64_t tBegin,
                                           std::int64_t tEnd) const
{
    std::vector<Tag_Info_t> tags;
    for (const CRow& row :
         Store().Query("SELECT * FROM record_tag WHERE channel = ? AND time BETWEEN ? AND ? ORDER BY time",
                       strChannelId, tBegin, tEnd))
        tags.push_back(ReadTag(row));
    return tags;
}

Lock_Info_t CRecordMarks::AddLock(const LockItem_t& item, const LockRequest_t& request)
{
    GetSite().Checkpoint("record-lock");
    if (item.tEnd < item.tBegin)
        throw CError(ResultCode::InvalidParameter, "A lock must not end before it begins");

    const Lock_Info_t lock = ReadLock(*Store().QueryOne(
        "INSERT INTO record_lock VALUES (NULL, ?, ?, ?, ?, ?, ?, ?) RETURNING *", item.strChannelId, request.eSource,
        item.tBegin, item.tEnd, request.strUserName, request.strLockTime, request.strReason));
    GetSite().Publish(LockChanged_t{LockOperation_e::Lock, lock});
    return lock;
}

void CRecordMarks::DeleteLock(const std::string& strChannelId, int iLockId)
{
    GetSite().Checkpoint("record-lock");
    const auto row =
        Store().QueryOne("DELETE FROM record_lock WHERE channel = ? AND id = ? RETURNING *", strChannelId, iLockId);
    if (!row)
        throw CError(ResultCode::LockAlreadyDeleted, "There is no such lock");
    GetSite().Publish(LockChanged_t{LockOperation_e::Unlock, ReadLock(*row)});
}

std::vector<Lock_Info_t> CRecordMarks::Locks(const std::string& strChannelId, RecordSource_e eSource,
                                             std::int64_t tBegin, std::int64_t tEnd) const
{
    std::vector<Lock_Info_t> locks;
    for (const CRow& row :
         Store().Query("SELECT * FROM record_lock WHERE channel = ? AND source = ? AND begin_time <= ? "
                       "AND end_time >= ? ORDER BY begin_time",
                       strChannelId, eSource, tEnd, tBegin))
        locks.push_back(ReadLock(row));
    return locks;
}

} // namespace Site
