/*
 * Drives the dialog for a call from a parking lane against the sample site. Admin commands play
 * the far end, clicks play the operator, and the site's stored barrier requests show what was
 * really sent. A test first lets the call ring, then waits for the exit page, because the vehicle
 * arrives later than the call itself. From there it opens the barrier, corrects the plate, answers
 * or closes. The one test that does not ring checks a caller without a record.
 */
#include "WebBusinessModule/AccessMainControl/VTCallByParkinglotDlg.h"
#include "CallDialogFixture.h"
#include "MonitorUI/UI/VideoPlayer/PlayerWnd.h"
#include "WebBusinessModule/AccessMainControl/VTCallByParkinglotDlgForm.h"
#include "api/access/AccessControlManager.h"
#include "site/anpr/Entrances.h"
#include "support/NoticeRecorder.h"
#include "widgets/WyButtons.h"
#include "widgets/WyLineEdit.h"
#include "widgets/WyMessageNotify.h"

#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>

using namespace WebBusinessModule;
using AccessControlLogical::CallNotice_e;
using State = ParkingCallState_e;

namespace {

constexpr auto IntercomId = "1000054";
constexpr auto ExitLane = "1000032$1$0$0";
constexpr auto IntercomNumber = "9001";

} // namespace

// Adds the ringing call and a view of the site's barrier requests to the common fixture. Tests
// compare the number of requests before and after a click, so requests already stored on the site
// do no harm.
class VTCallByParkinglotDlg : public CCallDialogFixture<CVTCallByParkinglotDlg>
{
protected:
    void Ring()
    {
        // The recorder must listen before the command is given, or the invitation could pass
        // unseen.
        CNoticeRecorder calls(m_pCalls);
        Admin({"call", IntercomNumber});
        calls.Take(CallNotice_e::Invitation);
        // A failed ASSERT in a helper leaves only the helper; the test goes on and fails at its
        // next check.
        ASSERT_TRUE(m_pDialog->SetCallInfo(IntercomId, ExitLane, IntercomNumber, ""));
        m_pDialog->show();
    }

    bool WaitFor(const std::function<bool()>& condition) const { return QTest::qWaitFor(condition, NoticeTimeoutMs); }

    std::size_t BarrierRequests() const { return GetSite().Module<Site::CEntrances>().All("barrierRequest").size(); }
    Json::Value LastBarrierRequest() const
    {
        // Needs at least one stored request, so callers first wait for the count to grow.
        return GetSite().Module<Site::CEntrances>().All("barrierRequest").back().second;
    }

    const Ui_VTCallByParkinglotDlg& Ui() const { return m_pDialog->Form(); }
};

TEST_F(VTCallByParkinglotDlg, ShowsTheVehicleAtTheExitAndOpensTheBarrierForIt)
{
    Ring();
    EXPECT_EQ(m_pDialog->windowTitle(), "Exit Lane Intercom is calling you");
    EXPECT_EQ(m_pDialog->GetCallState(), State::Ringing);
    EXPECT_FALSE(m_pDialog->GetPortraPlayWnd()->isHidden());

    // The call shows at once, but the exit page waits for the answer about the vehicle at the
    // lane.
    ASSERT_TRUE(WaitFor([&] { return m_pDialog->GetEntrancePage() == EntrancePage_e::Exit; }));
    EXPECT_TRUE(WaitFor([&] { return m_pDialog->HasChannelRight(); }));
    EXPECT_EQ(Ui().lbCarExit->text(), "CV1001");
    EXPECT_EQ(Ui().lbVehicleExitGroupText->text(), "Staff,Management");
    EXPECT_EQ(Ui().lbAuthorityExit->text(), "Allowed to Pass");
    EXPECT_EQ(Ui().lbAuthorityExit->property("Status").toString(), "Normal");
    EXPECT_EQ(Ui().lbOwnerExit->text(), "Maya Lindqvist");
    EXPECT_EQ(Ui().lbDuration->text(), "2 hr(s) 35 min(s)");
    EXPECT_EQ(Ui().lbTitle->text(), "Staff Car Park-Harbour Road-Exit Lane");
    // The layout's minimum may make it taller.
    EXPECT_TRUE(WaitFor([&] { return m_pDialog->width() == 1064; }));
    // The vehicle's entry comes with its own query.
    EXPECT_TRUE(WaitFor([&] { return !Ui().lbSiteTextLast->text().isEmpty(); }));
    EXPECT_EQ(Ui().lbSiteTextLast->text(), "Staff Car Park - Harbour Road- Entry Lane");

    // Taken right before the click, so that exactly one new request can be proved.
    const std::size_t before = BarrierRequests();
    Ui().btnOpenGateExit->click();
    // The change to the manual page marks a successful opening; the request is stored by then.
    ASSERT_TRUE(WaitFor([&] { return m_pDialog->GetEntrancePage() == EntrancePage_e::Manual; }));
    ASSERT_EQ(BarrierRequests(), before + 1);
    const Json::Value request = LastBarrierRequest();
    EXPECT_EQ(request["channel"].asString(), ExitLane);
    // The plate shown on the exit page goes with the request, without the operator typing it.
    EXPECT_EQ(request["plate"].asString(), "CV1001");
    EXPECT_TRUE(request["hasPlate"].asBool());
    EXPECT_EQ(request["counting"].asInt(), 3);
    EXPECT_TRUE(WaitFor([&] { return m_pDialog->width() < 1064; })) << "the manual page is narrower";
}

