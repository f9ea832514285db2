#pragma once

#include "Figure.h"
#include "MonitorUI/UI/VideoPlayer/PlayerCtrlBar.h"
#include "MonitorUI/UI/VideoPlayer/PlayerWnd.h"
#include "VideoBench.h"
#include "WindowModule/Cell/SingleWnd.h"
#include "WindowModule/WindowConfig.h"
#include "WindowModule/WindowManager/WindowManager.h"
#include "base/video/VideoSurfaceRegistry.h"
#include "media/io/DecodingThreads.h"
#include "site/group/Devices.h"
#include "support/FacadeTest.h"
#include "widgets/Skin.h"

#include <sys/resource.h>

#include <map>

/// A screen full of live cameras in the client's own player panel, each window decoding its own stream, against one
/// ffmpeg that only decodes as many, and against ffmpeg decoding them in real time in as many processes as the client
/// has decoding threads: a decoder that waits for each picture pays for waking up, which no real-time player avoids.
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
        ShowPanel(iCount);
        std::vector<std::string> channels;
        for (int i = 0; i < iCount; ++i)
            channels.push_back(AddCamera(clip, i));

        // The machine's speed drifts, so the client plays in rounds between runs of the reference, each round is
        // compared with the mean of the reference before and after it, and the middle one of these ratios counts.
        std::vector<double> ratios;
        std::vector<double> pacedRatios;
        std::vector<double> delays;
        Common::SurfaceCounts_t counts;
        double dReferenceBefore = ReferenceLoad(clip, iCount);
        double dPacedBefore = PacedReferenceLoad(clip, iCount);
        for (int iRound = 0; iRound < Rounds; ++iRound) {
            const std::map<Common::VideoWndId_t, quint64> paintedBefore = PaintedByWindow();
            for (int i = 0; i < iCount; ++i)
                Play(channels[std::size_t(i)], i);
            RunEventLoop(WarmUpSeconds);
            const std::vector<Common::VideoWndId_t> surfaces = Surfaces(paintedBefore);
            EXPECT_EQ(surfaces.size(), std::size_t(iCount));

            const Common::SurfaceCounts_t before = Counts(surfaces);
            const double dCpuBefore = CpuSeconds(RUSAGE_SELF);
            const double dGuiBefore = CpuSeconds(RUSAGE_THREAD);
            const std::vector<double> roundDelays = RunEventLoop(ClipSeconds);
            const double dLoad = (CpuSeconds(RUSAGE_SELF) - dCpuBefore) / ClipSeconds;
            const double dGuiLoad = (CpuSeconds(RUSAGE_THREAD) - dGuiBefore) / ClipSeconds;
            const Common::SurfaceCounts_t after = Counts(surfaces);
            m_pPanel->StopAllWindows(false, false);

            const double dReferenceAfter = ReferenceLoad(clip, iCount);
            const double dPacedAfter = PacedReferenceLoad(clip, iCount);
            ratios.push_back(dLoad / ((dReferenceBefore + dReferenceAfter) / 2));
            pacedRatios.push_back(dLoad / ((dPacedBefore + dPacedAfter) / 2));
            counts.presented += after.presented - before.presented;
            counts.painted += after.painted - before.painted;
            delays.insert(delays.end(), roundDelays.begin(), roundDelays.end());

            // For the log: the ratio alone does not tell whether the client or the reference moved.
            const QSize cell = surfaces.empty()
                                   ? QSize()
                                   : Common::CVideoSurfaceRegistry::Instance().Layout(surfaces.front()).drawRect.size();
            std::printf("round %d: processor seconds a second: client %.3f, of which the GUI thread %.3f; reference "
                        "%.3f before, %.3f after; ratio %.3f; paced reference %.3f before, %.3f after; ratio %.3f; "
                        "pictures of %dx%d\n",
                        iRound + 1, dLoad, dGuiLoad, dReferenceBefore, dReferenceAfter, ratios.back(), dPacedBefore,
                        dPacedAfter, pacedRatios.back(), cell.width(), cell.height());
            dReferenceBefore = dReferenceAfter;
            dPacedBefore = dPacedAfter;
        }

        std::sort(ratios.begin(), ratios.end());
        std::sort(pacedRatios.begin(), pacedRatios.end());
        std::sort(delays.begin(), delays.end());
        const double dFrames = double(Rounds) * iCount * ClipSeconds * ClipFramesPerSecond;
        std::printf("frames presented %.2f %%\n", 100.0 * double(counts.presented) / dFrames);
        PrintFigure("cpu_ratio", ratios[ratios.size() / 2]);
        PrintFigure("paced_ratio", pacedRatios[pacedRatios.size() / 2]);
        PrintFigure("frames_shown_percent", 100.0 * double(counts.painted) / dFrames);
        PrintFigure("peak_rss_mb", double(Usage(RUSAGE_SELF).ru_maxrss) / 1024);
        PrintFigure("gui_delay_p99_ms", delays.at(delays.size() * 99 / 100));
    }

