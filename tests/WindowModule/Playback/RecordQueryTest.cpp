/*
 * Checks how record queries are split, answered, merged and dropped, and what the window tells its
 * user meanwhile. A query goes out through the window, its answers come back segment by segment as
 * control events, and the control gathers them into its records and times. The tests compare both
 * sides: the events that reached the host and the state that Info shows. Several tests make the
 * site fail with a code through Admin, which stays in force until the code 0 is set.
 */
#include "PlaybackTest.h"

#include "WindowModule/Playback/DragQueryRecordControl.h"
#include "api/config/StorageConfig.h"
#include "facade/VideoThumbListManager.h"

using namespace WindowModule;
using namespace PlaybackLogical;

using RecordQueryTest = CPlaybackTest;

TEST_F(RecordQueryTest, ALongRangeComesInSegmentsAndShowsAThumbnail)
{
    Wnd& wnd = AddWnd();
    // Attached before the query, because the thumbnail may arrive along with the first answers.
    QSignalSpy events(&Control(wnd), &CPlaybackControl::SignalGeneralPlaybackEvent);
    ASSERT_EQ(Query(wnd, Request(Sample::MainGate, 28)), 0);

    std::vector<RecordDataNotice_e> kinds;
    for (const QVariantList& result : Reported(PlaybackCtrlEvent_RecordQueryResult))
        kinds.push_back(result[0].value<RecordQueryResultInfo_t>().eKind);
    // The 28 hours are asked for in pieces of 12, 12 and 4. The first answer replaces the records
    // and the other two are added to them.
    EXPECT_EQ(kinds, (std::vector{RecordDataNotice_e::Records, RecordDataNotice_e::RecordsAppended,
                                  RecordDataNotice_e::RecordsAppended}));
    // Passing the 24-hour mark shows that the last piece of four hours has been added.
    EXPECT_GT(Info(wnd).tRangeEnd, TwoDaysAgo() + 24 * Hour);
    EXPECT_EQ(Info(wnd).strChannelName, "Main Gate");
    // The record times run from the first record to the end of the last segment that was answered.
    EXPECT_EQ(Info(wnd).uFirstRecordTime, Control(wnd).GetRecordList().front().tBegin);
    EXPECT_GT(Info(wnd).uLastRecordTime, TwoDaysAgo() + 24 * Hour);
    EXPECT_LE(Info(wnd).uLastRecordTime, Info(wnd).tQueryEnd);

    // The first value is the kind of the event and the second its content. An event with an empty
    // picture does not count.
    const auto isThumbnail = [](const QVariantList& event) {
        return event[0].toInt() == PlaybackEvent_Thumbnail && !event[1].value<QPixmap>().isNull();
    };
    EXPECT_TRUE(Eventually([&] { return std::any_of(events.begin(), events.end(), isThumbnail); }));
}

TEST_F(RecordQueryTest, AFurtherSegmentWithoutRecordsIsReportedAndOneThatFailsIsNot)
{
    Wnd& wnd = AddWnd();
    RecordQueryParam_t request = Request(Sample::MainGate);
    // The range starts 12 hours ago and runs for 72, so it ends 60 hours from now. Only its start
    // can hold records.
    request.tRangeBegin = QDateTime::currentSecsSinceEpoch() - 12 * Hour;
    request.tRangeEnd = request.tRangeBegin + 3 * 24 * Hour; // the later segments lie ahead of the recorder
    ASSERT_EQ(Query(wnd, request), 0);
    std::vector<std::pair<RecordDataNotice_e, int>> answers;
    for (const QVariantList& result : Reported(PlaybackCtrlEvent_RecordQueryResult))
        answers.emplace_back(result[0].value<RecordQueryResultInfo_t>().eKind, result[1].toInt());
    ASSERT_GE(answers.size(), 2u);
    // The second value of a result is its code. A first segment with records reports 0, and a
    // later one without any still reports itself, but with NoRecords.
    EXPECT_EQ(answers.front(), std::pair(RecordDataNotice_e::Records, 0));
    EXPECT_EQ(answers.back(), std::pair(RecordDataNotice_e::RecordsAppended, ResultCode::NoRecords));
    // The end of the query moves on over empty segments too, so the same stretch need not be asked
    // for again.
    EXPECT_EQ(Info(wnd).tQueryEnd, request.tRangeEnd);

    // A segment that cannot be searched leaves the records and the times as they were, and the host is not told.
    const int64_t tQueryEnd = Info(wnd).tQueryEnd;
    const int iReported = Reported(PlaybackCtrlEvent_RecordQueryResult).size();
    Admin({"fail", "record-query", "4711"});
    // Continues one second after the old end, so the two ranges do not overlap.
    request.tRangeBegin = request.tRangeEnd + 1;
    request.tRangeEnd = request.tRangeBegin + 2 * 24 * Hour;
    request.bContinue = true;
    request.bForward = true;
    Query(wnd, request);
    Admin({"fail", "record-query", "0"});
    EXPECT_EQ(Reported(PlaybackCtrlEvent_RecordQueryResult).size(), iReported);
    EXPECT_EQ(Info(wnd).tQueryEnd, tQueryEnd);
    EXPECT_TRUE(Control(wnd).HasRecord());
}

