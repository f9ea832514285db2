/*
 * Opens, closes and relocks doors for one session, fetches access records and reports door modes.
 * The door commands and record queries pack their work into closures for Request, which check the
 * user's rights before they act on the site, and hand back a sequence number. Both ways of opening
 * a door meet in Open, which also schedules the relock. Door modes take another path:
 * RequestDoorStates reads them from the site into a map, and GetDoorState answers from that map
 * alone, so it knows a channel only after such a request.
 */
#include "logic/access/DoorServices.h"

#include "api/ResultCode.h"
#include "api/group/ChannelId.h"
#include "site/Error.h"
#include "site/access/Doors.h"
#include "site/alarm/Alarms.h"

namespace AccessControlLogical {

using Site::CDoors;
using Site::CSite;

namespace {

// Time from an opening to the attempt to lock the door again.
constexpr std::chrono::seconds UnlockTime{5};

} // namespace

int CDoorService::ControlDoor(const std::string& strChannelId, DoorCommand_e eCommand, int* pSequence)
{
    // Captures by value, so the closure owns its channel id and does not depend on the caller's
    // string.
    const auto close = [=](CSite& site, Param&) {
        Logic::RequireChannelRight(Session(), strChannelId, GroupLogical::ChannelRight_e::Control);
        site.Checkpoint("door");
        site.Module<CDoors>().Close(strChannelId);
    };
    // Any command other than Open closes the door. Closing leaves m_mapLatestOpening alone, so the
    // relock of an earlier opening still runs when its time comes.
    const int sequence = eCommand == DoorCommand_e::Open
                             ? Open(DoorNotice_e::ControlResult, {strChannelId, {}, false})
                             : Request(Notice(DoorNotice_e::ControlResult, strChannelId), close);
    if (pSequence)
        *pSequence = sequence;
    // Says only that the request was made. How the door fared is told by the ControlResult notice.
    return ResultCode::Success;
}

// Takes the same path as a plain opening, relock included; only the kind of notice and the
// person's data differ.
int CDoorService::AuthorizePerson(const PersonAuthorization_t& stuRequest)
{
    return Open(DoorNotice_e::AuthorizeResult, stuRequest);
}

// An alarm time of 0 leaves the time unchecked. For an alarm at time 1000, both 0 and 1000 pass,
// while 999 ends in NotFound.
int CDoorService::QueryAccessRecord(const std::string& strAlarmCode, const std::string& strDeviceCode,
                                    std::int64_t llAlarmTime)
{
    return Request(Notice(DoorNotice_e::AccessRecord), [=](CSite& site, Param& answer) {
        const auto& alarms = site.Module<Site::CAlarms>();
        const AlarmLogical::AlarmInfo_t alarm = alarms.Alarm(strAlarmCode);
        // The right depends on the alarm's source, so the alarm has to be looked up before the
        // check.
        Logic::RequireVisible(Session(), alarm.strSourceCode);
        // A door device keeps the records of its own events only.
        if (strDeviceCode != GroupLogical::DeviceIdOfChannel(alarm.strSourceCode)
            || (llAlarmTime != 0 && llAlarmTime != alarm.llTime))
            throw Site::CError(ResultCode::NotFound, "The device holds no such access record");
        site.Checkpoint("access-record");
        // Kept under the sequence number of the answer, which is what the client passes to
        // GetAccessRecord.
        m_records.Keep(answer.iSequence, alarms.AccessRecord(strAlarmCode));
    });
}

bool CDoorService::GetAccessRecord(int iSequence, AccessRecord_t& stuRecord) const
{
    return m_records.Fetch(iSequence, stuRecord) == ResultCode::Success;
}

bool CDoorService::Admit(Param& notice)
{
    notice.stuEvent.iSessionId = Session().Id();
    return AdmitForChannel(notice);
}

int CDoorService::Open(DoorNotice_e eKind, const PersonAuthorization_t& stuFor)
{
    const std::string channelId = stuFor.strDoorChannelId;
    return Request(Notice(eKind, channelId), [=](CSite& site, Param& answer) {
        Logic::RequireChannelRight(Session(), channelId, GroupLogical::ChannelRight_e::Control);
        site.Checkpoint("door");
        site.Module<CDoors>().Open(stuFor, UserName());

        // Marks this opening as the latest of its channel, so that older timers give way. If
        // opening 7 is followed 3 seconds later by opening 8, the timer of 7 finds 8 in the map
        // and does nothing, and the door relocks 5 seconds after opening 8.
        const int opening = m_mapLatestOpening[channelId] = answer.iSequence;
        Post([=] { Relock(channelId, opening); }, UnlockTime);
    });
}

void CDoorService::Relock(const std::string& strChannelId, int iOpening)
{
    // Not through Call: a door locks again whether or not the client can reach its site.
    const auto pSite = Session().GetSite();
    // The site may be gone by the time the timer fires. The result of relocking is dropped, as no
    // request is waiting for it.
    if (pSite && m_mapLatestOpening[strChannelId] == iOpening)
        Logic::ResultOf([&] { pSite->Module<CDoors>().Relock(strChannelId); });
}

void CAccessStateService::RequestDoorStates(const std::vector<std::string>& vecChannelIds)
{
    for (const std::string& channelId : vecChannelIds) {
        Param notice = Notice(AccessStateNotice_e::StatesRead, channelId);
        // The visibility check runs inside Read, ahead of the question to the site, for each
        // channel separately.
        notice.eMode = Read([&](CSite& site) {
            Logic::RequireVisible(Session(), channelId);
            return site.Module<CDoors>().Mode(channelId);
        });
        Notify(notice);
        // Taken only now, so that neither the site read nor the notice runs with the mutex held.
        const std::lock_guard lock(m_mutex);
        m_mapModes[channelId] = notice.eMode;
    }
}

// Returns false and leaves eState untouched if the channel was not requested yet or its mode is
// Unknown.
bool CAccessStateService::GetDoorState(const std::string& strChannelId, DoorState_e& eState) const
{
    // A new door mode needs a row here, because the lookup with at throws std::out_of_range for a
    // missing key.
    static const std::map<DoorMode_e, DoorState_e> States = {{DoorMode_e::Normal, DoorState_e::Normal},
                                                             {DoorMode_e::AlwaysOpen, DoorState_e::AlwaysOpen},
                                                             {DoorMode_e::AlwaysClosed, DoorState_e::AlwaysClosed}};
    const std::lock_guard lock(m_mutex);
    const auto mode = m_mapModes.find(strChannelId);
    if (mode == m_mapModes.end() || mode->second == DoorMode_e::Unknown)
        return false;
    eState = States.at(mode->second);
    return true;
}

// Asks the site on each call and does not use the stored modes, so no earlier RequestDoorStates is
// needed.
bool CAccessStateService::IsDoorOpen(const std::string& strChannelId)
{
    return Read([&](CSite& site) { return site.Module<CDoors>().IsOpen(strChannelId); });
}

} // namespace AccessControlLogical