TEST_F(VTCallByParkinglotDlg, PlatesAreUpperCaseAndACorrectedPlateIsLookedUp)
{
    Ring();
    ASSERT_TRUE(WaitFor([&] { return m_pDialog->GetEntrancePage() == EntrancePage_e::Exit; }));
    // The entry column has its own query. Its answer must be in before the plate is edited, or it
    // could arrive amid the lookup of the new plate.
    ASSERT_TRUE(WaitFor([&] { return !Ui().lbSiteTextLast->text().isEmpty(); }));
    Settle();
    Ui().btnEditExit->click();
    EXPECT_FALSE(Ui().lineEditCarExit->isHidden());
    EXPECT_EQ(Ui().lineEditCarExit->text(), "CV1001");
    Ui().lineEditCarExit->clear();
    // Typed in lower case on purpose: the field itself turns the letters into capitals.
    QTest::keyClicks(Ui().lineEditCarExit, "cv2001");
    EXPECT_EQ(Ui().lineEditCarExit->text(), "CV2001");
    Ui().btnOKExit->click();
    // The label takes the new plate at once, while the data of that vehicle follows with the
    // lookup.
    EXPECT_EQ(Ui().lbCarExit->text(), "CV2001");
    EXPECT_TRUE(Ui().lineEditCarExit->isHidden());
    // A visitor's vehicle that is not inside: no entry column.
    ASSERT_TRUE(WaitFor([&] { return Ui().lbVehicleExitGroupText->text() == "Visitor Vehicle"; }));
    EXPECT_EQ(Ui().lbAuthorityExit->text(), "Incorrect Visit Start/End Time");
    EXPECT_EQ(Ui().lbOwnerExit->text(), "Elena Moreau");
    EXPECT_TRUE(Ui().widget_24->isHidden());

    QTest::keyClicks(Ui().lineEditPlatNo, "ab<");
    // Only the first two characters are compared, so the test leaves open what becomes of the "<".
    EXPECT_EQ(Ui().lineEditPlatNo->text().left(2), "AB");
}

TEST_F(VTCallByParkinglotDlg, ManualOpeningWithPlateRecordingNeedsAPlate)
{
    Ring();
    ASSERT_TRUE(WaitFor([&] { return m_pDialog->GetEntrancePage() == EntrancePage_e::Exit; }));
    // Ignoring the vehicle leads to the manual page without a request, so no wait is needed.
    Ui().btnIgnoreExit->click();
    EXPECT_EQ(m_pDialog->GetEntrancePage(), EntrancePage_e::Manual);

    Ui().radioCapture->click();
    EXPECT_FALSE(Ui().widgetPlatNo->isHidden());
    EXPECT_TRUE(Ui().widgetSpace->isHidden());
    // The count must stay the same through the refused click and then rise by one for each
    // accepted opening.
    const std::size_t before = BarrierRequests();
    Ui().btnOpenGateEmpty->click();
    EXPECT_EQ(Ui().lineEditPlatNo->errorHint(), "Please enter Plate No.");
    // Gives a request that was sent by mistake the time to show up before the count is compared.
    Settle();
    EXPECT_EQ(BarrierRequests(), before);

    QTest::keyClicks(Ui().lineEditPlatNo, "cv9009");
    Ui().btnOpenGateEmpty->click();
    // The same button now sends, since the field holds a plate; it reaches the site in capitals.
    ASSERT_TRUE(WaitFor([&] { return BarrierRequests() == before + 1; }));
    Json::Value request = LastBarrierRequest();
    EXPECT_EQ(request["plate"].asString(), "CV9009");
    EXPECT_TRUE(request["recordPlate"].asBool());
    EXPECT_EQ(request["counting"].asInt(), 2);

    // Without recording, the lot counts the space as the switch says.
    Ui().radioDirect->click();
    EXPECT_FALSE(Ui().widgetSpace->isHidden()) << "the staff car park counts its spaces";
    Ui().btnSpace->click();
    Ui().btnOpenGateEmpty->click();
    ASSERT_TRUE(WaitFor([&] { return BarrierRequests() == before + 2; }));
    request = LastBarrierRequest();
    // A plate was typed for the opening before, but direct opening must not send one along.
    EXPECT_FALSE(request["hasPlate"].asBool());
    EXPECT_FALSE(request["recordPlate"].asBool());
    EXPECT_EQ(request["counting"].asInt(), 2);
}

