#include "Corvane/MainWindow/Home/SystemLoad.h"

#include "widgets/WyGlobal.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>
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

CSystemLoad::CSystemLoad(const QString& strRoot) : m_strRoot(strRoot), m_cpu(ReadCpuTimes().value_or(CpuTimes_t())) {}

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
    for (const QString& strAdapter : QDir(m_strRoot + "/sys/class/net").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const auto figure = [&](const char* pszFile) {
            return Read("/sys/class/net/" + strAdapter + '/' + pszFile).toLongLong();
        };
        const qint64 llMegabits = figure("speed");
        if (llMegabits <= 0)
            continue;
        const Traffic_t now{strAdapter, figure("statistics/rx_bytes") + figure("statistics/tx_bytes"), llNowMs};
        const Traffic_t before = std::exchange(m_traffic, now);
        if (before.strAdapter != strAdapter)
            return 0;
        return Percent(now.llBytes - before.llBytes, llMegabits * BytesPerMsPerMegabit * (llNowMs - before.llTimeMs));
    }
    return 0;
}

} // namespace Corvane
