/*
 * Checks the pop-up that shows door verification requests one at a time, and the plain functions
 * that build, compare and expire its records. The fixture's tests raise door events through the
 * admin command or emit them at the door event centre, then press the pop-up's buttons and read
 * its labels by object name. A request appears with the pop-up's tick, so these tests wait until a
 * door is shown before they check the rest.
 */
#include "Corvane/LinkBusiness/AccessControl/ACSMessagePopupWnd.h"
#include "Corvane/LinkBusiness/AccessControl/RemoteLinkVideoWnd.h"
#include "WindowModule/Container/WindowContain.h"
#include "api/access/DoorRecords.h"
#include "facade/events/DoorEventCenter.h"
#include "site/access/Doors.h"
#include "support/FacadeTest.h"
#include "support/SampleChannels.h"
#include "widgets/WyMessageNotify.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <gmock/gmock.h>

using namespace Corvane;

TEST(AcsRecords, ComeFromTheDoorEvent)
{
    AccessControlLogical::DoorEvent_t event;
    event.strChannelId = Sample::FrontDoor;
    event.llTime = 1000;
    event.stuPerson.strPersonId = "P1";
    event.stuPerson.eCertificateType = AccessControlLogical::CertificateType_e::DriversLicense;
    const struct
    {
        std::vector<std::string> departments;
        QString strJoined;
    } cases[] = {{{"North", "South", "East"}, "North,South,East"}, {{"North"}, "North"}, {{}, ""}};
    for (const auto& row : cases) {
        // The event is reused for each row, so the names of the previous row have to go first.
        event.stuPerson.vecDepartments.clear();
        for (const std::string& strName : row.departments)
            event.stuPerson.vecDepartments.push_back({"", strName});
        EXPECT_EQ(MakeAcsPerson(event).strDepartments, row.strJoined);
    }
    EXPECT_EQ(MakeAcsPerson(event).iCertificateType, 3);
    EXPECT_EQ(CACSMessagePopupWnd::GetCertificateTypeName(3), "Driver's License");
    // A number without a name gives an empty text, also when it is negative.
    EXPECT_EQ(CACSMessagePopupWnd::GetCertificateTypeName(7), "");
    EXPECT_EQ(CACSMessagePopupWnd::GetCertificateTypeName(-1), "");

    // The arrival time takes no part in sameness; the event time does.
    AcsMessageInfo_t first = MakeAcsMessage(event);
    AcsMessageInfo_t second = first;
    second.ullArrivalTime += 5;
    EXPECT_TRUE(CACSMessagePopupWnd::IsSameMessage(first, second));
    second.ullEventTime += 1;
    EXPECT_FALSE(CACSMessagePopupWnd::IsSameMessage(first, second));
}

TEST(AcsRecords, ExpireAMinuteAfterTheyArrived)
{
    QList<AcsMessageInfo_t> messages;
    for (const quint64 ullArrival : {1000, 1001, 1039})
        messages.append({"door", "", "", 0, ullArrival, "", ""});
    // At 1061 the ages are 61, 60 and 22 seconds, so only the first record goes.
    RemoveExpiredMessages(messages, 1061);
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0].ullArrivalTime, 1001u); // 60 seconds exactly is not yet too old
    // At 1099 they are 98 and 60 seconds, and again the one of exactly 60 stays.
    RemoveExpiredMessages(messages, 1099);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].ullArrivalTime, 1039u);
}

TEST(RemoteLinkWindowCount, ChoosesTheSplitForTheChannels)
{
    // The smallest split that holds the channels is taken: 2 channels need 4 windows, 10 need 13.
    // No channel still gives one window, and 17 or more gives 0.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 1},   {2, 4},   {4, 4},   {5, 6},  {7, 8},
                                         {9, 9}, {10, 13}, {13, 13}, {16, 16}, {17, 0}, {20, 0}};
    for (const auto& [iChannels, iWindows] : cases)
        EXPECT_EQ(RemoteLinkWindowCount(iChannels), iWindows) << iChannels;
}

