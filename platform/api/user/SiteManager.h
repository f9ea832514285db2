#pragma once

#include "api/Observer.h"
#include "api/user/AccountRecords.h"
#include "api/user/UserRecords.h"

#include <QMetaType>

#include <list>
#include <string>

namespace UserLogical {

/// A remote site: a further server that the user logs in to besides the main one.
struct UserSiteInfo_t
{
    int iSiteId = 0; ///< 0 until its first successful login
    std::string strSiteName;
    std::string strAddress;
    int iPort = 0;
    std::string strUserName;
    std::string strPassword; ///< in the password guard's form
    char cPwdKey = 0;
    std::string strGraphicCode;
    bool bDomainUser = false;
};

/// The site of the main login.
struct LocalSiteInfo_t
{
    static constexpr int SiteId = -100;

    std::string strUserName;
    std::string strAddress;
};

enum class SiteState_e { LoggingIn = 0, Online = 1, Offline = 2 };

/// The first value of StatusChanged.
enum class SiteStatus_e {
    Online = 2,
    Offline = 3,
    VersionMismatch = 14,
    UserDeleted = 32,
    UserLocked = 33,
    PasswordChanged = 34,
    PasswordReset = 35,
    PermissionChanged = 36,
    Over200Users = 40,
    Over10Users = 41,
    InvalidUser = 42,
    WrongPassword = 43,
    UserInfoChanged = 44,
};

enum class SiteNotice_e {
    /// Always followed by Online.
    LoggedIn = 0,
    /// Release what is held for the session.
    SessionEnded = 1,
    Online = 2,
    /// iParam1 the error code, iParam2 the attempts left or seconds to wait, strParam1 the lock time in minutes.
    LoginFailed = 3,
    VersionDiffers = 4,
    /// iParam1 a SiteStatus_e.
    StatusChanged = 6,
    /// Answer it with ReleaseLogin.
    SessionClosed = 8,
    NotAdministrator = 11,
    /// iParam1 is 0 unless the stored sites have changed since they were loaded.
    SiteInfoChecked = 12,
    SiteListLoaded = 13,
    /// iParam1 the result, iParam2 the length and strParam1 the bytes of a PNG picture.
    GraphicVerifyCode = 14,
    /// iParam1 the kind of factor, iParam2 0 until an authenticator is enrolled; strParam1 to 3 the e-mail address,
    /// the secret key and the enrolment address.
    NeedsVerify = 15,
    /// iParam1 the kind of login notice that refused the second factor, iParam2 its result code.
    VerifyRefused = 16,
};

class ISiteManagerObserver : public WyPluginAPI::IObserver
{
public:
    struct Param
    {
        SiteNotice_e eKind = SiteNotice_e::LoggedIn;
        int iParam1 = 0;
        int iParam2 = 0;
        int iSessionId = 0;
        int iLoginId = 0;
        std::string strParam1 = {};
        std::string strParam2 = {};
        std::string strParam3 = {};
    };

    virtual void OnNotify(const Param& param) = 0;
};

/// The current user's remote sites. A site id names a stored site, a login id (above 0) one attempt to log in to it,
/// and a session id what that attempt led to. Look-ups of ids answer -1 when there is none.
class ISiteManager : public WyPluginAPI::CObservable<ISiteManagerObserver>
{
public:
    virtual ~ISiteManager() = default;

    // The list
    virtual bool HasMultiSiteRight() const = 0;
    /// Answers SiteListLoaded.
    virtual void LoadSiteList() = 0;
    /// Answers SiteInfoChecked.
    virtual void CheckSiteInfo() = 0;
    virtual void GetSiteList(std::list<UserSiteInfo_t>& sites) const = 0;
    virtual void GetLocalSiteInfo(LocalSiteInfo_t& site) const = 0;
    virtual bool GetSiteInfo(int iSiteId, UserSiteInfo_t& site) const = 0;
    /// Also for a site that is not stored yet.
    virtual bool GetSiteInfoByLoginId(int iLoginId, UserSiteInfo_t& site) const = 0;
    virtual bool GetSiteInfoBySessionId(int iSessionId, UserSiteInfo_t& site) const = 0;
    virtual bool IsSiteNameExist(const std::string& strName) const = 0;
    virtual bool IsSiteAddressExist(const std::string& strAddress) const = 0;
    /// Whether the host name stands for the address of a site.
    virtual bool IsSiteHostExist(const std::string& strHostName) const = 0;
    virtual void DeleteSite(int iSiteId) = 0;
    virtual void DelAllSite() = 0;

    // Ids and states
    /// The site's login that has not ended, or else its latest one.
    virtual int GetLoginId(int iSiteId) const = 0;
    /// The login that is under way or online.
    virtual int GetActiveLoginId(int iSiteId) const = 0;
    virtual int GetSiteIdByLoginId(int iLoginId) const = 0;
    virtual int GetSiteSessionId(int iSiteId) const = 0;
    virtual SiteState_e GetSiteState(int iSiteId) const = 0;
    virtual void SetSiteState(int iSiteId, SiteState_e eState) = 0;

    // Logins. A site is stored, new or edited, when its login succeeds.
    /// Returns the login id or a negative code. Answers LoggedIn, LoginFailed, VersionDiffers, NotAdministrator or
    /// NeedsVerify.
    virtual int Login(const UserSiteInfo_t& site, const LoginInfo_t& login) = 0;
    virtual int EditSite(int iSiteId, const UserSiteInfo_t& site, const LoginInfo_t& login) = 0;
    /// Answers GraphicVerifyCode.
    virtual int GenerateGraphicVerifyCode(const ServerAddress_t& server, const std::string& strLocalAddress) = 0;
    /// For a login that was answered NeedsVerify. Answers as Login does, or VerifyRefused.
    virtual int LoginByVerify(int iLoginId, const VerifyLoginInfo& answer) = 0;
    /// Answers only when it fails, with VerifyRefused.
    virtual int SendVerifyCodeByMail(int iLoginId) = 0;
    virtual void CancelVerify(int iLoginId) = 0;
    /// Answers SessionEnded and SessionClosed.
    virtual void Logout(int iLoginId) = 0;
    virtual void ReleaseLogin(int iLoginId) = 0;
    virtual void EndAllSessions() = 0;
};

} // namespace UserLogical

Q_DECLARE_METATYPE(UserLogical::UserSiteInfo_t)
Q_DECLARE_METATYPE(UserLogical::ISiteManagerObserver::Param)
