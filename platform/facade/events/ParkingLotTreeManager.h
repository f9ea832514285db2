#pragma once

#include "api/anpr/EntranceRecords.h"
#include "widgets/WySingleton.h"

namespace Vicore {

class CInterfaceSetManager;

/// The parking lots of the current site.
class CParkingLotTreeManager
{
public:
    /// The application's tree, WYGUI::WySingleton<CParkingLotTreeManagerApp>.
    static CParkingLotTreeManager& Instance();

    void Init(CInterfaceSetManager* pManager);
    void UnInit();

    /// The top-level lot that holds the capture channel, or null. Valid until the next call.
    const ANPRMonitorLogical::ParkingLotTreeParkingLotNode* GetSingleParkingNodeInfo(const std::string& strChannelId);

private:
    CInterfaceSetManager* m_pInterfaceSetManager = nullptr;
    std::vector<ANPRMonitorLogical::ParkingLotTreeParkingLotNode> m_vecLots;
};

/// The one tree of the application.
class CParkingLotTreeManagerApp : public CParkingLotTreeManager
{
};

inline CParkingLotTreeManager& CParkingLotTreeManager::Instance()
{
    return WYGUI::WySingleton<CParkingLotTreeManagerApp>::Instance();
}

} // namespace Vicore
