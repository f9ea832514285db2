/*
 * Carries out a window's requests to add, delete and query record tags and locks, and keeps the
 * last answers for reading. Each request prepares a notice, checks the channel right and then
 * calls the site's CRecordMarks. Changes arrive as events after Start has subscribed, and
 * OnChanged merges those of the watched channels into the kept list. Site calls are made without
 * the mutex, which is held only while the kept state is touched.
 */
#include "logic/playback/RecordMarks.h"

#include "logic/group/Group.h"
#include "site/video/RecordMarks.h"

#include <QDateTime>

#include <limits>

using namespace PlaybackLogical;
using GroupLogical::ChannelRight_e;

namespace Logic {

namespace {

// A negative end means no upper limit: -1 becomes the largest int64_t, while 0 stays 0.
int64_t EndOfQuery(int64_t tEnd)
{
    return tEnd < 0 ? std::numeric_limits<int64_t>::max() : tEnd;
}

// An empty channel id selects the marks of all channels. The order of the list is kept.
template <class Mark>
std::vector<Mark> OfChannel(const std::vector<Mark>& vecMarks, const std::string& strChannelId)
{
    std::vector<Mark> vecFound;
    std::copy_if(vecMarks.begin(), vecMarks.end(), std::back_inserter(vecFound),
                 [&](const Mark& mark) { return strChannelId.empty() || mark.strChannelId == strChannelId; });
    return vecFound;
}

/// Puts a changed mark in the place of its old self, or only takes that away.
template <class Mark>
void Update(std::vector<Mark>& vecMarks, int Mark::*pId, const Mark& changed, bool bExists)
{
    const auto isSame = [&](const Mark& mark) { return mark.*pId == changed.*pId; };
    // Erasing first makes the same code serve new and changed marks, and an id never appears
    // twice. With ids 4, 7, 9 and a changed 7, the result is 4, 9, 7 if it exists and 4, 9 if not.
    vecMarks.erase(std::remove_if(vecMarks.begin(), vecMarks.end(), isSame), vecMarks.end());
    if (bExists)
        vecMarks.push_back(changed);
}

} // namespace

void CRecordTag::Start()
{
    Subscribe<Site::TagChanged_t>([this](const auto& event) { OnChanged(event); });
}

int CRecordTag::AddTag(const Tag_Info_t& tag)
{
    Param answer = {TagNotice_e::OperationResult, 0, 0, m_iObjectId, tag};
    answer.tag.eOperation = TagOperation_e::Add;
    return Request(answer, [this](Site::CSite& site, Param& done) {
        RequireChannelRight(Session(), done.tag.strChannelId, ChannelRight_e::Tag);
        // The name of the signed-in user replaces whatever the caller put into the tag.
        done.tag.strUserName = Session().User().strName;
        // Passing this as the author lets OnChanged skip the event for this change, which the
        // answer already reports. The tag that comes back replaces the one sent, and its iTagId is
        // what Update goes by.
        done.tag = site.Module<Site::CRecordMarks>().AddTag(done.tag, this);
        // Locked only after the site has answered. OnChanged takes the same non-recursive mutex,
        // so holding it across the call could block an event raised meanwhile.
        const std::lock_guard lock(m_mutex);
        Update(m_vecTags, &Tag_Info_t::iTagId, done.tag, true);
    });
}

int CRecordTag::DeleteTag(const Tag_Info_t& tag)
{
    Param answer = {TagNotice_e::OperationResult, 0, 0, m_iObjectId, tag};
    answer.tag.eOperation = TagOperation_e::Delete;
    return Request(answer, [this](Site::CSite& site, Param& done) {
        RequireChannelRight(Session(), done.tag.strChannelId, ChannelRight_e::Tag);
        // Only channel and id identify the tag to the site. The tag it returns goes into the
        // answer and names the entry to remove.
        done.tag = site.Module<Site::CRecordMarks>().DeleteTag(done.tag.strChannelId, done.tag.iTagId, this);
        const std::lock_guard lock(m_mutex);
        Update(m_vecTags, &Tag_Info_t::iTagId, done.tag, false);
    });
}

int CRecordTag::QueryTag(const TagQuery_t& query)
{
    return Request({TagNotice_e::QueryResult, 0, 0, m_iObjectId, {}}, [this, query](Site::CSite& site, Param&) {
        // Collected apart from m_vecTags, so a failure in any channel leaves the previous list and
        // its channels in place.
        std::vector<Tag_Info_t> vecTags;
        for (const std::string& strChannelId : query.vecChannelIds) {
            RequireChannelRight(Session(), strChannelId, ChannelRight_e::Playback);
            for (Tag_Info_t& tag :
                 site.Module<Site::CRecordMarks>().Tags(strChannelId, query.tBegin, EndOfQuery(query.tEnd))) {
                if (query.strUserId.empty() || tag.strUserId == query.strUserId)
                    vecTags.push_back(std::move(tag));
            }
        }
        const std::lock_guard lock(m_mutex);
        // These ids also decide which later changes OnChanged lets through, so they must change
        // together with the list.
        m_vecChannelIds = query.vecChannelIds;
        m_vecTags = std::move(vecTags);
    });
}

std::vector<Tag_Info_t> CRecordTag::GetTagList(const std::string& strChannelId) const
{
    const std::lock_guard lock(m_mutex);
    return OfChannel(m_vecTags, strChannelId);
}

void CRecordTag::GetTagQueryOption(bool& bAllTimes, bool& bWithUser) const
{
    // Records are asked for segment by segment, and each query here replaces the last.
    bAllTimes = true;
    bWithUser = false;
}

void CRecordTag::OnChanged(const Site::TagChanged_t& event)
{
    const std::lock_guard lock(m_mutex);
    // The author has its own answer already. Before the first successful query no channel is
    // watched, and every event is dropped here.
    if (event.pAuthor == this
        || std::count(m_vecChannelIds.begin(), m_vecChannelIds.end(), event.tag.strChannelId) == 0)
        return;
    // An operation other than Add takes the tag out of the list. The list is changed before the
    // notice goes out.
    Update(m_vecTags, &Tag_Info_t::iTagId, event.tag, event.tag.eOperation == TagOperation_e::Add);
    Notify({TagNotice_e::ChangedByOther, 0, 0, m_iObjectId, event.tag});
}

void CRecordLock::Start()
{
    Subscribe<Site::LockChanged_t>([this](const auto& event) { OnChanged(event); });
}

int CRecordLock::AddLock(const LockRequest_t& request)
{
    Param answer = {LockNotice_e::OperationResult, 0, 0, m_iObjectId, LockOperation_e::Lock, {}};
    // The answer names the first item's channel until a lock has been made; without items it stays
    // empty.
    answer.lock.strChannelId = request.vecItems.empty() ? std::string() : request.vecItems.front().strChannelId;
    answer.lock.iSessionId = Session().Id();
    // The request is copied because the caller's reference need not outlive this method, and
    // mutable lets the copy take the user's name.
    return Request(answer, [this, signedRequest = request](Site::CSite& site, Param& done) mutable {
        signedRequest.strUserName = Session().User().strName;
        for (const LockItem_t& item : signedRequest.vecItems) {
            RequireChannelRight(Session(), item.strChannelId, ChannelRight_e::LockRecord);
            // Overwritten for each item, so after three items the answer holds the third lock.
            // m_vecLocks isn't changed here; that is left to OnChanged.
            done.lock = WithDates(site.Module<Site::CRecordMarks>().AddLock(item, signedRequest));
            const std::lock_guard lock(m_mutex);
            m_strChannelId = item.strChannelId;
        }
    });
}

int CRecordLock::DeleteLock(const Lock_Info_t& lock)
{
    return Request({LockNotice_e::OperationResult, 0, 0, m_iObjectId, LockOperation_e::Unlock, lock},
                   [this, lock](Site::CSite& site, Param&) {
                       RequireChannelRight(Session(), lock.strChannelId, ChannelRight_e::LockRecord);
                       // The kept list is left as it is. OnChanged removes the lock when the event
                       // for it arrives.
                       site.Module<Site::CRecordMarks>().DeleteLock(lock.strChannelId, lock.iLockId);
                   });
}

int CRecordLock::QueryLock(const LockQuery_t& query)
{
    return Request({LockNotice_e::QueryResult, 0, 0, m_iObjectId, {}, {}}, [this, query](Site::CSite& site, Param&) {
        {
            // A query that fails leaves the locks of the one before, which answer nothing of this one.
            const std::lock_guard lock(m_mutex);
            m_iLockIndex = -1;
        }
        RequireChannelRight(Session(), query.strChannelId, ChannelRight_e::Playback);
        std::vector<Lock_Info_t> vecLocks = site.Module<Site::CRecordMarks>().Locks(
            query.strChannelId, query.eSource, query.tBegin, EndOfQuery(query.tEnd));
        for (Lock_Info_t& found : vecLocks)
            found = WithDates(found);
        const std::lock_guard lock(m_mutex);
        m_strChannelId = query.strChannelId;
        // Points at the first lock found, or is -1 when the query found none.
        m_iLockIndex = vecLocks.empty() ? -1 : 0;
        m_vecLocks = std::move(vecLocks);
    });
}

LockList_t CRecordLock::GetLockList(const std::string& strChannelId) const
{
    const std::lock_guard lock(m_mutex);
    // List and index are read under one lock, so both belong to the same query.
    return {OfChannel(m_vecLocks, strChannelId), m_iLockIndex};
}

void CRecordLock::GetLockQueryOption(bool& bAllTimes) const
{
    // As for tags.
    bAllTimes = true;
}

void CRecordLock::OnChanged(const Site::LockChanged_t& event)
{
    const std::lock_guard lock(m_mutex);
    // One channel is watched at a time, the one last queried or locked.
    if (event.lock.strChannelId != m_strChannelId)
        return;
    Update(m_vecLocks, &Lock_Info_t::iLockId, WithDates(event.lock), event.eOperation == LockOperation_e::Lock);

    Param notice = {LockNotice_e::Pushed, 0, 0, m_iObjectId, event.eOperation, event.lock};
    notice.lock.iSessionId = Session().Id();
    Notify(notice);
}

// Turns both times from seconds written as text into local ISO dates and stamps the session id. It
// must run just once on a lock: std::stoll would read a finished date such as 2024-05-01T10:00:00
// as the number 2024. Text that doesn't begin with a number, including empty text, makes it throw.
Lock_Info_t CRecordLock::WithDates(Lock_Info_t lock) const
{
    for (std::string* pTime : {&lock.strBeginTime, &lock.strEndTime})
        *pTime = QDateTime::fromSecsSinceEpoch(std::stoll(*pTime)).toString(Qt::ISODate).toStdString();
    lock.iSessionId = Session().Id();
    return lock;
}

} // namespace Logic
