#pragma once

#include <QString>

#include <string>

namespace Vicore {
class CInterfaceSetManager;
}

namespace MonitorUI {

struct EntranceAlarmInfoParam;

/// Where an alarm happened.
struct AlarmLocation_t
{
    std::string strChannelId;
    int iAlarmType = -1;
    int iSessionId = -1; ///< below 1: the current one
    float fGpsX = 0;
    float fGpsY = 0;
    std::string strResourceId;
};

// The site's map pages, which get all they need in their address. Empty when the session is not logged in.
QString GetEmapUrl(const Vicore::CInterfaceSetManager* pFacade, const AlarmLocation_t& stuLocation, bool bHideOverView);
QString GetParkingLayerUrl(const Vicore::CInterfaceSetManager* pFacade, int iSessionId,
                           const EntranceAlarmInfoParam& stuParking);

} // namespace MonitorUI
