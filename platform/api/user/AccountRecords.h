#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Records of account security: first-start initialisation, forgotten passwords and the second factor.

namespace ResultCode {

/// The second factor came too late, or too often wrong; the login must start again.
inline constexpr int VerificationTimedOut = 7000;
inline constexpr int AlreadyInitialized = 110009;
/// Also the answer for a user who does not exist.
inline constexpr int UserHasNoEmail = 110010;
inline constexpr int WrongVerifyCode = 110011;
inline constexpr int MailUnavailable = 110012;
inline constexpr int VerifyCodeExpired = 110013;
inline constexpr int WrongAnswers = 111601;
inline constexpr int AnswersLocked = 111602;
inline constexpr int PasswordTooWeak = 112510;
inline constexpr int PasswordUsedBefore = 112511;
inline constexpr int GraphicCodeNotNeeded = 112512;

} // namespace ResultCode

namespace UserLogical {

/// The built-in administrator, the only account that has security questions.
inline constexpr auto AdministratorName = "system";

inline constexpr int SecurityQuestionCount = 3;
inline constexpr int VerifyCodeLength = 6;

/// So many wrong passwords or answers lock an account, for so long.
inline constexpr int MaxFailedAttempts = 5;
inline constexpr int AccountLockSeconds = 300;

/// How many earlier passwords a new one must differ from.
inline constexpr int PasswordHistoryLength = 5;

/// The server that a request goes to before there is a login.
struct ServerAddress_t
{
    std::string strAddress;
    int iPort = 0;
};

/// A security question, or the answer to the question with this id.
struct SecurityQuestion_t
{
    std::uint32_t iQuestionId = 0;
    std::string strText;
};
using SecurityQuestions = std::vector<SecurityQuestion_t>;

/// Sets a password together with security answers: at first start, and when the password was forgotten.
struct InitUserInfo_t
{
    std::string strUserName;
    std::string strPassword;
    std::string strEmail;
    SecurityQuestions vecAnswers;
};

/// The ways in which an account can prove its owner without the password.
struct ForgetPasswordGuide_t
{
    std::string strUserName;
    std::string strEmail;
    bool bEmailReady = false; ///< the server can send mail
    bool bVerifyByEmail = false;
    bool bQueryQuestion = false;
    int iResult = 0;
};

struct VerifyCodeMail_t
{
    std::string strUserName;
    std::string strEmail;
};

struct VerifyCodeCheck_t
{
    std::string strUserName;
    std::string strEmail;
    std::string strCode;
};

struct ResetPasswordInfo_t
{
    std::string strUserName;
    std::string strEmail;
    std::string strCode;
    std::string strNewPassword;
};

/// Both passwords in the password guard's form, under one key.
struct PasswordChange_t
{
    std::string strOldPassword;
    std::string strNewPassword;
    char cPwdKey = 0;
};

/// Where an account stands after wrong security answers.
struct QuestionLockInfo_t
{
    int iAttemptsLeft = MaxFailedAttempts;
    int iLockSeconds = AccountLockSeconds;
    int iLockMinutes = AccountLockSeconds / 60;
};

/// The kinds of second factor. Servers may name further ones, so they travel as plain numbers.
enum VerifyType_e { VerifyNone = -1, VerifyByAnswers = 0, VerifyByMail = 1, VerifyByAuthenticator = 2 };

/// The answer to a login that the server accepted on condition of a second factor.
struct VerifyLoginInfo
{
    std::string strVerifyCode;
    SecurityQuestions vecAnswers;
    int iVerifyType = VerifyNone;
    bool bMainLogin = true;
    bool bReLogin = false;
};

} // namespace UserLogical
