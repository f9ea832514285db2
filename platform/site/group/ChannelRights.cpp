/*
 * Stores what users are granted or denied on channels and answers whether a user holds a right.
 * Every question ends in IsGranted(), which lets the most specific rule decide and grants when
 * there is none; Has() asks it twice, for seeing and for the right itself. Rules enter through
 * SetRule(), either from the commands or from the sample data's "deny" lists. Of these two, only
 * the commands publish ChannelRightsChanged_t.
 */
#include "site/group/ChannelRights.h"

#include "site/group/Devices.h"
#include "site/group/Words.h"

namespace Site {

using GroupLogical::ChannelRight_e;

SITE_MODULE(CChannelRights, "channel-rights")

namespace {

// Stored as a rule's subject just like an id. IsGranted() ranks subjects by length, so this one
// has to stay shorter than any id.
constexpr auto AllChannels = "*";
// Seeing is kept as a right with code 0, so it shares the table and the lookup with the others.
constexpr auto See = ChannelRight_e{0};

// Read in both directions: SetRule() turns a word into its code, and Require() turns a code back
// into a word for its message. A new right needs a row here to be named in either.
constexpr Word_t<ChannelRight_e> Rights[] = {
    {"see", See},
    {"live", ChannelRight_e::Live},
    {"ptz", ChannelRight_e::Ptz},
    {"talk", ChannelRight_e::Talk},
    {"snapshot", ChannelRight_e::Snapshot},
    {"playback", ChannelRight_e::Playback},
    {"tag", ChannelRight_e::Tag},
    {"lock", ChannelRight_e::LockRecord},
    {"live-privacy", ChannelRight_e::LivePrivacy},
    {"playback-privacy", ChannelRight_e::PlaybackPrivacy},
    {"download-privacy", ChannelRight_e::DownloadPrivacy},
    {"download", ChannelRight_e::Download},
    {"local-record", ChannelRight_e::LocalRecord},
    {"ptz-call", ChannelRight_e::PtzCall},
    {"audio", ChannelRight_e::Audio},
    {"time-sync", ChannelRight_e::TimeSync},
    {"overlay", ChannelRight_e::Overlay},
    {"soft-trigger", ChannelRight_e::SoftTrigger},
    {"control", ChannelRight_e::Control},
};

} // namespace

const char* CChannelRights::Schema() const
{
    // The key allows one rule for each user, right and subject, so granting after a denial flips
    // the same row and leaves no second one to contradict it.
    return R"(
        CREATE TABLE IF NOT EXISTS channel_right (
            user_name TEXT NOT NULL, code INTEGER NOT NULL, subject TEXT NOT NULL, granted INTEGER NOT NULL,
            PRIMARY KEY (user_name, code, subject));)";
}

void CChannelRights::AddCommands(CCommands& commands)
{
    const auto change = [this](bool bGranted) {
        return [this, bGranted](const CArguments& arguments) {
            const std::string strUserName = arguments.Text("USER");
            const std::string strId = arguments.Text("CHANNEL");
            // The star is neither an id nor a name, so it must not go through ResolveId(), which
            // throws when it finds nothing. Without RIGHT the rule is about seeing, which takes
            // every other right with it.
            SetRule(strUserName, strId == AllChannels ? strId : GetSite().Module<CDevices>().ResolveId(strId),
                    arguments.Text("RIGHT", "see"), bGranted);
            // Published after the rule is stored, so that whoever asks again on this event gets
            // the new answer.
            GetSite().Publish(ChannelRightsChanged_t{strUserName});
            return std::string();
        };
    };
    commands.Add({"deny-channel USER CHANNEL [RIGHT]",
                  "Hide a channel, a device or all (*) from a user, or deny one right such as ptz or playback",
                  change(false)});
    commands.Add({"grant-channel USER CHANNEL [RIGHT]", "Give back what deny-channel took", change(true)});

    const auto outdate = [this](const CArguments& arguments) {
        const std::string strWhat = arguments.Text("WHAT");
        if (strWhat != "devices" && strWhat != "organizations")
            throw CError(ResultCode::InvalidParameter, "WHAT must be devices or organizations");
        // Changes no rule; it only sends the event.
        GetSite().Publish(RightsOutdated_t{arguments.Text("USER"), strWhat == "organizations"});
        return std::string();
    };
    commands.Add({"rights-outdated USER WHAT",
                  "Tell a logged-in user that the rights on devices or organizations changed until the next login",
                  outdate, Command_t::RunningSite});
}

void CChannelRights::AddRules(const Json::Value& rules)
{
    for (const Json::Value& rule : rules) {
        // The subject is stored as it stands, without ResolveId(), so sample data must give an id
        // or the star, not a name.
        for (const Json::Value& right : rule["deny"])
            SetRule(rule["user"].asString(), rule["channel"].asString(), right.asString(), false);
    }
}

bool CChannelRights::CanSee(const std::string& strUserName, const std::string& strId) const
{
    return IsGranted(strUserName, strId, See);
}

bool CChannelRights::Has(const std::string& strUserName, const std::string& strChannelId, ChannelRight_e eRight) const
{
    // A user who is denied "see" on a device but granted "ptz" on one of its channels gets no ptz:
    // for that channel CanSee() falls back to the device's rule and fails.
    return CanSee(strUserName, strChannelId) && IsGranted(strUserName, strChannelId, eRight);
}

void CChannelRights::Require(const std::string& strUserName, const std::string& strChannelId,
                             ChannelRight_e eRight) const
{
    if (!Has(strUserName, strChannelId, eRight)) {
        throw CError(ResultCode::NoPermission,
                     strUserName + " lacks the right \"" + WordFor(Rights, eRight) + "\" on " + strChannelId);
    }
}

bool CChannelRights::IsGranted(const std::string& strUserName, const std::string& strId, ChannelRight_e eRight) const
{
    // Sorting by length puts the channel's rule before its device's, and the star last. If all
    // channels are denied but device 2000001 is granted, its 7 characters beat the star's 1 and
    // the answer is yes.
    const auto rule = Store().QueryOne("SELECT granted FROM channel_right WHERE user_name = ? AND code = ? "
                                       "AND subject IN (?, ?, ?) ORDER BY length(subject) DESC LIMIT 1",
                                       strUserName, eRight, strId, GroupLogical::DeviceIdOfChannel(strId), AllChannels);
    // No matching rule means granted, so a new user or channel starts with every right.
    return !rule || rule->Bool(0);
}

void CChannelRights::SetRule(const std::string& strUserName, const std::string& strId, const std::string& strRight,
                             bool bGranted)
{
    Store().Execute("INSERT OR REPLACE INTO channel_right VALUES (?, ?, ?, ?)", strUserName, ValueOf(Rights, strRight),
                    strId, bGranted);
}

} // namespace Site
