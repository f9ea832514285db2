/*
 * Plays recordings of the sample channels into an off-screen surface and judges them by the
 * pictures shown, the notices sent and the play time. The test pattern carries its frame number in
 * the picture, so a seek or a step can be checked to the exact frame. Most tests go through
 * Play(), which queries the records, hands them to a new playback and returns once it is playing.
 * From there they pause, seek, group, record or capture.
 */
#include "api/playback/PlaybackManager.h"
#include "support/NoticeRecorder.h"
#include "support/SampleChannels.h"
#include "support/SiteTest.h"
#include "support/VideoPictures.h"

#include <QTemporaryDir>

using namespace PlaybackLogical;
using Notice_e = PlaybackNotice_e;

namespace {

constexpr int64_t Hour = 3600;
constexpr int64_t Day = 24 * Hour;
// Frame numbers start again after this many frames, because the scene repeats.
constexpr int FramesPerScene = Media::SceneLength / Video::PatternFrameMs;

class PlaybackTest : public CSiteTest
{
protected:
    // One playback with its surface and its recorder. The order of the members matters: the
    // recorder is built from pPlay, and on destruction it goes first, then this hold on the
    // playback, and the surface last.
    struct Window_t
    {
        explicit Window_t(IPlaybackManager* pManager) : pPlay(pManager->CreatePlayback(WyPluginAPI::CurrentSession))
        {
            surface.SetGeometry({640, 360});
        }

        bool ShowsTime(int64_t tTime, int iFramesLater = 0) const
        {
            // Adding FramesPerScene before the remainder keeps the number from going negative.
            // From frame 1, two frames back would be -1, which no picture carries; with the
            // addition it is the last frame of the scene.
            const int iWanted = (Video::FrameNumberAt(tTime * 1000) + iFramesLater + FramesPerScene) % FramesPerScene;
            return Video::Shows(surface, [=](const QImage& frame) { return Video::FrameNumberOf(frame) == iWanted; });
        }
        bool Reaches(const std::function<bool(int64_t)>& condition) const
        {
            // qWaitFor runs the event loop while it polls, so the playback can go on and its
            // notices can arrive.
            return QTest::qWaitFor([&] { return condition(pPlay->GetPlayTime()); }, Video::TimeoutMs);
        }
        /// Leaves it paused on the first frame of a second.
        void PauseAt(int64_t tTime)
        {
            // The position is a fraction of the range, passed as a float. The extra 0.02 s keeps
            // rounding from landing just before the wanted second: second 57 of a range of 100 s
            // becomes 0.5702. Waiting for SeekDone makes sure that the next check does not see the
            // state before the seek.
            pPlay->Pause();
            const PlayRange_t range = pPlay->GetPlayRange();
            pPlay->SetPlayPos(float((double(tTime - range.tBegin) + 0.02) / double(range.tEnd - range.tBegin)));
            notices.Take(Notice_e::SeekDone);
        }

        Common::CVideoSurface surface;
        std::shared_ptr<IPlayback> pPlay;
        CNoticeRecorder<IPlaybackObserver> notices{pPlay};
    };

    std::unique_ptr<Window_t> NewWindow() { return std::make_unique<Window_t>(Manager<IPlaybackManager>()); }

    // Asks for records and waits for the answer. The recorder is attached before the request goes
    // out, so the answer cannot be missed, and the result is read before the query object goes out
    // of scope.
    QueryRecFileSet Query(const std::string& strChannelId, int64_t tBegin, int64_t tEnd)
    {
        const auto pQuery = Manager<IPlaybackManager>()->CreateRecordQuery(WyPluginAPI::CurrentSession);
        CNoticeRecorder answers(pQuery);
        RecordQueryParam_t param;
        param.strChannelId = strChannelId;
        std::tie(param.tBegin, param.tEnd) = std::tie(tBegin, tEnd);
        pQuery->QueryRecord(param);
        answers.Take(RecordDataNotice_e::Records);
        return pQuery->GetQueryInfo();
    }

    // The channel and the surface are set first, then the records, then the start. It returns only
    // after the Playing notice, so callers may pause or seek right away.
    std::unique_ptr<Window_t> Play(int64_t tBegin, int64_t tEnd, int64_t tPlayTime = 0,
                                   const std::string& strChannelId = Sample::TestPattern)
    {
        auto pWindow = NewWindow();
        pWindow->pPlay->InitPlayByTime(strChannelId, pWindow->surface.Id(), {0, tPlayTime, 0});
        pWindow->pPlay->SetRecordList(Query(strChannelId, tBegin, tEnd));
        pWindow->pPlay->Start();
        pWindow->notices.Take(Notice_e::Playing);
        return pWindow;
    }

