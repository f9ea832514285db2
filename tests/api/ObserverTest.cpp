/*
 * Checks the list of observers behind a subject: removal while another thread is notifying,
 * changes made from inside a notice, and registrations that end with their owner. CSubject sends a
 * notice to its observers, and each CCallback runs the function it was given, which leaves a trace
 * that the test compares.
 */
#include "api/Observer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

class CCallback : public WyPluginAPI::IObserver
{
public:
    using Param = int;

    explicit CCallback(std::function<void()> action) : m_action(std::move(action)) {}
    void OnNotify(const Param& /*param*/) { m_action(); }

private:
    const std::function<void()> m_action;
};

struct CSubject : WyPluginAPI::CObservable<CCallback>
{
    void Notify() const { Observers()->Notify(0); }
};

TEST(ObserverTest, ARemovedObserverIsNeverCalledAgainWhileNoticesAreInFlight)
{
    CSubject subject;
    std::atomic<bool> bStop = false;
    std::atomic<int> iLateCalls = 0;
    std::thread notifier([&] {
        while (!bStop) {
            subject.Notify();
            std::this_thread::yield();
        }
    });

    for (int iRound = 0; iRound < 200; ++iRound) {
        // Not atomic on purpose: the thread sanitizer then checks that removal orders the two threads.
        bool bRemoved = false;
        std::atomic<bool> bCalled = false;
        // The pause keeps the call running while the other thread removes the observer. If
        // RemoveObserver returned before the call had ended, bRemoved could be true by the time it
        // is added.
        CCallback observer([&] {
            bCalled = true;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            iLateCalls += bRemoved;
        });
        subject.AddObserver(&observer);
        // Waits for a first call, so that the removal meets a notice under way.
        while (!bCalled)
            std::this_thread::yield();
        subject.RemoveObserver(&observer);
        bRemoved = true;
        // Longer than the 200 microseconds of a call, so that a late one is counted while the
        // observer still exists.
        std::this_thread::sleep_for(std::chrono::microseconds(400));
    }

    bStop = true;
    notifier.join();
    EXPECT_EQ(iLateCalls, 0);
}

TEST(ObserverTest, ObserversMayJoinAndLeaveInsideANotification)
{
    CSubject subject;
    std::string strCalls;
    CCallback second([&] { strCalls += '2'; });
    CCallback third([&] { strCalls += '3'; });
    CCallback first([&] {
        strCalls += '1';
        subject.RemoveObserver(&first);
        subject.RemoveObserver(&second);
        subject.AddObserver(&third);
        subject.AddObserver(&third);
    });
    subject.AddObserver(&first);
    subject.AddObserver(&second);

    subject.Notify();
    subject.Notify();
    // The first notice gives 1, and skips the second observer, which was removed during it. The
    // third joins for the next notice and, though added twice, is called once.
    EXPECT_EQ(strCalls, "13");
}

TEST(ObserverTest, ARegistrationEndsWithItsOwnerAndMayOutliveItsSubject)
{
    int iCalls = 0;
    CCallback observer([&] { ++iCalls; });
    CSubject kept;
    CSubject left;
    {
        WyPluginAPI::CObserverRegistration registration;
        // The test keeps no pointer to this subject, so the registration has to cope with its end.
        registration.AttachObserver(std::make_shared<CSubject>(), &observer);
        registration.AttachObserver(&kept, &observer);
        registration.AttachObserver(&left, &observer);
        registration.DetachObserver(&left);
        left.Notify();
        kept.Notify();
    }
    kept.Notify();
    // The one call comes from kept inside the block: left was detached before its notice, and the
    // last notice follows the end of the registration.
    EXPECT_EQ(iCalls, 1);
}

} // namespace
