#pragma once

#include <QString>

#include <optional>

namespace Corvane {

/// Reads this computer's load, in per cent, from the kernel's files. Rates cover the time since the previous call.
class CSystemLoad
{
public:
    static constexpr int Unknown = -1;

    /// `strRoot` is the folder that holds "proc" and "sys".
    explicit CSystemLoad(const QString& strRoot = {});

    /// Whether the CPU times could be read when this was made; without them SampleCpu never gives a load.
    bool CanSampleCpu() const { return m_bCpuReadable; }
    int SampleCpu();
    int SampleMemory() const;
    /// Of the first adapter, in the system's order, that reports its speed; 0 when there is none or when the
    /// counters of an adapter before it cannot be read. `llNowMs` is any steady clock.
    int SampleNetwork(qint64 llNowMs);

private:
    struct CpuTimes_t
    {
        qint64 llIdle = 0;
        qint64 llTotal = 0;
    };
    struct Traffic_t
    {
        QString strAdapter;
        qint64 llBytes = 0;
        qint64 llTimeMs = 0;
    };

    QString Read(const QString& strPath) const;
    std::optional<CpuTimes_t> ReadCpuTimes() const;

    const QString m_strRoot;
    bool m_bCpuReadable = false;
    CpuTimes_t m_cpu;
    Traffic_t m_traffic;
};

} // namespace Corvane
