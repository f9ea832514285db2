/*
 * Drives two window areas through a repeatable random sequence and reports crashes and what
 * memory, threads and files have grown by. The same executable plays two roles, told apart by an
 * environment variable: without it the parent test starts workers, with it the worker test
 * operates the areas from the given number on. The two talk over the worker's standard output,
 * where a "done: " line follows each finished operation and "figure: " lines carry the results.
 * After a crash the parent reads the last "done: " line and starts a new worker beyond the
 * operation that failed.
 */
#include "../../tests/WindowModule/WindowManager/AreaTest.h"
#include "Figure.h"

#include <QDir>
#include <QProcess>

#include <malloc.h>

#include <optional>
#include <random>
#include <set>

namespace {

constexpr int Operations = 2000;
constexpr int WarmUpOperations = 200;
constexpr int SettleMs = 3000;
constexpr unsigned Seed = 20261228;
constexpr auto WorkerVariable = "CORVANE_SOAK_FROM";

const char* const Cameras[] = {Sample::MainGate, Sample::Lobby,     Sample::CarPark,       Sample::Corridor,
                               Sample::YardPtz,  Sample::Fisheye,   Sample::Thermal,       Sample::TestPattern,
                               Sample::Plaza,    Sample::StoreRoom, Sample::OfflineCamera, Sample::SideStreet};
const char* const Devices[] = {"1000001", "1000002", "1000004", "1000006"};
constexpr int Splits[] = {1, 4, 9, 16};

struct Usage_t
{
    double dRssKb = 0;
    int iThreads = 0;
    int iFiles = 0;
};

// Reads the calling process itself, so it has to run inside the worker whose growth is measured. A
// status line such as "VmRSS:   123456 kB" gives 123456: the label is cut off, the blanks are
// trimmed and the first word is taken.
Usage_t ReadUsage()
{
    Usage_t usage;
    QFile status("/proc/self/status");
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:"))
                usage.dRssKb = line.mid(6).trimmed().split(' ').value(0).toDouble();
        }
    }
    usage.iThreads = QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
    usage.iFiles = QDir("/proc/self/fd").entryList(QDir::System | QDir::NoDotAndDotDot).size();
    return usage;
}

/// Runs the operations from one on, in a process of its own, and tells how far each run came. A run that dies is
/// counted and the next one goes on after the operation that killed it.
class CSoakWorkers
{
public:
    int Run()
    {
        int iFrom = 0;
        while (iFrom < Operations) {
            QProcess worker;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(WorkerVariable, QString::number(iFrom));
            worker.setProcessEnvironment(environment);
            worker.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            worker.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=SoakWorker.*"});
            // Waits without a time limit, because a worker may go through all the operations
            // before it ends.
            worker.waitForFinished(-1);
            const QList<QByteArray> lines = worker.readAllStandardOutput().split('\n');
            // One below the start means that no operation has finished yet.
            int iDone = iFrom - 1;
            for (const QByteArray& line : lines) {
                if (line.startsWith("done: "))
                    iDone = line.mid(6).toInt();
                else if (line.startsWith("figure: "))
                    m_figures << line;
            }
            // A non-zero exit code counts just as a death by signal does.
            if (worker.exitStatus() == QProcess::CrashExit || worker.exitCode() != 0)
                ++m_iCrashes;
            // A run that cannot even start would otherwise be tried for every operation.
            if (iDone < iFrom && ++m_iFruitlessRuns > MaxFruitlessRuns)
                break;
            // If a worker started at 0 and last printed "done: 41", operation 42 broke it and the
            // next one starts at 43. With nothing finished, the start still moves on by one. A
            // complete run ends with 1999, which gives 2001 and leaves the loop.
            iFrom = std::max(iFrom + 1, iDone + 2); // past the operation that did not finish
        }
        return m_iCrashes;
    }

    QList<QByteArray> Figures() const { return m_figures; }

private:
    static constexpr int MaxFruitlessRuns = 3;
    int m_iCrashes = 0;
    int m_iFruitlessRuns = 0;
    QList<QByteArray> m_figures;
};

} // namespace

/// 2,000 random opens, closes, exchanges and split changes in two areas, while devices and the site come and go.
TEST(SoakBench, RandomOperationsWhileDevicesComeAndGo)
{
    // A worker inherits the variable, so this test can never start workers from within a worker.
    if (qEnvironmentVariableIsSet(WorkerVariable))
        GTEST_SKIP();
    CSoakWorkers workers;
    PrintFigure("crashes", workers.Run());
    for (const QByteArray& figure : workers.Figures())
        std::printf("%s\n", figure.constData());
}

class SoakWorker : public CAreaTest
{
protected:
    void SetUp() override
    {
        CAreaTest::SetUp();
        m_pOther = std::make_unique<Area_t>(Facade(), 2);
        m_pOther->contain.move(980, 0);
    }

    void TearDown() override
    {
        // The second area was built on the base fixture's facade, so it goes before the base is
        // torn down.
        m_pOther.reset();
        CAreaTest::TearDown();
    }

