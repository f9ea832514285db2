/*
 * Operates the sample site's doors and looks up residents and access records through the access
 * managers. Requests return before their outcome is known, so tests attach a recorder first and
 * then take the matching notice, comparing its sequence number where several requests follow one
 * another. Door state, door events and alarms come from separate managers, each with its own
 * recorder.
 */
#include "api/access/AccessControlManager.h"
#include "api/alarm/AlarmManager.h"
#include "api/alarm/AlarmTypes.h"
#include "site/access/Doors.h"
#include "support/SampleChannels.h"
#include "support/SiteTest.h"

using namespace AccessControlLogical;

class DoorServices : public CSiteTest
{
protected:
    IAccessControlManager& Access() const { return *Manager<IAccessControlManager>(); }
};

TEST_F(DoorServices, OpensADoorForAResidentAndLocksItAgain)
{
    CNoticeRecorder doors(Access().GetDoorManager(-1));
    CNoticeRecorder states(Access().GetAccessStateManager(-1));
    Access().GetDoorManager(-1)->AuthorizePerson({Sample::FrontDoor, "P1003"});
    EXPECT_EQ(doors.Take(DoorNotice_e::AuthorizeResult).iResult, 0);
    EXPECT_EQ(states.Take(AccessStateNotice_e::DoorStatus).eStatus, DoorStatus_e::Open);
    const DoorEvent_t event = doors.Take(DoorNotice_e::DoorEvent).stuEvent;
    // The request used session -1, but the event carries the real session number 1, along with the
    // names of person and door.
    EXPECT_EQ(std::tie(event.iEventType, event.strPersonName, event.strDoorName, event.iSessionId),
              std::tuple(AlarmLogical::AlarmType::RemoteOpen, "Priya Raman", "Front Door", 1));
    EXPECT_TRUE(GetSite().Module<Site::CDoors>().All("doorOpening").at(0).second["lift"].asBool());
    // No command was sent in between: the door locks by itself after the opening.
    EXPECT_EQ(states.Take(AccessStateNotice_e::DoorStatus).eStatus, DoorStatus_e::Closed);
}

TEST_F(DoorServices, AForcedDoorStandsOpenUntilItIsClosed)
{
    CNoticeRecorder doors(Access().GetDoorManager(-1));
    CNoticeRecorder states(Access().GetAccessStateManager(-1));
    CNoticeRecorder alarms(Manager<AlarmLogical::IAlarmManager>()->GetAlarmFunction(-1));
    Admin({"door-event", "forced", "--channel", Sample::FrontDoor});
    EXPECT_EQ(states.Take(AccessStateNotice_e::DoorStatus).eStatus, DoorStatus_e::Open);
    EXPECT_EQ(doors.Take(DoorNotice_e::DoorEvent).stuEvent.iEventType, AlarmLogical::AlarmType::DoorForcedOpen);
    // It is an alarm too, shown with the door's camera.
    const AlarmLogical::AlarmInfo_t alarm = alarms.Take(AlarmLogical::AlarmNotice_e::Alarm).stuAlarm;
    EXPECT_EQ(std::tie(alarm.iAlarmType, alarm.strSourceCode, alarm.eLevel),
              std::tuple(AlarmLogical::AlarmType::DoorForcedOpen, Sample::FrontDoor, AlarmLogical::AlarmLevel_e::High));
    ASSERT_EQ(alarm.vecLinkVideo.size(), 1u);
    EXPECT_EQ(alarm.vecLinkVideo[0].strCameraId, Sample::Lobby);
    // The forced door has not locked itself again; it takes the Close command below.
    EXPECT_TRUE(GetSite().Module<Site::CDoors>().IsOpen(Sample::FrontDoor));

    int sequence = 0;
    Access().GetDoorManager(-1)->ControlDoor(Sample::FrontDoor, DoorCommand_e::Close, &sequence);
    EXPECT_EQ(states.Take(AccessStateNotice_e::DoorStatus).eStatus, DoorStatus_e::Closed);
}

