/*
 * Checks how recordings are found, searched and marked. A request returns a sequence number at
 * once and its answer comes later as a notice, so the tests pass that number to Answer() and then
 * read the result from the query object. One query gathers several segments into one set, and the
 * smart search works on that set. Tags and locks have objects of their own, which also hear of
 * changes made elsewhere.
 */
#include "api/playback/PlaybackManager.h"
#include "media/SampleClips.h"
#include "media/scenes/Scene.h"
#include "support/NoticeRecorder.h"
#include "support/SampleChannels.h"
#include "support/SiteTest.h"

using namespace PlaybackLogical;
using Notice_e = RecordDataNotice_e;

namespace {

constexpr int64_t Hour = 3600;
constexpr int64_t Day = 24 * Hour;

class RecordQueryTest : public CSiteTest
{
protected:
    void SetUp() override
    {
        // The site has to be up before a manager can be asked for. The recorder needs the query,
        // so it is optional and filled in last.
        CSiteTest::SetUp();
        m_pQuery = Manager<IPlaybackManager>()->CreateRecordQuery(WyPluginAPI::CurrentSession);
        m_answers.emplace(m_pQuery);
    }

    // The parameters for some hours of the sample day. The range is the whole day in each case,
    // whichever part of it is asked for.
    RecordQueryParam_t Hours(const std::string& strChannelId, int iFrom, int iTo) const
    {
        RecordQueryParam_t param;
        param.strChannelId = strChannelId;
        param.tBegin = m_tDay + iFrom * Hour;
        param.tEnd = m_tDay + iTo * Hour;
        param.tRangeBegin = m_tDay;
        param.tRangeEnd = m_tDay + Day;
        return param;
    }

    IRecordDataObserver::Param Answer(int iSequence)
    {
        // Waits for the answer to one request by its number, so notices that belong to other
        // requests are not mistaken for it.
        return m_answers->TakeIf([=](const auto& answer) { return answer.iSequence == iSequence; });
    }

    /// Midnight, UTC, two days ago. That day has a gap from 2 to 3 o'clock.
    const int64_t m_tDay = (QDateTime::currentSecsSinceEpoch() / Day - 2) * Day;
    std::shared_ptr<IRecordQuery> m_pQuery;
    std::optional<CNoticeRecorder<IRecordDataObserver>> m_answers;
};

} // namespace

TEST_F(RecordQueryTest, SegmentsGrowOneSet)
{
    const auto first = Answer(m_pQuery->QueryRecord(Hours(Sample::MainGate, 0, 2)));
    EXPECT_EQ(std::tuple(first.eKind, first.iResult, first.eSource, first.iObjectId),
              std::tuple(Notice_e::Records, 0, RecordSource_e::Centre, m_pQuery->GetObjectId()));
    // No earlier records were there to append to, which -1 stands for.
    EXPECT_EQ(m_pQuery->GetQueryInfo().iAppendIndex, -1);

    // An empty segment still counts as appended. It reports NoRecords and leaves the set as it is.
    const auto gap = Answer(m_pQuery->QueryRecord(Hours(Sample::MainGate, 2, 3)));
    EXPECT_EQ(std::pair(gap.eKind, gap.iResult), std::pair(Notice_e::RecordsAppended, ResultCode::NoRecords));
    RecordQueryParam_t more = Hours(Sample::MainGate, 3, 5);
    more.bContinue = true;
    // The first two hours gave two records, so the new ones start at index 2. Asking a second time
    // only sets bRepeat: the index stays and the list keeps its four records.
    for (const bool bRepeat : {false, true}) {
        Answer(m_pQuery->QueryRecord(more));
        EXPECT_EQ(m_pQuery->GetQueryInfo().iAppendIndex, 2);
        EXPECT_EQ(m_pQuery->GetQueryInfo().bRepeat, bRepeat);
    }
    EXPECT_EQ(m_pQuery->GetRecordList().size(), 4u);

    QueryRecFileSet set;
    int64_t tFound = 0;
    int64_t tEnd = 0;
    const int64_t tInGap = m_tDay + 2 * Hour + 600;
    // The record from 1 to 2 o'clock no longer covers 2 o'clock itself, so that moment is found
    // only with the last argument set.
    EXPECT_FALSE(m_pQuery->GetRecordAtTime(m_tDay + 2 * Hour, set));
    EXPECT_TRUE(m_pQuery->GetRecordAtTime(m_tDay + 2 * Hour, set, true));
    // From 2:10, inside the gap, the nearest time forward is 3:00, where the next record begins.
    // Backward it is 2:00, where the last one ended.
    EXPECT_TRUE(m_pQuery->FindNearestRecordTime(tInGap, tFound, false) && tFound == m_tDay + 3 * Hour);
    EXPECT_TRUE(m_pQuery->FindNearestRecordTime(tInGap, tFound, true) && tFound == m_tDay + 2 * Hour);
    EXPECT_TRUE(m_pQuery->GetPrevRecordSection(tInGap, tFound, tEnd) && tFound == m_tDay + Hour);
    // The last record begins at 4 o'clock, so no section follows it.
    EXPECT_FALSE(m_pQuery->GetNextRecordSection(m_tDay + 4 * Hour, tFound, tEnd));

    // Both records before the gap go, and the list now starts at 3 o'clock.
    m_pQuery->KeepRecordsBetween(m_tDay + 2 * Hour, m_tDay + Day);
    EXPECT_EQ(m_pQuery->GetRecordList().front().tBegin, m_tDay + 3 * Hour);
    // This query does not go on with the set but starts a new one, so one record is left and not
    // three.
    EXPECT_EQ(Answer(m_pQuery->QueryRecord(Hours(Sample::MainGate, 0, 1))).eKind, Notice_e::Records);
    EXPECT_EQ(m_pQuery->GetRecordList().size(), 1u);
}

