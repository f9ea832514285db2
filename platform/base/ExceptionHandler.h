#pragma once

#include <string>

namespace korm {

/// The crash monitor.
struct KExceptionHandler
{
    /// From now on a fatal signal leaves "<prefix>_<time>.dmp" behind: the signal, the call stack and the memory map.
    static void StartMonitor(const std::string& prefix);
};

} // namespace korm
