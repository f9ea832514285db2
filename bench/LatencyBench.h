#pragma once

#include "RtspServer.h"
#include "WallBench.h"

/// Live cameras served over RTSP on loopback and played in the client's own player panel as in the walls. For every
/// painted picture, the time from the read of its last packet from the socket to the end of its paint, and where it
/// went: waiting for a decoding thread, decoding, scaling, waiting for the paint and the paint itself.
class CLatencyBench : public CWallBench
{
protected:
    void Measure(int iSide, const QString& size, const QString& bitRate)
    {
        const int iCount = iSide * iSide;
        // Each viewer gets the clip from its beginning, so one round takes no longer than the clip.
        const CRtspServer server(
            BenchClip(size, bitRate, KeyFrameIntervalMs / 1000 + WarmUpSeconds + MeasureSeconds + 4));
        // The reference decodes clips like those that are served, from files, in real time.
        const QString reference = BenchClip(size, bitRate);
        ShowPanel(iCount);
        std::vector<std::string> channels;
        for (int i = 0; i < iCount; ++i)
            channels.push_back(AddCamera(server.Url(), i));

        auto& registry = Common::CVideoSurfaceRegistry::Instance();
        std::vector<Common::FrameTimes_t> times;
        std::vector<double> ratios;
        double dReferenceBefore = ReferenceLoad(reference, iCount);
        for (int iRound = 0; iRound < LatencyRounds; ++iRound) {
            // Cameras are not in step with each other: their key frames are spread over the interval between two.
            for (int i = 0; i < iCount; ++i) {
                Play(channels[std::size_t(i)], i);
                QTest::qWait(KeyFrameIntervalMs / iCount);
            }
            RunEventLoop(WarmUpSeconds);

            registry.TakeFrameTimes();
            registry.KeepFrameTimes(true);
            const double dCpuBefore = CpuSeconds(RUSAGE_SELF);
            RunEventLoop(MeasureSeconds);
            const double dLoad = (CpuSeconds(RUSAGE_SELF) - dCpuBefore) / MeasureSeconds;
            registry.KeepFrameTimes(false);
            const std::vector<Common::FrameTimes_t> round = registry.TakeFrameTimes();
            m_pPanel->StopAllWindows(false, false);

            const double dReferenceAfter = ReferenceLoad(reference, iCount);
            ratios.push_back(dLoad / ((dReferenceBefore + dReferenceAfter) / 2));
            std::printf("round %d: %zu pictures painted of %d; processor seconds a second: client %.3f, reference "
                        "%.3f before, %.3f after; ratio %.3f\n",
                        iRound + 1, round.size(), iCount * MeasureSeconds * ClipFramesPerSecond, dLoad,
                        dReferenceBefore, dReferenceAfter, ratios.back());
            dReferenceBefore = dReferenceAfter;
            times.insert(times.end(), round.begin(), round.end());
        }
        ASSERT_FALSE(times.empty());

        const auto stage = [&](const char* szName, auto from, auto to) {
            std::vector<double> spans;
            for (const Common::FrameTimes_t& picture : times)
                spans.push_back(double(picture.*to - picture.*from) / 1000);
            std::sort(spans.begin(), spans.end());
            std::printf("%-18s p50 %6.2f ms  p90 %6.2f ms  p99 %6.2f ms  max %7.2f ms\n", szName,
                        spans[spans.size() / 2], spans[spans.size() * 9 / 10], spans[spans.size() * 99 / 100],
                        spans.back());
            return spans;
        };
        using Times = Common::FrameTimes_t;
        stage("waiting to decode", &Times::received, &Times::taken);
        stage("decoding", &Times::taken, &Times::decoded);
        stage("scaling", &Times::decoded, &Times::rendered);
        stage("waiting for paint", &Times::rendered, &Times::paintBegun);
        stage("paint", &Times::paintBegun, &Times::painted);
        const std::vector<double> latencies = stage("whole", &Times::received, &Times::painted);

        std::sort(ratios.begin(), ratios.end());
        std::printf("frames painted %.2f %%\n",
                    100.0 * double(times.size()) / (LatencyRounds * iCount * MeasureSeconds * ClipFramesPerSecond));
        PrintFigure("latency_p50_ms", latencies[latencies.size() / 2]);
        PrintFigure("latency_p99_ms", latencies[latencies.size() * 99 / 100]);
        PrintFigure("latency_max_ms", latencies.back());
        PrintFigure("cpu_ratio", ratios[ratios.size() / 2]);
    }

private:
    static constexpr int LatencyRounds = 3;
    static constexpr int KeyFrameIntervalMs = 2000;
    static constexpr int MeasureSeconds = 10;
};
