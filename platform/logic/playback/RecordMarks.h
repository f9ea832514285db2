/*
 * Declares the tag and lock services of a window. Each is created, then started to receive
 * changes, and answers requests by notices that carry its object id. The getters read copies of
 * what the last query and later events left behind the mutex.
 */
#pragma once

#include "api/playback/RecordMarks.h"
#include "logic/Service.h"
#include "logic/playback/RecordQuery.h"

namespace Site {
// Declared only, since the headers need these events just as references.
struct LockChanged_t;
struct TagChanged_t;
} // namespace Site

namespace Logic {

/// One window's tags. Any thread may use it.
class CRecordTag : public CService<PlaybackLogical::IRecordTag>
{
public:
    using CService::CService;
    void Start() override;

    int GetObjectId() const override { return m_iObjectId; }
    int AddTag(const PlaybackLogical::Tag_Info_t& tag) override;
    int DeleteTag(const PlaybackLogical::Tag_Info_t& tag) override;
    int QueryTag(const PlaybackLogical::TagQuery_t& query) override;
    std::vector<PlaybackLogical::Tag_Info_t> GetTagList(const std::string& strChannelId) const override;
    void GetTagQueryOption(bool& bAllTimes, bool& bWithUser) const override;

private:
    // Merges a change made elsewhere into m_vecTags, if its channel is among m_vecChannelIds.
    void OnChanged(const Site::TagChanged_t& event);

    const int m_iObjectId = NextRecordObjectId();
    // Guards the members below it; mutable so that const getters can lock it.
    mutable std::mutex m_mutex;
    // Channels of the last successful query. Changes in other channels are ignored.
    std::vector<std::string> m_vecChannelIds;
    std::vector<PlaybackLogical::Tag_Info_t> m_vecTags;
};

/// One window's locks. Any thread may use it.
class CRecordLock : public CService<PlaybackLogical::IRecordLock>
{
public:
    using CService::CService;
    void Start() override;

    int GetObjectId() const override { return m_iObjectId; }
    int AddLock(const PlaybackLogical::LockRequest_t& request) override;
    int DeleteLock(const PlaybackLogical::Lock_Info_t& lock) override;
    int QueryLock(const PlaybackLogical::LockQuery_t& query) override;
    PlaybackLogical::LockList_t GetLockList(const std::string& strChannelId) const override;
    void GetLockQueryOption(bool& bAllTimes) const override;

private:
    void OnChanged(const Site::LockChanged_t& event);
    // Expects times as text in seconds, so it must not be given its own result.
    PlaybackLogical::Lock_Info_t WithDates(PlaybackLogical::Lock_Info_t lock) const;

    const int m_iObjectId = NextRecordObjectId();
    mutable std::mutex m_mutex;
    // The single channel whose changes are followed, set by QueryLock and AddLock.
    std::string m_strChannelId;
    std::vector<PlaybackLogical::Lock_Info_t> m_vecLocks;
    int m_iLockIndex = -1; ///< of the last query's answer
};

} // namespace Logic