TEST_F(RecordQueryTest, EachChannelOfAListHasItsOwnOutcome)
{
    Admin({"deny-channel", Administrator, Sample::Lobby, "playback"});
    std::vector vecParams = {Hours(Sample::MainGate, 0, 1), Hours(Sample::SideStreet, 0, 1),
                             Hours(Sample::OfflineCamera, 0, 1), Hours(Sample::Lobby, 0, 1)};
    // Two of the channels are asked for at the device instead of the centre, and for one of them
    // the device is offline.
    vecParams[0].eSource = vecParams[2].eSource = RecordSource_e::Device;
    EXPECT_EQ(Answer(m_pQuery->QueryRecordList(vecParams)).eKind, Notice_e::RecordsOfChannels);

    std::vector<int> codes;
    for (const QueryRecEntry_t& entry : m_pQuery->GetQueryInfo().vecEntries)
        codes.push_back(entry.iErrorCode);
    // The outcomes stand in the order of the request, and one channel's failure does not spoil the
    // others.
    EXPECT_EQ(codes, (std::vector{0, ResultCode::NoRecords, ResultCode::DeviceOffline, ResultCode::NoPermission}));

    Record_Info file = m_pQuery->GetRecordList().at(0);
    EXPECT_EQ(Answer(m_pQuery->QueryOssFileExist(file)).iResult, 0);
    // One more letter makes a name that no file has.
    file.strFileName += "x";
    EXPECT_EQ(Answer(m_pQuery->QueryOssFileExist(file)).iResult, ResultCode::NoRecords);
}

TEST_F(RecordQueryTest, AnAddedRecordingShowsInTheMonthAndInAnOpenQuery)
{
    RecordQueryParam_t march;
    march.strChannelId = Sample::SideStreet;
    march.tBegin = QDate(2024, 3, 1).startOfDay().toSecsSinceEpoch();
    march.tEnd = QDate(2024, 3, 4).endOfDay().toSecsSinceEpoch();
    EXPECT_EQ(Answer(m_pQuery->QueryRecord(march)).iResult, ResultCode::NoRecords);

    // The recording starts a minute before midnight and runs past it, so it counts for two days:
    // of 1 to 4 March, the 2nd and the 3rd are marked.
    Admin({"add-recording", Sample::SideStreet, ClipPath(*Media::FindScene("gate"), 2), "2024-03-02T23:59:00", "120"});
    m_answers->Take(Notice_e::RecordsChanged);
    // The open query has the new recording without being asked again.
    EXPECT_TRUE(m_pQuery->HasRecord());
    EXPECT_EQ(Answer(m_pQuery->QueryMonthRecord(march)).strDays, "0,1,1,0");
}

TEST_F(RecordQueryTest, MotionIsFoundOnlyWhereSomethingMoves)
{
    const auto hits = [&](const std::string& strChannelId, const SmartSearchParam_t& param) {
        // The search looks through the records that the query holds, so they have to be there
        // first.
        Answer(m_pQuery->QueryRecord(Hours(strChannelId, 0, 1)));
        EXPECT_EQ(Answer(m_pQuery->StartSmartSearch(param)).iResult, SmartSearchResult::Done);
        return m_pQuery->GetSmartSearchResult().size();
    };
    EXPECT_GT(hits(Sample::MainGate, {}), 0u);
    EXPECT_EQ(hits(Sample::MainGate, {0, 0, 0, 0, 1, 0.15}), 0u);
    EXPECT_EQ(hits(Sample::StoreRoom, {}), 0u);

    Admin({"fail", "smart-search", "1006"});
    m_pQuery->StartSmartSearch({});
    // The notice of a refused search carries the code 1006 in place of a request number, so
    // Answer() would not find it and it is taken by its kind.
    const auto failure = m_answers->Take(Notice_e::SmartSearch);
    EXPECT_EQ(std::pair(failure.iResult, failure.iSequence), std::pair(SmartSearchResult::Refused, 1006));
}

