/*
 * Gives clients the access control services of a session by its id. Each getter goes through
 * FindService, which creates and starts the service at first use and returns the same object
 * afterwards, so state such as a running call lasts between requests.
 */
#include "api/access/AccessControlManager.h"
#include "logic/Plugin.h"
#include "logic/access/CallService.h"
#include "logic/access/DoorServices.h"
#include "logic/access/PersonService.h"

namespace AccessControlLogical {

class CAccessControlManager : public IAccessControlManager
{
public:
    std::string GetResourceName() const override { return WyPluginAPI::ResourceName::AccessControlManager; }

    std::shared_ptr<IDoorManager> GetDoorManager(int iSessionId) override
    {
        // Null for an unknown or closed session, as in the other getters.
        return Logic::FindService<CDoorService>(iSessionId);
    }

    std::shared_ptr<IAccessStateManager> GetAccessStateManager(int iSessionId) override
    {
        return Logic::FindService<CAccessStateService>(iSessionId);
    }

    std::shared_ptr<IPersonManager> GetPersonManager(int iSessionId) override
    {
        return Logic::FindService<CPersonService>(iSessionId);
    }

    std::shared_ptr<IVideoTalkCenterManager> GetVideoTalkCenterManager(int iSessionId) override
    {
        return Logic::FindService<CCallService>(iSessionId);
    }
};

} // namespace AccessControlLogical

LOGICAL_PLUGIN(AccessControlLogical::CAccessControlManager)
