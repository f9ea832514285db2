/*
 * Drives the video call dialog through whole calls against the sample site. Calls come in by an
 * admin command and are handed over with SetCallInfo, or go out with StartVideoCall; from then on
 * notices from the call centre move the dialog's state, and the tests wait for that state before
 * they look at widgets. Around the call they check door opening, the resident panel, linked
 * cameras, sound, the redial question and the floating talk time. Recorders and spies are set up
 * before the action they watch, since a notice that came earlier would be missed.
 */
#include "WebBusinessModule/AccessMainControl/VTCallDialog.h"
#include "CallDialogFixture.h"
#include "MonitorUI/UI/VideoPlayer/PlayerWnd.h"
#include "WebBusinessModule/AccessMainControl/CallWidgets.h"
#include "WebBusinessModule/AccessMainControl/PortraLinkageElevatorWidget.h"
#include "WindowModule/Control/PreviewControl.h"
#include "WindowModule/Window/PreviewWnd.h"
#include "WindowModule/WindowManager/WindowManager.h"
#include "api/access/AccessControlManager.h"
#include "api/config/RemoteConfigManager.h"
#include "api/user/UserManager.h"
#include "site/access/Doors.h"
#include "support/NoticeRecorder.h"
#include "support/SampleChannels.h"
#include "widgets/WyMenu.h"
#include "widgets/WyMessageNotify.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>

using namespace WebBusinessModule;
using AccessControlLogical::CallNotice_e;
using State = VTCallState_e;

namespace {

constexpr auto TowerNumber = "1#2#101";
constexpr auto TowerTitle = "Tower Door Station (1#2#101) is calling you";

} // namespace

// Offers the steps the tests share: let a number ring, wait for a state, find a widget by its
// object name. The object names are part of what the tests rely on, so renaming a widget breaks
// them.
class VTCallDialog : public CCallDialogFixture<CVTCallDialog>
{
protected:
    /// A call from a number that rings at this client.
    void Ring(const std::vector<std::string>& words)
    {
        // Listens before the command goes out and holds the test until the invitation is there;
        // SetCallInfo then finds a call to show.
        CNoticeRecorder calls(m_pCalls);
        std::vector<std::string> command{"call"};
        command.insert(command.end(), words.begin(), words.end());
        Admin(command);
        calls.Take(CallNotice_e::Invitation);
    }

    bool WaitForState(State eState) const
    {
        // Keeps the event loop running while it waits, which the notices need to reach the dialog.
        return QTest::qWaitFor([&] { return m_pDialog->GetCallState() == eState; }, NoticeTimeoutMs);
    }

    template <class Widget = QWidget>
    Widget* Find(const char* pName) const
    {
        // Gives null when no child has both this name and this type; most callers use the result
        // unchecked, so a wrong name crashes the test.
        return m_pDialog->findChild<Widget*>(pName);
    }

    /// The tower's station rings, the dialog shows the call and the user answers it.
    bool AnswerTheTower()
    {
        Ring({TowerNumber});
        if (!m_pDialog->SetCallInfo(TowerNumber, ""))
            return false;
        m_pDialog->show();
        Find<QPushButton>("btnAcceptInvite")->click();
        // Returning a bool lets the test stop with ASSERT_TRUE; an ASSERT inside a helper would
        // end only the helper.
        return WaitForState(State::Answered);
    }

    QString CallStateText() const { return m_pDialog->windowTitle(); }
};

