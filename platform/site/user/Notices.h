#pragma once

#include "api/user/LoginNotices.h"
#include "site/Module.h"

#include <optional>

namespace Site {

/// Event: a notice for every logged-in client. Its fields are those of "SampleSite/notices.json".
struct ServerNotice_t
{
    UserLogical::LoginNotice_e eKind;
    Json::Value fields = {};
};

/// Raises the server's notices, and keeps the warnings that a client asks for after every login.
class CNotices : public CModule
{
public:
    using CModule::CModule;

    const char* Schema() const override;
    void AddCommands(CCommands& commands) override;

    void Raise(const ServerNotice_t& notice);
    /// The last notice of that kind, if it was raised as a standing one.
    std::optional<ServerNotice_t> Standing(UserLogical::LoginNotice_e eKind) const;
    void ClearStanding(UserLogical::LoginNotice_e eKind);

private:
    std::string RaiseByName(const CArguments& arguments);
};

} // namespace Site
