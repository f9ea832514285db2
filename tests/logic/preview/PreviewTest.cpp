/*
 * Plays live channels into an off-screen surface of 640 x 360 and checks notices, pixels and
 * written files. Start() makes a new preview with a recorder on it, and Play() also waits for the
 * first picture, so a test can call them again for another channel. Taking a notice removes it
 * from the recorder and leaves the others, which the tests use to tell an earlier notice from a
 * later one of the same kind. Admin() changes the site while a picture runs, to see the preview
 * react.
 */
#include "api/device/DeviceFunction.h"
#include "api/preview/PreviewManager.h"
#include "base/video/ReceiptBoard.h"
#include "base/video/VideoSurfaceRegistry.h"
#include "site/device/PtzCameras.h"
#include "support/NoticeRecorder.h"
#include "support/SampleChannels.h"
#include "support/SiteTest.h"
#include "support/VideoPictures.h"

#include <QTemporaryDir>

using namespace PreviewLogical;
using namespace VideoLogical;
using Media::TestPattern::CellColour;
using Notice_e = PreviewNotice_e;

namespace {

const QSize Cell(640, 360);

class PreviewTest : public CSiteTest
{
protected:
    void TearDown() override
    {
        // Gives up the fixture's hold on the preview while the site is still there.
        m_pPreview.reset();
        CSiteTest::TearDown();
    }

    // Replaces the preview and the recorder of an earlier call, whose notices are gone after this.
    // The recorder is attached before StartPlay(), so even the first notice is caught. The result
    // is 0, or negative if the start is refused.
    int Start(const std::string& strChannelId)
    {
        m_surface.SetGeometry(Cell);
        m_pPreview = Manager<IPreviewManager>()->CreatePreview(WyPluginAPI::CurrentSession);
        m_notices.emplace(m_pPreview);
        m_pPreview->SetPlayParam(strChannelId, StreamType_e::Main, m_surface.Id());
        return m_pPreview->StartPlay();
    }

    void Play(const std::string& strChannelId)
    {
        // Stops only this helper if the start fails. The test itself goes on.
        ASSERT_EQ(Start(strChannelId), 0);
        Take(Notice_e::PictureReady);
    }

    IPreviewObserver::Param Take(Notice_e eKind) { return m_notices->Take(eKind); }

    // The place is given in fractions of the frame, so it does not depend on the size of the
    // surface.
    bool ShowsColour(double x, double y, const QColor& colour)
    {
        return Video::Shows(m_surface,
                            [&](const QImage& frame) { return Video::Alike(Video::ColourAt(frame, x, y), colour); });
    }

    /// Whether an effect changes a scene in which nothing moves, below the running clock.
    bool Changes(const std::function<void()>& effect)
    {
        const auto grab = [](const QImage& frame) { return frame.copy(0, 30, frame.width(), frame.height() - 30); };
        // Counts the points that differ, looking at every second pixel in each direction. The
        // loops run over the size of a, so b must not be smaller.
        const auto distance = [](const QImage& a, const QImage& b) {
            int iPixels = 0;
            for (int y = 0; y < a.height(); y += 2) {
                for (int x = 0; x < a.width(); x += 2)
                    iPixels += !Video::Alike(a.pixelColor(x, y), b.pixelColor(x, y));
            }
            return iPixels;
        };
        // The picture is kept before the effect starts. More than 20 differing points are needed,
        // so that a few stray ones do not pass for an overlay.
        const QImage before = grab(m_surface.Frame());
        effect();
        return Video::Shows(m_surface, [&](const QImage& frame) { return distance(before, grab(frame)) > 20; });
    }

    Common::CVideoSurface m_surface;
    QTemporaryDir m_folder;
    std::shared_ptr<IPreview> m_pPreview;
    std::optional<CNoticeRecorder<IPreviewObserver>> m_notices;
};

} // namespace

