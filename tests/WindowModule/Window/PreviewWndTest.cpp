/*
 * Follows a preview window through the life of its streams: opening, failing, coming back,
 * switching, recording and closing, and what remains when the window, its control or the user's
 * session goes. Playing another channel in the same window replaces the stream, and many tests use
 * that as a step of their own. Results are read from the recorded events, the notices, the
 * operation log, the files written and the widgets themselves. Widgets given up for later deletion
 * stay until the event loop turns, so tests that expect them gone deliver the DeferredDelete
 * events by hand. Checks that depend on the pointer first wait until it has settled.
 */
#include "LiveTest.h"
#include <QApplication>

#include "MonitorUI/UI/FyndraSearch/FrameMatting.h"
#include "MonitorUI/UI/VisualTrack/VisualTrackCover.h"
#include "WindowModule/Control/Video/ViewFiles.h"
#include "WindowModule/Cover/ExchangeStreamWgt.h"
#include "WindowModule/Cover/FishLinkCover.h"
#include "WindowModule/Door/CapturePicWgt.h"
#include "base/File.h"
#include "facade/GlobalPlayInfo.h"
#include "facade/LocalSettings.h"
#include "facade/QCommon.h"
#include "facade/ToolWnd.h"
#include "support/NoticeCard.h"

#include <QComboBox>
#include <QHelpEvent>
#include <QToolTip>

using namespace WindowModule;
using VideoLogical::IvsOverlay_e;

namespace {

// Looks in the folder itself, not below it, and gives an empty list when the folder is missing or
// nothing matches, so callers can poll it until a file appears.
QFileInfoList FilesIn(const std::string& strFolder, const QString& strPattern)
{
    return QDir(QString::fromStdString(strFolder)).entryInfoList({strPattern}, QDir::Files);
}

/// The shown buttons stand edge to edge from the bar's right end, in id order, and the title takes the rest.
void ExpectEdgeToEdge(const CPreviewWndToolBar& bar, const char* szChannel)
{
    // Walks leftwards from the right end. In a bar 640 wide with three shown buttons of 32, they
    // must stand at 608, 576 and 544, and the title gets 544 - 12 = 532. Hidden buttons are
    // skipped and must leave no gap.
    int iRight = bar.width();
    for (int iId = LiveBtn_Close; iId <= LiveBtn_LaserRanging; ++iId) {
        if (!bar.IsBtnVisible(iId))
            continue;
        iRight -= bar.GetButton(iId)->width();
        EXPECT_EQ(bar.GetButton(iId)->x(), iRight) << szChannel << ", button " << iId;
    }
    // Keeps the helper from passing on a nearly empty bar: two buttons of 32 would give exactly
    // width - 64, which is not less, so there must be more than that.
    EXPECT_LT(iRight, bar.width() - 2 * 32) << szChannel << ": the bar shows more than Close";
    EXPECT_EQ(bar.GetTextRect().width(), iRight - 12) << szChannel;
}

} // namespace

TEST_F(CLiveTest, PlaysCountsLogsAndCloses)
{
    ASSERT_TRUE(pLive->Play(Sample::MainGate));
    EXPECT_EQ(Wnd().GetPlayStatus(), PlayStatus_Playing);
    // Status Playing alone does not prove that pictures arrive; a later frame that differs from
    // this one does.
    const QImage first = Wnd().GetCell()->GetLastFrame();
    EXPECT_TRUE(Eventually([&] { return Wnd().GetCell()->GetLastFrame() != first; }));
    // The title starts with the codec and ends with a measured rate, which takes some time to
    // appear.
    EXPECT_TRUE(Eventually([&] { return pLive->ToolBar()->GetText().contains(QRegularExpression("^H.264, .*kbps")); }));
    EXPECT_TRUE(Vicore::CGlobalPlayInfo::Instance().IsRunningPreview(Sample::MainGate, -1));
    EXPECT_TRUE(Logged("134", "Started Preview: Device Name["));
    EXPECT_EQ(Wnd().RefreshVideo(), VideoResult_Refused);

    Wnd().CloseWnd();
    EXPECT_FALSE(Control().IsInUse());
    EXPECT_EQ(Wnd().GetPlayStatus(), PlayStatus_None);
    // Closing must clear three things together: the control's use, the window's status and the
    // shared register of running previews that other code can ask.
    EXPECT_FALSE(Vicore::CGlobalPlayInfo::Instance().IsRunningPreview(Sample::MainGate, -1));
    EXPECT_TRUE(Logged("134", "Stopped Preview: "));
}

// Talk support follows the channel being shown: none without a channel or on the main gate, but
// present on the radar. The window is closed in between, so the second answer belongs to the
// radar.
TEST_F(CLiveTest, OnlyARadarsChannelHasTheMenuOfItsCategory)
{
    EXPECT_FALSE(Control().IsTalkSupported()); // no channel yet
    ASSERT_TRUE(pLive->Play(Sample::MainGate));
    EXPECT_FALSE(Control().IsTalkSupported());
    Wnd().CloseWnd();
    ASSERT_TRUE(pLive->Play(Sample::Radar));
    EXPECT_TRUE(Control().IsTalkSupported());
}

TEST_F(CLiveTest, AControlDestroyedWhilePlayingClosesItsStreamAndHearsNoMore)
{
    // A control without a window, so the test does the setup itself: facade first, then Init, then
    // the stream.
    auto pControl = std::make_unique<CPreviewControl>();
    pControl->SetInterfaceSetManager(Facade());
    ASSERT_EQ(pControl->Init(), 0);
    ASSERT_EQ(pControl->OpenVideo(PreviewOpenReq_t({Sample::Corridor}, 1), {0, 0, 320, 180}), 0);
    const auto playInfo = [] { return Vicore::CGlobalPlayInfo::Instance().IsRunningPreview(Sample::Corridor, -1); };
    ASSERT_TRUE(Eventually(playInfo));

    pControl.reset();
    // Checked without a wait: the stream must be closed by the time the destructor returns.
    EXPECT_FALSE(playInfo());
    EXPECT_TRUE(Logged("134", "Stopped Preview: "));
    // The session's objects would call the freed control.
    Admin({"device-offline", "Corridor Camera"});
    Admin({"device-online", "Corridor Camera"});
    // Lets the offline and online notices be delivered. A registration left behind would call into
    // freed memory here, which shows as a crash and not as a failed expectation.
    QTest::qWait(200);
}

