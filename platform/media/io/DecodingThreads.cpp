#include "media/io/DecodingThreads.h"

#include <algorithm>

#include <pthread.h>

namespace Media {

namespace {

/// Sixteen 1080p cameras need about two cores, and a third thread takes up their key frames when these come together.
/// More threads would each idle longer between pictures and so decode them slower, whatever the number of processors;
/// when all of them stay busy, the players decode for themselves.
constexpr int MostUsefulThreads = 3;

/// The threads that the calling thread is one of, or whose work it is doing itself.
thread_local const CDecodingThreads* t_servedThreads = nullptr;

} // namespace

CDecodingThreads& CDecodingThreads::Instance()
{
    // Never destroyed: a player's thread may outlive main().
    static auto* const threads = new CDecodingThreads(MostUsefulThreads);
    return *threads;
}

CDecodingThreads::CDecodingThreads(int threads, std::chrono::milliseconds mostWait) : m_mostWait(mostWait)
{
    for (int i = 0; i < std::max(1, threads); ++i)
        m_threads.emplace_back([this] { Serve(); });
}

CDecodingThreads::~CDecodingThreads()
{
    {
        const std::lock_guard lock(m_mutex);
        m_closing = true;
    }
    m_jobAdded.notify_all();
    m_firstChanged.notify_all();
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
    job.due = due;
    std::unique_lock lock(m_mutex);
    const auto place = std::upper_bound(m_jobs.begin(), m_jobs.end(), due,
                                        [](Clock::time_point time, const Job_t* other) { return time < other->due; });
    const bool first = place == m_jobs.begin();
    m_jobs.insert(place, &job);
    // The thread that watches the clock must look again; without one, an idle thread becomes it.
    if (first && m_watchingClock)
        m_firstChanged.notify_one();
    else if (first)
        m_jobAdded.notify_one();
    // The job is not told when it is taken, only when it is done; a wait that ends with the job taken goes on.
    if (!job.finished.wait_until(lock, std::max(due, Clock::now()) + m_mostWait, [&job] { return job.taken; })) {
        m_jobs.erase(std::find(m_jobs.begin(), m_jobs.end(), &job));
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

CDecodingThreads::Job_t* CDecodingThreads::WaitForDueJob(std::unique_lock<std::mutex>& lock)
{
    if (m_jobs.empty()) {
        m_jobAdded.wait(lock);
        return nullptr;
    }
    Job_t* const job = m_jobs.front();
    // Once closing, what is left is done at once, so that nobody waits on a pool that is going.
    if (m_closing || job->due <= Clock::now())
        return job;
    if (m_watchingClock) {
        m_jobAdded.wait(lock);
        return nullptr;
    }
    m_watchingClock = true;
    m_firstChanged.wait_until(lock, job->due);
    m_watchingClock = false;
    return nullptr;
}

void CDecodingThreads::Serve()
{
    pthread_setname_np(pthread_self(), "decoding");
    t_servedThreads = this;
    std::unique_lock lock(m_mutex);
    while (!m_closing || !m_jobs.empty()) {
        Job_t* const job = WaitForDueJob(lock);
        if (!job)
            continue;
        m_jobs.pop_front();
        job->taken = true;
        // Work that is due already would wait for this one: another thread takes it up. Otherwise one that is idle
        // watches the clock for the next, unless this one is back before it falls due.
        if (!m_jobs.empty() && (m_jobs.front()->due <= Clock::now() || !m_watchingClock))
            m_jobAdded.notify_one();
        lock.unlock();
        (*job->work)();
        lock.lock();
        // Told while the lock is held: once it sees `done`, the caller's job is gone.
        job->done = true;
        job->finished.notify_one();
    }
}

} // namespace Media
