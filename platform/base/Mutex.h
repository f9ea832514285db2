#pragma once

#include <mutex>

namespace korm {

using KMutex = std::mutex;
using KMutexGuard = std::lock_guard<KMutex>;

} // namespace korm
