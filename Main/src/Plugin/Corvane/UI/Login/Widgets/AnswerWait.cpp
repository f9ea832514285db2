#include "Corvane/Login/Widgets/AnswerWait.h"

#include "widgets/WyWaitDialog.h"

#include <QCoreApplication>
#include <QTimer>

namespace Corvane {

namespace {

/// An answer that comes this soon needs no dialog, which would only flash and take the keyboard away.
constexpr std::chrono::milliseconds QuietTime(400);

void WaitQuietly(const bool& waiting)
{
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(QuietTime);
    while (waiting && deadline.isActive())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
}

} // namespace

CAnswerWait::~CAnswerWait()
{
    m_pState->bAbandoned = true;
    SetAnswered();
}

CAnswerWait::Outcome_e CAnswerWait::Wait(QWidget* form, std::chrono::milliseconds timeout, const QString& text)
{
    const std::shared_ptr<State_t> pState = m_pState;
    pState->bWaiting = true;

    WaitQuietly(pState->bWaiting);

    bool answered = !pState->bWaiting;
    const auto job = [&] {
        std::unique_lock lock(pState->mutex);
        answered = pState->changed.wait_for(lock, timeout - QuietTime, [&] { return !pState->bWaiting; });
        pState->bWaiting = false;
    };
    if (!answered)
        WYGUI::WyWaitDialogWatcher::Run(form, job, text);

    if (pState->bAbandoned)
        return Outcome_e::Abandoned;
    return answered ? Outcome_e::Answered : Outcome_e::TimedOut;
}

void CAnswerWait::SetAnswered()
{
    const std::lock_guard lock(m_pState->mutex);
    m_pState->bWaiting = false;
    m_pState->changed.notify_all();
}

bool CAnswerWait::IsWaiting() const
{
    const std::lock_guard lock(m_pState->mutex);
    return m_pState->bWaiting;
}

} // namespace Corvane