TEST_F(RecordQueryTest, TheWindowSaysWhyThereIsNothingToPlay)
{
    // Cameras say it in a notice, other devices in the window.
    const auto said = [this] { return notices.isEmpty() ? QString() : notices.last(); };
    Wnd& wnd = AddWnd();
    // The call only says that the query was sent, so it returns 0 even for a channel without
    // videos. The lack of records is told by the answer.
    EXPECT_EQ(Query(wnd, Request(Sample::SideStreet)), 0);
    EXPECT_TRUE(Eventually([&] { return said() == "Channel Name:Side Street\nNo videos"; }));
    EXPECT_EQ(wnd.GetWndTip(), "");
    EXPECT_EQ(wnd.StartPlayback(At(TwoDaysAgo() + Hour)), ResultCode::NoRecords);

    // A device that is offline is known at once. Here the call itself fails, and the notice is
    // read without waiting.
    EXPECT_EQ(Query(wnd, Request(Sample::Corridor, 24, Source::Device)), PlaybackResult_NoDeviceRecords);
    EXPECT_TRUE(said().endsWith("\nOffline"));

    RecordQueryParam_t request = Request(Sample::BodyCamera);
    // Calls the window directly, as a refused query is judged by its result alone.
    EXPECT_EQ(wnd.QueryRecord(request, false, 0), WndResult_Failed);
    EXPECT_TRUE(said().startsWith("Failed to search for Bodra videos."));

    // A code without a text of its own is not shown as a number.
    Admin({"fail", "record-query", "4711"});
    Query(wnd, Request(Sample::MainGate));
    EXPECT_TRUE(Eventually([&] { return said() == "Channel Name:Main Gate\nOperation failed"; }));
    Admin({"fail", "record-query", "0"});
    EXPECT_EQ(wnd.GetWndTip(), "");

    RecordQueryParam_t old = Request(Sample::LoadingDock);
    old.tRangeBegin = QDate(2001, 1, 1).startOfDay().toSecsSinceEpoch(); // long before the recorder's records
    old.tRangeEnd = old.tRangeBegin + 24 * Hour - 1;
    EXPECT_EQ(Query(wnd, old), 0);
    // This channel tells it through the tip of the window, where the camera above used a notice
    // and left the tip empty.
    EXPECT_TRUE(Eventually([&] { return wnd.GetWndTip().endsWith("\nNo videos"); }));

    // A query that finds records must also clear the tip that the failed one has left.
    EXPECT_EQ(Query(wnd, Request(Sample::LoadingDock)), 0);
    EXPECT_EQ(wnd.GetWndTip(), "");
}

