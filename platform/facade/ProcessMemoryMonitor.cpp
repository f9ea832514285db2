/*
 * Compares two figures that the Linux kernel publishes under /proc, scaled from kB to whole
 * megabytes, with a configured limit and a fixed reserve. Both are read anew at each call.
 */
#include "facade/ProcessMemoryMonitor.h"

#include "facade/LocalIniFile.h"
#include "widgets/WySingleton.h"

#include <QFile>

#include <optional>

namespace Vicore {
namespace {

constexpr qint64 SystemReserveMb = 128;

/// Reads a line such as "VmRSS:  1234 kB".
std::optional<qint64> ReadMegabytes(const char* szPath, const QByteArray& label)
{
    QFile file(szPath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Files in /proc report a size of 0, so the text is read whole before it is split.
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith(label))
            return line.simplified().split(' ').value(1).toLongLong() / 1024;
    }
    return std::nullopt;
}

} // namespace

CProcessMemoryMonitor& CProcessMemoryMonitor::Instance()
{
    return WYGUI::WySingleton<CProcessMemoryMonitor>::Instance();
}

bool CProcessMemoryMonitor::IsMemoryExceedLimit() const
{
    const qint64 llLimitMb = CLocalIniFile::ReadValue("Memory", "limitMb").toLongLong();
    if (llLimitMb > 0 && ReadMegabytes("/proc/self/status", "VmRSS:").value_or(0) > llLimitMb)
        return true;
    // If the figure is missing, the fallback equals the reserve and does not count as too little.
    return ReadMegabytes("/proc/meminfo", "MemAvailable:").value_or(SystemReserveMb) < SystemReserveMb;
}

} // namespace Vicore
