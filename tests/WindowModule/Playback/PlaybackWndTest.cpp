/*
 * Takes playback windows and local video windows through their life: start, pause, seek, reverse,
 * snapshot, clip, wall and close. A test usually gets its window from Play, or from AddWnd
 * followed by Query, acts on the window or its control, and then waits for a state, a notice or an
 * event at the host. Admin commands change how the site behaves or read back what has reached it.
 * Results are often delivered after the call has returned, so a check that does not wait also says
 * that the effect must be there at once.
 */
#include "PlaybackTest.h"

#include "WindowModule/Window/LocalVideoWnd.h"
#include "facade/GlobalPlayInfo.h"
#include "facade/LocalSettings.h"
#include "facade/QCommon.h"
#include "support/NoticeRecorder.h"

#include <QAbstractButton>
#include <QDirIterator>
#include <QLabel>

using namespace WindowModule;
using namespace PlaybackLogical;

namespace {

// Adds the means to read back what a playback leaves behind: entries in the user's log, files on
// disk and pushes to the wall.
class PlaybackWndTest : public CPlaybackTest
{
protected:
    /// Oldest first.
    QStringList PlaybackLog()
    {
        Settle();
        std::vector<UserLogical::OperationLog_t> entries;
        UserManager()->GetUser()->GetOperationLog(50, entries);
        QStringList lines;
        for (const UserLogical::OperationLog_t& entry : entries) {
            // The log hands out its newest entry first, so prepending turns the order round. The
            // outcome goes in front of the text, which lets one comparison check both.
            if (entry.strCode == "137")
                lines.prepend((entry.bSuccess ? "ok " : "failed ") + QString::fromStdString(entry.strText));
        }
        return lines;
    }

    static QStringList FilesIn(const std::string& strFolder)
    {
        QStringList files;
        // A folder that does not exist gives an empty list. That is a normal case here, since
        // SetUp removes the folders before each test.
        for (QDirIterator file(QString::fromStdString(strFolder), QDir::Files, QDirIterator::Subdirectories);
             file.hasNext();)
            files << file.next();
        return files;
    }

    /// Saves some seconds, and ends the clip by closing the window.
    QString SaveClip()
    {
        // Window 3 leaves window 0 free for the caller, which plays the clip there.
        Wnd& wnd = Play(Sample::MainGate, 3);
        const int64_t tStart = Control(wnd).GetPlayTime();
        EXPECT_EQ(wnd.LocalRecord(true, 0), 1);
        // Starts at a value that differs from the expected 0, so a call that leaves it untouched
        // is noticed.
        int iType = -1;
        int iHandle = 0;
        Control(wnd).GetLocalRecordParam(iType, iHandle);
        EXPECT_EQ(iType, 0);
        EXPECT_EQ(iHandle, Control(wnd).GetPlayHandle());
        wnd.SetPlayOption(4 * NormalSpeed);
        // At four times the speed, eight seconds of video pass in about two. They are the reason
        // why the caller may expect a clip of at least six seconds.
        EXPECT_TRUE(Reaches(wnd, tStart + 8, tStart + Hour));
        wnd.OnCloseWnd();
        EXPECT_TRUE(Noticed("Successfully saved video."));
        // The notice has been awaited by now, so the file is in place. Without a file, value(0)
        // gives an empty string, and the caller's check of the ending fails instead of an index
        // going out of range.
        return FilesIn(Vicore::ReadFileStorageConfig(Facade()).strRecordPath).value(0);
    }

    static WallTarget_t Matrix(int iOutput)
    {
        return {GroupLogical::DeviceType::Matrix, Sample::WallMatrix, {}, iOutput};
    }
};

} // namespace