TEST_F(RecordQueryTest, AQueryThatKeepsThePlayStateSavesItThroughEveryFailedAnswer)
{
    Wnd& wnd = Play(Sample::MainGate);
    // Paused rather than playing, so that the state to be saved differs from both playing and
    // stopped.
    ASSERT_EQ(Control(wnd).PausePlayback(), 0);
    RecordQueryParam_t request = Request(Sample::MainGate);
    request.bKeepPlayState = true;
    // A day is asked for in two halves, and each half fails; the second finds the window stopped by the first.
    Admin({"fail", "record-query", "4711"});
    Query(wnd, request);
    Admin({"fail", "record-query", "0"});
    EXPECT_EQ(Control(wnd).GetPlayState(), PlayState_Stopped);
    // If the second failure saved the state again, it would store the stopped state that the first
    // one caused, and the pause would be lost.
    EXPECT_EQ(Info(wnd).eSavedPlayState, PlayState_Paused);
}

TEST_F(RecordQueryTest, AnswersForAChannelThatWasReplacedOrClosedAreDropped)
{
    Wnd& wnd = AddWnd();
    RecordQueryParam_t request = Request(Sample::MainGate);
    // Not waited for, so its answers are still on their way when the channel is replaced.
    wnd.QueryRecord(request, false, 0);
    Query(wnd, Request(Sample::Lobby));
    for (const Record_Info& record : Control(wnd).GetRecordList())
        EXPECT_EQ(record.strChannelId, Sample::Lobby);

    request = Request(Sample::MainGate);
    wnd.QueryRecord(request, false, 0);
    // The window is closed with the query still open. A late answer must not bring it back into
    // use.
    wnd.OnCloseWnd();
    Settle();
    EXPECT_FALSE(Control(wnd).IsInUse());
    EXPECT_FALSE(Control(wnd).HasRecord());
}

// Checks that dragging along the time line asks for further records in both directions, and that
// the same stretch is not asked for twice.
TEST_F(RecordQueryTest, DraggingPastEitherEndFetchesMoreOnce)
{
    Wnd& wnd = Play(Sample::MainGate);
    const int64_t tOldBegin = Info(wnd).tRangeBegin;
    const int64_t tOldEnd = Info(wnd).tRangeEnd;

    CDragQueryRecordControl drag;
    drag.Init(&Area());
    int iQueries = 0;
    // The request is passed by reference, and the handler marks it as a drag before it hands it to
    // the window.
    QObject::connect(&drag, &CDragQueryRecordControl::SgnQueryRecord, [&](int, RecordQueryParam_t& request, time_t) {
        ++iQueries;
        request.bDrag = true;
        wnd.QueryRecord(request, false, 0);
    });
    // An hour before the end of the day is near enough to fetch forwards. One second further the
    // fetch is already under way, so nothing is asked; going back before the start asks again.
    // That makes two queries from three drags.
    drag.DragQueryRecord(0, TwoDaysAgo() + 23 * Hour, true);
    drag.DragQueryRecord(0, TwoDaysAgo() + 23 * Hour + 1, true);
    drag.DragQueryRecord(0, TwoDaysAgo() - Hour, false);

    EXPECT_EQ(iQueries, 2);
    ASSERT_TRUE(Eventually([&] { return Info(wnd).tRangeBegin < tOldBegin && Info(wnd).tRangeEnd > tOldEnd; }));
    // Unlike a plain new query, one made by dragging leaves the playback running.
    EXPECT_EQ(Control(wnd).GetPlayState(), PlayState_Playing);
    // Lies in the last minute of the extended range, so it can be played only if the new records
    // were really added.
    const int64_t tNew = Info(wnd).tRangeEnd - 60;
    EXPECT_EQ(wnd.StartPlayback(At(tNew)), 0);
    EXPECT_TRUE(Reaches(wnd, tNew, tNew + 30));
}

