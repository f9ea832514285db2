/*
 * Drives a live preview window against a test site and checks what depends on the device behind
 * it: sound and talk, speaker playback and volumes, PTZ steering, lens zoom and till receipts. The
 * tests act by clicks, mouse and wheel events, emitted signals or direct calls on the control, and
 * change the site through Admin. They read the outcome from the control, the recorded window
 * events, the notices or the site's own camera pose. What has to travel to the device and back is
 * polled with Eventually. The call state and the receipt board are shared instances, so tests that
 * change them put them back.
 */
#include "LiveTest.h"

#include "WindowModule/Audio/AudioSettingDialog.h"
#include "WindowModule/Audio/VolumeSettingDialog.h"
#include "WindowModule/Door/CapturePicWgt.h"
#include "WindowModule/RightBar/WndRightBar.h"
#include "WindowModule/VideoIntercom/VideoIntercomControl.h"
#include "base/video/ReceiptBoard.h"
#include "facade/GlobalInfo.h"
#include "facade/GlobalPtzInfo.h"
#include "site/device/PtzCameras.h"

using namespace WindowModule;
using AudioTalkLogical::TalkKind_e;
using AudioTalkLogical::TalkState_e;

// Sound is exclusive between the two windows: opening it in the second closes it in the first, and
// a talk started in the first closes it in the second.
TEST_F(CLiveTest, OneWindowHasTheSoundAndNoneDuringATalk)
{
    Live_t other(Facade());
    ASSERT_TRUE(pLive->Play(Sample::MainGate));
    ASSERT_TRUE(other.Play(Sample::Lobby));
    pLive->Click(LiveBtn_Audio);
    EXPECT_TRUE(Control().IsAudioOpen());
    other.Click(LiveBtn_Audio);
    EXPECT_TRUE(other.control.IsAudioOpen());
    EXPECT_FALSE(Control().IsAudioOpen());

    // The answer has to be arranged before the click, because the click is what brings the dialog
    // up.
    AcceptNextDialog();
    pLive->Click(LiveBtn_Talk);
    ASSERT_TRUE(Logged("254", "Started voice talk on " + ChannelName()));
    EXPECT_TRUE(Control().IsTalking()) << qPrintable(notices.join('|'));
    // Only the window that asked for the talk takes its start result.
    std::vector<UserLogical::OperationLog_t> entries;
    UserManager()->GetUser()->GetOperationLog(100, entries);
    // A second window acting on the same start result would log the start again, so a single entry
    // with code 254 shows that one window handled it.
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(), [](const auto& entry) { return entry.strCode == "254"; }),
              1);
    EXPECT_FALSE(other.control.IsAudioOpen());
    pLive->Click(LiveBtn_Audio);
    EXPECT_TRUE(Told("Cannot open audio when in talk."));
    // The refused click must not leave the button looking as if the sound were on.
    EXPECT_FALSE(pLive->ToolBar()->IsBtnChecked(LiveBtn_Audio));

    // The lobby camera has a speaker of its own, which gives it no say over the gate's talk.
    EXPECT_EQ(other.control.CheckTalkCondition(true), VideoResult_ClientTalking);
    // A stop from a window that holds no talk gets a result of its own and must leave the running
    // talk of the first window untouched, which the next check confirms.
    EXPECT_EQ(other.control.StartTalk(false), ResultCode::NoTalkToStop);
    EXPECT_EQ(Control().GetTalkState(), TalkState_e::Talking);

    Wnd().CloseWnd();
    EXPECT_TRUE(Eventually([&] { return Control().GetTalkState() == TalkState_e::Idle; }));
}