TEST_F(CLiveTest, AReplacedStreamsNoticesChangeNothing)
{
    ASSERT_EQ(pLive->Start(Sample::OfflineCamera), 0);
    // Sleeps without running the event loop, so the failure is queued but not yet handled when the
    // next stream replaces it. A qWait would deliver it too early and miss the case.
    QThread::msleep(300); // its failure is on the way now
    ASSERT_TRUE(pLive->Play(Sample::Corridor));
    // The one result counted is that of the Corridor stream; the late failure of the offline
    // camera must add none and, as checked next, leave no tip.
    EXPECT_EQ(std::count_if(pLive->events.begin(), pLive->events.end(),
                            [](const QVariantList& event) { return event[1].toInt() == WndEvent_StreamResult; }),
              1);
    EXPECT_EQ(Wnd().GetWndTip(), "");
}

TEST_F(CLiveTest, SaysWhyThereIsNoVideo)
{
    ASSERT_EQ(pLive->Start(Sample::OfflineCamera), 0);
    ASSERT_TRUE(pLive->Hears(WndEvent_StreamResult));
    EXPECT_EQ(Wnd().GetWndTip(), "Channel " + ChannelName() + " is offline");
    EXPECT_EQ(Wnd().GetPlayStatus(), PlayStatus_Failed);
    // After a failure the bar still lets the user close the window, but offers nothing that needs
    // a picture.
    EXPECT_TRUE(pLive->ToolBar()->IsBtnVisible(LiveBtn_Close));
    EXPECT_FALSE(pLive->ToolBar()->IsBtnVisible(LiveBtn_Snapshot));

    // Unlike the offline camera, whose failure comes as an event after Start returned 0, this one
    // fails in the call itself. The window stays taken by the channel although no player exists.
    EXPECT_EQ(pLive->Start(Sample::SleepingCamera), WndResult_Failed);
    EXPECT_TRUE(Control().IsInUse());
    EXPECT_FALSE(Control().GetPlayer());

    ASSERT_TRUE(pLive->Play(Sample::Corridor));
    Admin({"remove-device", GroupLogical::DeviceIdOfChannel(Sample::Corridor)});
    // A removed device may show as a non-zero right check or as a closed stream; the wait accepts
    // whichever comes first.
    EXPECT_TRUE(Eventually([&] { return Wnd().CheckChannelRight() || !Control().IsOpened(); }));
    EXPECT_FALSE(Wnd().GetWndTip().isEmpty());
}

TEST_F(CLiveTest, ACameraThatIsStillBeingCalledIsWaitedFor)
{
    // Reported before any stream event can come, which only the event loop delivers.
    ASSERT_EQ(pLive->Start(Sample::Corridor), 0);
    ASSERT_EQ(Wnd().GetPlayStatus(), PlayStatus_Opening);
    // The two timeouts differ: this one changes the tip and leaves the window opening, while the
    // data timeout below also ends the wait with a status of its own.
    emit Control().sgnGeneralPreviewEvent(PreviewEvent_DeviceTimeout);
    EXPECT_EQ(Wnd().GetWndTip(), "Device connection timed out.");
    EXPECT_EQ(Wnd().GetPlayStatus(), PlayStatus_Opening);
    emit Control().sgnGeneralPreviewEvent(PreviewEvent_DataTimeout);
    EXPECT_EQ(Wnd().GetWndTip(), "Request video data timed out");
    EXPECT_EQ(Wnd().GetPlayStatus(), PlayStatus_TimedOut);
}

TEST_F(CLiveTest, ComesBackWithItsCamera)
{
    ASSERT_TRUE(pLive->Play(Sample::Corridor));
    Admin({"device-offline", GroupLogical::DeviceIdOfChannel(Sample::Corridor)});
    ASSERT_TRUE(Eventually([&] { return Wnd().GetPlayStatus() == PlayStatus_Failed; }));
    EXPECT_FALSE(Vicore::CGlobalPlayInfo::Instance().IsRunningPreview(Sample::Corridor, -1));

    // Nothing calls Play again after this: the window has to reopen the stream by itself and clear
    // the tip of the failure.
    Admin({"device-online", GroupLogical::DeviceIdOfChannel(Sample::Corridor)});
    ASSERT_TRUE(Eventually([&] { return Wnd().GetPlayStatus() == PlayStatus_Playing; }));
    EXPECT_EQ(Wnd().GetWndTip(), "");
}

TEST_F(CLiveTest, TheToolTipOfALostChannelGoesWhenItComesBack)
{
    ASSERT_TRUE(pLive->Play(Sample::Corridor));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Wnd()));
    const QPoint centre = Wnd().mapToGlobal(Wnd().rect().center());
    // The pointer is set again on each poll, until reading it back gives the centre.
    ASSERT_TRUE(Eventually([&] {
        QCursor::setPos(centre);
        QTest::qWait(20);
        return QCursor::pos() == centre;
    }));
    Admin({"channel-offline", Sample::Corridor});
    ASSERT_TRUE(Eventually([&] { return Wnd().GetPlayStatus() == PlayStatus_Failed; }));
    ASSERT_FALSE(Wnd().toolTip().isEmpty());
    // The pointer rests on the window, so Qt shows its tool tip.
    QHelpEvent rest(QEvent::ToolTip, Wnd().rect().center(), centre);
    QCoreApplication::sendEvent(&Wnd(), &rest);
    ASSERT_TRUE(QToolTip::isVisible());
    ASSERT_EQ(QToolTip::text(), Wnd().toolTip());

    Admin({"channel-online", Sample::Corridor});
    ASSERT_TRUE(Eventually([&] { return Wnd().GetPlayStatus() == PlayStatus_Playing; }));
    EXPECT_EQ(Wnd().toolTip(), "");
    // Well before Qt would let the tip go by itself.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 1000));
}

