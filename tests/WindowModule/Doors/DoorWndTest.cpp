#include "DoorsTest.h"

#include "WindowModule/Door/CapturePicWgt.h"
#include "WindowModule/Door/DoorCardWgt.h"
#include "WindowModule/Door/DoorWnd.h"
#include "WindowModule/Menu/WndRClickAction.h"
#include "WindowModule/ToolBar/PreviewWndToolBar.h"

#include <QLabel>

using namespace WindowModule;

TEST(CaptureCoverTest, SizesFollowTheHost)
{
    struct Case_t
    {
        int iHost;
        int iPicKind;
        QSize host;
        QSize cover;
    } const cases[] = {
        {CaptureHost_Live, 0, {488, 300}, {196, 52}},     {CaptureHost_Live, 0, {2440, 900}, {380, 100}},
        {CaptureHost_Door, 0, {400, 233}, {72, 88}},      {CaptureHost_Door, 0, {400, 699}, {180, 220}},
        {CaptureHost_Playback, 1, {400, 466}, {92, 176}}, {CaptureHost_Playback, 0, {400, 100}, {125, 88}},
    };
    for (const Case_t& c : cases)
        EXPECT_EQ(CaptureCoverSize(c.iHost, c.iPicKind, c.host), c.cover) << c.iHost << " " << c.host.height();
    EXPECT_FALSE(CaptureCoverSize(6, 0, {400, 400}).isValid());
    EXPECT_TRUE(CaptureCoverFits(CaptureHost_Live, {196, 52}, {488, 300}));
    EXPECT_FALSE(CaptureCoverFits(CaptureHost_Door, {72, 88}, {400, 200}));
}

TEST(CaptureCoverTest, DoorEventColours)
{
    EXPECT_EQ(DoorEventColourKind(1, 15), 2);
    EXPECT_EQ(DoorEventColourKind(1395, 16), 0);
    EXPECT_EQ(DoorEventColourKind(1003, 0), 1);
    EXPECT_EQ(DoorEventColourKind(5, 25), 1);
    EXPECT_EQ(DoorEventColourKind(5, 3), 0);
}

TEST(DoorPictureTest, ByModeAndState)
{
    EXPECT_EQ(DoorPictureName(DoorCard_Normal, DoorOpen_Open), "door-open.png");
    EXPECT_EQ(DoorPictureName(DoorCard_Normal, DoorOpen_Closed), "door-close.png");
    EXPECT_EQ(DoorPictureName(DoorCard_AlwaysOpen, DoorOpen_Closed), "60_illus_door_alwaysopen_normal.png");
    EXPECT_TRUE(DoorPictureName(DoorCard_NoMode, DoorOpen_Open).isEmpty());
}

class CDoorWndTest : public CDoorAreaTest
{
protected:
    CDoorWnd* OpenDoor(const char* szDoor, int iWndIndex = 0)
    {
        EXPECT_EQ(Area().OpenDoorWndAt(iWndIndex, {szDoor, -1}, 0, false), 0);
        return Area().GetDoorWnd(iWndIndex);
    }
};

TEST_F(CDoorWndTest, ADoorOpensInACellAndFollowsItsState)
{
    CDoorWnd* pDoor = OpenDoor(SampleDoors::FrontDoor);
    ASSERT_TRUE(pDoor);
    EXPECT_EQ(pDoor->GetWndType(), WndType_Door);
    EXPECT_EQ(pDoor->GetDoorChannelId(), SampleDoors::FrontDoor);
    EXPECT_EQ(pDoor->GetCard()->findChild<QLabel*>("lbChnlName")->text(), "Front Door");
    EXPECT_EQ(pDoor->GetCard()->GetDoorMode(), DoorCard_Normal);
    EXPECT_EQ(pDoor->GetCard()->GetOpenState(), DoorOpen_Closed);
    EXPECT_TRUE(pDoor->GetWndTip().isEmpty());
    EXPECT_TRUE(Area().GetWindowConfig()->GetAreaState()->bVideoShown);

    pDoor->OnMenuDoor(true);
    ASSERT_TRUE(Eventually([&] { return !ControlEvents(CtrlEvent_DoorStatus).empty(); }));
    SiteChannelInfo_t door;
    ChannelInfoFromList(ControlEvents(CtrlEvent_DoorStatus).front().first.toStringList(), door);
    Area().SetDoorStateByChannel(door, ControlEvents(CtrlEvent_DoorStatus).front().second.toBool());
    EXPECT_EQ(pDoor->GetCard()->GetOpenState(), DoorOpen_Open);

    // The same cell takes the next door without a new window.
    EXPECT_EQ(OpenDoor(SampleDoors::FireExit), pDoor);
    EXPECT_EQ(pDoor->GetDoorChannelId(), SampleDoors::FireExit);
}

