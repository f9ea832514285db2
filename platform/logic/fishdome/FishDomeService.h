/*
 * Declares the fish-dome service of one session, which looks up camera links and aims the dome of
 * a link. It keeps no state of its own, so links are read anew for each call.
 */
#pragma once

#include "api/fishdome/FishDomeComponent.h"
#include "logic/DeviceService.h"

namespace Site {
struct PtzPosition_t;
}

namespace FishDomeLogical {

/// The fish-dome links whose cameras one user may see.
class CFishDomeService : public Logic::CDeviceService<IFishDome>
{
public:
    using CDeviceService::CDeviceService;

    std::vector<FishDomeLink_t> GetLinks() override;
    bool GetLink(int64_t llLinkId, FishDomeLink_t& stuLink) override;
    bool FindLinkOfChannel(const std::string& strChannelId, FishDomeLink_t& stuLink) override;
    int AimDome(int64_t llLinkId, int iX, int iY) override;
    int ResetDome(const std::string& strChannelId) override;

private:
    bool Admit(Param& notice) override { return AdmitForChannel(notice); }
    // Shared by both lookups. Returns false and leaves stuLink alone when nothing matches.
    bool Find(const std::function<bool(const FishDomeLink_t&)>& matches, FishDomeLink_t& stuLink);
    // Always moves the dome, even if the link was found through its fisheye channel.
    int Aim(const FishDomeLink_t& stuLink, const Site::PtzPosition_t& stuTarget);
};

} // namespace FishDomeLogical
