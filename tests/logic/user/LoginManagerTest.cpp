/*
 * Checks what the login manager reports from the first login to the loss of it: refusals, lockout,
 * the order of notices, lost connections, withdrawn rights and changed accounts. Admin commands
 * alter the site from outside while a CNoticeRecorder listens on the client's side. The recorder
 * has to exist before the change it is to hear. Where a test compares a whole sequence of notices,
 * it settles first or relies on LogIn to run to its end.
 */
#include "api/MenuRight.h"
#include "site/Store.h"
#include "support/SiteTest.h"

#include <gmock/gmock.h>

using namespace UserLogical;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

class LoginManagerTest : public CSiteTest
{
protected:
    // Starts the site with no administrator password, so the first test can see the refusal that
    // comes before one is set.
    void SetUp() override { StartSite(); }

    std::shared_ptr<ILoginManager> LoginManager() const { return UserManager()->GetLoginManager(); }

    // Returns the LoginResult alone. Other notices of the same login go down with the local
    // recorder, so tests that need them attach their own.
    ILoginManagerObserver::Param TryLogin(const LoginInfo_t& info) const
    {
        CNoticeRecorder notices(LoginManager());
        LoginManager()->Login(info);
        return notices.Take(LoginNotice_e::LoginResult);
    }
};

// Reduces the recorded notices to their kinds, in recorded order, so that matchers can compare
// whole sequences.
std::vector<LoginNotice_e> KindsOf(const CNoticeRecorder<ILoginManagerObserver>& recorder)
{
    std::vector<LoginNotice_e> kinds;
    for (const auto& notice : recorder.Notices())
        kinds.push_back(notice.eKind);
    return kinds;
}

TEST_F(LoginManagerTest, NoAccountOpensBeforeItIsGivenAPassword)
{
    EXPECT_EQ(TryLogin(LoginInfo(Administrator, "")).iResult, ResultCode::NotInitialized);
    Admin({"password", Administrator}, Password);
    // The site is now initialised but the operator still has no password. An empty one must not
    // match that and counts as wrong.
    EXPECT_EQ(TryLogin(LoginInfo("operator", "")).iResult, ResultCode::WrongPassword);
    EXPECT_EQ(TryLogin(LoginInfo()).iResult, ResultCode::Success);
}

TEST_F(LoginManagerTest, WrongAddressPortOrOfflineSiteFailsAsADeadServer)
{
    // Each copy differs from a working login in a single field, so the failure can be put down to
    // that field.
    LoginInfo_t otherAddress = LoginInfo();
    otherAddress.strServerAddress = "127.0.0.9";
    LoginInfo_t otherPort = LoginInfo();
    otherPort.iPort = 1;
    EXPECT_EQ(TryLogin(otherAddress).iResult, ResultCode::ServerUnreachable);
    EXPECT_EQ(TryLogin(otherPort).iResult, ResultCode::ServerUnreachable);
    Admin({"offline"});
    EXPECT_EQ(TryLogin(LoginInfo()).iResult, ResultCode::ServerUnreachable);
}

TEST_F(LoginManagerTest, FiveWrongPasswordsLockBeyondARestartUntilTheTimeIsOver)
{
    Admin({"password", Administrator}, Password);
    // Only the administrator was given a password, yet both names get the same countdown and the
    // same lock, so the answers do not tell them apart.
    for (const char* pszUser : {Administrator, "nobody"}) {
        // Four wrong passwords report 4, 3, 2 and 1 attempts left; the fifth locks the account.
        for (int iLeft = 4; iLeft > 0; --iLeft) {
            const auto refusal = TryLogin(LoginInfo(pszUser, "wrong"));
            EXPECT_EQ(refusal.iResult, ResultCode::WrongPassword);
            EXPECT_EQ(refusal.iAttemptsOrSeconds, iLeft);
        }
        EXPECT_EQ(TryLogin(LoginInfo(pszUser, "wrong")).iResult, ResultCode::AccountLocked);
    }

    Restart();
    // The password is right this time. The lock still holds because the failures are kept in the
    // site's store.
    EXPECT_EQ(TryLogin(LoginInfo()).iResult, ResultCode::AccountLocked);
    // Ages the stored failures instead of waiting for the lock to end.
    GetSite().Store().Execute("UPDATE login_failure SET time = time - 300");
    EXPECT_EQ(TryLogin(LoginInfo()).iResult, ResultCode::Success);
}

TEST_F(LoginManagerTest, AnObserverThatJoinsOnTheAnnouncementHearsTheWholeLogin)
{
    struct CJoiner : IUserManagerObserve
    {
        // Attaches the recorder inside the announcement itself, the first moment the session id is
        // known. A second announcement would replace the recorder and lose what it had heard.
        void OnNotify(const Param& param) override { notices.emplace(pManager->GetLoginManager(param.iSessionId)); }
        IUserManager* pManager = nullptr;
        std::optional<CNoticeRecorder<ILoginManagerObserver>> notices;
    } joiner;
    joiner.pManager = UserManager();
    // Declared after joiner and so destroyed before it, while the observer it refers to still
    // exists.
    WyPluginAPI::CObserverRegistration registration;
    registration.AttachObserver(UserManager(), &joiner);
    CNoticeRecorder functionNotices(UserManager()->GetFunctionControl());

    LogIn();
    // ElementsAre demands exactly these notices in this order, so a missed, repeated or early one
    // fails the test.
    EXPECT_THAT(KindsOf(joiner.notices.value()),
                ElementsAre(LoginNotice_e::LoginResult, LoginNotice_e::MenuRightsLoaded,
                            LoginNotice_e::UserFunctionsLoaded, LoginNotice_e::SiteRightLoaded));
    EXPECT_EQ(functionNotices.Take(FunctionControlNotice_e::ConfigLoaded).iResult, ResultCode::Success);
}

