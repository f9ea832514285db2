#include "RtspServer.h"
#include "WallBench.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QThread>

namespace {

constexpr int Opens = 10;
constexpr int KeyFrameIntervalMs = 2000;
/// The shared stream runs on through all the opens.
constexpr int ServedSeconds = 150;

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double Percentile90(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() * 9 / 10];
}

} // namespace

/// From the open request of one camera to its first painted picture in the player panel, against ffmpeg reading the
/// first picture of the same source as a whole process, at the same moments between two key frames.
class COpenBench : public CWallBench
{
protected:
    /// In milliseconds.
    double OpenInClient(const std::string& strChannelId)
    {
        const auto paintedBefore = PaintedByWindow();
        QElapsedTimer clock;
        clock.start();
        Play(strChannelId, 0);
        while (Surfaces(paintedBefore).empty() && clock.elapsed() < 20000) {
            QCoreApplication::processEvents();
            QThread::usleep(200);
        }
        const double dMs = double(clock.nsecsElapsed()) / 1e6;
        m_pPanel->StopAllWindows(false, false);
        QTest::qWait(300);
        return dMs;
    }

    static double OpenInFfmpeg(const QStringList& input)
    {
        QElapsedTimer clock;
        clock.start();
        Video::Run("ffmpeg", QStringList{"-v", "error"} + input + QStringList{"-frames:v", "1", "-f", "null", "-"});
        return double(clock.nsecsElapsed()) / 1e6;
    }

    /// Waits for the next moment, at least a while off, that lies `iPhaseMs` after a key frame of a stream whose key
    /// frames come at `tOrigin` and every interval after it (milliseconds since the epoch).
    static void WaitForPhase(qint64 tOrigin, int iPhaseMs)
    {
        const qint64 tNow = QDateTime::currentMSecsSinceEpoch();
        const qint64 tEarliest = tNow + 500;
        qint64 tTarget = tOrigin + (tEarliest - tOrigin) / KeyFrameIntervalMs * KeyFrameIntervalMs + iPhaseMs;
        if (tTarget < tEarliest)
            tTarget += KeyFrameIntervalMs;
        while (QDateTime::currentMSecsSinceEpoch() < tTarget) {
            QCoreApplication::processEvents();
            QThread::usleep(200);
        }
    }

    void Measure(const char* szSource, const std::string& strChannelId, const QStringList& input, qint64 tOrigin)
    {
        // The first open also sets up what every later one finds ready.
        OpenInClient(strChannelId);
        std::vector<double> client;
        std::vector<double> reference;
        for (int i = 0; i < Opens; ++i) {
            const int iPhase = int(QRandomGenerator::global()->bounded(KeyFrameIntervalMs));
            WaitForPhase(tOrigin, iPhase);
            client.push_back(OpenInClient(strChannelId));
            WaitForPhase(tOrigin, iPhase);
            reference.push_back(OpenInFfmpeg(input));
            std::printf("%s open %d at %4d ms after a key frame: client %7.1f ms, ffmpeg %7.1f ms\n", szSource, i + 1,
                        iPhase, client.back(), reference.back());
        }
        PrintFigure((std::string(szSource) + "_open_ratio").c_str(), Median(client) / Median(reference));
        PrintFigure((std::string(szSource) + "_open_p90_ms").c_str(), Percentile90(client));
    }
};

TEST_F(COpenBench, OneCameraOverRtspAndFromAFile)
{
    ShowPanel(1);
    const QString clip = BenchClip("1920x1080", "4M", ServedSeconds);
    const CRtspServer server(clip, true);
    // One viewer keeps the shared stream going from its start, so that its key frames keep their time.
    QProcess keeper;
    keeper.start("ffmpeg",
                 {"-v", "error", "-rtsp_transport", "tcp", "-i", server.Url(), "-c", "copy", "-f", "null", "-"});
    ASSERT_TRUE(keeper.waitForStarted());
    const qint64 tStreamStart = QDateTime::currentMSecsSinceEpoch();
    QTest::qWait(1000);
    Measure("rtsp", AddCamera(server.Url(), 0), {"-rtsp_transport", "tcp", "-i", server.Url()}, tStreamStart);
    keeper.kill();
    keeper.waitForFinished();

    // A file camera plays its clip from the place that the time of day gives.
    const QString file = BenchClip("1920x1080", "4M");
    Measure("file", AddCamera(file, 1), {"-i", file}, 0);
}
