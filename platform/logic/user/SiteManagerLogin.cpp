#include "logic/user/SiteManager.h"

#include "logic/user/LoginManager.h"
#include "logic/user/ServerSettings.h"
#include "site/Sites.h"
#include "site/account/VerifyCodes.h"
#include "site/user/RemoteSites.h"

namespace UserLogical {
namespace {

/// The login notices that change a remote site's status.
constexpr std::pair<LoginNotice_e, SiteStatus_e> Statuses[] = {
    {LoginNotice_e::Reconnected, SiteStatus_e::Online},
    {LoginNotice_e::ServerOffline, SiteStatus_e::Offline},
    {LoginNotice_e::VersionMismatch, SiteStatus_e::VersionMismatch},
    {LoginNotice_e::UserDeleted, SiteStatus_e::UserDeleted},
    {LoginNotice_e::UserLocked, SiteStatus_e::UserLocked},
    {LoginNotice_e::PasswordChanged, SiteStatus_e::PasswordChanged},
    {LoginNotice_e::PasswordReset, SiteStatus_e::PasswordReset},
    {LoginNotice_e::ForcedOffline, SiteStatus_e::PermissionChanged},
    {LoginNotice_e::MenuRightsChanged, SiteStatus_e::PermissionChanged},
    {LoginNotice_e::InvalidUser, SiteStatus_e::InvalidUser},
    {LoginNotice_e::WrongPassword, SiteStatus_e::WrongPassword},
    {LoginNotice_e::UserInfoChanged, SiteStatus_e::UserInfoChanged},
};

} // namespace

CSiteManager::Param CSiteManager::Notice(SiteNotice_e eKind, const Login_t& login, int iParam1, int iParam2)
{
    return {eKind, iParam1, iParam2, login.iSessionId, login.iLoginId};
}

bool CSiteManager::IsLoggedInAt(const UserSiteInfo_t& site) const
{
    const auto pMain = Session().GetSite();
    if (pMain && pMain->Info().strAddress == site.strAddress && pMain->Info().iPort == site.iPort)
        return true;
    return FindLogin([&](const Login_t& login) {
               const bool bOtherSite = site.iSiteId == 0 || login.site.iSiteId != site.iSiteId;
               return login.IsActive() && bOtherSite && login.site.strAddress == site.strAddress
                      && login.site.iPort == site.iPort;
           })
        .has_value();
}

int CSiteManager::Login(const UserSiteInfo_t& site, const LoginInfo_t& login)
{
    if (!HasMultiSiteRight())
        return ResultCode::Failed;
    if (IsLoggedInAt(site))
        return ResultCode::AlreadyLoggedIn;

    const auto pSession = Logic::CSessions::Instance().Open();
    std::unique_lock lock(m_mutex);
    // Retries would otherwise pile up; the latest attempt is all that is asked about.
    for (auto old = m_logins.begin(); old != m_logins.end();) {
        const bool bOutdated = old->second.site.iSiteId == site.iSiteId && old->second.iSessionId == 0;
        old = bOutdated ? m_logins.erase(old) : std::next(old);
    }
    const int iLoginId = ++m_iLastLoginId;
    m_logins[iLoginId] = {iLoginId, pSession->Id(), site};
    lock.unlock();
    if (GetSiteState(site.iSiteId) != SiteState_e::Online)
        SetSiteState(site.iSiteId, SiteState_e::LoggingIn);

    LoginInfo_t remoteLogin = login;
    remoteLogin.bRemoteSite = true;
    const auto pLoginManager = pSession->Service<CLoginManager>();
    pLoginManager->AddObserver(this);
    pLoginManager->Login(remoteLogin);
    return iLoginId;
}

int CSiteManager::EditSite(int iSiteId, const UserSiteInfo_t& site, const LoginInfo_t& login)
{
    UserSiteInfo_t edited;
    if (!GetSiteInfo(iSiteId, edited))
        return ResultCode::Failed;
    edited = site;
    edited.iSiteId = iSiteId;
    return Login(edited, login);
}

int CSiteManager::GenerateGraphicVerifyCode(const ServerAddress_t& server, const std::string& strLocalAddress)
{
    if (strLocalAddress.empty())
        return ResultCode::InvalidParameter;

    Post([this, server] {
        Param answer{SiteNotice_e::GraphicVerifyCode};
        answer.iParam1 = Logic::ResultOf([&] {
            const auto pSite = Site::CSites::Instance().Connect(server.strAddress, server.iPort);
            answer.strParam1 = pSite->Module<Site::CVerifyCodes>().NewPicture();
        });
        answer.iParam2 = static_cast<int>(answer.strParam1.size());
        Notify(answer);
    });
    return ResultCode::Success;
}

std::shared_ptr<CLoginManager> CSiteManager::PendingLoginManager(int iLoginId) const
{
    const auto login = FindLogin(iLoginId);
    return login && login->ePhase == Phase_e::Pending ? Logic::FindService<CLoginManager>(login->iSessionId) : nullptr;
}

int CSiteManager::LoginByVerify(int iLoginId, const VerifyLoginInfo& answer)
{
    const auto pLoginManager = PendingLoginManager(iLoginId);
    return pLoginManager ? pLoginManager->LoginByVerify(answer) : ResultCode::NotFound;
}

int CSiteManager::SendVerifyCodeByMail(int iLoginId)
{
    const auto pLoginManager = PendingLoginManager(iLoginId);
    if (!pLoginManager)
        return ResultCode::NotFound;

    Post([this, pLoginManager, iLoginId] {
        const int iResult = Logic::ResultOf([&] { pLoginManager->MailVerifyCode(); });
        const auto login = FindLogin(iLoginId);
        if (iResult != ResultCode::Success && login)
            Notify(Notice(SiteNotice_e::VerifyRefused, *login, static_cast<int>(LoginNotice_e::VerifyUnavailable),
                          iResult));
    });
    return ResultCode::Success;
}

void CSiteManager::CancelVerify(int iLoginId)
{
    End([=](const Login_t& login) { return login.iLoginId == iLoginId && login.ePhase == Phase_e::Pending; });
}

void CSiteManager::Logout(int iLoginId)
{
    const auto login = FindLogin(iLoginId);
    if (!login || !login->HasSession())
        return CancelVerify(iLoginId);

    // The session stays until ReleaseLogin, so that its users can still reach its objects to let go of them.
    SetPhase(iLoginId, Phase_e::Ended);
    Post([iSessionId = login->iSessionId] {
        if (const auto pSession = Logic::CSessions::Instance().Find(iSessionId))
            pSession->LogOut();
    });
    Notify(Notice(SiteNotice_e::SessionEnded, *login));
    Notify(Notice(SiteNotice_e::SessionClosed, *login));
}

void CSiteManager::ReleaseLogin(int iLoginId)
{
    End([=](const Login_t& login) { return login.iLoginId == iLoginId; });
}

void CSiteManager::EndAllSessions()
{
    End([](const Login_t&) { return true; });
}

void CSiteManager::End(const LoginTest& matches)
{
    for (const Login_t& login : FindLogins(matches)) {
        if (login.iSessionId == 0)
            continue;
        SetPhase(login.iLoginId, Phase_e::Ended);
        if (login.HasSession())
            Notify(Notice(SiteNotice_e::SessionEnded, login));
        Post([this, login] {
            CloseSession(login.iSessionId);
            const std::lock_guard lock(m_mutex);
            if (const auto ended = m_logins.find(login.iLoginId); ended != m_logins.end())
                ended->second.iSessionId = 0;
        });
    }
}

void CSiteManager::CloseSession(int iSessionId)
{
    if (iSessionId == 0)
        return;
    if (const auto pLoginManager = Logic::FindService<CLoginManager>(iSessionId)) {
        pLoginManager->StopLogin();
        pLoginManager->RemoveObserver(this);
    }
    Logic::CSessions::Instance().Close(iSessionId);
}

void CSiteManager::SetPhase(int iLoginId, Phase_e ePhase)
{
    int iSiteId = 0;
    {
        const std::lock_guard lock(m_mutex);
        const auto login = m_logins.find(iLoginId);
        if (login == m_logins.end())
            return;
        login->second.ePhase = ePhase;
        iSiteId = login->second.site.iSiteId;
    }
    const auto active = FindLogins([=](const Login_t& l) { return l.site.iSiteId == iSiteId && l.IsActive(); });
    const bool bOnline = std::any_of(active.begin(), active.end(), [](const Login_t& l) { return l.HasSession(); });
    SetSiteState(iSiteId, bOnline          ? SiteState_e::Online
                          : active.empty() ? SiteState_e::Offline
                                           : SiteState_e::LoggingIn);
}

void CSiteManager::OnNotify(const ILoginManagerObserver::Param& notice)
{
    const auto login = FindLogin([&](const Login_t& l) { return l.iSessionId == notice.iSessionId; });
    if (!login || login->ePhase == Phase_e::Ended)
        return;

    if (login->ePhase == Phase_e::Pending)
        return OnLoginResult(*login, notice);
    for (const auto& [eKind, eStatus] : Statuses) {
        if (eKind == notice.eKind)
            OnStatus(*login, eStatus);
    }
}

void CSiteManager::OnLoginResult(const Login_t& login, const ILoginManagerObserver::Param& notice)
{
    switch (notice.eKind) {
    case LoginNotice_e::LoginResult: {
        if (notice.iResult == ResultCode::Success)
            return Accept(login);
        Param failure = Notice(SiteNotice_e::LoginFailed, login, notice.iResult, notice.iAttemptsOrSeconds);
        failure.strParam1 = std::to_string(notice.iLockMinutes);
        return Refuse(login, failure);
    }
    case LoginNotice_e::NeedsVerify:
        return Notify({SiteNotice_e::NeedsVerify, notice.iVerifyType, notice.bAuthenticatorBound, login.iSessionId,
                       login.iLoginId, notice.strEmail, notice.strSecretKey, notice.strEnrolAddress});
    case LoginNotice_e::VerifyCodeWrong:
    case LoginNotice_e::VerifyCodeExpired:
    case LoginNotice_e::AnswersRefused:
    case LoginNotice_e::VerifyFailed:
    case LoginNotice_e::VerifyUnavailable:
        return Notify(Notice(SiteNotice_e::VerifyRefused, login, static_cast<int>(notice.eKind), notice.iResult));
    default:
        return;
    }
}

void CSiteManager::Accept(Login_t login)
{
    const auto pRemote = Logic::CSessions::Instance().Find(login.iSessionId);
    if (!pRemote)
        return;
    if (ServerText(*pRemote, "version") != ServerText(Session(), "version"))
        return Refuse(login, Notice(SiteNotice_e::VersionDiffers, login));
    if (pRemote->User().eKind == UserKind_e::Operator)
        return Refuse(login, Notice(SiteNotice_e::NotAdministrator, login));

    login.site.strGraphicCode.clear();
    const int iResult = Session().Call([&](Site::CSite& site) {
        login.site.iSiteId = site.Module<Site::CRemoteSites>().Save(Session().User().iId, login.site);
    });
    if (iResult != ResultCode::Success)
        return Refuse(login, Notice(SiteNotice_e::LoginFailed, login, iResult));

    // After an edit or a retry the site's earlier session gives way.
    for (const Login_t& old :
         FindLogins([&](const Login_t& l) { return l.site.iSiteId == login.site.iSiteId && l.HasSession(); }))
        Logout(old.iLoginId);
    {
        const std::lock_guard lock(m_mutex);
        m_sites[login.site.iSiteId] = login.site;
        m_logins[login.iLoginId].site = login.site;
    }
    SetPhase(login.iLoginId, Phase_e::Online);
    Notify(Notice(SiteNotice_e::LoggedIn, login));
    Notify(Notice(SiteNotice_e::Online, login));
}

void CSiteManager::Refuse(const Login_t& login, Param notice)
{
    ReleaseLogin(login.iLoginId);
    Notify(std::move(notice));
}

void CSiteManager::OnStatus(const Login_t& login, SiteStatus_e eStatus)
{
    SetPhase(login.iLoginId, eStatus == SiteStatus_e::Online ? Phase_e::Online : Phase_e::Offline);
    Notify(Notice(SiteNotice_e::StatusChanged, login, static_cast<int>(eStatus)));
}

} // namespace UserLogical
