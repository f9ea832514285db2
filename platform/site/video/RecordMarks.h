#pragma once

#include "api/playback/RecordRecords.h"
#include "site/Module.h"

namespace Site {

/// Event: a tag was added or deleted, as its eOperation says.
struct TagChanged_t
{
    PlaybackLogical::Tag_Info_t tag;
    const void* pAuthor = nullptr; ///< only tells the author's own change from the others'
};

/// Event
struct LockChanged_t
{
    PlaybackLogical::LockOperation_e eOperation;
    PlaybackLogical::Lock_Info_t lock;
};

/// The tags and locks that users put on recorded video. A lock's times are decimal seconds here.
class CRecordMarks : public CModule
{
public:
    using CModule::CModule;

    const char* Schema() const override;

    /// Returns the tag with its id.
    PlaybackLogical::Tag_Info_t AddTag(PlaybackLogical::Tag_Info_t tag, const void* pAuthor);
    /// Throws NotFound unless the channel has that tag.
    PlaybackLogical::Tag_Info_t DeleteTag(const std::string& strChannelId, int iTagId, const void* pAuthor);
    std::vector<PlaybackLogical::Tag_Info_t> Tags(const std::string& strChannelId, std::int64_t tBegin,
                                                  std::int64_t tEnd) const;

    PlaybackLogical::Lock_Info_t AddLock(const PlaybackLogical::LockItem_t& item,
                                         const PlaybackLogical::LockRequest_t& request);
    /// Throws LockAlreadyDeleted.
    void DeleteLock(const std::string& strChannelId, int iLockId);
    std::vector<PlaybackLogical::Lock_Info_t> Locks(const std::string& strChannelId,
                                                    PlaybackLogical::RecordSource_e eSource, std::int64_t tBegin,
                                                    std::int64_t tEnd) const;
};

} // namespace Site