// Follows one play object through its states. The handle shows whether a start reuses the object
// or opens a new one, so it is compared around the backward start.
TEST_F(PlaybackWndTest, PlaysPausesStepsSeeksAndReverses)
{
    Wnd& wnd = Play(Sample::MainGate);
    CPlaybackControl& control = Control(wnd);
    const int64_t tStart = GoodTime(wnd);
    EXPECT_EQ(wnd.GetCell()->GetPlayStatus(), PlayStatus_Playing);

    // Two speeds are refused before one is accepted. The later check for four times the normal
    // speed shows that pausing and resuming keep the accepted one.
    EXPECT_EQ(wnd.SetPlayOption(3000), WndResult_Failed);
    EXPECT_NE(wnd.SetPlayOption(128 * NormalSpeed), 0);
    EXPECT_EQ(wnd.SetPlayOption(4 * NormalSpeed), 0);
    ASSERT_TRUE(Reaches(wnd, tStart + 4, tStart + 120));

    EXPECT_EQ(wnd.PausePlayback(true), 0);
    EXPECT_EQ(wnd.GetCell()->GetPlayStatus(), PlayStatus_Paused);
    EXPECT_EQ(wnd.ResumePlayback(), 0);
    EXPECT_EQ(Info(wnd).iSpeed, 4 * NormalSpeed);

    EXPECT_EQ(wnd.StepFrame(), 0);
    EXPECT_EQ(control.GetPlayState(), PlayState_FrameStep);
    // Stepping a frame drops the speed back to normal, unlike a pause.
    EXPECT_EQ(Info(wnd).iSpeed, NormalSpeed);

    const int iHandle = control.GetPlayHandle();
    EXPECT_EQ(wnd.StartPlayback(At(tStart + 1000, true)), 0);
    EXPECT_EQ(control.GetPlayHandle(), iHandle) << "a time within the range is sought, not opened";
    // The start was at 1000 and the upper bound is 998, so only a position that has moved
    // backwards can pass. Playing forwards would leave the interval behind from the outset.
    ASSERT_TRUE(Reaches(wnd, tStart + 900, tStart + 998));
    EXPECT_EQ(wnd.LocalRecord(true, 0), WndResult_Failed);
    EXPECT_TRUE(Noticed("You cannot open local video when playing backwards."));

    // Paused so that the time stands still between the two readings compared below.
    wnd.PausePlayback(false);
    int64_t tInRange = 0;
    EXPECT_EQ(wnd.GetPlayTimeInRange(tInRange), 0);
    EXPECT_NEAR(tInRange, control.GetPlayTime(), 2);

    // The play command of a closing window reaches the play object, when there is one.
    EXPECT_EQ(wnd.InvokePlayObjectCommand(), 0);
    // An hour past the end of the range there is nothing to seek to. The start fails and also
    // takes the existing play object away, which the next checks rely on.
    EXPECT_EQ(wnd.StartPlayback(At(Info(wnd).tRangeEnd + Hour)), ResultCode::NoRecords);
    EXPECT_FALSE(wnd.HasPlayObject());
    EXPECT_EQ(wnd.GetCell()->GetPlayStatus(), PlayStatus_Stopped);
    EXPECT_EQ(wnd.InvokePlayObjectCommand(), PlaybackResult_NoPlayObject);
    // A window that was never given a control is told apart from one that has a control but no
    // play object.
    EXPECT_EQ(Wnd().InvokePlayObjectCommand(), WndResult_InvalidWnd);
}

TEST_F(PlaybackWndTest, AStartMayAskForAnotherTimeThanItsParameters)
{
    Wnd& wnd = Play(Sample::MainGate);
    const int64_t tStart = GoodTime(wnd);
    wnd.StopPlayback(false);

    // The last argument wins over the time in the parameters: they say tStart, yet playback has to
    // appear at tStart + 600.
    EXPECT_EQ(wnd.StartPlayback(At(tStart), false, false, tStart + 600), 0);
    ASSERT_TRUE(Shows(wnd));
    EXPECT_TRUE(Reaches(wnd, tStart + 600, tStart + 660));
    // Within the range that plays, the time asked for is sought.
    const int iHandle = Control(wnd).GetPlayHandle();
    // The parameters name 600 and the last argument 60. As playback stands at 600 or later, it can
    // only come to lie between 60 and 120 by seeking back.
    EXPECT_EQ(wnd.StartPlayback(At(tStart + 600), false, false, tStart + 60), 0);
    EXPECT_EQ(Control(wnd).GetPlayHandle(), iHandle);
    EXPECT_TRUE(Reaches(wnd, tStart + 60, tStart + 120));
}

