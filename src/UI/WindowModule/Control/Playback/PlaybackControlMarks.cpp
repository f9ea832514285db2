#include "WindowModule/Control/PlaybackControl.h"

#include "api/ResultCode.h"
#include "api/group/GroupManager.h"
#include "api/user/UserRecords.h"
#include "base/Log.h"
#include "facade/InterfaceSetManager.h"
#include "facade/TimeConvert.h"

namespace WindowModule {

using namespace PlaybackLogical;
using UserLogical::CurrentLoginInfo_t;

void CPlaybackControl::QueryTagsAndLocks(const RecordNotice& notice)
{
    if (!m_bQueryTagLock)
        return;

    // The answer takes the place of the last one, so it must cover the earlier segments too.
    const QueryRecFileSet set = m_pRecordQuery->GetQueryInfo();
    const TimeRange_t range{std::min(notice.tBegin, set.tBegin), std::max(notice.tEnd, set.tEnd)};

    if (notice.eSource == RecordSource_e::Centre && m_pRecordLock) {
        bool bAllTimes = false;
        m_pRecordLock->GetLockQueryOption(bAllTimes);
        const TimeRange_t asked = bAllTimes ? TimeRange_t() : range;
        m_iLockSequence = m_pRecordLock->QueryLock({notice.strChannelId, notice.eSource, asked.tBegin, asked.tEnd});
    }

    if (!m_pRecordTag)
        return;
    bool bAllTimes = false;
    bool bWithUser = true;
    m_pRecordTag->GetTagQueryOption(bAllTimes, bWithUser);
    const TimeRange_t asked = bAllTimes ? TimeRange_t() : range;
    const std::string strUserId = bWithUser ? FindLogin().value_or(CurrentLoginInfo_t()).strUserId : std::string();
    m_iTagSequence = m_pRecordTag->QueryTag({{notice.strChannelId}, strUserId, asked.tBegin, asked.tEnd});
}

// Tags

int CPlaybackControl::AddTag(const std::string& strName, const std::string& strText, int64_t tTime,
                             int64_t iSecondsBefore, int64_t iSecondsAfter)
{
    if (!GetInterfaceSetManager() || !GetInterfaceSetManager()->GetUserManager() || !m_pRecordTag || !m_pPlayback)
        return WndResult_InvalidWnd;

    const CurrentLoginInfo_t login = FindLogin().value_or(CurrentLoginInfo_t());
    Tag_Info_t tag;
    tag.eOperation = TagOperation_e::Add;
    tag.strChannelId = m_info.strChannelId;
    tag.strName = strName;
    tag.strText = strText;
    tag.tTime = tTime;
    tag.iSecondsBefore = iSecondsBefore;
    tag.iSecondsAfter = iSecondsAfter;
    tag.strUserId = login.strUserId;
    tag.strUserName = login.strUserName;
    tag.tCreated = QDateTime::currentSecsSinceEpoch();
    return m_pRecordTag->AddTag(tag);
}

std::vector<Tag_Info_t> CPlaybackControl::GetTagList() const
{
    return m_pRecordTag && IsInUse() ? m_pRecordTag->GetTagList(m_info.strChannelId) : std::vector<Tag_Info_t>();
}

void CPlaybackControl::OnNotifyRecordTagState(const TagNotice& notice)
{
    if (!m_pRecordTag)
        return;
    const bool bOwn = notice.iObjectId == m_pRecordTag->GetObjectId();
    const bool bSuccess = notice.iResult == ResultCode::Success;
    const TagOperation_e eOperation = notice.tag.eOperation;

    switch (notice.eKind) {
    case TagNotice_e::OperationResult:
        if (!bOwn)
            return;
        if (eOperation == TagOperation_e::Delete)
            return OnDeleteTagResult(notice.iResult, notice.tag, true);
        if (eOperation != TagOperation_e::Add)
            return;
        ShowMessage(bSuccess ? tr("Successfully tagged.") : ErrorText(notice.iResult, tr("Failed to add the tag")));
        if (bSuccess)
            Report(PlaybackCtrlEvent_TagResult, int(eOperation), uint(notice.tag.iTagId));
        return;
    case TagNotice_e::QueryResult:
        // What the query found, for every channel it covered.
        if (bOwn && notice.iSequence == m_iTagSequence && bSuccess && !m_pRecordTag->GetTagList({}).empty())
            Report(PlaybackCtrlEvent_TagResult, int(TagOperation_e::None));
        return;
    case TagNotice_e::ChangedByOther:
        KLOG_INFO("STATE_TAG_CHANGE_BY_OTHER,cameraId = %s,operateType = %d", notice.tag.strChannelId.c_str(),
                  int(eOperation));
        if (bOwn && eOperation == TagOperation_e::Delete)
            OnDeleteTagResult(notice.iResult, notice.tag, false);
        return;
    }
}

void CPlaybackControl::OnDeleteTagResult(int iResult, const Tag_Info_t& tag, bool bShowError)
{
    if (iResult == ResultCode::Success)
        Report(PlaybackCtrlEvent_TagResult, int(TagOperation_e::Delete), uint(tag.iTagId));
    else if (bShowError)
        ShowMessage(ErrorText(iResult, tr("Failed to delete the tag")));
}

// Locks

int CPlaybackControl::LockRecord(int64_t tBegin, int64_t tEnd)
{
    if (!GetInterfaceSetManager() || !GetInterfaceSetManager()->GetUserManager())
        return WndResult_InvalidWnd;
    if (tEnd < tBegin) {
        ShowMessage(tr("Failed to lock: Invalid lock range."));
        return WndResult_InvalidWnd;
    }
    if (!m_pRecordLock || !HasRecord())
        return WndResult_InvalidWnd;
    if (GroupLogical::IsCascadedId(m_info.strChannelId)) {
        ShowMessage(tr("Does not support cascading of devices."));
        return WndResult_Failed;
    }

    // A login record that cannot be read leaves the user's texts empty; the site still checks the right.
    const CurrentLoginInfo_t login = FindLogin().value_or(CurrentLoginInfo_t());
    const QString strFormat = Vicore::CTimeConvert::GetInstance().GetConfigTimeForamt();
    LockRequest_t request;
    request.vecItems = {{m_info.strChannelId, tBegin, tEnd}};
    request.eSource = m_info.eSource;
    request.strUserId = login.strUserId;
    request.strUserName = login.strUserName;
    request.strLockTime = QDateTime::currentDateTime().toString(strFormat).toStdString();
    return m_pRecordLock->AddLock(request);
}

void CPlaybackControl::GetLockListForWindow(std::vector<Lock_Info_t>& vecOut) const
{
    if (!m_pRecordLock)
        return;
    if (PlaybackLogical::LockList_t list = m_pRecordLock->GetLockList(m_info.strChannelId); !list.vecLocks.empty())
        vecOut = std::move(list.vecLocks);
}

void CPlaybackControl::OnNotifyRecordLockState(const LockNotice& notice)
{
    if (!m_pRecordLock)
        return;
    const bool bOwn = notice.iObjectId == m_pRecordLock->GetObjectId();
    const bool bThisChannel = notice.lock.strChannelId == m_info.strChannelId;

    switch (notice.eKind) {
    case LockNotice_e::OperationResult:
        if (!bOwn || !bThisChannel)
            return;
        if (notice.eOperation == LockOperation_e::Lock)
            OnLockResult(notice.iResult, notice.lock);
        else if ((notice.eOperation == LockOperation_e::Unlock || notice.eOperation == LockOperation_e::Expire)
                 && notice.iResult == ResultCode::LockAlreadyDeleted)
            ShowMessage(tr("The lock video marking has been deleted by another user."));
        return;
    case LockNotice_e::QueryResult:
        // What the query found, for every channel it covered.
        if (bOwn && notice.iSequence == m_iLockSequence) {
            const PlaybackLogical::LockList_t list = m_pRecordLock->GetLockList({});
            if (!list.vecLocks.empty() && list.iIndex >= 0 && list.iIndex < int(list.vecLocks.size()))
                Report(PlaybackCtrlEvent_LockResult, int(LockOperation_e::None));
        }
        return;
    case LockNotice_e::Pushed:
        if (bThisChannel && notice.lock.eSource == m_info.eSource && notice.lock.iSessionId == QuerySessionId())
            OnLockPushed(notice);
        return;
    }
}

int CPlaybackControl::OnLockResult(int iResult, const Lock_Info_t& lock)
{
    if (iResult == ResultCode::Success)
        return iResult;

    QString strFallback = tr("Failed to lock video");
    GroupLogical::ChannelInfo_t channel;
    if (const auto pGroup = Vicore::GetGroup(GetInterfaceSetManager(), lock.iSessionId);
        pGroup && pGroup->GetChannelInfoByCode(lock.strChannelId, channel))
        strFallback.prepend(QString::fromStdString(channel.strName) + ' ');
    ShowMessage(ErrorText(iResult, strFallback));
    return iResult;
}

void CPlaybackControl::OnLockPushed(const LockNotice& notice)
{
    Lock_Info_t lock = notice.lock;
    if (lock.strBeginTime.find('-') == std::string::npos) {
        for (std::string* pTime : {&lock.strBeginTime, &lock.strEndTime}) {
            const qint64 tTime = Vicore::CTimeConvert::GetInstance().UtcTimeToTimeline(
                QByteArray::fromStdString(*pTime).toLongLong(), lock.strChannelId, m_info.iSessionId);
            *pTime = QDateTime::fromSecsSinceEpoch(tTime).toString(Qt::ISODate).toStdString();
        }
    }
    Report(PlaybackCtrlEvent_LockResult, int(notice.eOperation), QVariant::fromValue(lock));
}

} // namespace WindowModule
