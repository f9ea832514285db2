#include "VideoPlayer/PlayerPanelTest.h"

#include "MonitorUI/UI/VideoPlayer/EventControl.h"
#include "MonitorUI/UI/VideoPlayer/PlayerWnd.h"
#include "WindowModule/ANPR/PixmapLoader.h"
#include "WindowModule/Control/PreviewControl.h"
#include "WindowModule/Detection/DetectionEventControl.h"
#include "WindowModule/Door/CapturePicWgt.h"
#include "WindowModule/Door/DoorEventInfo.h"
#include "WindowModule/Door/DoorWnd.h"
#include "WindowModule/UVSS/UVSSControl.h"
#include "WindowModule/UVSS/UVSSWnd.h"
#include "WindowModule/Window/PreviewWnd.h"
#include "WindowModule/WindowConfig.h"
#include "WindowModule/WindowManager/WindowManager.h"
#include "facade/TimeTemplateModel.h"
#include "support/FacadeTest.h"
#include "support/SampleChannels.h"
#include "widgets/Skin.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace MonitorUI;
using namespace WindowModule;

TEST(CleanPictureNameTest, KeepsTheLastElementWithoutForbiddenCharacters)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"picture.jpg", ""},
        {"http://site/pics/a b?c.jpg", "abc.jpg"},
        {"http://site/pics\\dir\\car|1*<2>:\"x\".jpg", "car12x.jpg"},
        {"http://site/pics/", ""},
    };
    for (const auto& [szUrl, szName] : cases)
        EXPECT_EQ(CleanPictureName(szUrl), szName) << szUrl;
}

namespace {

/// A panel as the hosts set it up, shown, so that its windows can show covers.
class CEventControlTest : public CPlayerPanelTest
{
protected:
    void SetUp() override
    {
        CPlayerPanelTest::SetUp();
        MakePanel(PanelMode_Live, WndType_Preview, PanelBar_NoRecordProgress);
    }

    /// Asks the panel for its own picture control, with these controls bound.
    void BindControls(quint32 uFeatures, quint32 uOptions)
    {
        CWindowConfig config = *Manager().GetWindowConfig();
        config.SetFeatureFlags(uFeatures);
        config.SetWndOptions(uOptions);
        m_pPlayer->SetWindowConfig(config);
        m_pPlayer->InitEventControl();
    }

    void SetEventPictures(bool bOn)
    {
        CWindowConfig config = *Manager().GetWindowConfig();
        config.SetWndOptions(bOn ? quint32(WndOption_EventPictures) : 0u);
        m_pPlayer->SetWindowConfig(config);
    }

    /// A door event without a picture address shows the placeholder, which is there at once.
    void RaiseDoorEvent(const char* szDoor)
    {
        const DoorEventInfo info{"Ann Lee", 1, "Front Door", "05-01 10:00:00", ""};
        emit Manager().SignalControlGeneralEvent(NoWndIndex, CtrlEvent_DoorEvent,
                                                 ChannelInfoToList({szDoor, Manager().CurrentSession()}),
                                                 DoorEventInfoToList(info));
    }