TEST_F(VTCallDialog, AnswersADoorStationUntilTheFarEndHangsUp)
{
    Ring({TowerNumber});
    ASSERT_TRUE(m_pDialog->SetCallInfo(TowerNumber, ""));
    m_pDialog->show();
    EXPECT_EQ(m_pDialog->windowTitle(), TowerTitle);
    EXPECT_EQ(m_pDialog->GetCallState(), State::Ringing);
    EXPECT_FALSE(m_pDialog->GetPlayerWnd()->isHidden());
    EXPECT_FALSE(Find("wgtRight")->isHidden()) << "the tower station has the resident panel";
    // Page 0 offers the invitation to accept or reject, page 1 belongs to the running talk.
    EXPECT_EQ(Find<QStackedWidget>("stackedWidgetVtCall")->currentIndex(), 0);
    EXPECT_FALSE(Find<QPushButton>("btnBye")->isEnabled());
    {
        // The residents stand clear of the divider that is the side's left edge, and wholly inside the side.
        QWidget* pSide = Find("wgtRight");
        QWidget* pPanel = m_pDialog->GetResidentPanel();
        // Lets the pending layout work run, so that the positions read next are the final ones.
        QTest::qWait(0);
        // The panel need not be a direct child of the side, so its corner is mapped into the
        // side's coordinates before the two are compared.
        const QRect panel(pPanel->mapTo(pSide, QPoint()), pPanel->size());
        EXPECT_GE(panel.left(), 16) << "the residents start on the divider";
        EXPECT_TRUE(pSide->rect().contains(panel)) << "the panel runs out of its side";
    }

    Find<QPushButton>("btnAcceptInvite")->click();
    ASSERT_TRUE(WaitForState(State::Answered));
    EXPECT_EQ(Find<QStackedWidget>("stackedWidgetVtCall")->currentIndex(), 1);
    EXPECT_TRUE(Find<QPushButton>("btnBye")->isEnabled());
    EXPECT_FALSE(Find("wgtSound")->isHidden());
    EXPECT_TRUE(m_pDialog->GetTalkTimeCover()->isVisible());
    // Answering starts the meter afresh, and its first text is there before a second has passed.
    EXPECT_EQ(m_pDialog->GetTalkTimeCover()->Text(), "00:00");

    // Unchecking the box closes the sound and drops the slider; a move above 0 opens it again.
    auto* pBox = Find<QCheckBox>("chkVolum");
    auto* pSlider = Find<QSlider>("sliderVolume");
    // The sound is opened first, so that the check after unchecking proves the box closed it.
    m_pCalls->OpenSound();
    pBox->setChecked(false);
    EXPECT_FALSE(m_pCalls->IsSoundOpen());
    EXPECT_EQ(pSlider->value(), 0);
    pSlider->setValue(1000);
    EXPECT_TRUE(pBox->isChecked());
    EXPECT_TRUE(m_pCalls->IsSoundOpen());
    // Qt sends no valueChanged when the slider already stands at 1000; the repeat matters only if
    // opening the sound has moved it.
    pSlider->setValue(1000);
    int iVolume = 0;
    m_pCalls->GetVolume(iVolume);
    EXPECT_EQ(iVolume, 1000);

    // Now the far end hangs up: the dialog first shows "Call ended" and closes by itself a little
    // later, hence the two separate waits.
    Admin({"hang-up"});
    ASSERT_TRUE(WaitForState(State::Idle));
    const QList<QLabel*> labels = m_pDialog->findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](const QLabel* pLabel) {
        return pLabel->text() == "Call ended" && pLabel->isVisible();
    }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_pDialog->isVisible(); }, 3000));
}

TEST_F(VTCallDialog, ACallerWithoutADeviceIsShownByNumber)
{
    // This number has no device on the site, so there is nothing to show as video and no door to
    // open; the title uses the name that came with the call.
    Ring({"555", "--app", "--name", "Priya"});
    ASSERT_TRUE(m_pDialog->SetCallInfo("555", "Priya"));
    EXPECT_EQ(m_pDialog->windowTitle(), "Priya (555) is calling you");
    EXPECT_TRUE(m_pDialog->GetPlayerWnd()->isHidden());
    EXPECT_TRUE(Find("wgtVideoTool")->isHidden());
    EXPECT_TRUE(Find("btnOpenDoor")->isHidden());

    // Declining closes the dialog at once, without "Call ended".
    m_pDialog->show();
    Find<QPushButton>("btnRejectInvite")->click();
    EXPECT_EQ(m_pDialog->GetCallState(), State::Idle);
    // Checked without a wait: a rejected call must be gone when the click returns.
    EXPECT_FALSE(m_pDialog->isVisible());
}