// Sound is refused while the shared busy flag is set and the intercom control given to this window
// is in an answered call. The second half keeps the flag set and changes the call state alone,
// which is enough to let the sound open.
TEST_F(CLiveTest, AVideoCallOfTheAreaKeepsTheSoundOff)
{
    ASSERT_TRUE(pLive->Play(Sample::MainGate));
    CVideoIntercomControl intercom;
    Wnd().SetIntercomControl(&intercom);
    Vicore::CGlobalInfo::Instance().SetVtcallBusyStatue(true);
    intercom.SetCallState(CallState_Answered);
    pLive->Click(LiveBtn_Audio);
    EXPECT_TRUE(Told("Cannot open audio when in talk."));
    EXPECT_FALSE(Control().IsAudioOpen());

    // A busy call elsewhere, or a call of the area that has ended, leaves the sound to the user.
    intercom.SetCallState(CallState_None);
    pLive->Click(LiveBtn_Audio);
    EXPECT_TRUE(Control().IsAudioOpen());
    // The flag sits in a shared instance and would carry over to later tests of the same process.
    Vicore::CGlobalInfo::Instance().SetVtcallBusyStatue(false);
}

TEST_F(CLiveTest, ARefusedTalkFormatComesWithAdvice)
{
    ASSERT_TRUE(pLive->Play(Sample::MainGate));
    // The refusal is arranged once and still holds for the second attempt further down, which
    // expects the same advice.
    Admin({"fail", "talk", std::to_string(ResultCode::TalkMediaRefused)});
    Control().SetTalkMediaInfo({});
    Wnd().StartWndTalk(true, TalkKind_e::Voice);
    EXPECT_TRUE(Told("Recommended Parameters:\nSampling Frequency: "));
    EXPECT_FALSE(Control().IsTalking());
    EXPECT_FALSE(Wnd().IsTalkFailed());

    // A window that tracks keeps the failure.
    WndStateRecord record = Wnd().GetWndStateRecord();
    // Changed in a copy that is then written back, so the other fields of the record keep their
    // values.
    record.bTracking = true;
    Wnd().SetWndStateRecord(record);
    // The first attempt told the same text; with the list emptied, the check below can be met by
    // the second attempt alone.
    notices.clear();
    Control().SetTalkMediaInfo({});
    Wnd().StartWndTalk(true, TalkKind_e::Voice);
    EXPECT_TRUE(Told("Recommended Parameters:\nSampling Frequency: "));
    EXPECT_TRUE(Wnd().IsTalkFailed());
}

TEST_F(CLiveTest, PlaysTheFirstFileOnTheBoundSpeaker)
{
    ASSERT_TRUE(pLive->Play(Sample::Lobby));
    // Ties the audio to the speaker bound to the camera; without a bound channel the playback
    // below would have no such target.
    ASSERT_EQ(Control().GetBindTalkChannel(), Sample::LobbySpeaker);
    AcceptNextDialog();
    Wnd().PlayIPSpeakerAudio();
    EXPECT_TRUE(Told("Successfully played the audio on channel "));

    // An emptied play count asks for 0 plays; typing past 100 is refused by the edit.
    CAudioSettingDialog dialog;
    dialog.SetAudioFileList({{"speaker", "1", "Bell"}});
    auto* pCount = dialog.findChild<QLineEdit*>("playTimeEdit");
    pCount->clear();
    // The third digit is refused and the two before it stay: typing 1, 0, 1 leaves "10", not an
    // empty field and not 100.
    QTest::keyClicks(pCount, "101");
    EXPECT_EQ(pCount->text(), "10");
    pCount->clear();
    std::vector<Gatekit::IPSpeakerControlEntry_t> entries;
    // The entries are copied out during the signal, because the request is a reference handed to
    // the slot.
    QObject::connect(&dialog, &CAudioSettingDialog::SgnSelectAudioFileInfo,
                     [&](const Gatekit::IPSpeakerControlReq_t& request) { entries = request.vecEntries; });
    auto* pOk = dialog.findChild<QAbstractButton*>("btnDialogOk");
    // click() does nothing on a disabled button, so an OK that an empty count had disabled would
    // show up further down as a missing request.
    ASSERT_TRUE(pOk->isEnabled());
    pOk->click();
    // Has to be an ASSERT: front() on an empty vector is undefined.
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(entries.front().iPlayCount, 0);
}