TEST_F(PreviewTest, PlaysAChannelReportsInOrderAndKeepsTheLastFrame)
{
    Play(Sample::TestPattern);
    std::vector<Notice_e> kinds;
    // PictureReady is missing from the expected list because Play() has taken it out. The rest
    // stand in the order in which they came.
    for (const auto& notice : m_notices->Notices())
        kinds.push_back(notice.eKind);
    EXPECT_EQ(kinds,
              (std::vector{Notice_e::StreamResult, Notice_e::FirstData, Notice_e::Resolution, Notice_e::FirstFrame}));
    // This takes the first Resolution notice away, so the one after the switch to the sub stream
    // is the new one.
    EXPECT_EQ(Take(Notice_e::Resolution).iWidth, 1280);
    EXPECT_EQ(m_pPreview->GetPlayState(), PreviewState_e::Playing);
    EXPECT_EQ(m_pPreview->GetVideoEncodeType(), EncodeType_e::H264);
    EXPECT_GT(m_pPreview->GetBitRate(), 1);
    EXPECT_EQ(m_surface.Frame().size(), Cell);
    EXPECT_TRUE(ShowsColour(0.9, 0.2, CellColour(3, 0)));

    // Live means the frame of this moment.
    EXPECT_TRUE(Video::Shows(m_surface, [](const QImage& frame) {
        // The current time is read anew for each frame looked at, so a picture that lags behind
        // does not match.
        return Video::FrameNumberOf(frame) == Video::FrameNumberAt(QDateTime::currentMSecsSinceEpoch());
    }));

    ASSERT_EQ(m_pPreview->SwitchStreamType(StreamType_e::Sub), 0);
    EXPECT_EQ(Take(Notice_e::StreamSwitched).eStreamType, StreamType_e::Sub);
    EXPECT_EQ(Take(Notice_e::Resolution).iWidth, 640);
    EXPECT_LT(m_pPreview->SwitchStreamType(StreamType_e::Third), 0);

    m_pPreview->StopPlay();
    // The count of presented frames must stand still for three frame lengths after the stop, while
    // the last picture stays on the surface.
    const quint64 uPresented = Common::CVideoSurfaceRegistry::Instance().Counts(m_surface.Id()).presented;
    QTest::qWait(3 * Video::PatternFrameMs);
    EXPECT_EQ(Common::CVideoSurfaceRegistry::Instance().Counts(m_surface.Id()).presented, uPresented);
    EXPECT_FALSE(m_surface.Frame().isNull());
}

TEST_F(PreviewTest, FollowsTheCameraOfflineAndBackAndEndsWithTheRight)
{
    // Play() would wait for a picture that cannot come, so only Start() is used.
    Start(Sample::OfflineCamera);
    EXPECT_EQ(Take(Notice_e::StreamResult).iResult, ResultCode::DeviceOffline);
    Admin({"device-online", "1000005"});
    // The preview comes back by itself when the device does. The test does not start it again.
    Take(Notice_e::Reconnecting);
    Take(Notice_e::FirstFrame);
    Admin({"device-offline", "1000005"});
    EXPECT_EQ(Take(Notice_e::StreamEnded).iResult, ResultCode::DeviceOffline);

    Play(Sample::Lobby);
    Admin({"deny-channel", Administrator, Sample::Lobby});
    Take(Notice_e::NoRight);
}

TEST_F(PreviewTest, RefusesTheRestartThatFollowsTheEndOfTheViewingHours)
{
    Play(Sample::Lobby);
    Admin({"viewing-hours", Administrator, "0", "0"});
    EXPECT_EQ(Take(Notice_e::PeriodRight).iResult, 0);
    // Start() makes a new preview, so the refusal concerns the viewing hours and not what is left
    // of the old one.
    EXPECT_LT(Start(Sample::Lobby), 0);
}

TEST_F(PreviewTest, ZoomSplitAndColourShowTheRightPixels)
{
    Play(Sample::TestPattern);
    // The region gives left, top, right and bottom in pixels of the 1280 x 720 stream, whose cells
    // are 320 x 180. At (0.4, 0.4) it shows the stream's pixel (896, 144), which is cell (2, 0).
    ASSERT_TRUE(m_pPreview->SetDisplayRegion({640, 0, 1280, 360}, m_surface.Id(), true));
    EXPECT_TRUE(ShowsColour(0.4, 0.4, CellColour(2, 0)));
    EXPECT_TRUE(ShowsColour(0.9, 0.8, CellColour(3, 1)));
    // An empty region brings back the whole picture, where the same place is pixel (512, 288) in
    // cell (1, 1).
    m_pPreview->SetDisplayRegion({}, m_surface.Id(), true);
    EXPECT_TRUE(ShowsColour(0.4, 0.4, CellColour(1, 1)));

    m_pPreview->SetSplitMode(SplitMode_e::OnePlusOne);
    // Centring on the lower right corner moves the zoomed part to cell (3, 3), while the other
    // part still shows the whole picture from cell (0, 0) on.
    m_pPreview->MouseCommand(MouseCommand_e::Centre, Cell.width(), Cell.height(), 0, 0);
    EXPECT_TRUE(ShowsColour(0.8, 0.7, CellColour(3, 3)));
    EXPECT_TRUE(ShowsColour(0.1, 0.2, CellColour(0, 0)));

    EXPECT_NE(m_pPreview->SetColor({VideoColor_t::Max + 1}), 0);
    // With the third value at 0 the picture loses its colour, so cell (0, 0) must come out almost
    // grey.
    m_pPreview->SetColor({VideoColor_t::Neutral, VideoColor_t::Neutral, 0});
    EXPECT_TRUE(
        Video::Shows(m_surface, [](const QImage& f) { return Video::ColourAt(f, 0.1, 0.2).saturation() < 25; }));
}

