/*
 * Raises alarms on the sample site with Admin commands and checks what reaches the client: type,
 * linked cameras, pictures, history and the effect of disarming. Alarms and answers arrive as
 * notices of the alarm function, so a recorder is attached before the alarm is raised. Restart and
 * a new login separate what belongs to one user or session from what the site keeps.
 */
#include "api/alarm/AlarmManager.h"
#include "base/Json.h"
#include "site/alarm/Alarms.h"
#include "support/SampleChannels.h"
#include "support/SiteTest.h"

#include <QImage>
#include <QTemporaryDir>

using namespace AlarmLogical;

class AlarmService : public CSiteTest
{
protected:
    std::shared_ptr<IAlarmFunction> Alarms() const { return Manager<IAlarmManager>()->GetAlarmFunction(-1); }

    // Tells whether raising the rule brings any notice. A missing alarm can't be waited for, so
    // Settle comes before the look at the recorder, which is new for each call and holds nothing
    // from earlier alarms.
    bool Arrives(const char* rule)
    {
        CNoticeRecorder notices(Alarms());
        Admin({"alarm", rule});
        Settle();
        return !notices.Notices().empty();
    }

    // Disarms one alarm type of one source for a number of days and returns the result from the
    // notice.
    int Disarm(DisarmType_e type, const char* source, int alarmType, unsigned days)
    {
        CNoticeRecorder notices(Alarms());
        Alarms()->BlockAlarm({source, alarmType, type, DisarmMode_e::ForPeriod, days, DisarmUnit_e::Day, 0, {}});
        return notices.Take(AlarmNotice_e::DisarmResult).iResult;
    }
};

TEST_F(AlarmService, EverySampleRuleRaisesAnAlarmOfAKnownType)
{
    CNoticeRecorder notices(Alarms());
    for (const auto& [name, rule] : GetSite().Module<Site::CAlarms>().All("alarmRule")) {
        Admin({"alarm", name});
        const AlarmInfo_t alarm = notices.Take(AlarmNotice_e::Alarm).stuAlarm;
        // A category of -1 marks an alarm type that the client doesn't know.
        EXPECT_NE(alarm.iCategoryId, -1) << name;
        EXPECT_EQ(alarm.vecLinkVideo.size(), rule["cameras"].size()) << name;
        // The rules may hold "picture:" marks; none may be left in what the client receives.
        EXPECT_EQ((alarm.strPictureUrls + alarm.strExtData).find("picture:"), std::string::npos) << name;
    }
}

TEST_F(AlarmService, ARuleRaisedOnAnotherCameraLinksThatCameraFirst)
{
    // The expected cameras are compared in order. For intrusion raised on the Lobby, that camera
    // comes first and the rule's others follow.
    const struct
    {
        const char* rule;
        const char* channel;
        std::vector<std::string> cameras;
    } cases[] = {
        {"motion", "Boiler Room Thermal", {Sample::Thermal}},
        {"intrusion", Sample::Lobby, {Sample::Lobby, Sample::CarPark, Sample::OfflineCamera}},
        {"emergency", Sample::Thermal, {Sample::Thermal, Sample::CarPark}}, // its source was a device
        {"access", Sample::Thermal, {Sample::Thermal, Sample::Lobby}},      // the door had no camera of its own
        {"motion", "Dock Door Contact", {Sample::Lobby}},                   // no camera to show instead
    };
    CNoticeRecorder notices(Alarms());
    for (const auto& row : cases) {
        Admin({"alarm", row.rule, "--channel", row.channel});
        const AlarmInfo_t alarm = notices.Take(AlarmNotice_e::Alarm).stuAlarm;
        std::vector<std::string> linked;
        for (const auto& video : alarm.vecLinkVideo)
            linked.push_back(video.strCameraId);
        EXPECT_EQ(linked, row.cameras) << row.rule << " on " << row.channel;
        // The table names channels partly by name and partly by code, so either may match.
        EXPECT_TRUE(alarm.strSourceName == row.channel || alarm.strSourceCode == row.channel) << row.rule;
    }
}

