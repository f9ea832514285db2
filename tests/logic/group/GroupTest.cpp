#include "api/group/GroupManager.h"
#include "media/SampleClips.h"
#include "media/scenes/Scene.h"
#include "site/group/Devices.h"
#include "support/SampleChannels.h"
#include "support/SiteTest.h"

#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace GroupLogical;
using testing::HasSubstr;

namespace {

class GroupTest : public CSiteTest
{
protected:
    std::shared_ptr<IGroup> Group() const { return Manager<IGroupManager>()->GetGroup(); }
    bool Sees(const std::string& strChannelId) const
    {
        ChannelInfo_t channel;
        return Group()->GetChannelInfoByCode(strChannelId, channel);
    }
};

TEST_F(GroupTest, LooksUpDevicesAndChannelsAlsoWhileTheSiteIsOffline)
{
    CNoticeRecorder notices(Group());
    Group()->LoadGroup();
    EXPECT_EQ(notices.Take(GroupNotice_e::Loaded).iResult, 0);
    EXPECT_TRUE(Group()->GetGroupFlag());
    GetSite().SetOnline(false);

    DeviceChannels_t station;
    ASSERT_TRUE(Group()->QueryDeviceInfo(DeviceIdOfChannel(Sample::DoorStation), station));
    EXPECT_TRUE(station.stuDevice.IsDoorStation());
    EXPECT_EQ(station.stuDevice.strCallNumber, "1#2#101");
    ASSERT_EQ(station.Channels(ChannelKind_e::Door).size(), 2u);
    EXPECT_EQ(station.Channels(ChannelKind_e::Door)[1].strId, "1000050$7$0$1");

    std::string strOrganization;
    EXPECT_TRUE(Group()->GetDepartrmentNameByCodeDev(station.stuDevice.strId, strOrganization));
    EXPECT_EQ(strOrganization, "Main Building");
    EXPECT_EQ(Group()->SearchDevices("aISLE b").at(0).strName, "Warehouse Recorder");
    EXPECT_TRUE(Group()->SearchDevices("%").empty());

    DeviceInfo_t device;
    EXPECT_FALSE(Group()->GetDevInfoByChnID("1000001$1$0$9", device));
    EXPECT_FALSE(Group()->GetDevInfoByCode("", device));
    EXPECT_EQ(Group()->AcquireChannel("nothing"), nullptr);
}

TEST_F(GroupTest, EverySampleLinkLeadsToAChannel)
{
    for (const ChannelInfo_t& channel : GetSite().Module<Site::CDevices>().Channels()) {
        EXPECT_EQ(channel.strId.find_first_of("-;"), std::string::npos);
        for (const std::string& strLinked : channel.vecLinkedChannels)
            EXPECT_TRUE(Sees(strLinked)) << channel.strName;
    }
}

TEST_F(GroupTest, ChannelsFollowTheirDeviceButOneLostByItselfStaysLost)
{
    const auto pChannel = Group()->AcquireChannel(Sample::LoadingDock);
    const auto pDevice = Group()->AcquireDevice(DeviceIdOfChannel(Sample::LoadingDock));
    CNoticeRecorder groupNotices(Group());
    CNoticeRecorder channelNotices(pChannel);
    CNoticeRecorder deviceNotices(pDevice);

    Admin({"channel-offline", "Store Room"});
    EXPECT_EQ(groupNotices.Take(GroupNotice_e::ChannelStatus).vecStatus.at(0).strId, Sample::StoreRoom);

    Admin({"device-offline", "Warehouse Recorder"});
    EXPECT_EQ(groupNotices.Take(GroupNotice_e::DeviceStatus).vecStatus.at(0).eStatus, DeviceStatus_e::Offline);
    channelNotices.Take(ChannelNotice_e::StatusChanged);
    deviceNotices.Take(DeviceNotice_e::StatusChanged);
    groupNotices.Take(GroupNotice_e::ChannelStatus);
    EXPECT_FALSE(pChannel->GetInfo().IsOnline());

    Admin({"device-online", "Warehouse Recorder"});
    for (const auto& status : groupNotices.Take(GroupNotice_e::ChannelStatus).vecStatus)
        EXPECT_EQ(status.eStatus == DeviceStatus_e::Online, status.strId != Sample::StoreRoom) << status.strId;
}

TEST_F(GroupTest, TheMostSpecificRightRuleHolds)
{
    Restart();
    LogIn("visitor");
    EXPECT_FALSE(Sees(Sample::ShopTill));
    EXPECT_TRUE(Group()->HasChannelRight(Sample::Lobby, ChannelRight_e::Live));
    EXPECT_FALSE(Group()->HasChannelRight(Sample::Lobby, ChannelRight_e::Playback));

    CNoticeRecorder notices(Group());
    Admin({"deny-channel", "visitor", "*"});
    Admin({"grant-channel", "visitor", "Loading Dock"});
    notices.Take(GroupNotice_e::RightsChanged);

    EXPECT_FALSE(Group()->HasChannelRight(Sample::Lobby, ChannelRight_e::Live));
    const std::vector<DeviceInfo_t> devices = Group()->GetDevicesByTypes({});
    ASSERT_EQ(devices.size(), 1u);
    DeviceChannels_t recorder;
    ASSERT_TRUE(Group()->QueryDeviceInfo(devices[0].strId, recorder));
    ASSERT_EQ(recorder.vecChannels.size(), 1u);
    EXPECT_EQ(recorder.vecChannels[0].strId, Sample::LoadingDock);

    Admin({"device-offline", "Lobby"});
    Settle();
    for (const auto& notice : notices.Notices())
        EXPECT_EQ(notice.eKind, GroupNotice_e::RightsChanged) << "heard of a hidden device";
}

TEST_F(GroupTest, OnlyTheUserConcernedHearsThatANewLoginIsNeeded)
{
    LogIn("visitor");
    CNoticeRecorder notices(Group());
    Admin({"rights-outdated", "operator", "devices"});
    Admin({"rights-outdated", "visitor", "organizations"});
    notices.Take(GroupNotice_e::OrganizationRightsOutdated);
    Settle();
    EXPECT_TRUE(notices.Notices().empty());
}

TEST_F(GroupTest, AnAddedCameraSurvivesARestartAndItsPasswordIsNotStoredInTheClear)
{
    const std::string strUrl = "rtsp://admin:s3cret%40word@127.0.0.1:8554/main";
    std::string strId;
    {
        CNoticeRecorder notices(Group());
        strId = Admin({"add-camera", "Shed", strUrl, "--sub", "rtsp://127.0.0.1:8554/sub", "--organization", "Farm"});
        EXPECT_EQ(notices.Take(GroupNotice_e::DevicesAdded).vecChannelIds, std::vector{strId});
    }
    Restart();
    LogIn();

    const Site::ChannelSource_t source = GetSite().Module<Site::CDevices>().Source(strId);
    EXPECT_EQ(source.strMain, strUrl);
    EXPECT_EQ(source.strSub, "rtsp://admin:s3cret%40word@127.0.0.1:8554/sub");
    EXPECT_THAT(Admin({"list-channels"}), HasSubstr("Shed"));
    for (QDirIterator files(QString::fromStdString(GetSite().Info().strFolder), QDir::Files); files.hasNext();) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains("s3cret")) << qPrintable(file.fileName());
    }

    CNoticeRecorder notices(Group());
    Admin({"remove-device", strId});
    EXPECT_EQ(notices.Take(GroupNotice_e::DevicesDeleted).vecDeleted.at(0).strName, "Shed");
    EXPECT_NE(Admin({"add-camera", "Barn", strUrl}), strId) << "an id was given out again";
}

