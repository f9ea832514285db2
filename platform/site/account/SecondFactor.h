#pragma once

#include "api/user/AccountRecords.h"
#include "site/Module.h"
#include "site/user/User.h"

namespace Site {

/// What a user must show besides the password.
struct Challenge_t
{
    int iVerifyType = UserLogical::VerifyNone;
    /// Where a code can be mailed to; empty when none can.
    std::string strEmail = {};
    /// Handed out only until the user's authenticator has given its first good code.
    std::string strSecretKey = {};
};

/// Which users need a second factor, and their authenticators' secrets.
class CSecondFactor : public CModule
{
public:
    using CModule::CModule;

    const char* Schema() const override;
    void AddCommands(CCommands& commands) override;

    /// An authenticator must then be enrolled anew.
    void Require(int iUserId, int iVerifyType);
    Challenge_t ChallengeFor(const User_t& user) const;
    /// Throws unless the answer meets the user's challenge. A code is good only once.
    void Check(const User_t& user, const UserLogical::VerifyLoginInfo& answer);

private:
    void CheckAuthenticator(int iUserId, const std::string& strCode);
};

} // namespace Site