TEST_F(CLiveTest, AVolumeReadsBack)
{
    CVolumeSettingDialog popOver(&Wnd());
    popOver.SetInterfaceSetManager(Facade());
    popOver.SetDeviceInfo(Sample::YardSpeaker, -1);
    auto* pSlider = popOver.findChild<QSlider*>("sliderSpeaker");
    pSlider->setValue(9);
    // setValue moves the slider without this signal, which normally comes at the end of a user's
    // drag, so the test emits it to have the 9 sent.
    emit pSlider->sliderReleased();

    // Puts a wrong value on the slider first, so that a 9 can come only from the read that showing
    // the pop-over starts.
    pSlider->setValue(0);
    popOver.ShowPopOver();
    EXPECT_TRUE(Eventually([&] { return pSlider->value() == 9; }));

    // A value handed in goes to the device as well, and comes back with the next read.
    auto* pMicrophone = popOver.findChild<QSlider*>("sliderMicroPhone");
    popOver.OnMicrophoneVolumeChanged(4);
    popOver.HidePopOver();
    popOver.ShowPopOver();
    EXPECT_TRUE(Eventually([&] { return pMicrophone->value() == 4; }));
    // Setting the microphone to 4 must not disturb the speaker's volume on the device.
    EXPECT_EQ(pSlider->value(), 9);
}

TEST_F(CLiveTest, AnEventPictureMakesRoomForThePtzColumnAndTakesItsCornerBack)
{
    ASSERT_TRUE(pLive->Play(Sample::YardPtz));
    QPixmap picture(160, 90);
    picture.fill(Qt::gray);
    Wnd().ShowEventPicture(picture, CaptureHost_Face, 0, {});
    QWidget* pPicture = Wnd().GetCaptureWidget();
    ASSERT_TRUE(pPicture && pPicture->isVisible());
    const QRect corner = pPicture->geometry();

    pLive->Click(LiveBtn_PtzControl);
    const QWidget* pColumn = Wnd().GetSideBar();
    ASSERT_TRUE(pColumn && pColumn->isVisible());
    // If corner and column did not overlap, the check that they are apart would pass without the
    // picture having moved.
    ASSERT_TRUE(corner.intersects(pColumn->geometry())) << "in its corner the picture would lie under the column";
    EXPECT_TRUE(pPicture->isVisible());
    EXPECT_FALSE(pPicture->geometry().intersects(pColumn->geometry()));
    // The picture gives way sideways and keeps its height in the window.
    EXPECT_EQ(pPicture->y(), corner.y());

    pLive->Click(LiveBtn_PtzControl);
    ASSERT_FALSE(pColumn->isVisible());
    EXPECT_EQ(pPicture->geometry(), corner);
}

