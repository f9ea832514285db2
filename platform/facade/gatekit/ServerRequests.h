#pragma once

#include "api/user/LoginNotices.h"
#include "facade/gatekit/Gatekit.h"

#include <QStringList>

#include <vector>

// What the shell asks the server about itself.

namespace Gatekit {

/// Whether the server may store the faces that cameras capture.
enum class AIPrivacy_e { Forbidden = 0, Allowed = 1, NotConfigured = 2 };

/// A state of the server's mail service.
inline constexpr int MailServerDisconnected = 4;

namespace CTesselModule {

// Warnings
Request_t PacketGetBasicServiceWarm();
Parser ParseGetBasicServiceWarm(bool& bBasicServicesOnly);
Request_t PacketGetDiskWarm();
Parser ParseGetDiskWarm(std::vector<UserLogical::DiskWarning_t>& vecServers);
Request_t PacketGetEmailWarn();
Parser ParseGetEmailWarn(int& iState);
Request_t PacketGetMemoryOutOfServerList();
Parser ParseGetMemoryOutOfServerList(QStringList& servers);
Request_t PacketConfirmHotSpareWarning();

// The privacy policy
Request_t PacketGetAIPrivacyConfig();
Parser ParseGetAIPrivacyConfig(AIPrivacy_e& eState);
Request_t PacketUpdateAIPrivacyConfig(AIPrivacy_e eState);

// Web plug-ins
Request_t PacketGetMenuAvailable(const std::string& strMenuCode);
Parser ParseGetMenuAvailable(bool& bAvailable);
Request_t PacketGetDeriveToken();
/// Never log the key.
Parser ParseGetDeriveToken(std::string& strKey);

} // namespace CTesselModule
} // namespace Gatekit
