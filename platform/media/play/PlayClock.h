#pragma once

#include "media/io/Footage.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace Media {

/// The moment of recorded time that is being played. Players that share one are in step. Any thread may use it.
class CPlayClock
{
public:
    struct State_t
    {
        Ms time = 0;
        double speed = 1;
        bool backward = false;
        bool paused = false;
        /// Changes with every jump, so that followers of the time know to start afresh.
        unsigned jumps = 0;
    };

    struct Member_t
    {
        std::shared_ptr<const CFootage> footage;
        std::function<void()> wake; ///< called under the clock's lock
        /// The clock stands still while any member is still fetching the picture that it has to start from.
        bool holding = false;
    };

    State_t State() const;
    void SetPaused(bool paused);
    void SetSpeed(double speed);
    void SetBackward(bool backward);
    void JumpTo(Ms time);
    /// Takes over another clock's time, speed and direction.
    void Adopt(const State_t& state);

    /// Pauses, and has one member move the clock to its next frame.
    void RequestStep();
    /// Whether it falls to this member to take a requested step, which it does by calling StepTo.
    bool OwesStep(const void* member) const;
    /// Ignored if the clock has jumped since `from`.
    void StepTo(Ms time, const State_t& from);

    /// Jumps to the next moment, in the play direction, that any member has video for.
    void SkipGap();

    // Members
    void Join(const void* member, Member_t description);
    void Leave(const void* member);
    bool HasMembers() const;
    void Hold(const void* member, bool holding);

private:
    Ms Now() const;
    void Change(const std::function<void()>& change);

    mutable std::mutex m_mutex;
    State_t m_state; ///< as it was at m_since
    Ms m_since = SteadyNow();
    int m_requestedSteps = 0;
    std::map<const void*, Member_t> m_members;
};

} // namespace Media
