#pragma once

#include "api/LogicalPlugin.h"
#include "api/access/DoorManager.h"
#include "api/access/PersonManager.h"
#include "api/access/VideoTalkCenterManager.h"

namespace AccessControlLogical {

/// Hands out the access-control objects of a session; null when there is no such session.
class IAccessControlManager : public WyPluginAPI::IAbstractResourceManager
{
public:
    virtual std::shared_ptr<IDoorManager> GetDoorManager(int iSessionId) = 0;
    virtual std::shared_ptr<IAccessStateManager> GetAccessStateManager(int iSessionId) = 0;
    virtual std::shared_ptr<IPersonManager> GetPersonManager(int iSessionId) = 0;
    virtual std::shared_ptr<IVideoTalkCenterManager> GetVideoTalkCenterManager(int iSessionId) = 0;
};

} // namespace AccessControlLogical
