#include "base/MessageLoop.h"

#include <algorithm>
#include <utility>

// Tasks are always destroyed outside the lock: what they hold may post or remove tasks from its destructor.

namespace Common {

CCachedThreadPool::CCachedThreadPool(std::size_t maxThreads) : m_maxThreads(maxThreads) {}

CCachedThreadPool::~CCachedThreadPool()
{
    Stop();
}

void CCachedThreadPool::Start()
{
    const std::lock_guard lock(m_mutex);
    m_bStopped = false;
}

void CCachedThreadPool::Stop()
{
    std::unique_lock lock(m_mutex);
    m_bStopped = true;
    const std::deque<Entry_t> dropped = std::exchange(m_queue, {});
    std::vector<std::thread> threads = std::exchange(m_threads, {});
    lock.unlock();

    m_changed.notify_all();
    for (std::thread& thread : threads)
        thread.join();
}

bool CCachedThreadPool::PostTask(const std::string& name, std::unique_ptr<CTask> pTask)
{
    const std::lock_guard lock(m_mutex);
    if (m_bStopped)
        return false;
    m_queue.push_back({name, std::move(pTask)});

    std::set<std::string> activeNames = m_runningNames;
    for (const Entry_t& entry : m_queue)
        activeNames.insert(entry.name);
    if (m_threads.size() < std::min(activeNames.size(), m_maxThreads))
        m_threads.emplace_back(&CCachedThreadPool::Work, this);
    m_changed.notify_one();
    return true;
}

bool CCachedThreadPool::PostTask(const std::string& name, std::function<void()> function)
{
    return PostTask(name, std::make_unique<CFunctionTask>(std::move(function)));
}

int CCachedThreadPool::GetTaskCount(const std::string& name) const
{
    const std::lock_guard lock(m_mutex);
    return std::count_if(m_queue.begin(), m_queue.end(), [&](const Entry_t& entry) { return entry.name == name; });
}

void CCachedThreadPool::RemoveTask(const std::string& name)
{
    std::vector<Entry_t> dropped;
    const std::lock_guard lock(m_mutex);
    const auto firstDropped = std::stable_partition(m_queue.begin(), m_queue.end(), [&](const Entry_t& entry) {
        return entry.name != name || entry.pTask->IsPinned();
    });
    std::move(firstDropped, m_queue.end(), std::back_inserter(dropped));
    m_queue.erase(firstDropped, m_queue.end());
}

void CCachedThreadPool::Work()
{
    std::unique_lock lock(m_mutex);
    while (!m_bStopped) {
        const auto next = std::find_if(m_queue.begin(), m_queue.end(),
                                       [this](const Entry_t& entry) { return !m_runningNames.count(entry.name); });
        if (next == m_queue.end()) {
            m_changed.wait(lock);
            continue;
        }
        Entry_t entry = std::move(*next);
        m_queue.erase(next);
        m_runningNames.insert(entry.name);

        lock.unlock();
        entry.pTask->Run();
        entry.pTask.reset();
        lock.lock();

        m_runningNames.erase(entry.name);
        m_changed.notify_one();
    }
}

CMessageLoopForUI* CMessageLoopForUI::GetInstance()
{
    static CMessageLoopForUI instance;
    return &instance;
}

CMessageLoopPoolForSDK* CMessageLoopPoolForSDK::GetInstance()
{
    // One for each cell of a full grid: a channel's task may wait for the user interface.
    constexpr std::size_t MaxThreads = 64;
    static CMessageLoopPoolForSDK instance(MaxThreads);
    return &instance;
}

} // namespace Common