TEST_F(PreviewTest, EveryOverlayIsDrawn)
{
    Play(Sample::Plaza);
    EXPECT_TRUE(Changes([&] { m_pPreview->SetIvsOverlay(IvsOverlay_e::Box, true); }));
    // The box goes when its data is switched off, although the overlay itself is still on.
    EXPECT_TRUE(Changes([&] { m_pPreview->EnableVideoCallback(VideoCallback_e::Ivs, false); }));
    // Puts both switches in a known state, so that the next step does not start with a box on the
    // picture.
    m_pPreview->EnableVideoCallback(VideoCallback_e::Ivs, true);
    m_pPreview->SetIvsOverlay(IvsOverlay_e::Box, false);
    EXPECT_TRUE(Changes([&] { m_pPreview->SetStreamSwitchA(true); }));
    EXPECT_TRUE(Changes([&] { m_pPreview->SetAlarmOverlayText("Intrusion"); }));
    using DeviceFuncLogical::PointUnit_e;
    EXPECT_TRUE(Changes([&] { m_pPreview->DrawPointInfo(500, 100, 36.6f, int(PointUnit_e::Celsius)); }));
    // The same number in another unit must be drawn differently, so the earlier text is replaced.
    EXPECT_TRUE(Changes([&] { m_pPreview->DrawPointInfo(500, 100, 36.6f, int(PointUnit_e::Fahrenheit)); }));
    // An answer without a unit measured nothing, and the earlier reading goes.
    EXPECT_TRUE(Changes([&] { m_pPreview->DrawPointInfo(500, 100, 0.0f, int(PointUnit_e::None)); }));
    EXPECT_TRUE(Changes([&] { m_pPreview->SetWatermark({true, true, "system 192.0.2.1"}); }));
    EXPECT_TRUE(Changes([&] {
        // The preview must be tied to the source before the receipt is posted under that name.
        m_pPreview->SetSourceId(Sample::Pos);
        Common::CReceiptBoard::Instance().Post(Sample::Pos, "Coffee 2.50\nTotal 2.50\n");
    }));

    // The face is given in fractions of the picture, and the preview wants pixels of the surface,
    // hence the scaling by Cell.
    const QPointF face = Media::FindScene("targets")->TargetsAt(0).back().face.center();
    EXPECT_EQ(m_pPreview->GetTrackObjectAt(int(face.x() * Cell.width()), int(face.y() * Cell.height())),
              TrackObject_e::Person);
    EXPECT_EQ(m_pPreview->GetTrackTargetAt(5, 5), 0);
}

TEST_F(PreviewTest, DewarpsAFisheyeAndRestoresItsViews)
{
    Play(Sample::Fisheye);
    EXPECT_TRUE(Take(Notice_e::FisheyeInfo).fisheye.IsValid());
    // A fisheye picture is round, so the corner is black. Once it is dewarped, the same corner
    // shows part of the scene.
    EXPECT_TRUE(ShowsColour(0.99, 0.9, Qt::black));
    ASSERT_TRUE(m_pPreview->SetFisheyeView(Common::FISH_MOUNT_MODE::Ceiling, Common::FISH_SHOWMODES_BASE::SingleView));
    EXPECT_TRUE(
        Video::Shows(m_surface, [](const QImage& f) { return Video::ColourAt(f, 0.99, 0.9).lightness() > 60; }));

    // Dragged upwards, the view turns to the rug below the camera.
    m_pPreview->DragFisheyePane({0, -2 * Cell.height()});
    const QColor rug(0x7D3B37);
    EXPECT_TRUE(ShowsColour(0.5, 0.5, rug));
    std::vector<FisheyeEptz_t> vecViews;
    ASSERT_TRUE(m_pPreview->GetFisheyeEptzUpdateParams(vecViews));

    Play(Sample::Fisheye);
    // The views cannot be restored until the new preview has been given a fisheye view. After
    // that, the rug comes back without dragging.
    EXPECT_FALSE(m_pPreview->SetFisheyeEptzUpdateParams(vecViews));
    m_pPreview->SetFisheyeView(Common::FISH_MOUNT_MODE::Ceiling, Common::FISH_SHOWMODES_BASE::SingleView);
    ASSERT_TRUE(m_pPreview->SetFisheyeEptzUpdateParams(vecViews));
    EXPECT_TRUE(ShowsColour(0.25, 0.2, rug));
}

