#include "facade/events/ParkingLotTreeManager.h"

#include "api/anpr/ANPRMonitorManager.h"
#include "facade/InterfaceSetManager.h"

#include <algorithm>

namespace Vicore {

using ANPRMonitorLogical::ParkingLotTreeParkingLotNode;

namespace {

bool HoldsChannel(const ParkingLotTreeParkingLotNode& lot, const std::string& channelId)
{
    for (const auto& entrance : lot.vecEntrances) {
        for (const auto& lane : entrance.vecLanes) {
            if (std::count(lane.vecCaptureChannelIds.begin(), lane.vecCaptureChannelIds.end(), channelId) > 0)
                return true;
        }
    }
    return std::any_of(lot.vecChildLots.begin(), lot.vecChildLots.end(),
                       [&](const auto& child) { return HoldsChannel(child, channelId); });
}

} // namespace

void CParkingLotTreeManager::Init(CInterfaceSetManager* pManager)
{
    m_pInterfaceSetManager = pManager;
}

void CParkingLotTreeManager::UnInit()
{
    m_pInterfaceSetManager = nullptr;
    m_vecLots.clear();
}

const ParkingLotTreeParkingLotNode* CParkingLotTreeManager::GetSingleParkingNodeInfo(const std::string& strChannelId)
{
    auto* pManager = m_pInterfaceSetManager ? m_pInterfaceSetManager->GetANPRMonitorManager() : nullptr;
    const auto pEntrances = pManager ? pManager->GetEntranceManager(WyPluginAPI::CurrentSession) : nullptr;
    if (!pEntrances)
        return nullptr;

    m_vecLots = pEntrances->GetParkingLots();
    const auto lot = std::find_if(m_vecLots.begin(), m_vecLots.end(),
                                  [&](const auto& candidate) { return HoldsChannel(candidate, strChannelId); });
    return lot == m_vecLots.end() ? nullptr : &*lot;
}

} // namespace Vicore