TEST_F(CLiveTest, StopsWhenTheViewingHoursEnd)
{
    ASSERT_TRUE(pLive->Play(Sample::Corridor));
    // The hours change while the stream runs, so the window has to end a stream that was allowed
    // when it was opened.
    Admin({"viewing-hours", Administrator, "0", "0"});
    EXPECT_TRUE(Eventually([&] { return Wnd().GetWndTip().endsWith("not within the valid time period."); }));
    EXPECT_FALSE(Control().IsOpened());
}

TEST_F(CLiveTest, ASnapshotAnswerOfTheWindowsSiteIsToldAfterTheStreamOpenedAgain)
{
    ASSERT_TRUE(pLive->Play(Sample::MainGate));
    // Closing and playing again gives the window a new stream. An answer is matched by the site's
    // session id, so one asked for before the reopening still counts.
    Wnd().CloseWnd();
    ASSERT_TRUE(pLive->Play(Sample::MainGate));
    const int iSite = UserManager()->GetSessionId();
    PreviewLogical::IPreviewObserver::PictureInfo_t picture;
    picture.strPath = "/tmp/earlier.jpg";

    emit Control().sgnNotifyCapturePicture(iSite + 1, 0, picture, QString());
    // Delivers anything queued by the signal; without it the check that no notice came could pass
    // just because none had been handled yet.
    QCoreApplication::processEvents();
    EXPECT_TRUE(notices.filter("Snapshot captured.").isEmpty());

    emit Control().sgnNotifyCapturePicture(iSite, 0, picture, QString());
    EXPECT_TRUE(Told("Snapshot captured."));
}

TEST_F(CLiveTest, SwitchingTheStreamEndsTheRecording)
{
    const auto storage = Vicore::ReadFileStorageConfig(Facade());
    ASSERT_TRUE(pLive->Play(Sample::MainGate));
    const QSize mainSize = Control().GetPictureSize();
    pLive->Click(LiveBtn_Snapshot);
    EXPECT_TRUE(Told("Snapshot captured."));
    // With no file, value(0) gives an empty entry and the image a null size, so the comparison
    // fails cleanly. A match shows the snapshot has the stream's full size.
    EXPECT_EQ(QImage(FilesIn(storage.strPicturePath, "*.jpg").value(0).filePath()).size(), mainSize);

    pLive->Click(LiveBtn_LocalRecord);
    EXPECT_TRUE(pLive->ToolBar()->IsBtnChecked(LiveBtn_LocalRecord));
    ASSERT_TRUE(Eventually([&] { return !FilesIn(storage.strRecordPath, "*.dav").isEmpty(); }));
    // The recording belongs to the stream being replaced, so the switch has to finish and save it.
    // Type 2 is what the notice at the end of this test calls sub stream 1.
    Wnd().OnMenuStreamType(2);
    EXPECT_TRUE(Wnd().findChild<CExchangeStreamWgt*>()->isVisible());
    EXPECT_TRUE(Told("Successfully saved video."));
    // Type and picture size are both awaited, since the type alone would not prove that frames of
    // the other stream are being shown.
    EXPECT_TRUE(Eventually([&] { return Control().GetStreamType() == 2 && Control().GetPictureSize() != mainSize; }));
    EXPECT_FALSE(Wnd().findChild<CExchangeStreamWgt*>()->isVisible());

    // The strip goes with the stream.
    ASSERT_TRUE(pLive->Play(Sample::Corridor));
    // The strip is given up for later deletion; until these events are delivered, findChild would
    // still find it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Wnd().findChild<CExchangeStreamWgt*>());
    Wnd().OnMenuStreamType(2);
    EXPECT_TRUE(Told("Channel " + ChannelName() + " has no sub stream 1 permission."));
}

TEST_F(CLiveTest, ClosingSavesARecordingUnderACleanName)
{
    using namespace LocalConfigLogical;
    std::string strPath;
    int iSize = 0;
    ASSERT_TRUE(Control().GetLocalRecordInfo("../../x", "Gate", strPath, iSize, -1));
    const std::string strFolder = Vicore::ReadFileStorageConfig(Facade()).strRecordPath;
    // The search starts at the folder's length, so the folder is expected to end in a slash. With
    // folder "/r/" of length 3, "/r/x" gives no hit, while a "/r/../../x" would be found out by
    // the slash at 5.
    EXPECT_EQ(strPath.find('/', strFolder.size()), std::string::npos) << strPath;

    // Set before the recording starts, so that its file is named by channel and time and the
    // pattern below can match it.
    Facade()->GetLocalConfig()->GetFileStorageConfig()->Set(&FileStorageConfig_t::eRecordNaming,
                                                            FileNaming_e::ChannelTime);
    ASSERT_TRUE(pLive->Play(Sample::Corridor));
    const QString strPattern = ChannelName() + "_*.dav";
    ASSERT_EQ(Wnd().LocalRecord(true, 0), 0);
    // The control keeps which play object the running recording belongs to.
    int iType = -1;
    int iHandle = 0;
    Control().GetLocalRecordParam(iType, iHandle);
    EXPECT_EQ(iType, 0);
    EXPECT_EQ(iHandle, Control().GetPlayHandle());
    EXPECT_GT(iHandle, 0);
    // The file has to exist before the window closes; otherwise there would be no recording for
    // the close to save.
    ASSERT_TRUE(Eventually([&] { return !FilesIn(strFolder, strPattern).isEmpty(); }));
    Wnd().CloseWnd();
    EXPECT_TRUE(Told("Successfully saved video."));
}

