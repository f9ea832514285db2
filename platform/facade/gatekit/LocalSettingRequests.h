#pragma once

#include "facade/gatekit/Gatekit.h"

#include <cstdint>

namespace Gatekit {

/// The local settings that the server's administrator gives all clients.
struct LocalSettingQueryResult
{
    bool bEnforced = false;
    std::int64_t iRevision = 0;
    std::string strSettings; ///< JSON; empty when there are none
};

namespace CTesselModule {

inline Request_t PacketGetLocalSetting()
{
    return {"get-local-setting"};
}

inline Parser ParseGetLocalSetting(LocalSettingQueryResult& result)
{
    return [&result](const Json::Value& answer) {
        using namespace korm;
        result = {JsonBool(JsonMember(answer, "enforced")), JsonInt64(JsonMember(answer, "revision")),
                  JsonText(JsonMember(answer, "settings"))};
    };
}

} // namespace CTesselModule
} // namespace Gatekit
