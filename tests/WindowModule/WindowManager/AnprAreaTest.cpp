/*
 * Drives number-plate pictures from a sample camera through the area's CANPRControl to its
 * windows, and tests CPixmapLoader by itself. Windows of one channel and session share a logic
 * channel, which lasts until its monitors and its preview have let go. Admin makes the sample site
 * send plates, states or failures; the tests then wait with Eventually, because the results arrive
 * later through the event loop. Delivered picture events are raw pointers that the receiver owns,
 * and a channel sends its next picture after the previous one has been destroyed.
 */
#include "AreaTest.h"

#include "WindowModule/ANPR/ANPRControl.h"
#include "WindowModule/Control/PreviewControl.h"
#include "WindowModule/Window/PreviewWnd.h"
#include "api/user/UserManager.h"
#include "base/MessageLoop.h"
#include "facade/GlobalPlayInfo.h"

#include <QBuffer>

#include <atomic>

using namespace WindowModule;

namespace {

/// Takes the pictures as the event picture control would, and keeps or frees them.
struct PictureTaker_t
{
    explicit PictureTaker_t(CANPRControl& control, bool bKeep = false) : bKeep(bKeep)
    {
        // The context object ties the connection to this struct's life: once it is destroyed, Qt
        // drops the connection and the captured this is no longer used.
        QObject::connect(&control, &CANPRControl::sgnANPRAddPictureEventThis, &context,
                         [this](ANPRAddPictureEvent* pEvent) {
                             plates.push_back(pEvent->stuVehicle.strPlateNo);
                             last = {pEvent->scenePicture.size(), pEvent->platePicture.size(), pEvent->iByAddress};
                             // A plain bKeep would name the constructor's parameter, which the
                             // lambda does not capture. Deleting the event here lets the channel's
                             // next picture come; keeping it holds the others back.
                             if (this->bKeep)
                                 kept.emplace_back(pEvent);
                             else
                                 delete pEvent;
                         });
    }

    struct Last_t
    {
        QSize scene;
        QSize plate;
        int iByAddress = 0;
    };

    bool bKeep;
    QObject context;
    std::vector<std::string> plates;
    Last_t last;
    std::vector<std::unique_ptr<ANPRAddPictureEvent>> kept;
};

class AnprArea : public CAreaTest
{
protected:
    void SetUp() override
    {
        CAreaTest::SetUp();
        key = {Sample::Anpr, Facade()->GetUserManager()->GetSessionId()};
    }

    CANPRControl& Control() { return *Area().GetAreaControl<CANPRControl>(); }

    QVariantList Events(Control_GeneralEvent_e eEvent) const
    {
        // The spy records the event kind as its second argument, which is left out of the result.
        // The inner QVariant wrapper is needed because appending a bare QVariantList would join
        // its items to the outer list instead of nesting them.
        QVariantList events;
        for (const QVariantList& event : pArea->controlEvents) {
            if (event[1].toInt() == eEvent)
                events << QVariant(QVariantList{event[0], event[2], event[3]});
        }
        return events;
    }