TEST_F(PlaybackWndTest, AWindowThatTheAreaFocusesIsClickedOnItsPicture)
{
    Play(Sample::MainGate);
    // Drops what starting the playback has reported, so that the release found below comes from
    // the focus.
    pArea->wndEvents.clear();
    Area().FocusWnd(0);
    EXPECT_TRUE(Reported(WndEvent_MouseRelease).contains(QVariantList({0, 0})));
}

// The seek and the second stop in a row add no entry, which leaves two starts and two stops. The
// second start is stopped without waiting for its stream and is therefore logged as failed.
TEST_F(PlaybackWndTest, EveryStartAndStopIsLoggedOnce)
{
    Wnd& wnd = Play(Sample::MainGate);
    wnd.SeekTo(GoodTime(wnd) + 100);
    wnd.StopPlayback(false);
    wnd.StopPlayback(false);
    wnd.StartPlayback(At(GoodTime(wnd)));
    wnd.StopPlayback(false);

    const QStringList log = PlaybackLog();
    ASSERT_EQ(log.size(), 4);
    EXPECT_TRUE(log[0].startsWith("ok Started playing the video: Device name [")) << qPrintable(log[0]);
    EXPECT_TRUE(log[0].contains("channel name [Main Gate], channel number [1], video start time ["));
    EXPECT_TRUE(log[1].startsWith("ok Stopped playing the video"));
    EXPECT_TRUE(log[2].startsWith("failed Started"));
    EXPECT_EQ(wnd.GetCell()->GetPlayStatus(), PlayStatus_Stopped) << "late notices must not revive the window";
}

TEST_F(PlaybackWndTest, AWindowThatANewAnswerHasStoppedLogsNoStop)
{
    Wnd& wnd = Play(Sample::MainGate);
    ASSERT_EQ(PlaybackLog().size(), 1);
    // A fresh query for the same channel stops the playing window by itself. The explicit stop
    // after it then finds nothing to stop and must not add a second entry.
    Query(wnd, Request(Sample::MainGate));
    ASSERT_EQ(Control(wnd).GetPlayState(), PlayState_Stopped);
    wnd.StopPlayback(false);

    const QStringList log = PlaybackLog();
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].startsWith("ok Started"));
}

TEST_F(PlaybackWndTest, TheEndOfTheRangeReachesTheHost)
{
    Wnd& wnd = Play(Sample::MainGate);
    // One second before the end, so that playback runs out almost at once.
    wnd.SeekTo(Info(wnd).tRangeEnd - 1);
    const QVariantList end{int(PlaybackNotice_e::Disconnected), 0};
    EXPECT_TRUE(Eventually([&] { return Reported(PlaybackCtrlEvent_NotifyPlaybackState).contains(end); }));
}

TEST_F(PlaybackWndTest, ARestrictedUserMayNotPlayFromADevice)
{
    // The refusal needs both this setting and a user without functions, and it is checked for
    // records that come from the device.
    Facade()->GetLocalConfig()->GetVideoConfig()->Set(&LocalConfigLogical::VideoConfig_t::bRestrictPlayback, true);
    Vicore::CGlobalPlayInfo::Instance().UpdateUserFunctions({});
    Wnd& wnd = AddWnd();
    Query(wnd, Request(Sample::LoadingDock, 6, Source::Device));

    EXPECT_EQ(wnd.StartPlayback(At(GoodTime(wnd))), WndResult_InvalidWnd);
    EXPECT_EQ(wnd.GetWndTip(), "Loading Dock\nNo permissions.");
    // Put back for the tests that follow. The checks above are EXPECT ones, so this line is
    // reached even when one of them fails.
    Facade()->GetLocalConfig()->GetVideoConfig()->Set(&LocalConfigLogical::VideoConfig_t::bRestrictPlayback, false);
}

