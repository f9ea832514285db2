#pragma once

#include "api/LogicalPlugin.h"
#include "api/anpr/ANPR.h"
#include "api/anpr/EntranceManager.h"

namespace ANPRMonitorLogical {

/// Both operations give null when there is no such session.
class IANPRMonitorManager : public WyPluginAPI::IAbstractResourceManager
{
public:
    virtual std::shared_ptr<IANPR> CreateANPR(int iSessionId) = 0;
    virtual std::shared_ptr<IEntranceManager> GetEntranceManager(int iSessionId) = 0;
};

} // namespace ANPRMonitorLogical