TEST_F(CLiveTest, TheMouseSteersUntilAnotherUserLocks)
{
    // Reads the pose from the simulated camera, not from the client, so a change proves that the
    // command arrived.
    const auto pan = [this] { return GetSite().Module<Site::CPtzCameras>().Pose(Sample::YardPtz).dPan; };
    ASSERT_TRUE(pLive->Play(Sample::YardPtz));
    pLive->Click(LiveBtn_PtzControl);
    EXPECT_TRUE(Wnd().GetSideBar()->isVisible());
    // The state goes up with the command first and the channel second.
    pLive->events.clear();
    emit Wnd().GetSideBar()->sgnPtz3DSiteStatus(PtzMouseUse_Position);
    const auto ptzState = std::find_if(pLive->events.begin(), pLive->events.end(), [](const QList<QVariant>& event) {
        return event[1].toInt() == WndEvent_PtzState;
    });
    // Guards the dereferences below, since find_if returns end() when no such event was recorded.
    ASSERT_NE(ptzState, pLive->events.end());
    EXPECT_EQ((*ptzState)[2].toInt(), 1);
    EXPECT_EQ((*ptzState)[3].toString(), Sample::YardPtz);
    // Back to steering, which the mouse press below relies on.
    emit Wnd().GetSideBar()->sgnPtz3DSiteStatus(PtzMouseUse_Steer);

    const double start = pan();
    // The pan starts with the press and goes on while the button is held. The release comes at
    // another spot, x 320 instead of 560, and must still stop it.
    QTest::mousePress(pLive->Surface(), Qt::LeftButton, {}, {560, 180});
    EXPECT_TRUE(Eventually([&] { return pan() > start; }));
    QTest::mouseRelease(pLive->Surface(), Qt::LeftButton, {}, {320, 180});
    const auto pPtz = Facade()->GetDeviceFunctionManager()->GetPtzFunction(-1);
    EXPECT_TRUE(Eventually([&] { return !pPtz->GetPtzCommandState(Sample::YardPtz).bMoving; }));

    pLive->Click(LiveBtn_HomePosition);
    EXPECT_TRUE(Told("Operation successful."));
    // The same button worked a moment ago, so the refusal that follows comes from the lock, and
    // the notice names its holder.
    Admin({"ptz-lock", "supervisor", "--channel", Sample::YardPtz});
    pLive->Click(LiveBtn_HomePosition);
    EXPECT_TRUE(Told("PTZ is locked by user supervisor."));

    EXPECT_EQ(Control().TrackByRegion({0, 0, 5, 5}, {}), WndResult_Failed);
    pLive->Click(LiveBtn_PtzControl);
}

TEST_F(CLiveTest, ADigitalZoomTakesTheMouseFromThePtzAndItsButton)
{
    ASSERT_TRUE(pLive->Play(Sample::YardPtz));
    pLive->Click(LiveBtn_PtzControl);
    CPreviewWndToolBar* pBar = pLive->ToolBar();
    ASSERT_TRUE(pBar && pBar->IsBtnChecked(LiveBtn_PtzControl));

    ASSERT_EQ(Wnd().ToggleDigitalZoom(false), 0);
    EXPECT_FALSE(pBar->IsBtnChecked(LiveBtn_PtzControl));
    // The PTZ use of this camera is suspended, a state that is kept per channel in a shared
    // instance and not in the window.
    EXPECT_EQ(Vicore::CGlobalPtzInfo::Instance().GetPtzUIStatus(Sample::YardPtz), Vicore::PtzUIStatus_e::Suspended);
}

TEST_F(CLiveTest, TheWheelZoomsTheLensOfAPtzCameraAndStopsWhenItRests)
{
    const auto zoom = [this] { return GetSite().Module<Site::CPtzCameras>().Pose(Sample::YardPtz).dZoom; };
    ASSERT_TRUE(pLive->Play(Sample::YardPtz));
    SendWheel(pLive->Surface(), {100, 100}, 120);
    // On a PTZ camera the wheel goes to the lens, so the picture itself must not be enlarged.
    EXPECT_FALSE(Wnd().IsCellZoomMode());
    const auto pPtz = Facade()->GetDeviceFunctionManager()->GetPtzFunction(-1);
    EXPECT_TRUE(Eventually([&] { return zoom() > 1; }));
    // Once the wheel has rested the lens stops.
    ASSERT_TRUE(Eventually([&] {
        const double before = zoom();
        QTest::qWait(100);
        return zoom() == before;
    }));
    EXPECT_FALSE(pPtz->GetPtzCommandState(Sample::YardPtz).bMoving);

    // A picture the user chose to enlarge goes on taking the wheel.
    ASSERT_EQ(Wnd().ToggleDigitalZoom(false), 0);
    const double lens = zoom();
    SendWheel(pLive->Surface(), {100, 100}, 120);
    EXPECT_TRUE(Wnd().IsCellZoomMode());
    // Gives a wrongly sent lens command time to show; compared at once, the zoom would be
    // unchanged either way.
    QTest::qWait(500);
    EXPECT_EQ(zoom(), lens);
}

