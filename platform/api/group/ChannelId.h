#pragma once

#include "api/group/DeviceTypes.h"

#include <string>

// A channel id reads "<device id>$<kind>$0$<number>", for example "1000001$1$0$0". The ids of a device that belongs
// to a lower platform contain "@". No id contains "-" or ";", which separate the fields of fisheye.dat.

namespace GroupLogical {

inline std::string MakeChannelId(const std::string& strDeviceId, ChannelKind_e eKind, int iNumber)
{
    return strDeviceId + '$' + std::to_string(static_cast<int>(eKind)) + "$0$" + std::to_string(iNumber);
}

/// A device id is returned as it is.
inline std::string DeviceIdOfChannel(const std::string& strChannelId)
{
    return strChannelId.substr(0, strChannelId.find('$'));
}

inline bool IsCascadedId(const std::string& strId)
{
    return strId.find('@') != std::string::npos;
}

} // namespace GroupLogical
