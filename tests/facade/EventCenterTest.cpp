/*
 * Checks the event centres that turn site notices into Qt signals for the user interface, and the
 * pictures fetched through them. Most tests connect a lambda or a signal spy to a singleton
 * centre, let Admin cause an event at the site, and run the event loop until it has arrived. Some
 * centres must be switched on with Init and off with UnInit around this. Picture requests return a
 * start code at once and deliver their outcome later by signal.
 */
#include "base/Str.h"
#include "site/pictures/Pictures.h"
#include "support/FacadeTest.h"
#include "support/SampleChannels.h"

#include <QImage>
#include <QSignalSpy>

using namespace Vicore;

class EventCenter : public CFacadeTest
{
protected:
    QString Url(const std::string& name) const
    {
        return QString::fromStdString(GetSite().Module<Site::CPictures>().Url(name));
    }

    // The context object of the lambda connections: the centres are singletons that outlive a
    // test, and destroying this object with the fixture cuts the connections.
    QObject m_receiver;
};

TEST_F(EventCenter, WorksOnTheGuiThreadFromTheFirstInitToTheLastUnInit)
{
    CDoorEventCenterManager& manager = CDoorEventCenterManager::Instance();
    CDoorEventCenter& centre = *manager.GetDoorEventCenter();
    int events = 0;
    const auto count = [&](AccessControlLogical::DoorEvent_t* pEvent) {
        EXPECT_EQ(QThread::currentThread(), qApp->thread());
        EXPECT_EQ(pEvent->strChannelId, Sample::FrontDoor);
        ++events;
    };
    // A direct connection runs the lambda in the emitting thread. Otherwise Qt could queue the
    // call over to the receiver's thread, and the thread check would pass wherever the signal came
    // from.
    QObject::connect(&centre, &CDoorEventCenter::SignalDoorEvent, &m_receiver, count, Qt::DirectConnection);
    // Returns the events of this one call and sets the counter back to zero for the next.
    const auto heard = [&] {
        Admin({"door-event", "verify"});
        Settle();
        return std::exchange(events, 0);
    };

    // Init and UnInit are counted. This surplus UnInit must not push the count below zero: two
    // Inits then make 2 and still deliver an event once, one UnInit leaves 1 and events go on, the
    // next reaches 0 and they stop. Had the count begun at -1, the third check would hear nothing.
    manager.UnInit();
    EXPECT_EQ(heard(), 0);
    manager.Init();
    manager.Init();
    EXPECT_EQ(heard(), 1);
    manager.UnInit();
    EXPECT_EQ(heard(), 1);
    manager.UnInit();
    EXPECT_EQ(heard(), 0);
}

TEST_F(EventCenter, NamesAlarmsAndFollowsARenamedType)
{
    CAlarmType& types = CAlarmType::Instance();
    QString name;
    QObject::connect(&CAlarmCenterForUI::Instance(), &CAlarmCenterForUI::sgnAlarmEvent, &m_receiver,
                     [&](const CAlarmEvent* pEvent) {
                         // The name is looked up as the alarm arrives, so the rename sent just
                         // before must already have taken effect.
                         name = types.CovertAlarmNameByType(pEvent->GetEventInfo().iAlarmType, -1);
                         EXPECT_EQ(pEvent->GetLinkCameraCount(), 3);
                     });
    CAlarmCenterForUI::Instance().Init();
    Admin({"alarm-type", "303", "Trespassing"});
    Admin({"alarm", "intrusion"});
    Settle();
    CAlarmCenterForUI::Instance().UnInit();
    EXPECT_EQ(name, "Trespassing");

    EXPECT_TRUE(types.IsFaceRepositoryAlarm(AlarmLogical::AlarmType::Stranger, -1));
    EXPECT_TRUE(types.IsAccessAlarm(AlarmLogical::AlarmType::DoorForcedOpen, -1));
    EXPECT_FALSE(types.IsAccessAlarm(AlarmLogical::AlarmType::Intrusion, -1));
    // An unknown type gives an empty name, not a substitute text.
    EXPECT_EQ(types.CovertAlarmNameByType(987654, -1), "");
}

