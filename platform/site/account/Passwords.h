#pragma once

#include "api/user/AccountRecords.h"
#include "site/Module.h"
#include "site/user/User.h"

namespace Site {

/// The ways in which users set their own password: at first start, knowing the old one, or having forgotten it.
/// Each checks its proof itself, and then the password rules.
class CPasswords : public CModule
{
public:
    using CModule::CModule;

    const char* Schema() const override;
    void AddCommands(CCommands& commands) override;

    bool IsInitialized() const;
    /// Works only once.
    void Initialize(const UserLogical::InitUserInfo_t& info);

    /// For a user whose old password has just been checked.
    void Change(const User_t& user, const std::string& strNewPassword);
    /// Whether the administrator wants a new password from this user before the next login.
    bool MustChange(const User_t& user) const;

    // Forgotten passwords
    UserLogical::ForgetPasswordGuide_t GuideFor(const std::string& strUserName) const;
    void MailResetCode(const UserLogical::VerifyCodeMail_t& request);
    void CheckResetCode(const UserLogical::VerifyCodeCheck_t& request);
    void ResetByCode(const UserLogical::ResetPasswordInfo_t& request);
    void ResetByAnswers(const UserLogical::InitUserInfo_t& request);

private:
    User_t GetByEmail(const std::string& strUserName, const std::string& strEmail) const;
    void Set(const User_t& user, const std::string& strPassword, UserChanged_t::Change_e eChange);
    bool WasUsedBefore(int iUserId, const std::string& strPassword) const;
    void KeepInHistory(int iUserId);
};

} // namespace Site