    ChannelKey_t key;
};

TEST_F(AnprArea, OneLogicChannelServesAllTheWindowsOfAChannel)
{
    EXPECT_EQ(Control().OpenANPRMonitor(-1, key), WndResult_Failed);
    ASSERT_EQ(Control().OpenANPRMonitor(1, key), WndResult_Ok);
    ASSERT_EQ(Control().OpenANPRMonitor(2, key), WndResult_Ok);
    // Read after both monitors are open, so the later checks compare with whatever the
    // process-wide count holds by now and do not depend on its starting value.
    const int iCounted = Vicore::CGlobalPlayInfo::Instance().GetANPRCount(key.strChannelId);
    ASSERT_EQ(Control().OpenANPRPreview(3, key), WndResult_Ok);
    EXPECT_EQ(Events(CtrlEvent_PreviewCount), (QVariantList{QVariantList{1, Sample::Anpr, true}}));
    // Only a preview that opens the logic channel counts it.
    EXPECT_EQ(Vicore::CGlobalPlayInfo::Instance().GetANPRCount(key.strChannelId), iCounted);

    CANPRControl::WndSet windows;
    ASSERT_TRUE(Control().GetOpenWndIndex(key, windows));
    EXPECT_EQ(windows, (CANPRControl::WndSet{1, 2}));
    // The windows go from {1, 2} to {1, 5}, as 2 moves to the free window 5. The second swap
    // exchanges two windows of the same channel, so the set must stay {1, 5} and lose neither.
    Control().SwapWnd(2, 5);
    Control().SwapWnd(1, 5);
    windows.clear();
    Control().GetOpenWndIndex(key, windows);
    EXPECT_EQ(windows, (CANPRControl::WndSet{1, 5}));

    Control().CloseANPRMonitor(1, key);
    Control().CloseANPRMonitor(5, key);
    // Both monitors are closed, but the preview opened in window 3 still holds the logic channel
    // until it is released.
    EXPECT_TRUE(Control().HasLogicChannel(key));
    Control().ReleaseLogicChannel(3, key);
    EXPECT_FALSE(Control().HasLogicChannel(key));
    EXPECT_EQ(Events(CtrlEvent_PreviewCount).last(), (QVariantList{1, Sample::Anpr, false}));
    // Two monitors were closed, yet one closing event is expected for the channel, not one per
    // window.
    EXPECT_EQ(Events(CtrlEvent_AnprMonitorClosed), (QVariantList{QVariantList{1, Sample::Anpr, {}}}));

    // A preview that opens the logic channel itself counts the channel.
    ASSERT_EQ(Control().OpenANPRPreview(3, key), WndResult_Ok);
    EXPECT_EQ(Vicore::CGlobalPlayInfo::Instance().GetANPRCount(key.strChannelId), iCounted + 1);
    // Balances the open above, as the count lives in an instance that other tests share.
    Control().ReleaseLogicChannel(3, key);
}

TEST_F(AnprArea, PlatesArriveDecodedWhicheverWayTheyCome)
{
    // The taker keeps just the sizes of the latest picture, so the test waits for one plate to
    // arrive before it asks for the next.
    PictureTaker_t taker(Control());
    ASSERT_EQ(Control().OpenANPRMonitor(0, key), WndResult_Ok);

    Admin({"plate", "AB123"});
    ASSERT_TRUE(Eventually([&] { return taker.plates.size() == 1; }));
    EXPECT_FALSE(taker.last.scene.isEmpty());
    EXPECT_FALSE(taker.last.plate.isEmpty());

    // With cropping on and no plate picture sent, the plate has to be cut out of the scene, which
    // is why it must come out narrower than the scene.
    Control().SetPlateCropEnabled(true);
    Admin({"plate", "CD456", "--pictures", "scene"});
    ASSERT_TRUE(Eventually([&] { return taker.plates.size() == 2; }));
    EXPECT_FALSE(taker.last.plate.isEmpty());
    EXPECT_LT(taker.last.plate.width(), taker.last.scene.width());

    Admin({"plate", "EF789", "--pictures", "address"});
    ASSERT_TRUE(Eventually([&] { return taker.plates.size() == 3; }));
    EXPECT_EQ(taker.last.iByAddress, 1);
    EXPECT_TRUE(taker.last.scene.isEmpty());
    EXPECT_FALSE(taker.last.plate.isEmpty());

    // Face detections come this way too, and are no plates.
    Admin({"plate", "FaceDetect"});
    // Sent second as a marker: when the fourth plate is this one, the detection before it was
    // dropped and is not merely late. It also shows that the name must match in full, since a
    // longer name that starts the same way passes.
    Admin({"plate", "FaceDetectX"});
    ASSERT_TRUE(Eventually([&] { return taker.plates.size() == 4; }));
    EXPECT_EQ(taker.plates.back(), "FaceDetectX");
}

TEST_F(AnprArea, StatesReachTheMonitorWindows)
{
    ASSERT_EQ(Control().OpenANPRMonitor(0, key), WndResult_Ok);
    ASSERT_EQ(Control().OpenANPRMonitor(2, key), WndResult_Ok);
    Admin({"plate-state", "offline"});
    // One text event is due per monitor window, here for windows 0 and 2.
    ASSERT_TRUE(Eventually([&] { return Events(CtrlEvent_AnprStateText).size() == 2; }));
    EXPECT_EQ(Events(CtrlEvent_AnprStateText),
              (QVariantList{QVariantList{0, "Device is offline", {}}, QVariantList{2, "Device is offline", {}}}));

    Admin({"plate-state", "closed"});
    ASSERT_TRUE(Eventually([&] { return !Control().HasLogicChannel(key); }));
    EXPECT_FALSE(Control().IsOpenInWnd(key));
    // Unlike the state text, the drop is reported once for the channel although two windows were
    // showing it.
    EXPECT_EQ(Events(CtrlEvent_AnprMonitorDropped), (QVariantList{QVariantList{0, Sample::Anpr, {}}}));
}

TEST_F(AnprArea, ACameraOfPicturesOpensItsMonitorInALiveWindow)
{
    EXPECT_EQ(Area().OpenANPRMonitorInWnd(-1, {Sample::Anpr}), WndResult_InvalidWnd);
    // An ordinary preview request is enough: the area finds that the camera has pictures and opens
    // a monitor. It is given the channel alone, yet the control later finds it under key, which
    // also holds the session id.
    ASSERT_EQ(Area().OpenPreviewInWnd(1, {Sample::Anpr}), WndResult_Ok);
    CPreviewWnd& wnd = *Area().GetPreviewWnd(1);
    EXPECT_TRUE(wnd.IsANPRPictureMode());
    EXPECT_EQ(wnd.GetWndTip(), "Requesting...");
    EXPECT_TRUE(wnd.IsANPRPicTimerActive());
    EXPECT_TRUE(Control().IsOpenInWnd(key));
    EXPECT_TRUE(Area().IsWndBusy(1, false));
    ASSERT_EQ(Area().OpenPreviewInWnd(3, {Sample::Lobby}), WndResult_Ok);
    EXPECT_TRUE(Area().GetPreviewWnd(3)->HasANPRControl()) << "every live window gets the control the area has";

    // Called directly so that the test need not wait for the timer. The notice is added below the
    // first tip rather than replacing it.
    wnd.OnANPRPicTimeOut();
    EXPECT_EQ(wnd.GetWndTip(), "Requesting...\nNo images");
    // Opened again, it shows the pictures again, not a video the camera does not have.
    EXPECT_EQ(wnd.RestoreVideo(), 0);
    EXPECT_EQ(wnd.GetOpenMode(), OpenMode_AnprMonitor);
    EXPECT_TRUE(wnd.IsANPRPictureMode());
    EXPECT_TRUE(Control().IsOpenInWnd(key));

    // A second window of the camera shares the logic channel; closing both ends it.
    ASSERT_EQ(Area().OpenANPRMonitorInWnd(2, {Sample::Anpr}), WndResult_Ok);
    Area().CloseVideoInWnd(1);
    EXPECT_TRUE(Control().HasLogicChannel(key));
    Area().CloseVideoInWnd(2);
    EXPECT_FALSE(Control().HasLogicChannel(key));
    // The window object outlives its video, so the reference taken before closing is still good
    // here.
    EXPECT_FALSE(wnd.IsANPRPictureMode());
}

TEST_F(AnprArea, AVideoCameraOfPlatesSwitchesToItsPicturesAndBack)
{
    CWindowConfig config;
    config.SetFeatureFlags(Feature_Anpr);
    config.SetWndOptions(WndOption_EventPictures | WndOption_AnprLogicChannel);
    // The new area is built first and then the one from SetUp is destroyed. References from Area()
    // or Control() must therefore be taken after this line, and the spies start again with no
    // events.
    pArea = std::make_unique<Area_t>(Facade(), 1, config);
    const ChannelKey_t entry{Sample::EntryCamera, key.iSessionID};
    // Fetches the preview control anew at each poll and accepts that there may be none yet, since
    // the video starts some time after the open call returns.
    const auto plays = [this] { return Area().GetPreviewControl(0) && Area().GetPreviewControl(0)->IsPlaying(); };

    // A camera of pictures alone has no video to go back to.
    ASSERT_EQ(Area().OpenPreviewInWnd(1, {Sample::Anpr}), WndResult_Ok);
    EXPECT_FALSE(Area().GetPreviewWnd(1)->OffersANPRPictures());

    ASSERT_EQ(Area().OpenPreviewInWnd(0, {Sample::EntryCamera}), WndResult_Ok);
    CPreviewWnd& wnd = *Area().GetPreviewWnd(0);
    ASSERT_TRUE(Eventually(plays));
    EXPECT_TRUE(wnd.OffersANPRPictures());
    // The area hands the camera's plates on to the window that shows its video.
    EXPECT_TRUE(Eventually([&] { return Control().IsOpenInPreview(entry); }));

    // The same menu handler works in both directions. Going to pictures moves the channel from the
    // preview to the monitor side of the control; the second call moves it back, and the video has
    // to start again before the preview is registered.
    wnd.OnMenuAnprPicState();
    EXPECT_TRUE(wnd.IsANPRPictureMode());
    EXPECT_EQ(wnd.GetWndTip(), "Requesting...");
    EXPECT_TRUE(Control().IsOpenInWnd(entry));
    EXPECT_FALSE(Control().IsOpenInPreview(entry));
    EXPECT_TRUE(wnd.OffersANPRPictures());

    wnd.OnMenuAnprPicState();
    EXPECT_FALSE(wnd.IsANPRPictureMode());
    EXPECT_FALSE(Control().IsOpenInWnd(entry));
    ASSERT_TRUE(Eventually(plays));
    EXPECT_TRUE(Eventually([&] { return Control().IsOpenInPreview(entry); }));

    Area().CloseVideoInWnd(0);
    EXPECT_FALSE(Control().HasLogicChannel(entry));
}

TEST_F(AnprArea, AFailedPictureRequestKeepsTheWayBackToVideo)
{
    CWindowConfig config;
    config.SetFeatureFlags(Feature_Anpr);
    config.SetWndOptions(WndOption_EventPictures | WndOption_AnprLogicChannel);
    pArea = std::make_unique<Area_t>(Facade(), 1, config);
    const auto plays = [this] { return Area().GetPreviewControl(0) && Area().GetPreviewControl(0)->IsPlaying(); };
    ASSERT_EQ(Area().OpenPreviewInWnd(0, {Sample::EntryCamera}), WndResult_Ok);
    CPreviewWnd& wnd = *Area().GetPreviewWnd(0);
    ASSERT_TRUE(Eventually(plays));

    Admin({"fail", "anpr"});
    wnd.OnMenuAnprPicState();
    EXPECT_EQ(wnd.GetWndTip(), "Failed to request the video stream");
    EXPECT_FALSE(wnd.IsANPRPicTimerActive());
    // Picture mode stays on after the failure, and the next menu call relies on that: it switches
    // to video because the window still counts as showing pictures.
    EXPECT_TRUE(wnd.IsANPRPictureMode());

    // The menu still offers the video, which comes back.
    Admin({"fail", "anpr", "0"});
    wnd.OnMenuAnprPicState();
    EXPECT_FALSE(wnd.IsANPRPictureMode());
    EXPECT_TRUE(Eventually(plays));
}

TEST(PixmapLoader, APlateIsCutOutOfTheSceneAtItsPlace)
{
    ANPRMonitorLogical::ANPRVehicleInfo_t vehicle;
    vehicle.iPlateLeft = vehicle.iPlateTop = 4096;
    vehicle.iPlateRight = vehicle.iPlateBottom = 6144;
    // Plate positions are fractions of the scene in steps of 1/8192. The left edge is 4096 / 8192
    // * 1920 = 960 and the width (6144 - 4096) / 8192 * 1920 = 480; the same sums on 1080 give 540
    // and 270.
    EXPECT_EQ(PlateRect(vehicle, {1920, 1080}), QRect(960, 540, 480, 270));
    vehicle.iPlateRight = vehicle.iPlateLeft;
    EXPECT_EQ(PlateRect(vehicle, {1920, 1080}).width(), 0);

    ANPRPictureRecord_t record;
    // A record without picture data still yields an event, but one marked as not valid.
    EXPECT_FALSE(ANPRAddPictureEvent(record).bValid);
    QImage scene(1920, 1080, QImage::Format_RGB32);
    scene.fill(Qt::gray);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    scene.save(&buffer, "JPG");
    record.strScene = buffer.data().toStdString();
    record.iSceneSize = int(record.strScene.size());
    record.bCrop = true;
    record.stuVehicle.iPlateLeft = record.stuVehicle.iPlateTop = 4096;
    record.stuVehicle.iPlateRight = record.stuVehicle.iPlateBottom = 6144;
    // The scene is wider than 1000 but 1080 is less than 2000, so it keeps its size. Against 1280
    // x 720 it is larger both ways and is scaled down. The plate is 480 x 270, cut at the scene's
    // full size.
    const ANPRAddPictureEvent event(record, {1000, 2000});
    ASSERT_TRUE(event.bValid);
    EXPECT_EQ(event.platePicture.size(), QSize(480, 270));
    // Scaled only when larger in both directions.
    EXPECT_EQ(event.scenePicture.size(), QSize(1920, 1080));
    EXPECT_EQ(ANPRAddPictureEvent(record, {1280, 720}).scenePicture.size(), QSize(1280, 720));
}

TEST(PixmapLoader, AChannelHasOnePictureOnItsWayAndABoundedQueue)
{
    auto pLoader = std::make_shared<CPixmapLoader>();
    std::mutex mutex;
    std::vector<std::unique_ptr<ANPRAddPictureEvent>> delivered;
    // The sink becomes the owner of the event. It fills the vector that the test reads, so both
    // sides take the mutex.
    pLoader->SetSink([&](ANPRAddPictureEvent* pEvent) {
        const std::lock_guard lock(mutex);
        delivered.emplace_back(pEvent);
    });
    const auto deliveredCount = [&] {
        const std::lock_guard lock(mutex);
        return delivered.size();
    };

    ANPRPictureRecord_t record;
    record.strChannelId = "cam";
    record.iSessionId = 1;
    record.bByAddress = true;
    const std::string strKey = CPixmapLoader::MakeTaskKey("cam", 1);
    EXPECT_EQ(strKey, "PixmapLoader1cam");
    // Nothing releases the first picture, so one of the 40 requests is delivered and the rest
    // cannot pile up beyond the limit checked below.
    for (int i = 0; i < 40; ++i)
        pLoader->LoadPicture(record);
    ASSERT_TRUE(QTest::qWaitFor([&] { return deliveredCount() == 1; }, 5000));
    EXPECT_LE(Common::CMessageLoopPoolForSDK::GetInstance()->GetTaskCount(strKey), CPixmapLoader::MaxQueuedTasks + 1);

    // Releasing the picture lets the next one come at once.
    {
        const std::lock_guard lock(mutex);
        // Destroys the event but leaves its empty slot in the vector, so the next delivery raises
        // the count from 1 to 2.
        delivered.front().reset();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return deliveredCount() == 2; }, 5000));

    // A stopped channel gets nothing more, and the loader may go while a task waits.
    pLoader->MarkStopped("cam", 1);
    pLoader->WakeWaiter("cam", 1);
    // The sink refers to locals of this test, so it is removed before they go out of scope.
    pLoader->SetSink({});
    pLoader.reset();
    QTest::qWait(200);
    const std::lock_guard lock(mutex);
    EXPECT_EQ(delivered.size(), 2u);
}

