/*
 * Plays incoming intercom calls from the test site against a real CVideoIntercomBusiness and
 * checks both ends: what the client shows and what outcome the site records. The fixture starts
 * the business on a shown window, the tests place calls through Admin, and LastOutcome polls the
 * site's call records until the answer has arrived. The busy flag in CGlobalInfo is shared by the
 * whole process, so a test that changes it has to leave it cleared for the next one. Tests that
 * bring up a call dialog act from a timer, because the dialog holds control while it is open.
 */
#include "Corvane/LinkBusiness/VideoIntercom/VideoIntercomBusiness.h"
#include "WebBusinessModule/AccessMainControl/VTCallByParkinglotDlg.h"
#include "WebBusinessModule/AccessMainControl/VTCallDialog.h"
#include "api/talk/AudioTalkManager.h"
#include "site/access/Intercoms.h"
#include "support/FacadeTest.h"
#include "support/SampleChannels.h"
#include "widgets/WyMessageNotify.h"

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <gmock/gmock.h>

using namespace Corvane;

class VideoIntercomCalls : public CFacadeTest
{
protected:
    void SetUp() override
    {
        CFacadeTest::SetUp();
        window.show();
        pBusiness = new CVideoIntercomBusiness(&window);
        pBusiness->Init(Facade(), &window);
    }

    // The busy flag goes first, since it would outlive the fixture. The QPointer is null when a
    // test has let the business delete itself; UnInit is then skipped and deleting null does
    // nothing. The base class comes last because the business was initialised with its facade.
    void TearDown() override
    {
        Vicore::CGlobalInfo::Instance().SetVtcallBusyStatue(false);
        if (pBusiness)
            pBusiness->UnInit();
        delete pBusiness.data();
        CFacadeTest::TearDown();
    }

    /// How the site saw the last call end.
    std::string LastOutcome(std::size_t uCalls)
    {
        // Returned as it stands if the wait times out, so a failed comparison says that too few
        // calls ended.
        std::string strOutcome = "no call ended";
        (void)QTest::qWaitFor(
            [&] {
                const auto calls = GetSite().Module<Site::CIntercoms>().All("call");
                // Counting calls keeps an earlier outcome from passing for the new one: uCalls is
                // the number of ended calls expected so far in this test.
                if (calls.size() < uCalls)
                    return false;
                strOutcome = calls.back().second["outcome"].asString();
                return true;
            },
            5000);
        return strOutcome;
    }

    QWidget window;
    QPointer<CVideoIntercomBusiness> pBusiness;
    QSignalSpy added{&WYGUI::WyMessageNotify::Instance(), &WYGUI::WyMessageNotify::SgnNoticeAdded};
};

TEST_F(VideoIntercomCalls, KnowsTheNumbersOfTheUsersIntercomDevices)
{
    EXPECT_TRUE(pBusiness->IsCallNumberExist("1#2#101"));
    EXPECT_TRUE(pBusiness->IsCallNumberExist("8001")); // an access terminal that takes calls
    EXPECT_TRUE(pBusiness->IsCallNumberExist("9002"));
    EXPECT_FALSE(pBusiness->IsCallNumberExist("7777"));

    std::string strDeviceId;
    EXPECT_TRUE(pBusiness->GetParkingLotDeviceId("9001", strDeviceId));
    EXPECT_EQ(strDeviceId, "1000054");
    EXPECT_FALSE(pBusiness->GetParkingLotDeviceId("9002", strDeviceId)); // an emergency phone
}

TEST_F(VideoIntercomCalls, DeclinesCallsItCannotTake)
{
    Admin({"call", "7777"});
    EXPECT_EQ(LastOutcome(1), "declined");
    EXPECT_TRUE(added.isEmpty());

    Vicore::CGlobalInfo::Instance().SetVtcallBusyStatue(true);
    Admin({"call", "1#2#101"});
    EXPECT_EQ(LastOutcome(2), "declined as busy");
    // Cleared so that the third decline below can come from the running talk alone.
    Vicore::CGlobalInfo::Instance().SetVtcallBusyStatue(false);

    auto* pTalk = Facade()->GetTalkStream();
    ASSERT_GE(pTalk->StartTalk(Sample::YardSpeaker, AudioTalkLogical::TalkType_e::Device, this, -1,
                               AudioTalkLogical::TalkKind_e::Voice),
              0);
    // The state changes through the event loop after StartTalk returns; a call placed before
    // Talking is reached would not meet a running talk.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pTalk->GetTalkState() == AudioTalkLogical::TalkState_e::Talking; }, 5000));
    Admin({"call", "1#2#101"});
    EXPECT_EQ(LastOutcome(3), "declined as busy");
    ASSERT_FALSE(added.isEmpty());
    EXPECT_EQ(added.last().first().value<WYGUI::Notice_t>().strText,
              "Another device is in audio talk. Call request was declined.");
    pTalk->StopTalk(Sample::YardSpeaker);
    Settle();
}

TEST_F(VideoIntercomCalls, ShowsADoorStationsCallAndEndsItWhenTheRightGoes)
{
    bool bBusyDuringCall = false;
    bool bDialogSeen = false;
    // The dialog runs its own event loop: a timer looks in from there.
    QTimer watcher;
    watcher.setInterval(50);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (!qobject_cast<WebBusinessModule::CVTCallDialog*>(QApplication::activeModalWidget()))
            return;
        // Stopped before the call is ended, so a nested event loop cannot run this handler a
        // second time.
        watcher.stop();
        bDialogSeen = true;
        bBusyDuringCall = Vicore::CGlobalInfo::Instance().GetVtcallBusyStatue();
        // As the hub does when the intercom right is withdrawn in the middle of a call.
        pBusiness->UnInit();
        // The dialog's event loop is still running inside the business here, so the object must
        // survive this call. It goes later, which the wait on the QPointer below detects.
        pBusiness->EndCallAndDeleteLater();
        EXPECT_FALSE(pBusiness.isNull());
    });
    watcher.start();
    Admin({"call", "1#2#101"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return pBusiness.isNull(); }, 10000));
    EXPECT_TRUE(bDialogSeen);
    EXPECT_TRUE(bBusyDuringCall);
    EXPECT_FALSE(Vicore::CGlobalInfo::Instance().GetVtcallBusyStatue());
}

TEST_F(VideoIntercomCalls, ShowsACarParkCallInItsOwnDialog)
{
    pBusiness->SetParkingLotEnabled(true);
    bool bDialogSeen = false;
    QTimer watcher;
    watcher.setInterval(50);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* pDialog = qobject_cast<WebBusinessModule::CVTCallByParkinglotDlg*>(QApplication::activeModalWidget());
        if (!pDialog)
            return;
        watcher.stop();
        // Takes the flag's value, so a true result shows both that the dialog came up and that the
        // client counted as busy meanwhile.
        bDialogSeen = Vicore::CGlobalInfo::Instance().GetVtcallBusyStatue();
        pDialog->OnDisconnectCms(); // declines the ringing call, which closes the dialog
    });
    watcher.start();
    // Taken before the call so that LastOutcome waits for one record more than there were.
    const std::size_t uCalls = GetSite().Module<Site::CIntercoms>().All("call").size();
    Admin({"call", "9001"});
    EXPECT_EQ(LastOutcome(uCalls + 1), "declined as busy");
    EXPECT_TRUE(bDialogSeen);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !pBusiness->IsInCall(); }, 5000));
    EXPECT_FALSE(Vicore::CGlobalInfo::Instance().GetVtcallBusyStatue());
}
