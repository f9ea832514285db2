/*
 * Keeps a playing position that its members follow, stored as a time and the steady moment at
 * which it held, so nothing has to tick. Now works out the present position from that pair.
 * Setters go through Change, which brings the stored time up to date, applies the edit and wakes
 * the members; SkipGap does this by hand, as it may find nothing to do. One mutex guards
 * everything, and Now and the edits passed to Change run with it already locked.
 */
#include "media/play/PlayClock.h"

#include <algorithm>
#include <cmath>

namespace Media {

CPlayClock::State_t CPlayClock::State() const
{
    const std::lock_guard lock(m_mutex);
    State_t state = m_state;
    state.time = Now();
    return state;
}

void CPlayClock::SetPaused(bool paused)
{
    Change([&] {
        m_state.paused = paused;
        m_requestedSteps = paused ? m_requestedSteps : 0;
    });
}

void CPlayClock::SetSpeed(double speed)
{
    Change([&] { m_state.speed = speed; });
}

void CPlayClock::SetBackward(bool backward)
{
    // Only a real turn counts as a jump; setting the direction it already has leaves the count
    // alone.
    Change([&] { m_state.jumps += std::exchange(m_state.backward, backward) != backward; });
}

void CPlayClock::JumpTo(Ms time)
{
    Change([&] {
        m_state.time = time;
        m_requestedSteps = 0;
        ++m_state.jumps;
    });
}

void CPlayClock::Adopt(const State_t& state)
{
    Change([&] { m_state = {state.time, state.speed, state.backward, state.paused, m_state.jumps + 1}; });
}

void CPlayClock::RequestStep()
{
    Change([&] {
        m_state.paused = true;
        m_state.speed = 1;
        ++m_requestedSteps;
    });
}

bool CPlayClock::OwesStep(const void* member) const
{
    const std::lock_guard lock(m_mutex);
    // The map's key order settles who steps: the first member with footage at this time, so two
    // members cannot both owe the same step.
    const auto stepper = std::find_if(m_members.begin(), m_members.end(),
                                      [this](const auto& entry) { return entry.second.footage->At(m_state.time); });
    return m_requestedSteps > 0 && stepper != m_members.end() && stepper->first == member;
}

void CPlayClock::StepTo(Ms time, const State_t& from)
{
    Change([&] {
        // A step is valid only from the position it was worked out for. If two calls come with
        // from.time 1000 and the first moves the clock to 1040, the second is dropped.
        if (m_requestedSteps == 0 || m_state.jumps != from.jumps || m_state.time != from.time)
            return;
        --m_requestedSteps;
        m_state.time = time;
    });
}

void CPlayClock::SkipGap()
{
    std::unique_lock lock(m_mutex);
    const Ms now = Now();
    std::optional<Ms> nearest;
    for (const auto& [key, member] : m_members) {
        const std::optional<Ms> next = member.footage->Nearest(now, m_state.backward);
        if (next && (!nearest || std::abs(*next - now) < std::abs(*nearest - now)))
            nearest = next;
    }
    if (!nearest || *nearest == now)
        return;

    m_state.time = *nearest;
    m_since = SteadyNow();
    for (const auto& [key, member] : m_members)
        member.wake();
}

void CPlayClock::Join(const void* member, Member_t description)
{
    Change([&] { m_members[member] = std::move(description); });
}

void CPlayClock::Leave(const void* member)
{
    Change([&] { m_members.erase(member); });
}

bool CPlayClock::HasMembers() const
{
    const std::lock_guard lock(m_mutex);
    return !m_members.empty();
}

void CPlayClock::Hold(const void* member, bool holding)
{
    // Change reads the time before the flag is cleared, so the wait does not count as played time.
    Change([&] {
        if (const auto found = m_members.find(member); found != m_members.end())
            found->second.holding = holding;
    });
}

Ms CPlayClock::Now() const
{
    const bool held = std::any_of(m_members.begin(), m_members.end(), [](const auto& e) { return e.second.holding; });
    if (m_state.paused || held || m_members.empty())
        return m_state.time;
    return m_state.time + std::llround(double(SteadyNow() - m_since) * (m_state.backward ? -1 : 1) * m_state.speed);
}

void CPlayClock::Change(const std::function<void()>& change)
{
    const std::lock_guard lock(m_mutex);
    // Time already played is booked at the old speed and direction before the edit: 500 ms at
    // speed 2 take 1000 to 2000, and a new speed counts from there.
    m_state.time = Now();
    m_since = SteadyNow();
    change();
    for (const auto& [key, member] : m_members)
        member.wake();
}

} // namespace Media
