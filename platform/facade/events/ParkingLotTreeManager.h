#pragma once

#include "api/anpr/EntranceRecords.h"
#include "widgets/WySingleton.h"

namespace Vicore {

class CInterfaceSetManager;

/// The parking lots of the current site.
class CParkingLotTreeManager : public WYGUI::WySingleton<CParkingLotTreeManager>
{
public:
    void Init(CInterfaceSetManager* pManager);
    void UnInit();

    /// The top-level lot that holds the capture channel, or null. Valid until the next call.
    const ANPRMonitorLogical::ParkingLotTreeParkingLotNode* GetSingleParkingNodeInfo(const std::string& strChannelId);

private:
    CInterfaceSetManager* m_pInterfaceSetManager = nullptr;
    std::vector<ANPRMonitorLogical::ParkingLotTreeParkingLotNode> m_vecLots;
};

} // namespace Vicore
