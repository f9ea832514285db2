/*
 * Checks first-time set-up, password resets, second factors and remembered passwords on a site
 * that starts without an administrator password. Requests to the user manager go through Ask,
 * which waits for one kind of notice, and calls of the login manager go through AnswerTo, which
 * returns whichever notice comes first. Most tests therefore begin with Initialize, since a login
 * before it is refused. Several also search the data files, to prove that secrets are not written
 * there in clear text.
 */
#include "base/PasswordGuard.h"
#include "support/AccountCodes.h"
#include "support/SiteTest.h"

using namespace UserLogical;

namespace {

// The question numbers must differ: a set that repeats one is refused with InvalidParameter.
const SecurityQuestions Answers = {{2, "Biscuit"}, {5, "Lisbon"}, {7, "Pancakes"}};
constexpr auto NewPassword = "Staple-Battery-9";

class AccountSecurityTest : public CSiteTest
{
protected:
    // Does not call CSiteTest::SetUp, so each test decides when the administrator gets a password.
    // The address is read after StartSite, from the running site.
    void SetUp() override
    {
        StartSite();
        m_server = {GetSite().Info().strAddress, GetSite().Info().iPort};
    }

    /// Sends a request of the user manager and returns the result code of its answer.
    template <class Request>
    int Ask(UserManagerNotice_e eAnswer, int (IAccountRequests::*request)(const ServerAddress_t&, const Request&),
            const Request& argument)
    {
        // Attached before the request goes out, so the answer cannot be missed. The request's own
        // return value is dropped; the result in the notice is what counts.
        CNoticeRecorder notices(UserManager());
        (UserManager()->*request)(m_server, argument);
        return notices.Take(eAnswer).iResult;
    }

    int Initialize(const std::string& strPassword = Password, const SecurityQuestions& answers = Answers)
    {
        // The type of a member pointer names the class that declares the member, so writing
        // IUserManager here still gives Ask the IAccountRequests pointer it expects.
        return Ask(UserManagerNotice_e::Initialized, &IUserManager::InitUserPassword,
                   InitUserInfo_t{Administrator, strPassword, "admin@example.com", answers});
    }

    /// The first notice that follows a call of the login manager.
    ILoginManagerObserver::Param AnswerTo(const std::function<void(ILoginManager&)>& call)
    {
        // Lets notices of earlier steps run out before the recorder is attached. Without this a
        // leftover notice could be taken for the answer, because the filter below accepts any
        // kind.
        Settle();
        CNoticeRecorder notices(UserManager()->GetLoginManager());
        call(*UserManager()->GetLoginManager());
        return notices.TakeIf([](const auto&) { return true; });
    }

    // The answer may be a final result or NeedsVerify, so callers that expect a second factor
    // check eKind before anything else.
    auto TryLogin(const std::string& strPassword = Password)
    {
        return AnswerTo([&](ILoginManager& login) { login.Login(LoginInfo(Administrator, strPassword)); });
    }

    // The type travels with the code, which lets a test send a right code under the wrong type.
    auto Verify(int iVerifyType, const std::string& strCode)
    {
        return AnswerTo([&](ILoginManager& login) { login.LoginByVerify({strCode, {}, iVerifyType}); });
    }

    // Success of the query is the sign of a login; the details it fills in are ignored.
    bool IsLoggedIn() const
    {
        CurrentLoginInfo_t info;
        return UserManager()->GetLoginManager()->GetCurrentLoginInfo(info) == ResultCode::Success;
    }

