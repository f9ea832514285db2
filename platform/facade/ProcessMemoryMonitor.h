#pragma once

namespace Vicore {

/// Says when no further video should be opened.
class CProcessMemoryMonitor
{
public:
    static CProcessMemoryMonitor& Instance();

    /// True when the system is nearly out of memory, or the process holds more than [Memory] limitMb of the local
    /// settings.
    bool IsMemoryExceedLimit() const;
};

} // namespace Vicore
