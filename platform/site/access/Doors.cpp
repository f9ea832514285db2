/*
 * Doors have two sources of state: a stored mode per channel, and an in-memory set of opened
 * channels guarded by m_mutex. A mode other than normal overrides the set, so callers learn the
 * effective state from IsOpen. Opening and closing first pass RequireMovable, then go through
 * SetOpen, which changes the set and publishes the result. RaiseEvent publishes what happened at
 * the door separately from its state. The console commands drive the same two methods, so a
 * simulated event reaches observers in the same way as a real opening.
 */
#include "site/access/Doors.h"

#include "api/access/DoorManager.h"
#include "api/alarm/AlarmTypes.h"
#include "base/Log.h"
#include "site/access/Persons.h"
#include "site/alarm/Alarms.h"
#include "site/group/Devices.h"
#include "site/pictures/Pictures.h"

namespace Site {

SITE_MODULE(CDoors, "doors")

using namespace AccessControlLogical;
using GroupLogical::ChannelKind_e;

void CDoors::AddCommands(CCommands& commands)
{
    const auto raise = [this](const CArguments& arguments) {
        using namespace AlarmLogical::AlarmType;
        constexpr int Types[] = {ValidCard, InvalidCard, DoorForcedOpen, DuressAlarm, RemoteVerification};
        // The position of the chosen word indexes Types, so both lists must keep the same order:
        // "forced" is at 2 and gives DoorForcedOpen.
        const int type = Types[arguments.Choice("EVENT", {"card", "invalid-card", "forced", "duress", "verify"})];
        const Documents persons = All("person");
        // A forced door has no card holder by default, and with no stored persons there is no
        // front() to take. An explicit --person still wins.
        const bool isAnonymous = type == DoorForcedOpen || persons.empty();
        const std::string channelId = ChannelOption(arguments, OfKind(ChannelKind_e::Door)).strId;
        // A door that was forced stands open until it is closed.
        if (type == DoorForcedOpen)
            SetOpen(channelId, true);
        RaiseEvent(channelId, type, arguments.Text("--person", isAnonymous ? "" : persons.front().first));
        // A door that opens without a card or a button is an alarm, as well as an entry of the door's record.
        if (type == DoorForcedOpen)
            GetSite().Module<CAlarms>().RaiseAt(Devices().Channel(channelId), type, AlarmLogical::AlarmLevel_e::High);
        return std::string();
    };
    commands.Add({"door-event EVENT [--channel CHANNEL] [--person ID]",
                  "Raise a door event: card, invalid-card, forced, duress or verify", raise, Command_t::RunningSite});
    commands.Add({"door-mode MODE [--channel CHANNEL]", "Set a door to normal, always-open or always-closed",
                  [this](const CArguments& arguments) { return SetMode(arguments); }});
}

DoorMode_e CDoors::Mode(const std::string& strChannelId) const
{
    // A door without a stored mode yields an empty string, which ends up as Normal, as any unknown
    // word does.
    const std::string mode = Find("door", strChannelId)["mode"].asString();
    if (mode == "always-open")
        return DoorMode_e::AlwaysOpen;
    return mode == "always-closed" ? DoorMode_e::AlwaysClosed : DoorMode_e::Normal;
}

bool CDoors::IsOpen(const std::string& strChannelId) const
{
    // The mode decides before the set is looked at: a channel still in m_setOpen reads as closed
    // while its mode is always-closed.
    if (const DoorMode_e mode = Mode(strChannelId); mode != DoorMode_e::Normal)
        return mode == DoorMode_e::AlwaysOpen;
    const std::lock_guard lock(m_mutex);
    return m_setOpen.count(strChannelId) > 0;
}

void CDoors::Open(const PersonAuthorization_t& stuFor, const std::string& strUser)
{
    // Both checks throw before anything is recorded or published, so a refused opening leaves no
    // trace in the history. An always-open door passes, and its opening is still logged.
    RequireMovable(stuFor.strDoorChannelId, DoorMode_e::AlwaysClosed);
    // Called only so that an unknown person throws; the document itself is not used.
    if (!stuFor.strPersonId.empty())
        Get("person", stuFor.strPersonId);

    Append("doorOpening", Document({{"channel", stuFor.strDoorChannelId},
                                    {"user", strUser},
                                    {"person", stuFor.strPersonId},
                                    {"lift", stuFor.bGrantLift}}));
    KLOG_INFO("Door %s (%s) opened by %s", stuFor.strDoorChannelId.c_str(),
              Devices().Channel(stuFor.strDoorChannelId).strName.c_str(), strUser.c_str());
    // The state goes out before the event, so an observer that handles RemoteOpen already finds
    // the door open.
    SetOpen(stuFor.strDoorChannelId, true);
    RaiseEvent(stuFor.strDoorChannelId, AlarmLogical::AlarmType::RemoteOpen, stuFor.strPersonId);
}

void CDoors::Close(const std::string& strChannelId)
{
    RequireMovable(strChannelId, DoorMode_e::AlwaysOpen);
    SetOpen(strChannelId, false);
}

void CDoors::Relock(const std::string& strChannelId)
{
    // A door that is already closed, or whose mode was changed meanwhile, is left alone and no
    // notice is sent. Unlike Close, this does not ask whether the device is online.
    if (Mode(strChannelId) == DoorMode_e::Normal && IsOpen(strChannelId))
        SetOpen(strChannelId, false);
}

void CDoors::RaiseEvent(const std::string& strChannelId, int iEventType, const std::string& strPersonId)
{
    IDoorManagerObserver::Param notice;
    notice.eKind = DoorNotice_e::DoorEvent;
    notice.strChannelId = strChannelId;

    DoorEvent_t& event = notice.stuEvent;
    event.strChannelId = strChannelId;
    event.strDoorName = Devices().Channel(strChannelId).strName;
    event.iEventType = iEventType;
    event.llTime = CurrentTime();
    // With an empty id the person and name stay blank. An id that is not stored throws here,
    // before the notice is published.
    if (!strPersonId.empty()) {
        event.stuPerson = GetSite().Module<CPersons>().Person(strPersonId);
        event.strPersonName = CPersons::FullName(event.stuPerson);
    }
    // The picture's key joins person and time: person "7" at time 1000 gives "door-7-1000".
    event.strCapturePicUrl =
        GetSite().Module<CPictures>().Url("door-" + strPersonId + '-' + std::to_string(event.llTime));
    GetSite().Publish(notice);
}

void CDoors::RequireMovable(const std::string& strChannelId, DoorMode_e eForbiddenMode) const
{
    // The channel must be online and a door before its mode matters. The caller passes the mode
    // that contradicts its move: AlwaysClosed for opening, AlwaysOpen for closing.
    if (Devices().OnlineChannel(strChannelId).eKind != ChannelKind_e::Door)
        throw CError(ResultCode::InvalidParameter, "The channel is not a door");
    if (Mode(strChannelId) == eForbiddenMode)
        throw CError(ResultCode::DoorModeForbids, "The door is set to stay as it is");
}

void CDoors::SetOpen(const std::string& strChannelId, bool bOpen)
{
    {
        // The lock ends with this block because IsOpen below takes the same non-recursive mutex
        // and would deadlock. It also leaves observers free to call IsOpen while they are being
        // notified.
        const std::lock_guard lock(m_mutex);
        if (bOpen)
            m_setOpen.insert(strChannelId);
        else
            m_setOpen.erase(strChannelId);
    }

    // Read back instead of using bOpen, since the mode may overrule it: SetOpen(id, false) on an
    // always-open door still publishes Open.
    const bool isOpen = IsOpen(strChannelId);
    IAccessStateManagerObserver::Param notice;
    notice.strChannelId = strChannelId;
    notice.eMode = Mode(strChannelId);
    notice.eStatus = isOpen ? DoorStatus_e::Open : DoorStatus_e::Closed;
    notice.eContact = isOpen ? DoorContact_e::Open : DoorContact_e::Closed;
    // Lock status and contact travel as two notices with the same content, differing only in kind.
    for (const auto kind : {AccessStateNotice_e::DoorStatus, AccessStateNotice_e::DoorContact}) {
        notice.eKind = kind;
        GetSite().Publish(notice);
    }
}

std::string CDoors::SetMode(const CArguments& arguments)
{
    arguments.Choice("MODE", {"normal", "always-open", "always-closed"});
    const std::string channelId = ChannelOption(arguments, OfKind(ChannelKind_e::Door)).strId;
    // The mode is stored first because SetOpen publishes the mode it reads back. Clearing the
    // opening means that a door returned to normal starts closed.
    Put("door", channelId, Document({{"mode", arguments.Text("MODE")}}));
    SetOpen(channelId, false);
    return {};
}

} // namespace Site