TEST_F(RecordQueryTest, TrimmingKeepsTheWeekInView)
{
    Wnd& wnd = AddWnd();
    RecordQueryParam_t request = Request(Sample::MainGate);
    // Eight days, one more than the week that is kept, so that there is something to trim.
    request.tRangeBegin = request.tRangeEnd - 8 * 24 * Hour;
    Query(wnd, request);
    // The control asks its host to trim and does so once, however many segments have come in.
    ASSERT_EQ(Reported(PlaybackCtrlEvent_TrimRecords).size(), 1);

    const int64_t tInView = Info(wnd).tRangeEnd - 60;
    const int64_t tOldest = Info(wnd).tRangeBegin;
    // The records around the given time stay, and those at the far end, almost eight days earlier,
    // go.
    Control(wnd).DelRecordForInMaxRecordTime(tInView);
    EXPECT_TRUE(Control(wnd).HasRecordAtTime(tInView));
    EXPECT_FALSE(Control(wnd).HasRecordAtTime(tOldest));
}

TEST_F(RecordQueryTest, TheMonthOfAllSourcesIsReportedOnce)
{
    Wnd& wnd = AddWnd();
    Query(wnd, Request(Sample::LoadingDock));
    // Clears the results of the query for the day, which are of the same kind as the result of the
    // month.
    pArea->controlEvents.clear();

    const QDateTime day = QDateTime::fromSecsSinceEpoch(TwoDaysAgo());
    Control(wnd).QueryMonthRecord(day, Source::All);
    ASSERT_TRUE(Eventually([&] { return !Reported(PlaybackCtrlEvent_RecordQueryResult).isEmpty(); }));
    // Gives a second result the chance to arrive before they are counted.
    Settle();
    EXPECT_EQ(Reported(PlaybackCtrlEvent_RecordQueryResult).size(), 1);
    ASSERT_EQ(int(Info(wnd).vecMonthDays.size()), day.date().daysInMonth());
    // The list has one entry for each day of the month and starts at 0, so the 15th is found at
    // index 14.
    EXPECT_NE(Info(wnd).vecMonthDays[day.date().day() - 1], 0);
}

TEST_F(RecordQueryTest, AlarmLinkRecordsComeByChannel)
{
    Wnd& wnd = AddWnd();
    Control(wnd).QueryAlarmLinkRecordFiles({Request(Sample::MainGate), Request(Sample::SideStreet)});
    ASSERT_TRUE(Eventually([&] { return !Reported(PlaybackCtrlEvent_AlarmLinkRecords).isEmpty(); }));

    const auto channels = Reported(PlaybackCtrlEvent_AlarmLinkRecords)[0][0].value<AlarmLinkRecordFileMap>();
    // A channel without records keeps its entry with an empty list, so the host can tell it from
    // one that was not asked for.
    ASSERT_EQ(channels.size(), 2u);
    EXPECT_FALSE(channels.at(Sample::MainGate).empty());
    EXPECT_TRUE(channels.at(Sample::SideStreet).empty());
}

TEST_F(RecordQueryTest, ARecordFileIsFoundByNameAndPlayed)
{
    Wnd& wnd = AddWnd();
    Query(wnd, Request(Sample::MainGate));
    const Record_Info record = Control(wnd).GetRecordList().at(1);
    // Closed first, so that the channel seen below can only come from the search by name.
    wnd.OnCloseWnd();

    Control(wnd).QueryRecordByText(record.strFileName);
    ASSERT_TRUE(Eventually([&] { return Control(wnd).GetChannelId() == Sample::MainGate; }));
    // The range starts with the file that was found and not with the day it belongs to.
    EXPECT_EQ(Info(wnd).tRangeBegin, record.tBegin);

    SyncPlaybackItem file{Sample::MainGate, record.strFileName, {}, record.tBegin, record.tEnd - record.tBegin};
    // The number returned here comes back as the second value of the event, which ties an answer
    // to its request.
    const int iSequence = wnd.QueryOssFileExist(file);
    ASSERT_TRUE(Eventually([&] { return !Reported(PlaybackCtrlEvent_OssFileResult).isEmpty(); }));
    EXPECT_EQ(Reported(PlaybackCtrlEvent_OssFileResult)[0], (QVariantList{0, iSequence}));

    // Only the start moves, by 100 seconds. Playback has to appear there and not at the beginning
    // of the file.
    file.tStartTime = record.tBegin + 100;
    ASSERT_EQ(wnd.OpenPlayback(file), 0);
    EXPECT_TRUE(Shows(wnd));
    EXPECT_TRUE(Reaches(wnd, file.tStartTime, file.tStartTime + 30));

    Query(wnd, Request(Sample::Lobby));
    // Rights that came with the file must not carry over to the channel queried next.
    EXPECT_FALSE(Control(wnd).IsRightsGranted());
}