TEST_F(CLiveTest, ARightPressBringsTheShownToolBarUpToDate)
{
    ASSERT_TRUE(pLive->Play(Sample::MainGate));
    CPreviewWndToolBar* pBar = pLive->ToolBar();
    ASSERT_TRUE(pBar && pBar->isVisible() && pBar->IsBtnVisible(LiveBtn_Close));
    // Takes Close off the bar without the window's knowledge, which leaves a shown bar that is out
    // of date.
    pBar->SetBtnVisible(LiveBtn_Close, false);
    pBar->UpdateBtnPos();

    // Sent as the cell would send it. The window must decide again which buttons are shown and
    // then lay them out, or Close would come back with a wrong position.
    emit Wnd().GetCell()->SignalSingleWndEvent(0, ActiveEvent_RightPress, QPoint(40, 40), {});
    EXPECT_TRUE(pBar->IsBtnVisible(LiveBtn_Close));
    ExpectEdgeToEdge(*pBar, Sample::MainGate);
}

TEST_F(CLiveTest, TheShownToolBarStandsEdgeToEdgeFromTheRight)
{
    // The bar is built with every button of its kind; the window hides those the channel does not offer.
    for (const char* szChannel : {Sample::Corridor, Sample::YardPtz, Sample::MainGate}) {
        ASSERT_TRUE(pLive->Play(szChannel)) << szChannel;
        const CPreviewWndToolBar* pBar = pLive->ToolBar();
        ASSERT_TRUE(pBar && pBar->isVisible());
        ExpectEdgeToEdge(*pBar, szChannel);
    }
}

TEST_F(CLiveTest, Tags)
{
    ASSERT_TRUE(pLive->Play(Sample::MainGate));
    Wnd().ShowWndBars(true);
    Wnd().GetPreviewBottomBar()->GetButton(LiveBottomBtn_QuickTag)->click();
    EXPECT_TRUE(Told("Successfully tagged."));

    // The quick tag told the same text, which would otherwise satisfy the check after the menu's
    // tag.
    notices.clear();
    AcceptNextDialog();
    Wnd().OnMenuTag();
    EXPECT_TRUE(Told("Successfully tagged."));
    EXPECT_EQ(Wnd().GetPlayStatus(), PlayStatus_Playing);

    ASSERT_TRUE(pLive->Play(Sample::CascadedCamera));
    // No dialog answer is arranged this time: the refusal must come without asking the user for
    // anything.
    Wnd().OnMenuTag();
    EXPECT_TRUE(Told("Does not support cascading of devices."));
}

// Each of three channels gets view settings of its own, then the user logs in again and plays them
// once more. What is found then has outlived both the stream and the session.
TEST_F(CLiveTest, AChannelLooksAsItWasLeft)
{
    ASSERT_TRUE(pLive->Play(Sample::MainGate));
    // The overlay has to start switched on, or finding it off after the new login would prove
    // nothing.
    ASSERT_TRUE(Control().IsIvsOverlayOn(IvsOverlay_e::Rule));
    Wnd().OnMenuIvsOverlay(int(IvsOverlay_e::Rule), false);
    Wnd().OnMenuAudioSelection(AudioInput_Second);
    SendWheel(pLive->Surface(), {100, 100}, 120);
    ASSERT_TRUE(Wnd().IsCellZoomMode());
    // The part of the picture in view, in picture pixels, stands for the zoom's size and position
    // together.
    const QRect zoomed = Wnd().MapRectToVideo(Wnd().rect(), Control().GetPictureSize());

    ASSERT_TRUE(pLive->Play(Sample::Fisheye));
    ASSERT_TRUE(Eventually([&] { return Control().IsFisheyeEnabled(); }));
    Wnd().OnMenuInstallMode(int(Common::FISH_MOUNT_MODE::Ceiling));
    Wnd().OnMenuFishShowModel(int(Common::FISH_SHOWMODES_BASE::FourViews), 0);
    QTest::mousePress(pLive->Surface(), Qt::LeftButton, {}, {100, 100});
    SendMove(pLive->Surface(), {160, 100}, Qt::LeftButton);
    QTest::mouseRelease(pLive->Surface(), Qt::LeftButton, {}, {160, 100});
    // Taken from the stored file, not from the player, so the drag must already have been saved
    // when this line runs.
    const int iPan = LoadFisheyeFile(Sample::Fisheye)->vecEptz.at(0).iArg1;

    ASSERT_TRUE(pLive->Play(Sample::Corridor));
    Wnd().OnMenuWindowMode(int(VideoLogical::SplitMode_e::OnePlusThree));

    LogInAgain(Administrator);
    ASSERT_TRUE(pLive->Play(Sample::MainGate));
    EXPECT_FALSE(Control().IsIvsOverlayOn(IvsOverlay_e::Rule));
    EXPECT_EQ(Control().GetAudioInputSelection(), AudioInput_Second);
    EXPECT_EQ(Wnd().MapRectToVideo(Wnd().rect(), Control().GetPictureSize()), zoomed);

    ASSERT_TRUE(pLive->Play(Sample::Corridor));
    // The zoom belongs to the main gate, which was shown just before, and must not pass to the
    // next channel.
    EXPECT_FALSE(Wnd().IsCellZoomMode());
    EXPECT_TRUE(Eventually([&] { return Control().GetSplitMode() == int(VideoLogical::SplitMode_e::OnePlusThree); }));

    ASSERT_TRUE(pLive->Play(Sample::Fisheye));
    ASSERT_TRUE(Eventually([&] { return Wnd().GetCell()->IsFisheyeMode(); }));
    FisheyeEptzList panes;
    ASSERT_TRUE(Control().GetPlayer()->GetFisheyeEptzUpdateParams(panes));
    // The player itself has to show the stored pan, which proves that the record was applied and
    // not merely loaded.
    EXPECT_EQ(panes.at(0).iArg1, iPan);

    // Choosing the mount mode that is already set switches the fisheye view off and drops the
    // stored record.
    Wnd().OnMenuInstallMode(int(Common::FISH_MOUNT_MODE::Ceiling));
    EXPECT_FALSE(Wnd().GetCell()->IsFisheyeMode());
    EXPECT_FALSE(Control().HasFisheyeRecord());
}