    /// Over the picture, so it shows once the first frame is there.
    static bool ShowsPicture(const CBaseVideoWnd* pWnd)
    {
        const CCapturePicWgt* pCover = pWnd ? pWnd->GetCaptureWidget() : nullptr;
        return pCover && pCover->isVisible() && pCover->GetShowState() == CaptureShow_Picture;
    }

};

TEST_F(CEventControlTest, ADoorEventShowsInTheLiveWindowOfTheDoorAndInItsDoorWindow)
{
    EXPECT_FALSE(m_pPlayer->GetEventControl());
    ASSERT_EQ(m_pPlayer->OpenVideo(0, {Sample::FrontDoor, -1}, 0), 0);
    ASSERT_TRUE(m_pPlayer->GetEventControl());
    ASSERT_TRUE(
        Eventually([&] { return Manager().GetPreviewControl(0) && Manager().GetPreviewControl(0)->IsPlaying(); }));
    ASSERT_EQ(Manager().OpenDoorWndAt(1, {Sample::FrontDoor, -1}, 0, false), 0);
    // A camera that does not stand for the door hears nothing of it.
    ASSERT_EQ(m_pPlayer->OpenVideo(2, {Sample::Corridor, -1}, 0), 0);

    RaiseDoorEvent(Sample::FrontDoor);

    CPreviewWnd* pLive = Manager().GetPreviewWnd(0);
    ASSERT_TRUE(Eventually([&] { return ShowsPicture(pLive); }));
    EXPECT_TRUE(qobject_cast<CDoorCapturePicWgt*>(pLive->GetCaptureWidget()));
    CDoorWnd* pDoor = Manager().GetDoorWnd(1);
    ASSERT_TRUE(pDoor && pDoor->GetCaptureCover());
    EXPECT_EQ(pDoor->GetCaptureCover()->GetShowState(), CaptureShow_Picture);
    EXPECT_FALSE(Manager().GetPreviewWnd(2) && Manager().GetPreviewWnd(2)->GetCaptureWidget());

    // The picture goes after five seconds.
    EXPECT_TRUE(Eventually([&] { return !ShowsPicture(pLive); }));
}

TEST_F(CEventControlTest, ABoundDoorControlHoldsTheTimeTemplatesUntilUnInit)
{
    auto& templates = Vicore::CTimeTemplateModelManager::Instance();
    const int iHolders = templates.GetUserCount();
    BindControls(Feature_Door, WndOption_EventPictures);
    EXPECT_EQ(templates.GetUserCount(), iHolders + 1);
    EXPECT_TRUE(templates.GetModel());
    m_pPlayer->GetEventControl()->UnInit();
    m_pPlayer->GetEventControl()->UnInit();
    EXPECT_EQ(templates.GetUserCount(), iHolders) << "released once";
}

TEST_F(CEventControlTest, WithoutEventPicturesNoDoorPictureShows)
{
    ASSERT_EQ(m_pPlayer->OpenVideo(0, {Sample::FrontDoor, -1}, 0), 0);
    ASSERT_TRUE(
        Eventually([&] { return Manager().GetPreviewControl(0) && Manager().GetPreviewControl(0)->IsPlaying(); }));
    SetEventPictures(false);
    RaiseDoorEvent(Sample::FrontDoor);
    EXPECT_FALSE(Manager().GetPreviewWnd(0)->GetCaptureWidget());

    SetEventPictures(true);
    RaiseDoorEvent(Sample::FireExit);
    EXPECT_FALSE(Manager().GetPreviewWnd(0)->GetCaptureWidget());
}

/// Detections reach only the windows that subscribe to their channel and kind.
class CDetectionPictureTest : public CEventControlTest
{
protected:
    void SetUp() override
    {
        CEventControlTest::SetUp();
        BindControls(Feature_Detection, WndOption_EventPictures);
        ASSERT_EQ(m_pPlayer->OpenVideo(0, {Sample::Plaza, -1}, 0), 0);
        ASSERT_EQ(m_pPlayer->OpenVideo(1, {Sample::Corridor, -1}, 0), 0);
        ASSERT_TRUE(Eventually([&] { return Manager().GetPreviewControl(0)->IsPlaying(); }));
        Detections().SetWndEntry(0, {Sample::Plaza});
        Detections().SetWndEntry(1, {Sample::Corridor, true});

        ASSERT_TRUE(m_dir.isValid());
        m_strPicture = m_dir.filePath("target.jpg");
        QImage image(60, 120, QImage::Format_RGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(m_strPicture, "JPEG"));
    }

    CDetectionEventControl& Detections() const { return *Manager().GetAreaControl<CDetectionEventControl>(); }

    Vicore::PicDownLoadInfo_t Finished(const char* szChannel, int iSequence) const
    {
        Vicore::PicDownLoadInfo_t info;
        info.strLocalPath = m_strPicture;
        info.iSequence = iSequence;
        info.varChannelId = QString(szChannel);
        info.varKind = int(DeviceFuncLogical::DetectionKind_e::Person);
        return info;
    }

