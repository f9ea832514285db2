#pragma once

#include "api/user/AccountRecords.h"
#include "site/Module.h"
#include "site/user/Rights.h"
#include "site/user/User.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace Site {

/// The outcome of a password check.
struct Authentication_t
{
    int iResult = ResultCode::Success;
    User_t user = {};
    int iAttemptsOrSeconds = 0; ///< attempts left; once locked, seconds to wait
    int iLockMinutes = 0;
};

/// The accounts of a site: passwords, lock-out, rights and the tokens of logins.
/// No account has a password until it is given one.
class CUsers : public CModule
{
public:
    static constexpr int AdministratorId = 1;
    static constexpr int MaxAttempts = UserLogical::MaxFailedAttempts;
    static constexpr int LockSeconds = UserLogical::AccountLockSeconds;

    using CModule::CModule;

    Stage_e Stage() const override { return Stage_e::Users; }
    const char* Schema() const override;
    void AddInitialData() override;
    void AddSampleData(const Json::Value& sample) override;
    void AddCommands(CCommands& commands) override;

    // Accounts. Get throws NotFound.
    std::optional<User_t> Find(const std::string& strName) const;
    User_t Get(const std::string& strName) const;
    User_t Get(int iUserId) const;
    int Add(const std::string& strName, UserLogical::UserKind_e eKind, const std::string& strEmail);
    void SetEmail(int iUserId, const std::string& strEmail);
    /// Ends a lock-out and, when it replaces a password, the user's logins. `eChange` tells them why.
    void SetPassword(int iUserId, const std::string& strPassword, UserChanged_t::Change_e eChange);

    // Logging in
    /// Counts a wrong password and locks after too many. An unknown name is answered like a known one.
    Authentication_t Authenticate(const std::string& strName, const std::string& strPassword);
    /// Returns the address of the login before.
    std::string RecordLogin(int iUserId, const std::string& strClientAddress);
    std::string IssueToken(int iUserId);
    void RevokeToken(const std::string& strToken);
    int CountLogins(int iUserId) const;
    /// Throws NotLoggedIn.
    int UserOfToken(const std::string& strToken) const;

    // Rights
    CRights Rights(int iUserId) const;
    /// Throws NoPermission.
    void Require(int iUserId, const std::string& strRight) const;
    void SetRight(int iUserId, const std::string& strRight, bool bGranted);

private:
    Authentication_t CountFailure(const std::string& strName);
    void EndLogins(int iUserId, UserChanged_t::Change_e eChange);
    /// For the commands that must spare the administrator.
    User_t GetOrdinary(const std::string& strName) const;
    void AddAccountCommands(CCommands& commands);
    void AddRightCommands(CCommands& commands);

    mutable std::mutex m_tokenMutex;
    std::map<std::string, int> m_userIdByToken;
};

} // namespace Site
