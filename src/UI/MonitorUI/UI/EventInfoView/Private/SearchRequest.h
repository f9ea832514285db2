#pragma once

#include "facade/UIPluginMessage.h"

#include <QString>

namespace WindowModule {
struct SnapSearchInfo_t;
}

/// The search by picture that the search module "SearchCenter" receives.
namespace MonitorUI::SearchRequest {

inline constexpr int MessageCode = Vicore::PluginEvent::SwitchMenu;

/// The JSON of the request: its page, capture time, the picture at its cut-out path as JPEG, and now.
/// `iMainSessionId` and `strSiteId` are added only when given (not below 0, not empty).
std::string MakeQueryJson(const WindowModule::SnapSearchInfo_t& stuRequest, qint64 nNowMs, int iMainSessionId = -1,
                          const std::string& strSiteId = {});
/// The message for the bus, with the search module's right and names.
Vicore::PluginMsg_Param MakeMessage(const std::string& strJson);

} // namespace MonitorUI::SearchRequest
