#include "logic/LogicThread.h"

#include "base/Log.h"

#include <QCoreApplication>

#include <pthread.h>

namespace Logic {
namespace {

void RunGuarded(const CLogicThread::Task task)
{
    try {
        task();
    } catch (const std::exception& error) {
        KLOG_ERROR("A logic task failed: %s", error.what());
    }
}

} // namespace

CLogicThread& CLogicThread::Instance()
{
    static CLogicThread thread;
    return thread;
}

CLogicThread::CLogicThread() : m_thread(&CLogicThread::Run, this)
{
    // Tasks read files and draw pictures with Qt, which keeps state for this thread, such as its fonts. That state is
    // released only when the thread ends while Qt's own globals still exist, so the thread ends with the application
    // object and not with the static objects after it.
    qAddPostRoutine([] { Instance().Stop(); });
}

CLogicThread::~CLogicThread()
{
    Stop();
}

void CLogicThread::Stop()
{
    {
        const std::lock_guard lock(m_mutex);
        m_bStopping = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void CLogicThread::Post(Task task, std::chrono::milliseconds delay)
{
    {
        const std::lock_guard lock(m_mutex);
        m_tasks.emplace(Clock::now() + delay, std::move(task));
    }
    m_changed.notify_all();
}

void CLogicThread::Flush()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_bBusy && (m_bStopping || !IsTaskDue()); });
}

void CLogicThread::CancelDelayed()
{
    // Destroyed after the lock is released: what a task holds may post when it dies.
    std::vector<Task> cancelled;
    const std::lock_guard lock(m_mutex);
    for (auto task = m_tasks.upper_bound(Clock::now()); task != m_tasks.end(); task = m_tasks.erase(task))
        cancelled.push_back(std::move(task->second));
}

bool CLogicThread::IsTaskDue() const
{
    return !m_tasks.empty() && m_tasks.begin()->first <= Clock::now();
}

void CLogicThread::Run()
{
    pthread_setname_np(pthread_self(), "logic");
    std::unique_lock lock(m_mutex);
    while (!m_bStopping) {
        if (m_tasks.empty()) {
            m_changed.wait(lock);
        } else if (!IsTaskDue()) {
            m_changed.wait_until(lock, Clock::time_point(m_tasks.begin()->first));
        } else {
            Task task = std::move(m_tasks.extract(m_tasks.begin()).mapped());
            m_bBusy = true;
            lock.unlock();
            RunGuarded(std::move(task));
            lock.lock();
            m_bBusy = false;
            m_changed.notify_all();
        }
    }
}

} // namespace Logic
