/*
 * Registers the alarm manager as a plugin; it finds the alarm service belonging to a session id
 * and keeps no state of its own.
 */
#include "api/alarm/AlarmManager.h"
#include "logic/Plugin.h"
#include "logic/alarm/AlarmService.h"

namespace AlarmLogical {

class CAlarmManager : public IAlarmManager
{
public:
    std::string GetResourceName() const override { return WyPluginAPI::ResourceName::AlarmManager; }

    std::shared_ptr<IAlarmFunction> GetAlarmFunction(int iSessionId) override
    {
        return Logic::FindService<CAlarmService>(iSessionId);
    }
};

} // namespace AlarmLogical

LOGICAL_PLUGIN(AlarmLogical::CAlarmManager)
