#pragma once

#include <chrono>
#include <cstdint>

namespace Common {

/// Microseconds of the steady clock.
inline std::int64_t SteadyMicroseconds()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// When a live picture went through each step on its way to the screen, in microseconds of the steady clock; 0 for
/// a step it did not go through or that was not timed.
struct FrameTimes_t
{
    std::int64_t received = 0; ///< its last packet was read from the network
    std::int64_t taken = 0;    ///< a decoding thread took it up
    std::int64_t decoded = 0;
    std::int64_t rendered = 0; ///< scaled and drawn for its surface
    std::int64_t paintBegun = 0;
    std::int64_t painted = 0;
};

} // namespace Common
