#pragma once

#include "api/user/AccountRecords.h"
#include "api/user/LoginNotices.h"
#include "api/user/UserRecords.h"

#include <string>
#include <vector>

namespace UserLogical {

/// The login of one session, and everything that the server reports about it. It exists before the login.
class ILoginManager : public WyPluginAPI::CObservable<ILoginManagerObserver>
{
public:
    virtual ~ILoginManager() = default;

    // Logging in and out
    virtual void SetClientInfo(const ClientInfo_t& info) = 0;
    /// Answers LoginResult. A success is followed by MenuRightsLoaded, UserFunctionsLoaded, SiteRightLoaded and
    /// the function control's ConfigLoaded.
    virtual int Login(const LoginInfo_t& info) = 0;
    /// Completes a login that was answered NeedsVerify or ReloginNeedsVerify. Answers LoginResult, or one of the
    /// second factor's refusals, after which it may be called again.
    virtual int LoginByVerify(const VerifyLoginInfo& answer) = 0;
    /// Abandons a login under way, which then gets no answer.
    virtual void StopLogin() = 0;
    /// Always answers LoggedOut, also offline.
    virtual void Logout() = 0;

    // What the local settings decide about the current login's entry in the login history; without a login, nothing
    /// A set switch keeps the password in the entry for the next start; a cleared one leaves the entry as the login
    /// wrote it, so that what the user chose in the login dialog stands.
    virtual void SetRememberPassword(bool bRemember) = 0;
    /// Logging in by itself at the next start needs the password, so an auto-login switched on keeps it.
    virtual void SetAutoLogin(bool bAutoLogin) = 0;

    // The login. Without one the records are left untouched and NotLoggedIn is returned.
    virtual int GetCurrentLoginInfo(CurrentLoginInfo_t& info) const = 0;
    virtual bool IsLoggedInElsewhere() const = 0;
    virtual PasswordExpiry_t GetPasswordExpiry() const = 0;
    /// The same answer as IUser's.
    virtual bool HasMenuRight(const std::string& strCode) const = 0;
    virtual int GetModuleCodes(std::vector<std::string>& codes) const = 0;

    // The user's own password, in the password guard's form. A wrong one counts towards the lock-out.
    /// Answers PasswordVerified.
    virtual void VerifyPassword(const std::string& strPassword, char cPwdKey) = 0;
    /// Answers PasswordChangeResult. A success ends the login, without a further notice.
    virtual void ChangePassword(const PasswordChange_t& change) = 0;

    // The server
    /// The certificate, as PEM, by which the server proved itself at the login.
    virtual std::string GetServerCertificate() const = 0;
    virtual std::string GetServerPatchVersion() const = 0;
    /// The fix pack's download paths, "32-bit;64-bit".
    virtual std::string GetPatchAddress() const = 0;
    virtual int GetDeviceLoginMode() const = 0;
    virtual int GetFtpServerInfo(FtpServerInfo_t& info) const = 0;
    virtual WatermarkInfo GetWatermarkInfo() const = 0;
    /// As of the last CloudStorageStates notice.
    virtual std::vector<CloudStorageState_t> GetCloudStorageStates() const = 0;
    /// The function that a table of the server's database serves; empty when unknown.
    virtual std::string GetFunctionOfTable(const std::string& strTable) const = 0;

    // Requests
    /// Has the server repeat its standing warnings: CloudStorageStates and HotSpareWarning.
    virtual void RequestStandingWarnings() = 0;
    /// Answers WatermarkLoaded.
    virtual void ReloadWatermark() = 0;
    /// Answers TimeStandardChanged.
    virtual void RequestTimeStandardNotice() = 0;
    /// Whether a server may be added as a remote site. Answers SiteAddressChecked.
    virtual void CheckSiteAddress(const std::string& strAddress, int iPort) = 0;
};

} // namespace UserLogical
