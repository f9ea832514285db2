#pragma once

#include "media/io/Packet.h"

#include <atomic>

namespace Media {

/// What is known about a stream from its recent packets. One thread feeds it; any may ask.
class CStreamMeter
{
public:
    void Count(const Packet_t& packet, bool damaged);

    VideoLogical::EncodeType_e EncodeType() const { return m_encodeType; }
    double KbitPerSecond() const { return m_kbitPerSecond; }
    double DamagedFraction() const { return m_damagedFraction; }

private:
    struct Window_t
    {
        Ms begin = 0;
        Ms end = 0;
        std::int64_t bytes = 0;
        int packets = 0;
        int damaged = 0;
    };

    Window_t m_window;
    bool m_settled = false;
    std::atomic<VideoLogical::EncodeType_e> m_encodeType{};
    std::atomic<double> m_kbitPerSecond{0};
    std::atomic<double> m_damagedFraction{0};
};

} // namespace Media
