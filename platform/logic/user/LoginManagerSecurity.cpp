#include "logic/user/LoginManager.h"

#include "base/File.h"
#include "base/PasswordGuard.h"
#include "base/SdkSettings.h"
#include "logic/user/LoginRecordStore.h"
#include "site/Settings.h"
#include "site/account/Passwords.h"
#include "site/account/SecondFactor.h"
#include "site/account/SecurityQuestions.h"
#include "site/account/VerifyCodes.h"
#include "site/user/Users.h"

#include <QSslCertificate>

using namespace std::chrono;

namespace UserLogical {
namespace {

constexpr auto SecondFactorTime = 10min;

/// What a site may say of a client, by its setting "client-verdict", and whether the user may log in all the same.
struct Verdict_t
{
    const char* pszSetting;
    LoginNotice_e eNotice;
    bool bMayContinue;
};
constexpr Verdict_t Verdicts[] = {
    {"update", LoginNotice_e::ClientUpdateNeeded, false},
    {"reinstall", LoginNotice_e::ClientVersionMismatch, false},
    {"restore", LoginNotice_e::RestoreNeeded, false},
    {"server-type", LoginNotice_e::ServerTypeMismatch, false},
    {"version-differs", LoginNotice_e::VersionDiffers, true},
    {"patch-differs", LoginNotice_e::PatchDiffers, true},
};

/// PEM or DER.
QSslCertificate ReadCertificate(const std::string& strPath)
{
    const auto contents = QByteArray::fromStdString(Common::ReadFile(strPath).value_or(""));
    return QSslCertificate(contents, contents.contains("-----BEGIN") ? QSsl::Pem : QSsl::Der);
}

LoginNotice_e NoticeOfRefusal(int iResult)
{
    switch (iResult) {
    case ResultCode::WrongVerifyCode:
        return LoginNotice_e::VerifyCodeWrong;
    case ResultCode::VerifyCodeExpired:
        return LoginNotice_e::VerifyCodeExpired;
    case ResultCode::WrongAnswers:
    case ResultCode::AnswersLocked:
        return LoginNotice_e::AnswersRefused;
    case ResultCode::InvalidParameter:
        return LoginNotice_e::VerifyFailed;
    case ResultCode::MailUnavailable:
        return LoginNotice_e::VerifyUnavailable;
    default:
        return LoginNotice_e::LoginResult;
    }
}

} // namespace

// Before the password is looked at

void CLoginManager::CheckCertificate(const Site::CSite& site)
{
    const QSslCertificate trusted = ReadCertificate(Common::GetSdkSettings().strCertificateDir);
    if (trusted.isNull() || trusted != ReadCertificate(site.CertificatePath()))
        throw Site::CError(ResultCode::CertificateRejected, "The site's certificate is not the imported one");
}

bool CLoginManager::PromptAboutVersions(Site::CSite& site, const LoginInfo_t& info)
{
    const auto& settings = site.Module<Site::CSettings>();
    const std::lock_guard lock(m_mutex);
    m_strPatchVersion = settings.Text("patch-version");
    m_strPatchAddress = settings.Text("patch-address");

    for (const Verdict_t& verdict : Verdicts) {
        if (settings.Text("client-verdict") != verdict.pszSetting || (verdict.bMayContinue && info.bContinue))
            continue;
        const bool bCannotUpdate = verdict.eNotice == LoginNotice_e::ClientUpdateNeeded && !m_client.bUpdateEnabled;
        Param prompt = Notice(bCannotUpdate ? LoginNotice_e::ClientVersionMismatch : verdict.eNotice);
        prompt.strText = settings.Text("client-address");
        Notify(prompt);
        return true;
    }

    const bool bNewerPatch = std::atoll(m_strPatchVersion.c_str()) > std::atoll(m_client.strBuildNumber.c_str());
    if (!bNewerPatch || m_strPatchAddress.empty() || info.bIgnorePatch || info.bContinue || !m_client.bUpdateEnabled)
        return false;
    Notify(Notice(LoginNotice_e::PatchAvailable));
    return true;
}

// The second factor

bool CLoginManager::AskForSecondFactor(const std::shared_ptr<Site::CSite>& pSite, const Site::User_t& user,
                                       std::optional<LoginInfo_t> request)
{
    const Site::Challenge_t challenge = pSite->Module<Site::CSecondFactor>().ChallengeFor(user);
    if (challenge.iVerifyType == VerifyNone)
        return false;

    Param notice = Notice(request ? LoginNotice_e::NeedsVerify : LoginNotice_e::ReloginNeedsVerify);
    notice.iVerifyType = challenge.iVerifyType;
    notice.strEmail = challenge.strEmail;
    notice.strSecretKey = challenge.strSecretKey;
    notice.bAuthenticatorBound = challenge.strSecretKey.empty();
    m_waitingLogin = {pSite, user, std::move(request), m_iAttempt, steady_clock::now() + SecondFactorTime};
    Notify(notice);
    return true;
}

/// The site of the login that waits for its second factor. Throws when that login can no longer be completed.
std::shared_ptr<Site::CSite> CLoginManager::SiteOfWaitingLogin() const
{
    const auto pSite = m_waitingLogin.pSite.lock();
    if (!pSite || m_waitingLogin.iAttempt != m_iAttempt || steady_clock::now() > m_waitingLogin.deadline
        || m_waitingLogin.iWrongCodes >= MaxFailedAttempts)
        throw Site::CError(ResultCode::VerificationTimedOut, "No login waits for a second factor");
    if (!pSite->IsOnline())
        throw Site::CError(ResultCode::ServerUnreachable, "The site is offline");

    const Site::User_t user = pSite->Module<Site::CUsers>().Get(m_waitingLogin.user.iId);
    if (user.bDisabled || user.iPasswordTime != m_waitingLogin.user.iPasswordTime)
        throw Site::CError(ResultCode::VerificationTimedOut, "The account has changed since the password was checked");
    return pSite;
}

void CLoginManager::MailVerifyCode()
{
    const auto pSite = SiteOfWaitingLogin();
    pSite->Checkpoint("mail-code");
    pSite->Module<Site::CVerifyCodes>().Mail(m_waitingLogin.user, Site::CVerifyCodes::Purpose_e::Login);
}

int CLoginManager::LoginByVerify(const VerifyLoginInfo& answer)
{
    Post([this, answer] {
        const int iResult = Logic::ResultOf([&] { CompleteLogin(answer); });
        if (iResult != ResultCode::Success && iResult != Site::NoAnswer)
            RefuseSecondFactor(iResult);
    });
    return ResultCode::Success;
}

void CLoginManager::CompleteLogin(const VerifyLoginInfo& answer)
{
    const auto pSite = SiteOfWaitingLogin();
    pSite->Checkpoint("second-factor");
    pSite->Module<Site::CSecondFactor>().Check(m_waitingLogin.user, answer);

    const WaitingLogin_t login = std::exchange(m_waitingLogin, {});
    if (login.request)
        return Admit(pSite, login.user, *login.request);
    Notify(Notice(LoginNotice_e::LoginResult));
    Notify(Notice(LoginNotice_e::Reconnected));
}

void CLoginManager::RefuseSecondFactor(int iResult)
{
    Param refusal = Notice(NoticeOfRefusal(iResult), iResult);
    if (refusal.eKind == LoginNotice_e::VerifyCodeWrong)
        ++m_waitingLogin.iWrongCodes;

    if (const auto pSite = m_waitingLogin.pSite.lock(); pSite && refusal.eKind == LoginNotice_e::AnswersRefused) {
        QuestionLockInfo_t lock;
        Logic::ResultOf([&] { lock = pSite->Module<Site::CSecurityQuestions>().LockInfo(); });
        refusal.iAttemptsOrSeconds = iResult == ResultCode::AnswersLocked ? lock.iLockSeconds : lock.iAttemptsLeft;
        refusal.iLockMinutes = lock.iLockMinutes;
    }
    Notify(refusal);
}

// The password of the user who is logged in

bool CLoginManager::CheckOwnPassword(Site::CSite& site, const std::string& strPassword, char cPwdKey, Param& answer)
{
    const Common::PwdDetryptGuarder password(strPassword, cPwdKey);
    const auto check = site.Module<Site::CUsers>().Authenticate(Session().User().strName, password.GetPassword());
    answer.iResult = check.iResult;
    answer.iAttemptsOrSeconds = check.iAttemptsOrSeconds;
    answer.iLockMinutes = check.iLockMinutes;
    return check.iResult == ResultCode::Success;
}

void CLoginManager::VerifyPassword(const std::string& strPassword, char cPwdKey)
{
    Request(Notice(LoginNotice_e::PasswordVerified), [=](Site::CSite& site, Param& answer) {
        site.Checkpoint("verify-password");
        CheckOwnPassword(site, strPassword, cPwdKey, answer);
    });
}

void CLoginManager::ChangePassword(const PasswordChange_t& change)
{
    Request(Notice(LoginNotice_e::PasswordChangeResult), [=](Site::CSite& site, Param& answer) {
        site.Checkpoint("change-password");
        if (!CheckOwnPassword(site, change.strOldPassword, change.cPwdKey, answer))
            return;

        CurrentLoginInfo_t current;
        GetCurrentLoginInfo(current);
        const Common::PwdDetryptGuarder password(change.strNewPassword, change.cPwdKey);
        site.Module<Site::CPasswords>().Change(Session().User(), password.GetPassword());
        m_bChangedOwnPassword = true;
        CLoginRecordStore::ForgetPassword(current.login.strServerAddress, current.login.iPort, current.strUserName);
    });
}

} // namespace UserLogical
