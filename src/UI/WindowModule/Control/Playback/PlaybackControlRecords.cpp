/*
 * Answers questions about the records held by m_pRecordQuery, takes in records that the host
 * supplies, and gets their preview pictures. Supplied records pass through TakeRecords, which
 * stores them as if a query had been answered, so that the look-ups work on them as well. After
 * the list changes, UpdateRecordTimeRange has to run, because the range in m_info is derived from
 * it. The picture paths meet in RequestThumbnail, which shows a cached picture at once or leaves
 * it to OnVideoThumbCreate, where only the key asked for last is accepted.
 */
#include "WindowModule/Control/PlaybackControl.h"

#include "api/ResultCode.h"
#include "api/group/GroupManager.h"
#include "base/Log.h"
#include "facade/InterfaceSetManager.h"
#include "facade/VideoThumbListManager.h"

#include <QFile>
#include <QPixmap>

namespace WindowModule {

using namespace PlaybackLogical;

// Look-ups

bool CPlaybackControl::HasRecord() const
{
    return m_pRecordQuery && m_pRecordQuery->HasRecord();
}

std::vector<Record_Info> CPlaybackControl::GetRecordList() const
{
    return m_pRecordQuery ? m_pRecordQuery->GetRecordList() : std::vector<Record_Info>();
}

std::vector<Record_Info> CPlaybackControl::GetRecordsAtPlayTime() const
{
    QueryRecFileSet set;
    if (!GetRecordAtTimeByKind(GetPlayTime(), VideoLogical::StreamType_e::Any, set, m_info.bBackward))
        return {};
    std::vector<Record_Info> vecRecords;
    // The look-up can give several entries for one time; their records are joined in entry order.
    for (const QueryRecEntry_t& entry : set.vecEntries)
        vecRecords.insert(vecRecords.end(), entry.vecRecords.begin(), entry.vecRecords.end());
    return vecRecords;
}

std::optional<Record_Info> CPlaybackControl::FindRecord(int64_t tTime, bool bBackward) const
{
    QueryRecFileSet set;
    if (!GetRecordAtTimeByKind(tTime, VideoLogical::StreamType_e::Any, set, bBackward))
        return std::nullopt;
    // Relies on a successful look-up giving at least one entry with a record; at() would throw
    // otherwise.
    return set.vecEntries.at(0).vecRecords.at(0);
}

bool CPlaybackControl::HasRecordAtTime(int64_t tTime, bool bBackward) const
{
    return FindRecord(tTime, bBackward).has_value();
}

// Without a query object this gives false and leaves tFound untouched, so callers must check the
// result before using the time. The two section look-ups below behave the same way.
bool CPlaybackControl::FindNearestRecordTime(int64_t tTime, int64_t& tFound, bool bBackward) const
{
    return m_pRecordQuery && m_pRecordQuery->FindNearestRecordTime(tTime, tFound, bBackward);
}

bool CPlaybackControl::GetPrevRecordSection(int64_t tTime, int64_t& tBegin, int64_t& tEnd) const
{
    return m_pRecordQuery && m_pRecordQuery->GetPrevRecordSection(tTime, tBegin, tEnd);
}

bool CPlaybackControl::GetNextRecordSection(int64_t tTime, int64_t& tBegin, int64_t& tEnd) const
{
    return m_pRecordQuery && m_pRecordQuery->GetNextRecordSection(tTime, tBegin, tEnd);
}

// Ranges

void CPlaybackControl::UpdateRecordTimeRange()
{
    const std::vector<Record_Info> vecRecords = GetRecordList();
    // The first record is taken as the earliest. An empty list sets both ends to 0.
    m_info.tRangeBegin = vecRecords.empty() ? 0 : vecRecords.front().tBegin;
    m_info.tRangeEnd = 0;
    // The record that starts last need not end last: 100 to 500 followed by 200 to 300 gives an
    // end of 500, not 300.
    for (const Record_Info& record : vecRecords)
        m_info.tRangeEnd = std::max(m_info.tRangeEnd, record.tEnd);
}

// Judges the span of the records in the list, while AreRecordTimesAcrossDstChange uses the first
// and last times kept from the query's answers.
bool CPlaybackControl::IsRangeAcrossDstChange() const
{
    return IsAcrossDstChange(m_info.tRangeBegin, m_info.tRangeEnd);
}

bool CPlaybackControl::AreRecordTimesAcrossDstChange() const
{
    return IsAcrossDstChange(m_info.uFirstRecordTime, m_info.uLastRecordTime);
}

bool CPlaybackControl::IsAcrossDstChange(int64_t tFirst, int64_t tLast) const
{
    const auto device = FindDevice();
    // An unknown device counts as having no daylight time.
    if (!device || !device->stuTimeZone.HasDaylightTime())
        return false;

    // One second is added on either side so that a change exactly at an edge is noticed: for a
    // range beginning at 1000, second 999 is tested, which still lies before a change at 1000.
    const int64_t tBefore = tFirst - 1;
    const int64_t tAfter = tLast + 1;
    const auto year = [](int64_t tTime) { return QDateTime::fromSecsSinceEpoch(tTime).date().year(); };
    // Two different years count as across a change even when daylight time is the same at both
    // ends.
    return year(tBefore) != year(tAfter)
           || device->stuTimeZone.IsDaylightTime(tBefore) != device->stuTimeZone.IsDaylightTime(tAfter);
}

void CPlaybackControl::GetDragQueryRange(int64_t tTime, bool bForward, int64_t tLastTime, int64_t& tBegin,
                                         int64_t& tEnd) const
{
    const TimeRange_t range = m_segments.GetQueryRangeForTime(tTime, bForward, tLastTime);
    tBegin = range.tBegin;
    tEnd = range.tEnd;
}

// The value is the stream type of the current query set as a number, or 0 without a query object.
int CPlaybackControl::GetRecordQueryState() const
{
    return m_pRecordQuery ? int(m_pRecordQuery->GetQueryInfo().eStreamType) : 0;
}

void CPlaybackControl::DelRecordForInMaxRecordTime(int64_t tTime)
{
    // The segments decide what is kept and are asked even without a query object. The records
    // themselves are cut below to match.
    const TimeRange_t kept = m_segments.DelReocrdForInMaxRecordTime(tTime);
    // The end first.
    KLOG_INFO("DelReocrdForInMaxRecordTime %s %s", QueryTimeText(kept.tEnd).constData(),
              QueryTimeText(kept.tBegin).constData());
    // An unknown range leaves the records alone instead of cutting them to meaningless limits.
    if (kept.IsKnown() && m_pRecordQuery) {
        m_pRecordQuery->KeepRecordsBetween(kept.tBegin, kept.tEnd);
        UpdateRecordTimeRange();
    }
}

// Records that the host hands in

int CPlaybackControl::SetRecordFileList(const std::string& strChannelId, const std::vector<Record_Info>& vecRecords)
{
    if (!m_pRecordQuery || vecRecords.empty())
        return WndResult_InvalidWnd;

    // Must come before TakeRecords, which files the records under the channel id in m_info.
    m_info.strChannelId = strChannelId;
    RefreshChannelInfo();
    m_info.eSource = vecRecords.front().eSource;
    m_info.eStreamType = vecRecords.front().eStreamType;
    // The source and stream type of the first record stand for the whole list. Without a status, a
    // cached picture is shown and the play status is left alone.
    RequestThumbnail(TakeRecords(vecRecords), std::nullopt);
    return WndResult_Ok;
}

int CPlaybackControl::SetPlayRecordFile(const SyncPlaybackItem& file)
{
    // A continued item is accepted without touching the records or ranges already set.
    if (file.bContinue)
        return WndResult_Ok;
    if (!m_pRecordQuery)
        return WndResult_InvalidWnd;

    const QueryRecFileSet set = TakeRecordFile(file);
    // TakeRecordFile has just recalculated the record range, so these lines must follow it. The
    // play range then covers the whole file.
    m_info.tPlayBegin = m_info.tRangeBegin;
    m_info.tPlayEnd = m_info.tRangeEnd;
    if (!GetInterfaceSetManager() || !GetInterfaceSetManager()->GetGroupManager())
        return WndResult_InvalidWnd;
    if (m_info.strDeviceName.empty()) {
        // A cloud file may name its device where a channel would stand.
        GroupLogical::DeviceInfo_t device;
        // The channel id is tried as a device code here, and the name stays empty if no device is
        // found.
        if (const auto pGroup = Group(); pGroup && pGroup->GetDevInfoByCode(file.strChannelId, device))
            m_info.strDeviceName = device.strName;
    }
    if (m_pPlayback)
        m_pPlayback->SetPlayRange(m_info.tRangeBegin, m_info.tRangeEnd);
    if (!file.bNoThumbnail)
        RequestThumbnail(set, PlayStatus_Playing);
    return WndResult_Ok;
}

QueryRecFileSet CPlaybackControl::TakeRecordFile(const SyncPlaybackItem& file)
{
    const Record_Info record = file.ToRecord();
    m_info.strChannelId = file.strChannelId;
    RefreshChannelInfo();
    m_info.eSource = record.eSource;
    m_info.strFilePath = m_info.strFileName = file.strFilePath;
    m_info.iFileLength = file.iLength;
    m_info.bRecordsKnown = file.bRecordsKnown;
    if (!file.strKey.empty())
        m_strFileKey = file.strKey;
    return TakeRecords({record});
}

// Turns a list into the answer of a finished query. The list must not be empty and the query
// object must exist; both callers check this first.
QueryRecFileSet CPlaybackControl::TakeRecords(const std::vector<Record_Info>& vecRecords)
{
    QueryRecFileSet set;
    set.eSource = vecRecords.front().eSource;
    // The range runs from the begin of the first record to the end of the last in the given order:
    // 100 to 200 and 300 to 400 give 100 to 400.
    set.tBegin = m_info.tQueryBegin = vecRecords.front().tBegin;
    set.tEnd = m_info.tQueryEnd = vecRecords.back().tEnd;
    set.vecEntries = {
        {m_info.strChannelId, ResultCode::Success, vecRecords, set.tBegin, set.tEnd, set.tBegin, set.tEnd}};

    // The segments and the awaited number are dropped before the new set goes in, so an answer
    // still on its way cannot replace the supplied records.
    m_segments.Clear();
    m_iRecordSequence = -1;
    m_pRecordQuery->SetQueryInfo(set);
    // Reads the list back from the query object, so it has to follow SetQueryInfo.
    UpdateRecordTimeRange();
    return set;
}

// Thumbnails

void CPlaybackControl::GetRecordAtTime(int64_t tTime, bool bUnchecked)
{
    if (!m_pRecordQuery)
        return;

    QueryRecFileSet set;
    if (!m_pRecordQuery->GetRecordAtTime(tTime, set) || set.vecEntries.empty()) {
        // A picture still being made for an earlier time must not replace the empty one.
        m_strThumbnailKey.clear();
        emit SignalGeneralPlaybackEvent(PlaybackEvent_Thumbnail, QPixmap());
        emit SignalGeneralPlaybackEvent(PlaybackEvent_Status, PlayStatus_Stopped);
        return;
    }
    QueryRecEntry_t& first = set.vecEntries.front();
    // GetSeekFrame turns away an entry with an error code, but records that were found can be
    // shown whatever their query returned. Only the local copy is changed.
    if (!first.vecRecords.empty())
        first.iErrorCode = ResultCode::Success;
    // The unchecked way skips the tests for user, group and device and needs nothing but a record.
    if (bUnchecked)
        GetSeekFrameEx(set);
    else
        GetSeekFrame(set);
}

int CPlaybackControl::GetSeekFrame(const QueryRecFileSet& set)
{
    const auto* pFacade = GetInterfaceSetManager();
    const auto pGroup = Group();
    if (!pFacade || !pFacade->GetUserManager() || !pGroup)
        return WndResult_Failed;

    // An empty set is treated as having no records, which also keeps the front() calls below from
    // running on an empty list.
    const int iCode = set.vecEntries.empty() ? ResultCode::NoRecords : set.vecEntries.front().iErrorCode;
    // Only a whole, successful answer with a record leads to a picture. Having nothing to show is
    // not an error, so the result is still Ok.
    if (iCode != ResultCode::Success || set.iAppendIndex != -1 || set.vecEntries.front().vecRecords.empty())
        return WndResult_Ok;

    const std::string& strChannelId = set.vecEntries.front().strChannelId;
    GroupLogical::DeviceInfo_t device;
    // The look-up only confirms that the channel belongs to a known device; the details found are
    // not used.
    if (!pGroup->GetDevInfoByChnID(strChannelId, device)) {
        KLOG_ERROR("pGroupManager->GetDevInfoByChnID failed. CameraId:%s", strChannelId.c_str());
        return WndResult_Ok;
    }
    RequestThumbnail(set, PlayStatus_Stopped);
    return WndResult_Ok;
}

void CPlaybackControl::GetSeekFrameEx(const QueryRecFileSet& set)
{
    if (!set.vecEntries.empty() && !set.vecEntries.front().vecRecords.empty())
        RequestThumbnail(set, PlayStatus_Stopped);
}

void CPlaybackControl::ShowFirstThumbnail(const QueryRecFileSet& set)
{
    if (!m_segments.IsFirstRecordPending() || set.vecEntries.empty() || set.vecEntries.front().vecRecords.empty())
        return;
    m_segments.SetFirstRecordShown(true);

    // The record at the play time may have been still growing when its picture was cached.
    QueryRecFileSet atTime;
    const int64_t tTime = m_info.tRequestedPlayTime;
    // The record at the exact time is tried first, then one near it. Its cached file is removed
    // before the request below, so that an outdated picture is not found again. A time of 0 means
    // that none was asked for.
    if (tTime > 0
        && (m_pRecordQuery->GetRecordAtTime(tTime, atTime) || m_pRecordQuery->GetRecordNearTime(tTime, atTime)))
        QFile::remove(Vicore::CVideoThumbListManager::CachePath(Vicore::CVideoThumbListManager::CacheKey(atTime)));
    RequestThumbnail(set, PlayStatus_Stopped);
}

void CPlaybackControl::RequestThumbnail(const QueryRecFileSet& set, std::optional<PlayStatus_e> eCachedStatus)
{
    // The manager is created at the first request and connected only then, so each notice arrives
    // once. As its parent, this control deletes it.
    if (!m_pThumbnails) {
        using Vicore::CVideoThumbListManager;
        m_pThumbnails = new CVideoThumbListManager(this);
        m_pThumbnails->InitModule(GetInterfaceSetManager(), m_info.iSessionId);
        connect(m_pThumbnails, &CVideoThumbListManager::sgnVideoThumbCreate, this,
                &CPlaybackControl::OnVideoThumbCreate);
        connect(m_pThumbnails, &CVideoThumbListManager::sgnVideoThumbCreateFailed, this,
                &CPlaybackControl::OnVideoThumbCreateFailed);
    }
    QueryRecFileSet request = set;
    // Only the first entry is needed. Taking the smaller size keeps an empty set empty, where a
    // plain resize to 1 would add a blank entry.
    request.vecEntries.resize(std::min<size_t>(request.vecEntries.size(), 1));
    // Replaces the key of the previous request, so a picture that is finished late for that one is
    // ignored.
    m_strThumbnailKey = m_pThumbnails->CreateVideoThumbEx(request);

    // A cached picture is there at once, and no notice follows.
    const QPixmap picture = m_pThumbnails->GetVideoThumb(m_strThumbnailKey);
    // No picture yet means that it is still being made and will come through OnVideoThumbCreate.
    if (picture.isNull())
        return;
    emit SignalGeneralPlaybackEvent(PlaybackEvent_Thumbnail, picture);
    if (eCachedStatus)
        emit SignalGeneralPlaybackEvent(PlaybackEvent_Status, *eCachedStatus);
}

void CPlaybackControl::OnVideoThumbCreate(const QString& strKey)
{
    // The window may have been closed or have asked for another picture in the meantime.
    if (!m_pThumbnails || strKey != m_strThumbnailKey || !IsInUse())
        return;
    emit SignalGeneralPlaybackEvent(PlaybackEvent_Thumbnail, m_pThumbnails->GetVideoThumb(strKey));
    // A picture that arrives during playback must not mark the window as stopped.
    if (!IsPlaying())
        emit SignalGeneralPlaybackEvent(PlaybackEvent_Status, PlayStatus_Stopped);
}

void CPlaybackControl::OnVideoThumbCreateFailed(int iCode)
{
    const bool bGeneralFailure = iCode == ResultCode::ThumbnailFailed;
    // A general failure is not shown after the notice of an unsupported record, which has already
    // told the user more.
    if (!IsInUse() || iCode == ResultCode::PlaybackBusy || (bGeneralFailure && m_bUnsupportedShown))
        return;

    // Each code that gets this far sets the flag anew. After an unsupported record a general
    // failure is dropped; once a different code has been shown, the flag is false and a general
    // failure is shown again.
    m_bUnsupportedShown = iCode == ResultCode::RecordUnsupported;
    const QString strText = UnderChannelName(bGeneralFailure ? tr("Failed to get the thumbnail") : ErrorText(iCode));
    if (m_bUnsupportedShown)
        emit SignalGeneralPlaybackEvent(PlaybackEvent_HostMessage, strText);
    else
        ShowMessage(strText, true);
}

} // namespace WindowModule
