#pragma once

#include "api/user/UserRecords.h"

#include <cstdint>
#include <string>

namespace Site {

struct User_t
{
    int iId = 0;
    std::string strName;
    UserLogical::UserKind_e eKind = UserLogical::UserKind_e::Operator;
    std::string strEmail;
    bool bHasPassword = false;
    bool bDisabled = false;
    std::int64_t iPasswordTime = 0;
};

/// Event: something about an account has changed. All but a change of rights ends the user's logins.
struct UserChanged_t
{
    enum Change_e { Rights, Password, PasswordReset, Disabled, Deleted };

    int iUserId = 0;
    Change_e eChange = Rights;
};

} // namespace Site