TEST_F(LoginManagerTest, AWithheldAnswerNeverComes)
{
    Admin({"fail", "menu-rights", "--withhold"});
    CNoticeRecorder notices(LoginManager());
    // The login itself still goes through; just the notice for the menu rights stays out.
    LogIn();
    EXPECT_THAT(KindsOf(notices), Not(Contains(LoginNotice_e::MenuRightsLoaded)));
}

TEST_F(LoginManagerTest, ReportsALostServerAndLogsOutEvenThen)
{
    LogIn();
    CNoticeRecorder notices(LoginManager());
    for (const char* pszCommand : {"offline", "online", "offline"}) {
        Admin({pszCommand});
        // Lets the client notice each change before the next one, or a quick off and on could pass
        // unseen.
        Settle();
    }
    // The rights survive the loss of the server; it is the logout that clears them, even with
    // nobody there to answer it.
    EXPECT_TRUE(LoginManager()->HasMenuRight(MenuRight::MonitorCenter));
    LoginManager()->Logout();
    Settle();

    EXPECT_THAT(KindsOf(notices), ElementsAre(LoginNotice_e::ServerOffline, LoginNotice_e::Reconnected,
                                              LoginNotice_e::ServerOffline, LoginNotice_e::LoggedOut));
    EXPECT_FALSE(LoginManager()->HasMenuRight(MenuRight::MonitorCenter));
}

TEST_F(LoginManagerTest, AWithdrawnRightIsReportedAndRefusedByTheSite)
{
    LogIn("operator");
    const auto pUser = UserManager()->GetUser();
    CNoticeRecorder notices(LoginManager());
    std::vector<OperationLog_t> log;
    // The apostrophe shows that text with a quotation mark is stored and read back unchanged.
    pUser->AddOperationLog({"125", 0, "it's logged"});
    ASSERT_EQ(pUser->GetOperationLog(1, log), ResultCode::Success);
    EXPECT_EQ(log.at(0).strText + " by " + log.at(0).strUserName, "it's logged by operator");

    Admin({"withdraw", "operator", MenuRight::Logs});
    // The site refuses by itself, whatever the client's copy of the rights says at this moment.
    // That copy is checked after MenuRightsChanged, when it must have been updated.
    EXPECT_EQ(pUser->GetOperationLog(1, log), ResultCode::NoPermission);
    notices.Take(LoginNotice_e::MenuRightsChanged);
    EXPECT_FALSE(pUser->HasMenuRight(MenuRight::Logs));
    EXPECT_THAT(pUser->GetMenuRights(), Not(Contains(MenuRight::Logs)));
}

TEST_F(LoginManagerTest, AChangeToTheAccountEndsItsLogin)
{
    // Each case has an account of its own, since none of them can log in with the old password
    // afterwards. The second word of a command is the account name.
    const std::pair<std::vector<std::string>, LoginNotice_e> cases[] = {
        {{"password", "operator"}, LoginNotice_e::PasswordReset},
        {{"disable-user", "visitor"}, LoginNotice_e::UserLocked},
        {{"delete-user", "supervisor"}, LoginNotice_e::UserDeleted},
    };
    for (const auto& [command, eExpected] : cases) {
        LogIn(command[1]);
        CNoticeRecorder notices(LoginManager());
        Admin(command, "Another-Password-8");
        notices.Take(eExpected);
        std::vector<OperationLog_t> log;
        // The user object can still be asked after the login has ended, but it answers
        // NotLoggedIn.
        EXPECT_EQ(UserManager()->GetUser()->GetOperationLog(1, log), ResultCode::NotLoggedIn);
        EXPECT_NE(TryLogin(LoginInfo(command[1])).iResult, ResultCode::Success);
    }
}

TEST_F(LoginManagerTest, RaisedNoticesCarryTheirRecordsAndStandingOnesReturn)
{
    LogIn();
    CNoticeRecorder notices(LoginManager());
    Admin({"notice", "408", R"({"server": "10.1.2.3"})"});
    const auto online = notices.Take(LoginNotice_e::SubServerStatus);
    // The record is reached through a pointer, so the test stops here if there is none.
    ASSERT_TRUE(online.Extra<SubServerStatus_t>());
    EXPECT_EQ(online.Extra<SubServerStatus_t>()->strServerIp, "10.1.2.3");
    EXPECT_EQ(online.Extra<SubServerStatus_t>()->iStatus, SubServerStatus_t::Online);

    Admin({"notice", "visitors-on-site"});
    EXPECT_EQ(notices.Take(LoginNotice_e::VisitorsOnSite).strText, R"({"retention":"4"})");

    Admin({"notice", "cloud-storage"});
    notices.Take(LoginNotice_e::CloudStorageStates);
    // The first notice has already been taken, so the one below can only come from this request.
    LoginManager()->RequestStandingWarnings();
    notices.Take(LoginNotice_e::CloudStorageStates);
    EXPECT_EQ(LoginManager()->GetCloudStorageStates().at(0).strNodeName, "node-2");
}

} // namespace
