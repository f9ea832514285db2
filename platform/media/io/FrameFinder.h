#pragma once

#include "media/io/Decoder.h"
#include "media/io/SpanReader.h"

#include <deque>

namespace Media {

class CStreamMeter;

/// Gives the picture of recorded video at any time, decoding as little as the previous request allows.
/// Playing, stepping, seeking and reversing are all just series of such requests.
class CFrameFinder
{
public:
    explicit CFrameFinder(const std::atomic<bool>* cancelled = nullptr, CStreamMeter* meter = nullptr);

    /// The last frame at or before the time, or the span's first. Null on failure.
    /// Video can only be decoded forward, so a caller that is going backward has the frames on the way kept.
    FramePtr FrameAt(const Span_t& span, Ms time, bool backward = false);
    /// The last key frame at or before the time, which takes one picture's work however far away it is.
    FramePtr KeyFrameAt(const Span_t& span, Ms time);
    /// When the frame after the one that FrameAt last gave is due; the end of the span when there is none.
    Ms NextFrameTime(Ms time) const;

    /// Why the last request gave null.
    int Error() const { return m_error; }

private:
    bool CanReachByDecoding(const Span_t& span, Ms time) const;
    bool Restart(const Span_t& span, Ms time);
    void DecodePast(Ms time, bool keepFrames);
    void Trim(Ms time, bool keepFrames);

    const std::atomic<bool>* const m_cancelled;
    CStreamMeter* const m_meter;
    CSpanReader m_reader;
    CDecoder m_decoder;
    Span_t m_span;
    std::deque<FramePtr> m_frames; ///< consecutive
    bool m_exhausted = false;
    FramePtr m_keyFrame;
    int m_error = 0;
};

} // namespace Media
