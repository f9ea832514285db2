#pragma once

#include <chrono>
#include <cstdint>

namespace Media {

/// Milliseconds: since 1970 for cameras and records, since its start for a local file.
using Ms = std::int64_t;
inline constexpr Ms Second = 1000;

/// For pacing and time-outs; unlike the time of day, it never jumps.
inline Ms SteadyNow()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace Media
