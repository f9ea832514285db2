#pragma once

#include <malloc.h>

#include <algorithm>
#include <thread>

namespace Common {

/// From this size on, a block gets a mapping of its own; and an arena gives back a free end larger than this. Both are
/// the allocator's usual starting values, held fixed.
inline constexpr int LargeBlockBytes = 128 * 1024;
inline constexpr int KeptFreeEndBytes = 128 * 1024;

/// Keeps the C allocator from holding on to what the process has freed. To be called first in main, before another
/// thread runs: the allocator settles its number of arenas when the ninth is made.
inline void SetUpAllocator()
{
    // Players allocate and free frame-sized blocks on threads that come and go with their streams. Left to itself, the
    // allocator raises both limits to the largest block freed so far, so that such blocks land in the threads' arenas,
    // which keep what is freed at their ends: every stream opened left megabytes behind.
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
    mallopt(M_TRIM_THRESHOLD, KeptFreeEndBytes);
    // Small blocks freed into the quick lists are merged into an arena's end only later, and then nothing gives that
    // end back. Without the lists, each block is merged when it is freed, and the end is given back at once.
    mallopt(M_MXFAST, 0);
    // A thread that finds every arena in use makes another, up to eight a core, and an arena is never given back. A
    // player for each window, and one still winding down for each stream just closed, would make ever more of them,
    // each keeping some of what its threads freed. No more threads than cores run at once, so that many arenas serve.
    mallopt(M_ARENA_MAX, int(std::max(1U, std::thread::hardware_concurrency())));
}

} // namespace Common