TEST_F(CLiveTest, AZoomedPictureIsSearchedByThePartThatWasShown)
{
    ASSERT_TRUE(pLive->Play(Sample::MainGate));
    SendWheel(pLive->Surface(), {100, 100}, 120);
    ASSERT_TRUE(Wnd().IsCellZoomMode());
    // Measured before the search starts, as the picture region the user was seeing at that moment.
    const QRect shown = Wnd().MapRectToVideo(Wnd().GetCell()->GetVideoSizeRect(), Control().GetPictureSize());

    Wnd().StartManuSnapSearch();
    MonitorUI::CFrameMatting* pCover = Wnd().GetFrameMatting();
    ASSERT_TRUE(pCover);
    // The cover first has no source picture; its path stays empty until the picture has been
    // written.
    ASSERT_TRUE(Eventually([&] { return !pCover->GetCaptureInfo().strSrcPath.isEmpty(); }));
    // The shown part is mapped from the cell's pixels to the picture's, which may round a pixel either way.
    const auto near = [](const QRect& a, const QRect& b) {
        return std::abs(a.left() - b.left()) <= 1 && std::abs(a.top() - b.top()) <= 1
               && std::abs(a.width() - b.width()) <= 1 && std::abs(a.height() - b.height()) <= 1;
    };
    const QSize cut = QImage(pCover->GetCaptureInfo().strSrcPath).size();
    // The image file has a size but no position, so it is given the corner of the shown part and
    // the comparison comes down to width and height.
    EXPECT_TRUE(near(QRect(shown.topLeft(), cut), shown)) << cut.width() << "x" << cut.height();
    // The selected region is given in coordinates of the whole picture, not of the cut-out file.
    EXPECT_TRUE(near(pCover->GetSelectInfo().rcTarget, shown));
}

TEST_F(CLiveTest, TheImageOverlaySwitchTakesTheEventPictureAlong)
{
    ASSERT_TRUE(pLive->Play(Sample::MainGate));
    QPixmap picture(160, 90);
    picture.fill(Qt::gray);
    Wnd().ShowEventPicture(picture, CaptureHost_Live, 0, {});
    QWidget* pPicture = Wnd().GetCaptureWidget();
    ASSERT_TRUE(pPicture && pPicture->isVisible());

    // The switch must also hide a picture that is already up, not just keep back later ones.
    Wnd().OnMenuShowCapture();
    EXPECT_FALSE(Wnd().IsImgOverlayEnabled());
    EXPECT_FALSE(pPicture->isVisible());
}

TEST_F(CLiveTest, AStreamWithEventPicturesKeepsTheirCornerUntilItCloses)
{
    // Set before the stream starts, so that the corner is made along with the stream; no event
    // picture is shown in this test.
    pLive->pConfig->SetWndOptions(WndOption_AlarmLinkData | WndOption_EventPictures);
    ASSERT_TRUE(pLive->Play(Sample::Lobby));
    CCapturePicWgt* pCorner = Wnd().GetCaptureWidget();
    ASSERT_TRUE(pCorner);
    EXPECT_EQ(pCorner->GetHostKind(), CaptureHost_Face);
    EXPECT_TRUE(pCorner->isVisible());

    // A stream without such events has none; the old channel's corner goes with its stream.
    ASSERT_TRUE(pLive->Play(Sample::Corridor));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Wnd().GetCaptureWidget());
}

