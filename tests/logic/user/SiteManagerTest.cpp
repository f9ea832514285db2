/*
 * Logs in from the local site to a second one, "Warehouse", and checks how the site list, the
 * session and the notices follow. Three numbers are involved: StartLogin returns a login id, the
 * notices carry a session id, and a stored site has a site id found through its login id. A site
 * is stored once its login has fully succeeded, so AddRemote waits for LoggedIn before it asks for
 * the site id. The fixture's recorder lives for the whole test, and each Take picks the next
 * awaited kind from it.
 */
#include "api/user/SiteManager.h"
#include "site/Store.h"
#include "support/AccountCodes.h"
#include "support/SiteTest.h"

using namespace UserLogical;

namespace {

class SiteManagerTest : public CSiteTest
{
protected:
    void SetUp() override
    {
        CSiteTest::SetUp();
        m_pRemote = AddSite("Warehouse");
        // Attached before any login to the remote site, so that none of its notices is missed.
        m_notices.emplace(Sites());
    }

    std::shared_ptr<ISiteManager> Sites() const { return UserManager()->GetSiteManager(); }

    // A site id of 0 logs in to a site that is not stored yet; the id of a stored one renews its
    // login. Returns the login id, or a result code such as AlreadyLoggedIn when the request is
    // refused at once.
    int StartLogin(int iSiteId = 0, const std::string& strUser = Administrator,
                   const std::string& strPassword = Password)
    {
        // The encrypted password and its key are copied into the site record together, because one
        // is of no use without the other.
        LoginInfo_t login = LoginInfo(strUser, strPassword);
        login.strServerAddress = m_pRemote->Info().strAddress;
        login.iPort = m_pRemote->Info().iPort;
        return Sites()->Login({iSiteId,
                               "Warehouse",
                               login.strServerAddress,
                               login.iPort,
                               strUser,
                               login.strPassword,
                               login.cPwdKey,
                               {},
                               false},
                              login);
    }

    /// Returns the site's id.
    int AddRemote()
    {
        const int iLoginId = StartLogin();
        m_notices->Take(SiteNotice_e::LoggedIn);
        return Sites()->GetSiteIdByLoginId(iLoginId);
    }

    // Waits for the next change of status, whose value travels as a plain integer in iParam1.
    SiteStatus_e TakeStatus()
    {
        return static_cast<SiteStatus_e>(m_notices->Take(SiteNotice_e::StatusChanged).iParam1);
    }