TEST_F(PlaybackWndTest, OnlyTheUsersSnapshotsAreKept)
{
    const std::string strFolder = Vicore::ReadFileStorageConfig(Facade()).strPicturePath;
    Wnd& wnd = Play(Sample::MainGate);
    // Pausing and ending come before the user's snapshot on purpose: neither may add a notice or a
    // file to the picture folder.
    wnd.PausePlayback(true);
    wnd.SetPlayStatus(PlayStatus_Ended);
    EXPECT_GE(wnd.SnapPicture(true), 0);

    ASSERT_TRUE(Noticed("Snapshot captured."));
    EXPECT_EQ(notices.size(), 1);
    EXPECT_EQ(FilesIn(strFolder).size(), 1);
    // Polled, because files in the capture folder may still be there for a moment after the
    // snapshot.
    EXPECT_TRUE(Eventually([] { return FilesIn(CBaseVideoWnd::GetVideoCaptureDir().toStdString()).isEmpty(); }));

    // Once the right is withdrawn, the same call gives a negative result, where success gave zero
    // or more.
    Admin({"deny-channel", Administrator, Sample::MainGate, "snapshot"});
    Settle();
    EXPECT_LT(wnd.SnapPicture(true), 0);
    EXPECT_TRUE(Noticed("Failed to capture images. You do not have permission to perform this operation."));
}

TEST_F(PlaybackWndTest, ASavedClipPlaysInALocalWindow)
{
    const QString strClip = SaveClip();
    ASSERT_TRUE(strClip.endsWith(".dav"));

    auto& wnd = AddWnd<CLocalVideoWnd>();
    EXPECT_FALSE(wnd.styleSheet().isEmpty()) << "the window's skin file";
    auto* pOpen = wnd.findChild<QAbstractButton*>("openFileBtn", Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(pOpen->isVisible());
    // A click only asks the host for a file. Opening it is left to the host, whose part the test
    // plays below.
    pOpen->click();
    EXPECT_EQ(Reported(WndEvent_OpenLocalFile).size(), 1);

    ASSERT_EQ(wnd.OpenLocalFile(strClip), 0);
    ASSERT_TRUE(Shows(wnd));
    EXPECT_FALSE(pOpen->isVisible());
    // Times in a local window count from the start of the clip, so the end of the range is also
    // its length in seconds.
    EXPECT_GE(Info(wnd).tRangeEnd, 6);

    // Paused so that the position stays where it is set. One second past the end is refused, while
    // 5 lies inside a clip of at least 6; success is 1 here and not 0.
    wnd.PausePlayback(false);
    EXPECT_EQ(wnd.SetLocalPlayPos(Info(wnd).tRangeEnd + 1), WndResult_InvalidWnd);
    EXPECT_EQ(wnd.SetLocalPlayPos(5), 1);
    EXPECT_TRUE(Reaches(wnd, 4, 5));

    wnd.OnCloseWnd();
    EXPECT_TRUE(pOpen->isVisible());
}

TEST_F(PlaybackWndTest, AnEmptyLocalWindowFitsItsPictureAndCanStopOffering)
{
    auto& wnd = AddWnd<CLocalVideoWnd>();
    auto* pOpen = wnd.findChild<QAbstractButton*>("openFileBtn", Qt::FindDirectChildrenOnly);
    // Looked up afresh for each check by its style sheet. The result is null when no label carries
    // a picture, so callers test it before use.
    const auto picture = [&wnd]() -> QLabel* {
        for (QLabel* pLabel : wnd.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (pLabel->styleSheet().contains("url("))
                return pLabel;
        }
        return nullptr;
    };
    // The size of the picture changes between these two heights. At 279 a side of 120 gives x 140,
    // y 79 and the button at 199; at 280 a side of 160 gives x 120, y 60 and the button at 220.
    for (const auto& [iHeight, iSide] : {std::pair{279, 120}, {280, 160}}) {
        wnd.resize(400, iHeight);
        ASSERT_TRUE(picture() && picture()->isVisible()) << iHeight;
        EXPECT_EQ(picture()->geometry(), QRect((400 - iSide) / 2, (iHeight - iSide) / 2, iSide, iSide));
        EXPECT_EQ(picture()->styleSheet(), QString("background:url(:/Icon/%1_empty_video.svg)").arg(iSide));
        EXPECT_EQ(pOpen->y(), (iHeight + iSide) / 2) << "the button stands right under the picture";
    }

    wnd.DisableOpenFile();
    EXPECT_FALSE(pOpen->isVisible());
    EXPECT_FALSE(picture() && picture()->isVisible());
}

TEST_F(PlaybackWndTest, AFileThatIsNoVideoIsInvalid)
{
    auto& wnd = AddWnd<CLocalVideoWnd>();
    QFile file(RMX::QCommon::GetLocalDataDirPath() + "/broken.dav");
    // Unbuffered, so that the text written later is on disk at once although the file stays open.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    // An empty file is refused by the call itself. Once it has content, the call succeeds and the
    // failure only shows later, which is why the second check of the tip waits.
    EXPECT_EQ(wnd.OpenLocalFile(file.fileName()), WndResult_NoChannelDetail);
    EXPECT_EQ(wnd.GetWndTip(), "Invalid file");

    // A sound file that fails keeps its picture; only the stopped state takes it away.
    file.write("no video");
    wnd.SetAudioOnly(true);
    EXPECT_EQ(wnd.OpenLocalFile(file.fileName()), 0);
    EXPECT_TRUE(Eventually([&] { return wnd.GetWndTip() == "Invalid file"; }));
    EXPECT_EQ(wnd.GetCell()->GetPlayStatus(), PlayStatus_Failed);
    const auto shown = wnd.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const QLabel* pLabel) {
        // isHidden looks at the label's own state, whereas isVisible would also depend on its
        // parents being shown.
        return !pLabel->isHidden() && pLabel->styleSheet() == "image:url(:/Icon/defaultAudio.png)";
    }));
}