TEST_F(VTCallByParkinglotDlg, ARefusedOpeningGivesItsNotice)
{
    Ring();
    ASSERT_TRUE(WaitFor([&] { return m_pDialog->GetEntrancePage() == EntrancePage_e::Exit; }));
    // The failure is set up after the exit page has come, so that it meets the opening and not the
    // call.
    Admin({"fail", "barrier", "4711"});
    // The spy must exist before the click, or an early notice would be lost.
    const QSignalSpy notices(&WYGUI::WyMessageNotify::Instance(), &WYGUI::WyMessageNotify::SgnNoticeAdded);
    Ui().btnOpenGateExit->click();
    ASSERT_TRUE(WaitFor([&] { return !notices.isEmpty(); }));
    EXPECT_TRUE(notices.first().at(0).value<WYGUI::Notice_t>().strText.startsWith("Failed to open barrier remotely"));
    // A refusal keeps the vehicle on screen, so the operator can try again; a success would have
    // moved on to the manual page.
    EXPECT_EQ(m_pDialog->GetEntrancePage(), EntrancePage_e::Exit);
}

TEST_F(VTCallByParkinglotDlg, AnswerAndTheFarEndsHangUpEndTheCall)
{
    Ring();
    Ui().btnAccept->click();
    // The click only asks for the answer; the state follows when the call centre reports back.
    ASSERT_TRUE(WaitFor([&] { return m_pDialog->GetCallState() == State::Answered; }));
    EXPECT_EQ(Ui().stackedWidgetPortraBottom->currentIndex(), 1);

    // The capture button belongs to the first video page, so it goes and comes back with the page.
    Ui().btnTrafo->click();
    EXPECT_EQ(Ui().stackedWidgetVideo->currentIndex(), 1);
    EXPECT_TRUE(Ui().btnCapture->isHidden());
    Ui().btnPortra->click();
    EXPECT_EQ(Ui().stackedWidgetVideo->currentIndex(), 0);
    EXPECT_FALSE(Ui().btnCapture->isHidden());

    // The far end ends the call in two steps: the state turns idle, then the dialog goes away.
    Admin({"hang-up"});
    ASSERT_TRUE(WaitFor([&] { return m_pDialog->GetCallState() == State::Idle; }));
    EXPECT_TRUE(WaitFor([&] { return !m_pDialog->isVisible(); }));
}

TEST_F(VTCallByParkinglotDlg, ACallerWithoutARecordIsNotShown)
{
    const QSignalSpy notices(&WYGUI::WyMessageNotify::Instance(), &WYGUI::WyMessageNotify::SgnNoticeAdded);
    // No call has to ring here: the lookup of the caller fails first, which gives false and a
    // notice.
    EXPECT_FALSE(m_pDialog->SetCallInfo("9999999", ExitLane, "123", ""));
    ASSERT_FALSE(notices.isEmpty());
    EXPECT_EQ(notices.first().at(0).value<WYGUI::Notice_t>().strText,
              "Failed to answer the call:Device information not found.");
}

TEST_F(VTCallByParkinglotDlg, TheTitleCloseButtonFadesTheDialogOutBeforeItCloses)
{
    Ring();
    const QSignalSpy finished(m_pDialog.get(), &QDialog::finished);
    m_pDialog->findChild<QAbstractButton*>("btnTitleClose")->click();
    // Right after the click the fade is still running, so the dialog is visible and has not
    // finished. Code that needs the result must wait for the finished signal.
    EXPECT_TRUE(m_pDialog->isVisible());
    EXPECT_TRUE(finished.isEmpty());
    EXPECT_TRUE(WaitFor([&] { return !m_pDialog->isVisible(); }));
    // The fade and the close together must report the end once, not twice.
    EXPECT_EQ(finished.count(), 1);
}
