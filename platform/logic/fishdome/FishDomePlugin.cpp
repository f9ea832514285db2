/*
 * Registers the fish-dome component as a plugin, which finds the CFishDomeService of a session by
 * its id and hands it out as an IFishDome.
 */
#include "api/fishdome/FishDomeComponent.h"
#include "logic/Plugin.h"
#include "logic/fishdome/FishDomeService.h"

namespace FishDomeLogical {

class CFishDomeComponent : public IFishDomeComponent
{
public:
    std::string GetResourceName() const override { return WyPluginAPI::ResourceName::FishDome; }

    std::shared_ptr<IFishDome> GetFishDome(int iSessionId) override
    {
        return Logic::FindService<CFishDomeService>(iSessionId);
    }
};

} // namespace FishDomeLogical

LOGICAL_PLUGIN(FishDomeLogical::CFishDomeComponent)
