#pragma once

#include "api/user/UserManager.h"
#include "logic/Plugin.h"

#include <atomic>
#include <functional>
#include <mutex>

namespace Site {
class CSite;
}

namespace UserLogical {

/// Hands out the user objects of the sessions. There is one in the process.
class CUserManager : public IUserManager, public Logic::CManagerHooks
{
public:
    /// Sends NewLoginManager for that session.
    static void AnnounceLogin(int iSessionId);

    std::string GetResourceName() const override { return WyPluginAPI::ResourceName::UserManager; }
    bool Init() override;
    void UnInit() override;

    int GetSessionId() const override;
    std::shared_ptr<IUser> GetUser(int iSessionId) override;
    std::shared_ptr<ILoginManager> GetLoginManager(int iSessionId) override;
    std::shared_ptr<IFunctionControl> GetFunctionControl(int iSessionId) override;
    std::shared_ptr<ISiteManager> GetSiteManager() override;
    std::shared_ptr<ILoginRecordStore> GetLoginRecordStore() override;

    // Before anybody is logged in (UserManagerAccount.cpp)
    int QueryInitState(const ServerAddress_t& server) override;
    int GenerateGraphicVerifyCode(const ServerAddress_t& server, const std::string& strLocalAddress) override;
    int InitUserPassword(const ServerAddress_t& server, const InitUserInfo_t& info) override;
    int ModifyPassword(const ServerAddress_t& server, const std::string& strUserName,
                       const PasswordChange_t& change) override;
    int SendVerifyCodeByMail(int iSessionId) override;
    int QueryUserQuestion(const ServerAddress_t& server, const std::string& strUserName) override;
    int CheckQuestionAnswers(const ServerAddress_t& server, const SecurityQuestions& answers) override;
    int RequestForgetPasswordGuide(const ServerAddress_t& server, const std::string& strUserName) override;
    int SendVerificationCode(const ServerAddress_t& server, const VerifyCodeMail_t& request) override;
    int CheckVerificationCode(const ServerAddress_t& server, const VerifyCodeCheck_t& request) override;
    int ResetPasswordByCode(const ServerAddress_t& server, const ResetPasswordInfo_t& request) override;
    int ResetPasswordByQuestion(const ServerAddress_t& server, const InitUserInfo_t& request) override;
    int GetUserQuestions(SecurityQuestions& questions) const override;
    QuestionLockInfo_t GetQuestionLockInfo() const override;
    ForgetPasswordGuide_t GetForgetPasswordGuide() const override;

private:
    using Param = IUserManagerObserve::Param;

    int Answer(UserManagerNotice_e eKind, std::function<void(Param&)> work);
    int Ask(const ServerAddress_t& server, const char* pszRequest, UserManagerNotice_e eKind,
            std::function<void(Site::CSite&, Param&)> work);

    std::atomic<int> m_iSequence = 0;

    mutable std::mutex m_mutex;
    SecurityQuestions m_questions;
    QuestionLockInfo_t m_questionLock;
    ForgetPasswordGuide_t m_guide;
};

} // namespace UserLogical
