#pragma once

#include "media/io/Footage.h"
#include "media/io/Input.h"

namespace Media {

/// Reads the packets of a span, stamped with the span's times.
class CSpanReader
{
public:
    explicit CSpanReader(const std::atomic<bool>* cancelled = nullptr) : m_input(cancelled) {}

    /// Moves to the key frame at or before a time of the span. The file stays open from one call to the next.
    int Seek(const Span_t& span, Ms time);
    /// 0, or EndOfInput at the end of the span.
    int Read(Packet_t& packet);

    const CInput& Input() const { return m_input; }

private:
    CInput m_input;
    std::string m_openPath;
    Span_t m_span;
    Ms m_lapStart = 0;
};

/// Reads the packets of all spans, one after the other, as far as a moving time allows.
class CFootageReader
{
public:
    explicit CFootageReader(const std::atomic<bool>* cancelled = nullptr) : m_reader(cancelled) {}

    /// The next read begins at the key frame at or before the time.
    void Restart(Ms time);
    /// The next packet if it is due by `until`; otherwise EndOfInput, and it is kept for a later call.
    int Read(const CFootage& footage, Ms until, Packet_t& packet);

private:
    int Fetch(const CFootage& footage);

    CSpanReader m_reader;
    bool m_inSpan = false;
    Ms m_resumeAt = 0;
    std::optional<Packet_t> m_next;
};

} // namespace Media
