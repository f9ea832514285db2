#pragma once

#include "logic/Session.h"
#include "site/Settings.h"

#include <cstdlib>
#include <string>

// A client learns its server's settings at login, so they can be read while the site is offline too.

namespace UserLogical {

inline std::string ServerText(const Logic::CSession& session, const std::string& strKey)
{
    std::string strValue;
    if (const auto pSite = session.GetSite())
        Logic::ResultOf([&] { strValue = pSite->Module<Site::CSettings>().Text(strKey); });
    return strValue;
}

inline int ServerNumber(const Logic::CSession& session, const std::string& strKey)
{
    return std::atoi(ServerText(session, strKey).c_str());
}

} // namespace UserLogical
