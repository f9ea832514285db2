#pragma once

#include "api/Observer.h"
#include "api/playback/RecordRecords.h"

#include <QMetaType>

#include <string>
#include <vector>

// Tags and locks on recorded video. Requests return their sequence number.
namespace PlaybackLogical {

enum class TagNotice_e { OperationResult = 0, QueryResult = 2, ChangedByOther = 3 };

class IRecordTagObserver : public WyPluginAPI::IObserver
{
public:
    struct Param
    {
        TagNotice_e eKind = TagNotice_e::OperationResult;
        int iResult = -1;
        int iSequence = 0;
        int iObjectId = -1;
        Tag_Info_t tag;
    };

    virtual void OnNotify(const Param& param) = 0;
};

class IRecordTag : public WyPluginAPI::CObservable<IRecordTagObserver>
{
public:
    virtual ~IRecordTag() = default;
    virtual int GetObjectId() const = 0;

    virtual int AddTag(const Tag_Info_t& tag) = 0;
    virtual int DeleteTag(const Tag_Info_t& tag) = 0;
    virtual int QueryTag(const TagQuery_t& query) = 0;
    /// What the last query found, with later changes, for one channel or (empty) for all.
    virtual std::vector<Tag_Info_t> GetTagList(const std::string& strChannelId) const = 0;
    /// How this site wants tags to be asked for.
    virtual void GetTagQueryOption(bool& bAllTimes, bool& bWithUser) const = 0;
};

enum class LockNotice_e { OperationResult = 0, QueryResult = 1, Pushed = 2 };

class IRecordLockObserver : public WyPluginAPI::IObserver
{
public:
    struct Param
    {
        LockNotice_e eKind = LockNotice_e::OperationResult;
        int iResult = -1;
        int iSequence = 0;
        int iObjectId = -1;
        LockOperation_e eOperation = LockOperation_e::None;
        Lock_Info_t lock;
    };

    virtual void OnNotify(const Param& param) = 0;
};

/// What a lock query found.
struct LockList_t
{
    std::vector<Lock_Info_t> vecLocks;
    /// Of the entry that the last query answered with: -1 when it found nothing or failed, when the locks are those
    /// of a query before.
    int iIndex = -1;
};

/// Every change is also Pushed, to the object that made it too.
class IRecordLock : public WyPluginAPI::CObservable<IRecordLockObserver>
{
public:
    virtual ~IRecordLock() = default;
    virtual int GetObjectId() const = 0;

    virtual int AddLock(const LockRequest_t& request) = 0;
    virtual int DeleteLock(const Lock_Info_t& lock) = 0;
    virtual int QueryLock(const LockQuery_t& query) = 0;
    /// What the last query found, with later changes, for one channel or (empty) for all.
    virtual LockList_t GetLockList(const std::string& strChannelId) const = 0;
    /// How this site wants locks to be asked for.
    virtual void GetLockQueryOption(bool& bAllTimes) const = 0;
};

} // namespace PlaybackLogical

Q_DECLARE_METATYPE(PlaybackLogical::IRecordTagObserver::Param)
Q_DECLARE_METATYPE(PlaybackLogical::IRecordLockObserver::Param)