TEST_F(VTCallDialog, AFailedAnswerOffersTheInvitationAgain)
{
    Ring({TowerNumber});
    ASSERT_TRUE(m_pDialog->SetCallInfo(TowerNumber, ""));
    const QSignalSpy notices(&WYGUI::WyMessageNotify::Instance(), &WYGUI::WyMessageNotify::SgnNoticeAdded);
    // The caller gives up before the user answers, so the accept below meets an invitation that no
    // longer exists.
    Admin({"hang-up"});
    Settle();
    Find<QPushButton>("btnAcceptInvite")->click();
    // The failure is known within the click: the invitation page is back and the notice is out
    // without any wait.
    EXPECT_EQ(Find<QStackedWidget>("stackedWidgetVtCall")->currentIndex(), 0);
    ASSERT_FALSE(notices.isEmpty());
    EXPECT_EQ(notices.first().at(0).value<WYGUI::Notice_t>().strText, "Failed to get call invitation information.");
}

TEST_F(VTCallDialog, OpensEitherOfTwoDoorsAndWaitsBeforeTheNext)
{
    Ring({TowerNumber});
    ASSERT_TRUE(m_pDialog->SetCallInfo(TowerNumber, ""));
    m_pDialog->show();
    auto* pOpenDoor = Find<QPushButton>("btnOpenDoor");
    EXPECT_FALSE(pOpenDoor->isHidden());
    // The menu exists because the tower has two doors; with a single door it is null and the
    // button opens that door itself.
    WYGUI::WyMenu* pMenu = m_pDialog->GetOpenDoorMenu();
    ASSERT_TRUE(pMenu);
    ASSERT_EQ(pMenu->actions().size(), 2);
    EXPECT_EQ(pMenu->actions().at(0)->text(), "Tower Door Open Door");
    EXPECT_EQ(pMenu->actions().at(1)->text(), "Tower Side Door Open Door");

    // Door results come from the door manager and not from the call centre, so they need a
    // recorder of their own.
    CNoticeRecorder doors(Manager<AccessControlLogical::IAccessControlManager>()->GetDoorManager(-1));
    // The second entry must reach the second door, whose channel id ends in 1 where the first ends
    // in 0.
    pMenu->actions().at(1)->trigger();
    EXPECT_FALSE(pOpenDoor->isEnabled());
    EXPECT_EQ(doors.Take(AccessControlLogical::DoorNotice_e::ControlResult).iResult, 0);
    EXPECT_EQ(GetSite().Module<Site::CDoors>().All("doorOpening").back().second["channel"].asString(), "1000050$7$0$1");
    // The result has arrived by now; the button must still be locked after the dialog has handled
    // it too.
    Settle();
    EXPECT_FALSE(pOpenDoor->isEnabled()) << "the button waits five seconds after a success";
    // One second more than the five that the button waits.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pOpenDoor->isEnabled(); }, 6000));
}

TEST_F(VTCallDialog, ADoorStationWithOneDoorOpensItDirectly)
{
    Ring({"1#3#101"});
    ASSERT_TRUE(m_pDialog->SetCallInfo("1#3#101", ""));
    // Fetched before the click, since a plain click on the button opens the door only when no menu
    // is attached.
    EXPECT_FALSE(m_pDialog->GetOpenDoorMenu());
    EXPECT_TRUE(Find("wgtRight")->isHidden());
    CNoticeRecorder doors(Manager<AccessControlLogical::IAccessControlManager>()->GetDoorManager(-1));
    Find<QPushButton>("btnOpenDoor")->click();
    EXPECT_EQ(doors.Take(AccessControlLogical::DoorNotice_e::ControlResult).strChannelId, "1000051$7$0$0");

    // A refused opening gives the button back at once.
    Admin({"fail", "door"});
    // The success before has locked the button for its wait, and a click on a disabled button does
    // nothing, so the test unlocks it by hand.
    Find<QPushButton>("btnOpenDoor")->setEnabled(true);
    Find<QPushButton>("btnOpenDoor")->click();
    EXPECT_NE(doors.Take(AccessControlLogical::DoorNotice_e::ControlResult).iResult, 0);
    // The limit of one second is well below the wait after a success, so passing proves that a
    // refusal skips that wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Find<QPushButton>("btnOpenDoor")->isEnabled(); }, 1000));
}

