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
/// A live player does not wait for its pictures: it posts each packet to a lane of its own before the packet falls
/// due, a few at a time, and goes on reading. The threads take the posted work of all lanes from one queue in the
/// order in which it falls due, one piece of a lane at a time and in the order posted, so a thread that finds more
/// work due goes on with it. A key frame that falls due late is decoded by a thread that is already warm, never by
/// the player.
///
/// The work is kept on as few threads as keep its time: the pictures of a wall often fall due together, and a
/// thread that takes one wakes another only when the threads at work would take up the rest more than the most delay
/// to share late, by what pieces have cost of late. One more thread watches that they do. The thread woken is the
/// one that stopped last, so the same few stay busy on warm cores and those not needed sleep on. The same work spread
/// thinly over more threads, each waking for a picture or two, costs more processor time.
///
/// When the processors have other work, the threads get less of them and the posted work falls behind. Once work
/// is taken long after it fell due, the pool takes on another thread, up to the most it was given, so that the
/// players' pictures keep their time on a busy machine as well. Once the work has kept its time for a while and a
/// thread finds nothing due, that thread rests again, since more threads than needed each decode slower.
class CLane;

class CDecodingThreads
{
public:
    using Clock = std::chrono::steady_clock;

    /// Made on first use and kept until the process ends.
    static CDecodingThreads& Instance();

    static constexpr std::chrono::milliseconds UsualMostWait{20};

    /// Work taken this long after it fell due makes the pool take on a thread, but no more than one at a time.
    static constexpr std::chrono::milliseconds BehindToGrow{50};
    static constexpr std::chrono::milliseconds GrowthPause{100};
    /// How long after the last change a thread taken on may rest again, one at a time. Cameras send a key frame
    /// every second or two, and those of a wall often come together: the threads taken on for one such burst are
    /// kept for those that follow.
    static constexpr std::chrono::milliseconds UsualRestAfter{10000};
    /// How much later than its time work that falls due together may be taken, for the threads at work to take it
    /// up rather than wake another. Work that a caller waits for wakes another at once.
    static constexpr std::chrono::milliseconds MostDelayToShare{30};
    /// The same for work that is posted no sooner than it falls due, as a network camera's picture that plays in real
    /// time: it has nothing to spare.
    static constexpr std::chrono::milliseconds LateDelayToShare{5};

    /// Starts `threads` threads, and takes on more when the work falls behind, up to `mostThreads`.
    explicit CDecodingThreads(int threads, std::chrono::milliseconds mostWait = UsualMostWait, int mostThreads = 0,
                              std::chrono::milliseconds restAfter = UsualRestAfter);
    CDecodingThreads(const CDecodingThreads&) = delete;
    CDecodingThreads& operator=(const CDecodingThreads&) = delete;
    /// Waits for the work that was handed over.
    ~CDecodingThreads();

    /// The threads that serve now.
    int Count() const;

    /// Runs `work` on one of the threads and returns when it is done. Called from work that the threads run, it
    /// runs at once. Returns false when it ran on the calling thread instead.
    bool Run(const std::function<void()>& work);
    /// The same, not before `due`. The most wait counts from then.
    bool RunAt(Clock::time_point due, const std::function<void()>& work);

private:
    friend class CLane;

    /// Work whose caller waits for it.
    struct Job_t
    {
        const std::function<void()>* work = nullptr;
        bool taken = false;
        bool done = false;
        std::condition_variable finished;
    };

    /// Either a job or a lane's posted work.
    struct Entry_t
    {
        Clock::time_point due;
        Job_t* job = nullptr;
        CLane* lane = nullptr;
        std::function<void()> posted;
        /// Posted no sooner than it fell due: the threads at work may take it up only a little later.
        bool late = false;

        std::chrono::milliseconds DelayToShare() const { return late ? LateDelayToShare : MostDelayToShare; }
    };
    using Queue = std::deque<Entry_t>;

