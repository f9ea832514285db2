/*
 * Finds the links between fisheye and dome cameras and turns the domes. Every lookup goes through
 * GetLinks, which reads the site afresh and drops what the user may not see. A hidden link
 * therefore gives NotFound, just like one that does not exist.
 */
#include "logic/fishdome/FishDomeService.h"

#include "api/device/DeviceFunctionRecords.h"
#include "site/device/PtzCameras.h"
#include "site/fishdome/FishDomes.h"

namespace FishDomeLogical {

std::vector<FishDomeLink_t> CFishDomeService::GetLinks()
{
    std::vector<FishDomeLink_t> links;
    for (const FishDomeLink_t& link : Read([](Site::CSite& site) { return site.Module<Site::CFishDomes>().Links(); })) {
        // Both cameras must be visible, since a link shown for one would give away the other.
        if (Logic::IsVisible(Session(), link.strFisheyeChannelId) && Logic::IsVisible(Session(), link.strDomeChannelId))
            links.push_back(link);
    }
    return links;
}

bool CFishDomeService::GetLink(int64_t llLinkId, FishDomeLink_t& stuLink)
{
    return Find([=](const FishDomeLink_t& link) { return link.llLinkId == llLinkId; }, stuLink);
}

bool CFishDomeService::FindLinkOfChannel(const std::string& strChannelId, FishDomeLink_t& stuLink)
{
    const auto holdsChannel = [&](const FishDomeLink_t& link) {
        return link.strFisheyeChannelId == strChannelId || link.strDomeChannelId == strChannelId;
    };
    return Find(holdsChannel, stuLink);
}

int CFishDomeService::AimDome(int64_t llLinkId, int iX, int iY)
{
    constexpr double CloseUpZoom = 3;
    // Maps 0 to -1, half of PictureUnits to 0 and PictureUnits to 1. The vertical value is negated
    // below, so a click at iY 0 aims at a tilt of 1.
    const auto centred = [](int units) { return 2.0 * units / DeviceFuncLogical::PictureUnits - 1; };
    FishDomeLink_t link;
    return GetLink(llLinkId, link) ? Aim(link, {centred(iX), -centred(iY), CloseUpZoom}) : ResultCode::NotFound;
}

int CFishDomeService::ResetDome(const std::string& strChannelId)
{
    FishDomeLink_t link;
    // An empty target stands for the default position of PtzPosition_t.
    return FindLinkOfChannel(strChannelId, link) ? Aim(link, {}) : ResultCode::NotFound;
}

bool CFishDomeService::Find(const std::function<bool(const FishDomeLink_t&)>& matches, FishDomeLink_t& stuLink)
{
    for (const FishDomeLink_t& link : GetLinks()) {
        if (matches(link)) {
            // The first match wins, and without one stuLink is left as it was.
            stuLink = link;
            return true;
        }
    }
    return false;
}

int CFishDomeService::Aim(const FishDomeLink_t& stuLink, const Site::PtzPosition_t& stuTarget)
{
    return Session().Call([&](Site::CSite& site) {
        // Seeing the link is not enough to turn the dome. The PTZ right on the dome's channel is
        // checked before the camera is touched.
        Logic::RequireChannelRight(Session(), stuLink.strDomeChannelId, GroupLogical::ChannelRight_e::Ptz);
        site.Module<Site::CPtzCameras>().Aim(stuLink.strDomeChannelId, UserName(), stuTarget);
    });
}

} // namespace FishDomeLogical