TEST_F(RecordQueryTest, SmartSearchTellsWhetherAnythingMoved)
{
    Wnd& wnd = AddWnd();
    // There is no channel to search yet, so the call is refused.
    EXPECT_EQ(Control(wnd).StartSmartSearch({}), WndResult_InvalidWnd);

    Query(wnd, Request(Sample::StoreRoom, 6, Source::Device));
    EXPECT_EQ(Control(wnd).GetSmartSearchState(), SmartSearch_Ready);
    Control(wnd).StartSmartSearch({});
    // The notice counts windows from 1, while the index of this one is 0.
    EXPECT_TRUE(Noticed("Window 1. Channel: Store Room. IVS motion detection video is empty."));
    // An empty result has a state of its own and does not fall back to being ready for a search.
    EXPECT_EQ(Control(wnd).GetSmartSearchState(), SmartSearch_NotFound);

    Query(wnd, Request(Sample::LoadingDock, 6, Source::Device));
    Control(wnd).StartSmartSearch({});
    EXPECT_TRUE(Noticed("Window 1. Channel: Loading Dock. IVS motion detection video search is complete."));
    EXPECT_EQ(Control(wnd).GetSmartSearchState(), SmartSearch_Found);
}

TEST_F(RecordQueryTest, ADeviceThatMakesNoThumbnailsIsToldOfOnce)
{
    Wnd& wnd = AddWnd();
    QSignalSpy events(&Control(wnd), &CPlaybackControl::SignalGeneralPlaybackEvent);
    Query(wnd, Request(Sample::MainGate));
    const int64_t tTime = GoodTime(wnd);
    // The query brings a thumbnail of its own. It is awaited and cleared away so that it does not
    // mix with the failures below.
    ASSERT_TRUE(Eventually([&] {
        return std::any_of(events.begin(), events.end(),
                           [](const QVariantList& event) { return event[0] == PlaybackEvent_Thumbnail; });
    }));
    events.clear();
    const auto told = [&](GeneralPlaybackEvent_e eEvent) {
        QStringList texts;
        for (const QVariantList& event : events) {
            if (event[0].toInt() == eEvent)
                texts << event[1].toString();
        }
        return texts;
    };
    // Each request is answered before the site is told to fail the next one otherwise.
    auto* pThumbnails = Control(wnd).findChild<Vicore::CVideoThumbListManager*>();
    ASSERT_NE(pThumbnails, nullptr);
    // Watches the failures where they arise, because some of them are meant to bring no message
    // that could be waited for.
    QSignalSpy failures(pThumbnails, &Vicore::CVideoThumbListManager::sgnVideoThumbCreateFailed);
    const auto askFails = [&](const char* szCode, int64_t tAt) {
        Admin({"fail", "thumbnail", szCode});
        // Counted before the request, as the failure might come while the call still runs.
        const int iBefore = failures.size();
        Control(wnd).GetRecordAtTime(tAt, false);
        EXPECT_TRUE(Eventually([&] { return failures.size() > iBefore; })) << szCode;
    };

    askFails("20434", tTime);
    ASSERT_EQ(told(PlaybackEvent_HostMessage).size(), 1);
    EXPECT_TRUE(told(PlaybackEvent_HostMessage)[0].startsWith("Channel Name:Main Gate\n"));

    // Neither a stream that opens nor further general failures bring the notice back.
    wnd.StartPlayback(At(tTime));
    ASSERT_TRUE(Shows(wnd));
    askFails("10704", tTime + 60);
    askFails("10704", tTime + 120);
    // The general failure stays silent after the device has been reported as making no thumbnails,
    // even though a stream has been opened in between.
    EXPECT_TRUE(told(PlaybackEvent_Message).isEmpty());
    EXPECT_EQ(told(PlaybackEvent_HostMessage).size(), 1);

    askFails("111026", tTime + 180);
    askFails("-1", tTime + 240);
    askFails("10704", tTime + 300);
    // Three failures have led to only two messages. A missing second one would make value(1) empty
    // rather than read past the end.
    ASSERT_EQ(told(PlaybackEvent_Message).size(), 2);
    EXPECT_EQ(told(PlaybackEvent_Message).value(1), "Channel Name:Main Gate\nFailed to get the thumbnail");
    Admin({"fail", "thumbnail", "0"});
}