TEST_F(AlarmService, DisarmingHoldsAlarmsBackFromOneUserOrFromAll)
{
    // Eight days are refused and seven accepted. The refused request must leave no trace, so the
    // motion alarm still arrives after it.
    EXPECT_EQ(Disarm(DisarmType_e::Ignore, Sample::Lobby, AlarmType::MotionDetection, 8), ResultCode::InvalidParameter);
    EXPECT_TRUE(Arrives("motion"));
    // Ignore holds the alarm back from the current user, Disable from everybody. The operator's
    // login below tells them apart: motion arrives again, intrusion doesn't, even after a restart.
    EXPECT_EQ(Disarm(DisarmType_e::Ignore, Sample::Lobby, AlarmType::MotionDetection, 7), 0);
    EXPECT_EQ(Disarm(DisarmType_e::Disable, Sample::MainGate, AlarmType::Intrusion, 1), 0);
    EXPECT_FALSE(Arrives("motion"));
    EXPECT_TRUE(Arrives("face-query")) << "another type from the same source";

    Restart();
    LogIn("operator");
    EXPECT_TRUE(Arrives("motion"));
    EXPECT_FALSE(Arrives("intrusion"));
    // Without the right to the camera, its alarms don't reach the user even though nothing is
    // disarmed for them.
    Admin({"deny-channel", "operator", Sample::Lobby});
    EXPECT_FALSE(Arrives("motion"));
}

TEST_F(AlarmService, KeepsTheAlarmsOfEarlierLoginsForTheUserToSee)
{
    // The command prints the new alarm's code; trimming removes the line end so that it compares
    // equal to the history.
    const auto raise = [this](const char* rule) { return QString::fromStdString(Admin({"alarm", rule})).trimmed(); };
    const QString intrusion = raise("intrusion");
    const QString motion = raise("motion");
    Restart();
    LogIn();

    const auto history = [this](int limit) {
        std::vector<AlarmInfo_t> alarms;
        EXPECT_EQ(Alarms()->GetAlarmHistory(limit, alarms), 0);
        QStringList codes;
        for (const AlarmInfo_t& alarm : alarms) {
            codes << QString::fromStdString(alarm.strAlarmCode);
            // The alarms were raised under an earlier login but are handed out with the session
            // number of the present one.
            EXPECT_EQ(alarm.iSessionId, UserManager()->GetSessionId());
        }
        return codes;
    };
    EXPECT_EQ(history(10), (QStringList{motion, intrusion})) << "the newest first";
    EXPECT_EQ(history(1), QStringList{motion});
    Admin({"deny-channel", Administrator, Sample::Lobby});
    EXPECT_EQ(history(10), QStringList{intrusion}) << "an alarm of a camera the user may not see";
}

TEST_F(AlarmService, AnswersDetailsAndDeliversPictures)
{
    CNoticeRecorder notices(Alarms());
    // The command's output, the alarm's code, goes straight into the query.
    Alarms()->QueryAlarmDetail(Admin({"alarm", "face-query"}));
    EXPECT_EQ(notices.Take(AlarmNotice_e::FaceDetail).stuFace.strPersonName, "Maya Lindqvist");
    Alarms()->QueryParkingAlarm(Admin({"alarm", "parking-query"}));
    EXPECT_EQ(notices.Take(AlarmNotice_e::ParkingDetail).stuParking.strParkingSpaceName, "A-07");
    Alarms()->QueryParkingAlarm("no%20such");
    EXPECT_EQ(notices.Take(AlarmNotice_e::ParkingDetail).iResult, ResultCode::NotFound);

    Admin({"alarm-picture"});
    // This picture is announced by a notice of its own, which supplies the path for the download.
    const auto added = notices.Take(AlarmNotice_e::PictureAdded);
    EXPECT_EQ(added.iObjectId, Alarms()->GetObjectId());

    const QTemporaryDir folder;
    AlarmPicDownloadReq_t request;
    request.iRequestNumber = 77;
    request.strRemotePath = added.strPicture;
    request.strLocalPath = folder.filePath("late.jpg").toStdString();
    Alarms()->DownloadAlarmPicture(request);
    // The notice returns the caller's request number. Waiting for it also ensures that the file is
    // written before it is read.
    EXPECT_EQ(notices.Take(AlarmNotice_e::PictureDownloaded).iSequence, 77);
    EXPECT_FALSE(QImage(folder.filePath("late.jpg")).isNull());
}

TEST_F(AlarmService, ASoftTriggerRaisesItsAlarm)
{
    CNoticeRecorder notices(Alarms());
    Alarms()->RequestCustomButtonAction({Sample::MainGate, "11000001", {}});
    // One request leads to two notices, the alarm and the result of the action, and leaves a link
    // record for the channel.
    EXPECT_EQ(notices.Take(AlarmNotice_e::Alarm).stuAlarm.iCategoryId, AlarmCategory::SoftTrigger);
    EXPECT_EQ(notices.Take(AlarmNotice_e::CustomButtonResult).iResult, 0);
    EXPECT_EQ(Alarms()->GetLinkRecords().at(0).strChannelId, Sample::MainGate);

    // The same code on another channel is not found, so a trigger belongs to its channel.
    Alarms()->RequestCustomButtonAction({Sample::Lobby, "11000001", {}});
    EXPECT_EQ(notices.Take(AlarmNotice_e::CustomButtonResult).iResult, ResultCode::NotFound);
}
