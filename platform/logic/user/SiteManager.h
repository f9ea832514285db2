#pragma once

#include "api/user/LoginNotices.h"
#include "api/user/SiteManager.h"
#include "logic/Service.h"

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace UserLogical {

class CLoginManager;

/// The remote sites of the main session. Each login gets a session of its own, whose login manager does the work;
/// this class turns that manager's notices into site notices.
class CSiteManager : public Logic::CService<ISiteManager>, private ILoginManagerObserver
{
public:
    using Param = ISiteManagerObserver::Param;
    using CService::CService;

    void Start() override;
    void Stop() override;

    // The list
    bool HasMultiSiteRight() const override;
    void LoadSiteList() override;
    void CheckSiteInfo() override;
    void GetSiteList(std::list<UserSiteInfo_t>& sites) const override;
    void GetLocalSiteInfo(LocalSiteInfo_t& site) const override;
    bool GetSiteInfo(int iSiteId, UserSiteInfo_t& site) const override;
    bool GetSiteInfoByLoginId(int iLoginId, UserSiteInfo_t& site) const override;
    bool GetSiteInfoBySessionId(int iSessionId, UserSiteInfo_t& site) const override;
    bool IsSiteNameExist(const std::string& strName) const override;
    bool IsSiteAddressExist(const std::string& strAddress) const override;
    bool IsSiteHostExist(const std::string& strHostName) const override;
    void DeleteSite(int iSiteId) override;
    void DelAllSite() override;

    // Ids and states
    int GetLoginId(int iSiteId) const override;
    int GetActiveLoginId(int iSiteId) const override;
    int GetSiteIdByLoginId(int iLoginId) const override;
    int GetSiteSessionId(int iSiteId) const override;
    SiteState_e GetSiteState(int iSiteId) const override;
    void SetSiteState(int iSiteId, SiteState_e eState) override;

    // Logins (SiteManagerLogin.cpp)
    int Login(const UserSiteInfo_t& site, const LoginInfo_t& login) override;
    int EditSite(int iSiteId, const UserSiteInfo_t& site, const LoginInfo_t& login) override;
    int GenerateGraphicVerifyCode(const ServerAddress_t& server, const std::string& strLocalAddress) override;
    int LoginByVerify(int iLoginId, const VerifyLoginInfo& answer) override;
    int SendVerifyCodeByMail(int iLoginId) override;
    void CancelVerify(int iLoginId) override;
    void Logout(int iLoginId) override;
    void ReleaseLogin(int iLoginId) override;
    void EndAllSessions() override;

private:
    enum class Phase_e { Pending, Online, Offline, Ended };

    struct Login_t
    {
        int iLoginId = 0;
        int iSessionId = 0;
        UserSiteInfo_t site;
        Phase_e ePhase = Phase_e::Pending;

        bool IsActive() const { return ePhase == Phase_e::Pending || ePhase == Phase_e::Online; }
        bool HasSession() const { return ePhase == Phase_e::Online || ePhase == Phase_e::Offline; }
    };
    using LoginTest = std::function<bool(const Login_t&)>;

    /// Copies, the latest first.
    std::vector<Login_t> FindLogins(const LoginTest& matches) const;
    std::optional<Login_t> FindLogin(const LoginTest& matches) const;
    std::optional<Login_t> FindLogin(int iLoginId) const;
    /// Null unless that login is under way.
    std::shared_ptr<CLoginManager> PendingLoginManager(int iLoginId) const;
    bool AnySite(const std::function<bool(const UserSiteInfo_t&)>& matches) const;
    bool IsLoggedInAt(const UserSiteInfo_t& site) const;

    void OnNotify(const ILoginManagerObserver::Param& notice) override;
    void OnLoginResult(const Login_t& login, const ILoginManagerObserver::Param& notice);
    void Accept(Login_t login);
    void Refuse(const Login_t& login, Param notice);
    void OnStatus(const Login_t& login, SiteStatus_e eStatus);
    void SetPhase(int iLoginId, Phase_e ePhase);
    void End(const LoginTest& matches);
    void CloseSession(int iSessionId);
    static Param Notice(SiteNotice_e eKind, const Login_t& login, int iParam1 = 0, int iParam2 = 0);

    mutable std::mutex m_mutex;
    std::map<int, UserSiteInfo_t> m_sites;
    std::map<int, SiteState_e> m_states;
    std::map<int, Login_t> m_logins;
    int m_iLastLoginId = 0;
};

} // namespace UserLogical
