#include "media/play/LivePlayer.h"

#include "api/ResultCode.h"
#include "media/SampleClips.h"
#include "media/io/DecodingThreads.h"
#include "media/io/SpanReader.h"

#include <QDateTime>

namespace Media {

namespace {

constexpr Ms RetryInterval = 2 * Second;
constexpr Ms CheckInterval = Second;
/// Pictures later than this are decoded but, apart from one now and then, not drawn.
constexpr Ms LateLimit = 200;
constexpr Ms LongestBlank = 500;
/// A stream that is this far from its schedule gets a new one.
constexpr Ms ScheduleLimit = 3 * Second;
constexpr std::size_t MostKeptPackets = 1000;
/// Pictures are posted to the decoding threads up to this long before they fall due, and the player sleeps only
/// when the next one is later than that: then until it is this much less far off. So it wakes once for a few
/// pictures, and a stopped player's thread ends soon.
constexpr Ms LongestLead = 240;
constexpr Ms ShortestLead = 80;
/// More than a second's worth of packets waiting to be decoded means the decoding threads cannot keep up: the player
/// waits for them rather than read ahead without end.
constexpr int MostWaitingPackets = 50;
/// How often a player that waits for the decoding threads looks whether it was stopped.
constexpr auto CheckWait = std::chrono::milliseconds(100);

enum class Source_e { File, Rtsp, Http };

Source_e SourceOf(const std::string& location)
{
    const QString scheme = QString::fromStdString(location).section("://", 0, 0).toLower();
    if (scheme == "rtsp" || scheme == "rtsps")
        return Source_e::Rtsp;
    if (scheme == "http" || scheme == "https")
        return Source_e::Http;
    return Source_e::File;
}

/// Trying a wrong password again and again could get the camera's account locked.
bool IsWorthRetrying(int result)
{
    return result != ResultCode::StreamUnauthorized && result != ResultCode::NoPermission
           && result != ResultCode::OutsideViewingHours;
}

} // namespace

/// One connection. Its packets are stamped with the time of day.
class CLivePlayer::CStream
{
public:
    CStream(std::string where, const std::atomic<bool>& cancelled)
        : location(std::move(where)),
          m_source(SourceOf(location)),
          m_network(m_source != Source_e::File),
          m_stream(&cancelled),
          m_file(&cancelled)
    {}

    int Open(Ms timeout)
    {
        if (!m_network)
            return JumpToNow();
        // FFmpeg knows the scheme in small letters only.
        std::string url = location;
        std::transform(url.begin(), url.begin() + url.find(':'), url.begin(), ::tolower);
        return m_source == Source_e::Rtsp ? m_stream.OpenRtsp(url, timeout) : m_stream.OpenHttp(url, timeout);
    }

    int Read(Packet_t& packet)
    {
        if (!m_network)
            return ReadFile(packet);

        const int result = m_stream.Read(packet);
        if (result != ResultCode::Success)
            return result;
        if (!m_toTimeOfDay)
            m_toTimeOfDay = QDateTime::currentMSecsSinceEpoch() - packet.decodeTime;
        packet.Shift(*m_toTimeOfDay);
        return result;
    }

    /// On the steady clock.
    Ms DueTime(const Packet_t& packet, Ms delay)
    {
        if (!m_network)
            return packet.decodeTime + m_toSteady;

        // The schedule follows the packet that came soonest, so no packet is held longer than the delay.
        const Ms lead = packet.decodeTime + m_toSteady - SteadyNow();
        if (lead > 0 || lead < -ScheduleLimit)
            m_toSteady -= lead;
        else if (lead < -delay)
            ++m_toSteady;
        return packet.decodeTime + m_toSteady + delay;
    }

    /// The same for a packet that does not steer the schedule: sound keeps to the pictures'.
    Ms FollowingDueTime(const Packet_t& packet, Ms delay) const
    {
        return packet.decodeTime + m_toSteady + (m_network ? delay : 0);
    }

