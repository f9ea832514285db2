#include "media/io/DecodingThreads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <map>
#include <set>

using Media::CDecodingThreads;
using Media::CLane;
using namespace std::chrono_literals;

namespace {

constexpr auto LongWait = 60s;

/// Keeps the only thread of a pool busy until it is let go.
class CBlocker
{
public:
    explicit CBlocker(CDecodingThreads& threads)
        : m_caller([&threads, this] { threads.Run([this] { m_release.get_future().wait(); }); })
    {
        // Long enough for the pool to take the work before anybody else asks.
        std::this_thread::sleep_for(100ms);
    }
    ~CBlocker()
    {
        Release();
        m_caller.join();
    }
    void Release()
    {
        if (!std::exchange(m_released, true))
            m_release.set_value();
    }

private:
    std::promise<void> m_release;
    bool m_released = false;
    std::thread m_caller;
};

} // namespace

TEST(DecodingThreadsTest, TheWorkOfManyThreadsIsDoneByAFewAndNoneOfItIsLost)
{
    CDecodingThreads pool(3);
    ASSERT_EQ(pool.Count(), 3);
    std::mutex mutex;
    std::set<std::thread::id> workers;
    std::atomic<int> done = 0;
    std::atomic<int> inside = 0;
    std::atomic<int> mostInside = 0;
    std::vector<std::thread> callers;
    for (int i = 0; i < 12; ++i) {
        callers.emplace_back([&] {
            for (int round = 0; round < 20; ++round) {
                std::thread::id ranOn;
                const bool handedOver = pool.Run([&] {
                    ranOn = std::this_thread::get_id();
                    const int now = ++inside;
                    for (int most = mostInside; now > most && !mostInside.compare_exchange_weak(most, now);) {
                    }
                    std::this_thread::sleep_for(1ms);
                    --inside;
                    ++done;
                });
                // Work that waited too long runs on its caller, which may make a fourth at once.
                EXPECT_EQ(handedOver, ranOn != std::this_thread::get_id());
                if (handedOver) {
                    const std::lock_guard lock(mutex);
                    workers.insert(ranOn);
                }
            }
        });
    }
    for (std::thread& caller : callers)
        caller.join();
    EXPECT_EQ(done, 12 * 20);
    EXPECT_LE(workers.size(), 3u);
    EXPECT_GE(mostInside, 2);
}

TEST(DecodingThreadsTest, WorkIsTakenInTheOrderOfAskingAndWaitsNoLongerThanTheMostWait)
{
    CDecodingThreads pool(1, LongWait);
    std::vector<int> order;
    std::vector<std::thread> callers;
    {
        CBlocker blocker(pool);
        for (int i = 0; i < 3; ++i) {
            // Each one only touches `order` on the pool's thread, one after the other.
            callers.emplace_back([&pool, &order, i] { EXPECT_TRUE(pool.Run([&order, i] { order.push_back(i); })); });
            std::this_thread::sleep_for(100ms);
        }
        EXPECT_TRUE(order.empty());
    }
    for (std::thread& caller : callers)
        caller.join();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));

    // A pool whose threads stay busy stops nobody.
    CDecodingThreads hurried(1, 1s);
    CBlocker blocker(hurried);
    const auto before = std::chrono::steady_clock::now();
    std::thread::id ranOn;
    std::thread::id innerRanOn;
    // What that work hands over in turn does not wait a second time.
    EXPECT_FALSE(hurried.Run([&] {
        ranOn = std::this_thread::get_id();
        hurried.Run([&] { innerRanOn = std::this_thread::get_id(); });
    }));
    const auto waited = std::chrono::steady_clock::now() - before;
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_EQ(innerRanOn, std::this_thread::get_id());
    EXPECT_GE(waited, 1s);
    EXPECT_LT(waited, 2s);
    EXPECT_FALSE(hurried.Run([] {})) << "a thread that did the work itself is not taken for one of the pool's";
}

