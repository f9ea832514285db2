#include "Corvane/Login/Widgets/AnswerWait.h"

#include "widgets/WyWaitDialog.h"

namespace Corvane {

CAnswerWait::~CAnswerWait()
{
    const std::lock_guard lock(m_pState->mutex);
    m_pState->bAbandoned = true;
    m_pState->bWaiting = false;
    m_pState->changed.notify_all();
}

CAnswerWait::Outcome_e CAnswerWait::Wait(QWidget* form, std::chrono::milliseconds round, int iRounds,
                                         const QString& text)
{
    const std::shared_ptr<State_t> pState = m_pState;
    {
        const std::lock_guard lock(pState->mutex);
        pState->bWaiting = true;
    }

    bool answered = false;
    const auto job = [&answered, pState, round, iRounds] {
        std::unique_lock lock(pState->mutex);
        for (int iRound = 0; iRound < iRounds && !answered; ++iRound) {
            // A whole round passes before the flag is looked at; only a deleted form cuts it short.
            pState->changed.wait_for(lock, round, [&] { return pState->bAbandoned; });
            answered = !pState->bWaiting;
        }
        pState->bWaiting = false;
    };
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