protected:
    static constexpr int Rounds = 5;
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

    /// Processor seconds for each second of video, all streams in one process.
    static double ReferenceLoad(const QString& clip, int iCount)
    {
        const double dBefore = CpuSeconds(RUSAGE_CHILDREN);
        Video::Run("ffmpeg", DecodingArguments(clip, iCount));
        return (CpuSeconds(RUSAGE_CHILDREN) - dBefore) / ClipSeconds;
    }

    /// The same, with the streams shared out between as many processes as the client has decoding threads, which run
    /// side by side.
    static double PacedReferenceLoad(const QString& clip, int iCount)
    {
        const int iProcesses = Media::CDecodingThreads::Instance().Count();
        std::vector<std::unique_ptr<QProcess>> processes;
        const double dBefore = CpuSeconds(RUSAGE_CHILDREN);
        for (int i = 0; i < iProcesses; ++i) {
            const int iStreams = iCount / iProcesses + (i < iCount % iProcesses ? 1 : 0);
            if (iStreams == 0)
                continue;
            processes.push_back(std::make_unique<QProcess>());
            processes.back()->start("ffmpeg", QStringList{"-v", "error"} + DecodingArguments(clip, iStreams));
        }
        for (const std::unique_ptr<QProcess>& process : processes) {
            if (!process->waitForFinished(3 * ClipSeconds * 1000) || process->exitCode() != 0)
                throw std::runtime_error("ffmpeg failed: " + process->readAllStandardError().toStdString());
        }
        return (CpuSeconds(RUSAGE_CHILDREN) - dBefore) / ClipSeconds;
    }

    /// Each stream is read at its own pace by one decoding thread, and its pictures thrown away.
    static QStringList DecodingArguments(const QString& clip, int iCount)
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
        return inputs + outputs;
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

    /// Returns the new camera's channel.
    std::string AddCamera(const QString& clip, int iWndIndex)
    {
        const std::string strName = "Wall " + std::to_string(iWndIndex);
        Admin({"add-camera", strName, clip.toStdString()});
        return GetSite().Module<Site::CDevices>().ResolveId(strName);
    }

    void Play(const std::string& strChannelId, int iWndIndex)
    {
        EXPECT_EQ(m_pPanel->OpenVideo(iWndIndex, {QString::fromStdString(strChannelId), -1},
                                      WindowModule::CWindowManager::MainStream),
                  0);
    }

    /// How many frames each window's surface has painted so far. A surface keeps its counts from one round to the next.
    std::map<Common::VideoWndId_t, quint64> PaintedByWindow() const
    {
        std::map<Common::VideoWndId_t, quint64> painted;
        for (const WindowModule::CSingleWnd* pCell : m_pPanel->findChildren<WindowModule::CSingleWnd*>()) {
            const Common::VideoWndId_t id = pCell->GetVideoWndId();
            painted[id] = Common::CVideoSurfaceRegistry::Instance().Counts(id).painted;
        }
        return painted;
    }

    /// The surfaces of the windows that have shown video since the counts were taken.
    std::vector<Common::VideoWndId_t> Surfaces(const std::map<Common::VideoWndId_t, quint64>& paintedBefore) const
    {
        std::vector<Common::VideoWndId_t> surfaces;
        for (const auto& [id, painted] : PaintedByWindow()) {
            const auto before = paintedBefore.find(id);
            if (painted > (before == paintedBefore.end() ? 0 : before->second))
                surfaces.push_back(id);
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