TEST(DecodingThreadsTest, WorkHandedOverFromThePoolsOwnThreadRunsAtOnce)
{
    const auto pool = std::make_unique<CDecodingThreads>(1, LongWait);
    bool innerRan = false;
    std::thread::id outer;
    std::thread::id inner;
    EXPECT_TRUE(pool->Run([&] {
        outer = std::this_thread::get_id();
        EXPECT_TRUE(pool->Run([&] {
            inner = std::this_thread::get_id();
            innerRan = true;
        }));
    }));
    EXPECT_TRUE(innerRan);
    EXPECT_EQ(inner, outer);
    EXPECT_NE(outer, std::this_thread::get_id());
}

TEST(DecodingThreadsTest, WorkHandedOverAheadRunsAtItsTimeTheEarliestFirstAndWaitsFromThen)
{
    using Clock = CDecodingThreads::Clock;
    CDecodingThreads pool(1, LongWait);
    const Clock::time_point start = Clock::now();
    std::mutex mutex;
    std::vector<std::pair<int, Clock::time_point>> ran;
    std::vector<std::thread> callers;
    // Asked in another order than they fall due, and the latest first.
    for (const int i : {3, 1, 2}) {
        callers.emplace_back([&, i] {
            EXPECT_TRUE(pool.RunAt(start + i * 200ms, [&, i] {
                const std::lock_guard lock(mutex);
                ran.emplace_back(i, Clock::now());
            }));
        });
    }
    for (std::thread& caller : callers)
        caller.join();
    ASSERT_EQ(ran.size(), 3u);
    for (int i = 1; i <= 3; ++i) {
        const auto& [which, when] = ran[std::size_t(i - 1)];
        EXPECT_EQ(which, i);
        EXPECT_GE(when, start + i * 200ms);
        EXPECT_LT(when, start + i * 200ms + 150ms) << i;
    }

    // The most wait counts from the time that the work falls due, not from the asking.
    CDecodingThreads hurried(1, 300ms);
    CBlocker blocker(hurried);
    const Clock::time_point asked = Clock::now();
    EXPECT_FALSE(hurried.RunAt(asked + 500ms, [] {}));
    const auto waited = Clock::now() - asked;
    EXPECT_GE(waited, 800ms);
    EXPECT_LT(waited, 1500ms);
}

TEST(DecodingThreadsTest, PostedWorkRunsOnThePoolAtItsTimeInEachLanesOrderAndOneAtATime)
{
    using Clock = CDecodingThreads::Clock;
    CDecodingThreads pool(3, LongWait);
    CLane first(pool);
    CLane second(pool);
    std::mutex mutex;
    std::vector<std::pair<int, Clock::time_point>> ran;
    std::map<const CLane*, int> inside;
    std::map<const CLane*, int> mostInside;
    const std::thread::id poster = std::this_thread::get_id();
    const auto piece = [&](const CLane* lane, int id) {
        return [&, lane, id] {
            {
                const std::lock_guard lock(mutex);
                EXPECT_NE(std::this_thread::get_id(), poster);
                mostInside[lane] = std::max(mostInside[lane], ++inside[lane]);
            }
            std::this_thread::sleep_for(20ms);
            const std::lock_guard lock(mutex);
            --inside[lane];
            ran.emplace_back(id, Clock::now());
        };
    };
    std::atomic<bool> ranOnPoster = false;
    const Clock::time_point start = Clock::now() + 100ms;
    // The first lane's last piece is posted with an earlier time than the one before it: it still comes after it.
    first.Post(start, piece(&first, 10));
    first.Post(start + 200ms, piece(&first, 12));
    first.Post(start + 100ms, piece(&first, 13));
    second.Post(start, [&] { ranOnPoster = std::this_thread::get_id() == poster; });
    for (int i = 0; i < 4; ++i)
        second.Post(start + 50ms, piece(&second, 20 + i));
    EXPECT_LT(Clock::now(), start) << "posting does not wait";
    EXPECT_TRUE(first.WaitForAtMost(0, Clock::now() + 5s));
    EXPECT_TRUE(second.WaitForAtMost(0, Clock::now() + 5s));
    EXPECT_FALSE(ranOnPoster);

    std::vector<int> firstOrder;
    std::vector<int> secondOrder;
    for (const auto& [id, when] : ran) {
        (id < 20 ? firstOrder : secondOrder).push_back(id);
        EXPECT_GE(when, start + (id == 10 ? 0ms : id < 20 ? 200ms : 50ms)) << id;
    }
    EXPECT_EQ(firstOrder, (std::vector<int>{10, 12, 13}));
    EXPECT_EQ(secondOrder, (std::vector<int>{20, 21, 22, 23}));
    EXPECT_EQ(mostInside[&first], 1);
    EXPECT_EQ(mostInside[&second], 1) << "a lane's pieces never run side by side, though threads are free";
}

