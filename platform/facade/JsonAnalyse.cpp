#include "facade/JsonAnalyse.h"

#include "base/Json.h"

namespace RMX {

namespace {

Json::Value Object(std::initializer_list<std::pair<const char*, Json::Value>> members)
{
    Json::Value object(Json::objectValue);
    for (const auto& [szKey, value] : members)
        object[szKey] = value;
    return object;
}

template <typename Record, typename ToObject>
std::string PackList(const std::vector<Record>& records, ToObject toObject)
{
    Json::Value list(Json::arrayValue);
    for (const Record& record : records)
        list.append(toObject(record));
    return korm::WriteJson(list);
}

template <typename Location>
std::string PackLocations(const std::vector<Location>& locations, std::string Location::*pId, EmapStateType_e eType)
{
    return PackList(locations, [&](const Location& place) {
        return Object({{"id", place.*pId},
                       {"type", int(eType)},
                       {"mapId", place.strMapId},
                       {"gpsX", place.dGpsX},
                       {"gpsY", place.dGpsY}});
    });
}

} // namespace

using DeviceFuncLogical::ChnLocationDetailInfo;
using DeviceFuncLogical::DevLocationDetailInfo;

std::string CJsonAnalyse::packEMapDevStateChange(const std::vector<NotifyEmapDevStateChange>& states)
{
    return PackList(states, [](const NotifyEmapDevStateChange& state) {
        return Object({{"id", state.strId}, {"type", state.iType}, {"state", state.iState}});
    });
}

std::string CJsonAnalyse::packEMapDevInfoChange(const std::vector<NotifyEmapDevInfoChange>& changes)
{
    return PackList(changes, [](const NotifyEmapDevInfoChange& change) {
        return Object({{"id", change.strDeviceId},
                       {"change", change.iChange},
                       {"deviceType", change.iDeviceType},
                       {"online", change.iOnline}});
    });
}

std::string CJsonAnalyse::packEMapDevLocationDetailChange(const std::vector<DevLocationDetailInfo>& locations)
{
    return PackLocations(locations, &DevLocationDetailInfo::strDeviceId, EmapState_Device);
}

std::string CJsonAnalyse::packEMapChnLocationDetailChange(const std::vector<ChnLocationDetailInfo>& locations)
{
    return PackLocations(locations, &ChnLocationDetailInfo::strChannelId, EmapState_Channel);
}

std::string CJsonAnalyse::packEMapCloseFlush(const QString& strChannelId)
{
    return korm::WriteJson(Object({{"id", strChannelId.toStdString()}}));
}

std::string CJsonAnalyse::packConnectCms(bool bConnected)
{
    return korm::WriteJson(Object({{"connected", bConnected}}));
}

} // namespace RMX
