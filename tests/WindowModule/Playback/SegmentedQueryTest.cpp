#include "WindowModule/Playback/DragQueryRecordControl.h"
#include "WindowModule/Playback/SegmentedQueryControl.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace WindowModule;
using PlaybackLogical::RecordQueryParam_t;
using Ranges = std::deque<TimeRange_t>;

namespace {

constexpr int64_t Hour = 3600;
constexpr int64_t Segment = 12 * Hour;
constexpr int64_t Week = 7 * 24 * Hour;

/// Plays the playback control's part, and notes what is sent.
class SegmentedQueryTest : public testing::Test
{
protected:
    SegmentedQueryTest()
    {
        query.SetQueryCallback([this](RecordQueryParam_t& request, bool, int64_t) {
            Note(request);
            return iRefusal;
        });
    }

    bool Ask(int64_t tBegin, int64_t tEnd, bool bContinue = false)
    {
        RecordQueryParam_t request;
        request.tRangeBegin = tBegin;
        request.tRangeEnd = tEnd;
        request.bContinue = bContinue;
        if (!query.StartQuery(request))
            return false;
        query.FillNextSegment(request, true);
        Note(request);
        return true;
    }

    void Answer(const std::vector<int>& codes)
    {
        for (const int iCode : codes)
            query.OnSegmentResult(iCode);
    }

    void Note(const RecordQueryParam_t& request)
    {
        sent.push_back({request.tBegin, request.tEnd});
        continued.push_back(request.bContinue);
    }

    CSegmentedQueryControl query;
    QSignalSpy finishes{&query, &CSegmentedQueryControl::SignalNotifyQueryFinish};
    QSignalSpy tips{&query, &CSegmentedQueryControl::SignalNotifyFistQueryShowTip};
    Ranges sent;
    std::vector<bool> continued;
    int iRefusal = 0;
};

} // namespace

TEST(SplitIntoSegments, CoversTheRangeFromEitherEnd)
{
    EXPECT_EQ(SplitIntoSegments({1000, 101000}, Segment, false),
              (Ranges{{1000, 44200}, {44200, 87400}, {87400, 101000}}));
    EXPECT_EQ(SplitIntoSegments({1000, 101000}, Segment, true),
              (Ranges{{57800, 101000}, {14600, 57800}, {1000, 14600}}));
    EXPECT_EQ(SplitIntoSegments({0, 2 * Segment}, Segment, false).size(), 2u);
    for (const int64_t iLength : {-Hour, int64_t(0), Week})
        EXPECT_EQ(SplitIntoSegments({1000, 101000}, iLength, false), (Ranges{{1000, 101000}})) << iLength;
}

TEST_F(SegmentedQueryTest, SegmentsContinueOnceRecordsAreShown)
{
    Ask(0, 3 * Segment);
    Answer({ResultCode::NoRecords});
    query.SetFirstRecordShown(true);
    Answer({0, 0});

    EXPECT_EQ(continued, (std::vector{false, false, true}));
    EXPECT_EQ(finishes.size(), 1);
    EXPECT_TRUE(tips.isEmpty());
}

TEST_F(SegmentedQueryTest, OnlyAFruitlessFirstRunGivesATip)
{
    Ask(0, 3 * Segment);
    Answer({-2, -5, ResultCode::NoRecords});
    Ask(0, Segment);
    Answer({ResultCode::NoRecords});
    Ask(Segment, 2 * Segment, true);
    Answer({ResultCode::NoRecords});

    ASSERT_EQ(tips.size(), 2);
    EXPECT_EQ(tips[0], (QVariantList{true, false, -5}));
    EXPECT_EQ(tips[1], (QVariantList{false, true, 0}));
}

TEST_F(SegmentedQueryTest, ContinuationsWaitAndRunNewestFirstUnlessANewQueryComes)
{
    Ask(0, Hour);
    EXPECT_FALSE(Ask(Hour, 2 * Hour, true));
    EXPECT_FALSE(Ask(2 * Hour, 3 * Hour, true));
    Answer({0});
    EXPECT_TRUE(Ask(Week, Week + Hour));
    Answer({0});

    EXPECT_EQ(sent, (Ranges{{0, Hour}, {2 * Hour, 3 * Hour}, {Week, Week + Hour}}));
    EXPECT_EQ(finishes.size(), 1);
    EXPECT_FALSE(query.IsTimeQueried(10));
}

TEST_F(SegmentedQueryTest, ARefusedSegmentDoesNotBlockLaterQueries)
{
    Ask(0, 3 * Segment);
    iRefusal = -14;
    Answer({0});

    EXPECT_EQ(sent.size(), 3u);
    EXPECT_EQ(finishes.size(), 1);
    EXPECT_TRUE(Ask(3 * Segment, 4 * Segment, true));
}

TEST_F(SegmentedQueryTest, ADragGoesOnFromTheKnownRangeOrRetriesAFailedSegment)
{
    EXPECT_EQ(query.GetQueryRangeForTime(10, true, 0), TimeRange_t());
    Ask(Segment, 4 * Segment);
    Answer({0, -5});

    EXPECT_EQ(query.GetQueryRangeForTime(Segment + 1, true, 0), (TimeRange_t{4 * Segment, -1}));
    EXPECT_EQ(query.GetQueryRangeForTime(Segment + 1, false, 0), (TimeRange_t{-1, Segment}));
    EXPECT_EQ(query.GetQueryRangeForTime(2 * Segment + 1, true, 0), (TimeRange_t{2 * Segment, 3 * Segment}));
    EXPECT_EQ(query.GetQueryRangeForTime(2 * Segment + 1, true, 2 * Segment + 9), TimeRange_t());
}

TEST_F(SegmentedQueryTest, MoreThanAWeekIsTrimmedToTheNearerEnd)
{
    const auto fill = [this](int64_t tEnd) {
        Ask(0, tEnd);
        Answer(std::vector(16, 0));
        return finishes.last()[0].toBool();
    };
    EXPECT_FALSE(fill(Week));
    EXPECT_TRUE(fill(Week + 1));

    fill(16 * Segment);
    EXPECT_EQ(query.DelReocrdForInMaxRecordTime(8 * Segment), (TimeRange_t{3 * Segment, 16 * Segment}));
    fill(16 * Segment);
    EXPECT_EQ(query.DelReocrdForInMaxRecordTime(8 * Segment - 1), (TimeRange_t{0, 13 * Segment}));
}

TEST(DragQueryRange, AsksForTheNeighbourOnlyNearTheEnd)
{
    const int64_t tEdge = Week;
    const struct
    {
        TimeRange_t next;
        int64_t tDrag;
        TimeRange_t asked;
    } cases[] = {
        {{tEdge, -1}, tEdge + 3 * Hour, {tEdge, tEdge + Segment}},
        {{tEdge, -1}, tEdge + 20 * Hour, {tEdge, tEdge + 20 * Hour}},
        {{tEdge, -1}, tEdge - 10 * Hour, {}},
        {{-1, tEdge}, tEdge + 10 * Hour - 1, {tEdge - Segment, tEdge}},
        {{-1, tEdge}, tEdge + 10 * Hour, {}},
        {{5, 9}, 7, {5, 9}},
        {{}, 7, {}},
    };
    for (const auto& drag : cases)
        EXPECT_EQ(DragQueryRange(drag.next, drag.tDrag, Segment), drag.asked) << drag.tDrag - tEdge;
}
