#include "api/anpr/ANPRMonitorManager.h"
#include "site/anpr/Entrances.h"
#include "support/SampleChannels.h"
#include "support/SiteTest.h"

#include <QImage>

using namespace ANPRMonitorLogical;

class EntranceService : public CSiteTest
{
};

TEST_F(EntranceService, LeadsFromAnIntercomToTheWaitingVehicleAndItsEntry)
{
    const auto pEntrances = Manager<IANPRMonitorManager>()->GetEntranceManager(-1);
    CNoticeRecorder notices(pEntrances);
    std::string channel;
    EXPECT_FALSE(pEntrances->GetEntranceChannelOfDevice("1000050", channel));
    ASSERT_TRUE(pEntrances->GetEntranceChannelOfDevice("1000054", channel));

    pEntrances->QueryCaptureEvent(channel);
    const auto pCapture = notices.Take(EntranceNotice_e::CaptureQuery).pCapture;
    ASSERT_TRUE(pCapture);
    EXPECT_EQ(std::tie(pCapture->eDirection, pCapture->strOwnerFirstName, pCapture->iSessionId),
              std::tuple(PassDirection_e::Exit, "Maya", 1));

    InOutRecord_t record;
    pEntrances->QueryLastEntry(pCapture->strEntryRecordId);
    ASSERT_EQ(pEntrances->GetLastEntry(notices.Take(EntranceNotice_e::LastEntry).iSequence, record), 0);
    EXPECT_EQ(record.stuEntry.stuLocation.strLaneName, "Entry Lane");
    EXPECT_EQ(pCapture->iParkingSeconds, pCapture->llCaptureTime - record.stuEntry.llTime);

    pEntrances->RemoteOpenSluice({channel, pCapture->strPlateNo});
    EXPECT_EQ(notices.Take(EntranceNotice_e::BarrierOpenResult).iResult, 0);
    EXPECT_EQ(GetSite().Module<Site::CEntrances>().All("barrierRequest").size(), 1u);

    VehicleQueryInfo_t vehicle;
    pEntrances->QueryVehicleByPlate(channel, "%43V1001");
    ASSERT_EQ(pEntrances->GetVehicleQuery(notices.Take(EntranceNotice_e::VehicleQuery).iSequence, vehicle), 0);
    EXPECT_EQ(vehicle.eVehicleKind, VehicleKind_e::Allowlist);
    EXPECT_EQ(vehicle.strEntryRecordId, "") << "it has left";
}

TEST_F(EntranceService, APlateReaderHearsOnlyItsOwnCameraWhileItIsOpen)
{
    const auto pReader = Manager<IANPRMonitorManager>()->CreateANPR(-1);
    CNoticeRecorder notices(pReader);
    const auto take = [&](ANPRNotice_e kind) {
        return notices.TakeIf([kind](const ANPRNotify& notice) { return notice.stuState.eKind == kind; });
    };
    ASSERT_EQ(pReader->Open(Sample::Anpr), 0);
    take(ANPRNotice_e::OpenResult);

    Admin({"plate", "OTHER1", "--channel", Sample::EntryCamera});
    Admin({"plate", "MINE1", "--pictures", "scene"});
    const ANPRNotify read = take(ANPRNotice_e::VehiclePicture);
    EXPECT_EQ(read.stuVehicle.strPlateNo, "MINE1");
    EXPECT_FALSE(QImage::fromData(QByteArray::fromStdString(read.strSceneImage)).isNull());
    EXPECT_EQ(read.strPlateImage, "");

    Admin({"device-offline", "1000030"});
    take(ANPRNotice_e::DeviceOffline);
    pReader->Stop();
    Admin({"plate"});
    Settle();
    EXPECT_TRUE(notices.Notices().empty());
}