TEST(PixmapLoader, EachAreaStopsOnlyItsOwnChannels)
{
    auto pOne = std::make_shared<CPixmapLoader>();
    auto pOther = std::make_shared<CPixmapLoader>();
    pOne->MarkStopped("cam", 1);
    // Both loaders are asked about the same channel and session, so the stop mark must belong to
    // the loader and not to the shared task key.
    EXPECT_TRUE(pOne->IsStopped("cam", 1));
    EXPECT_FALSE(pOther->IsStopped("cam", 1));

    // The other area's picture still comes after the first loader has gone.
    std::atomic<int> iDelivered{0};
    pOther->SetSink([&](ANPRAddPictureEvent* pEvent) {
        delete pEvent;
        ++iDelivered;
    });
    pOne.reset();
    ANPRPictureRecord_t record;
    record.strChannelId = "cam";
    record.iSessionId = 1;
    record.bByAddress = true;
    pOther->LoadPicture(record);
    EXPECT_TRUE(QTest::qWaitFor([&] { return iDelivered == 1; }, 5000));
    // iDelivered is destroyed before pOther, so the sink that refers to it has to go first.
    pOther->SetSink({});
}

TEST_F(AnprArea, ABurstOfPlatesAndAClosedMonitorLeaveTheClientWell)
{
    PictureTaker_t taker(Control(), true);
    ASSERT_EQ(Control().OpenANPRMonitor(0, key), WndResult_Ok);
    for (int i = 0; i < 30; ++i)
        Admin({"plate", "P" + std::to_string(i)});
    ASSERT_TRUE(Eventually([&] { return taker.plates.size() == 1; }));
    // The GUI keeps the first picture: the others wait.
    QTest::qWait(300);
    EXPECT_EQ(taker.plates.size(), 1u);

    // Closing in mid-burst stops the rest.
    Control().CloseANPRMonitor(0, key);
    taker.kept.clear();
    QTest::qWait(300);
    EXPECT_EQ(taker.plates.size(), 1u);
    // The area's destructor calls UnInit again in TearDown, so a second call has to be harmless.
    Area().UnInit();
}

} // namespace