TEST_F(CLiveTest, DestroyingTheWindowTakesItsBarsOffTheCellAndTheToolWindows)
{
    delete new CPreviewWnd; // bars that were never made are left alone

    ASSERT_TRUE(pLive->Play(Sample::YardPtz));
    // A QPointer turns null when its widget is deleted, which lets the test tell a bar that is
    // merely detached from one that is gone.
    const QPointer<QWidget> pToolBar = pLive->ToolBar();
    const QPointer<QWidget> pBottomBar = Wnd().findChild<CPreviewWndBottomBar*>();
    ASSERT_TRUE(pToolBar && pBottomBar);
    pLive.reset();

    // Off the cell, so not deleted with it, but hidden and gone on the next turn of the event loop.
    for (const QPointer<QWidget>& pBar : {pToolBar, pBottomBar}) {
        ASSERT_TRUE(pBar);
        EXPECT_FALSE(pBar->parent());
        EXPECT_FALSE(pBar->isVisible());
        // A tool window entry left behind would point to a deleted widget after the next step.
        EXPECT_FALSE(Vicore::CToolWnd::Instance().IsToolWnd(pBar));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(pToolBar);
    EXPECT_FALSE(pBottomBar);
}

TEST_F(CLiveTest, TheFisheyeLinkBadgeIsAToolWindowOnThePressedPointOfThePicture)
{
    ASSERT_TRUE(pLive->Play(Sample::Fisheye));
    Control().GetWndInfo()->bFishDomeLinked = true;
    CSingleWnd* pCell = Wnd().GetCell();
    // Away from the centre on purpose: a badge that was simply centred on the picture would fail.
    const QPoint point = pCell->GetVideoSizeRect().center() + QPoint(20, -10);
    // Worked out anew on each call, so the same check serves before and after the window is moved.
    const auto onScreen = [&] { return pCell->mapToGlobal(pCell->MapPicturePoint(point, false)); };
    emit pCell->SignalSingleWndEvent(0, ActiveEvent_FisheyePress, point, {});

    CFishLinkCover* pBadge = Wnd().findChild<CFishLinkCover*>();
    ASSERT_TRUE(pBadge && pBadge->isVisible());
    EXPECT_TRUE(pBadge->isWindow());
    EXPECT_EQ(pBadge->windowFlags() & (Qt::Tool | Qt::FramelessWindowHint), Qt::Tool | Qt::FramelessWindowHint);
    EXPECT_TRUE(pBadge->testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_EQ(pBadge->size(), QSize(30, 30));
    EXPECT_TRUE(Eventually([&] { return pBadge->geometry().center() == onScreen(); }));

    // The badge is a top-level window and does not move along with its parent by itself; the code
    // has to place it again.
    Wnd().move(Wnd().pos() + QPoint(40, 30));
    EXPECT_TRUE(Eventually([&] { return pBadge->geometry().center() == onScreen(); })) << "it follows the picture";

    Wnd().SetWndHidden(true);
    EXPECT_FALSE(pBadge->isVisible());
    EXPECT_FALSE(Vicore::CToolWnd::Instance().IsToolWnd(pBadge));
}

TEST_F(CLiveTest, AnOnvifFisheyeCanBeCalibratedOnceItsVideoWasClosed)
{
    // Removes what an earlier test may have stored, so the circle loaded at the end is the one
    // saved here.
    Common::RemoveFile(RMX::QCommon::GetLocalDataDirPath().toStdString() + "/fisheye.dat");
    const VideoLogical::FisheyeCircle_t circle{4096, 4096, 4000, 2048, 2048};
    ASSERT_TRUE(pLive->Play(Sample::OnvifFisheye));
    // Refused while the channel is playing in the window; after another channel has replaced it,
    // the same call succeeds.
    EXPECT_FALSE(SaveCircleInfo(Sample::OnvifFisheye, circle));

    ASSERT_TRUE(pLive->Play(Sample::MainGate));
    ASSERT_TRUE(SaveCircleInfo(Sample::OnvifFisheye, circle));
    // Opened and closed once more after the calibration, to show that closing the stream does not
    // overwrite the stored circle.
    ASSERT_TRUE(pLive->Play(Sample::OnvifFisheye));
    ASSERT_TRUE(pLive->Play(Sample::MainGate));
    // With nothing stored, value_or gives a default circle, so the comparison fails instead of
    // reading an empty optional.
    EXPECT_EQ(LoadFisheyeCalibration(Sample::OnvifFisheye).value_or(VideoLogical::FisheyeCircle_t()).uRadius, 4000);
}

TEST_F(CLiveTest, AnotherUsersChoiceLiftsNoMask)
{
    ASSERT_TRUE(pLive->Play(Sample::Lobby));
    Wnd().OnMenuPrivacyRecover();
    // The choice has to hold when the same user opens the channel again.
    ASSERT_TRUE(pLive->Play(Sample::Lobby));
    EXPECT_TRUE(Control().IsPrivacyMaskRemoved());

    LogInAgain("visitor");
    // Same channel, other user: the mask must be back although the choice was made for this camera
    // before.
    ASSERT_TRUE(pLive->Play(Sample::Lobby));
    Wnd().OnMenuPrivacyRecover();
    EXPECT_TRUE(Told("No permissions."));
    EXPECT_FALSE(Control().IsPrivacyMaskRemoved());

    // A refusal is told, and is no failure of the window's.
    EXPECT_EQ(Wnd().LocalRecord(true, 0), 0);
    EXPECT_TRUE(Told("Failed to save videos to the local PC."));
    EXPECT_FALSE(Control().IsLocalRecording());
    // One refusal, two answers: the flag decides whether the caller gets a negative result or 0.
    EXPECT_LT(Wnd().SnapPicture(true), 0);
    EXPECT_EQ(Wnd().SnapPicture(false), 0);
}

TEST_F(CLiveTest, ALinkedChannelTakesTheWindow)
{
    PreviewParam_t param(PreviewOpenReq_t({Sample::Lobby}, 1));
    param.strAccessChannelId = Sample::FrontDoor;
    Wnd().SetPreviewParam(param);
    ASSERT_EQ(Wnd().StartVideo(), 0);
    // The 0 is the position of the shown camera in this list; it must move to 1 when Corridor
    // takes the window.
    Wnd().SetLinkChannels({Sample::Lobby, Sample::Corridor}, 0);
    ASSERT_TRUE(pLive->Hears(WndEvent_DecodeStarted));

    // The selector holds the shown camera; the list behind the link button offers the others.
    Wnd().ShowWndBars(true);
    ASSERT_EQ(Wnd().GetPreviewBottomBar()->GetLinkChannelCount(), 1);
    // Emitted as the bar would after a choice, so the test covers the window's side of the switch.
    emit Wnd().GetPreviewBottomBar()->sgnChnlSelectChange(Sample::Corridor);
    ASSERT_TRUE(pLive->Hears(WndEvent_LinkChannelSwitched));
    EXPECT_EQ(Control().GetChannelId(), Sample::Corridor);
    EXPECT_EQ(Wnd().GetPreviewParam()->iCurSelectLinkChannel, 1);
}

// The pointer goes from the window onto the selector's own list, which takes the leave; a notice card does not.
TEST_F(CLiveTest, TheLinkedChannelSelectorTakesTheLeaveWhileItsListIsOpen)
{
    // The selector offers the shown camera and the scanner under the vehicle.
    PreviewParam_t param(PreviewOpenReq_t({Sample::Lobby}, 1));
    param.strAccessChannelId = Sample::FrontDoor;
    param.strCallbackId800 = Sample::Scanner;
    Wnd().SetPreviewParam(param);
    ASSERT_EQ(Wnd().StartVideo(), 0);
    Wnd().SetLinkChannels({Sample::Lobby, Sample::Corridor}, 0);
    ASSERT_TRUE(pLive->Hears(WndEvent_DecodeStarted));
    Wnd().ShowWndBars(true);
    const CPreviewWndBottomBar* pBar = Wnd().GetPreviewBottomBar();
    auto* pSelector = Wnd().findChild<QComboBox*>("BTN_LINKCHANNEL");
    ASSERT_TRUE(pBar && pSelector && pSelector->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Wnd()));
    const QPoint onSelector = pSelector->mapToGlobal(pSelector->rect().center());
    ASSERT_TRUE(Eventually([&] {
        QCursor::setPos(onSelector);
        QTest::qWait(20);
        return QCursor::pos() == onSelector;
    }));
    const auto leaves = [&] {
        return std::count_if(pLive->events.begin(), pLive->events.end(),
                             [](const QVariantList& event) { return event[1].toInt() == WndEvent_MouseLeave; });
    };

    // One event object serves both halves: sendEvent handles it at once and does not take
    // ownership.
    QEvent leave(QEvent::Leave);
    pSelector->showPopup();
    ASSERT_TRUE(Eventually([&] { return pBar->IsLinkChannelPopupVisible(); }));
    pLive->events.clear();
    QCoreApplication::sendEvent(&Wnd(), &leave);
    // The open list belongs to the window's own selector, so this leave is neither reported nor
    // allowed to hide the bar.
    EXPECT_EQ(leaves(), 0);
    EXPECT_TRUE(pBar->isVisible());
    pSelector->hidePopup();
    ASSERT_TRUE(Eventually([&] { return !pBar->IsLinkChannelPopupVisible(); }));

    Wnd().ShowWndBars(true);
    const std::unique_ptr<QWidget> card = ShowNoticeCardOver(onSelector);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(card.get()));
    // Being exposed is not enough: the card must also be what Qt finds under the pointer when the
    // leave is handled.
    ASSERT_TRUE(Eventually([&] { return QApplication::widgetAt(onSelector) == card.get(); }));
    pLive->events.clear();
    QCoreApplication::sendEvent(&Wnd(), &leave);
    EXPECT_EQ(leaves(), 1);
    EXPECT_FALSE(pBar->isVisible());
}

