#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Media {

/// A few threads that decode for every player of the process, one packet at a time, in the order in which the packets
/// fall due, and of those due at once in the order in which they were asked.
///
/// Many streams decoded by as many threads at once cost much more processor time than the same streams decoded by a
/// few busy threads: a thread that wakes for each picture finds a cold cache on a core that has slowed down, and the
/// many decoders fight over the shared cache and the memory bus. A player hands over only the work that turns one
/// packet into a picture, never a wait for the network or a sleep, so a stalled stream cannot hold up the others.
/// When all the threads stay busy for longer than the most wait, because the key frames of many streams come together
/// or the processors have other work, the caller does its work itself rather than let its pictures fall behind.
///
/// A player hands over a packet before it falls due, and the threads wait for its time. So each picture costs the
/// player one sleep, until its work is done, and a thread one wake-up; a thread that finds more work due goes on with
/// it, and wakes another only when work has been due since before it took its own.
class CDecodingThreads
{
public:
    using Clock = std::chrono::steady_clock;

    /// Made on first use and kept until the process ends.
    static CDecodingThreads& Instance();

    static constexpr std::chrono::milliseconds UsualMostWait{20};

    explicit CDecodingThreads(int threads, std::chrono::milliseconds mostWait = UsualMostWait);
    CDecodingThreads(const CDecodingThreads&) = delete;
    CDecodingThreads& operator=(const CDecodingThreads&) = delete;
    /// Waits for the work that was handed over.
    ~CDecodingThreads();

    int Count() const { return int(m_threads.size()); }

    /// Runs `work` on one of the threads and returns when it is done. Called from work that the threads run, it
    /// runs at once. Returns false when it ran on the calling thread instead.
    bool Run(const std::function<void()>& work);
    /// The same, not before `due`. The most wait counts from then.
    bool RunAt(Clock::time_point due, const std::function<void()>& work);

private:
    struct Job_t
    {
        const std::function<void()>* work = nullptr;
        Clock::time_point due;
        bool taken = false;
        bool done = false;
        std::condition_variable finished;
    };

    void Serve();
    /// Returns the first job if it is due; else waits a while, for it or for other work.
    Job_t* WaitForDueJob(std::unique_lock<std::mutex>& lock);

    const std::chrono::milliseconds m_mostWait;
    std::mutex m_mutex;
    /// Told to a thread that has nothing to do.
    std::condition_variable m_jobAdded;
    /// Told to the thread that waits for the first job to fall due, when another comes before it.
    std::condition_variable m_firstChanged;
    std::deque<Job_t*> m_jobs; ///< by due time, and by the order of asking
    bool m_watchingClock = false;
    bool m_closing = false;
    std::vector<std::thread> m_threads;
};

} // namespace Media
