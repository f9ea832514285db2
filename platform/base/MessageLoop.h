#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace Common {

class CTask
{
public:
    virtual ~CTask() = default;
    virtual void Run() = 0;
    /// Whether CCachedThreadPool::RemoveTask leaves it in the queue.
    virtual bool IsPinned() const { return false; }
};

class CFunctionTask : public CTask
{
public:
    explicit CFunctionTask(std::function<void()> function, bool pinned = false)
        : m_function(std::move(function)), m_bPinned(pinned)
    {}

    void Run() override { m_function(); }
    bool IsPinned() const override { return m_bPinned; }

private:
    std::function<void()> m_function;
    bool m_bPinned;
};

/// Runs tasks on threads that it creates as they are needed. Tasks of one name run one after the other, in order.
class CCachedThreadPool
{
public:
    explicit CCachedThreadPool(std::size_t maxThreads);
    ~CCachedThreadPool();

    /// A new pool accepts tasks; Start is needed again only after Stop.
    void Start();
    /// Waits for the running tasks, drops the queued ones and refuses new ones. Not to be called from a task.
    void Stop();

    bool PostTask(const std::string& name, std::unique_ptr<CTask> pTask);
    bool PostTask(const std::string& name, std::function<void()> function);
    /// The tasks that are queued under the name; a running one no longer counts.
    int GetTaskCount(const std::string& name) const;
    void RemoveTask(const std::string& name);

private:
    struct Entry_t
    {
        std::string name;
        std::unique_ptr<CTask> pTask;
    };

    void Work();

    const std::size_t m_maxThreads;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Entry_t> m_queue;
    std::set<std::string> m_runningNames;
    std::vector<std::thread> m_threads;
    bool m_bStopped = false;
};

/// One background thread for the user interface's chores.
class CMessageLoopForUI : private CCachedThreadPool
{
public:
    static CMessageLoopForUI* GetInstance();

    using CCachedThreadPool::Start;
    using CCachedThreadPool::Stop;
    bool PostTask(std::function<void()> function) { return CCachedThreadPool::PostTask({}, std::move(function)); }

private:
    CMessageLoopForUI() : CCachedThreadPool(1) {}
};

/// The shared pool for work that must not hold up the user interface.
class CMessageLoopPoolForSDK : public CCachedThreadPool
{
public:
    static CMessageLoopPoolForSDK* GetInstance();

private:
    using CCachedThreadPool::CCachedThreadPool;
};

} // namespace Common
