/*
 * Sends the queries for a window's recordings and takes in their answers. QueryRecord readies
 * m_segments and the parameters, and SendRecordQuery hands them to m_pRecordQuery and keeps the
 * sequence number it gets back. Answers arrive in OnNotifyRecordDataState, which compares that
 * number, so that an answer to a replaced query is dropped. The handlers then bring m_info up to
 * date, let m_segments move on to the next part of the time range and report to the host. Month,
 * multi-channel and cloud file queries follow the same pattern, while a motion search is followed
 * through m_eSmartSearch instead.
 */
#include "WindowModule/Control/PlaybackControl.h"

#include "api/ResultCode.h"
#include "api/group/GroupManager.h"
#include "base/Log.h"
#include "facade/ErrorCode.h"
#include "facade/GlobalInfo.h"
#include "facade/InterfaceSetManager.h"

#include <QPointer>

namespace WindowModule {

using namespace PlaybackLogical;
using VideoLogical::StreamType_e;

namespace {

/// A segment that was searched, whether or not it held records.
bool IsAnswered(int iCode)
{
    return iCode == ResultCode::Success || iCode == ResultCode::NoRecords || iCode == ResultCode::RecordsReset;
}

// Looks through all entries, because the first segment can be empty while a later one holds
// records. An empty set gives false.
bool HasRecords(const QueryRecFileSet& set)
{
    return std::any_of(set.vecEntries.begin(), set.vecEntries.end(),
                       [](const QueryRecEntry_t& entry) { return !entry.vecRecords.empty(); });
}

// Regroups the entries into one list of records per channel, each in order of begin time, for the
// alarm link report.
AlarmLinkRecordFileMap RecordsByChannel(const QueryRecFileSet& set)
{
    AlarmLinkRecordFileMap channels;
    for (const QueryRecEntry_t& entry : set.vecEntries) {
        if (entry.iErrorCode != ResultCode::Success) {
            // A channel whose query did not succeed still gets a key, with an empty list.
            // try_emplace leaves records already gathered under that key untouched.
            channels.try_emplace(entry.strChannelId);
            continue;
        }
        // The linked channel comes first as the key: a record of channel A linked to B is filed
        // under B, and under A only when the link is empty.
        for (const Record_Info& record : entry.vecRecords)
            channels[record.strLinkChannelId.empty() ? record.strChannelId : record.strLinkChannelId].push_back(record);
    }
    for (auto& [strChannelId, vecRecords] : channels) {
        // Several entries can feed one channel, so the lists are sorted after all are gathered.
        // Records that begin together keep their order: begin times 100, 50, 100 become 50, 100,
        // 100 with the two 100s as they came.
        std::stable_sort(vecRecords.begin(), vecRecords.end(),
                         [](const Record_Info& a, const Record_Info& b) { return a.tBegin < b.tBegin; });
    }
    return channels;
}

} // namespace

// Records

int CPlaybackControl::QueryRecord(RecordQueryParam_t& param, bool bQueryTagLock, int64_t tPlayTime)
{
    // Checked before anything is changed, so a refused call leaves the segments and m_info of the
    // earlier query intact.
    if (!Group() || !m_pRecordQuery)
        return WndResult_InvalidWnd;
    m_segments.Init(GetInterfaceSetManager());
    if (!m_segments.StartQuery(param))
        return WndResult_InvalidWnd;
    m_segments.FillNextSegment(param, true);

    m_info.strChannelId = param.strChannelId;
    // A session id below 1 counts as not given: 0 or -1 falls back to the window's own session,
    // while 7 is kept.
    m_info.iQuerySessionId = param.iSessionId < 1 ? m_info.iSessionId : param.iSessionId;
    RefreshChannelInfo();
    m_bQueryTagLock = bQueryTagLock;
    if (!param.bContinue)
        TakeNewQuery(param, tPlayTime);

    const int iResult = SendRecordQuery(param);
    // A query that could not be sent gets no answer, so its error is handed to the segments here,
    // just as OnRecords does with the result of an answer.
    if (iResult != WndResult_Ok)
        m_segments.OnSegmentResult(iResult);
    return iResult;
}

// Stores what belongs to a new query only. QueryRecord skips this for a continued one, so stream
// type, event time and requested play time then stay as they were.
void CPlaybackControl::TakeNewQuery(const RecordQueryParam_t& param, int64_t tPlayTime)
{
    m_info.eStreamType = param.eStreamType;
    m_info.bStreamSwitch = param.bStreamOption;
    m_info.tEventTime = param.tPlayTime;
    // The event time above is overwritten even with 0, but the start time changes only for a real
    // time.
    if (param.tPlayTime > 0)
        m_info.tStartTime = param.tPlayTime;

    // For device records under this access type the requested time becomes 0 whatever tPlayTime
    // says. OnFirstAnswer then copies that 0 into the current time, and ShowFirstThumbnail skips
    // its look-up by time.
    const bool bStartsAtBegin =
        param.eSource == RecordSource_e::Device && m_info.iAccessType == GroupLogical::AccessType::NationalStandard;
    if (!param.bKeepPlayback)
        m_info.tRequestedPlayTime = bStartsAtBegin ? 0 : tPlayTime;
}

// Settles the source against what the device can deliver, then sends. It may change param.eSource,
// which the caller of QueryRecord sees as well, since param is passed by reference throughout.
int CPlaybackControl::SendRecordQuery(RecordQueryParam_t& param)
{
    const auto pGroup = Group();
    if (!pGroup || !m_pRecordQuery)
        return WndResult_InvalidWnd;

    if (const auto device = FindDevice(param.strChannelId); !device) {
        // With big data a channel's details may not be loaded yet. They are requested and the
        // query goes out regardless, without the check of the record location below; otherwise an
        // unknown device ends the query.
        if (!Vicore::CGlobalInfo::Instance().IsBigData())
            return WndResult_NoChannelDetail;
        pGroup->RequestDeviceInfo({GroupLogical::DeviceIdOfChannel(param.strChannelId)});
    } else if (device->eRecordLocation == GroupLogical::RecordLocation_e::ServerOnly) {
        // Such a device keeps its records on the server only, so asking the device alone is
        // refused, and asking all sources is narrowed to the centre.
        if (param.eSource == RecordSource_e::Device)
            return PlaybackResult_NoDeviceRecords;
        if (param.eSource == RecordSource_e::All)
            param.eSource = RecordSource_e::Centre;
    }

    KLOG_INFO("QueryRecord channel = %s(%s) begin time=%s end time=%s", param.strChannelId.c_str(),
              m_info.strChannelName.c_str(), QueryTimeText(param.tBegin).constData(),
              QueryTimeText(param.tEnd).constData());
    // The flag can only be switched on here: a query sent from within a segment callback sets it
    // even if the caller of QueryRecord passed false.
    m_bQueryTagLock = m_bQueryTagLock || m_segments.IsInQueryCallback();
    m_bKeepPlayState = param.bKeepPlayState;
    // From here on only notices with this number count as the answer; the number of an earlier
    // query is lost.
    m_iRecordSequence = m_pRecordQuery->QueryRecord(param);
    return WndResult_Ok;
}

// On success the return value is the sequence number of the query, not a WndResult code.
int CPlaybackControl::QueryRecordByText(const std::string& strFileName)
{
    if (!m_pRecordQuery || strFileName.empty())
        return WndResult_InvalidWnd;
    // A search by name has no segments, so those of an earlier query are dropped and cannot follow
    // up on its answer.
    m_segments.Clear();
    return m_iRecordSequence = m_pRecordQuery->QueryRecordByText(strFileName);
}

RecordQueryParam_t CPlaybackControl::GetRecordQueryParam() const
{
    RecordQueryParam_t param;
    param.strChannelId = m_info.strChannelId;
    param.iSessionId = QuerySessionId();
    param.eSource = m_info.eSource;
    param.eStreamType = m_info.eStreamType;
    // The range is the one last kept from an answer, a multi-channel query or records handed in.
    // It goes into the range fields; tBegin and tEnd are not filled here.
    param.tRangeBegin = m_info.tQueryBegin;
    param.tRangeEnd = m_info.tQueryEnd;
    return param;
}

void CPlaybackControl::SetRecordQueryOption(StreamType_e eStreamType)
{
    // Kept even without a query object, as GetStreamType and GetRecordQueryParam read it from
    // m_info.
    m_info.eStreamType = eStreamType;
    if (m_pRecordQuery)
        m_pRecordQuery->SetRecordQueryOption(eStreamType);
}

StreamType_e CPlaybackControl::GetStreamType() const
{
    // Any names no actual stream, so the one that was played is given instead.
    return m_info.eStreamType == StreamType_e::Any ? m_info.ePlayedStream : m_info.eStreamType;
}

void CPlaybackControl::ClearQueryInfo()
{
    if (m_pRecordQuery)
        m_pRecordQuery->ClearQueryInfo();
}

// Their answers

void CPlaybackControl::OnNotifyRecordDataState(const RecordNotice& notice)
{
    // Notices of other query objects reach this method too and are told apart by the object id.
    if (!m_pRecordQuery || notice.iObjectId != m_pRecordQuery->GetObjectId())
        return;
    const auto isAnswerTo = [&notice](int iSequence) { return notice.iSequence == iSequence; };

    switch (notice.eKind) {
    case RecordDataNotice_e::MonthDays:
        // With 8 as the awaited number, a notice numbered 7 belongs to a month that has since been
        // replaced and does nothing.
        return isAnswerTo(m_iMonthSequence) ? OnMonthDays(notice) : void();
    case RecordDataNotice_e::Records:
    case RecordDataNotice_e::RecordsAppended:
        // A number of -1 means that no record answer is awaited, as after OnAlarmLinkRecords or
        // TakeRecords.
        if (isAnswerTo(m_iRecordSequence))
            OnRecords(notice);
        else if (m_iRecordSequence == -1 && !IsInUse())
            ClearQueryInfo(); // the window was closed while this query ran
        return;
    case RecordDataNotice_e::RecordsOfChannels:
        return isAnswerTo(m_iRecordSequence) ? OnAlarmLinkRecords() : void();
    case RecordDataNotice_e::RecordsChanged:
        return isAnswerTo(m_iRecordSequence) ? OnRecordsChanged(notice) : void();
    case RecordDataNotice_e::SmartSearch:
        // No sequence number is compared here. OnSmartSearchResult checks for itself whether a
        // search is running, and the host gets the result even if that method ignored it.
        OnSmartSearchResult(notice.iResult, notice.iSequence);
        return ReportQueryResult(notice, notice.iResult);
    case RecordDataNotice_e::CloudFile:
        if (isAnswerTo(m_iOssSequence))
            Report(PlaybackCtrlEvent_OssFileResult, notice.iResult, notice.iSequence);
        return;
    }
}

// Takes in the answer for one segment or the whole range. The query state is brought up to date
// first, then the segments move on, and the host is told last.
void CPlaybackControl::OnRecords(const RecordNotice& notice)
{
    m_segments.SetRecordTimeRange({notice.tBegin, notice.tEnd});
    QueryTagsAndLocks(notice);

    const QueryRecFileSet set = m_pRecordQuery->GetQueryInfo();
    const bool bAppended = notice.eKind == RecordDataNotice_e::RecordsAppended;
    // A further segment that could not be searched only moves the query on; one without records still tells how
    // far the query has come.
    const bool bUnsearched = bAppended && notice.iResult != ResultCode::Success && notice.iMode == 1;
    if (!bUnsearched)
        OnQueryInfoNotify(set, notice);
    // A running playback gets the grown list as well. A local file is left out, since its records
    // do not come from this query.
    if (m_pPlayback && !m_info.bLocalFile && IsPlaying())
        m_pPlayback->SetRecordList(set);
    // A search for motion that began before these records came covers them too.
    if (bAppended && notice.iResult == ResultCode::Success)
        ContinueRecordSearch();

    // Moving the segments on can run code that deletes this control. The pointer then turns null,
    // and the report, which uses members, is skipped.
    const QPointer<CPlaybackControl> self(this);
    m_segments.OnSegmentResult(notice.iResult);
    if (self && !bUnsearched)
        ReportQueryResult(notice, notice.iResult);
}

// Updates ranges and search state from the set. A negative append index stands for a whole answer,
// otherwise it is the position of the entry just added.
void CPlaybackControl::OnQueryInfoNotify(const QueryRecFileSet& set, const RecordNotice& notice)
{
    // The index is used on vecEntries below, so with 3 entries 2 is the highest allowed. Without
    // the cast, -1 would be compared as a huge unsigned number and every whole answer would be
    // rejected.
    if (set.iAppendIndex >= int(set.vecEntries.size())) {
        KLOG_ERROR("The IAppend Number Wrong, Value is %d", set.iAppendIndex);
        return;
    }

    m_info.eSource = set.eSource;
    if (set.iAppendIndex < 0) {
        const bool bFound = notice.iResult == ResultCode::Success && !set.vecEntries.empty()
                            && !set.vecEntries.front().vecRecords.empty();
        // Passing -1 keeps the queried range but leaves the first and last record times alone,
        // because there is no record to take them from.
        KeepQueryRange(set, bFound ? 0 : -1);
    } else if (IsAnswered(set.vecEntries[set.iAppendIndex].iErrorCode) && !set.bRepeat)
        KeepQueryRange(set, set.iAppendIndex);
    UpdateRecordTimeRange();
    // Only the unavailable state is lifted. A search that is running or has ended keeps its state
    // when more records come in.
    if (set.eSource == RecordSource_e::Device && HasRecords(set) && m_eSmartSearch == SmartSearch_Unavailable)
        m_eSmartSearch = SmartSearch_Ready;
    // Appended segments must not reset the play state or the current time, so only the first
    // answer goes further.
    if (notice.eKind == RecordDataNotice_e::Records)
        OnFirstAnswer(set, notice);
}

// The record times follow the first segment's first record and the latest answered segment's end.
void CPlaybackControl::KeepQueryRange(const QueryRecFileSet& set, int iSegment)
{
    m_info.tQueryBegin = set.tBegin;
    m_info.tQueryEnd = set.tEnd;
    if (iSegment < 0 || set.vecEntries.empty())
        return;
    const QueryRecEntry_t& entry = set.vecEntries[iSegment];
    // Segment 0 sets the first time, a later one the last, and a whole answer, which comes in as
    // segment 0, sets both. An empty segment 0 falls back to the begin of its searched span.
    if (iSegment == 0)
        m_info.uFirstRecordTime =
            uint32_t(entry.vecRecords.empty() ? entry.tRecordsBegin : entry.vecRecords.front().tBegin);
    // A whole answer tells both ends at once.
    if (iSegment > 0 || set.iAppendIndex < 0)
        m_info.uLastRecordTime = uint32_t(entry.tRecordsEnd);
}

void CPlaybackControl::OnFirstAnswer(const QueryRecFileSet& set, const RecordNotice& notice)
{
    // Done before the failure branch below may reset the requested time to 0.
    m_info.tCurrentTime = m_info.tRequestedPlayTime;

    if (notice.iResult != ResultCode::Success) {
        // The state must be saved before the next line overwrites it with stopped.
        if (m_bKeepPlayState && IsPlaying())
            m_info.eSavedPlayState = m_info.ePlayState;
        m_info.ePlayState = PlayState_Stopped;
        // A later segment may still hold the time.
        if (!m_segments.HasPendingSegments())
            m_info.tRequestedPlayTime = 0;
    } else if (HasRecords(set)) {
        // The channel is taken over from the answer, and its details are read again because the id
        // may have changed.
        m_info.strChannelId = set.vecEntries.front().strChannelId;
        RefreshChannelInfo();
        if (!m_bKeepPlayState)
            m_info.ePlayState = PlayState_Stopped;
        if (m_bExternalPlay)
            ShowFirstThumbnail(set);
    }
    ReportDeviceRecords(set);
}

void CPlaybackControl::OnRecordsChanged(const RecordNotice& notice)
{
    // Unlike a query answer, a change in the records resets any state to ready, even a running
    // search, whose result is then ignored by OnSmartSearchResult.
    if (m_info.eSource == RecordSource_e::Device && HasRecord())
        m_eSmartSearch = SmartSearch_Ready;
    QueryTagsAndLocks(notice);
    ReportQueryResult(notice, ResultCode::NoRecords);
}

// A battery camera that tells of no records may be asleep.
void CPlaybackControl::ReportDeviceRecords(const QueryRecFileSet& set)
{
    if (set.eSource == RecordSource_e::Device)
        emit SignalGeneralPlaybackEvent(HasRecords(set) ? PlaybackEvent_DeviceAwake : PlaybackEvent_DeviceAsleep);
}

void CPlaybackControl::ReportQueryResult(const RecordNotice& notice, int iCode)
{
    const RecordQueryResultInfo_t result{notice.eKind, notice.iResult, notice.bFollowUp};
    Report(PlaybackCtrlEvent_RecordQueryResult, QVariant::fromValue(result), iCode);
}

void CPlaybackControl::OnNotifyRecordFinish(bool bDelRecord)
{
    if (bDelRecord)
        Report(PlaybackCtrlEvent_TrimRecords);
    Report(PlaybackCtrlEvent_QueryFinished);
}

void CPlaybackControl::OnNotifyFistQueryShowTip(bool bError, bool, int iErrorCode)
{
    // Unlike other texts under the channel's name, this one keeps its line break when there is no name.
    const QString strName =
        m_info.strChannelName.empty() ? QString() : tr("Channel Name:") + QString::fromStdString(m_info.strChannelName);
    // Without bError the code is not looked at and the text just says that there are no videos.
    const QString strReason =
        bError ? Vicore::CErrorCode::GetErroCodeInfor({}, iErrorCode, false, m_info.iSessionId) : tr("No videos");
    ShowMessage(strName + '\n' + strReason, true);
}

// The days of a month

void CPlaybackControl::QueryMonthRecord(const QDateTime& month, RecordSource_e eSource)
{
    if (!m_pRecordQuery)
        return;
    const QDate first(month.date().year(), month.date().month(), 1);
    // The range ends one second before the next month: for June it runs from 1 June 00:00:00 to 30
    // June 23:59:59 local time. Counting by calendar copes with short months, the change of year
    // and days that are not 24 hours long.
    m_month = {first.startOfDay().toSecsSinceEpoch(), first.addMonths(1).startOfDay().toSecsSinceEpoch() - 1};
    m_info.vecMonthDays.clear();
    // Both sources are asked one after the other. The centre goes first, and the flag makes
    // OnMonthDays ask the device once that answer is in.
    m_bDeviceMonthPending = eSource == RecordSource_e::All;
    SendMonthQuery(m_bDeviceMonthPending ? RecordSource_e::Centre : eSource);
}

// Needs a query object, which both callers have made sure of. The range comes from m_month, so the
// second source is asked for the same month.
void CPlaybackControl::SendMonthQuery(RecordSource_e eSource)
{
    RecordQueryParam_t param;
    param.strChannelId = m_info.strChannelId;
    param.eSource = eSource;
    param.tBegin = m_month.tBegin;
    param.tEnd = m_month.tEnd;
    m_iMonthSequence = m_pRecordQuery->QueryMonthRecord(param);
}

void CPlaybackControl::OnMonthDays(const RecordNotice& notice)
{
    if (notice.iResult == ResultCode::Success) {
        const QStringList days = QString::fromStdString(notice.strDays).split(',');
        // Grows to the longer of the two answers and never shrinks, so the days of the first
        // source are not cut off.
        m_info.vecMonthDays.resize(std::max<size_t>(m_info.vecMonthDays.size(), days.size()));
        // A day counts if either source has it: "0,1,0" from the centre and "1,1" from the device
        // give 1, 1, 0. Text that is not a number counts as 0.
        for (int i = 0; i < days.size(); ++i)
            m_info.vecMonthDays[i] |= days[i].toInt();
    }
    // The flag is cleared while it is read, so the device's answer takes the other branch. The
    // device is asked even if the centre failed, and the host hears only after the last answer.
    if (std::exchange(m_bDeviceMonthPending, false))
        SendMonthQuery(RecordSource_e::Device);
    else
        ReportQueryResult(notice, notice.iResult);
}

// Several channels at once, and cloud files

int CPlaybackControl::QueryAlarmLinkRecordFiles(const std::vector<RecordQueryParam_t>& vecParams)
{
    if (!m_pRecordQuery || vecParams.empty())
        return WndResult_InvalidWnd;
    m_segments.Clear();
    // The range is that of the first channel; those of the others are not looked at. The query
    // shares the record sequence, so it replaces a record query still under way.
    m_info.tQueryBegin = vecParams.front().tBegin;
    m_info.tQueryEnd = vecParams.front().tEnd;
    return m_iRecordSequence = m_pRecordQuery->QueryRecordList(vecParams);
}

void CPlaybackControl::OnAlarmLinkRecords()
{
    // The answer is taken once; a further notice with the same number no longer matches.
    m_iRecordSequence = -1;
    const QueryRecFileSet set = m_pRecordQuery->GetQueryInfo();
    ReportDeviceRecords(set);
    Report(PlaybackCtrlEvent_AlarmLinkRecords, QVariant::fromValue(RecordsByChannel(set)), m_info.iSessionId);
}

int CPlaybackControl::QueryOssFileExist(const SyncPlaybackItem& file)
{
    if (!m_pRecordQuery)
        return WndResult_InvalidWnd;
    m_segments.Clear();
    // The record sequence is taken over too, so a late answer to an earlier record query cannot
    // fill the window.
    return m_iRecordSequence = m_iOssSequence = m_pRecordQuery->QueryOssFileExist(file.ToRecord());
}

// Searching for motion

int CPlaybackControl::StartSmartSearch(const SmartSearchParam_t& param)
{
    // HasRecord is false without a query object, so the pointer can be used below.
    if (!HasRecord())
        return WndResult_InvalidWnd;
    // Set before the call, because OnSmartSearchResult drops a result unless the state is running.
    m_eSmartSearch = SmartSearch_Running;
    return m_pRecordQuery->StartSmartSearch(param);
}

int CPlaybackControl::ContinueRecordSearch()
{
    // OnRecords calls this for each segment added successfully, so having no search under way is a
    // normal case and nothing is sent.
    if (!HasRecord() || m_eSmartSearch != SmartSearch_Running)
        return WndResult_InvalidWnd;
    return m_pRecordQuery->ContinueSmartSearch();
}

std::vector<Record_Info> CPlaybackControl::GetSmartSearchResult() const
{
    return m_pRecordQuery ? m_pRecordQuery->GetSmartSearchResult() : std::vector<Record_Info>();
}

void CPlaybackControl::OnSmartSearchResult(int iResult, int iCode)
{
    if (!GetInterfaceSetManager() || !GetInterfaceSetManager()->GetUserManager())
        return;
    const auto channel = FindChannel();
    // Results outside the span from Done to Aborted, or coming when no search runs, leave the
    // state as it is.
    if (!channel || m_eSmartSearch != SmartSearch_Running || iResult < SmartSearchResult::Done
        || iResult > SmartSearchResult::Aborted)
        return;

    // Builds the text around an outcome. Window indexes start at 0 and are shown from 1, so index
    // 0 with channel Gate reads "Window 1. Channel: Gate." and then the outcome.
    const auto about = [&](const QString& strOutcome) {
        return tr("%1 %2. %3 %4. %5")
            .arg(tr("Window"), QString::number(GetWndIndex() + 1), tr("Channel:"),
                 QString::fromStdString(channel->strName), strOutcome);
    };
    if (iResult != SmartSearchResult::Done) {
        // Leaving the running state also stops OnRecords from continuing the search with later
        // segments.
        m_eSmartSearch = SmartSearch_NotFound;
        return ShowMessage(ErrorText(iCode, about(tr("Failed to perform smart search"))));
    }

    // Without the query object nothing can be read, so the search is left as running.
    QString strText = about(tr("IVS motion detection video search is complete."));
    if (m_pRecordQuery) {
        const bool bFound = !m_pRecordQuery->GetSmartSearchResult().empty();
        m_eSmartSearch = bFound ? SmartSearch_Found : SmartSearch_NotFound;
        if (!bFound)
            strText = about(tr("IVS motion detection video is empty."));
    }
    ShowMessage(strText);
}

} // namespace WindowModule