    /// Midnight, UTC, two days ago. That day has a gap from 2 to 3 o'clock.
    const int64_t m_tDay = (QDateTime::currentSecsSinceEpoch() / Day - 2) * Day;
    QTemporaryDir m_folder;
};

} // namespace

TEST_F(PlaybackTest, SeeksStepsAndReversesToTheRightFrame)
{
    const auto pWindow = Play(m_tDay, m_tDay + 100, m_tDay + 13);
    IPlayback& play = *pWindow->pPlay;
    EXPECT_EQ(pWindow->notices.Take(Notice_e::Opened).tEnd, m_tDay + 100);
    EXPECT_NE(pWindow->notices.Take(Notice_e::FileChecked).iResult, 0);
    EXPECT_EQ(pWindow->notices.Take(Notice_e::VideoSize).iWidth, 1280);
    // The time has to move on from second 13, and the upper limit catches a playback that races
    // ahead.
    EXPECT_TRUE(pWindow->Reaches([&](int64_t t) { return t >= m_tDay + 14 && t < m_tDay + 40; }));

    pWindow->PauseAt(m_tDay + 57);
    EXPECT_TRUE(pWindow->ShowsTime(m_tDay + 57));
    // The play time counts whole seconds, so it reads 57 for the first frame of that second. The
    // two steps after it are told apart by their frame numbers.
    EXPECT_EQ(play.GetPlayTime(), m_tDay + 57);
    play.StepFrame();
    play.StepFrame();
    EXPECT_TRUE(pWindow->ShowsTime(m_tDay + 57, 2));

    // Backward, across a key frame.
    play.SetPlayDirection(true);
    pWindow->PauseAt(m_tDay + 31);
    play.StepFrame();
    play.StepFrame();
    EXPECT_TRUE(pWindow->ShowsTime(m_tDay + 31, -2));
    // Two frames before the start of second 31 lie in second 30.
    EXPECT_EQ(play.GetPlayTime(), m_tDay + 30);

    // A paused picture follows its window and its settings.
    pWindow->surface.SetGeometry({320, 200});
    play.SetPlayMode(2);
    // No new frame is played here, so the paused one must be drawn again: at the new width, and
    // turned by the mode so that the corner cell (3, 3) appears at the upper left.
    EXPECT_TRUE(Video::Shows(pWindow->surface, [](const QImage& frame) {
        return frame.width() == 320
               && Video::Alike(Video::ColourAt(frame, 0.1, 0.2), Media::TestPattern::CellColour(3, 3));
    }));

    // A speed of 128 is refused with a result other than 0, while 64 is within the limit.
    EXPECT_NE(play.SetPlaySpeed(128), 0);
    play.SetPlaySpeed(64);
    // The direction is still backward, so the playback runs out at the beginning of the range and
    // not at its end.
    EXPECT_EQ(pWindow->notices.Take(Notice_e::Disconnected).iResult, 0);
    EXPECT_EQ(play.GetPlayTime(), m_tDay);
}

TEST_F(PlaybackTest, CrossesGapsAndPlaysOnIntoRecordsThatAreFoundLater)
{
    const auto pWindow = Play(m_tDay + Hour, m_tDay + 2 * Hour);
    // The longer list is handed over during play. It adds the 20 seconds after 3 o'clock, beyond
    // the gap.
    pWindow->pPlay->SetRecordList(Query(Sample::TestPattern, m_tDay + Hour, m_tDay + 3 * Hour + 20));
    pWindow->pPlay->Seek({m_tDay + 2 * Hour - 4, 4, false});
    // From 4 s before the gap the playback goes straight to the next record, an hour later,
    // without waiting the gap out.
    EXPECT_EQ(pWindow->notices.Take(Notice_e::NextFile).tBegin, m_tDay + 3 * Hour);
    pWindow->pPlay->SetPlaySpeed(16);
    pWindow->notices.Take(Notice_e::Disconnected);
    EXPECT_FLOAT_EQ(pWindow->pPlay->GetPlayPos(), 1);
}

