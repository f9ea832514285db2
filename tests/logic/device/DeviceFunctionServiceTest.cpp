#include "api/device/DeviceFunctionManager.h"
#include "api/fishdome/FishDomeComponent.h"
#include "logic/video/SearchFrames.h"
#include "site/device/PtzCameras.h"
#include "site/pictures/Pictures.h"
#include "support/SampleChannels.h"
#include "support/SiteTest.h"

#include <QBuffer>
#include <QImage>

using namespace DeviceFuncLogical;

class DeviceFunctionService : public CSiteTest
{
protected:
    IDeviceFunctionManager& Functions() const { return *Manager<IDeviceFunctionManager>(); }
    std::shared_ptr<IDeviceFunction> Devices() const { return Functions().GetDeviceFunction(-1); }
};

TEST_F(DeviceFunctionService, KeepsVolumesAndGroupsAudioFilesByName)
{
    CNoticeRecorder notices(Devices());
    Devices()->SetVolume({Sample::YardSpeaker, VolumeUnchanged, 9}, -1);
    Devices()->SetVolume({Sample::YardSpeaker, 11, VolumeUnchanged}, -1);
    EXPECT_EQ(notices.Take(DeviceNotice_e::VolumeSet).iResult, 0);
    const auto refused = notices.Take(DeviceNotice_e::VolumeSet);
    EXPECT_EQ(std::tie(refused.iResult, refused.eVolumeKind),
              std::tuple(ResultCode::InvalidParameter, VolumeKind_e::Microphone));
    Devices()->RequestVolume(Sample::YardSpeaker, -1);
    const auto volume = notices.Take(DeviceNotice_e::Volume);
    EXPECT_EQ(std::tie(volume.iMicrophoneVolume, volume.iSpeakerVolume), std::tuple(4, 9));

    Admin({"device-offline", "1000063"});
    Devices()->RequestAudioFileGroups({Sample::YardSpeaker, Sample::LobbySpeaker, Sample::FaultySpeaker}, -1);
    EXPECT_EQ(notices.Take(DeviceNotice_e::AudioFileGroups).iResult, 0);
    const AudioFileGroup_t shared = Devices()->GetAudioFileGroups().at(0);
    EXPECT_EQ(shared.strName, "Closing time.wav");
    EXPECT_EQ(shared.vecEntries.size(), 2u);
}

TEST_F(DeviceFunctionService, StopsOnlyARemoteRecordingThatRuns)
{
    CNoticeRecorder notices(Devices());
    Devices()->StartRemoteRecord(Sample::Lobby, 2);
    EXPECT_EQ(notices.Take(DeviceNotice_e::RemoteRecordStarted).iStreamType, 2);
    for (const int result : {ResultCode::Success, ResultCode::RemoteRecordNotRunning}) {
        Devices()->StopRemoteRecord(Sample::Lobby, 2);
        EXPECT_EQ(notices.Take(DeviceNotice_e::RemoteRecordStopped).iResult, result);
    }
}

TEST_F(DeviceFunctionService, ListsOnlyLinkedCamerasThatTheUserMaySee)
{
    using Ids = std::vector<std::string>;
    EXPECT_EQ(Devices()->GetLinkedChannels(Sample::FrontDoor), Ids{Sample::Lobby});
    EXPECT_EQ(Devices()->GetLinkedChannels(Sample::DoorStation), Ids{Sample::Lobby});
    EXPECT_EQ(Devices()->GetLinkedChannels(Sample::Lobby), Ids{}) << "a speaker is no camera";
    EXPECT_EQ(Functions().GetPosAccess(-1)->GetLinkChannels(Sample::Pos), Ids{Sample::ShopTill});
    Admin({"deny-channel", Administrator, Sample::ShopTill});
    EXPECT_EQ(Functions().GetPosAccess(-1)->GetLinkChannels(Sample::Pos), Ids{});
}

TEST_F(DeviceFunctionService, FindsTargetsInPixelsOfThePictureSent)
{
    const auto pTargets = Functions().GetTargetAccess(-1);
    CNoticeRecorder notices(pTargets);
    std::string jpeg = Site::CPictures::Draw("scene");
    const auto search = [&](const char* channel, int size) {
        pTargets->StartTargetSearch({jpeg.data(), size, channel}, -1);
        return notices.Take(TargetNotice_e::SearchResult);
    };
    const auto found = pTargets->GetTargetSearchResult(search(Sample::Plaza, int(jpeg.size())).iSequence);
    ASSERT_EQ(found.size(), 3u);
    const auto rect = [&](int i) {
        return QRect(QPoint(found[i].iLeft, found[i].iTop), QPoint(found[i].iRight, found[i].iBottom));
    };
    EXPECT_TRUE(QRect(0, 0, 1280, 720).contains(rect(0)) && rect(0).height() > 100 && rect(0).contains(rect(1)));

    EXPECT_EQ(search(Sample::SideStreet, int(jpeg.size())).iResult, ResultCode::TargetSearchUnsupported);
    EXPECT_EQ(search(Sample::Plaza, 0).iResult, ResultCode::InvalidParameter);
}

TEST_F(DeviceFunctionService, KnowsTheCapturedFrameOfACameraInASearchThatNamesNone)
{
    const auto pTargets = Functions().GetTargetAccess(-1);
    CNoticeRecorder notices(pTargets);
    const auto picture = [](const char* motif) {
        return QImage::fromData(QByteArray::fromStdString(Site::CPictures::Draw(motif)), "JPG");
    };
    Logic::CSearchFrames::Instance().Remember(picture("scene"), Sample::Plaza);
    const auto found = [&](const QImage& sent) {
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        sent.save(&buffer, "JPG", 98);
        pTargets->StartTargetSearch({jpeg.data(), int(jpeg.size()), ""}, -1);
        return pTargets->GetTargetSearchResult(notices.Take(TargetNotice_e::SearchResult).iSequence).size();
    };
    // The search sends the frame smaller and encoded anew.
    EXPECT_EQ(found(picture("scene").scaled(960, 540, Qt::KeepAspectRatio, Qt::SmoothTransformation)), 3u);
    EXPECT_EQ(found(picture("vehicle")), 1u) << "a picture that no camera captured gets the default answer";
}

