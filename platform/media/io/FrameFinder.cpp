/*
 * Answers requests for a picture from a run of decoded frames that it extends or replaces. FrameAt
 * decodes on from the run when the time is near enough, and otherwise restarts reader and decoder
 * with a seek. DecodePast appends frames while Trim drops old ones from the front. NextFrameTime
 * looks into the same run, so it must follow the FrameAt call it asks about.
 */
#include "media/io/FrameFinder.h"

#include "api/ResultCode.h"
#include "media/io/StreamMeter.h"

#include <algorithm>

namespace Media {

namespace {

/// A seek must decode up to a whole group of pictures at once, so threads pay from a smaller size than when live.
constexpr int ThreadedAbovePixels = 1280 * 1024;
/// Up to here, decoding on is likely to be cheaper than going back to a key frame.
constexpr Ms DecodeAheadLimit = 2 * Second;
constexpr std::int64_t KeptFramePixels = 64'000'000;
/// Some containers seek only roughly; when a seek lands too late, it is repeated from this much earlier.
constexpr Ms SeekMargins[] = {0, 2 * Second, 12 * Second};

} // namespace

CFrameFinder::CFrameFinder(const std::atomic<bool>* cancelled, CStreamMeter* meter)
    : m_cancelled(cancelled), m_meter(meter), m_reader(cancelled), m_decoder(ThreadedAbovePixels)
{}

FramePtr CFrameFinder::FrameAt(const Span_t& span, Ms time, bool backward)
{
    if (CanReachByDecoding(span, time)) {
        DecodePast(time, backward);
    } else {
        // A try is good enough when its first frame is not after the time, or when it already
        // reached back to the file's origin. If a seek to 10000 yields 10400 first, the next one
        // goes to 8000.
        for (const Ms margin : SeekMargins) {
            if (!Restart(span, time - margin))
                return nullptr;
            DecodePast(time, backward);
            if (!m_frames.empty() && (TimeOf(m_frames.front()) <= time || time - margin <= span.origin))
                break;
        }
    }

    m_error = m_frames.empty() ? ResultCode::StreamUnreadable : ResultCode::Success;
    const auto found = std::find_if(m_frames.rbegin(), m_frames.rend(),
                                    [time](const FramePtr& frame) { return TimeOf(frame) <= time; });
    if (found != m_frames.rend())
        return *found;
    return m_frames.empty() ? nullptr : m_frames.front();
}

FramePtr CFrameFinder::KeyFrameAt(const Span_t& span, Ms time)
{
    // Must be taken before Restart, which overwrites m_span and clears m_keyFrame. When the seek
    // lands on the same key frame again, this picture is returned without decoding.
    const FramePtr previous = span == m_span ? m_keyFrame : nullptr;
    if (!Restart(span, time))
        return nullptr;

    for (Packet_t packet; m_reader.Read(packet) == ResultCode::Success;) {
        if (!packet.key)
            continue;
        if (previous && TimeOf(previous) == packet.time)
            return m_keyFrame = previous;

        std::vector<FramePtr> frames = m_decoder.Decode(packet);
        // The decoder may hold a picture back until more packets come; draining gets it out now.
        if (frames.empty())
            frames = m_decoder.Drain();
        if (!frames.empty())
            return m_keyFrame = frames.front();
    }
    return FrameAt(span, time);
}

Ms CFrameFinder::NextFrameTime(Ms time) const
{
    const auto next =
        std::find_if(m_frames.begin(), m_frames.end(), [time](const FramePtr& frame) { return TimeOf(frame) > time; });
    return next == m_frames.end() ? m_span.end : TimeOf(*next);
}

bool CFrameFinder::CanReachByDecoding(const Span_t& span, Ms time) const
{
    // Once the span is exhausted no later frame can come, so its last frame answers any later time
    // without a seek.
    return span == m_span && !m_frames.empty() && time >= TimeOf(m_frames.front())
           && (m_exhausted || time <= TimeOf(m_frames.back()) + DecodeAheadLimit);
}

bool CFrameFinder::Restart(const Span_t& span, Ms time)
{
    m_span = span;
    m_frames.clear();
    m_keyFrame.reset();
    m_exhausted = false;
    m_decoder.Reset();
    m_error = m_reader.Seek(span, time);
    return m_error == ResultCode::Success;
}

void CFrameFinder::DecodePast(Ms time, bool keepFrames)
{
    // Stops only with a frame later than the time in hand, which proves that the one before it is
    // the right answer and tells NextFrameTime when to change.
    while (!m_exhausted && (m_frames.empty() || TimeOf(m_frames.back()) <= time)) {
        Packet_t packet;
        m_exhausted = (m_cancelled && *m_cancelled) || m_reader.Read(packet) != ResultCode::Success;
        if (!m_exhausted && !packet.video)
            continue;

        for (FramePtr& frame : m_exhausted ? m_decoder.Drain() : m_decoder.Decode(packet))
            m_frames.push_back(std::move(frame));
        if (m_meter && !m_exhausted)
            m_meter->Count(packet, m_decoder.LastPacketWasDamaged());
        Trim(time, keepFrames);
    }
}

void CFrameFinder::Trim(Ms time, bool keepFrames)
{
    while (m_frames.size() > 1 && TimeOf(m_frames[1]) <= time) {
        const QSize size = SizeOf(m_frames.front());
        // At 1920 by 1080 a frame has 2,073,600 pixels, so 30 frames are kept and a 31st pushes
        // out the oldest.
        if (keepFrames && std::int64_t(m_frames.size()) * size.width() * size.height() <= KeptFramePixels)
            return;
        m_frames.pop_front();
    }
}

} // namespace Media