class RemoteVerification : public CFacadeTest
{
protected:
    void SetUp() override
    {
        CFacadeTest::SetUp();
        popup.SetInterfaceSetManager(Facade());
    }

    void TearDown() override
    {
        // The pop-up is a member and outlives TearDown, so it is uninitialised here, while the
        // base fixture's facade still stands.
        popup.UnInit();
        CFacadeTest::TearDown();
    }

    void Verify(const char* pszDoor, const char* pszPerson)
    {
        Admin({"door-event", "verify", "--channel", pszDoor, "--person", pszPerson});
    }

    QString Text(const char* pszLabel) const { return popup.findChild<QLabel*>(pszLabel)->text(); }
    // The face is returned as an image of its own, so one taken earlier can still be compared
    // after the label has changed.
    QImage Face() const { return popup.findChild<QLabel*>("lbFace")->pixmap(Qt::ReturnByValue).toImage(); }
    QPushButton* Button(const char* pszName) const { return popup.findChild<QPushButton*>(pszName); }

    /// Waits for the tick that shows a door's request.
    bool Shows(const char* pszDoor)
    {
        return QTest::qWaitFor([&] { return popup.GetShownMessage().strDoorChannelId == pszDoor; }, 5000);
    }

    CACSMessagePopupWnd popup;
};

TEST_F(RemoteVerification, ShowsRequestsOneAtATimeAndStepsThroughThem)
{
    // A card event is no verification request, so it must not open the pop-up.
    Admin({"door-event", "card", "--channel", Sample::FrontDoor, "--person", "P1001"});
    Settle();
    EXPECT_FALSE(popup.isVisible());

    Verify(Sample::FrontDoor, "P1001");
    Verify(Sample::FireExit, "P1002");
    // Both requests from the site must be in before the third is emitted by hand, or the order
    // checked below would differ.
    Settle();
    // A request without a person, as a device may send it.
    AccessControlLogical::DoorEvent_t anonymous;
    anonymous.strChannelId = Sample::ServerRoomDoor;
    anonymous.strDoorName = "Server Room";
    anonymous.iEventType = RemoteVerificationEvent;
    emit Vicore::CDoorEventCenterManager::Instance().GetDoorEventCenter()->SignalDoorEvent(&anonymous);
    ASSERT_TRUE(popup.isVisible());
    ASSERT_TRUE(Shows(Sample::FrontDoor));
    // The label counts the requests after the one shown, not all three; it falls to 1 with the
    // next step.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Text("lblRemoteNum") == "2"; }, 5000));
    EXPECT_THAT(Text("lblName").toStdString(),
                testing::AllOf(testing::HasSubstr("Maya"), testing::HasSubstr("Lindqvist")));
    EXPECT_EQ(Text("lblDepartment"), "Security,Facilities");
    EXPECT_EQ(Text("lblCertificateNo"), "ID Card-ID-4471-2290");
    EXPECT_FALSE(Button("m_pBtnPre")->isEnabled());
    EXPECT_TRUE(Button("m_pBtnNext")->isEnabled());
    // The front door's camera plays.
    EXPECT_EQ(popup.findChild<CRemoteLinkVideoWnd*>()->GetWindowContain()->GetWndCount(), 1);

    Button("m_pBtnNext")->click();
    EXPECT_EQ(popup.GetShownMessage().strDoorChannelId, Sample::FireExit);
    EXPECT_EQ(Text("lblRemoteNum"), "1");
    EXPECT_TRUE(Button("m_pBtnPre")->isEnabled());
    EXPECT_EQ(Text("lblCertificateNo"), "Passport-P-8830-1175");

    // Without a person, nothing of the previous person stays.
    Button("m_pBtnNext")->click();
    EXPECT_EQ(popup.GetShownMessage().strDoorChannelId, Sample::ServerRoomDoor);
    EXPECT_FALSE(Button("m_pBtnNext")->isEnabled());
    EXPECT_EQ(Text("lblName"), "Unknown");
    EXPECT_EQ(Text("lblDepartment"), "--");
    EXPECT_EQ(Text("lblCertificateNo"), "--");

    // Ignoring the last brings back those that were stepped past; ignoring all closes.
    Button("m_pBtnIgnore")->click();
    EXPECT_EQ(popup.GetShownMessage().strDoorChannelId, Sample::FireExit);
    Button("m_pBtnIgnore")->click();
    Button("m_pBtnIgnore")->click();
    EXPECT_FALSE(popup.isVisible());
    EXPECT_FALSE(popup.IsTicking());
}

