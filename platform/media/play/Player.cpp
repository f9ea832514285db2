/*
 * Runs each player on a thread of its own and guards what that thread may touch. Start hands the
 * thread a shared pointer to the player, and Run does the work, pausing in Sleep until Wake or
 * Stop cuts it short. Output and events pass through WhileRunning, whose mutex lets Stop wait for
 * work in progress and shut out later work.
 */
#include "media/play/Player.h"

#include <QCoreApplication>
#include <QThread>

#include <list>

namespace Media {

namespace {

/// Only a name look-up that hangs takes this long, and that is not worth holding up the exit for.
constexpr Ms WindDownTime = 3 * Second;

/// The threads of all players, kept until they have finished.
class CThreads
{
public:
    static CThreads& Instance()
    {
        static auto* const threads = new CThreads;
        return *threads;
    }

    void Start(std::function<void()> run)
    {
        const std::lock_guard lock(m_mutex);
        // Finished threads are cleared away here; isFinished comes first so that wait does not
        // block on one that is still running.
        m_threads.remove_if([](const auto& thread) { return thread->isFinished() && thread->wait(); });
        m_threads.emplace_back(QThread::create(std::move(run)));
        m_threads.back()->setObjectName(QStringLiteral("player"));
        m_threads.back()->start();
    }

    void Wait()
    {
        const std::lock_guard lock(m_mutex);
        const QDeadlineTimer deadline(WindDownTime);
        // The deadline is shared by all threads, not granted to each. Those that miss it stay in
        // the list, since a QThread must not be destroyed while it runs.
        m_threads.remove_if([&deadline](const auto& thread) { return thread->wait(deadline); });
    }

private:
    CThreads() { qAddPostRoutine(&CPlayer::WaitForAll); }

    std::mutex m_mutex;
    std::list<std::unique_ptr<QThread>> m_threads;
};

} // namespace

CPlayer::CPlayer(std::shared_ptr<Outputs_t> outputs, Listener listener)
    : m_outputs(std::move(outputs)), m_listener(std::move(listener))
{}

void CPlayer::Start()
{
    m_outputs->display.Forget();
    m_outputs->display.SetWake([this] { Wake(); });
    CThreads::Instance().Start([self = shared_from_this()]() mutable {
        // Released here, so that closing the source is this thread's work too.
        std::exchange(self, nullptr)->Run();
    });
}

void CPlayer::Stop()
{
    if (m_stopped.exchange(true))
        return;
    m_outputs->display.SetWake(nullptr);
    Wake();
    // Taken only to wait: work that saw m_stopped unset has finished once this lock is had.
    const std::lock_guard lock(m_outputMutex);
}

void CPlayer::Wake()
{
    const std::lock_guard lock(m_wakeMutex);
    m_woken = true;
    m_wakeUp.notify_one();
}

void CPlayer::WaitForAll()
{
    CThreads::Instance().Wait();
}

void CPlayer::Sleep(Ms duration)
{
    std::unique_lock lock(m_wakeMutex);
    // m_woken outlasts the notification, so a Wake that comes before the wait still ends it at
    // once. Several wakes in a row count as one.
    m_wakeUp.wait_for(lock, std::chrono::milliseconds(duration), [this] { return m_woken || m_stopped; });
    m_woken = false;
}

void CPlayer::WhileRunning(const std::function<void(Outputs_t&)>& work)
{
    // The mutex is not recursive, so the work, and with it the listener, must not call Stop,
    // Report or Draw.
    const std::lock_guard lock(m_outputMutex);
    if (!m_stopped)
        work(*m_outputs);
}

void CPlayer::Report(const PlayerEvent_t& event)
{
    WhileRunning([&](Outputs_t&) { m_listener(event); });
}

void CPlayer::Show(const FramePtr& frame)
{
    Draw(frame);
    ReportSize(frame);
}

void CPlayer::Draw(const FramePtr& frame, const Common::FrameTimes_t& times)
{
    WhileRunning([&](Outputs_t& outputs) { outputs.display.Show(frame, times); });
}

void CPlayer::ReportSize(const FramePtr& frame)
{
    // The exchange stores the new size first, so the event carries it. After ExpectNewPicture the
    // stored size is invalid, and even a frame of the old size is reported.
    if (std::exchange(m_shownSize, SizeOf(frame)) != SizeOf(frame))
        Report({PlayerEvent_t::NewPicture, 0, m_shownSize});
}

} // namespace Media
