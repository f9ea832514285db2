/*
 * Keeps recorded time as a sorted list of spans that never overlap. The constructor sets up that
 * order, and Between gets it again by passing its clipped copies through the constructor. At and
 * Nearest depend on it, since their shared lookup is a binary search.
 */
#include "media/io/Footage.h"

#include <algorithm>
#include <tuple>

namespace Media {

bool Span_t::operator==(const Span_t& other) const
{
    return std::tie(begin, end, path, origin, looped)
           == std::tie(other.begin, other.end, other.path, other.origin, other.looped);
}

CFootage::CFootage(std::vector<Span_t> spans)
{
    std::stable_sort(spans.begin(), spans.end(), [](const Span_t& a, const Span_t& b) { return a.begin < b.begin; });
    for (Span_t& span : spans) {
        if (!m_spans.empty())
            span.begin = std::max(span.begin, m_spans.back().end);
        // A span wholly covered by earlier ones is dropped here: after 0 to 100, a span of 50 to
        // 80 becomes 100 to 80.
        if (span.begin < span.end)
            m_spans.push_back(std::move(span));
    }
}

CFootage CFootage::Between(Ms begin, Ms end) const
{
    std::vector<Span_t> spans = m_spans;
    for (Span_t& span : spans) {
        span.begin = std::max(span.begin, begin);
        span.end = std::min(span.end, end);
    }
    return CFootage(std::move(spans));
}

const Span_t* CFootage::At(Ms time) const
{
    const auto span = FirstEndingAfter(time);
    return span != m_spans.end() && span->Contains(time) ? &*span : nullptr;
}

std::optional<Ms> CFootage::Nearest(Ms time, bool backward) const
{
    if (At(time))
        return time;
    const auto next = FirstEndingAfter(time);
    // The end is exclusive, hence the - 1: between spans 0 to 100 and 200 to 300, time 150 gives
    // 99 backward and 200 forward.
    if (backward)
        return next == m_spans.begin() ? std::nullopt : std::optional(std::prev(next)->end - 1);
    return next == m_spans.end() ? std::nullopt : std::optional(next->begin);
}

std::vector<Span_t>::const_iterator CFootage::FirstEndingAfter(Ms time) const
{
    return std::partition_point(m_spans.begin(), m_spans.end(), [time](const Span_t& s) { return s.end <= time; });
}

} // namespace Media
