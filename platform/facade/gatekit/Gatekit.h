#pragma once

#include "base/Json.h"

#include <QString>

#include <functional>
#include <string>

class QWidget;

namespace UserLogical {
class IUserManager;
}

// Requests to the server's web API. Each comes as a builder ("Packet..."), which makes the request, and where there
// is something to read a parser ("Parse..."), which binds the record to fill. They stand in the namespace of their
// server module, one header per topic. The local site serves them through CListener::AddApi.

namespace Gatekit {

struct Request_t
{
    std::string strName;
    Json::Value body = {};
    int iSessionId = -1;
};

/// Reads the answer of a request that has succeeded.
using Parser = std::function<void(const Json::Value& answer)>;

enum class Failure_e { Show, Silent };

/// Runs web-API requests. GUI thread only.
class CGatekit
{
public:
    using ErrorTextFunc = std::function<QString(const QString& strFallback, int iCode, bool bNameCode, int iSessionId)>;

    static CGatekit& GetInstance();

    void Init(UserLogical::IUserManager* pUserManager) { m_pUserManager = pUserManager; }
    void UnInit() { m_pUserManager = nullptr; }
    void SetGetErroCodeInfoFunc(ErrorTextFunc errorText) { m_errorText = std::move(errorText); }

    /// Returns the result code once the request has ended. A slow one goes on behind a wait dialog, and then the
    /// event loop runs: the caller may be gone afterwards. A failure is shown as a notice, with `strFailure` for a
    /// code that has no text.
    int ExecuteFuncs(const Request_t& request, const Parser& parser = {}, const QString& strFailure = {},
                     QWidget* pParent = nullptr, Failure_e eFailure = Failure_e::Show) const;

private:
    UserLogical::IUserManager* m_pUserManager = nullptr;
    ErrorTextFunc m_errorText;
};

} // namespace Gatekit
