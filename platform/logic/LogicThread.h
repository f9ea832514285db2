#pragma once

#include "api/Observer.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace Logic {

/// The one thread that carries out requests and delivers notices, in the order in which they were posted.
/// Nothing slow belongs here.
class CLogicThread
{
public:
    using Task = std::function<void()>;

    static CLogicThread& Instance();

    void Post(Task task, std::chrono::milliseconds delay = {});
    /// Waits until the thread has nothing to do but delayed tasks, or has stopped. Not for the thread itself.
    void Flush();
    void CancelDelayed();
    /// Ends the thread after the task that it is running. What is posted later never runs. Not for the thread itself.
    void Stop();

private:
    using Clock = std::chrono::steady_clock;

    CLogicThread();
    ~CLogicThread();
    void Run();
    bool IsTaskDue() const;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::multimap<Clock::time_point, Task> m_tasks;
    bool m_bBusy = false;
    bool m_bStopping = false;
    std::thread m_thread;
};

/// Sends a notice to the observers of `subject`, later, from the logic thread.
template <class Observer>
void PostNotice(const WyPluginAPI::CObservable<Observer>& subject, typename Observer::Param param)
{
    CLogicThread::Instance().Post(
        [pObservers = subject.Observers(), param = std::move(param)] { pObservers->Notify(param); });
}

} // namespace Logic