TEST_F(VTCallDialog, GrantsAResidentTheDoorAndTheLift)
{
    Ring({TowerNumber});
    ASSERT_TRUE(m_pDialog->SetCallInfo(TowerNumber, ""));
    CPortraLinkageElevatorWidget* pPanel = m_pDialog->GetResidentPanel();
    // The prefix is the call number up to and including its last "#", so 1#2#101 gives 1#2#. The
    // panel puts it before whatever the user types.
    EXPECT_EQ(pPanel->GetRoomPrefix(), "1#2#");
    EXPECT_EQ(pPanel->findChild<QLabel*>("lbPlot")->text(), "1 Building 2 Unit");
    // The typed text is trimmed and put after the prefix, then "#" is written as %23: 1#2# and 101
    // become 1%232%23101.
    EXPECT_EQ(CPortraLinkageElevatorWidget::SearchKey("1#2#", " 101 "), "1%232%23101");

    auto* pOK = pPanel->findChild<QPushButton*>("btnOK");
    pPanel->OnBtnSearchClicked("101");
    // The rows come with the site's answer, not with the call to search.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pPanel->GetModel()->rowCount() == 2; }, NoticeTimeoutMs));
    EXPECT_TRUE(pOK->isEnabled());
    // A search with hits chooses a person by itself, so OK can be used without a click in the
    // table.
    EXPECT_EQ(pPanel->GetChosenPersonId(), "P1003");

    CNoticeRecorder doors(Manager<AccessControlLogical::IAccessControlManager>()->GetDoorManager(-1));
    pOK->click();
    EXPECT_EQ(doors.Take(AccessControlLogical::DoorNotice_e::AuthorizeResult).iResult, 0);
    // The newest opening stands last. It must name the door, the person and the lift together, as
    // one OK grants them all.
    const Json::Value opening = GetSite().Module<Site::CDoors>().All("doorOpening").back().second;
    EXPECT_EQ(opening["channel"].asString(), "1000050$7$0$0");
    EXPECT_EQ(opening["person"].asString(), "P1003");
    EXPECT_TRUE(opening["lift"].asBool());

    // Nobody found: the table is empty, and OK asks for the door with no person.
    pPanel->OnBtnSearchClicked("99");
    // OK is locked from the start of a search until its answer, so that the person of the previous
    // search cannot be granted by accident.
    EXPECT_FALSE(pOK->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return pOK->isEnabled(); }, NoticeTimeoutMs));
    EXPECT_EQ(pPanel->GetModel()->rowCount(), 0);
    EXPECT_EQ(pPanel->GetChosenPersonId(), "");
    // The earlier OK came before this spy, so the count holds just the click below.
    const QSignalSpy granted(pPanel, &CPortraLinkageElevatorWidget::SignalOpenDoor);
    pOK->click();
    ASSERT_EQ(granted.count(), 1);
    EXPECT_EQ(granted.first().at(0).toString(), "");
}

TEST_F(VTCallDialog, BusyAsksToRedialAndRedialCallsTheSameNumber)
{
    // The far end's behaviour is set before dialling, as the call meets whatever is set at that
    // moment.
    Admin({"intercom", "1#4#101", "busy"});
    ASSERT_TRUE(m_pDialog->StartVideoCall("1#4#101", static_cast<int>(VTCallKind_e::Device)));
    m_pDialog->show();
    EXPECT_EQ(m_pDialog->windowTitle(), "Calling Basement Door Station (1#4#101)");
    // The question is null until the first busy notice arrives, so the wait is for the pointer
    // itself.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pDialog->GetNoResponseDialog(); }, NoticeTimeoutMs));
    CNoResponseDialog* pQuestion = m_pDialog->GetNoResponseDialog();
    EXPECT_TRUE(pQuestion->isVisible());
    EXPECT_EQ(pQuestion->findChild<QLabel*>("m_plabVTDevice")->text(), "Basement Door Station");
    EXPECT_EQ(pQuestion->findChild<QLabel*>("label")->text(),
              "The device is busy. Are you sure you want to call again?");
    // The call ended notice that follows keeps the question.
    ASSERT_TRUE(WaitForState(State::Idle));
    EXPECT_TRUE(pQuestion->isVisible());

    // From here on the same number answers without ringing, so the redial can succeed.
    Admin({"intercom", "1#4#101", "answer", "--ring", "0"});
    pQuestion->findChild<QPushButton*>("btnRedial")->click();
    // The question never hides itself; the dialog does it when it takes the redial answer.
    EXPECT_TRUE(pQuestion->isHidden());
    // A call placed from here reaches Talking, while one that came in and was accepted reaches
    // Answered.
    ASSERT_TRUE(WaitForState(State::Talking));
    Settle();

    std::vector<UserLogical::OperationLog_t> entries;
    UserManager()->GetUser()->GetOperationLog(10, entries);
    // Two calls were placed to this number, and only the second may have left an entry.
    const auto calls = std::count_if(entries.begin(), entries.end(), [](const auto& entry) {
        return entry.strCode == "156" && entry.strText == "Call: Called number 1#4#101";
    });
    // The entry comes with the start result, which a busy far end never sends.
    EXPECT_EQ(calls, 1);

    // Later ends the dialog.
    Admin({"intercom", "1#4#101", "busy"});
    m_pDialog->OnDisconnectCms();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_pDialog->isVisible(); }, NoticeTimeoutMs));
}

