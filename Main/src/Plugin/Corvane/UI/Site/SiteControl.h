#pragma once

#include "api/user/SiteManager.h"

#include <QObject>
#include <QVariant>

#include <optional>

namespace Vicore {
class CInterfaceSetManager;
}

namespace Corvane {

/// What happened to a site login. The comments name the values.
struct SiteMsg
{
    enum class Type_e {
        LoggedIn = 1,
        LoginFailed = 2, ///< error code, attempts left or seconds to wait, lock time in minutes
        VersionDiffers = 3,
        Online = 5,
        SiteAdded = 6,     ///< site id
        SiteModified = 7,  ///< site id
        StatusChanged = 8, ///< a SiteStatus_e as a number, site id
        NotAdministrator = 9,
        ListLoaded = 10,
        GraphicCode = 11,   ///< result, the picture's length, its bytes; belongs to no login
        NeedsVerify = 12,   ///< mode, enrolled flag, e-mail address, secret key, enrolment address
        VerifyRefused = 13, ///< the kind of refusal
    };

    int iLoginId = -1;
    Type_e eMsgType = Type_e::LoggedIn;
    QVariant var1 = {};
    QVariant var2 = {};
    QVariant var3 = {};
    QVariant var4 = {};
    QVariant var5 = {};
};

/// What a site-manager request logs on success, and on failure with its error code.
struct SiteRequestLog_t
{
    const char* pszSuccess;
    const char* pszFailure;
};

/// The site widgets' way to the site manager. It brings the manager's notices to the GUI thread, acts on those that
/// need no widget, and keeps no state of its own. Without a site manager every operation fails quietly.
class CSiteControl : public QObject, public UserLogical::ISiteManagerObserver
{
    Q_OBJECT

public:
    using Site = UserLogical::UserSiteInfo_t;

    enum class LogKind_e { Added = 0, Modified = 1, Deleted = 2, Offline = 3 };

    explicit CSiteControl(QObject* parent = nullptr);

    /// -1 without a facade or its user manager, else 0.
    int Init(Vicore::CInterfaceSetManager* pManager);
    /// Ends the sessions of all sites, which stay stored.
    void UnInit();
    Vicore::CInterfaceSetManager* GetInterfaceSetManager() const { return m_pInterfaceSetManager; }

    // The list
    bool HasMultiSiteRight() const;
    bool LoadSiteList();
    void CheckSiteInfo();
    std::list<Site> GetSiteList() const;
    UserLogical::LocalSiteInfo_t GetLocalSiteInfo() const;
    std::optional<Site> GetSiteInfo(int iSiteId) const;
    bool IsSiteNameExist(const QString& strName) const;
    /// The site's own address does not count. `bCheckHost` also compares what a host name stands for.
    bool IsSiteAddressExist(const QString& strAddress, int iSiteId, bool bCheckHost) const;
    void DeleteSite(int iSiteId);
    void DelAllSite();

    // Ids and states
    int GetLoginId(int iSiteId) const;
    int GetSiteIdByLoginId(int iLoginId) const;
    UserLogical::SiteState_e GetSiteState(int iSiteId) const;
    void SetSiteState(int iSiteId, UserLogical::SiteState_e eState);

    // Logins. The first three return the login id or a negative code.
    int AddSite(const Site& site);
    int EditSite(int iSiteId, const Site& site);
    int LoginSite(int iSiteId);
    void GenerateGraphicVerifyCode(const UserLogical::ServerAddress_t& server);
    void LoginByVerify(int iLoginId, const UserLogical::VerifyLoginInfo& info);
    void SendVerifyCodeByMail(int iLoginId);
    void CancelVerify(int iLoginId);

    void WriteSiteOperateLog(int iSiteId, LogKind_e eKind);
    void SendGeneralEvent(int iLoginId, SiteMsg::Type_e eType, const QVariant& value1 = {},
                          const QVariant& value2 = {});

signals:
    void SignalSiteControlGeneralEvent(const Corvane::SiteMsg& msg);
    void SignalNotifySiteManagerState(UserLogical::ISiteManagerObserver::Param struParam);

private slots:
    void OnNotifySiteManagerState(UserLogical::ISiteManagerObserver::Param struParam);

private:
    std::shared_ptr<UserLogical::ISiteManager> Sites() const;
    void LogRequest(const SiteRequestLog_t& texts, const std::function<int(UserLogical::ISiteManager&)>& request);

    // SiteControlNotices.cpp
    void OnNotify(const Param& param) override { emit SignalNotifySiteManagerState(param); }
    void LoadSessionData(int iSessionId);
    void HandleSiteStatus(const Param& param);
    bool IsLoginStillValid(int iSessionId) const;
    /// True when the status ends the login.
    bool ShowSiteErrorNotice(const QString& strSiteName, UserLogical::SiteStatus_e eStatus);
    /// Other modules let go of what they hold for the session.
    static void ReleaseSession(int iSessionId);
    static void UnInitModeBySession(int iSessionId);

    Vicore::CInterfaceSetManager* m_pInterfaceSetManager = nullptr;
    WyPluginAPI::CObserverRegistration m_registration;
};

} // namespace Corvane
