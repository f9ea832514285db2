#include "Figure.h"
#include "driver/ClientDriver.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <map>

#include <unistd.h>

namespace {

constexpr int SettleSeconds = 10;
constexpr int MeasureSeconds = 30;

/// The processor time, in clock ticks, of a process and of every process below it (the web engine's among them).
long long TicksOfTree(qint64 iRoot)
{
    std::map<qint64, std::pair<qint64, long long>> processes; // pid: parent, ticks
    for (const QString& strEntry : QDir("/proc").entryList(QDir::Dirs)) {
        bool bNumber = false;
        const qint64 iPid = strEntry.toLongLong(&bNumber);
        QFile stat("/proc/" + strEntry + "/stat");
        if (!bNumber || !stat.open(QIODevice::ReadOnly))
            continue;
        // The name, in brackets, may hold spaces; the fields after it start with the state.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 12)
            processes[iPid] = {fields[1].toLongLong(), fields[11].toLongLong() + fields[12].toLongLong()};
    }
    long long llTicks = 0;
    for (const auto& [iPid, process] : processes) {
        for (qint64 iUp = iPid; iUp > 1; iUp = processes.count(iUp) ? processes[iUp].first : 0) {
            if (iUp == iRoot) {
                llTicks += process.second;
                break;
            }
        }
    }
    return llTicks;
}

} // namespace

/// What the logged-in client costs while nothing moves on the screen: an alarm pop-up with its cards, no video.
TEST(IdleBench, AnAlarmPopUpWithoutVideo)
{
    CClientDriver client;
    ASSERT_TRUE(client.StartLoggedIn());
    // Its camera is offline, so the pop-up plays nothing.
    client.SiteCommand({"device-offline", "1000002"});
    client.SiteCommand({"alarm", "user-behavior"});
    ASSERT_TRUE(client.WaitFor("Corvane::QAlarmLinkVideoContent"));
    ASSERT_TRUE(client.WaitFor("Pause Refresh"));
    QTest::qWait(SettleSeconds * 1000);

    const long long llBefore = TicksOfTree(client.ProcessId());
    QTest::qWait(MeasureSeconds * 1000);
    const long long llTicks = TicksOfTree(client.ProcessId()) - llBefore;
    client.Screenshot(QDir(QCoreApplication::applicationDirPath()).filePath("../bench_idle.png"));
    PrintFigure("cpu_percent", 100.0 * double(llTicks) / double(sysconf(_SC_CLK_TCK)) / MeasureSeconds);
}
