/*
 * Registers the plate recognition manager as a plugin. It gives a session two things: a plate
 * reader and the entrance service.
 */
#include "api/anpr/ANPRMonitorManager.h"
#include "logic/Plugin.h"
#include "logic/anpr/EntranceService.h"
#include "logic/anpr/PlateReader.h"

namespace ANPRMonitorLogical {

class CANPRMonitorManager : public IANPRMonitorManager
{
public:
    std::string GetResourceName() const override { return WyPluginAPI::ResourceName::ANPRMonitorManager; }

    // Goes through the reader's own Create, whereas the entrance service below is looked up by
    // session id.
    std::shared_ptr<IANPR> CreateANPR(int iSessionId) override { return CPlateReader::Create(iSessionId); }

    std::shared_ptr<IEntranceManager> GetEntranceManager(int iSessionId) override
    {
        return Logic::FindService<CEntranceService>(iSessionId);
    }
};

} // namespace ANPRMonitorLogical

LOGICAL_PLUGIN(ANPRMonitorLogical::CANPRMonitorManager)
