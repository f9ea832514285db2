#pragma once

#include "facade/gatekit/Gatekit.h"

#include <vector>

namespace Gatekit {

/// A kind of maintenance alert and the name that the server gives it.
struct AlertInfoResp
{
    std::string strCode;
    std::string strName;
};

namespace CVardoModule {

Request_t PacketGetAlertTypes(int iSessionId = -1);
Parser ParseGetAlertTypes(std::vector<AlertInfoResp>& vecTypes);

} // namespace CVardoModule
} // namespace Gatekit
