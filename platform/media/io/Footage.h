#pragma once

#include "media/Time.h"

#include <optional>
#include <string>
#include <vector>

namespace Media {

/// A stretch of time, and the file that holds its video.
struct Span_t
{
    Ms begin = 0;
    Ms end = 0; ///< exclusive
    std::string path;
    Ms origin = 0;       ///< the time at which the file starts
    bool looped = false; ///< the file repeats, so that a short clip can stand for days

    bool Contains(Ms time) const { return begin <= time && time < end; }
    bool operator==(const Span_t& other) const;
    bool operator!=(const Span_t& other) const { return !(*this == other); }
};

/// Recorded video: spans in order, with gaps between them.
class CFootage
{
public:
    CFootage() = default;
    /// Sorts the spans, and shortens any that overlaps an earlier one.
    explicit CFootage(std::vector<Span_t> spans);

    const std::vector<Span_t>& Spans() const { return m_spans; }
    bool IsEmpty() const { return m_spans.empty(); }
    Ms Begin() const { return IsEmpty() ? 0 : m_spans.front().begin; }
    Ms End() const { return IsEmpty() ? 0 : m_spans.back().end; }

    CFootage Between(Ms begin, Ms end) const;
    /// Null in a gap.
    const Span_t* At(Ms time) const;
    /// The time itself, or when it lies in a gap the first recorded moment in the given direction.
    std::optional<Ms> Nearest(Ms time, bool backward) const;

private:
    std::vector<Span_t>::const_iterator FirstEndingAfter(Ms time) const;

    std::vector<Span_t> m_spans;
};

} // namespace Media
