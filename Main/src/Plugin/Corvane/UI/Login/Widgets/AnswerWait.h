#pragma once

#include <QString>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

class QWidget;

namespace Corvane {

/// Keeps a form behind the wait dialog until the answer to its request has been handled.
class CAnswerWait
{
public:
    enum class Outcome_e { Answered, TimedOut, Abandoned };

    /// Ends a wait under way, which then reports Abandoned: its form is gone and must not be touched.
    ~CAnswerWait();

    /// Call it right after sending the request. Events, and so the answer, are handled meanwhile.
    Outcome_e Wait(QWidget* form, std::chrono::milliseconds timeout, const QString& text = {});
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