TEST_F(PlaybackWndTest, TagsAndLocksReachOtherWindowsAndLaterQueries)
{
    Wnd& wnd = Play(Sample::MainGate);
    Wnd& other = AddWnd(1);
    // Queried before the tag and the lock are made, so this window can learn of them only by being
    // told.
    Query(other, Request(Sample::MainGate));
    const int64_t tTime = TwoDaysAgo() + Hour;

    Control(wnd).AddTag("Van", "blue", tTime, 5, 10);
    EXPECT_TRUE(Noticed("Successfully tagged."));
    EXPECT_EQ(Control(wnd).LockRecord(tTime, tTime - 1), WndResult_InvalidWnd);
    EXPECT_TRUE(Noticed("Failed to lock: Invalid lock range."));
    Control(wnd).LockRecord(tTime, tTime + 60);
    // A single valid lock is made, but two windows hold the channel, so two results are awaited.
    // The refused range, which ends one second before it begins, adds none.
    ASSERT_TRUE(Eventually([&] { return Reported(PlaybackCtrlEvent_LockResult).size() == 2; }));
    EXPECT_EQ(Reported(PlaybackCtrlEvent_LockResult)[1][1].value<Lock_Info_t>().strBeginTime,
              QDateTime::fromSecsSinceEpoch(tTime).toString(Qt::ISODate).toStdString());

    // Both lie in the first of two segments.
    Wnd& later = AddWnd(2);
    // The tag and the lock lie one hour into the day. The answer for the second segment must
    // neither drop them nor list them twice.
    Query(later, Request(Sample::MainGate));
    Settle();
    EXPECT_EQ(Control(later).GetTagList().size(), 1u);
    std::vector<Lock_Info_t> vecLocks;
    Control(later).GetLockListForWindow(vecLocks);
    EXPECT_EQ(vecLocks.size(), 1u);

    Query(later, Request(Sample::CascadedCamera));
    EXPECT_EQ(Control(later).LockRecord(tTime, tTime + 60), WndResult_Failed);
    EXPECT_TRUE(Noticed("Does not support cascading of devices."));
}