TEST_F(VTCallDialog, AFarEndBusyInATalkOffersToCallTheDoorStationAgain)
{
    ASSERT_TRUE(AnswerTheTower());

    // The talk is already running when the far end reports busy; the dialog must offer the redial
    // instead of closing as after a plain hang-up.
    Admin({"hang-up", "--busy"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pDialog->GetNoResponseDialog(); }, NoticeTimeoutMs));
    CNoResponseDialog* pQuestion = m_pDialog->GetNoResponseDialog();
    EXPECT_EQ(pQuestion->findChild<QLabel*>("m_plabVTDevice")->text(), "Tower Door Station");
    ASSERT_TRUE(WaitForState(State::Idle));
    EXPECT_TRUE(pQuestion->isVisible());
    // The talk is over, so its time may not float on while the question is open.
    EXPECT_FALSE(m_pDialog->GetTalkTimeCover()->isVisible());

    Admin({"intercom", TowerNumber, "answer", "--ring", "0"});
    pQuestion->findChild<QPushButton*>("btnRedial")->click();
    // The station had called in, but the redial goes out from here, so the title changes from "is
    // calling you" to "Calling".
    EXPECT_EQ(m_pDialog->windowTitle(), "Calling Tower Door Station (1#2#101)");
    ASSERT_TRUE(WaitForState(State::Talking));
    // A door station's talk time is a small tool window that stays over its video, also when the dialog moves.
    CTalkTimeCover* pCover = m_pDialog->GetTalkTimeCover();
    EXPECT_TRUE(QTest::qWaitFor([&] { return pCover->isVisible(); }, NoticeTimeoutMs));
    EXPECT_TRUE(pCover->isWindow());
    // Only these bits are compared, as Qt may set other window flags as well.
    EXPECT_EQ(pCover->windowFlags() & (Qt::Tool | Qt::FramelessWindowHint), Qt::Tool | Qt::FramelessWindowHint);
    EXPECT_TRUE(pCover->testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_EQ(pCover->size(), QSize(64, 32));
    const QWidget* pVideo = pCover->parentWidget();
    // The cover is a window of its own, so its position is in screen coordinates; the place 4
    // right and 32 down in the video must be mapped to the screen first.
    const auto overTheVideo = [&] { return pCover->pos() == pVideo->mapToGlobal(QPoint(4, 32)); };
    EXPECT_TRUE(QTest::qWaitFor(overTheVideo, NoticeTimeoutMs));
    // A separate window does not move along with its parent; the dialog has to place it again
    // after each move.
    m_pDialog->move(m_pDialog->pos() + QPoint(50, 40));
    EXPECT_TRUE(QTest::qWaitFor(overTheVideo, NoticeTimeoutMs));
    m_pDialog->hide();
    // Hiding the dialog must take the cover along at once.
    EXPECT_FALSE(pCover->isVisible());
}