TEST_F(EventCenter, DownloadsAPictureOnceAndReportsAMissingOne)
{
    CEntranceEventCenter& centre = *CEntranceEventCenterManager::Instance().GetEventCenter();
    QSignalSpy finished(&centre, &CEntranceEventCenter::SignalEventPicDownloadFinish);
    PicDownLoadInfo_t picture;
    // Without a URL the request is refused at once.
    EXPECT_EQ(centre.DownloadPicByUrl(picture), PicDownload::Refused);

    picture.strUrl = Url("plate-CV1001");
    picture.iPictureKind = 4;
    ASSERT_EQ(centre.DownloadPicByUrl(picture), PicDownload::Started);
    ASSERT_TRUE(finished.wait(NoticeTimeoutMs));
    // The signal hands the request back, so a caller can match the result by its own kind and
    // sequence.
    EXPECT_EQ(finished[0][0].value<PicDownLoadInfo_t>().iPictureKind, 4);
    EXPECT_EQ(finished[0][0].value<PicDownLoadInfo_t>().iSequence, picture.iSequence);
    EXPECT_FALSE(QImage(centre.GetLocalPlatePicUrl(picture.strUrl)).isNull());
    EXPECT_EQ(centre.DownloadPicByUrl(picture), PicDownload::AlreadyLocal);

    picture.strUrl = Url("missing");
    // That the picture is missing is not known at the start, so the call reports Started and the
    // failure follows by signal.
    ASSERT_EQ(centre.DownloadPicByUrl(picture), PicDownload::Started);
    ASSERT_TRUE(finished.wait(NoticeTimeoutMs));
    // Index 1 is the second emission, which also shows that the AlreadyLocal answer above sent no
    // signal.
    EXPECT_EQ(finished[1][1].toInt(), PicDownload::Failed);
}

TEST_F(EventCenter, ShowsAFaceOnceItsPictureIsOnDisk)
{
    CFaceEventCenterManager& manager = CFaceEventCenterManager::Instance();
    CFaceEventCenter& centre = *manager.GetEventCenter();
    // The centre does not fetch the picture unasked: the receiver of the face event requests it,
    // and sgnShowLatestFace follows when it is there.
    QObject::connect(&centre, &CFaceEventCenter::sgnFaceEvent, &m_receiver,
                     [&](CFaceEvent* pEvent) { centre.DownloadFacePicture(pEvent); });
    QSignalSpy shown(&centre, &CFaceEventCenter::sgnShowLatestFace);
    manager.Init();
    Admin({"detect", "face"});
    ASSERT_TRUE(shown.wait(NoticeTimeoutMs));
    manager.UnInit();

    const auto face = shown[0][0].value<DeviceFuncLogical::FaceInfo_t>();
    EXPECT_EQ(face.strChannelId, Sample::Lobby);
    EXPECT_FALSE(QImage(QString::fromStdString(face.strLocalPath)).isNull());
}

TEST_F(EventCenter, FetchesAPlateIntoMemory)
{
    CAnprEventCenterManager& manager = CAnprEventCenterManager::Instance();
    CAnprEventCenter& centre = *manager.GetApnrEventCenter();
    std::vector<Quellix::DownloadDevicePicResp> pictures;
    QObject::connect(&centre, &CAnprEventCenter::SignalDownloadDevPicResult, &m_receiver,
                     [&](const auto& param) { centre.GetDevicePicResp(param, pictures); });
    manager.Init();
    PicDownLoadInfo_t request;
    // This centre is given the URL in Base64, unlike the entrance centre above, which takes it
    // plain.
    request.strUrl = QString::fromStdString(Common::enBase64(Url("plate-CV1001").toStdString()));
    request.iPictureKind = 2;
    EXPECT_EQ(centre.DownloadPicByUrl(request), PicDownload::Started);
    Settle();
    manager.UnInit();

    ASSERT_EQ(pictures.size(), 1u);
    // The requested picture kind 2 comes back as the type of the response.
    EXPECT_EQ(pictures[0].iType, 2);
    // The picture is decoded straight from the response's bytes; no local file is involved.
    EXPECT_FALSE(QImage::fromData(QByteArray::fromStdString(pictures[0].strData)).isNull());
}

TEST_F(EventCenter, ReportsTheBatteryOfTheObservedDeviceOnly)
{
    CDeviceCommunicationManager& manager = CDeviceCommunicationManager::GetInstance();
    const auto pObserver = std::make_shared<CDeviceCommunicationObserver>();
    QSignalSpy reports(pObserver.get(), &CDeviceCommunicationObserver::sngUpdateDeviceCommunication);
    pObserver->SetDevice(Sample::BatteryCamera, -1);
    manager.Register(pObserver);
    // The device that nobody observes is asked first; its answer must not reach the observer, so
    // one report remains from two queries.
    manager.QueryDeviceExtCommunicationInfo(Sample::SleepingCamera, -1);
    manager.QueryDeviceExtCommunicationInfo(Sample::BatteryCamera, -1);
    Settle();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0][0].value<RemoteConfigLogical::DeviceCommuicaTionInfo_t>().iPowerLevel, 64);
}
