#include "api/config/RemoteConfigManager.h"
#include "site/group/Devices.h"
#include "support/SampleChannels.h"
#include "support/SiteTest.h"

using namespace RemoteConfigLogical;

class RemoteConfig : public CSiteTest
{
protected:
    IRemoteConfigManager& Config() const { return *Manager<IRemoteConfigManager>(); }
};

TEST_F(RemoteConfig, WakesABatteryCameraUnlessItIsFlat)
{
    const std::string device = GroupLogical::DeviceIdOfChannel(Sample::SleepingCamera);
    const auto pDevices = Config().GetRemoteDevice(-1);
    CNoticeRecorder notices(pDevices);
    const auto wake = [&] {
        pDevices->WakeUpDevices({device});
        return pDevices->GetWakeUpResults(notices.Take(RemoteDeviceNotice_e::WakeUpResult).iSequence).at(0).bWaking;
    };
    const auto isOnline = [&] { return GetSite().Module<Site::CDevices>().Device(device).IsOnline(); };

    EXPECT_TRUE(wake());
    EXPECT_TRUE(QTest::qWaitFor(isOnline, NoticeTimeoutMs));
    pDevices->SetSleepControl({device, SleepControl_e::Sleep, 0, {}});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !isOnline(); }));

    Admin({"battery", "2", "--channel", "South Fence"});
    EXPECT_EQ(notices.Take(RemoteDeviceNotice_e::Communication).stuCommunication.iPowerLevel, 2);
    EXPECT_FALSE(wake());
}

TEST_F(RemoteConfig, FollowsChangesOfSettingsAndDictionaries)
{
    const auto pConfig = Config().GetSystemConfig(-1);
    CNoticeRecorder notices(pConfig);
    Admin({"set", "home-second-button", "0"});
    const SystemSettingValue_t changed = notices.Take(SystemConfigNotice_e::SettingsChanged).vecSettings.at(0);
    EXPECT_EQ(std::tie(changed.eSetting, changed.iValue), std::tuple(SystemSetting_e::HomeSecondButton, 0));

    EXPECT_EQ(pConfig->GetDictionary(Dictionary_e::CarColor).at(0).strName, "White");
    Admin({"dictionary", "2001", "1", "Ivory", "--color", "#fffff0"});
    pConfig->ReloadDictionary(Dictionary_e(notices.Take(SystemConfigNotice_e::DictionariesChanged).iValue));
    notices.Take(SystemConfigNotice_e::DictionaryLoaded);
    EXPECT_EQ(pConfig->GetDictionary(Dictionary_e::CarColor).at(0).strName, "Ivory");
}

TEST_F(RemoteConfig, MarksTrackingPointsThatLeadToAHiddenCamera)
{
    const auto pConfig = Config().GetSystemConfig(-1);
    CNoticeRecorder notices(pConfig);
    Admin({"deny-channel", Administrator, Sample::CarPark});
    pConfig->RequestLinkedChannelInfo(Sample::MainGate);
    const TrackingPointInfoVec points = notices.Take(SystemConfigNotice_e::TrackingPoints).vecTrackingPoints;
    ASSERT_EQ(points.size(), 3u);
    for (const TrackingPointInfo& point : points)
        EXPECT_EQ(point.bHasRight, point.strChannelId != Sample::CarPark);
}
