/*
 * Checks that a thread pool runs tasks of one name in order, lets other names pass, and can be
 * restarted.
 */
#include "base/MessageLoop.h"

#include <gmock/gmock.h>

#include <future>

using namespace Common;

TEST(CachedThreadPool, OrdersTasksByNameWithoutHoldingUpOtherNames)
{
    std::promise<void> started, released, finished;
    std::vector<int> order;
    CCachedThreadPool pool(4);

    pool.PostTask("a", [&] {
        started.set_value();
        released.get_future().wait();
        order.push_back(1);
    });
    started.get_future().wait();
    pool.PostTask("a", [&] { order.push_back(2); });
    // The flag true lets this task survive RemoveTask, which drops task 2; hence the order 1, 3.
    pool.PostTask("a", std::make_unique<CFunctionTask>([&] { order.push_back(3); }, true));
    // The running task is not counted.
    EXPECT_EQ(pool.GetTaskCount("a"), 2);
    pool.RemoveTask("a");
    pool.PostTask("a", [&] { finished.set_value(); });
    // Frees the first task of a, so the test would hang if a held up b.
    pool.PostTask("b", [&] { released.set_value(); });

    finished.get_future().wait();
    EXPECT_THAT(order, testing::ElementsAre(1, 3));
}

TEST(CachedThreadPool, CanBeStoppedUnusedAndStartedAgain)
{
    std::promise<void> ran;
    CCachedThreadPool pool(1);
    pool.Stop();
    EXPECT_FALSE(pool.PostTask("a", [] {}));
    pool.Start();
    ASSERT_TRUE(pool.PostTask("a", [&] { ran.set_value(); }));
    ran.get_future().wait();
}
