/*
 * Checks which windows receive detection events, first on the bare table that ties windows to
 * channels and kinds, then in an area with live video, simulated detections and the window's own
 * buttons. An entry ties a window to a channel, further calls take kinds away from it, and swaps
 * or exchanges carry the entry along whole. The area tests need detection switched on in the
 * configuration, so their fixture builds its own area.
 */
#include "AreaTest.h"

#include "WindowModule/BottomBar/PreviewWndBottomBar.h"
#include "WindowModule/Control/PreviewControl.h"
#include "WindowModule/Detection/DetectionEventControl.h"
#include "WindowModule/Window/PreviewWnd.h"

using namespace WindowModule;

namespace {

constexpr int Person = 0;
constexpr int MotorVehicle = 1;

std::vector<int> Subscribed(const CDetectionEventControl& control, const std::string& strChannelId, int iKind)
{
    std::vector<int> indexes;
    control.GetSubscribedWnds(strChannelId, iKind, indexes);
    return indexes;
}

TEST(DetectionTable, WindowsGetTheKindsTheyWant)
{
    CDetectionEventControl control;
    // A call for a window that has no entry yet leaves no trace: window 4 gets its entry
    // afterwards and still receives Person.
    control.SetWndSubscription(4, Person, true);
    control.SetWndEntry(4, {"cam"});
    control.SetWndEntry(1, {"cam"});
    control.SetWndEntry(2, {"other"});
    // Passing true takes the kind away from a window that has an entry, so "cam" gives Person to
    // window 4 alone, while MotorVehicle still goes to 1 and 4.
    control.SetWndSubscription(1, Person, true);
    control.SetWndSubscription(1, 3, true);

    EXPECT_EQ(Subscribed(control, "cam", Person), std::vector<int>{4});
    EXPECT_EQ(Subscribed(control, "cam", MotorVehicle), (std::vector<int>{1, 4}));
    EXPECT_TRUE(Subscribed(control, "cam", 3).empty());
    EXPECT_TRUE(control.HasNoSubscriber("nobody", Person));

    control.SwapWnd(4, 7);
    EXPECT_EQ(Subscribed(control, "cam", Person), std::vector<int>{7});
    control.SwapWnd(7, 4);
    // What a window gave up travels with its entry: window 1, without Person until now, takes over
    // the "other" entry and receives Person for it.
    control.SwapWnd(1, 2);
    EXPECT_EQ(Subscribed(control, "other", Person), std::vector<int>{1});
    EXPECT_EQ(Subscribed(control, "cam", MotorVehicle), (std::vector<int>{2, 4}));
    control.RemoveWnd(4);
    EXPECT_EQ(Subscribed(control, "cam", MotorVehicle), std::vector<int>{2});
}

TEST(DetectionTable, AnEntryMovesBetweenAreasWithItsWindow)
{
    CDetectionEventControl own;
    CDetectionEventControl other;
    // With the entry's second value true, Person is left out and MotorVehicle stays.
    other.SetWndEntry(5, {"cam", true});
    // Window 0 has no entry yet, so this exchange is a plain move that empties window 5; the
    // second exchange below swaps two entries.
    own.ExchangeWndWith(0, 5, &other);
    EXPECT_EQ(Subscribed(own, "cam", MotorVehicle), std::vector<int>{0});
    EXPECT_TRUE(Subscribed(own, "cam", Person).empty());
    EXPECT_TRUE(other.HasNoSubscriber("cam", MotorVehicle));

    other.SetWndEntry(5, {"second"});
    own.ExchangeWndWith(0, 5, &other);
    EXPECT_EQ(Subscribed(own, "second", Person), std::vector<int>{0});
    EXPECT_EQ(Subscribed(other, "cam", MotorVehicle), std::vector<int>{5});

    CFaceControl faces;
    CFaceControl otherFaces;
    faces.SetWndEntry(1, "lobby");
    faces.ExchangeWndWith(1, 3, &otherFaces);
    std::string strChannelId;
    EXPECT_EQ(faces.GetWndEntry(1, strChannelId), WndResult_Failed);
    EXPECT_EQ(otherFaces.GetWndEntry(3, strChannelId), WndResult_Ok);
    EXPECT_EQ(strChannelId, "lobby");
}

class DetectionArea : public CAreaTest
{
protected:
    void SetUp() override
    {
        CAreaTest::SetUp();
        CWindowConfig config;
        config.SetFeatureFlags(Feature_Detection | Feature_Face);
        config.SetWndOptions(WndOption_EventPictures);
        config.SetTargetTypeBtnEnabled(true);
        // The new area is complete before the assignment destroys an area that pArea already held,
        // so both exist for a moment.
        pArea = std::make_unique<Area_t>(Facade(), 1, config);
    }
};

TEST_F(DetectionArea, OnlyDetectionsOfShownChannelsGoOn)
{
    auto& control = *Area().FindAreaControl<CDetectionEventControl>();
    QSignalSpy detections(&control, &CDetectionEventControl::SgnNotifyDetectionEvent);
    ASSERT_EQ(Area().OpenPreviewInWnd(0, {Sample::Plaza}), WndResult_Ok);
    ASSERT_TRUE(Eventually([&] { return !Subscribed(control, Sample::Plaza, Person).empty(); }));
    EXPECT_EQ(Subscribed(control, Sample::Plaza, Person), std::vector<int>{0});

    Admin({"detect", "person", "--channel", Sample::Plaza});
    ASSERT_TRUE(detections.wait(NoticeTimeoutMs));
    EXPECT_EQ(detections.first()[0].toInt(), Person);

    // The window's person button is switched off: people no longer come.
    CPreviewWnd* pWnd = Area().GetPreviewWnd(0);
    ASSERT_EQ(pWnd->GetDetectionControl(), &control);
    pWnd->GetPreviewControl()->SetBottomBarMask(CallBackType_Camera | CallBackType_TargetTypes);
    pWnd->UpdateBottomBarStatus();
    CPreviewWndBottomBar* pBar = pWnd->GetPreviewBottomBar();
    ASSERT_TRUE(pBar && pBar->GetButton(LiveBottomBtn_Human));
    pBar->SetBtnChecked(LiveBottomBtn_Human, false);
    emit pBar->SignalBtnClicked(0, LiveBottomBtn_Human);
    Admin({"detect", "person", "--channel", Sample::Plaza});
    // The vehicle is sent second as a marker: once it has arrived and the extra wait is over, a
    // person event let through would have made the count 3 instead of 2.
    Admin({"detect", "vehicle", "--channel", Sample::Plaza});
    ASSERT_TRUE(detections.wait(NoticeTimeoutMs));
    QTest::qWait(300);
    ASSERT_EQ(detections.size(), 2);
    EXPECT_EQ(detections.last()[0].toInt(), MotorVehicle);

    Area().CloseVideoInWnd(0);
    Area().OnWndGeneralEvent(0, WndEvent_CloseVideo, {}, {});
    EXPECT_TRUE(control.HasNoSubscriber(Sample::Plaza, MotorVehicle));
}

TEST_F(DetectionArea, PicturePathsComeOnlyFromARunningCentre)
{
    const std::string strUrl = "http://127.0.0.1:9/targets/person.jpg";
    ASSERT_TRUE(Area().FindAreaControl<CDetectionEventControl>());
    EXPECT_FALSE(CDetectionEventControl::GetLocalPicPathByUrl(strUrl).empty());
    // Destroying the area is what makes the same address give an empty path.
    pArea.reset();
    EXPECT_EQ(CDetectionEventControl::GetLocalPicPathByUrl(strUrl), "") << "the last area stopped the centre";
}

} // namespace