TEST_F(PreviewTest, ABoxAimsAPtzCameraAndThePictureFollows)
{
    Play(Sample::YardPtz);
    // The box is a quarter of the surface in width and height, so the zoom becomes 4. Its centre
    // is (560, 45), that is 0.875 and 0.125 of the surface. Counted from the middle, with 1 at the
    // edge, this gives 0.75 for both pan and tilt.
    m_pPreview->Ptz3DPosition(480, 0, 160, 90, true);
    m_pPreview->MouseCommand(MouseCommand_e::Release, 640, 90, 0, 0);
    auto& cameras = GetSite().Module<Site::CPtzCameras>();
    ASSERT_TRUE(QTest::qWaitFor([&] { return cameras.Pose(Sample::YardPtz).dZoom > 3.99; }, Video::TimeoutMs));
    EXPECT_NEAR(cameras.Pose(Sample::YardPtz).dPan, 0.75, 0.02);
    EXPECT_NEAR(cameras.Pose(Sample::YardPtz).dTilt, 0.75, 0.02);

    // Straight down there is nothing but paving.
    cameras.Aim(Sample::YardPtz, Administrator, {0, -1, 8});
    // Two places are checked, as one alone could be grey by chance.
    EXPECT_TRUE(Video::Shows(m_surface, [](const QImage& frame) {
        return Video::ColourAt(frame, 0.5, 0.1).saturation() < 25 && Video::ColourAt(frame, 0.1, 0.2).saturation() < 25;
    }));
}

TEST_F(PreviewTest, CapturesAreWrittenInTheStreamsOwnSize)
{
    Play(Sample::Plaza);
    // The zoom on the screen must not reach the file, which still has the full 2560 x 1440.
    m_pPreview->SetDisplayRegion({0, 0, 100, 100}, m_surface.Id(), true);
    m_pPreview->CapturePicture();
    const auto single = Take(Notice_e::PictureCaptured);
    EXPECT_EQ(single.iResult, 0);
    EXPECT_EQ(QImage(single.picture.strPath.c_str()).size(), QSize(2560, 1440));

    // The path leads through a file as if it were a folder, so the picture cannot be stored there.
    m_pPreview->CaptureSearchPicture(CaptureType_e::QuickSearch, single.picture.strPath + "/below-a-file.jpg");
    EXPECT_EQ(Take(Notice_e::SearchPictureCaptured).iResult, ResultCode::StoragePathMissing);

    m_pPreview->StartContinuousCapture();
    std::set<std::string> paths;
    for (bool bLast = false; !bLast;) {
        const auto notice = Take(Notice_e::PictureCaptured);
        // A set drops equal paths, so three entries mean three different files. The loop ends with
        // the picture marked as the last.
        paths.insert(notice.picture.strPath);
        bLast = notice.picture.bLast;
    }
    EXPECT_EQ(paths.size(), 3u);
}

TEST_F(PreviewTest, ARecordingIsPlayableWhileItGrowsAndIsReportedBeforeStopReturns)
{
    Play(Sample::TestPattern);
    EXPECT_FALSE(m_pPreview->StartLocalRecord({m_folder.filePath("missing/a.dav").toStdString(), 1, 0, false, {}}));
    EXPECT_EQ(Take(Notice_e::RecordStartResult).iResult, ResultCode::StoragePathMissing);

    const QString path = m_folder.filePath("a.dav");
    ASSERT_TRUE(m_pPreview->StartLocalRecord({path.toStdString(), 1, 7, false, {}}));
    // Waits until some data is in the file while the recording goes on. A copy made now has no
    // proper end, and its frames must be readable all the same.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(path).size() > 50'000; }, Video::TimeoutMs));
    // What would be left if the client were killed now.
    ASSERT_TRUE(QFile::copy(path, m_folder.filePath("killed.dav")));
    EXPECT_GT(Video::CountFrames(m_folder.filePath("killed.dav").toStdString()), 5);

    m_pPreview->StopPlay();
    // Nothing is waited for after StopPlay(), so RecordFinished must have come before it returned,
    // as the last notice of all.
    const auto last = m_notices->Notices().back();
    ASSERT_EQ(last.eKind, Notice_e::RecordFinished);
    // The 7 given at the start comes back with the finished record.
    EXPECT_EQ(last.record.iRecordType, 7);
    EXPECT_GT(Video::CountFrames(last.record.strFile), 5);
}
