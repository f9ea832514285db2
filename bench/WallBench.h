#pragma once

#include "Figure.h"
#include "MonitorUI/UI/VideoPlayer/PlayerCtrlBar.h"
#include "MonitorUI/UI/VideoPlayer/PlayerWnd.h"
#include "VideoBench.h"
#include "WindowModule/Cell/SingleWnd.h"
#include "WindowModule/WindowConfig.h"
#include "WindowModule/WindowManager/WindowManager.h"
#include "base/video/VideoSurfaceRegistry.h"
#include "site/group/Devices.h"
#include "support/FacadeTest.h"
#include "widgets/Skin.h"

#include <sys/resource.h>

/// A screen full of live cameras in the client's own player panel, each window decoding its own stream, against one
/// ffmpeg that only decodes as many.
class CWallBench : public CFacadeTest
{
protected:
    void SetUp() override
    {
        WYGUI::ApplySkinToApplication();
        CFacadeTest::SetUp();
    }

    void TearDown() override
    {
        if (m_pPanel) {
            m_pPanel->StopAllWindows(false, false);
            m_pPanel->UnInit();
            m_pPanel.reset();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CFacadeTest::TearDown();
    }

    void Measure(int iSide, const QString& clip)
    {
        const int iCount = iSide * iSide;
        // The machine's speed drifts, so the reference runs both before and after the client, and the client is
        // compared with the mean of the two.
        const double dReferenceBefore = ReferenceLoad(clip, iCount);

        ShowPanel(iCount);
        for (int i = 0; i < iCount; ++i)
            Play(clip, i);
        RunEventLoop(WarmUpSeconds);
        const std::vector<Common::VideoWndId_t> surfaces = Surfaces();
        EXPECT_EQ(surfaces.size(), std::size_t(iCount));

        const Common::SurfaceCounts_t before = Counts(surfaces);
        const double dCpuBefore = CpuSeconds(RUSAGE_SELF);
        const double dGuiBefore = CpuSeconds(RUSAGE_THREAD);
        const std::vector<double> delays = RunEventLoop(ClipSeconds);
        const double dLoad = (CpuSeconds(RUSAGE_SELF) - dCpuBefore) / ClipSeconds;
        const double dGuiLoad = (CpuSeconds(RUSAGE_THREAD) - dGuiBefore) / ClipSeconds;
        const Common::SurfaceCounts_t after = Counts(surfaces);

        m_pPanel->StopAllWindows(false, false);
        const double dReferenceAfter = ReferenceLoad(clip, iCount);
        const double dReference = (dReferenceBefore + dReferenceAfter) / 2;

        // For the log: the ratio alone does not tell whether the client or the reference moved.
        const QSize cell = surfaces.empty()
                               ? QSize()
                               : Common::CVideoSurfaceRegistry::Instance().Layout(surfaces.front()).drawRect.size();
        const double dFrames = iCount * ClipSeconds * ClipFramesPerSecond;
        std::printf("processor seconds a second: client %.3f, of which the GUI thread %.3f; reference %.3f before, "
                    "%.3f after\n",
                    dLoad, dGuiLoad, dReferenceBefore, dReferenceAfter);
        std::printf("pictures of %dx%d; frames presented %.2f %%\n", cell.width(), cell.height(),
                    100.0 * double(after.presented - before.presented) / dFrames);
        PrintFigure("cpu_ratio", dLoad / dReference);
        PrintFigure("frames_shown_percent", 100.0 * double(after.painted - before.painted) / dFrames);
        PrintFigure("peak_rss_mb", double(Usage(RUSAGE_SELF).ru_maxrss) / 1024);
        PrintFigure("gui_delay_p99_ms", delays.at(delays.size() * 99 / 100));
    }

private:
    static constexpr int WarmUpSeconds = 4;
    static constexpr int ProbeIntervalMs = 20;

    static rusage Usage(int iWho)
    {
        rusage usage{};
        getrusage(iWho, &usage);
        return usage;
    }

    static double CpuSeconds(int iWho)
    {
        const rusage usage = Usage(iWho);
        return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
               + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    }

    /// Processor seconds for each second of video.
    static double ReferenceLoad(const QString& clip, int iCount)
    {
        QStringList inputs;
        QStringList outputs;
        for (int i = 0; i < iCount; ++i) {
            inputs << "-re"
                   << "-threads"
                   << "1"
                   << "-i" << clip;
            outputs << "-map" << QString::number(i) << "-f"
                    << "null"
                    << "-";
        }
        const double dBefore = CpuSeconds(RUSAGE_CHILDREN);
        Video::Run("ffmpeg", inputs + outputs);
        return (CpuSeconds(RUSAGE_CHILDREN) - dBefore) / ClipSeconds;
    }

    void ShowPanel(int iCount)
    {
        m_pPanel = std::make_unique<MonitorUI::CPlayerWnd>();
        WindowModule::CWindowConfig config;
        config.SetPanelMode(MonitorUI::PanelMode_Live);
        config.SetWndKind(WindowModule::WndType_Preview);
        config.SetPanelBarFlags(WindowModule::PanelBar_NoRecordProgress);
        m_pPanel->SetWindowConfig(config);
        m_pPanel->UpdateBarLayout();
        m_pPanel->SetInterfaceSetManager(Facade());
        m_pPanel->SetSplitCount(iCount, true);
        m_pPanel->showFullScreen();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_pPanel.get()));
    }

    void Play(const QString& clip, int iWndIndex)
    {
        const std::string strName = "Wall " + std::to_string(iWndIndex);
        Admin({"add-camera", strName, clip.toStdString()});
        const std::string strChannelId = GetSite().Module<Site::CDevices>().ResolveId(strName);
        EXPECT_EQ(m_pPanel->OpenVideo(iWndIndex, {QString::fromStdString(strChannelId), -1},
                                      WindowModule::CWindowManager::MainStream),
                  0);
    }

    /// The surfaces of the windows that show video.
    std::vector<Common::VideoWndId_t> Surfaces() const
    {
        std::vector<Common::VideoWndId_t> surfaces;
        for (const WindowModule::CSingleWnd* pCell : m_pPanel->findChildren<WindowModule::CSingleWnd*>()) {
            if (Common::CVideoSurfaceRegistry::Instance().Counts(pCell->GetVideoWndId()).painted > 0)
                surfaces.push_back(pCell->GetVideoWndId());
        }
        return surfaces;
    }

    static Common::SurfaceCounts_t Counts(const std::vector<Common::VideoWndId_t>& surfaces)
    {
        Common::SurfaceCounts_t total;
        for (const Common::VideoWndId_t surface : surfaces) {
            const Common::SurfaceCounts_t counts = Common::CVideoSurfaceRegistry::Instance().Counts(surface);
            total.presented += counts.presented;
            total.painted += counts.painted;
        }
        return total;
    }

    /// Returns how late a timer was each time, in milliseconds, sorted.
    static std::vector<double> RunEventLoop(int iSeconds)
    {
        std::vector<double> delays;
        QElapsedTimer sinceLast;
        QTimer probe;
        probe.setTimerType(Qt::PreciseTimer);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            delays.push_back(std::max(0.0, double(sinceLast.nsecsElapsed()) / 1e6 - ProbeIntervalMs));
            sinceLast.start();
        });

        QEventLoop loop;
        QTimer::singleShot(iSeconds * 1000, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        sinceLast.start();
        probe.start(ProbeIntervalMs);
        loop.exec();
        std::sort(delays.begin(), delays.end());
        return delays;
    }

    std::unique_ptr<MonitorUI::CPlayerWnd> m_pPanel;
};