TEST_F(VTCallDialog, TheTalkTimeStandsUnderTheToolBarOfTheStationsVideo)
{
    ASSERT_TRUE(AnswerTheTower());
    ASSERT_TRUE(m_pDialog->GetTalkTimeCover()->isVisible());

    // The talk time's plate stands under the tool bar of the station's video, not over its lower edge.
    QMetaObject::invokeMethod(m_pDialog.get(), "OnOpenVideo");
    // As the pointer over the video shows them, once the video plays.
    WindowModule::CWindowManager* pManager = m_pDialog->GetPlayerWnd()->GetWindowManager();
    const QWidget* pBar = nullptr;
    // The preview window is fetched anew on each try, since it exists only after the video has
    // been opened. The bars are shown by hand once it plays, and the wait ends when the tool bar
    // is really visible.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            WindowModule::CPreviewWnd* pLive = pManager->GetPreviewWnd(0);
            if (!pLive || !pLive->GetPreviewControl() || !pLive->GetPreviewControl()->IsPlaying())
                return false;
            pLive->ShowWndBars(true);
            pBar = pLive->findChild<const QWidget*>("CSingleWndToolBar");
            return pBar && pBar->isVisible();
        },
        NoticeTimeoutMs));
    CTalkTimeCover* pCover = m_pDialog->GetTalkTimeCover();
    QImage drawn(pCover->size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    // Drawing the children alone leaves out the cover's own background, so a pixel that is not
    // transparent belongs to the plate.
    pCover->render(&drawn, {}, {}, QWidget::DrawChildren);
    int iPlateTop = 0;
    // Goes down one column near the right edge, 60 in a cover 64 wide, to the first drawn pixel.
    // If there is none, it stops at the height, which the check below reports.
    while (iPlateTop < drawn.height() && qAlpha(drawn.pixel(drawn.width() - 4, iPlateTop)) == 0)
        ++iPlateTop;
    ASSERT_LT(iPlateTop, drawn.height()) << "the cover draws no plate";
    // The badge floats: the window manager places it a moment after the dialog's video has its bars.
    const auto plateTop = [&] { return pCover->mapToGlobal(QPoint(0, iPlateTop)).y(); };
    // This is the first row below the bar: one that starts at 100 and is 30 high gives 130. A
    // plate that starts at 130 touches the bar without covering it and passes.
    const auto barBottom = [&] { return pBar->mapToGlobal(QPoint(0, pBar->height())).y(); };
    EXPECT_TRUE(QTest::qWaitFor([&] { return plateTop() >= barBottom(); }, NoticeTimeoutMs))
        << plateTop() << " above " << barBottom();
}

TEST_F(VTCallDialog, ADeletedDeviceEndsTheCall)
{
    ASSERT_TRUE(AnswerTheTower());
    const QSignalSpy notices(&WYGUI::WyMessageNotify::Instance(), &WYGUI::WyMessageNotify::SgnNoticeAdded);
    Admin({"remove-device", "1000050"});
    // The removal reaches the dialog as a notice from the site, so the test waits for the message
    // before it reads it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !notices.isEmpty(); }, NoticeTimeoutMs));
    EXPECT_EQ(notices.first().at(0).value<WYGUI::Notice_t>().strText, "The device has been deleted. Call ended.");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_pDialog->isVisible(); }, NoticeTimeoutMs));
}

TEST_F(VTCallDialog, AnotherStatusChangeDoesNotEndTheCall)
{
    Ring({TowerNumber});
    ASSERT_TRUE(m_pDialog->SetCallInfo(TowerNumber, ""));
    // Neither a 0 for another device nor a 1 for the caller's own may touch the call; only a 0 for
    // the caller's own device ends it.
    m_pDialog->OnDeviceStatusChanged("1000051", 0);
    m_pDialog->OnDeviceStatusChanged("1000050", 1);
    EXPECT_EQ(m_pDialog->GetCallState(), State::Ringing);
    m_pDialog->OnDeviceStatusChanged("1000050", 0);
    EXPECT_EQ(m_pDialog->GetCallState(), State::Idle);
}