    QTemporaryDir m_dir;
    QString m_strPicture;
};

TEST_F(CDetectionPictureTest, OnlyItsOwnDownloadsAndCachedPicturesShow)
{
    CEventControl& control = *m_pPlayer->GetEventControl();
    // Another panel's download.
    control.OnTargetEventPicDownloadFinish(Finished(Sample::Plaza, 4711), 0);
    EXPECT_FALSE(Manager().GetPreviewWnd(0)->GetCaptureWidget());

    // A cached picture comes without a request of this control.
    control.OnTargetEventPicDownloadFinish(Finished(Sample::Plaza, 4711), 1);
    CPreviewWnd* pWnd = Manager().GetPreviewWnd(0);
    ASSERT_TRUE(pWnd->GetCaptureWidget());
    EXPECT_EQ(pWnd->GetCaptureWidget()->GetShowState(), CaptureShow_Picture);
    EXPECT_EQ(pWnd->GetCaptureWidget()->GetHostKind(), CaptureHost_Playback);

    // The window that turned persons off, and one that closed meanwhile, get nothing.
    control.OnTargetEventPicDownloadFinish(Finished(Sample::Corridor, 4711), 1);
    EXPECT_FALSE(Manager().GetPreviewWnd(1)->GetCaptureWidget());
    Detections().RemoveWnd(0);
    pWnd->HideCaptureWidget();
    control.OnTargetEventPicDownloadFinish(Finished(Sample::Plaza, 4711), 1);
    EXPECT_FALSE(pWnd->GetCaptureWidget());
}

TEST_F(CDetectionPictureTest, ADetectionWhosePictureIsCachedShowsAtOnce)
{
    DeviceFuncLogical::DetectionInfo_t detection;
    detection.strChannelId = Sample::Plaza;
    detection.strPictureUrl = "http://127.0.0.1:9/targets/person%201.jpg";
    detection.llTime = 1700000000;
    const QString strCached =
        QString::fromStdString(CDetectionEventControl::GetLocalPicPathByUrl(detection.strPictureUrl));
    ASSERT_FALSE(strCached.isEmpty());
    QDir().mkpath(QFileInfo(strCached).path());
    QFile::remove(strCached);
    ASSERT_TRUE(QFile::copy(m_strPicture, strCached));

    emit Detections().SgnNotifyDetectionEvent(int(DeviceFuncLogical::DetectionKind_e::Person), &detection, 0,
                                              Manager().CurrentSession());
    EXPECT_TRUE(Eventually([&] { return ShowsPicture(Manager().GetPreviewWnd(0)); }));
    EXPECT_FALSE(Manager().GetPreviewWnd(1)->GetCaptureWidget());
    QFile::remove(strCached);
}

} // namespace

namespace {

/// A plate picture of the channel whose release is counted.
WindowModule::ANPRAddPictureEvent* NewPlateEvent(const char* szChannel, int& iReleased)
{
    QImage plate(120, 40, QImage::Format_RGB32);
    plate.fill(Qt::yellow);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    plate.save(&buffer, "JPEG");
    WindowModule::ANPRPictureRecord_t record;
    record.strPlate = bytes.toStdString();
    record.iPlateSize = bytes.size();
    record.strChannelId = szChannel;
    auto* pEvent = new WindowModule::ANPRAddPictureEvent(record);
    pEvent->SetOnRelease([&iReleased] { ++iReleased; });
    return pEvent;
}

TEST_F(CEventControlTest, APlatePictureShowsInTheWindowsOfItsChannelAndIsReleased)
{
    BindControls(Feature_Anpr, WndOption_EventPictures);
    ASSERT_EQ(m_pPlayer->OpenVideo(0, {Sample::Corridor, -1}, 0), 0);
    ASSERT_TRUE(Eventually([&] { return Manager().GetPreviewControl(0)->IsPlaying(); }));

    int iReleased = 0;
    m_pPlayer->GetEventControl()->OnANPRAddPictureEventThis(NewPlateEvent(Sample::Corridor, iReleased));
    EXPECT_EQ(iReleased, 1); // nobody takes it on, so the channel's next picture may come
    CPreviewWnd* pWnd = Manager().GetPreviewWnd(0);
    ASSERT_TRUE(pWnd->GetCaptureWidget());
    EXPECT_EQ(pWnd->GetCaptureWidget()->GetHostKind(), CaptureHost_Live);

    // Also a control that has let its area go frees what still arrives.
    CEventControl unbound;
    unbound.OnANPRAddPictureEventThis(NewPlateEvent(Sample::Corridor, iReleased));
    EXPECT_EQ(iReleased, 2);
}

} // namespace