TEST(DecodingThreadsTest, ACancelledLaneDropsWhatHasNotBegunAndWaitsForWhatHas)
{
    using Clock = CDecodingThreads::Clock;
    CDecodingThreads pool(1, LongWait);
    auto lane = std::make_unique<CLane>(pool);
    std::promise<void> begun;
    std::atomic<bool> finished = false;
    std::atomic<int> later = 0;
    lane->Post(Clock::now(), [&] {
        begun.set_value();
        std::this_thread::sleep_for(200ms);
        finished = true;
    });
    for (int i = 0; i < 3; ++i)
        lane->Post(Clock::now(), [&] { ++later; });
    begun.get_future().wait();
    EXPECT_FALSE(lane->WaitForAtMost(0, Clock::now() + 10ms));
    lane.reset();
    EXPECT_TRUE(finished) << "destroying the lane waited for the piece in hand";
    EXPECT_EQ(later, 0);

    // The pool goes on serving other lanes and callers.
    CLane other(pool);
    std::atomic<bool> ran = false;
    other.Post(Clock::now(), [&] { ran = true; });
    EXPECT_TRUE(other.WaitForAtMost(0, Clock::now() + 5s));
    EXPECT_TRUE(ran);
    EXPECT_TRUE(pool.Run([] {}));
}

TEST(DecodingThreadsTest, APoolWhoseWorkFallsBehindTakesOnThreadsUpToItsMost)
{
    using Clock = CDecodingThreads::Clock;
    const auto threadsUsed = [](CDecodingThreads& pool) {
        std::vector<std::unique_ptr<CLane>> lanes;
        std::mutex mutex;
        std::set<std::thread::id> used;
        // Six streams whose pieces cost more than one thread can do in time.
        for (int i = 0; i < 6; ++i) {
            lanes.push_back(std::make_unique<CLane>(pool));
            for (int j = 0; j < 4; ++j)
                lanes.back()->Post(Clock::now(), [&] {
                    std::this_thread::sleep_for(60ms);
                    const std::lock_guard lock(mutex);
                    used.insert(std::this_thread::get_id());
                });
        }
        for (const auto& lane : lanes)
            EXPECT_TRUE(lane->WaitForAtMost(0, Clock::now() + 20s));
        return used.size();
    };

    CDecodingThreads fixed(1, LongWait);
    EXPECT_EQ(threadsUsed(fixed), 1u);
    EXPECT_EQ(fixed.Count(), 1);

    CDecodingThreads growing(1, LongWait, 3, 2s);
    EXPECT_EQ(threadsUsed(growing), 3u) << "a thread more after each pause, while the work stays behind";
    EXPECT_EQ(growing.Count(), 3) << "and no more than its most";

    // Work that keeps its time takes on none, and lets those taken on rest again, one at a time.
    CDecodingThreads onTime(1, LongWait, 3, 2s);
    for (CDecodingThreads* pool : {&onTime, &growing}) {
        CLane lane(*pool);
        const Clock::time_point start = Clock::now();
        for (int j = 0; j < 60; ++j)
            lane.Post(start + j * 100ms, [] { std::this_thread::sleep_for(5ms); });
        std::vector<int> counts{pool->Count()};
        while (counts.back() != 1 && Clock::now() < start + 10s) {
            std::this_thread::sleep_for(50ms);
            if (pool->Count() != counts.back())
                counts.push_back(pool->Count());
        }
        // On a busy machine the first may already rest as the work before comes to its end.
        const std::vector<int> expected = pool == &onTime ? std::vector<int>{1} : std::vector<int>{3, 2, 1};
        EXPECT_TRUE(counts.size() <= expected.size()
                    && std::equal(counts.begin(), counts.end(), expected.end() - counts.size()))
            << ::testing::PrintToString(counts);
        EXPECT_TRUE(lane.WaitForAtMost(0, start + 7s)) << "a thread that rests leaves the clock to another";
    }
    // Behind again, it wakes those resting.
    EXPECT_EQ(threadsUsed(growing), 3u);
    EXPECT_EQ(growing.Count(), 3);
}

