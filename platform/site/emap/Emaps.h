#pragma once

#include "api/group/MapRecords.h"
#include "site/DocumentModule.h"

#include <optional>

namespace Site {

struct User_t;

/// The maps of a site and the page that shows them with the channels placed on them. Where a channel stands is kept
/// by CDeviceFunctions.
class CEmaps : public CDocumentModule
{
public:
    using CDocumentModule::CDocumentModule;

    void AddRoutes(CListener& listener) override;

    std::optional<GroupLogical::MapInfo_t> FindMap(const std::string& strMapId) const;

private:
    /// The map that the request names by "mapId", or else the one on which its "channelId" stands, with the markers
    /// that the user may see.
    Json::Value Markers(const Json::Value& request, const User_t& user) const;
    Json::Value Marker(const GroupLogical::ChannelInfo_t& channel, const Json::Value& place) const;
    /// The plan of the parking layer that holds an entrance ("kind" 1) or a parking space ("kind" 3), named by its
    /// "positionId", and where on the plan it lies.
    Json::Value ParkingPosition(const Json::Value& request, const User_t& user) const;
};

} // namespace Site
