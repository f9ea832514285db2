#include "Corvane/MainWindow/Home/SystemLoad.h"

#include "widgets/WyGlobal.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>
#include <limits>
#include <utility>

namespace Corvane {
namespace {

// The columns of the "cpu" line. The two guest times that may follow are already counted as user time.
constexpr int IdleColumn = 4;
constexpr int IoWaitColumn = 5;
constexpr int LastColumn = 8;

constexpr qint64 BytesPerMsPerMegabit = 125;

int Percent(qint64 llPart, qint64 llWhole)
{
    return llWhole > 0 ? static_cast<int>(std::clamp<qint64>(100 * llPart / llWhole, 0, 100)) : 0;
}

qint64 MemoryFigure(const QString& strInfo, const QString& strName)
{
    return QRegularExpression(strName + R"(:\s*(\d+))").match(strInfo).captured(1).toLongLong();
}

} // namespace

CSystemLoad::CSystemLoad(const QString& strRoot) : m_strRoot(strRoot)
{
    if (const std::optional<CpuTimes_t> times = ReadCpuTimes()) {
        m_bCpuReadable = true;
        m_cpu = *times;
    }
}

QString CSystemLoad::Read(const QString& strPath) const
{
    return WYGUI::WyFile::ReadAll(m_strRoot + strPath);
}

std::optional<CSystemLoad::CpuTimes_t> CSystemLoad::ReadCpuTimes() const
{
    const QStringList columns = Read("/proc/stat").section('\n', 0, 0).split(' ', Qt::SkipEmptyParts);
    if (columns.value(0) != "cpu")
        return std::nullopt;
    CpuTimes_t times;
    times.llIdle = columns.value(IdleColumn).toLongLong() + columns.value(IoWaitColumn).toLongLong();
    for (int i = 1; i <= LastColumn; ++i)
        times.llTotal += columns.value(i).toLongLong();
    return times;
}

int CSystemLoad::SampleCpu()
{
    const std::optional<CpuTimes_t> now = ReadCpuTimes();
    if (!now)
        return Unknown;
    const CpuTimes_t before = std::exchange(m_cpu, *now);
    const qint64 llPassed = now->llTotal - before.llTotal;
    return Percent(llPassed - (now->llIdle - before.llIdle), llPassed);
}

int CSystemLoad::SampleMemory() const
{
    const QString strInfo = Read("/proc/meminfo");
    const qint64 llTotal = MemoryFigure(strInfo, "MemTotal");
    return Percent(llTotal - MemoryFigure(strInfo, "MemAvailable"), llTotal);
}

int CSystemLoad::SampleNetwork(qint64 llNowMs)
{
    const QString strFolder = m_strRoot + "/sys/class/net/";
    QStringList adapters = QDir(strFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // The system numbers its adapters; the folder only lists them by name.
    const auto index = [&](const QString& strAdapter) {
        bool bOk = false;
        const int iIndex = Read("/sys/class/net/" + strAdapter + "/ifindex").trimmed().toInt(&bOk);
        return bOk ? iIndex : std::numeric_limits<int>::max();
    };
    std::stable_sort(adapters.begin(), adapters.end(),
                     [&](const QString& a, const QString& b) { return index(a) < index(b); });
    for (const QString& strAdapter : adapters) {
        const auto figure = [&](const char* pszFile) -> std::optional<qint64> {
            bool bOk = false;
            const qint64 llValue = Read("/sys/class/net/" + strAdapter + '/' + pszFile).trimmed().toLongLong(&bOk);
            return bOk ? std::optional(llValue) : std::nullopt;
        };
        const std::optional<qint64> received = figure("statistics/rx_bytes");
        if (!received)
            return 0;
        // The kernel refuses to tell the speed of an adapter that is down or has none.
        const qint64 llMegabits = figure("speed").value_or(0);
        if (llMegabits <= 0)
            continue;
        const Traffic_t now{strAdapter, *received + figure("statistics/tx_bytes").value_or(0), llNowMs};
        const Traffic_t before = std::exchange(m_traffic, now);
        if (before.strAdapter != strAdapter)
            return 0;
        return Percent(now.llBytes - before.llBytes, llMegabits * BytesPerMsPerMegabit * (llNowMs - before.llTimeMs));
    }
    return 0;
}

} // namespace Corvane
