/*
 * Turns footage spans into one run of packets on a common time line. The span reader adds the
 * start of the current lap to the file's own times, and the footage reader goes from span to span
 * and holds back one packet that is not yet due. Restart must come before reading from a new time.
 */
#include "media/io/SpanReader.h"

#include "api/ResultCode.h"

#include <algorithm>

namespace Media {

int CSpanReader::Seek(const Span_t& span, Ms time)
{
    if (m_openPath.empty() || span.path != m_openPath) {
        // Forgotten before opening, so that after a failure the next call opens the file again.
        m_openPath.clear();
        if (const int result = m_input.OpenFile(span.path))
            return result;
        m_openPath = span.path;
    }

    m_span = span;
    const Ms sinceOrigin = std::max<Ms>(time - span.origin, 0);
    const Ms inFile = span.looped ? sinceOrigin % m_input.Duration() : sinceOrigin;
    // Start of the current lap on the common time line. For a looped span with origin 1000, a file
    // of 400 and time 2100, sinceOrigin is 1100, inFile 300 and the lap start 1800.
    m_lapStart = span.origin + sinceOrigin - inFile;
    return m_input.Seek(inFile) ? ResultCode::Success : ResultCode::StreamUnreadable;
}

int CSpanReader::Read(Packet_t& packet)
{
    int result = m_input.Read(packet);
    if (result == EndOfInput && m_span.looped && m_input.Seek(0)) {
        m_lapStart += m_input.Duration();
        result = m_input.Read(packet);
    }
    if (result != ResultCode::Success)
        return result;

    packet.Shift(m_lapStart);
    return packet.decodeTime < m_span.end ? ResultCode::Success : EndOfInput;
}

void CFootageReader::Restart(Ms time)
{
    m_inSpan = false;
    m_resumeAt = time;
    m_next.reset();
}

int CFootageReader::Read(const CFootage& footage, Ms until, Packet_t& packet)
{
    if (!m_next) {
        if (const int result = Fetch(footage))
            return result;
    }
    if (m_next->decodeTime > until)
        return EndOfInput;

    packet = std::move(*m_next);
    m_next.reset();
    return ResultCode::Success;
}

int CFootageReader::Fetch(const CFootage& footage)
{
    for (Packet_t packet;;) {
        if (m_inSpan && m_reader.Read(packet) == ResultCode::Success) {
            m_next = std::move(packet);
            return ResultCode::Success;
        }

        // Any result but Success leaves the span, and the search goes on from its end, which was
        // stored on entering it.
        m_inSpan = false;
        const std::optional<Ms> time = footage.Nearest(m_resumeAt, false);
        if (!time)
            return EndOfInput;
        const Span_t& span = *footage.At(*time);
        if (const int result = m_reader.Seek(span, *time))
            return result;
        m_inSpan = true;
        m_resumeAt = span.end;
    }
}

} // namespace Media
