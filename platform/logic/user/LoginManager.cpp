#include "logic/user/LoginManager.h"

#include "base/PasswordGuard.h"
#include "base/SdkSettings.h"
#include "logic/user/FunctionControl.h"
#include "logic/user/LoginRecordStore.h"
#include "logic/user/UserManager.h"
#include "site/Settings.h"
#include "site/Sites.h"
#include "site/account/Passwords.h"
#include "site/account/VerifyCodes.h"
#include "site/user/Notices.h"
#include "site/user/Users.h"

#include <ctime>

using Logic::SessionEvent_e;

namespace UserLogical {
namespace {

constexpr int SecondsPerDay = 24 * 60 * 60;

PasswordExpiry_t ExpiryOf(Site::CSite& site, const Site::User_t& user)
{
    const int iLifeDays = site.Module<Site::CSettings>().Number("password-days");
    if (iLifeDays <= 0)
        return {};
    return {true, iLifeDays - static_cast<int>((std::time(nullptr) - user.iPasswordTime) / SecondsPerDay)};
}

LoginNotice_e NoticeOf(Site::UserChanged_t::Change_e eChange)
{
    switch (eChange) {
    case Site::UserChanged_t::Password:
        return LoginNotice_e::PasswordChanged;
    case Site::UserChanged_t::PasswordReset:
        return LoginNotice_e::PasswordReset;
    case Site::UserChanged_t::Disabled:
        return LoginNotice_e::UserLocked;
    default:
        return LoginNotice_e::UserDeleted;
    }
}

} // namespace

void CLoginManager::Start()
{
    Subscribe<SessionEvent_e>([this](SessionEvent_e eEvent) { OnSessionEvent(eEvent); });
    Subscribe<Site::UserChanged_t>([this](const auto& change) { OnUserChanged(change); });
    Subscribe<Site::ServerNotice_t>([this](const auto& notice) { OnServerNotice(notice); });
    Subscribe<Site::SettingChanged_t>([this](const Site::SettingChanged_t& change) {
        if (change.strKey.rfind("watermark-", 0) == 0)
            Notify(Notice(LoginNotice_e::WatermarkChanged));
    });
}

CLoginManager::Param CLoginManager::Notice(LoginNotice_e eKind, int iResult) const
{
    return {eKind, iResult, Session().Id()};
}

void CLoginManager::SetClientInfo(const ClientInfo_t& info)
{
    const std::lock_guard lock(m_mutex);
    m_client = info;
}

int CLoginManager::Login(const LoginInfo_t& info)
{
    CUserManager::AnnounceLogin(Session().Id());
    Post([this, info, iAttempt = ++m_iAttempt] {
        if (iAttempt != m_iAttempt)
            return;
        const int iResult = Logic::ResultOf([&] { Authenticate(info); });
        if (iResult != ResultCode::Success && iResult != Site::NoAnswer)
            Notify(Notice(LoginNotice_e::LoginResult,
                          iResult == ResultCode::StoreFailed ? ResultCode::DatabaseAbnormal : iResult));
    });
    return ResultCode::Success;
}

void CLoginManager::Authenticate(const LoginInfo_t& info)
{
    const auto pSite = Site::CSites::Instance().Connect(info.strServerAddress, info.iPort);
    pSite->Checkpoint("login");
    // A plain connection has no certificate to check.
    if (info.bCheckCertificate && Common::GetSdkSettings().iHttpsMode != 0)
        CheckCertificate(*pSite);
    if (!info.bRemoteSite && PromptAboutVersions(*pSite, info))
        return;
    pSite->Module<Site::CVerifyCodes>().CheckPictureCode(info.strVerifyCode);

    const Common::PwdDetryptGuarder password(info.strPassword, info.cPwdKey);
    const auto check = pSite->Module<Site::CUsers>().Authenticate(info.strUserName, password.GetPassword());
    if (check.iResult != ResultCode::Success) {
        Param refusal = Notice(LoginNotice_e::LoginResult, check.iResult);
        refusal.iAttemptsOrSeconds = check.iAttemptsOrSeconds;
        refusal.iLockMinutes = check.iLockMinutes;
        return Notify(refusal);
    }

    if (const PasswordExpiry_t expiry = ExpiryOf(*pSite, check.user); expiry.bExpires && expiry.iDays <= 0)
        throw Site::CError(ResultCode::PasswordExpired, "The password has expired");
    if (pSite->Module<Site::CPasswords>().MustChange(check.user))
        throw Site::CError(ResultCode::PasswordMustChange, "The password must be changed");
    if (!AskForSecondFactor(pSite, check.user, info))
        Admit(pSite, check.user, info);
}

void CLoginManager::Admit(const std::shared_ptr<Site::CSite>& pSite, const Site::User_t& user, const LoginInfo_t& info)
{
    const Site::SiteInfo_t& site = pSite->Info();
    CurrentLoginInfo_t current;
    current.strUserId = std::to_string(user.iId);
    current.eUserKind = user.eKind;
    current.strUserName = user.strName;
    current.strClientAddress = Site::CSites::DefaultAddress;
    current.iLoginTime = std::time(nullptr);
    current.login = info;
    current.strBaseUrl = "https://" + site.strAddress + ':' + std::to_string(site.iPort);
    current.strLastLoginAddress = pSite->Module<Site::CUsers>().RecordLogin(user.iId, current.strClientAddress);
    current.bLoginAddressChanged =
        !current.strLastLoginAddress.empty() && current.strLastLoginAddress != current.strClientAddress;
    // Without it, a user who follows a link to a web plug-in gives up the client's login.
    current.bMultiClientLogin = pSite->Module<Site::CSettings>().Number("multi-client-login", 1) != 0;
    // The local site keeps no time of its calls.
    current.bServerTimesCalls = false;
    {
        const std::lock_guard lock(m_mutex);
        m_current = current;
    }
    Session().LogIn(pSite, user);
    if (!info.bRemoteSite)
        CLoginRecordStore::Add(info);

    Param success = Notice(LoginNotice_e::LoginResult);
    success.strFirstAddress = site.strAddress;
    Notify(success);
    LoadSessionData();
}

void CLoginManager::LoadSessionData()
{
    Request(Notice(LoginNotice_e::MenuRightsLoaded), [](Site::CSite& site, Param&) { site.Checkpoint("menu-rights"); });
    Request(Notice(LoginNotice_e::UserFunctionsLoaded),
            [](Site::CSite& site, Param&) { site.Checkpoint("user-functions"); });
    Request(Notice(LoginNotice_e::SiteRightLoaded), [](Site::CSite& site, Param&) { site.Checkpoint("site-right"); });
    if (const auto pFunctionControl = Session().Service<CFunctionControl>())
        pFunctionControl->Load();
}

void CLoginManager::StopLogin()
{
    ++m_iAttempt;
}

void CLoginManager::Logout()
{
    StopLogin();
    Post([this] {
        Session().LogOut();
        Notify(Notice(LoginNotice_e::LoggedOut));
    });
}

void CLoginManager::SetRememberPassword(bool bRemember)
{
    if (!bRemember || !Session().IsLoggedIn())
        return;
    LoginInfo_t login;
    {
        const std::lock_guard lock(m_mutex);
        if (m_current.login.bRemoteSite || m_current.login.bRememberPassword)
            return;
        m_current.login.bRememberPassword = true;
        login = m_current.login;
    }
    CLoginRecordStore::Add(login);
}

void CLoginManager::SetAutoLogin(bool bAutoLogin)
{
    if (bAutoLogin)
        SetRememberPassword(true);
}

int CLoginManager::GetCurrentLoginInfo(CurrentLoginInfo_t& info) const
{
    if (!Session().IsLoggedIn())
        return ResultCode::NotLoggedIn;
    const std::lock_guard lock(m_mutex);
    info = m_current;
    return ResultCode::Success;
}

PasswordExpiry_t CLoginManager::GetPasswordExpiry() const
{
    PasswordExpiry_t expiry;
    Session().Call([&](Site::CSite& site) { expiry = ExpiryOf(site, Session().User()); });
    return expiry;
}

bool CLoginManager::HasMenuRight(const std::string& strCode) const
{
    return Session().HasMenuRight(strCode);
}

int CLoginManager::GetModuleCodes(std::vector<std::string>& codes) const
{
    if (!Session().IsLoggedIn())
        return ResultCode::NotLoggedIn;
    codes = Session().Rights().MenuCodes();
    return ResultCode::Success;
}

void CLoginManager::OnSessionEvent(SessionEvent_e eEvent)
{
    if (eEvent == SessionEvent_e::Offline) {
        Notify(Notice(LoginNotice_e::ServerOffline));
    } else if (eEvent == SessionEvent_e::Online) {
        // The account may have changed while the client could not hear of it.
        bool bMustVerify = false;
        const int iResult = Session().Call([&](Site::CSite&) {
            bMustVerify = Session().Id() == Logic::CSessions::MainSessionId
                          && AskForSecondFactor(Session().GetSite(), Session().User(), std::nullopt);
        });
        if (iResult == ResultCode::NotLoggedIn) {
            Invalidate();
            Notify(Notice(LoginNotice_e::UserInfoChanged));
        } else if (!bMustVerify) {
            Notify(Notice(LoginNotice_e::Reconnected));
        }
    } else if (eEvent == SessionEvent_e::RightsChanged) {
        Notify(Notice(LoginNotice_e::UserFunctionsLoaded));
        Notify(Notice(LoginNotice_e::MenuRightsChanged));
    }
}

void CLoginManager::OnUserChanged(const Site::UserChanged_t& change)
{
    if (change.iUserId != Session().User().iId || change.eChange == Site::UserChanged_t::Rights)
        return;
    Invalidate();
    if (!std::exchange(m_bChangedOwnPassword, false))
        Notify(Notice(NoticeOf(change.eChange)));
}

void CLoginManager::Invalidate()
{
    const std::lock_guard lock(m_mutex);
    m_current.bValid = false;
}

} // namespace UserLogical
