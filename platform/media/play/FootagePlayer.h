#pragma once

#include "media/io/FrameFinder.h"
#include "media/play/PlayClock.h"
#include "media/play/Player.h"

namespace Media {

/// Plays recorded video by showing, again and again, the frame that its clock points at.
class CFootagePlayer : public CPlayer
{
public:
    static constexpr double SlowestSpeed = 1.0 / 64;
    static constexpr double FastestSpeed = 64;

    /// Fetches the footage, or returns why it cannot be had. Called once, on the player's thread.
    using Opener = std::function<int(CFootage& footage, bool& hasVideo)>;
    /// Asked once a second on the player's thread; anything but 0 ends the playback.
    using Check = std::function<int()>;

    CFootagePlayer(std::shared_ptr<Outputs_t> outputs, Listener listener, Opener opener, Check check,
                   const CPlayClock::State_t& start);
    ~CFootagePlayer() override;

    std::shared_ptr<CPlayClock> Clock() const;
    /// Follows another clock, which takes this player's time if it has no members yet. Null leaves it again.
    void SetClock(std::shared_ptr<CPlayClock> clock);

    /// Empty until it has been opened.
    std::shared_ptr<const CFootage> Footage() const;
    void SetFootage(CFootage footage);

    /// Answered by SeekDone once the picture is shown.
    void Seek(Ms time);
    /// Of the frame that is shown, or is about to be after a seek.
    Ms Position() const { return m_position; }
    /// From this speed on, only key frames are decoded.
    void SetKeyFrameSpeed(double speed) { m_keyFrameSpeed = speed; }

private:
    /// What one round of the thread works from.
    struct Round_t
    {
        std::shared_ptr<CPlayClock> clock;
        std::shared_ptr<const CFootage> footage;
        CPlayClock::State_t state;
        unsigned seeks = 0;
    };

    /// A second reading of the packets that keeps up with the clock: one for the sound, one for saving.
    struct Follower_t
    {
        CFootageReader reader;
        std::optional<unsigned> jumps;

        void Advance(const Round_t& round, Ms until, const std::function<void(const Packet_t&)>& take);
    };

    void Run() override;
    Round_t BeginRound() const;
    /// These return how long to sleep.
    Ms ShowSpan(const Round_t& round, const Span_t& span);
    Ms PassGap(const Round_t& round);

    void Arrive(const Round_t& round, std::optional<Ms> position);
    void TakeStep(const Round_t& round, Ms frameTime, Ms nextFrameTime);
    void FeedFollowers(const Round_t& round);
    void JoinClock();

    const Opener m_opener;
    const Check m_check;
    std::atomic<Ms> m_position;
    std::atomic<double> m_keyFrameSpeed = 8;

    mutable std::mutex m_mutex;
    std::shared_ptr<CPlayClock> m_clock = std::make_shared<CPlayClock>();
    std::shared_ptr<const CFootage> m_footage = std::make_shared<CFootage>();
    unsigned m_seeks = 0;
    bool m_arrived = false;

    // The player's thread only
    CFrameFinder m_finder;
    Follower_t m_sound;
    Follower_t m_saving;
    bool m_hasVideo = true;
    FramePtr m_frame;
    Span_t m_span;
    std::optional<unsigned> m_endedAtJump;
    int m_failure = 0;
};

} // namespace Media
