#include "Figure.h"
#include "VideoBench.h"
#include "api/playback/PlaybackManager.h"
#include "support/NoticeRecorder.h"
#include "support/SiteTest.h"

using namespace PlaybackLogical;

namespace {

/// From opening a file, through a seek, to the picture on the screen, against ffmpeg decoding that one picture.
class SeekBench : public CSiteTest
{
protected:
    qint64 OpenAndSeek(const QString& clip, double dSeconds)
    {
        QElapsedTimer clock;
        clock.start();
        const auto pPlay = Manager<IPlaybackManager>()->CreatePlayback(WyPluginAPI::CurrentSession);
        CNoticeRecorder notices(pPlay);
        pPlay->InitPlayLocalFile(m_cell.surface.Id(), {"clip", clip.toStdString()});
        pPlay->Start();
        pPlay->Pause();
        notices.Take(PlaybackNotice_e::FileLengthKnown);
        EXPECT_TRUE(pPlay->SetPlayPos(float(dSeconds / ClipSeconds)));
        notices.Take(PlaybackNotice_e::SeekDone);
        m_cell.repaint();
        return clock.elapsed();
    }

    CBenchCell m_cell;
};

} // namespace

TEST_F(SeekBench, AgainstFfmpeg)
{
    const QString clip = BenchClip("1920x1080", "4M");
    m_cell.showFullScreen();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_cell));

    qint64 iOwnMs = 0;
    qint64 iReferenceMs = 0;
    // From just after a key frame to just before the next.
    for (const double dSeconds : {2.1, 4.5, 7.0, 9.5, 11.9}) {
        iOwnMs += OpenAndSeek(clip, dSeconds);
        QElapsedTimer clock;
        clock.start();
        Video::Run("ffmpeg", {"-ss", QString::number(dSeconds), "-i", clip, "-frames:v", "1", "-f", "null", "-"});
        iReferenceMs += clock.elapsed();
    }
    PrintFigure("time_ratio", double(iOwnMs) / double(iReferenceMs));
}
