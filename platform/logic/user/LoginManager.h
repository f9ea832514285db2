#pragma once

#include "api/user/LoginManager.h"
#include "logic/Service.h"

#include <atomic>
#include <mutex>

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

    // The login
    int GetCurrentLoginInfo(CurrentLoginInfo_t& info) const override;
    PasswordExpiry_t GetPasswordExpiry() const override;
    bool HasMenuRight(const std::string& strCode) const override;
    int GetModuleCodes(std::vector<std::string>& codes) const override;

    // The server (LoginManagerServer.cpp)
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
    Param Notice(LoginNotice_e eKind, int iResult = ResultCode::Success) const;

    // The steps of a login, on the logic thread. They throw the site's refusal.
    void Authenticate(const LoginInfo_t& info);
    void Admit(const std::shared_ptr<Site::CSite>& pSite, const Site::User_t& user, const LoginInfo_t& info);
    void LoadSessionData();

    // Events
    void OnSessionEvent(Logic::SessionEvent_e eEvent);
    void OnUserChanged(const Site::UserChanged_t& change);
    void OnServerNotice(const Site::ServerNotice_t& notice);
    void Invalidate();

    /// Counts the logins asked for and stopped, so that only the latest one is carried out.
    std::atomic<int> m_iAttempt = 0;

    mutable std::mutex m_mutex;
    ClientInfo_t m_client;
    CurrentLoginInfo_t m_current;
    std::vector<CloudStorageState_t> m_cloudStorageStates;
};

} // namespace UserLogical
