#include "logic/user/UserManager.h"

#include "base/PasswordGuard.h"
#include "logic/user/LoginManager.h"
#include "logic/user/LoginRecordStore.h"
#include "site/Sites.h"
#include "site/account/Passwords.h"
#include "site/account/SecurityQuestions.h"
#include "site/account/VerifyCodes.h"
#include "site/user/Users.h"

using Site::CPasswords;
using Site::CSecurityQuestions;
using Site::CSite;

namespace UserLogical {

/// Runs `work` on the logic thread and then sends the notice. Returns the notice's sequence number.
int CUserManager::Answer(UserManagerNotice_e eKind, std::function<void(Param&)> work)
{
    Param answer{eKind, ResultCode::Success, ++m_iSequence};
    Logic::CLogicThread::Instance().Post([this, answer, work = std::move(work)]() mutable {
        answer.iResult = Logic::ResultOf([&] { work(answer); });
        if (answer.iResult != Site::NoAnswer)
            Logic::PostNotice(*this, answer);
    });
    return answer.iSequence;
}

/// `pszRequest` is the name by which the site's administrator can make the request fail.
int CUserManager::Ask(const ServerAddress_t& server, const char* pszRequest, UserManagerNotice_e eKind,
                      std::function<void(CSite&, Param&)> work)
{
    return Answer(eKind, [server, pszRequest, work = std::move(work)](Param& answer) {
        const auto pSite = Site::CSites::Instance().Connect(server.strAddress, server.iPort);
        pSite->Checkpoint(pszRequest);
        work(*pSite, answer);
    });
}

// Before the login

int CUserManager::QueryInitState(const ServerAddress_t& server)
{
    Ask(server, "init-state", UserManagerNotice_e::InitState,
        [](CSite& site, Param& answer) { answer.bFlag = site.Module<CPasswords>().IsInitialized(); });
    return ResultCode::Success;
}

int CUserManager::GenerateGraphicVerifyCode(const ServerAddress_t& server, const std::string& strLocalAddress)
{
    if (strLocalAddress.empty())
        return ResultCode::InvalidParameter;
    Ask(server, "graphic-code", UserManagerNotice_e::GraphicVerifyCode,
        [](CSite& site, Param& answer) { answer.strData = site.Module<Site::CVerifyCodes>().NewPicture(); });
    return ResultCode::Success;
}

int CUserManager::InitUserPassword(const ServerAddress_t& server, const InitUserInfo_t& info)
{
    Ask(server, "initialize", UserManagerNotice_e::Initialized,
        [info](CSite& site, Param&) { site.Module<CPasswords>().Initialize(info); });
    return ResultCode::Success;
}

int CUserManager::ModifyPassword(const ServerAddress_t& server, const std::string& strUserName,
                                 const PasswordChange_t& change)
{
    Ask(server, "change-password", UserManagerNotice_e::PasswordModified, [=](CSite& site, Param&) {
        const Common::PwdDetryptGuarder oldPassword(change.strOldPassword, change.cPwdKey);
        const auto check = site.Module<Site::CUsers>().Authenticate(strUserName, oldPassword.GetPassword());
        if (check.iResult != ResultCode::Success)
            throw Site::CError(check.iResult, "The old password was refused");

        const Common::PwdDetryptGuarder newPassword(change.strNewPassword, change.cPwdKey);
        site.Module<CPasswords>().Change(check.user, newPassword.GetPassword());
        CLoginRecordStore::ForgetPassword(server.strAddress, server.iPort, strUserName);
    });
    return ResultCode::Success;
}

int CUserManager::SendVerifyCodeByMail(int iSessionId)
{
    const auto pLoginManager = Logic::FindService<CLoginManager>(iSessionId);
    if (!pLoginManager)
        return ResultCode::NotAvailable;
    Answer(UserManagerNotice_e::VerifyCodeMailed, [pLoginManager, iSessionId](Param& answer) {
        answer.iSessionId = iSessionId;
        pLoginManager->MailVerifyCode();
    });
    return ResultCode::Success;
}

// Security questions

int CUserManager::QueryUserQuestion(const ServerAddress_t& server, const std::string& strUserName)
{
    return Ask(server, "questions", UserManagerNotice_e::QuestionsReady, [this, strUserName](CSite& site, Param&) {
        SecurityQuestions questions;
        if (strUserName.empty())
            questions = CSecurityQuestions::Offered();
        else if (strUserName == AdministratorName)
            questions = site.Module<CSecurityQuestions>().Chosen();
        if (questions.empty())
            throw Site::CError(ResultCode::NotInitialized, "The user has no security questions");

        const std::lock_guard lock(m_mutex);
        m_questions = questions;
    });
}

int CUserManager::CheckQuestionAnswers(const ServerAddress_t& server, const SecurityQuestions& answers)
{
    Ask(server, "answers", UserManagerNotice_e::AnswersChecked, [this, answers](CSite& site, Param&) {
        auto& questions = site.Module<CSecurityQuestions>();
        try {
            questions.CheckAnswers(answers);
        } catch (const Site::CError&) {
            const std::lock_guard lock(m_mutex);
            m_questionLock = questions.LockInfo();
            throw;
        }
    });
    return ResultCode::Success;
}

// Forgotten passwords

int CUserManager::RequestForgetPasswordGuide(const ServerAddress_t& server, const std::string& strUserName)
{
    Ask(server, "reset-guide", UserManagerNotice_e::ForgetPasswordGuide, [this, strUserName](CSite& site, Param&) {
        const std::lock_guard lock(m_mutex);
        m_guide = site.Module<CPasswords>().GuideFor(strUserName);
        if (m_guide.iResult != ResultCode::Success)
            throw Site::CError(m_guide.iResult, "The password cannot be reset");
    });
    return ResultCode::Success;
}

int CUserManager::SendVerificationCode(const ServerAddress_t& server, const VerifyCodeMail_t& request)
{
    Ask(server, "mail-code", UserManagerNotice_e::ResetCodeMailed,
        [request](CSite& site, Param&) { site.Module<CPasswords>().MailResetCode(request); });
    return ResultCode::Success;
}

int CUserManager::CheckVerificationCode(const ServerAddress_t& server, const VerifyCodeCheck_t& request)
{
    Ask(server, "check-code", UserManagerNotice_e::ResetCodeChecked,
        [request](CSite& site, Param&) { site.Module<CPasswords>().CheckResetCode(request); });
    return ResultCode::Success;
}

int CUserManager::ResetPasswordByCode(const ServerAddress_t& server, const ResetPasswordInfo_t& request)
{
    Ask(server, "reset-password", UserManagerNotice_e::ResetByCode, [=](CSite& site, Param&) {
        site.Module<CPasswords>().ResetByCode(request);
        CLoginRecordStore::ForgetPassword(server.strAddress, server.iPort, request.strUserName);
    });
    return ResultCode::Success;
}

int CUserManager::ResetPasswordByQuestion(const ServerAddress_t& server, const InitUserInfo_t& request)
{
    Ask(server, "reset-password", UserManagerNotice_e::ResetByQuestion, [=](CSite& site, Param&) {
        site.Module<CPasswords>().ResetByAnswers(request);
        CLoginRecordStore::ForgetPassword(server.strAddress, server.iPort, request.strUserName);
    });
    return ResultCode::Success;
}

// What the last answers brought

int CUserManager::GetUserQuestions(SecurityQuestions& questions) const
{
    const std::lock_guard lock(m_mutex);
    questions = m_questions;
    return questions.empty() ? ResultCode::NotFound : ResultCode::Success;
}

QuestionLockInfo_t CUserManager::GetQuestionLockInfo() const
{
    const std::lock_guard lock(m_mutex);
    return m_questionLock;
}

ForgetPasswordGuide_t CUserManager::GetForgetPasswordGuide() const
{
    const std::lock_guard lock(m_mutex);
    return m_guide;
}

std::shared_ptr<ILoginRecordStore> CUserManager::GetLoginRecordStore()
{
    return std::make_shared<CLoginRecordStore>();
}

} // namespace UserLogical
