/*
 * Feeds a steady storm of made-up alarms to the pop-up hub for a minute, while a second timer
 * measures how late the event loop gets. Both timers fire on the thread that runs the loop, so
 * time spent there on alarms shows up as delay of the probe. The first ten seconds are a warm-up:
 * their delays are not recorded, and the resident memory at their end is the base for the growth
 * figure.
 */
#include "Corvane/LinkBusiness/AlarmLink/AlarmLinkVideoContent.h"
#include "Corvane/LinkBusiness/LinkBusiness.h"
#include "Figure.h"
#include "support/FacadeTest.h"
#include "widgets/Skin.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <unistd.h>

namespace {

using AlarmsBench = CFacadeTest;

constexpr int AlarmsPerSecond = 100;
constexpr int StormSeconds = 60;
constexpr int BaselineSecond = 10;
constexpr int ProbeIntervalMs = 20;
constexpr int Sources = 40;

double ResidentBytes()
{
    // The second field of statm counts resident pages, hence the page size. A failed read gives 0,
    // and a baseline of 0 makes the growth print as 0.
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) : 0;
}

AlarmLogical::AlarmInfo_t MakeAlarm(int iNumber, int iSessionId)
{
    static const char* const Cameras[] = {"1000001$1$0$0", "1000002$1$0$0", "1000003$1$0$0"};
    AlarmLogical::AlarmInfo_t stuInfo;
    stuInfo.strAlarmCode = "storm-" + std::to_string(iNumber);
    // Codes are unique but sources recur: alarm 41 comes from source-1, as alarm 1 did.
    stuInfo.strSourceCode = "source-" + std::to_string(iNumber % Sources);
    stuInfo.strSourceName = stuInfo.strSourceCode;
    stuInfo.iAlarmType = 303;
    stuInfo.iSessionId = iSessionId;
    stuInfo.llTime = 1700000000 + iNumber;
    stuInfo.strPictureUrls = "http://127.0.0.1:1/storm-" + std::to_string(iNumber) + ".jpg";
    // One to three cameras in turn: alarm 4 has 4 % 3 = 1 and so gets two. The remainder must stay
    // below the length of Cameras.
    for (int i = 0; i <= iNumber % 3; ++i)
        stuInfo.vecLinkVideo.push_back({Cameras[i], {}, 1});
    return stuInfo;
}

} // namespace

/// An alarm storm against the open pop-up: how late the GUI thread gets, and whether memory keeps growing.
TEST_F(AlarmsBench, HundredAlarmsASecond)
{
    WYGUI::ApplySkinToApplication();
    Vicore::CAlarmCenterForUI::Instance().Init();
    QWidget mainWindow;
    mainWindow.resize(1280, 800);
    mainWindow.show();
    Corvane::CLinkBusiness hub;
    hub.Init(&mainWindow, Facade());
    const int iSession = Facade()->GetUserManager()->GetSessionId();

    int iSent = 0;
    QElapsedTimer clock;
    QTimer storm;
    storm.setTimerType(Qt::PreciseTimer);
    // A late timer does not make up its missed ticks: each tick sends every alarm that is due by then, so the storm
    // keeps its rate however busy the GUI thread gets.
    QObject::connect(&storm, &QTimer::timeout, [&] {
        // At 1234 ms 123 alarms are due; if 120 have gone out, this tick sends three. The cap
        // holds the total to 6000.
        const qint64 llDue = std::min<qint64>(clock.elapsed() * AlarmsPerSecond / 1000, StormSeconds * AlarmsPerSecond);
        while (iSent < llDue) {
            // Receivers get a pointer to a local, valid only until this iteration ends.
            const Vicore::CAlarmEvent event(MakeAlarm(iSent++, iSession));
            emit Vicore::CAlarmCenterForUI::Instance().sgnAlarmEvent(&event);
        }
    });

    std::vector<double> vecDelays;
    qint64 llLastProbe = 0;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 llNow = clock.elapsed();
        if (llNow >= BaselineSecond * 1000)
            vecDelays.push_back(std::max<double>(0, double(llNow - llLastProbe - ProbeIntervalMs)));
        // Updated during the warm-up too, so the first recorded delay covers one gap and not ten
        // seconds. A gap of 27 ms counts as 7.
        llLastProbe = llNow;
    });

    double dBaseline = 0;
    QTimer::singleShot(BaselineSecond * 1000, [&] { dBaseline = ResidentBytes(); });
    QEventLoop loop;
    QTimer::singleShot(StormSeconds * 1000, &loop, &QEventLoop::quit);
    clock.start();
    storm.start(1000 / AlarmsPerSecond);
    probe.start(ProbeIntervalMs);
    loop.exec();
    storm.stop();
    probe.stop();

    ASSERT_FALSE(vecDelays.empty());
    std::sort(vecDelays.begin(), vecDelays.end());
    const double dP99 = vecDelays[std::min(vecDelays.size() - 1, vecDelays.size() * 99 / 100)];
    PrintFigure("alarms_sent", iSent);
    PrintFigure("gui_delay_p99_ms", dP99);
    PrintFigure("rss_growth_percent", dBaseline > 0 ? (ResidentBytes() - dBaseline) * 100 / dBaseline : 0);

    hub.UnInit();
    Vicore::CAlarmCenterForUI::Instance().UnInit();
}