TEST_F(CLiveTest, ALinkedChannelOfARequestWithoutASourceIsNotOpened)
{
    ASSERT_TRUE(pLive->Play(Sample::Lobby));
    // Set by hand, because this window was opened by a plain request that carries no access
    // channel.
    Control().SetBottomBarMask(CallBackType_Door);
    Wnd().ShowWndBars(true);
    Wnd().SetLinkChannels({Sample::Lobby, Sample::Corridor}, 0);
    ASSERT_TRUE(Wnd().GetPreviewBottomBar());
    pLive->events.clear();
    emit Wnd().GetPreviewBottomBar()->sgnChnlSelectChange(Sample::Corridor);
    EXPECT_TRUE(Eventually([&] { return !Control().IsOpened(); }));
    // The selection moves on even though the chosen channel is not opened.
    EXPECT_EQ(Wnd().GetPreviewParam()->iCurSelectLinkChannel, 1);
    // Leaves time for an opening that must not happen; the loop below would otherwise run before
    // its event could arrive.
    QTest::qWait(200);
    for (const QList<QVariant>& event : pLive->events)
        EXPECT_NE(event.at(1).toInt(), int(WndEvent_VideoOpened));
}

TEST_F(CLiveTest, TheWindowsSwitchesTurnOffWheelZoomAndPointQueriesAndReportItsSize)
{
    ASSERT_TRUE(pLive->Play(Sample::Thermal));
    // Each switch is tried off and then on with the same input, so the second half shows that the
    // input would have worked.
    Wnd().SetWheelZoomEnabled(false);
    SendWheel(pLive->Surface(), {100, 100}, 120);
    EXPECT_FALSE(Wnd().IsCellZoomMode());
    Wnd().SetWheelZoomEnabled(true);
    SendWheel(pLive->Surface(), {100, 100}, 120);
    EXPECT_TRUE(Wnd().IsCellZoomMode());
    Wnd().ToggleDigitalZoom(true);

    Wnd().SetPointQueryEnabled(false);
    QTest::mousePress(pLive->Surface(), Qt::LeftButton, {}, {100, 100});
    QTest::mouseRelease(pLive->Surface(), Qt::LeftButton, {}, {100, 100});
    // Null for both outputs asks just whether a point is set.
    EXPECT_FALSE(Control().GetPointInfo(nullptr, nullptr));
    Wnd().SetPointQueryEnabled(true);
    QTest::mousePress(pLive->Surface(), Qt::LeftButton, {}, {100, 100});
    QTest::mouseRelease(pLive->Surface(), Qt::LeftButton, {}, {100, 100});
    EXPECT_TRUE(Control().GetPointInfo(nullptr, nullptr));
    // The camera's answer is kept with the point it was asked for.
    const auto answered = [this] {
        // Tested before it is read, since there may be no point at all.
        const auto& point = Control().GetWndInfo()->point;
        return point && point->bAnswered && point->eUnit == DeviceFuncLogical::PointUnit_e::Celsius;
    };
    EXPECT_TRUE(QTest::qWaitFor(answered, 10000));

    const auto sizes = [this] {
        QList<QSize> reported;
        for (const QVariantList& event : pLive->events) {
            if (event[1].toInt() == WndEvent_SizeChanged)
                reported << event[2].toSize();
        }
        return reported;
    };
    Wnd().resize(Wnd().size() + QSize(10, 10));
    // Reporting is off until it is switched on, so this resize must leave no event.
    EXPECT_TRUE(sizes().isEmpty());
    Wnd().SetSizeReportEnabled(true);
    Wnd().resize(320, 200);
    // Compares the whole list, so a second report for the same resize would fail as well.
    EXPECT_EQ(sizes(), QList<QSize>{QSize(320, 200)});
}

TEST_F(CLiveTest, TheImageColourGoesThroughTheControlOnlyWhileTheVideoPlays)
{
    int iValues[4] = {};
    // No video is playing yet, so both calls are refused and there is nothing to read or set.
    EXPECT_EQ(Control().GetColor(&iValues[0], &iValues[1], &iValues[2], &iValues[3]), WndResult_Failed);
    EXPECT_EQ(Control().SetColor(10, 20, 30, 40), WndResult_Failed);

    ASSERT_TRUE(pLive->Play(Sample::Lobby));
    ASSERT_EQ(Control().SetColor(10, 20, 30, 40), 0);
    ASSERT_EQ(Control().GetColor(&iValues[0], &iValues[1], &iValues[2], &iValues[3]), 0);
    // Four different values, so that two of them swapped on the way there or back would be
    // noticed.
    EXPECT_EQ(std::vector<int>(iValues, iValues + 4), (std::vector<int>{10, 20, 30, 40}));
}