    const std::string location;
    CDecoder decoder;
    std::vector<Packet_t> sinceKeyFrame;
    std::atomic<Ms> lastDecoded = SteadyNow();
    Ms lastShown = 0; ///< by the decoding threads
    Ms startTime = 0; ///< earlier pictures only lead up to the first one
    /// The decoding threads' work for this stream; gone before the decoder is.
    CLane lane;

private:
    int JumpToNow()
    {
        // The pictures posted before the jump are not wanted any more, and the decoder starts afresh.
        lane.Cancel();
        startTime = QDateTime::currentMSecsSinceEpoch();
        m_toSteady = SteadyNow() - startTime;
        decoder.Reset();
        const int result = m_file.Seek(LoopedSpan(location), startTime);
        return result == ResultCode::Success && !m_file.Input().Tracks()->video ? ResultCode::StreamUnreadable : result;
    }

    int ReadFile(Packet_t& packet)
    {
        int result = m_file.Read(packet);
        const bool leadingUp = result == ResultCode::Success && packet.decodeTime <= startTime;
        if (result == ResultCode::Success && !leadingUp && SteadyNow() - DueTime(packet, 0) > ScheduleLimit)
            result = JumpToNow() == ResultCode::Success ? m_file.Read(packet) : EndOfInput;
        return result == EndOfInput ? ResultCode::StreamUnreadable : result;
    }

