#include "site/talk/Talks.h"

#include "site/group/Devices.h"

namespace Site {

SITE_MODULE(CTalks, "talks")

using namespace AudioTalkLogical;

void CTalks::AddCommands(CCommands& commands)
{
    const auto interrupt = [this](const CArguments& arguments) {
        GetSite().Publish(TalkInterrupted_t{TalkBreak_e(arguments.Choice("HOW", {"hang-up", "lost", "silent"}))});
        return std::string();
    };
    commands.Add({"talk-end HOW", "End the running talk from the far side: hang-up, lost or silent", interrupt,
                  Command_t::RunningSite});
}

TalkMediaInfo_t CTalks::Negotiate(const std::string& strId, const TalkMediaInfo_t& stuOffered) const
{
    const Json::Value media = Find("talkMedia", Devices().OnlineDevice(strId).strId);
    if (media.isNull())
        return stuOffered;
    return {AudioEncoding_e(media["encoding"].asInt()), media["bits"].asInt(), media["rate"].asInt()};
}

} // namespace Site