namespace {

// What the site raises reaches the windows of its channel.

TEST_F(CEventControlTest, ADoorEventOfTheSiteShowsItsPictureOnTheDoorsCamera)
{
    ASSERT_EQ(m_pPlayer->OpenVideo(0, {Sample::FrontDoor, -1}, 0), 0);
    ASSERT_TRUE(Eventually([&] { return Manager().GetPreviewControl(0)->IsPlaying(); }));
    // The person's photo is fetched first, and shown once it is there.
    Admin({"door-event", "card", "--channel", Sample::FrontDoor, "--person", "P1001"});
    EXPECT_TRUE(Eventually([&] { return ShowsPicture(Manager().GetPreviewWnd(0)); }));
}

TEST_F(CEventControlTest, AFaceTheSiteSeesReplacesTheCamerasPlaceholderWithItsPicture)
{
    BindControls(Feature_Face, WndOption_EventPictures);
    ASSERT_EQ(m_pPlayer->OpenVideo(0, {Sample::Lobby, -1}, 0), 0);
    CPreviewWnd* pLive = Manager().GetPreviewWnd(0);
    // Until the first face the corner shows what is to come there.
    ASSERT_TRUE(Eventually([&] {
        return pLive->GetCaptureWidget() && pLive->GetCaptureWidget()->GetShowState() == CaptureShow_Placeholder;
    }));
    const auto* pPicture = pLive->GetCaptureWidget()->findChild<QLabel*>("lbPicture");
    ASSERT_TRUE(pPicture);
    const QImage placeholder = pPicture->pixmap(Qt::ReturnByValue).toImage();

    Admin({"detect", "face", "--channel", Sample::Lobby});
    ASSERT_TRUE(Eventually([&] { return ShowsPicture(pLive); }));
    const QImage face = pPicture->pixmap(Qt::ReturnByValue).toImage();
    EXPECT_FALSE(face.isNull());
    EXPECT_NE(face, placeholder);
}

TEST_F(CEventControlTest, AVehicleAtAnEntranceShowsItsPlateOnTheEntrancesCamera)
{
    BindControls(Feature_Entrance, WndOption_EventPictures);
    ASSERT_EQ(m_pPlayer->OpenVideo(0, {Sample::EntryCamera, -1}, 0), 0);
    ASSERT_EQ(m_pPlayer->OpenVideo(1, {Sample::Corridor, -1}, 0), 0);
    ASSERT_TRUE(Eventually([&] { return Manager().GetPreviewControl(0)->IsPlaying(); }));
    Admin({"capture", "AB123"});
    EXPECT_TRUE(Eventually([&] { return ShowsPicture(Manager().GetPreviewWnd(0)); }));
    EXPECT_FALSE(Manager().GetPreviewWnd(1)->GetCaptureWidget());
}

TEST_F(CEventControlTest, AScanShowsInTheScannersWindowAndIsHandedOn)
{
    BindControls(Feature_Uvss, WndOption_EventPictures);
    SiteChannelInfo_t scanner{Sample::Scanner, -1};
    ASSERT_EQ(Manager().OpenUVSSWndAt(0, scanner), WndResult_Ok);
    const auto* pWnd = qobject_cast<CUVSSWnd*>(Manager().GetWnd(0));
    ASSERT_TRUE(pWnd);
    const QSignalSpy relayed(m_pPlayer->GetEventControl(), &CEventControl::sgnUVSSBottomDetectionNotify);

    Admin({"scan", "AB123"});
    EXPECT_TRUE(Eventually([&] { return relayed.count() == 1; }));
    EXPECT_TRUE(Eventually([&] { return pWnd->GetPicturePath() != CUVSSWnd::PlaceholderPath(); }));
}

} // namespace