    /// Each operation draws from a generator of its own, so that a run that starts later repeats the same ones.
    void Operate(int iOperation)
    {
        std::mt19937 random(Seed + unsigned(iOperation));
        // All values are drawn before the kind is looked at, used or not, so the order of the
        // draws is the same for each kind. Changing that order changes what every operation number
        // stands for.
        auto draw = [&random](int iCount) { return std::uniform_int_distribution<int>(0, iCount - 1)(random); };
        const int iKind = draw(100);
        const bool bFirst = draw(2) == 0;
        const int iWnd = draw(16);
        const int iSecondWnd = draw(16);
        const char* szCamera = Cameras[draw(std::size(Cameras))];
        const char* szDevice = Devices[draw(std::size(Devices))];
        const int iSplit = Splits[draw(std::size(Splits))];

        WindowModule::CWindowManager& area = bFirst ? Area() : m_pOther->manager;
        WindowModule::CWindowManager& other = bFirst ? m_pOther->manager : Area();
        // The limits are running totals out of 100: 40 open, 20 close, 12 exchange within an area,
        // 8 exchange across areas, 10 change the split, 7 switch a device and 3 switch the site. A
        // draw of 75 thus exchanges across the areas.
        if (iKind < 40) {
            area.OpenPreviewInWnd(iWnd, {szCamera});
        } else if (iKind < 60) {
            area.CloseVideoInWnd(iWnd);
        } else if (iKind < 72) {
            area.ExchangeWnd(iWnd, iSecondWnd);
        } else if (iKind < 80) {
            area.ExchangeWndWithManager(iWnd, iSecondWnd, &other);
        } else if (iKind < 90) {
            area.SetSplitByCount(iSplit);
            area.ApplyStreamBySplit();
        } else if (iKind < 97) {
            // The set holds the devices this worker has taken offline. The first draw of a device
            // inserts it and sends it offline, the next erases it and brings it back.
            const bool bWasOffline = m_offline.erase(szDevice) > 0;
            if (!bWasOffline)
                m_offline.insert(szDevice);
            Admin({bWasOffline ? "device-online" : "device-offline", szDevice});
        } else {
            m_bSiteOffline = !m_bSiteOffline;
            Admin({m_bSiteOffline ? "offline" : "online"});
        }
        // Every tenth operation gets a longer pause; over 2,000 operations that makes 200 x 100 +
        // 1,800 x 15 ms, or 47 seconds of waiting.
        QTest::qWait(iOperation % 10 == 0 ? 100 : 15);
    }

    // Both readings go through these same steps, so that their difference shows what stayed behind
    // and not which windows happened to be open. The order matters: windows close first, pending
    // deletions run next, and the trim comes last, once the memory has been freed.
    Usage_t SettledUsage()
    {
        for (WindowModule::CWindowManager* pArea : {&Area(), &m_pOther->manager})
            pArea->CloseAllWnd(true);
        QTest::qWait(SettleMs);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // What the fixture's spies have heard is the bench's, not the client's.
        for (Area_t* pSpied : {pArea.get(), m_pOther.get()}) {
            for (QSignalSpy* pSpy : {&pSpied->managerEvents, &pSpied->wndEvents, &pSpied->controlEvents})
                pSpy->clear();
        }
        // What the allocator keeps for later is not what the client holds.
        malloc_trim(0);
        return ReadUsage();
    }

    std::unique_ptr<Area_t> m_pOther;
    std::set<std::string> m_offline;
    bool m_bSiteOffline = false;
};

TEST_F(SoakWorker, Operations)
{
    if (!qEnvironmentVariableIsSet(WorkerVariable))
        GTEST_SKIP();
    const int iFrom = qEnvironmentVariableIntValue(WorkerVariable);
    std::optional<Usage_t> base;
    for (int i = iFrom; i < Operations; ++i) {
        // A worker from 0 takes its baseline before operation 200, one that starts at 743 before
        // its own first operation.
        if (i == std::max(iFrom, WarmUpOperations))
            base = SettledUsage();
        Operate(i);
        std::printf("done: %d\n", i);
        // Output to a pipe is buffered; without the flush a crash would swallow the last lines,
        // and the parent would resume too early.
        std::fflush(stdout);
    }
    // No operation was left from the baseline point on, so there is nothing to compare.
    if (!base)
        return;
    // The site and the devices still in the set come back first, so that the last reading is not
    // taken while they are offline.
    Admin({"online"});
    for (const std::string& strDevice : m_offline)
        Admin({"device-online", strDevice});
    const Usage_t end = SettledUsage();
    // Growth from 200000 to 210000 kB prints 5. Unlike the two counts below, this figure may be
    // negative.
    PrintFigure("rss_growth_percent", 100.0 * (end.dRssKb - base->dRssKb) / base->dRssKb);
    PrintFigure("leaked_threads", std::max(0, end.iThreads - base->iThreads));
    PrintFigure("leaked_files", std::max(0, end.iFiles - base->iFiles));
}
