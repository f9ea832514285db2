#include "api/device/DeviceFunctionManager.h"
#include "site/device/PtzCameras.h"
#include "support/SampleChannels.h"
#include "support/SiteTest.h"

using namespace DeviceFuncLogical;
using Sample::RoofPtz;
using Sample::YardPtz;

class PtzService : public CSiteTest
{
protected:
    std::shared_ptr<IPtzFunction> Ptz() const { return Manager<IDeviceFunctionManager>()->GetPtzFunction(-1); }
    Site::PtzPose_t Pose(const char* id) const { return GetSite().Module<Site::CPtzCameras>().Pose(id); }
};

TEST_F(PtzService, StoresPresetsToursAndPatternsAcrossARestart)
{
    {
        CNoticeRecorder notices(Ptz());
        Ptz()->RecordPattern(RoofPtz, true, 2);
        Ptz()->PtzDirection(RoofPtz, PtzDirection_e::UpperLeft, false, MaxPtzSpeed);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Pose(RoofPtz).dPan < -0.1 && Pose(RoofPtz).dTilt > 0.1; }));
        EXPECT_TRUE(Ptz()->GetPtzCommandState(RoofPtz).bMoving);
        EXPECT_TRUE(Ptz()->GetPatterns(RoofPtz).empty());
        Ptz()->PtzDirection(RoofPtz, PtzDirection_e::UpperLeft, true, MaxPtzSpeed);
        Ptz()->RecordPattern(RoofPtz, false, 2);

        const int sequence = Ptz()->OperatePreset(PresetOperation_e::Set, RoofPtz, 10, "Chimney");
        const auto set = notices.Take(PtzNotice_e::PresetSet);
        EXPECT_EQ(std::tie(set.iResult, set.iSequence, set.id, set.strPresetName),
                  std::tuple(0, sequence, 10, "Chimney"));
        EXPECT_EQ(Ptz()->SaveTour(RoofPtz, {1, "Round", {{1, 10, 5}}}), 0);
        notices.Take(PtzNotice_e::TourSaved);
    }
    const double pan = Pose(RoofPtz).dPan;

    Restart();
    LogIn();
    ASSERT_EQ(Ptz()->GetPresets(RoofPtz).size(), 1u);
    EXPECT_EQ(Ptz()->GetTours(RoofPtz).at(0).vecPoints.at(0).iPresetId, 10);
    EXPECT_EQ(Ptz()->GetPatterns(RoofPtz).at(0).id, 2);
    Ptz()->RunTour(RoofPtz, 1, true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(Pose(RoofPtz).dPan - pan) < 1e-6; }));

    const auto pDevices = Manager<IDeviceFunctionManager>()->GetDeviceFunction(-1);
    const int status = pDevices->RequestPtzStatus({RoofPtz, YardPtz});
    Settle();
    ASSERT_EQ(pDevices->GetPtzStatus(status).size(), 1u);
    EXPECT_EQ(pDevices->GetPtzStatus(status)[0].eFunction, Ptz_Func_Def_e::Tour);
}

TEST_F(PtzService, TellsWhoTookTheLock)
{
    CNoticeRecorder notices(Ptz());
    Ptz()->PtzLock(YardPtz, PtzLockOperation_e::Lock);
    EXPECT_EQ(notices.Take(PtzNotice_e::LockResult).iResult, 0);
    EXPECT_TRUE(Ptz()->HoldsLock(YardPtz));

    Admin({"ptz-lock", "supervisor", "--domain", "Branch", "--level", "7"});
    const int sequence = Ptz()->SetWiper(YardPtz, true);
    const auto expired = notices.Take(PtzNotice_e::LockExpired);
    EXPECT_EQ(std::tie(expired.iSequence, expired.strLockUser, expired.iLockLevel),
              std::tuple(sequence, "supervisor", 7));
    EXPECT_EQ(notices.Take(PtzNotice_e::Locked).eRefused, PtzNotice_e::Wiper);
    EXPECT_FALSE(Pose(YardPtz).bWiper);

    Ptz()->OperatePreset(PresetOperation_e::GoTo, YardPtz, 2, {});
    EXPECT_EQ(notices.Take(PtzNotice_e::PresetReached).iResult, ResultCode::PtzLocked);
    Ptz()->PtzLock(YardPtz, PtzLockOperation_e::Unlock);
    const auto refused = notices.Take(PtzNotice_e::LockResult);
    EXPECT_EQ(std::tie(refused.iResult, refused.strLockDomain), std::tuple(ResultCode::PtzLockRefused, "Branch"));
    EXPECT_FALSE(Ptz()->HoldsLock(YardPtz));
}

TEST_F(PtzService, ChecksRightsAndCameras)
{
    Restart();
    LogIn("technician");
    CNoticeRecorder notices(Ptz());
    Ptz()->OperatePreset(PresetOperation_e::GoTo, YardPtz, 2, {});
    EXPECT_EQ(notices.Take(PtzNotice_e::PresetReached).iResult, 0);
    Ptz()->OperatePreset(PresetOperation_e::Delete, YardPtz, 2, {});
    EXPECT_EQ(notices.Take(PtzNotice_e::PresetDeleted).iResult, ResultCode::NoPermission);
    EXPECT_EQ(Ptz()->SaveTour(YardPtz, {2, "Mine", {}}), ResultCode::NoPermission);

    Admin({"device-offline", "Yard PTZ Camera"});
    Ptz()->RunTour(YardPtz, 1, true);
    EXPECT_EQ(notices.Take(PtzNotice_e::TourRun).iResult, ResultCode::DeviceOffline);
}

TEST_F(PtzService, GivesItsLocksBackAtLogout)
{
    Ptz()->PtzLock(YardPtz, PtzLockOperation_e::Lock);
    Settle();
    ASSERT_EQ(GetSite().Module<Site::CPtzCameras>().Lock(YardPtz).strUser, Administrator);
    UserManager()->GetLoginManager()->Logout();
    Settle();
    EXPECT_EQ(GetSite().Module<Site::CPtzCameras>().Lock(YardPtz).strUser, "");
}
