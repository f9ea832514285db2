#include "DoorsTest.h"

#include "WindowModule/BottomBar/PreviewWndBottomBar.h"
#include "WindowModule/Control/PreviewControl.h"
#include "WindowModule/Window/PreviewWnd.h"

using namespace WindowModule;

TEST(DoorListTextTest, ListsTheDoorsAfterTheSiteLabel)
{
    EXPECT_EQ(DoorListText({}, {"Front Door", "Fire Exit"}), "Front Door\nFire Exit");
    EXPECT_EQ(DoorListText("North", {"Gate"}), "Site: North\nGate");
}

TEST(DoorEventInfoTest, TravelsAsFiveTexts)
{
    const DoorEventInfo info{"Ann Lee", 1003, "Front Door", "05-01 10:00:00", "http://x/p.jpg"};
    const QStringList list = DoorEventInfoToList(info);
    EXPECT_EQ(list, QStringList({"Ann Lee", "Front Door", "05-01 10:00:00", "1003", "http://x/p.jpg"}));
    DoorEventInfo back;
    EXPECT_TRUE(DoorEventInfoFromList(list, back));
    EXPECT_EQ(back.iEventType, 1003);
    EXPECT_FALSE(DoorEventInfoFromList(list.mid(1), back));
}

using CDoorControlTest = CDoorAreaTest;

TEST_F(CDoorControlTest, DoorCommandsNeedAKnownOnlineDoor)
{
    const int iSession = Area().CurrentSession();
    EXPECT_EQ(Doors().ControlDoor({"1000040$7$0$9", iSession}, 1, 0), WndResult_Failed);
    EXPECT_EQ(Doors().ControlDoor({SampleDoors::FireExit, iSession}, 1, 0), 0);
    CSiteTest::Settle();
    EXPECT_TRUE(GetSite().Module<Site::CDoors>().IsOpen(SampleDoors::FireExit));
}

TEST_F(CDoorControlTest, AnEmptyPictureAddressGivesThePlaceholderAtOnce)
{
    QPixmap picture;
    EXPECT_EQ(Doors().GetDoorEventPhoto({SampleDoors::FrontDoor, -1}, {}, picture, 7), CDoorControl::DoorPhoto_Ready);
    EXPECT_FALSE(picture.isNull());
}

TEST_F(CDoorControlTest, LinkedCamerasOfDoorsAndLifts)
{
    std::vector<std::string> ids;
    EXPECT_TRUE(Doors().GetLinkedChannels({SampleDoors::FrontDoor, Area().CurrentSession()}, ids));
    EXPECT_EQ(ids, std::vector<std::string>{"1000002$1$0$0"});
    EXPECT_TRUE(Area().GetLiftControl()->GetLinkedChannels({SampleDoors::LiftA, Area().CurrentSession()}, ids));
    EXPECT_EQ(ids, std::vector<std::string>{"1000004$1$0$0"});
}

TEST_F(CDoorControlTest, ADoorListOfTheCurrentSiteNamesItsDoorsOnePerLine)
{
    AccessControlLogical::IDoorManagerObserver::Param notice;
    notice.eKind = AccessControlLogical::DoorNotice_e::DoorList;
    notice.iResult = AccessControlLogical::DoorListToShow;
    notice.iSessionId = Area().CurrentSession();
    notice.vecDoors = {{SampleDoors::FrontDoor, "Front Door"}, {SampleDoors::FireExit, "Fire Exit"}};
    GetSite().Publish(notice);
    ASSERT_TRUE(Eventually([&] { return !ControlEvents(CtrlEvent_DoorList).empty(); }));
    EXPECT_EQ(ControlEvents(CtrlEvent_DoorList).front().first.toString(), "Front Door\nFire Exit");

    // A failed command of the current site is shown by the window that sent it.
    notice.eKind = AccessControlLogical::DoorNotice_e::ControlResult;
    notice.iResult = ResultCode::DoorModeForbids;
    GetSite().Publish(notice);
    CSiteTest::Settle();
    EXPECT_TRUE(notices.isEmpty()) << notices.join("|").toStdString();
}

TEST_F(CDoorControlTest, ADoorOrALiftOpensItsFirstCamera)
{
    EXPECT_EQ(Area().OpenLiftVideo(0, {SampleDoors::LiftA, -1}), 0);
    ASSERT_TRUE(Area().GetPreviewControl(0));
    EXPECT_EQ(Area().GetPreviewControl(0)->GetChannelId(), "1000004$1$0$0");
    EXPECT_EQ(Area().OpenDoorVideo(1, {SampleDoors::FireExit, -1}), WndResult_DoorNotLinked);
}

TEST_F(CDoorControlTest, TheCameraOfADoorOpensAndClosesThatDoorFromItsBottomBar)
{
    ASSERT_EQ(Area().OpenDoorVideo(0, {SampleDoors::FrontDoor, -1}), 0);
    CPreviewWnd* pWnd = Area().GetPreviewWnd(0);
    ASSERT_TRUE(pWnd);
    ASSERT_TRUE(Eventually([&] { return Area().GetPreviewControl(0)->IsPlaying(); }));

    // The bar is built anew as the stream comes up; each click takes the one that shows.
    const auto click = [pWnd](int iButton) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        pWnd->ShowWndBars(true);
        CPreviewWndBottomBar* pBar = pWnd->GetPreviewBottomBar();
        if (!pBar || !pBar->IsBtnVisible(iButton))
            return false;
        pBar->GetButton(iButton)->click();
        return true;
    };
    const auto& doors = GetSite().Module<Site::CDoors>();
    ASSERT_TRUE(click(LiveBottomBtn_OpenDoor));
    EXPECT_TRUE(Eventually([&] { return doors.IsOpen(SampleDoors::FrontDoor); }));
    ASSERT_TRUE(click(LiveBottomBtn_CloseDoor));
    EXPECT_TRUE(Eventually([&] { return !doors.IsOpen(SampleDoors::FrontDoor); }));
}
