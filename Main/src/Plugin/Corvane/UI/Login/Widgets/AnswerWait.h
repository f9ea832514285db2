#pragma once

#include <QString>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

class QWidget;

namespace Corvane {

/// The flag of a request that waits for its answer, and the wait itself: a job that looks at the flag after each of a
/// number of rounds while the wait dialog holds the form. The flag is shared with the job, so a form that is deleted
/// during the wait leaves the job nothing dangling.
class CAnswerWait
{
public:
    enum class Outcome_e { Answered, TimedOut, Abandoned };

    /// Ends a wait under way, which then reports Abandoned: its form is gone and must not be touched.
    ~CAnswerWait();

    /// Call it right after sending the request. The wait dialog shows at once; events, and so the answer, are handled
    /// meanwhile. The job ends after the first round at whose end the answer has come, or after `iRounds` rounds.
    Outcome_e Wait(QWidget* form, std::chrono::milliseconds round, int iRounds, const QString& text = {});
    void SetAnswered();
    bool IsWaiting() const;

private:
    struct State_t
    {
        std::mutex mutex;
        std::condition_variable changed;
        bool bWaiting = false;
        bool bAbandoned = false;
    };

    const std::shared_ptr<State_t> m_pState = std::make_shared<State_t>();
};

} // namespace Corvane