    ServerAddress_t m_server;
};

TEST_F(AccountSecurityTest, ASiteIsInitialisedWhollyAndOnlyOnce)
{
    EXPECT_EQ(Initialize("short"), ResultCode::PasswordTooWeak);
    EXPECT_EQ(Initialize(Password, {Answers[0], Answers[0], Answers[1]}), ResultCode::InvalidParameter);
    // NotInitialized shows that neither refused attempt left a half-made account behind.
    EXPECT_EQ(TryLogin().iResult, ResultCode::NotInitialized);

    EXPECT_EQ(Initialize(), ResultCode::Success);
    // NewPassword would be acceptable by itself, so the refusal is due to the earlier set-up, and
    // the login below shows that the first password still holds.
    EXPECT_EQ(Initialize(NewPassword), ResultCode::AlreadyInitialized);
    EXPECT_EQ(TryLogin().iResult, ResultCode::Success);
    EXPECT_TRUE(DataFilesHolding(Answers[0].strText).isEmpty());
}

TEST_F(AccountSecurityTest, AResetChecksTheAnswersItselfAndLocksAfterFiveWrongOnes)
{
    Initialize();
    SecurityQuestions wrong = Answers;
    wrong[2].strText = "Waffles";
    const auto reset = [this](const SecurityQuestions& answers) {
        return Ask(UserManagerNotice_e::ResetByQuestion, &IUserManager::ResetPasswordByQuestion,
                   InitUserInfo_t{Administrator, NewPassword, {}, answers});
    };

    // An empty set of answers counts as the first wrong attempt. With a limit of five the loop
    // adds attempts 2, 3 and 4, and the call after it is the fifth, which locks.
    EXPECT_EQ(reset({}), ResultCode::WrongAnswers);
    for (int iAttempt = 2; iAttempt < MaxFailedAttempts; ++iAttempt)
        EXPECT_EQ(reset(wrong), ResultCode::WrongAnswers);
    EXPECT_EQ(reset(wrong), ResultCode::AnswersLocked);
    // Once locked, even the right answers are refused. The login below shows that the lock covers
    // the reset and not the password, which is unchanged.
    EXPECT_EQ(reset(Answers), ResultCode::AnswersLocked);
    EXPECT_EQ(TryLogin().iResult, ResultCode::Success);
}

TEST_F(AccountSecurityTest, AMailedCodeResetsOnceAndOnlyItsOwnAccount)
{
    Initialize();
    Admin({"password", "operator"}, Password);
    const auto mail = [this](const std::string& strUser, const std::string& strEmail) {
        return Ask(UserManagerNotice_e::ResetCodeMailed, &IUserManager::SendVerificationCode,
                   VerifyCodeMail_t{strUser, strEmail});
    };
    const auto reset = [this](const ResetPasswordInfo_t& request) {
        return Ask(UserManagerNotice_e::ResetByCode, &IUserManager::ResetPasswordByCode, request);
    };

    // The operator does have an address, as the last request shows, but a wrong one gets the same
    // answer as an account without any.
    EXPECT_EQ(mail("operator", "thief@example.com"), ResultCode::UserHasNoEmail);
    EXPECT_EQ(mail("supervisor", "supervisor@example.com"), ResultCode::UserHasNoEmail) << "never had a password";
    ASSERT_EQ(mail("operator", "operator@example.com"), ResultCode::Success);

    const std::string strCode = LastMailedCode(Admin({"outbox"}));
    // The code was mailed for the operator and does not open the administrator's account. Neither
    // this refusal nor the next one uses the code up, so the third request still succeeds.
    EXPECT_EQ(reset({Administrator, "admin@example.com", strCode, NewPassword}), ResultCode::WrongVerifyCode);
    EXPECT_EQ(reset({"operator", "operator@example.com", strCode, Password}), ResultCode::PasswordUsedBefore);
    EXPECT_EQ(reset({"operator", "operator@example.com", strCode, NewPassword}), ResultCode::Success);
    // The password is a new one, so the refusal can come only from the code, spent by the reset
    // before.
    EXPECT_EQ(reset({"operator", "operator@example.com", strCode, "Third-Time-3"}), ResultCode::WrongVerifyCode);
}

TEST_F(AccountSecurityTest, AnAuthenticatorIsEnrolledOnceAndEachCodeIsGoodOnce)
{
    Initialize();
    Admin({"second-factor", Administrator, "authenticator"});
    // No login is waiting for a code yet, which is answered like one that has run out.
    EXPECT_EQ(Verify(VerifyByAuthenticator, "000000").iResult, ResultCode::VerificationTimedOut);

    // The first login with the new factor hands out the secret key to enrol with. The password
    // alone does not log the user in.
    const auto enrolment = TryLogin();
    ASSERT_EQ(enrolment.eKind, LoginNotice_e::NeedsVerify);
    EXPECT_FALSE(enrolment.bAuthenticatorBound);
    EXPECT_FALSE(IsLoggedIn());
    EXPECT_TRUE(DataFilesHolding(enrolment.strSecretKey).isEmpty());

    const std::string strCode = AuthenticatorCode(enrolment.strSecretKey);
    // The right code under the wrong type fails but is not used up, as the next line shows.
    EXPECT_EQ(Verify(VerifyByMail, strCode).eKind, LoginNotice_e::VerifyFailed);
    EXPECT_EQ(Verify(VerifyByAuthenticator, strCode).iResult, ResultCode::Success);
    EXPECT_TRUE(IsLoggedIn());

    Restart();
    // Once the authenticator is bound, the secret key is not handed out again.
    const auto challenge = TryLogin();
    EXPECT_TRUE(challenge.bAuthenticatorBound);
    EXPECT_EQ(challenge.strSecretKey, "");
    // The code was spent before the restart and is still refused, so its use outlives the restart.
    EXPECT_EQ(Verify(VerifyByAuthenticator, strCode).eKind, LoginNotice_e::VerifyCodeExpired);
    for (int iAttempt = 0; iAttempt < MaxFailedAttempts; ++iAttempt)
        EXPECT_EQ(Verify(VerifyByAuthenticator, "guess!").eKind, LoginNotice_e::VerifyCodeWrong);
    // The wrong guesses have ended the pending login, so one more finds nothing to verify.
    EXPECT_EQ(Verify(VerifyByAuthenticator, "guess!").iResult, ResultCode::VerificationTimedOut);
}

TEST_F(AccountSecurityTest, AReconnectionAsksForTheSecondFactorAgain)
{
    Initialize();
    LogIn();
    // Switched on after the login, so the factor first matters when the connection is made again.
    Admin({"second-factor", Administrator, "mail"});

    CNoticeRecorder notices(UserManager()->GetLoginManager());
    GetSite().SetOnline(false);
    // Waits until the loss has been noticed; otherwise the site could be back before a
    // reconnection was due.
    notices.Take(LoginNotice_e::ServerOffline);
    GetSite().SetOnline(true);
    EXPECT_EQ(notices.Take(LoginNotice_e::ReloginNeedsVerify).strEmail, "admin@example.com");

    UserManager()->SendVerifyCodeByMail(UserManager()->GetSessionId());
    // The mail must have reached the outbox before its code is read there.
    Settle();
    EXPECT_EQ(Verify(VerifyByMail, LastMailedCode(Admin({"outbox"}))).iResult, ResultCode::Success);
    notices.Take(LoginNotice_e::Reconnected);
}

TEST_F(AccountSecurityTest, ARememberedPasswordIsEncryptedAndForgottenWhenItChanges)
{
    Initialize();
    LoginInfo_t request = LoginInfo();
    request.bRememberPassword = true;
    AnswerTo([&](ILoginManager& login) { login.Login(request); });

    std::vector<LoginHistoryItem_t> history;
    UserManager()->GetLoginRecordStore()->GetLoginRecords(history);
    ASSERT_EQ(history.size(), 1u);
    // The record keeps the password encrypted together with the key that decrypts it.
    EXPECT_EQ(Common::PwdDetryptGuarder(history[0].strPassword, history[0].cPwdKey).GetPassword(), Password);
    EXPECT_TRUE(DataFilesHolding(Password).isEmpty());

    // The change carries one key for both passwords, so the new one is encrypted with the key that
    // the login request already used for the old one.
    const PasswordChange_t change{request.strPassword,
                                  Common::PwdEntryptGuarder::EncryptStr(NewPassword, request.cPwdKey), request.cPwdKey};
    const auto answer = AnswerTo([&](ILoginManager& login) { login.ChangePassword(change); });
    EXPECT_EQ(answer.eKind, LoginNotice_e::PasswordChangeResult);
    EXPECT_EQ(answer.iResult, ResultCode::Success);
    UserManager()->GetLoginRecordStore()->GetLoginRecords(history);
    // The record stays in the history and just its password is emptied.
    EXPECT_EQ(history.at(0).strPassword, "");
}

TEST_F(AccountSecurityTest, TheLocalSettingsKeepTheCurrentLoginsPasswordButNeverDropIt)
{
    Initialize();
    // True if there is exactly one record, marked as remembered, whose password decrypts to the
    // current one. Settling first lets a pending change reach the store.
    const auto kept = [this] {
        Settle();
        std::vector<LoginHistoryItem_t> history;
        UserManager()->GetLoginRecordStore()->GetLoginRecords(history);
        return history.size() == 1 && history[0].bRememberPassword
               && Common::PwdDetryptGuarder(history[0].strPassword, history[0].cPwdKey).GetPassword() == Password;
    };
    const auto logIn = [this](bool bRemember) {
        LoginInfo_t request = LoginInfo();
        request.bRememberPassword = bRemember;
        AnswerTo([&](ILoginManager& login) { login.Login(request); });
    };

    logIn(false);
    UserManager()->GetLoginManager()->SetRememberPassword(false);
    UserManager()->GetLoginManager()->SetAutoLogin(false);
    EXPECT_FALSE(kept());
    // Automatic login needs a password, so switching it on stores that of the current login
    // although the login itself did not ask for it.
    UserManager()->GetLoginManager()->SetAutoLogin(true);
    EXPECT_TRUE(kept());

    AnswerTo([](ILoginManager& login) { login.Logout(); });
    logIn(false);
    UserManager()->GetLoginManager()->SetRememberPassword(true);
    EXPECT_TRUE(kept());
    logIn(true);
    // Switching the setting off leaves the stored password in place.
    UserManager()->GetLoginManager()->SetRememberPassword(false);
    EXPECT_TRUE(kept());
}

} // namespace