TEST_F(DeviceFunctionService, AnswersAFrameOfASampleSceneWithTheTargetsThatItShows)
{
    const auto pTargets = Functions().GetTargetAccess(-1);
    CNoticeRecorder notices(pTargets);
    const QImage frame = QImage::fromData(QByteArray::fromStdString(Site::CPictures::Draw("person-Lobby")), "JPG");
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    frame.save(&buffer, "JPG", 98);
    const auto search = [&](const char* device) {
        pTargets->StartTargetSearch({jpeg.data(), int(jpeg.size()), device}, -1);
        return pTargets->GetTargetSearchResult(notices.Take(TargetNotice_e::SearchResult).iSequence);
    };
    const auto types = [](const std::vector<TargetSearchResult_t>& found) {
        std::vector<TargetType_e> kinds;
        for (const TargetSearchResult_t& target : found)
            kinds.push_back(target.eType);
        return kinds;
    };

    const std::vector<Site::TargetArea_t> shown = {{TargetType_e::Body, QRectF(0.25, 0.5, 0.5, 0.25)},
                                                   {TargetType_e::Face, QRectF(0.4, 0.5, 0.1, 0.05)}};
    Logic::CSearchFrames::Instance().Remember(frame, Sample::Lobby, shown);
    const auto found = search("");
    ASSERT_EQ(types(found), (std::vector{TargetType_e::Body, TargetType_e::Face}));
    EXPECT_EQ(QRect(QPoint(found[0].iLeft, found[0].iTop), QPoint(found[0].iRight, found[0].iBottom)),
              QRect(QPoint(50, 200), QPoint(150, 300)));
    EXPECT_EQ(types(search("1000002")).size(), 2u) << "a search that names the frame's camera";
    EXPECT_EQ(types(search("1000003")), std::vector{TargetType_e::Vehicle}) << "another camera's frame";

    Logic::CSearchFrames::Instance().Remember(frame, Sample::StoreRoom, std::vector<Site::TargetArea_t>{});
    EXPECT_TRUE(search("").empty()) << "an empty room holds no vehicle";
    Logic::CSearchFrames::Instance().Remember(frame, Sample::Plaza, shown);
    EXPECT_EQ(search("").size(), 3u) << "a camera's own annotation comes first";
}

TEST_F(DeviceFunctionService, PassesOnReceiptsAndTrackingPoints)
{
    CNoticeRecorder receipts(Functions().GetPosAccess(-1));
    Admin({"receipt"});
    // A receipt opens with the till's start line.
    EXPECT_EQ(receipts.Take(PosNotice_e::Receipt).vecRecords.at(0).strEventCode, "1");
    const PosEventRecord_t line = receipts.Take(PosNotice_e::Receipt).vecRecords.at(0);
    EXPECT_EQ(std::tie(line.strPosChannelId, line.strItemName), std::tuple(Sample::Pos, "Coffee"));
    EXPECT_EQ(Functions().GetPosAccess(-1)->GetPosEventNames()[std::stoi(line.strEventCode)], "Item");

    CNoticeRecorder notices(Devices());
    Admin({"track", "1"});
    Settle();
    Devices()->SubscribeChannel(Sample::YardPtz);
    Admin({"track", "2"});
    EXPECT_EQ(notices.Take(DeviceNotice_e::TrackingPoint).iTargetId, 2);
}

TEST_F(DeviceFunctionService, AimsTheDomeOfAFisheye)
{
    const auto pLinks = Manager<FishDomeLogical::IFishDomeComponent>()->GetFishDome(-1);
    FishDomeLogical::FishDomeLink_t link;
    ASSERT_TRUE(pLinks->FindLinkOfChannel(Sample::Fisheye, link));
    EXPECT_EQ(pLinks->AimDome(link.llLinkId, PictureUnits, 0), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] {
        const Site::PtzPose_t pose = GetSite().Module<Site::CPtzCameras>().Pose(link.strDomeChannelId);
        return pose.dPan == 1 && pose.dTilt == 1;
    }));

    CNoticeRecorder notices(pLinks);
    Admin({"fish-dome-remove", "1"});
    EXPECT_EQ(notices.Take(FishDomeLogical::FishDomeNotice_e::LinkRemoved).llLinkId, 1);
    EXPECT_FALSE(pLinks->GetLink(1, link));
}

TEST_F(DeviceFunctionService, FindsTheOwnersOfAnAlarmWhoseCodeCameEncoded)
{
    const std::string strCode = QString::fromStdString(Admin({"alarm", "intrusion"})).trimmed().toStdString();
    ASSERT_FALSE(strCode.empty());
    CNoticeRecorder notices(Devices());
    // Every character escaped, as an encoder that escapes more than it must would send it.
    std::string strEncoded;
    for (const unsigned char ch : strCode)
        strEncoded += QString::asprintf("%%%02X", ch).toStdString();
    const int iSequence = Devices()->RequestDeviceContacts(strEncoded);
    EXPECT_EQ(notices.Take(DeviceNotice_e::DeviceContacts).iResult, 0);
    const std::vector<DeviceContactInfo> contacts = Devices()->GetDeviceContacts(iSequence);
    ASSERT_EQ(contacts.size(), 1u);
    EXPECT_EQ(contacts[0].strAddress, "1 Harbour Road, gatehouse");
}