    void Serve();
    /// Returns the first entry that may be taken if it is due and this thread should take it; else waits a while,
    /// for it or for other work, and returns the end.
    Queue::iterator WaitForDueEntry(std::unique_lock<std::mutex>& lock, bool backFromWork);
    /// Whether the threads at work may be left to take up the work due from `first` on.
    bool LeftToThoseAtWork(Queue::iterator first, Clock::time_point now) const;
    /// The first entry that no thread holds back: a lane's work waits while another piece of it is being done.
    Queue::iterator FirstFree();
    /// Puts an entry in its place and wakes whoever must look at it.
    void Enqueue(Entry_t entry);
    /// Whether the work due now that no thread holds back, from `next` on, is more than the threads at work take up
    /// within the most delay to share, or holds work that a caller waits for.
    bool NeedsAnotherThread(Queue::iterator next, Clock::time_point now) const;
    /// Waits until woken by WakeOne or WakeAll, or until closing.
    void WaitForWork(std::unique_lock<std::mutex>& lock);
    /// Wakes the thread that waited last.
    void WakeOne();
    void WakeAll();
    /// Takes on a thread if work that fell due at `due` is only being taken now and the pool may still grow.
    void GrowIfBehind(Clock::time_point due);
    /// Lets a thread taken on rest, when one that has nothing due asks and the pool has kept its time for a while.
    void ShrinkIfAhead();

    const std::chrono::milliseconds m_mostWait;
    const int m_fewestThreads;
    const int m_mostThreads;
    const std::chrono::milliseconds m_restAfter;
    /// A thread that has nothing to do.
    struct Idle_t
    {
        std::condition_variable woken;
        bool told = false;
    };

    mutable std::mutex m_mutex;
    /// The threads that have nothing to do, the one that stopped last at the end.
    std::vector<Idle_t*> m_idle;
    /// Told to the thread that waits for the first entry to fall due, when another comes before it.
    std::condition_variable m_firstChanged;
    Queue m_queue; ///< by due time, and by the order of asking
    bool m_watchingClock = false;
    Clock::time_point m_watchedDue;
    bool m_closing = false;
    Clock::time_point m_lastChange; ///< when a thread was last taken on or let rest
    int m_serving = 0;              ///< threads that are not resting
    int m_wanted = 0;               ///< threads that should serve
    int m_working = 0;              ///< threads doing a piece of work now
    /// What a piece of work has cost of late, on the average.
    Clock::duration m_usualCost = std::chrono::milliseconds(5);
    std::condition_variable m_restEnded;
    std::vector<std::thread> m_threads; ///< grows under the mutex, and not once closing
};

/// The work of one stream, done by the decoding threads one piece at a time, in the order posted. What was posted
/// refers to the stream, so the lane is destroyed before what its work uses.
class CLane
{
public:
    using Clock = CDecodingThreads::Clock;

    explicit CLane(CDecodingThreads& threads = CDecodingThreads::Instance()) : m_threads(threads) {}
    CLane(const CLane&) = delete;
    CLane& operator=(const CLane&) = delete;
    /// Drops what was not begun and waits for what is being done.
    ~CLane() { Cancel(); }

    /// Hands `work` over, to be done not before `due`, and returns at once. A piece posted with an earlier time than
    /// the one before it waits for that one's time.
    void Post(Clock::time_point due, std::function<void()> work);
    /// Drops what was not begun and returns once the piece being done, if any, is done.
    void Cancel();
    /// Waits, at most until `until`, for at most `most` pieces to be left that are not done; says whether they are.
    bool WaitForAtMost(int most, Clock::time_point until);

private:
    friend class CDecodingThreads;

    CDecodingThreads& m_threads;
    // Guarded by the threads' mutex.
    int m_left = 0; ///< posted and not done
    bool m_busy = false;
    Clock::time_point m_lastDue;
    std::condition_variable m_progressed;
};

} // namespace Media