TEST_F(PlaybackWndTest, TheWallTakesAndDropsAPlaybackThatPlaysOn)
{
    Wnd& idle = AddWnd(1);
    EXPECT_EQ(Control(idle).StartPlaybackToTVWall(Matrix(1)), WndResult_InvalidWnd);

    Wnd& wnd = Play(Sample::MainGate);
    CPlaybackControl& control = Control(wnd);
    ASSERT_EQ(control.StartPlaybackToTVWall(Matrix(1)), 0);
    EXPECT_TRUE(notices.contains("Start Video on Wall"));
    // The site lists a push as matrix, output and channel, separated by tabs.
    EXPECT_EQ(Admin({"wall-pushes"}), std::string(Sample::WallMatrix) + "\t1\t" + Sample::MainGate + '\n');

    // A stop counts as on the wall until the push's end is told; the target goes at once.
    EXPECT_EQ(control.StopPlaybackToTVWall(false), 0);
    EXPECT_TRUE(control.IsDecodingToWall());
    EXPECT_EQ(Info(wnd).wall.iOutput, WallTarget_t().iOutput);
    EXPECT_EQ(control.StopPlaybackToTVWall(false), 0) << "a second stop awaits the same end";
    EXPECT_EQ(Admin({"wall-pushes"}), "");
    EXPECT_TRUE(Eventually([&] { return !control.IsDecodingToWall(); }));
    EXPECT_EQ(control.StopPlaybackToTVWall(false), WndResult_InvalidWnd);
    // Emptied so that the count of stop notices below covers the second round only.
    notices.clear();

    // The end of a push stopped just before the next one leaves that one on the wall.
    ASSERT_EQ(control.StartPlaybackToTVWall(Matrix(1)), 0);
    EXPECT_EQ(control.StopPlaybackToTVWall(false), 0);
    // The end of the first push may be told after this one has begun. It has to bring its own
    // notice without clearing the state of the push to output 2.
    ASSERT_EQ(control.StartPlaybackToTVWall(Matrix(2)), 0);
    Settle();
    EXPECT_EQ(notices.count("Stop decoding to wall"), 1);
    EXPECT_TRUE(control.IsDecodingToWall());

    // Here the wall ends the push and not the window. Playback goes on and the channel stays.
    Admin({"end-wall-push", Sample::WallMatrix, "2"});
    EXPECT_TRUE(Eventually([&] { return !control.IsDecodingToWall(); }));
    EXPECT_EQ(control.GetPlayState(), PlayState_Playing);
    EXPECT_EQ(control.GetChannelId(), Sample::MainGate);

    control.StartPlaybackToTVWall(Matrix(1));
    // Stopping the playback ends the push but keeps its target, so output 1 is still known.
    // Stopping only the push, as above, resets the target.
    wnd.StopPlayback(true);
    EXPECT_EQ(Info(wnd).wall.iOutput, 1);
    EXPECT_EQ(Admin({"wall-pushes"}), "");
}

TEST_F(PlaybackWndTest, VideoIsLinkedToAnEmergencyUnlessItIsEncrypted)
{
    Wnd& wnd = AddWnd();
    Query(wnd, Request(Sample::MainGate));
    Control(wnd).LinkEmergencyRecord("A-7", 1000, 2000);
    ASSERT_TRUE(Noticed("Successfully linked the video to the emergency."));
    EXPECT_EQ(Admin({"emergency-links"}), std::string("A-7\t") + Sample::MainGate + "\t1000\t2000\tsystem\n");

    // The code stays set at the site until it is changed, so the next link fails with the text for
    // 520.
    Admin({"fail", "link-record", "520"});
    Control(wnd).LinkEmergencyRecord("A-8", 1000, 2000);
    EXPECT_TRUE(Noticed("System exception."));

    wnd.SetOSSFilePlaybackInfo({Sample::BodyCamera, "clip", {}, 1000, 60});
    Control(wnd).LinkEmergencyRecord("A-9", 1000, 2000);
    // Checked without waiting, since the refusal is told during the call.
    EXPECT_TRUE(notices.last().startsWith("Association failed."));
}