TEST(DecodingThreadsTest, WorkThatFallsDueTogetherStaysOnTheFewestThreadsThatTakeItUpInTime)
{
    using Clock = CDecodingThreads::Clock;
    CDecodingThreads pool(6, LongWait);
    std::vector<std::unique_ptr<CLane>> lanes;
    for (int i = 0; i < 12; ++i)
        lanes.push_back(std::make_unique<CLane>(pool));

    // Twelve streams whose pictures fall due together, a round at a time; returns the threads that took the last
    // rounds and the latest start after a piece's time.
    const auto play = [&](std::chrono::milliseconds cost) {
        std::mutex mutex;
        std::set<std::thread::id> used;
        Clock::duration latest{};
        const Clock::time_point start = Clock::now() + 50ms;
        constexpr int Rounds = 12;
        for (int round = 0; round < Rounds; ++round) {
            const Clock::time_point due = start + round * 100ms;
            for (const auto& lane : lanes)
                lane->Post(due, [&, due, round, cost] {
                    {
                        const std::lock_guard lock(mutex);
                        latest = std::max(latest, Clock::now() - due);
                        // The first rounds teach the pool what a piece costs.
                        if (round >= Rounds / 2)
                            used.insert(std::this_thread::get_id());
                    }
                    std::this_thread::sleep_for(cost);
                });
        }
        for (const auto& lane : lanes)
            EXPECT_TRUE(lane->WaitForAtMost(0, Clock::now() + 20s));
        return std::make_pair(used.size(), latest);
    };

    // A round that one thread does within the most delay to share is left to it.
    const auto [fewUsed, fewLatest] = play(1ms);
    EXPECT_LE(fewUsed, 2u) << "six threads serve, and most sleep on";
    EXPECT_LT(fewLatest, CDecodingThreads::MostDelayToShare + 100ms);

    // A round that costs more is shared.
    const auto [manyUsed, manyLatest] = play(20ms);
    EXPECT_GE(manyUsed, 4u);
    EXPECT_LT(manyLatest, 12 * 20ms) << "the round does not wait for one thread";
}

// A picture of a network camera that plays without delay is posted when it falls due: it has nothing to spare.
TEST(DecodingThreadsTest, WorkPostedAfterItFellDueIsLeftToTheThreadsAtWorkOnlyBriefly)
{
    using Clock = CDecodingThreads::Clock;
    CDecodingThreads pool(2, LongWait);
    CLane busy(pool);
    CLane late(pool);
    std::promise<void> busyStarted;
    busy.Post(Clock::now(), [&] {
        busyStarted.set_value();
        std::this_thread::sleep_for(150ms);
    });
    busyStarted.get_future().wait();

    std::promise<Clock::duration> waited;
    const Clock::time_point due = Clock::now();
    late.Post(due, [&] { waited.set_value(Clock::now() - due); });
    const auto ms = [](Clock::duration span) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(span).count();
    };
    EXPECT_LT(ms(waited.get_future().get()), ms(CDecodingThreads::MostDelayToShare * 2 / 3))
        << "it was left to the busy thread";
    EXPECT_TRUE(busy.WaitForAtMost(0, Clock::now() + 5s));
}
