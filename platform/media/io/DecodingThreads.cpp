#include "media/io/DecodingThreads.h"

#include <algorithm>

#include <pthread.h>

namespace Media {

namespace {

/// Sixteen 1080p cameras need about two cores, and a third thread takes up their key frames when these come together.
/// More threads would each idle longer between pictures and so decode them slower, whatever the number of processors;
/// when all of them stay busy, the players decode for themselves.
constexpr int MostUsefulThreads = 3;
/// On a machine busy with other work the three get less time; the pool then grows, to at most half the processors.
constexpr int MostThreadsWhenBehind = 8;

int MostThreadsOnThisMachine()
{
    return std::clamp(int(std::thread::hardware_concurrency()) / 2, MostUsefulThreads, MostThreadsWhenBehind);
}

/// The threads that the calling thread is one of, or whose work it is doing itself.
thread_local const CDecodingThreads* t_servedThreads = nullptr;

} // namespace

CDecodingThreads& CDecodingThreads::Instance()
{
    // Never destroyed: a player's thread may outlive main().
    static auto* const threads = new CDecodingThreads(MostUsefulThreads, UsualMostWait, MostThreadsOnThisMachine());
    return *threads;
}

CDecodingThreads::CDecodingThreads(int threads, std::chrono::milliseconds mostWait, int mostThreads,
                                   std::chrono::milliseconds restAfter)
    : m_mostWait(mostWait),
      m_fewestThreads(std::max(1, threads)),
      m_mostThreads(std::max(m_fewestThreads, mostThreads)),
      m_restAfter(restAfter)
{
    const std::lock_guard lock(m_mutex);
    m_wanted = m_serving = m_fewestThreads;
    for (int i = 0; i < m_fewestThreads; ++i)
        m_threads.emplace_back([this] { Serve(); });
}

int CDecodingThreads::Count() const
{
    const std::lock_guard lock(m_mutex);
    return m_wanted;
}

void CDecodingThreads::GrowIfBehind(Clock::time_point due)
{
    const Clock::time_point now = Clock::now();
    if (m_closing || m_wanted >= m_mostThreads || now - due < BehindToGrow || now - m_lastChange < GrowthPause)
        return;
    m_lastChange = now;
    ++m_wanted;
    // A resting thread is woken before another is made.
    if (int(m_threads.size()) < m_wanted) {
        ++m_serving;
        m_threads.emplace_back([this] { Serve(); });
    } else {
        m_restEnded.notify_one();
    }
}

void CDecodingThreads::ShrinkIfAhead()
{
    const Clock::time_point now = Clock::now();
    if (m_closing || m_wanted <= m_fewestThreads || now - m_lastChange < m_restAfter)
        return;
    m_lastChange = now;
    --m_wanted;
}

CDecodingThreads::~CDecodingThreads()
{
    {
        const std::lock_guard lock(m_mutex);
        m_closing = true;
        WakeAll();
    }
    m_firstChanged.notify_all();
    m_restEnded.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
}

bool CDecodingThreads::Run(const std::function<void()>& work)
{
    return RunAt(Clock::now(), work);
}

bool CDecodingThreads::RunAt(Clock::time_point due, const std::function<void()>& work)
{
    if (t_servedThreads == this) {
        std::this_thread::sleep_until(due);
        work();
        return true;
    }

    Job_t job;
    job.work = &work;
    std::unique_lock lock(m_mutex);
    Enqueue({due, &job, nullptr, {}});
    // The job is not told when it is taken, only when it is done; a wait that ends with the job taken goes on.
    if (!job.finished.wait_until(lock, std::max(due, Clock::now()) + m_mostWait, [&job] { return job.taken; })) {
        m_queue.erase(std::find_if(m_queue.begin(), m_queue.end(), [&job](const Entry_t& e) { return e.job == &job; }));
        lock.unlock();
        // What it hands over meanwhile it does itself, too, rather than wait again.
        const struct Doing_t
        {
            explicit Doing_t(const CDecodingThreads* threads) { t_servedThreads = threads; }
            ~Doing_t() { t_servedThreads = nullptr; }
        } doing(this);
        std::this_thread::sleep_until(due);
        work();
        return false;
    }
    job.finished.wait(lock, [&job] { return job.done; });
    return true;
}

void CDecodingThreads::Enqueue(Entry_t entry)
{
    const Clock::time_point due = entry.due;
    const bool free = !entry.lane || !entry.lane->m_busy;
    const auto place = std::upper_bound(m_queue.begin(), m_queue.end(), due,
                                        [](Clock::time_point time, const Entry_t& other) { return time < other.due; });
    m_queue.insert(place, std::move(entry));
    if (!free)
        return;
    // The thread that watches the clock must look again if this comes first; without one, an idle thread becomes it.
    if (!m_watchingClock)
        WakeOne();
    else if (due < m_watchedDue)
        m_firstChanged.notify_one();
}

bool CDecodingThreads::LeftToThoseAtWork(Queue::iterator first, Clock::time_point now) const
{
    return m_working > 0 && now < first->due + first->DelayToShare() && !NeedsAnotherThread(first, now);
}

bool CDecodingThreads::NeedsAnotherThread(Queue::iterator next, Clock::time_point now) const
{
    int due = 0;
    std::chrono::milliseconds delay = MostDelayToShare;
    for (auto entry = next; entry != m_queue.end() && entry->due <= now; ++entry) {
        // A caller that waits for its work has it done at once.
        if (entry->job)
            return true;
        if (entry->lane->m_busy)
            continue;
        ++due;
        delay = std::min(delay, entry->DelayToShare());
    }
    return due * m_usualCost > m_working * delay;
}

void CDecodingThreads::WaitForWork(std::unique_lock<std::mutex>& lock)
{
    Idle_t idle;
    m_idle.push_back(&idle);
    idle.woken.wait(lock, [&] { return idle.told || m_closing; });
    if (!idle.told)
        m_idle.erase(std::find(m_idle.begin(), m_idle.end(), &idle));
}

void CDecodingThreads::WakeOne()
{
    if (m_idle.empty())
        return;
    Idle_t* const idle = m_idle.back();
    m_idle.pop_back();
    idle->told = true;
    idle->woken.notify_one();
}

void CDecodingThreads::WakeAll()
{
    while (!m_idle.empty())
        WakeOne();
}

CDecodingThreads::Queue::iterator CDecodingThreads::FirstFree()
{
    return std::find_if(m_queue.begin(), m_queue.end(), [](const Entry_t& e) { return !e.lane || !e.lane->m_busy; });
}

CDecodingThreads::Queue::iterator CDecodingThreads::WaitForDueEntry(std::unique_lock<std::mutex>& lock,
                                                                    bool backFromWork)
{
    const auto first = FirstFree();
    const Clock::time_point now = Clock::now();
    if (first != m_queue.end() && (m_closing || first->due <= now)) {
        // Once closing, what is left is done at once, so that nobody waits on a pool that is going. A thread back
        // from work goes on with what is due; one that was woken leaves it to those at work while they take it up
        // in time, and watches that they do.
        if (m_closing || backFromWork || !LeftToThoseAtWork(first, now))
            return first;
    } else {
        // Nothing is due: a thread more than needed may rest.
        ShrinkIfAhead();
    }
    if (m_serving > m_wanted)
        return m_queue.end();
    if (first == m_queue.end()) {
        WaitForWork(lock);
        return m_queue.end();
    }
    // A copy: the entry may be taken or dropped while this thread waits.
    const Clock::time_point time = first->due <= now ? first->due + first->DelayToShare() : first->due;
    if (m_watchingClock) {
        // The watcher may be waiting for later work, if this became free only now.
        if (time < m_watchedDue)
            m_firstChanged.notify_one();
        WaitForWork(lock);
        return m_queue.end();
    }
    m_watchingClock = true;
    m_watchedDue = time;
    m_firstChanged.wait_until(lock, time);
    m_watchingClock = false;
    return m_queue.end();
}

void CDecodingThreads::Serve()
{
    pthread_setname_np(pthread_self(), "decoding");
    t_servedThreads = this;
    std::unique_lock lock(m_mutex);
    bool backFromWork = false;
    while (!m_closing || !m_queue.empty()) {
        if (m_serving > m_wanted && !m_closing) {
            // It may have been about to watch the clock: another looks at the queue instead.
            --m_serving;
            WakeOne();
            m_restEnded.wait(lock, [this] { return m_closing || m_serving < m_wanted; });
            ++m_serving;
            continue;
        }
        const auto place = WaitForDueEntry(lock, std::exchange(backFromWork, false));
        if (place == m_queue.end())
            continue;
        Entry_t entry = std::move(*place);
        m_queue.erase(place);
        if (entry.job)
            entry.job->taken = true;
        if (entry.lane)
            entry.lane->m_busy = true;
        GrowIfBehind(entry.due);
        ++m_working;
        // Work that is due already and more than the threads at work take up soon, or that a caller waits for, is
        // taken up by another thread. Otherwise one watches the clock: for work not due yet, and for work that the
        // threads at work should take up in time.
        const Clock::time_point now = Clock::now();
        const auto next = FirstFree();
        if (next != m_queue.end() && (!m_watchingClock || (next->due <= now && NeedsAnotherThread(next, now))))
            WakeOne();
        lock.unlock();
        if (entry.job)
            (*entry.job->work)();
        else
            entry.posted();
        // A lane's work is gone before the lane hears of it: it may refer to what the lane's owner destroys next.
        entry.posted = nullptr;
        const Clock::duration cost = Clock::now() - now;
        lock.lock();
        --m_working;
        m_usualCost += (cost - m_usualCost) / 16;
        backFromWork = true;
        // Told while the lock is held: once it sees `done`, the caller's job is gone.
        if (entry.job) {
            entry.job->done = true;
            entry.job->finished.notify_one();
        }
        if (entry.lane) {
            entry.lane->m_busy = false;
            --entry.lane->m_left;
            entry.lane->m_progressed.notify_all();
        }
        if (m_closing && m_queue.empty())
            WakeAll();
    }
}

void CLane::Post(Clock::time_point due, std::function<void()> work)
{
    const std::lock_guard lock(m_threads.m_mutex);
    // The queue keeps the order of asking among equal times, and so the lane's order.
    m_lastDue = std::max(m_lastDue, due);
    ++m_left;
    m_threads.Enqueue({m_lastDue, nullptr, this, std::move(work), m_lastDue <= Clock::now()});
}

void CLane::Cancel()
{
    std::unique_lock lock(m_threads.m_mutex);
    std::deque<std::function<void()>> dropped;
    auto& queue = m_threads.m_queue;
    for (auto entry = queue.begin(); entry != queue.end();) {
        if (entry->lane != this) {
            ++entry;
            continue;
        }
        dropped.push_back(std::move(entry->posted));
        entry = queue.erase(entry);
        --m_left;
    }
    m_progressed.wait(lock, [this] { return !m_busy; });
    if (m_threads.m_closing && queue.empty())
        m_threads.WakeAll();
    lock.unlock();
    // What the work holds is let go outside the lock.
    dropped.clear();
}

bool CLane::WaitForAtMost(int most, Clock::time_point until)
{
    std::unique_lock lock(m_threads.m_mutex);
    return m_progressed.wait_until(lock, until, [this, most] { return m_left <= most; });
}

} // namespace Media