TEST_F(RemoteVerification, AFaceStillToComeIsNotThePreviousPersons)
{
    // Taken before any request, this is what the label shows when there is no face.
    const QImage empty = Face();
    Verify(Sample::FrontDoor, "P1001");
    ASSERT_TRUE(Shows(Sample::FrontDoor));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Face() != empty; }, 5000)) << "the registered face arrives";

    // A face that cannot be fetched: the request waits beside the empty face.
    AccessControlLogical::DoorEvent_t stranger;
    stranger.strChannelId = Sample::FireExit;
    stranger.iEventType = RemoteVerificationEvent;
    stranger.stuPerson.strPersonId = "P9001";
    stranger.stuPerson.vecPictures = {{"http://127.0.0.1:9/face-P9001.jpg"}};
    emit Vicore::CDoorEventCenterManager::Instance().GetDoorEventCenter()->SignalDoorEvent(&stranger);
    // Ignoring the first request makes the stranger's the current one. The face of P1001 must go
    // at that moment, not when another picture arrives.
    Button("m_pBtnIgnore")->click();
    ASSERT_EQ(popup.GetShownMessage().strDoorChannelId, Sample::FireExit);
    EXPECT_EQ(Face(), empty);
}

TEST_F(RemoteVerification, OpenLetsThePersonInAndAnnouncesAFailure)
{
    Verify(Sample::FrontDoor, "P1001");
    Verify(Sample::FireExit, "P1002");
    ASSERT_TRUE(Shows(Sample::FrontDoor));
    // Opening also finishes the request: the next one is shown right after the click, while the
    // door itself may take a moment.
    Button("m_pBtnOpenDoor")->click();
    EXPECT_EQ(popup.GetShownMessage().strDoorChannelId, Sample::FireExit);
    ASSERT_TRUE(QTest::qWaitFor([&] { return GetSite().Module<Site::CDoors>().IsOpen(Sample::FrontDoor); }, 5000));

    // The spy starts here so that nothing from the first door is counted.
    QSignalSpy added(&WYGUI::WyMessageNotify::Instance(), &WYGUI::WyMessageNotify::SgnNoticeAdded);
    // A door kept closed makes the open command fail. That gives one notice, and the pop-up closes
    // all the same because no request is left.
    Admin({"door-mode", "always-closed", "--channel", Sample::FireExit});
    Button("m_pBtnOpenDoor")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return added.size() == 1; }, 5000));
    EXPECT_FALSE(popup.isVisible());
}

TEST_F(RemoteVerification, DropsRequestsWhileSuppressed)
{
    popup.SetPopupSuppressed(true);
    Verify(Sample::FrontDoor, "P1001");
    Settle();
    EXPECT_FALSE(popup.isVisible());
    // A suppressed request is dropped, not kept for later, so after the suppression only the
    // second request counts.
    EXPECT_EQ(popup.GetPendingCount(), 0);

    popup.SetPopupSuppressed(false);
    Verify(Sample::FireExit, "P1002");
    ASSERT_TRUE(Shows(Sample::FireExit));
    EXPECT_EQ(popup.GetPendingCount(), 1);
    // Closed by the operator, the request still waits.
    popup.ClosePopup();
    EXPECT_FALSE(popup.isVisible());
    EXPECT_TRUE(popup.IsTicking());
}