TEST_F(RecordQueryTest, AContinuedSearchAlsoLooksThroughTheRecordsFoundMeanwhile)
{
    EXPECT_EQ(m_pQuery->ContinueSmartSearch(), ResultCode::Failed);
    Answer(m_pQuery->QueryRecord(Hours(Sample::MainGate, 0, 1)));
    EXPECT_EQ(Answer(m_pQuery->StartSmartSearch({})).iResult, SmartSearchResult::Done);
    const std::size_t iFirstHour = m_pQuery->GetSmartSearchResult().size();
    EXPECT_EQ(m_pQuery->ContinueSmartSearch(), ResultCode::Failed) << "the search has answered";

    // The search can be continued only between its start and its answer. Before this, the call
    // failed once with no search and once with a finished one.
    const int iSearch = m_pQuery->StartSmartSearch({});
    EXPECT_EQ(m_pQuery->ContinueSmartSearch(), ResultCode::Success);
    RecordQueryParam_t more = Hours(Sample::MainGate, 3, 5);
    more.bContinue = true;
    EXPECT_EQ(Answer(m_pQuery->QueryRecord(more)).eKind, Notice_e::RecordsAppended);
    EXPECT_EQ(Answer(iSearch).iResult, SmartSearchResult::Done);
    const std::vector<Record_Info> found = m_pQuery->GetSmartSearchResult();
    EXPECT_GT(found.size(), iFirstHour);
    // The last hit lies at 3 o'clock or later, in records that were not in the set when the search
    // began.
    EXPECT_GE(found.back().tBegin, m_tDay + 3 * Hour);
}

TEST_F(RecordQueryTest, TagsAndLocksAreStoredAndPushedToOtherWindows)
{
    IPlaybackManager& manager = *Manager<IPlaybackManager>();
    const auto pTags = manager.CreateRecordTag(-1);
    const auto pOtherTags = manager.CreateRecordTag(-1);
    CNoticeRecorder tagNotices(pTags);
    CNoticeRecorder otherTagNotices(pOtherTags);
    Tag_Info_t tag;
    tag.strChannelId = Sample::MainGate;
    // The quote and the dashes mean something in SQL, so the name must come back letter for
    // letter.
    tag.strName = "Van'); --";
    pTags->AddTag(tag);
    // The tag from the answer replaces the local one, and that is what DeleteTag() gets.
    tag = tagNotices.Take(TagNotice_e::OperationResult).tag;
    pOtherTags->QueryTag({{Sample::MainGate}, {}});
    otherTagNotices.Take(TagNotice_e::QueryResult);
    EXPECT_EQ(pOtherTags->GetTagList({}).at(0).strName, tag.strName);
    pTags->DeleteTag(tag);
    // The other window sent no request. It is told of the deletion, and its list is empty without
    // a new query.
    otherTagNotices.TakeIf([](const auto& notice) { return notice.tag.eOperation == TagOperation_e::Delete; });
    EXPECT_TRUE(pOtherTags->GetTagList({}).empty());

    const auto pLocks = manager.CreateRecordLock(-1);
    CNoticeRecorder lockNotices(pLocks);
    LockRequest_t request;
    request.vecItems = {{Sample::MainGate, m_tDay, m_tDay + 60}};
    pLocks->AddLock(request);
    const Lock_Info_t lock = lockNotices.Take(LockNotice_e::OperationResult).lock;
    // The push gives the time as seconds in text, while the list below gives it as an ISO date.
    EXPECT_EQ(lockNotices.Take(LockNotice_e::Pushed).lock.strBeginTime, std::to_string(m_tDay));
    EXPECT_EQ(QDateTime::fromString(pLocks->GetLockList({}).vecLocks.at(0).strEndTime.c_str(), Qt::ISODate).toSecsSinceEpoch(),
              m_tDay + 60);

    // A query answers with the locks it found; one that is refused answers with none, though the list still holds
    // those of the query before.
    pLocks->QueryLock({Sample::MainGate});
    EXPECT_EQ(lockNotices.Take(LockNotice_e::QueryResult).iResult, ResultCode::Success);
    EXPECT_EQ(pLocks->GetLockList({}).iIndex, 0);
    Admin({"deny-channel", Administrator, Sample::Lobby, "playback"});
    pLocks->QueryLock({Sample::Lobby});
    EXPECT_EQ(lockNotices.Take(LockNotice_e::QueryResult).iResult, ResultCode::NoPermission);
    EXPECT_EQ(pLocks->GetLockList({}).iIndex, -1);
    EXPECT_EQ(pLocks->GetLockList({}).vecLocks.size(), 1u);

    // Deleting the same lock twice works once, and the second attempt gets its own result code.
    for (const int iExpected : {ResultCode::Success, ResultCode::LockAlreadyDeleted}) {
        pLocks->DeleteLock(lock);
        EXPECT_EQ(lockNotices.Take(LockNotice_e::OperationResult).iResult, iExpected);
    }
}