TEST_F(PlaybackTest, AGroupSharesOneClock)
{
    const auto pFirst = Play(m_tDay, m_tDay + 600, m_tDay + 10);
    const auto pSecond = Play(m_tDay, m_tDay + 900, m_tDay + 503);
    CPlayGroup* pGroup = pFirst->pPlay->OpenPlayGroup();
    ASSERT_TRUE(pFirst->pPlay->SetMultiPlay(pGroup) && pSecond->pPlay->SetMultiPlay(pGroup));
    // The second window started at 503 s, so a time below 100 s shows that it has gone over to the
    // first one's clock.
    EXPECT_TRUE(pSecond->Reaches([&](int64_t t) { return t < m_tDay + 100; }));

    // Only the first window is paused and moved, yet both must show the frame after second 44 once
    // the group is stepped.
    pFirst->PauseAt(m_tDay + 44);
    pFirst->pPlay->StepPlayGroup(pGroup);
    EXPECT_TRUE(pFirst->ShowsTime(m_tDay + 44, 1));
    EXPECT_TRUE(pSecond->ShowsTime(m_tDay + 44, 1));

    // The group is closed through the window that did not open it. After that it no longer answers
    // to the other one either, and each window is on its own: the first plays on while the second
    // stays at 44.
    ASSERT_TRUE(pSecond->pPlay->ClosePlayGroup(pGroup));
    EXPECT_FALSE(pFirst->pPlay->PausePlayGroup(pGroup, false));
    pFirst->pPlay->Resume(8);
    EXPECT_TRUE(pFirst->Reaches([&](int64_t t) { return t > m_tDay + 46; }));
    EXPECT_EQ(pSecond->pPlay->GetPlayTime(), m_tDay + 44);
}

TEST_F(PlaybackTest, ASavedClipPlaysAsALocalFile)
{
    const auto pWindow = Play(m_tDay, m_tDay + 100);
    pWindow->PauseAt(m_tDay + 23);
    const QString path = m_folder.filePath("clip.dav");
    ASSERT_TRUE(pWindow->pPlay->StartLocalRecord({path.toStdString(), 1024, 0, false, {}}));
    // The file must exist before playing goes on, so that the clip begins with the paused second,
    // 23.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(path); }, Video::TimeoutMs));
    pWindow->pPlay->Resume(4);
    ASSERT_TRUE(pWindow->Reaches([&](int64_t t) { return t >= m_tDay + 29; }));
    pWindow->pPlay->StopLocalRecord();
    const auto saved = pWindow->notices.Take(Notice_e::RecordFinished).record;
    EXPECT_EQ(int64_t(saved.uBeginTime), m_tDay + 23);

    const auto pLocal = NewWindow();
    pLocal->pPlay->InitPlayLocalFile(pLocal->surface.Id(), {"clip", saved.strFile});
    pLocal->pPlay->Start();
    EXPECT_EQ(pLocal->notices.Take(Notice_e::LocalFileOpened).iResult, 0);
    pLocal->notices.Take(Notice_e::Playing);
    EXPECT_GE(pLocal->pPlay->GetFileTimeRange().tEnd, 3);
    const PlayRange_t file = pLocal->pPlay->GetFileTimeRange();
    ASSERT_THAT(pLocal->pPlay->GetRangeText(), testing::StartsWith("npt=0-"));
    // The text after the six characters of "npt=0-" is the length in seconds, so "npt=0-6.5" would
    // give 6.5.
    EXPECT_NEAR(std::stod(pLocal->pPlay->GetRangeText().substr(6)), double(file.tEnd - file.tBegin), 1.0);
    pLocal->pPlay->SetPlaySpeed(16);
    pLocal->notices.Take(Notice_e::FileEnded);

    pLocal->pPlay->Pause();
    ASSERT_TRUE(pLocal->pPlay->SetPlayPos(0));
    // The clip keeps the pictures as they were recorded, so its start shows the frame of second 23
    // of the day, although its own time begins at 0.
    EXPECT_TRUE(pLocal->ShowsTime(m_tDay + 23));
    EXPECT_EQ(pLocal->pPlay->GetFileTimeOffset(), 0);
}

TEST_F(PlaybackTest, EveryFailedStartIsNotified)
{
    const auto pWindow = NewWindow();
    IPlayback& play = *pWindow->pPlay;
    // Starts the same playback again after each new Init call and gives the result that the notice
    // of this kind carries.
    const auto result = [&](Notice_e eKind) {
        play.Start();
        return pWindow->notices.Take(eKind).iResult;
    };

    play.InitPlayByTime(Sample::SideStreet, pWindow->surface.Id(), {});
    EXPECT_EQ(result(Notice_e::Opened), ResultCode::NoRecords);
    play.InitPlayByTime(Sample::OfflineCamera, pWindow->surface.Id(), {0, 0, 0, false, false, RecordSource_e::Device});
    EXPECT_EQ(result(Notice_e::Opened), ResultCode::DeviceOffline);

    FilePlayParam_t file;
    file.strFileName = Query(Sample::BodyCamera, m_tDay, m_tDay + Hour).vecEntries[0].vecRecords.at(0).strFileName;
    play.InitPlayByFile(Sample::BodyCamera, pWindow->surface.Id(), file);
    EXPECT_EQ(result(Notice_e::Opened), ResultCode::WrongFileKey);
    // Another channel's file cannot be had with the right on this one.
    play.InitPlayByFile(Sample::Lobby, pWindow->surface.Id(), file);
    EXPECT_EQ(result(Notice_e::Opened), ResultCode::NoRecords);

    const QString empty = m_folder.filePath("empty.dav");
    play.InitPlayLocalFile(pWindow->surface.Id(), {"empty", empty.toStdString()});
    EXPECT_EQ(result(Notice_e::LocalFileOpened), ResultCode::NotFound);
    // Opening the temporary QFile for writing creates the file, and it is closed at once with
    // nothing in it. The same path now exists, so the failure moves from NotFound to the check of
    // the content.
    QFile(empty).open(QIODevice::WriteOnly);
    play.InitPlayLocalFile(pWindow->surface.Id(), {"empty", empty.toStdString()});
    EXPECT_EQ(result(Notice_e::FileChecked), 0);
}

