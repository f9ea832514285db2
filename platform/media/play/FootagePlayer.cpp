/*
 * Plays footage in rounds on the player's own thread: each takes a snapshot of clock, footage and
 * seek count, shows the frame for the clock's time or passes a gap, feeds sound and recording, and
 * sleeps. Other threads change the clock, the footage or the position under m_mutex, and the next
 * round picks that up. A seek holds the clock until Arrive lets it go, and the seek count tells
 * whether a round has been overtaken by a newer seek. A failure ends the loop and is reported with
 * Ended.
 */
#include "media/play/FootagePlayer.h"

#include "api/ResultCode.h"

#include <algorithm>
#include <cmath>

namespace Media {

namespace {

constexpr Ms CheckInterval = Second;
constexpr Ms LongestSleep = 100;
/// Fast play shows no more pictures than the eye can use.
constexpr Ms FastFrameInterval = 30;
constexpr Ms KeyFrameInterval = 50;
// Sound is handed over this far ahead of the clock, which is longer than the longest sleep between
// two rounds. Packets later than this by the clock are dropped.
constexpr Ms SoundLead = 200;
/// Stands in for a frame in a file that has only sound.
constexpr Ms SoundStep = 100;

} // namespace

CFootagePlayer::CFootagePlayer(std::shared_ptr<Outputs_t> outputs, Listener listener, Opener opener, Check check,
                               const CPlayClock::State_t& start)
    : CPlayer(std::move(outputs), std::move(listener)),
      m_opener(std::move(opener)),
      m_check(std::move(check)),
      m_position(start.time),
      m_finder(&Stopped(), &Meter()),
      m_sound{CFootageReader(&Stopped()), {}},
      m_saving{CFootageReader(&Stopped()), {}}
{
    m_clock->Adopt(start);
    JoinClock();
}

CFootagePlayer::~CFootagePlayer()
{
    // The clock may be shared and outlive the player, and it was given a callback that uses
    // `this`.
    m_clock->Leave(this);
}

std::shared_ptr<CPlayClock> CFootagePlayer::Clock() const
{
    const std::lock_guard lock(m_mutex);
    return m_clock;
}

void CFootagePlayer::SetClock(std::shared_ptr<CPlayClock> clock)
{
    const std::lock_guard lock(m_mutex);
    if (clock == m_clock)
        return;
    if (!clock)
        clock = std::make_shared<CPlayClock>();
    // A clock without members takes over this player's time, so leaving a group plays on from the
    // same place; a clock with members imposes its own.
    if (!clock->HasMembers())
        clock->Adopt(m_clock->State());
    std::exchange(m_clock, std::move(clock))->Leave(this);
    JoinClock();
}

std::shared_ptr<const CFootage> CFootagePlayer::Footage() const
{
    const std::lock_guard lock(m_mutex);
    return m_footage;
}

void CFootagePlayer::SetFootage(CFootage footage)
{
    const std::lock_guard lock(m_mutex);
    m_footage = std::make_shared<CFootage>(std::move(footage));
    JoinClock();
}

void CFootagePlayer::Seek(Ms time)
{
    const std::lock_guard lock(m_mutex);
    // Marks the rounds under way as outdated, so that a picture decoded for the old place cannot
    // answer this seek. Count and jump change under one lock, and BeginRound sees both or neither.
    ++m_seeks;
    m_arrived = false;
    m_position = time;
    m_clock->Hold(this, true);
    m_clock->JumpTo(time);
}

void CFootagePlayer::Run()
{
    CFootage footage;
    m_failure = m_opener(footage, m_hasVideo);
    if (m_failure == ResultCode::Success)
        SetFootage(std::move(footage));
    Report({PlayerEvent_t::Opened, m_failure});
    const bool opened = m_failure == ResultCode::Success;

    Ms nextCheck = SteadyNow() + CheckInterval;
    while (!Stopped() && m_failure == ResultCode::Success) {
        const Round_t round = BeginRound();
        const Span_t* span = round.footage->At(round.state.time);
        const Ms pause = span ? ShowSpan(round, *span) : PassGap(round);
        FeedFollowers(round);
        Sleep(std::min(pause, LongestSleep));

        // A failure from this round must not be overwritten by a check that succeeds.
        if (SteadyNow() >= nextCheck && m_failure == ResultCode::Success) {
            nextCheck = SteadyNow() + CheckInterval;
            m_failure = m_check();
        }
    }

    // The rest of a group must not wait for a player that has given up.
    SetFootage({});
    // A fresh round carries the latest seek count, without which Arrive would turn back and leave
    // the clock held.
    Arrive(BeginRound(), std::nullopt);
    if (opened)
        Report({PlayerEvent_t::Ended, m_failure});
}

CFootagePlayer::Round_t CFootagePlayer::BeginRound() const
{
    const std::lock_guard lock(m_mutex);
    return {m_clock, m_footage, m_clock->State(), m_seeks};
}

Ms CFootagePlayer::ShowSpan(const Round_t& round, const Span_t& span)
{
    const CPlayClock::State_t& state = round.state;
    m_endedAtJump.reset();
    if (!m_hasVideo) {
        if (std::exchange(m_span, span).path.empty())
            Report({PlayerEvent_t::NewPicture});
        Arrive(round, state.time);
        // With sound alone there are no frames to step to, so a step goes 100 ms either way; the 1
        // makes up for the one that TakeStep subtracts going backward.
        TakeStep(round, state.time - SoundStep + 1, state.time + SoundStep);
        return LongestSleep;
    }

    // Going backward costs about twice as much, so it gives up the frames between key frames sooner.
    const bool keyFramesOnly = !state.paused && m_frame && state.speed * (state.backward ? 2 : 1) >= m_keyFrameSpeed;
    // With the default key frame speed of 8, this starts at speed 8 forward and 4 backward. The
    // first picture is always looked up exactly, as m_frame is still null.
    const FramePtr frame =
        keyFramesOnly ? m_finder.KeyFrameAt(span, state.time) : m_finder.FrameAt(span, state.time, state.backward);
    if (!frame) {
        m_failure = m_finder.Error();
        return 0;
    }

    const bool enteredSpan = m_frame && std::exchange(m_span, span).begin != span.begin;
    // Needed for the first picture, when the exchange above is skipped because there is no earlier
    // frame.
    m_span = span;
    m_frame = frame;
    const Ms frameTime = std::max(TimeOf(frame), span.begin);
    // If a seek came in during decoding, the position it has set stays.
    m_position = BeginRound().seeks == round.seeks ? frameTime : m_position.load();
    Show(frame);
    if (enteredSpan && !state.paused)
        Report({PlayerEvent_t::NextSpan, 0, {}, span});
    Arrive(round, frameTime);
    if (keyFramesOnly)
        return KeyFrameInterval;

    const Ms nextFrameTime = m_finder.NextFrameTime(TimeOf(frame));
    TakeStep(round, frameTime, nextFrameTime);
    if (state.paused)
        return LongestSleep;
    // Decoding took time, so the clock is read again. With 40 ms to go, speed 0.5 waits 80 ms;
    // speed 2 gives 20, raised to 30. Backward, the wait lasts until 1 ms before the frame's
    // start.
    const Ms now = round.clock->State().time;
    const auto wait = Ms(std::ceil(double(state.backward ? now - frameTime + 1 : nextFrameTime - now) / state.speed));
    return std::max<Ms>(wait, state.speed > 1 ? FastFrameInterval : 1);
}

Ms CFootagePlayer::PassGap(const Round_t& round)
{
    round.clock->SkipGap();
    if (round.footage->At(round.clock->State().time))
        return 0;

    // Nothing here for now, but a group may go on, and the window may be resized.
    if (m_frame)
        Show(m_frame);
    Arrive(round, std::nullopt);
    const bool atEnd = !round.footage->Nearest(round.state.time, round.state.backward);
    // The end is reported once for each jump of the clock, though this runs every round while it
    // stands there. ShowSpan clears the mark when footage is reached again.
    if (atEnd && std::exchange(m_endedAtJump, round.state.jumps) != round.state.jumps) {
        m_position = round.state.backward ? round.footage->Begin() : round.footage->End();
        Report({PlayerEvent_t::Ended});
    }
    return LongestSleep;
}

void CFootagePlayer::Arrive(const Round_t& round, std::optional<Ms> position)
{
    {
        const std::lock_guard lock(m_mutex);
        if (round.seeks != m_seeks)
            return;
        m_position = position.value_or(m_position);
        // Only the first arrival after a seek releases the clock. It is the current clock that is
        // released, not the round's, since SetClock may have replaced it meanwhile.
        if (std::exchange(m_arrived, true))
            return;
        m_clock->Hold(this, false);
    }
    // Sent after the lock is released. The first arrival after opening answers no seek and stays
    // silent.
    if (round.seeks > 0 && m_failure == ResultCode::Success)
        Report({PlayerEvent_t::SeekDone});
}

void CFootagePlayer::TakeStep(const Round_t& round, Ms frameTime, Ms nextFrameTime)
{
    if (!round.state.paused || !round.clock->OwesStep(this))
        return;
    // There is no stepping off either end.
    const bool backward = round.state.backward;
    const std::optional<Ms> target = round.footage->Nearest(backward ? frameTime - 1 : nextFrameTime, backward);
    // With no footage further on, the step leads to the time where the clock already stands.
    round.clock->StepTo(target.value_or(round.state.time), round.state);
}

void CFootagePlayer::FeedFollowers(const Round_t& round)
{
    const CPlayClock::State_t& state = round.state;
    bool hearing = false;
    bool saving = false;
    WhileRunning([&](Outputs_t& outputs) {
        hearing = outputs.sound.IsOn() && !state.paused && !state.backward && state.speed == 1;
        saving = outputs.recording.IsRunning() && !state.backward;
        if (outputs.recording.AwaitsFirstPacket())
            m_saving.jumps.reset();
    });

    if (hearing) {
        m_sound.Advance(round, state.time + SoundLead, [&](const Packet_t& packet) {
            if (packet.time + SoundLead >= state.time)
                WhileRunning([&](Outputs_t& outputs) { outputs.sound.Play(packet); });
        });
    } else {
        // Forgetting the jump count makes the next Advance restart at the clock's time instead of
        // reading through all that was skipped. A new recording does the same above.
        m_sound.jumps.reset();
    }

    if (saving) {
        m_saving.Advance(round, state.time, [&](const Packet_t& packet) {
            WhileRunning([&](Outputs_t& outputs) { outputs.recording.Write(packet); });
        });
    }
}

void CFootagePlayer::Follower_t::Advance(const Round_t& round, Ms until,
                                         const std::function<void(const Packet_t&)>& take)
{
    if (std::exchange(jumps, round.state.jumps) != round.state.jumps)
        reader.Restart(round.state.time);
    for (Packet_t packet; reader.Read(*round.footage, until, packet) == ResultCode::Success;)
        take(packet);
}

void CFootagePlayer::JoinClock()
{
    // Apart from the constructor, callers hold m_mutex. The last value carries a pending seek or
    // opening over to the clock being joined.
    m_clock->Join(this, {m_footage, [this] { Wake(); }, !m_arrived});
}

} // namespace Media