TEST_F(PlaybackWndTest, OnlyAPlaybackByTimeCountsAndOnlyWhileItRuns)
{
    Wnd& wnd = Play(Sample::MainGate);
    // The session is copied into the lambda, so it can still be called after the window has been
    // destroyed at the end of the test.
    const auto isCounted = [iSessionId = Info(wnd).iSessionId] {
        return Vicore::CGlobalPlayInfo::Instance().IsRunningPlayback(Sample::MainGate, iSessionId);
    };
    EXPECT_TRUE(isCounted());

    // A file of the same channel, played and stopped in another window, leaves the count alone.
    Wnd& file = AddWnd(1);
    Query(file, Request(Sample::MainGate));
    const Record_Info record = Control(file).GetRecordList().at(1);
    // Opened by file name, with the start and the length in seconds taken from the record. This
    // way of playing must neither add to the count nor take from it.
    ASSERT_EQ(file.OpenPlayback({Sample::MainGate, record.strFileName, {}, record.tBegin, record.tEnd - record.tBegin}),
              0);
    EXPECT_TRUE(Shows(file));
    file.StopPlayback(false);
    EXPECT_TRUE(isCounted());

    wnd.StopPlayback(false);
    EXPECT_FALSE(isCounted());
    // A repeated stop must not take away a second time what the first has already taken.
    wnd.StopPlayback(false);
    EXPECT_FALSE(isCounted());

    // Nor does a window that is closed while it plays keep its count.
    ASSERT_EQ(wnd.StartPlayback(At(GoodTime(wnd))), 0);
    EXPECT_TRUE(isCounted());
    Area().DestroyWnd(0, false);
    EXPECT_FALSE(isCounted());
}

TEST_F(PlaybackWndTest, VideoOfAnotherSiteIsLinkedOnThatSiteWithItsOwnLogin)
{
    const auto pRemote = AddSite("Depot");
    const auto pSites = UserManager()->GetSiteManager();
    // Created before the login, so that the notice of the site going online cannot be missed.
    CNoticeRecorder<UserLogical::ISiteManagerObserver> siteNotices(pSites);
    // The same user and password serve both sites; only the address and the port are replaced.
    UserLogical::LoginInfo_t login = LoginInfo();
    login.strServerAddress = pRemote->Info().strAddress;
    login.iPort = pRemote->Info().iPort;
    pSites->Login({0,
                   "Depot",
                   login.strServerAddress,
                   login.iPort,
                   login.strUserName,
                   login.strPassword,
                   login.cPwdKey,
                   {},
                   false},
                  login);
    const int iSessionId = siteNotices.Take(UserLogical::SiteNotice_e::Online).iSessionId;
    ASSERT_NE(iSessionId, UserManager()->GetSessionId());

    Wnd& wnd = AddWnd(0, iSessionId);
    RecordQueryParam_t request = Request(Sample::MainGate);
    request.iSessionId = iSessionId;
    // The groups of the new session arrive some time after it goes online, and the query waits for
    // them.
    ASSERT_TRUE(Eventually([&] { return Vicore::GetGroup(Facade(), iSessionId) != nullptr; }));
    ASSERT_EQ(Query(wnd, request), 0);

    Control(wnd).LinkEmergencyRecord("R-1", 1000, 2000);
    EXPECT_TRUE(Noticed("Successfully linked the video to the emergency."));
    // The link has to show up at the remote site and nowhere else, so the site of the current
    // session is asked as well.
    EXPECT_EQ(pRemote->Run({{"emergency-links"}, {}}),
              std::string("R-1\t") + Sample::MainGate + "\t1000\t2000\tsystem\n");
    EXPECT_EQ(Admin({"emergency-links"}), "");
}
