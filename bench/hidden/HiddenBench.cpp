/*
 * Plays sixteen streams, measures processor time over one clip length while they are shown, hides
 * their container, and measures again once the stop delay has passed. The figure is hidden load
 * divided by shown load, so lower means hiding saves more.
 */
#include "../../tests/WindowModule/WindowManager/AreaTest.h"
#include "Figure.h"
#include "VideoBench.h"
#include "WindowModule/WindowManager/StreamStopCtrl.h"
#include "site/group/Devices.h"

#include <ctime>

namespace {

using HiddenBench = CAreaTest;

double CpuSecondsDuring(int iSeconds)
{
    // Counts the processor time of the whole process, decoding threads included, while the loop
    // keeps timers and painting going.
    const std::clock_t before = std::clock();
    QEventLoop loop;
    QTimer::singleShot(iSeconds * 1000, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    return double(std::clock() - before) / CLOCKS_PER_SEC;
}

} // namespace

/// What sixteen live cameras cost once their area is hidden, against what they cost on the screen.
TEST_F(HiddenBench, SixteenMainStreams)
{
    constexpr int Count = 16;
    constexpr int SettleSeconds = 4;
    const std::string strClip = BenchClip("1920x1080", "4M").toStdString();
    WindowModule::CStreamStopCtrl stopper;
    stopper.SetManager(&Area(), &Contain());
    Area().SetSplitByCount(Count);
    for (int i = 0; i < Count; ++i) {
        const std::string strName = "Wall " + std::to_string(i);
        Admin({"add-camera", strName, strClip});
        const QString strId = QString::fromStdString(GetSite().Module<Site::CDevices>().ResolveId(strName));
        GroupLogical::ChannelInfo_t channel;
        ASSERT_TRUE(Eventually([&] { return Area().GetChannelRecord(strId, channel); }));
        ASSERT_EQ(Area().OpenPreviewInWnd(i, {strId}, WindowModule::CWindowManager::MainStream), 0);
    }
    CpuSecondsDuring(SettleSeconds);
    const double dShown = CpuSecondsDuring(ClipSeconds);

    Contain().hide();
    stopper.StartHideStopTimer();
    // Dividing to whole seconds drops less than one second, which the settling time more than
    // covers.
    CpuSecondsDuring(stopper.ReadStopStreamTime() / 1000 + SettleSeconds);
    PrintFigure("cpu_ratio", CpuSecondsDuring(ClipSeconds) / dShown);
}
