/*
 * Keeps the links between fisheyes and domes as JSON documents, reads them back as records and
 * offers a command that removes one. Links() takes the numbers from the document keys and lets
 * Link() read each document again.
 */
#include "site/fishdome/FishDomes.h"

namespace Site {

SITE_MODULE(CFishDomes, "fish-domes")

using namespace FishDomeLogical;

void CFishDomes::AddCommands(CCommands& commands)
{
    const auto unlink = [this](const CArguments& arguments) {
        // Read before the removal, as the notice below needs the fisheye's channel and the
        // document is gone by then.
        const FishDomeLink_t link = Link(arguments.Number("LINK"));
        Remove("fishDomeLink", std::to_string(link.llLinkId));
        GetSite().Publish(
            IFishDomeObserver::Param{FishDomeNotice_e::LinkRemoved, -1, link.strFisheyeChannelId, link.llLinkId});
        return std::string();
    };
    commands.Add({"fish-dome-remove LINK", "Remove the link between a fisheye and a dome, by its number", unlink});
}

std::vector<FishDomeLink_t> CFishDomes::Links() const
{
    std::vector<FishDomeLink_t> links;
    for (const auto& [id, link] : All("fishDomeLink"))
        links.push_back(Link(std::stoll(id)));
    return links;
}

FishDomeLink_t CFishDomes::Link(std::int64_t llId) const
{
    const Json::Value link = Get("fishDomeLink", std::to_string(llId));
    return {llId, link["name"].asString(), link["fisheye"].asString(), link["dome"].asString()};
}

} // namespace Site
