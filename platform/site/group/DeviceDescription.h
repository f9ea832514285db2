#pragma once

#include "api/group/DeviceRecords.h"

#include <json/value.h>

#include <string>

// Devices and channels are described in JSON, in the sample data and in the store alike. A word that is not known
// throws CError.

namespace Site {

GroupLogical::DeviceInfo_t DeviceFromJson(const Json::Value& description);
/// All but the channel's ids, number and status.
GroupLogical::ChannelInfo_t ChannelFromJson(const Json::Value& description);

std::string NameOf(GroupLogical::ChannelKind_e eKind);
std::string NameOf(GroupLogical::DeviceStatus_e eStatus);

} // namespace Site