TEST_F(CLiveTest, ADirectionIsSentOnceAndAStopNamesItsOwn)
{
    using DeviceFuncLogical::PtzDirection_e;
    ASSERT_TRUE(pLive->Play(Sample::YardPtz));
    const auto pPtz = Facade()->GetDeviceFunctionManager()->GetPtzFunction(-1);
    const auto state = [&] { return pPtz->GetPtzCommandState(Sample::YardPtz); };

    EXPECT_EQ(Control().PtzMove(PtzDirection_e::Right, true, 3), WndResult_Ok);
    // Repeating the running direction and speed is turned down. A change of speed alone, from 3 to
    // 5, counts as a new command and goes out.
    EXPECT_EQ(Control().PtzMove(PtzDirection_e::Right, true, 3), WndResult_Failed);
    EXPECT_EQ(Control().PtzMove(PtzDirection_e::Right, true, 5), WndResult_Ok);
    EXPECT_EQ(state().iSpeed, 5);

    // A stop that names a direction and speed sends them; one without a direction ends the running move.
    EXPECT_EQ(Control().PtzMove(PtzDirection_e::Left, false, 2), WndResult_Ok);
    EXPECT_EQ(state().eDirection, PtzDirection_e::Left);
    EXPECT_EQ(state().iSpeed, 2);
    EXPECT_FALSE(state().bMoving);

    Control().PtzMove(PtzDirection_e::Up, true, 4);
    // The stop borrows Up from the running move but brings its own speed, so the state goes from
    // speed 4 to 1.
    Control().PtzMove(PtzDirection_e::None, false, 1);
    EXPECT_EQ(state().eDirection, PtzDirection_e::Up);
    EXPECT_FALSE(state().bMoving);
    Control().PtzMove(PtzDirection_e::None, false, 1);
    EXPECT_EQ(state().iSpeed, 1) << "a second stop sends nothing";
}

// Opened for its till or as a camera that watches a till, the window offers the till's receipts, and only those.
TEST_F(CLiveTest, OnlyItsOwnTillsReceiptIsShown)
{
    for (const char* szOpenedFor : {Sample::Pos, ""}) {
        PreviewParam_t param(PreviewOpenReq_t({Sample::ShopTill}, 1));
        param.strCallbackId10 = szOpenedFor;
        Wnd().SetPreviewParam(param);
        ASSERT_EQ(Wnd().StartVideo(), 0);
        ASSERT_TRUE(pLive->Hears(WndEvent_DecodeStarted));
        // The menu offers the receipts of this till.
        EXPECT_EQ(Control().GetWndInfo()->PosChannelId(), Sample::Pos) << szOpenedFor;

        Wnd().OnMenuPosOverlay(true);
        Admin({"receipt", "--channel", Sample::UnlinkedPos});
        // The receipt of the unlinked till is sent first. Once this one has arrived, the other has
        // had its chance, so its absence can be checked without a further wait.
        Admin({"receipt", "--channel", Sample::Pos});
        EXPECT_TRUE(Eventually([] { return !Common::CReceiptBoard::Instance().Lines(Sample::Pos).isEmpty(); }))
            << szOpenedFor;
        EXPECT_TRUE(Common::CReceiptBoard::Instance().Lines(Sample::UnlinkedPos).isEmpty());
        // Empties the shared board, otherwise the next round would find the lines of this one and
        // pass without a new receipt.
        Common::CReceiptBoard::Instance().Post(Sample::Pos, {});
        Wnd().OnMenuPosOverlay(false);
        Wnd().CloseWnd();
    }

    // A camera that no till watches has no receipts to offer.
    Wnd().SetPreviewParam(PreviewParam_t(PreviewOpenReq_t({Sample::Lobby}, 1)));
    ASSERT_EQ(Wnd().StartVideo(), 0);
    EXPECT_TRUE(Control().GetWndInfo()->PosChannelId().isEmpty());
}
