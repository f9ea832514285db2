#pragma once

#include "Figure.h"
#include "VideoBench.h"
#include "api/preview/PreviewManager.h"
#include "base/video/VideoSurfaceRegistry.h"
#include "site/group/Devices.h"
#include "support/SiteTest.h"

#include <QGridLayout>

#include <sys/resource.h>

/// A screen full of live cameras, each decoding its own stream, against one ffmpeg that only decodes as many.
class CWallBench : public CSiteTest
{
protected:
    void Measure(int iSide, const QString& clip)
    {
        const int iCount = iSide * iSide;
        const double dReference = ReferenceLoad(clip, iCount);

        QWidget wall;
        const std::vector<CBenchCell*> cells = LayOut(wall, iSide);
        std::vector<std::shared_ptr<PreviewLogical::IPreview>> previews;
        for (CBenchCell* pCell : cells)
            previews.push_back(Play(clip, "Wall " + std::to_string(previews.size()), *pCell));
        RunEventLoop(WarmUpSeconds);

        const quint64 uPaintedBefore = Painted(cells);
        const double dCpuBefore = CpuSeconds(RUSAGE_SELF);
        const std::vector<double> delays = RunEventLoop(ClipSeconds);
        PrintFigure("cpu_ratio", (CpuSeconds(RUSAGE_SELF) - dCpuBefore) / ClipSeconds / dReference);
        PrintFigure("frames_shown_percent",
                    100.0 * double(Painted(cells) - uPaintedBefore) / (iCount * ClipSeconds * ClipFramesPerSecond));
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

    static std::vector<CBenchCell*> LayOut(QWidget& wall, int iSide)
    {
        auto* pGrid = new QGridLayout(&wall);
        pGrid->setContentsMargins({});
        pGrid->setSpacing(2);
        std::vector<CBenchCell*> cells;
        for (int i = 0; i < iSide * iSide; ++i)
            pGrid->addWidget(cells.emplace_back(new CBenchCell), i / iSide, i % iSide);
        wall.showFullScreen();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&wall));
        return cells;
    }

    std::shared_ptr<PreviewLogical::IPreview> Play(const QString& clip, const std::string& strName, CBenchCell& cell)
    {
        Admin({"add-camera", strName, clip.toStdString()});
        auto pPreview = Manager<PreviewLogical::IPreviewManager>()->CreatePreview(WyPluginAPI::CurrentSession);
        pPreview->SetPlayParam(GetSite().Module<Site::CDevices>().ResolveId(strName), VideoLogical::StreamType_e::Main,
                               cell.surface.Id());
        EXPECT_EQ(pPreview->StartPlay(), 0);
        return pPreview;
    }

    static quint64 Painted(const std::vector<CBenchCell*>& cells)
    {
        quint64 uPainted = 0;
        for (const CBenchCell* pCell : cells)
            uPainted += Common::CVideoSurfaceRegistry::Instance().Counts(pCell->surface.Id()).painted;
        return uPainted;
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
};