    const Source_e m_source;
    const bool m_network;
    CInput m_stream;
    CSpanReader m_file;
    std::optional<Ms> m_toTimeOfDay;
    Ms m_toSteady = 0;
};

CLivePlayer::CLivePlayer(std::shared_ptr<Outputs_t> outputs, Listener listener, Locator locator, Ms timeout)
    : CPlayer(std::move(outputs), std::move(listener)), m_locator(std::move(locator)), m_timeout(timeout)
{}

void CLivePlayer::SwitchTo(Locator locator)
{
    const std::lock_guard lock(m_switchMutex);
    m_wantedSwitch = std::move(locator);
}

void CLivePlayer::Run()
{
    for (bool first = true; !Stopped(); first = false) {
        std::unique_ptr<CStream> stream;
        int result = Connect(m_locator, stream);
        if (result == ResultCode::Success) {
            // After a failure, an attempt is told of once it shows a picture. A stream that opens but never plays
            // would otherwise report the same failure every few seconds.
            m_untold = !first;
            if (first)
                Report({PlayerEvent_t::Opened, result});
            result = Play(std::move(stream));
            if (!m_untold || !IsWorthRetrying(result))
                Report({PlayerEvent_t::Ended, result});
        } else if (first || !IsWorthRetrying(result)) {
            Report({PlayerEvent_t::Opened, result});
        }
        if (!IsWorthRetrying(result))
            return;
        SleepUntil(SteadyNow() + RetryInterval);
    }
}

int CLivePlayer::Connect(const Locator& locator, std::unique_ptr<CStream>& stream)
{
    std::string location;
    if (const int result = locator(location))
        return result;
    stream = std::make_unique<CStream>(location, Stopped());
    const int result = stream->Open(m_timeout);
    stream->lastDecoded = SteadyNow();
    return result;
}

int CLivePlayer::Play(std::unique_ptr<CStream> stream)
{
    ExpectNewPicture();
    Ms nextCheck = SteadyNow() + CheckInterval;
    for (bool first = true; !Stopped(); first = false) {
        if (TrySwitch(stream))
            ExpectNewPicture();

        Packet_t packet;
        if (const int result = stream->Read(packet))
            return result;
        if (first && !m_untold)
            Report({PlayerEvent_t::FirstData});
        Consume(*stream, packet);

        if (SteadyNow() - stream->lastDecoded > m_timeout)
            return ResultCode::RequestTimedOut;
        if (SteadyNow() < nextCheck)
            continue;
        nextCheck = SteadyNow() + CheckInterval;
        std::string location;
        if (const int result = m_locator(location))
            return result;
        if (location != stream->location)
            return ResultCode::StreamLost;
    }
    return ResultCode::Success;
}

bool CLivePlayer::TrySwitch(std::unique_ptr<CStream>& stream)
{
    std::unique_lock lock(m_switchMutex);
    std::optional<Locator> locator = std::exchange(m_wantedSwitch, std::nullopt);
    lock.unlock();
    if (!locator)
        return false;

    std::unique_ptr<CStream> other;
    const int result = Connect(*locator, other);
    if (result == ResultCode::Success) {
        m_locator = std::move(*locator);
        stream = std::move(other);
    }
    stream->lastDecoded = SteadyNow();
    Report({PlayerEvent_t::Switched, result});
    return result == ResultCode::Success;
}

void CLivePlayer::Consume(CStream& stream, const Packet_t& packet)
{
    const Ms due = packet.video ? stream.DueTime(packet, m_delay) : stream.FollowingDueTime(packet, m_delay);
    // Packets are posted before they fall due, and the decoding threads keep them until then; the player sleeps only
    // once the next picture is further off, where stopping can wake it.
    if (packet.video && due - SteadyNow() > LongestLead)
        SleepUntil(due - ShortestLead);

    // A recording must begin with a key frame, and should not have to wait for the next one.
    if (packet.key || stream.sinceKeyFrame.size() >= MostKeptPackets)
        stream.sinceKeyFrame.clear();
    bool hearing = false;
    WhileRunning([&](Outputs_t& outputs) {
        if (outputs.recording.AwaitsFirstPacket()) {
            for (const Packet_t& earlier : stream.sinceKeyFrame)
                outputs.recording.Write(earlier);
        }
        outputs.recording.Write(packet);
        hearing = outputs.sound.IsOn();
    });
    stream.sinceKeyFrame.push_back(packet);
    if (!packet.video && !hearing)
        return;

    while (!Stopped() && !stream.lane.WaitForAtMost(MostWaitingPackets - 1, CLane::Clock::now() + CheckWait)) {}
    const auto dueTime = CLane::Clock::time_point(std::chrono::milliseconds(due));
    stream.lane.Post(dueTime, [this, &stream, packet, due, startTime = stream.startTime] {
        Decoded(stream, packet, due, startTime);
    });
}

void CLivePlayer::Decoded(CStream& stream, const Packet_t& packet, Ms due, Ms startTime)
{
    // Sound is heard when the pictures beside it are shown.
    if (!packet.video) {
        if (packet.time >= startTime)
            WhileRunning([&](Outputs_t& outputs) { outputs.sound.Play(packet); });
        return;
    }
    // The picture is drawn by the thread that decoded it, while it is still in that processor's cache; the first
    // one after a failure only once it has been told of.
    Common::FrameTimes_t times;
    times.received = packet.received;
    if (times.received)
        times.taken = Common::SteadyMicroseconds();
    const std::vector<FramePtr> frames = stream.decoder.Decode(packet);
    if (times.received)
        times.decoded = Common::SteadyMicroseconds();
    WhileRunning([&](Outputs_t& outputs) { outputs.meter.Count(packet, stream.decoder.LastPacketWasDamaged()); });
    if (frames.empty())
        return;
    const Ms now = stream.lastDecoded = SteadyNow();
    // A file's first picture is shown at once, though it leads up to the place that the time of day gives: so the
    // window is not blank while the rest of the way is decoded.
    const bool worthDrawing = stream.lastShown == 0
                              || ((now - due <= LateLimit || now - stream.lastShown >= LongestBlank)
                                  && TimeOf(frames.back()) + LateLimit >= startTime);
    if (!worthDrawing)
        return;
    stream.lastShown = now;

    if (m_untold.exchange(false)) {
        Report({PlayerEvent_t::Reconnecting});
        Report({PlayerEvent_t::Opened, ResultCode::Success});
        Report({PlayerEvent_t::FirstData});
    }
    Draw(frames.back(), times);
    ReportSize(frames.back());
}

void CLivePlayer::SleepUntil(Ms steadyTime)
{
    while (!Stopped() && SteadyNow() < steadyTime)
        Sleep(steadyTime - SteadyNow());
}

} // namespace Media