TEST_F(CDoorWndTest, AnOfflineDoorShowsATip)
{
    Admin({"device-offline", "1000040"});
    CSiteTest::Settle();
    CDoorWnd* pDoor = OpenDoor(SampleDoors::FrontDoor);
    ASSERT_TRUE(pDoor);
    EXPECT_EQ(pDoor->GetWndTip(), "Channel Front Door is offline");
    EXPECT_FALSE(pDoor->GetCard()->isVisible());

    Admin({"device-online", "1000040"});
    EXPECT_TRUE(Eventually([&] { return pDoor->GetWndTip().isEmpty(); }));
    EXPECT_TRUE(pDoor->GetCard()->IsOnline());
}

TEST_F(CDoorWndTest, AnOfflineDoorOfAnOnlineDeviceShowsATip)
{
    // The door channel's own state counts, not only its device's.
    Admin({"channel-offline", SampleDoors::FrontDoor});
    CSiteTest::Settle();
    CDoorWnd* pDoor = OpenDoor(SampleDoors::FrontDoor);
    ASSERT_TRUE(pDoor);
    EXPECT_FALSE(pDoor->GetCard()->IsOnline());
    EXPECT_EQ(pDoor->GetWndTip(), "Channel Front Door is offline");
    Admin({"channel-online", SampleDoors::FrontDoor});
}

TEST_F(CDoorWndTest, AnAlwaysOpenDoorShowsItsMode)
{
    CDoorWnd* pDoor = OpenDoor("1000040$7$0$1");
    ASSERT_TRUE(pDoor);
    EXPECT_EQ(pDoor->GetCard()->GetDoorMode(), DoorCard_AlwaysOpen);
}

TEST_F(CDoorWndTest, EventPicturesShowOnlyWithTheAreaOption)
{
    CDoorWnd* pDoor = OpenDoor(SampleDoors::FrontDoor);
    EXPECT_FALSE(pDoor->GetCaptureCover());

    Area().GetWindowConfig()->SetWndOptions(WndOption_EventPictures);
    pDoor = OpenDoor(SampleDoors::FrontDoor);
    ASSERT_TRUE(pDoor->GetCaptureCover());
    Contain().resize(1200, 900);
    QCoreApplication::processEvents();
    const DoorEventInfo info{"Ann Lee", 1, "Front Door", "05-01 10:00:00", ""};
    QPixmap picture(40, 40);
    picture.fill(Qt::red);
    pDoor->ShowCapturePicture(picture, DoorEventInfoToList(info));
    CDoorCapturePicWgt* pCover = pDoor->GetCaptureCover();
    EXPECT_EQ(pCover->GetShowState(), CaptureShow_Picture);
    EXPECT_TRUE(pCover->isVisible());
    EXPECT_EQ(pCover->findChild<QLabel*>("lbName")->text(), "Ann Lee");
    EXPECT_EQ(pCover->pos(), QPoint(pDoor->width() - 5 - 128, 29));
    pCover->OnHideTimeOut();
    EXPECT_FALSE(pCover->isVisible());
}

TEST_F(CDoorWndTest, TheCloseButtonAsksToCloseTheWindow)
{
    CDoorWnd* pDoor = OpenDoor(SampleDoors::FrontDoor);
    ASSERT_TRUE(pDoor->GetToolBar());
    QSignalSpy events(pDoor, &CBaseWnd::SignalWndGeneralEvent);
    emit pDoor->GetToolBar()->SignalBtnClicked(0, LiveBtn_Close);
    ASSERT_FALSE(events.isEmpty());
    EXPECT_EQ(events.last()[1].toInt(), WndEvent_CloseWnd);
    EXPECT_FALSE(Area().GetDoorWnd(0));
}

TEST_F(CDoorWndTest, TheMenuOffersTheAlarmWindowWhereLiveWindowsDo)
{
    ASSERT_TRUE(OpenDoor(SampleDoors::FrontDoor, 0)->GetRClickAction());
    EXPECT_FALSE(Area().GetDoorWnd(0)->GetRClickAction()->IsAlarmWndEnabled());
    Area().GetWindowConfig()->SetTargetTypeBtnEnabled(true);
    EXPECT_TRUE(OpenDoor(SampleDoors::FrontDoor, 1)->GetRClickAction()->IsAlarmWndEnabled());
}