    std::shared_ptr<Site::CSite> m_pRemote;
    // Optional because the fixture is constructed before SetUp, when there is nothing to attach
    // the recorder to.
    std::optional<CNoticeRecorder<ISiteManagerObserver>> m_notices;
};

TEST_F(SiteManagerTest, ALoginStoresTheSiteAndGivesItASessionOfItsOwn)
{
    const int iSiteId = AddRemote();
    const int iSessionId = m_notices->Take(SiteNotice_e::Online).iSessionId;
    EXPECT_EQ(Sites()->GetSiteSessionId(iSiteId), iSessionId);
    EXPECT_EQ(Sites()->GetSiteState(iSiteId), SiteState_e::Online);
    CurrentLoginInfo_t remote;
    // The remote session has a login manager of its own, reached by its session id and separate
    // from the local login.
    ASSERT_EQ(UserManager()->GetLoginManager(iSessionId)->GetCurrentLoginInfo(remote), ResultCode::Success);
    EXPECT_EQ(remote.login.strServerAddress, "127.0.0.2");
    EXPECT_EQ(StartLogin(), ResultCode::AlreadyLoggedIn);

    Restart();
    LogIn();
    CNoticeRecorder notices(Sites());
    // Reads the list back from the store. The site returns under its old id, but offline.
    Sites()->LoadSiteList();
    notices.Take(SiteNotice_e::SiteListLoaded);
    EXPECT_TRUE(Sites()->IsSiteNameExist("Warehouse"));
    EXPECT_EQ(Sites()->GetSiteState(iSiteId), SiteState_e::Offline);
}

TEST_F(SiteManagerTest, ARefusedLoginStoresNothing)
{
    StartLogin(0, Administrator, "wrong");
    const auto failure = m_notices->Take(SiteNotice_e::LoginFailed);
    // One wrong password out of five leaves 4 attempts, reported in iParam2.
    EXPECT_EQ(std::tuple(failure.iParam1, failure.iParam2, failure.strParam1),
              std::tuple(ResultCode::WrongPassword, 4, "5"));

    m_pRemote->Run({{"password", "operator"}, Password});
    StartLogin(0, "operator");
    // The password is right but the account is no administrator. The session id is kept to check
    // below that this session is gone.
    const int iSessionId = m_notices->Take(SiteNotice_e::NotAdministrator).iSessionId;

    m_pRemote->Run({{"set", "version", "V0.9"}});
    StartLogin();
    m_notices->Take(SiteNotice_e::VersionDiffers);

    // The checks below expect nothing to be there, so all pending work has to finish first.
    Settle();
    EXPECT_FALSE(Sites()->IsSiteAddressExist("127.0.0.2"));
    EXPECT_FALSE(UserManager()->GetUser(iSessionId));
}

TEST_F(SiteManagerTest, ASiteThatWantsASecondFactorIsStoredOnlyAfterTheRightCode)
{
    m_pRemote->Run({{"password", "supervisor"}, Password});
    m_pRemote->Run({{"second-factor", "supervisor", "mail"}});
    const int iAbandoned = StartLogin(0, "supervisor");
    m_notices->Take(SiteNotice_e::NeedsVerify);
    Sites()->CancelVerify(iAbandoned);
    // A cancelled login id is dead, so no code can be requested for it.
    EXPECT_NE(Sites()->SendVerifyCodeByMail(iAbandoned), ResultCode::Success);

    const int iLoginId = StartLogin(0, "supervisor");
    EXPECT_EQ(m_notices->Take(SiteNotice_e::NeedsVerify).iParam1, VerifyByMail);
    Sites()->SendVerifyCodeByMail(iLoginId);
    // A wrong code stores nothing but leaves the login pending, and the right code completes it
    // under the same login id.
    Sites()->LoginByVerify(iLoginId, {"wrong", {}, VerifyByMail});
    EXPECT_EQ(m_notices->Take(SiteNotice_e::VerifyRefused).iParam1, static_cast<int>(LoginNotice_e::VerifyCodeWrong));
    EXPECT_FALSE(Sites()->IsSiteNameExist("Warehouse"));

    Sites()->LoginByVerify(iLoginId, {LastMailedCode(m_pRemote->Run({{"outbox"}})), {}, VerifyByMail});
    EXPECT_EQ(m_notices->Take(SiteNotice_e::LoggedIn).iLoginId, iLoginId);
    EXPECT_TRUE(Sites()->IsSiteNameExist("Warehouse"));
}

TEST_F(SiteManagerTest, AnOfflineSiteCanBeRetriedAndKeepsItsSessionWhenItReturns)
{
    const int iSiteId = AddRemote();
    const int iSessionId = Sites()->GetSiteSessionId(iSiteId);
    m_pRemote->SetOnline(false);
    EXPECT_EQ(TakeStatus(), SiteStatus_e::Offline);
    // The site keeps its session while offline but has no active login, which is reported as -1.
    EXPECT_EQ(Sites()->GetActiveLoginId(iSiteId), -1);

    // The failed retry must not disturb the old session, which comes back by itself under the same
    // id once the site returns.
    StartLogin(iSiteId);
    EXPECT_EQ(m_notices->Take(SiteNotice_e::LoginFailed).iParam1, ResultCode::ServerUnreachable);
    m_pRemote->SetOnline(true);
    EXPECT_EQ(TakeStatus(), SiteStatus_e::Online);
    EXPECT_EQ(Sites()->GetSiteSessionId(iSiteId), iSessionId);
    EXPECT_EQ(Sites()->GetSiteState(iSiteId), SiteState_e::Online);
}

TEST_F(SiteManagerTest, ANewLoginReplacesTheSessionWhichLastsUntilReleased)
{
    const int iSiteId = AddRemote();
    m_pRemote->Run({{"password", Administrator}, "Changed-Password-9"});
    EXPECT_EQ(TakeStatus(), SiteStatus_e::PasswordReset);

    // Logs in to the stored site again, so the new session takes the place of the old one, which
    // is announced as closed.
    StartLogin(iSiteId, Administrator, "Changed-Password-9");
    const auto closed = m_notices->Take(SiteNotice_e::SessionClosed);
    EXPECT_NE(m_notices->Take(SiteNotice_e::LoggedIn).iSessionId, closed.iSessionId);
    // A closed session keeps its user until ReleaseLogin, so whoever still uses it can finish. The
    // release must name the old login id; the new session stays online.
    EXPECT_TRUE(UserManager()->GetUser(closed.iSessionId));
    Sites()->ReleaseLogin(closed.iLoginId);
    Settle();
    EXPECT_FALSE(UserManager()->GetUser(closed.iSessionId));
    EXPECT_EQ(Sites()->GetSiteState(iSiteId), SiteState_e::Online);
}

TEST_F(SiteManagerTest, TheCheckTellsOwnChangesFromThoseOfAnotherClient)
{
    Sites()->DeleteSite(AddRemote());
    // The old session has to end before the same site is added again.
    m_notices->Take(SiteNotice_e::SessionEnded);
    AddRemote();
    // Deleting and adding were done through this site manager, so the check finds no foreign
    // change and reports 0.
    Sites()->CheckSiteInfo();
    EXPECT_EQ(m_notices->Take(SiteNotice_e::SiteInfoChecked).iParam1, 0);

    // Writes to the local store behind the manager's back, as another client's change would look,
    // and the check then reports a difference.
    GetSite().Store().Execute("UPDATE remote_site SET name = 'Depot'");
    Sites()->CheckSiteInfo();
    EXPECT_NE(m_notices->Take(SiteNotice_e::SiteInfoChecked).iParam1, 0);
}

} // namespace
