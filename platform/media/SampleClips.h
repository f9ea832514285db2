#pragma once

#include "media/io/Footage.h"

#include <limits>

namespace Media {

struct Scene_t;

/// Where the build has put one stream (1 to 3) of a sample scene.
std::string ClipPath(const Scene_t& scene, int stream);

/// A file that has been repeating since 1970.
inline Span_t LoopedSpan(const std::string& path, Ms begin = 0, Ms end = std::numeric_limits<Ms>::max())
{
    return {begin, end, path, 0, true};
}

} // namespace Media