TEST_F(VTCallDialog, OpensTheLinkedCamerasOfItsOwnChannelsOnly)
{
    Ring({TowerNumber});
    ASSERT_TRUE(m_pDialog->SetCallInfo(TowerNumber, ""));
    m_pDialog->show();
    QMetaObject::invokeMethod(m_pDialog.get(), "OnOpenVideo");
    // The tower's camera and the lobby camera linked to it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pDialog->GetOpenWndCount() == 2; }, NoticeTimeoutMs));

    // Another window asks for the linked cameras of a door: its answer must not open them over the call.
    auto pConfig = Manager<RemoteConfigLogical::IRemoteConfigManager>()->GetSystemConfig(-1);
    // The same manager answers every window that asks, so the dialog hears this answer as well and
    // must tell by the channel that it is not its own.
    CNoticeRecorder answers(pConfig);
    pConfig->RequestLinkedChannels(Sample::FrontDoor);
    answers.Take(RemoteConfigLogical::SystemConfigNotice_e::LinkedChannels);
    // The recorder has the answer, but the dialog may still have to handle it; without this the
    // count could be read too early.
    Settle();
    EXPECT_EQ(m_pDialog->GetOpenWndCount(), 2);
    EXPECT_TRUE(m_pDialog->GetLinkChannelIds().empty());
}

TEST_F(VTCallDialog, NoticesOnTheirWayAfterUnInitChangeNothing)
{
    Ring({TowerNumber});
    ASSERT_TRUE(m_pDialog->SetCallInfo(TowerNumber, ""));
    // UnInit comes first and the notices after it, in the order of a dialog that closes while the
    // call centre is still reporting.
    m_pDialog->UnInit();
    const State eState = m_pDialog->GetCallState();
    for (const CallNotice_e eKind : {CallNotice_e::Ringing, CallNotice_e::StartResult, CallNotice_e::CallEnded}) {
        CVTCallDialog::VideoTalkParam notice;
        notice.eKind = eKind;
        emit m_pDialog->SignalNotifyVideoTalkCenterManagerState(notice);
    }
    // Delivers whatever the signals have queued; otherwise the state would be compared before a
    // late handler could change it.
    QCoreApplication::processEvents();
    EXPECT_EQ(m_pDialog->GetCallState(), eState);
    // TearDown skips UnInit when the dialog is gone, so it is not run a second time.
    m_pDialog.reset();
}

TEST_F(VTCallDialog, TheRoomPrefixComesFromTheCallNumber)
{
    // The panel stands alone here, so the test does the dialog's part: it hands over the manager
    // first and calls UnInit before the panel is destroyed.
    CPortraLinkageElevatorWidget panel;
    panel.SetInterfaceSetManager(Facade());
    auto* pPlot = panel.findChild<QLabel*>("lbPlot");
    // The label's text before any device is set; numbers without a building and a unit must leave
    // it as it is.
    const QString strBlank = pPlot->text();
    // The prefix ends at the last "#", while the label uses the first two parts: 3#4#5#101 gives
    // 3#4#5# but names building 3 and unit 4.
    const std::tuple<const char*, const char*, QString> cases[] = {
        {"8001", "", strBlank}, // no "#": the typed text alone
        {"#5", "#5", strBlank}, // its only "#" first: the whole number
        {"3#4#5#101", "3#4#5#", "3 Building 4 Unit"},
    };
    for (const auto& [pNumber, pPrefix, strPlot] : cases) {
        GroupLogical::DeviceInfo_t device;
        device.strCallNumber = pNumber;
        panel.SetChannelInfo(device);
        EXPECT_EQ(panel.GetRoomPrefix(), pPrefix) << pNumber;
        EXPECT_EQ(pPlot->text(), strPlot) << pNumber;
    }
    panel.UnInit();
}

TEST_F(VTCallDialog, TheTitleCloseButtonClosesTheDialogAtOnce)
{
    Ring({TowerNumber});
    ASSERT_TRUE(m_pDialog->SetCallInfo(TowerNumber, ""));
    m_pDialog->show();
    const QSignalSpy finished(m_pDialog.get(), &QDialog::finished);
    Find<QAbstractButton>("btnTitleClose")->click();
    // Checked right after the click, with no wait: this dialog does not fade, and its finished
    // signal must have come exactly once by then.
    EXPECT_FALSE(m_pDialog->isVisible());
    EXPECT_EQ(finished.count(), 1);
}