TEST_F(PlaybackTest, FacesStayMaskedWithoutTheRightAndSnapshotsStayInTheirFolder)
{
    Admin({"deny-channel", Administrator, Sample::Lobby, "playback-privacy"});
    const auto pWindow = Play(m_tDay, m_tDay + 100, 0, Sample::Lobby);
    // Paused, each capture takes the same picture, so the cut-outs below can be compared pixel by
    // pixel.
    pWindow->PauseAt(m_tDay + 5);
    const auto face = [&] {
        CaptureParam_t param;
        param.strFolder = m_folder.path().toStdString();
        param.eNaming = LocalConfigLogical::FileNaming_e::ChannelTime;
        // The channel name becomes part of the file name. Its slashes and dots must not lead out
        // of the folder, which the check of the absolute path shows.
        param.strChannelName = "../Lob/by";
        const int iId = pWindow->pPlay->CapturePicture(param);
        const auto answer = pWindow->notices.Take(Notice_e::PictureCaptured);
        EXPECT_EQ(answer.iCaptureId, iId);
        EXPECT_EQ(QFileInfo(answer.strPicturePath.c_str()).absolutePath(), m_folder.path());
        // The playback stands 5 s into the scene, so the targets are asked for at 5000 ms. The
        // face is given in fractions of the picture and scaled to 1280 x 720 to cut it out.
        const QRectF area = Media::FindScene("lobby")->TargetsAt(5000).back().face;
        return QImage(answer.strPicturePath.c_str()).copy(QTransform::fromScale(1280, 720).mapRect(area).toRect());
    };

    const QImage masked = face();
    // Without the right the call fails and the mask stays. Once the right is granted, the same
    // call works in the running playback.
    EXPECT_FALSE(pWindow->pPlay->SetPrivacyMaskRemoved(true));
    EXPECT_EQ(face(), masked);
    Admin({"grant-channel", Administrator, Sample::Lobby, "playback-privacy"});
    EXPECT_TRUE(pWindow->pPlay->SetPrivacyMaskRemoved(true));
    EXPECT_NE(face(), masked);
}

TEST_F(PlaybackTest, ThumbnailsAndCutsComeFromTheRightTime)
{
    const auto vecRecords = Query(Sample::TestPattern, m_tDay, m_tDay + 2 * Hour).vecEntries[0].vecRecords;
    QImage picture;
    ASSERT_EQ(Manager<IPlaybackManager>()->GetThumbnail(-1, vecRecords.at(0), m_tDay + 1237, picture), 0);
    // The scene repeats, so second 1237 shows the same frame as second 7.
    EXPECT_EQ(Video::FrameNumberOf(picture), Video::FrameNumberAt(7000));

    // A name that is taken is numbered, and the answer tells the name.
    const std::string strPath = m_folder.filePath("cut.mp4").toStdString();
    QFile taken(strPath.c_str());
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly) && taken.write("the user's own") > 0);
    taken.close();
    std::string strSaved;
    // The cut runs from one second before the hour to one second after it, hence the 2000 ms in
    // the frame count below.
    ASSERT_EQ(Manager<IPlaybackManager>()->CutRecord(-1, {vecRecords, m_tDay + Hour - 1, m_tDay + Hour + 1, strPath},
                                                     {}, strSaved),
              0);
    EXPECT_EQ(strSaved, m_folder.filePath("cut (2).mp4").toStdString());
    EXPECT_EQ(Video::CountFrames(strSaved), 2000 / Video::PatternFrameMs);
    // The 14 bytes of "the user's own" are still there, so the taken file was not overwritten.
    EXPECT_EQ(QFileInfo(strPath.c_str()).size(), 14);
}