TEST_F(GroupTest, BadArgumentsChangeNothing)
{
    const std::string strBefore = Admin({"list-channels"});
    const std::vector<std::vector<std::string>> commands = {
        {"add-camera", "Shed", "/no/such/file.mp4"},
        {"add-camera", "Shed", "file:///etc/passwd"},
        {"add-camera", "", "rtsp://127.0.0.1/"},
        {"add-camera", "Shed", "rtsp://127.0.0.1/", "--sub", "ftp://127.0.0.1/"},
        {"add-sample-cameras", "0"},
        {"device-offline", "Nowhere"},
        {"channel-offline", "Warehouse Recorder"},
        {"rename", "Lobby", ""},
        {"deny-channel", "visitor", "Lobby", "fly"},
    };
    for (const auto& words : commands)
        EXPECT_THROW(Admin(words), Site::CError) << words.front() << ' ' << words.back();
    EXPECT_EQ(Admin({"list-channels"}), strBefore);
}

TEST_F(GroupTest, AFileThatHoldsNoVideoIsRefusedAsACameraOrARecording)
{
    QTemporaryDir folder;
    const auto write = [&](const char* name, const QByteArray& content) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
        return file.fileName().toStdString();
    };
    QByteArray noise(64 * 1024, '\0');
    QRandomGenerator(47).fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    const std::string strBefore = Admin({"list-channels"});
    for (const std::string& strFile : {write("notes.mkv", "Camera notes\nNothing to see here.\n"),
                                       write("noise.mp4", noise), write("empty.mp4", {})}) {
        for (const std::vector<std::string>& words :
             {std::vector<std::string>{"add-camera", "Shed", strFile},
              {"add-camera", "Shed", ClipPath(*Media::FindScene("gate"), 2), "--sub", strFile},
              {"add-recording", Sample::SideStreet, strFile, "2024-03-02T23:59:00", "120"}}) {
            try {
                Admin(words);
                ADD_FAILURE() << words.front() << " took " << strFile;
            } catch (const Site::CError& error) {
                EXPECT_THAT(error.what(), HasSubstr("holds no video that can be played")) << strFile;
            }
        }
    }
    EXPECT_EQ(Admin({"list-channels"}), strBefore);
    EXPECT_THAT(Admin({"add-camera", "Shed", ClipPath(*Media::FindScene("gate"), 2)}), HasSubstr("$1$0$0"));
}

} // namespace