TEST_F(DoorServices, RefusesWhatADoorOrTheUserMayNotDo)
{
    const auto pDoors = Access().GetDoorManager(-1);
    CNoticeRecorder doors(pDoors);
    // Takes the right to control this door from the administrator, for the second case below.
    Admin({"deny-channel", Administrator, Sample::ServerRoomDoor, "control"});
    // One case for each ground of refusal: the door's mode, the user's rights, and a channel that
    // is a camera rather than a door.
    const std::tuple<const char*, DoorCommand_e, int> cases[] = {
        {Sample::FireExit, DoorCommand_e::Close, ResultCode::DoorModeForbids},
        {Sample::ServerRoomDoor, DoorCommand_e::Open, ResultCode::NoPermission},
        {Sample::Lobby, DoorCommand_e::Open, ResultCode::InvalidParameter},
    };
    for (const auto& [door, command, result] : cases) {
        int sequence = 0;
        // The call fills in the sequence number, and the refusal is read from the notice that
        // carries the same number.
        pDoors->ControlDoor(door, command, &sequence);
        const auto answer = doors.Take(DoorNotice_e::ControlResult);
        EXPECT_EQ(std::tie(answer.iResult, answer.iSequence), std::tie(result, sequence)) << door;
    }

    DoorState_e state{};
    // The state is read straight after the request, without waiting for a notice. Always open is
    // also why closing this door was refused above.
    Access().GetAccessStateManager(-1)->RequestDoorStates({Sample::FireExit});
    ASSERT_TRUE(Access().GetAccessStateManager(-1)->GetDoorState(Sample::FireExit, state));
    EXPECT_EQ(state, DoorState_e::AlwaysOpen);
}

TEST_F(DoorServices, FindsResidentsByTheirEncodedRoom)
{
    const auto pPersons = Access().GetPersonManager(-1);
    CNoticeRecorder notices(pPersons);
    // Room keys are percent-encoded: "1%232%23301" means 1#2#301 and finds 2 residents, and the
    // shorter 1#2# finds 4 by its beginning. With the further values 3 and 2, one of those four is
    // returned. The last two decode to a percent sign and to ' OR 1, which must be matched as
    // plain text and so find nobody.
    const std::pair<PersonQueryCondition_t, std::size_t> cases[] = {
        {{"1%232%23301"}, 2}, {{"1%232%23"}, 4}, {{"1%232%23", 3, 2}, 1}, {{"%25"}, 0}, {{"'%20OR%201"}, 0}};
    for (const auto& [condition, count] : cases) {
        pPersons->QueryPersons(condition);
        // The list is not in the notice; its sequence number fetches it from the manager.
        EXPECT_EQ(pPersons->GetPersons(notices.Take(PersonNotice_e::PersonList).iSequence).size(), count)
            << condition.strRoomKey;
    }

    pPersons->QueryPersonDetail("P1001");
    EXPECT_EQ(notices.Take(PersonNotice_e::PersonDetail).stuPerson.vecCustomFields.at(0).strValue, "Day");
    // An unknown person is still answered with a notice, so a caller that waits is not left
    // without a reply.
    pPersons->QueryPersonDetail("nobody");
    EXPECT_EQ(notices.Take(PersonNotice_e::PersonDetail).iResult, ResultCode::NotFound);
}

TEST_F(DoorServices, KeepsTheRecordOfAnAccessAlarmOnlyForItsOwnDoorDevice)
{
    const auto pDoors = Access().GetDoorManager(-1);
    CNoticeRecorder notices(pDoors);
    const std::string strAlarm = Admin({"alarm", "access"});
    // The same alarm is asked for with different devices and times. The record is found for its
    // own device with time 0; another device, an empty one or a time of 1 gives NotFound.
    const std::tuple<const char*, std::int64_t, int> cases[] = {
        {"1000040", 0, ResultCode::Success},
        {"1000002", 0, ResultCode::NotFound},
        {"", 0, ResultCode::NotFound},
        {"1000040", 1, ResultCode::NotFound},
    };
    for (const auto& [device, time, result] : cases) {
        const int sequence = pDoors->QueryAccessRecord(strAlarm, device, time);
        const auto answer = notices.Take(DoorNotice_e::AccessRecord);
        EXPECT_EQ(std::tie(answer.iResult, answer.iSequence), std::tie(result, sequence)) << device << ' ' << time;
    }
}