TEST_F(CLiveTest, ThePointerOnTheTrackingCoverCountsAsThePointerOnTheWindow)
{
    ASSERT_TRUE(pLive->Play(Sample::MainGate));
    QWidget* pCover = Wnd().ShowVisualTrackCover();
    Wnd().SetVisualTrackVisible(true);
    // Called for its effect of bringing the bars up; the result is not needed here or below.
    pLive->ToolBar();
    const auto barsShown = [&] {
        // Looked up on each call; a bar that does not exist counts as not shown.
        const auto* pBar = Wnd().findChild<CPreviewWndToolBar*>();
        return pBar && pBar->isVisible();
    };
    const auto leaves = [&] {
        return std::count_if(pLive->events.begin(), pLive->events.end(),
                             [](const QVariantList& event) { return event[1].toInt() == WndEvent_MouseLeave; });
    };
    const auto send = [](QObject* pTo, QEvent::Type eType) {
        QEvent event(eType);
        QCoreApplication::sendEvent(pTo, &event);
    };
    // The window manager may still be placing the window: the pointer is put again until it lies where asked.
    const auto pointAt = [&](const QPoint& point, bool bInside) {
        return Eventually([&] {
            QCursor::setPos(Wnd().mapToGlobal(point));
            QTest::qWait(20);
            return Wnd().rect().contains(Wnd().mapFromGlobal(QCursor::pos())) == bInside;
        });
    };
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Wnd()));
    ASSERT_TRUE(barsShown());

    // From the cover to another spot of the picture the pointer stays with the window and its bars.
    ASSERT_TRUE(pointAt(Wnd().rect().center(), true));
    QTest::qWait(100);
    pLive->ToolBar();
    auto iLeaves = leaves();
    send(pCover, QEvent::Leave);
    // The cover's leave is passed on as one leave of the window, yet the bars stay because the
    // pointer is still inside.
    EXPECT_EQ(leaves(), iLeaves + 1);
    EXPECT_TRUE(barsShown());

    // Off the window the cover's leave is none of the window's; the window's own leave hides the bars.
    ASSERT_TRUE(pointAt(QPoint(Wnd().width() + 200, Wnd().height() + 200), false));
    QTest::qWait(100);
    iLeaves = leaves();
    send(pCover, QEvent::Leave);
    EXPECT_EQ(leaves(), iLeaves);
    // The pointer is now really outside, so the window's own leave is reported and takes the bars
    // away.
    send(&Wnd(), QEvent::Leave);
    EXPECT_EQ(leaves(), iLeaves + 1);
    EXPECT_FALSE(barsShown());

    // The pointer coming onto the cover of a window that is not active brings the bars back.
    QWidget other;
    // Takes the activation from the preview window, so the enter below is tested on an inactive
    // one.
    other.setGeometry(1700, 900, 100, 100);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ASSERT_FALSE(Wnd().isActiveWindow());
    send(pCover, QEvent::Enter);
    EXPECT_TRUE(Eventually(barsShown));
}

TEST_F(CLiveTest, ANoticeThatComesUpUnderThePointerTakesItFromTheWindowAndItsBars)
{
    ASSERT_TRUE(pLive->Play(Sample::MainGate));
    const auto* pBar = pLive->ToolBar();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Wnd()));
    ASSERT_TRUE(pBar && pBar->isVisible());
    const QPoint onBar = pBar->mapToGlobal(pBar->rect().center());
    ASSERT_TRUE(Eventually([&] {
        QCursor::setPos(onBar);
        QTest::qWait(20);
        return QCursor::pos() == onBar;
    }));

    // A leave while the pointer is still over the window itself (the pointer went onto one of its own covers) keeps
    // the bars.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&Wnd(), &leave);
    EXPECT_TRUE(pBar->isVisible());

    // A notice card shown without activation over the bar: the window's leave is the last it hears.
    pLive->ToolBar();
    const std::unique_ptr<QWidget> card = ShowNoticeCardOver(onBar);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(card.get()));
    ASSERT_TRUE(Eventually([&] { return QApplication::widgetAt(onBar) == card.get(); }));
    // The pointer has not moved since the first leave. What differs is the widget under it, so the
    // window must look at that and not at its own rectangle.
    QCoreApplication::sendEvent(&Wnd(), &leave);
    EXPECT_FALSE(pBar->isVisible());
}

TEST_F(CLiveTest, ALinkedChannelIsDrawnByItsKindOfCamera)
{
    ASSERT_TRUE(pLive->Play(Sample::Lobby));
    // Three kinds have an icon of their own; an ordinary camera and an id that no channel has both
    // fall back to LinkIcon_ByRecord.
    const std::pair<const char*, int> cases[] = {
        {Sample::Fisheye, LinkIcon_Fisheye},
        {Sample::Thermal, LinkIcon_Thermal},
        {Sample::BatteryCamera, LinkIcon_BatteryCamera},
        {Sample::Lobby, LinkIcon_ByRecord},
        {"no such channel", LinkIcon_ByRecord},
    };
    for (const auto& [szChannelId, iKind] : cases)
        EXPECT_EQ(Wnd().GetLinkChannelIconKind(szChannelId), iKind) << szChannelId;
}

TEST_F(CLiveTest, TheCloseButtonOfAWindowThatShowsAnAlarmLeavesTheCloseToTheHost)
{
    ASSERT_TRUE(pLive->Play(Sample::MainGate));
    const auto raised = [this](Wnd_GeneralEvent_e eEvent) {
        return std::count_if(pLive->events.begin(), pLive->events.end(),
                             [eEvent](const QVariantList& event) { return event[1].toInt() == eEvent; });
    };
    struct Row_t
    {
        bool bAlarm;
        int iAlarmCloses;
        int iCloses;
    };
    // With an alarm the click must raise one alarm close and no window close, without one the
    // reverse. Both counts are checked, so raising both events would fail.
    for (const Row_t& row : {Row_t{true, 1, 0}, Row_t{false, 0, 1}}) {
        pLive->events.clear();
        if (row.bAlarm)
            Control().SetAlarmInfo(QString::fromStdString(Sample::MainGate), 1, "1", 7, 0);
        else
            Control().ClearAlarmInfo();
        // The click raises an event and leaves the window as it is, which is why the second round
        // can press the same button without playing again.
        pLive->Click(LiveBtn_Close);
        EXPECT_EQ(raised(WndEvent_CloseAlarmVideo), row.iAlarmCloses) << "alarm " << row.bAlarm;
        EXPECT_EQ(raised(WndEvent_CloseWnd), row.iCloses) << "alarm " << row.bAlarm;
    }
}
