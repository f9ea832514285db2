/*
 * Measures bit rate and damage over windows of at least two seconds of decoding time. The packet
 * that finds a window full closes it and opens the next, in which it is counted. Until a first
 * window is full, the rate is a running estimate.
 */
#include "media/io/StreamMeter.h"

#include <algorithm>

namespace Media {

namespace {

constexpr Ms WindowLength = 2 * Second;
constexpr double BitsPerByte = 8;

} // namespace

void CStreamMeter::Count(const Packet_t& packet, bool damaged)
{
    m_encodeType = packet.tracks->EncodeType();

    const Ms time = packet.decodeTime;
    // A step back or a gap of over two seconds starts a new window without a result, so the last
    // figures stay.
    const bool jumped = m_window.packets == 0 || time < m_window.end || time - m_window.end > WindowLength;
    const bool full = !jumped && time - m_window.begin >= WindowLength;
    if (full) {
        // Bits per millisecond equal kbit per second: 500000 bytes in 2000 ms give 2000.
        m_kbitPerSecond = double(m_window.bytes) * BitsPerByte / double(time - m_window.begin);
        m_damagedFraction = double(m_window.damaged) / m_window.packets;
        m_settled = true;
    }
    if (jumped || full)
        m_window = {time};

    m_window.end = time;
    m_window.bytes += packet.Size();
    m_window.packets += 1;
    m_window.damaged += damaged;

    // A first estimate, which spreads the opening key frame over a second.
    if (!m_settled)
        m_kbitPerSecond = double(m_window.bytes) * BitsPerByte / double(std::max(time - m_window.begin, Second));
}

} // namespace Media
