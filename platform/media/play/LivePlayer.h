#pragma once

#include "media/play/Player.h"

#include <optional>

namespace Media {

/// Plays a camera: an RTSP or HTTP address, or a file that is looped and paced like one. A stream that fails is tried
/// again.
class CLivePlayer : public CPlayer
{
public:
    /// Says where the video is, or returns why it cannot be had. The player's thread asks before each attempt and
    /// once a second while playing, so that a camera that goes offline or a right that is withdrawn ends the stream.
    using Locator = std::function<int(std::string& location)>;

    static constexpr Ms UsualTimeout = 10 * Second;

    CLivePlayer(std::shared_ptr<Outputs_t> outputs, Listener listener, Locator locator, Ms timeout = UsualTimeout);

    /// Goes over to another stream if that can be opened, and else plays on. Answered by Switched.
    void SwitchTo(Locator locator);
    /// How long a network stream is held back to even out its arrival.
    void SetDelay(Ms delay) { m_delay = delay; }

private:
    class CStream;

    void Run() override;
    int Connect(const Locator& locator, std::unique_ptr<CStream>& stream);
    int Play(std::unique_ptr<CStream> stream);
    bool TrySwitch(std::unique_ptr<CStream>& stream);
    void Consume(CStream& stream, const Packet_t& packet);
    /// Runs on a decoding thread, one packet of a stream at a time.
    void Decoded(CStream& stream, const Packet_t& packet, Ms due, Ms startTime);
    void SleepUntil(Ms steadyTime);

    Locator m_locator;
    const Ms m_timeout;
    std::atomic<Ms> m_delay = 0;

    /// An attempt after a failure that has not shown a picture yet. Cleared by the decoding threads.
    std::atomic<bool> m_untold = false;

    std::mutex m_switchMutex;
    std::optional<Locator> m_wantedSwitch;
};

} // namespace Media