TEST_F(RecordQueryTest, ACachedThumbnailIsShownAtOnceWithTheStatusOfItsRequest)
{
    Wnd& wnd = AddWnd();
    Query(wnd, Request(Sample::MainGate));
    const Record_Info record = Control(wnd).GetRecordList().at(1);
    const SyncPlaybackItem file{Sample::MainGate, record.strFileName, {}, record.tBegin, record.tEnd - record.tBegin};
    QSignalSpy events(&Control(wnd), &CPlaybackControl::SignalGeneralPlaybackEvent);
    // Each request is made once so that its picture is cached, then again to see what follows it at once.
    const auto cachedAnswer = [&](const std::function<void()>& request) {
        // The first round fills the cache and waits for the picture. Its events are then cleared,
        // so that the second round is seen by itself.
        request();
        EXPECT_TRUE(Eventually([&] {
            return std::any_of(events.begin(), events.end(), [](const QVariantList& event) {
                return event[0] == PlaybackEvent_Thumbnail && !event[1].value<QPixmap>().isNull();
            });
        }));
        events.clear();
        request();
        // No waiting after the second request: only what is sent during the call gets in. Each
        // event becomes a pair of its kind and its status, with -1 for events that carry none.
        QList<int> answer;
        for (const QVariantList& event : events)
            answer << event[0].toInt() << (event[0] == PlaybackEvent_Status ? event[1].toInt() : -1);
        events.clear();
        return answer;
    };

    // The picture has to come before the status. A lookup by time reports stopped, setting a file
    // reports playing, and a list of files reports no status at all.
    EXPECT_EQ(cachedAnswer([&] { Control(wnd).GetRecordAtTime(record.tBegin + 30, false); }),
              (QList<int>{PlaybackEvent_Thumbnail, -1, PlaybackEvent_Status, PlayStatus_Stopped}));
    EXPECT_EQ(cachedAnswer([&] { wnd.SetOSSFilePlaybackInfo(file); }),
              (QList<int>{PlaybackEvent_Thumbnail, -1, PlaybackEvent_Status, PlayStatus_Playing}));
    EXPECT_EQ(cachedAnswer([&] { Control(wnd).SetRecordFileList(Sample::MainGate, {record}); }),
              (QList<int>{PlaybackEvent_Thumbnail, -1}));
}

TEST_F(RecordQueryTest, OnlyRecordPlanNoticesReachTheGuiThread)
{
    Wnd& wnd = AddWnd(0);
    QSignalSpy plans(&Control(wnd), &CPlaybackControl::SignalNotifyRecordConfigState);
    // Notices arrive through the observer interface, so the control is addressed as that base
    // class.
    auto& observer = static_cast<RemoteConfigLogical::IRecordConfigObserver&>(Control(wnd));
    // The two notices differ only in their kind, so the kind alone decides that one is dropped and
    // the other passed on.
    observer.OnNotify({RemoteConfigLogical::RecordConfigNotice_e::None, 0, 1, -1, "x"});
    observer.OnNotify({RemoteConfigLogical::RecordConfigNotice_e::RecordPlan, 0, 1, -1, "x"});
    ASSERT_EQ(plans.size(), 1);
    EXPECT_EQ(plans[0][0].value<RemoteConfigLogical::IRecordConfigObserver::Param>().eKind,
              RemoteConfigLogical::RecordConfigNotice_e::RecordPlan);
}
