#pragma once

#include "api/user/AccountRecords.h"

namespace UserLogical {

/// What the user manager can ask of a server before anybody is logged in. Each request returns 0 at once, unless it
/// says otherwise, and is answered by the user manager's notice named beside it.
class IAccountRequests
{
public:
    // Before the login
    /// InitState, whose flag says whether the server has its administrator.
    virtual int QueryInitState(const ServerAddress_t& server) = 0;
    /// GraphicVerifyCode, whose data is a PNG file, or empty when the server asks for no code.
    virtual int GenerateGraphicVerifyCode(const ServerAddress_t& server, const std::string& strLocalAddress) = 0;
    /// Initialized.
    virtual int InitUserPassword(const ServerAddress_t& server, const InitUserInfo_t& info) = 0;
    /// PasswordModified.
    virtual int ModifyPassword(const ServerAddress_t& server, const std::string& strUserName,
                               const PasswordChange_t& change) = 0;
    /// VerifyCodeMailed; for a login of that session that waits for its second factor.
    virtual int SendVerifyCodeByMail(int iSessionId) = 0;

    // Security questions
    /// QuestionsReady, with the sequence number returned here. Without a user name: all that the server offers.
    virtual int QueryUserQuestion(const ServerAddress_t& server, const std::string& strUserName) = 0;
    /// AnswersChecked.
    virtual int CheckQuestionAnswers(const ServerAddress_t& server, const SecurityQuestions& answers) = 0;

    // Forgotten passwords
    /// ForgetPasswordGuide.
    virtual int RequestForgetPasswordGuide(const ServerAddress_t& server, const std::string& strUserName) = 0;
    /// ResetCodeMailed.
    virtual int SendVerificationCode(const ServerAddress_t& server, const VerifyCodeMail_t& request) = 0;
    /// ResetCodeChecked.
    virtual int CheckVerificationCode(const ServerAddress_t& server, const VerifyCodeCheck_t& request) = 0;
    /// ResetByCode.
    virtual int ResetPasswordByCode(const ServerAddress_t& server, const ResetPasswordInfo_t& request) = 0;
    /// ResetByQuestion.
    virtual int ResetPasswordByQuestion(const ServerAddress_t& server, const InitUserInfo_t& request) = 0;

    // What the last answers brought
    virtual int GetUserQuestions(SecurityQuestions& questions) const = 0;
    virtual QuestionLockInfo_t GetQuestionLockInfo() const = 0;
    virtual ForgetPasswordGuide_t GetForgetPasswordGuide() const = 0;

protected:
    ~IAccountRequests() = default;
};

} // namespace UserLogical
