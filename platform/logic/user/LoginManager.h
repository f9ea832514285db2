#pragma once

#include "api/user/LoginManager.h"
#include "logic/Service.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>

namespace Site {
struct ServerNotice_t;
}

namespace UserLogical {

/// Logs one session in and out, and turns what happens to it into login notices.
class CLoginManager : public Logic::CService<ILoginManager>
{
public:
    using CService::CService;

    void Start() override;

    // Logging in and out
    void SetClientInfo(const ClientInfo_t& info) override;
    int Login(const LoginInfo_t& info) override;
    void StopLogin() override;
    void Logout() override;

    void SetRememberPassword(bool bRemember) override;
    void SetAutoLogin(bool bAutoLogin) override;

    // The login
    int GetCurrentLoginInfo(CurrentLoginInfo_t& info) const override;
    PasswordExpiry_t GetPasswordExpiry() const override;
    bool HasMenuRight(const std::string& strCode) const override;
    int GetModuleCodes(std::vector<std::string>& codes) const override;

    // Account security (LoginManagerSecurity.cpp)
    int LoginByVerify(const VerifyLoginInfo& answer) override;
    void VerifyPassword(const std::string& strPassword, char cPwdKey) override;
    void ChangePassword(const PasswordChange_t& change) override;
    /// Mails a code for the login that waits for its second factor. For the logic thread; throws the refusal.
    void MailVerifyCode();

    // The server (LoginManagerServer.cpp)
    std::string GetServerCertificate() const override;
    bool IsLoggedInElsewhere() const override;
    std::string GetServerPatchVersion() const override;
    std::string GetPatchAddress() const override;
    int GetDeviceLoginMode() const override;
    int GetFtpServerInfo(FtpServerInfo_t& info) const override;
    WatermarkInfo GetWatermarkInfo() const override;
    std::vector<CloudStorageState_t> GetCloudStorageStates() const override;
    std::string GetFunctionOfTable(const std::string& strTable) const override;
    void RequestStandingWarnings() override;
    void ReloadWatermark() override;
    void RequestTimeStandardNotice() override;
    void CheckSiteAddress(const std::string& strAddress, int iPort) override;

private:
    /// A login whose password was right and that waits for its second factor.
    struct WaitingLogin_t
    {
        std::weak_ptr<Site::CSite> pSite;
        Site::User_t user;
        /// Nothing when a running session has reconnected.
        std::optional<LoginInfo_t> request;
        int iAttempt = 0;
        std::chrono::steady_clock::time_point deadline;
        int iWrongCodes = 0;
    };

    Param Notice(LoginNotice_e eKind, int iResult = ResultCode::Success) const;

    // The steps of a login, on the logic thread. They throw the site's refusal.
    void Authenticate(const LoginInfo_t& info);
    void Admit(const std::shared_ptr<Site::CSite>& pSite, const Site::User_t& user, const LoginInfo_t& info);
    void LoadSessionData();

    // Account security, on the logic thread. The first two return true when the login must wait for the user.
    bool PromptAboutVersions(Site::CSite& site, const LoginInfo_t& info);
    bool AskForSecondFactor(const std::shared_ptr<Site::CSite>& pSite, const Site::User_t& user,
                            std::optional<LoginInfo_t> request);
    static void CheckCertificate(const Site::CSite& site);
    std::shared_ptr<Site::CSite> SiteOfWaitingLogin() const;
    void CompleteLogin(const VerifyLoginInfo& answer);
    void RefuseSecondFactor(int iResult);
    bool CheckOwnPassword(Site::CSite& site, const std::string& strPassword, char cPwdKey, Param& answer);

    // Events
    void OnSessionEvent(Logic::SessionEvent_e eEvent);
    void OnUserChanged(const Site::UserChanged_t& change);
    void OnServerNotice(const Site::ServerNotice_t& notice);
    void Invalidate();

    /// Counts the logins asked for and stopped, so that only the latest one is carried out.
    std::atomic<int> m_iAttempt = 0;

    // For the logic thread only
    WaitingLogin_t m_waitingLogin;
    bool m_bChangedOwnPassword = false;

    mutable std::mutex m_mutex;
    /// The fix pack as it was offered before the login.
    std::string m_strPatchVersion;
    std::string m_strPatchAddress;
    ClientInfo_t m_client;
    CurrentLoginInfo_t m_current;
    std::vector<CloudStorageState_t> m_cloudStorageStates;
};

} // namespace UserLogical
