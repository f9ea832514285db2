/*
 * Checks how a session starts, is interrupted and ends: by the user, by a signal, by the server or
 * by a failed login. The evidence comes from the windows, the data folder and the client's log.
 * That log runs on across the starts within one test, so several checks count a line to tell a
 * restart from the first start.
 */
#include "driver/ClientDriver.h"

#include <QDir>

#include <csignal>

namespace {

constexpr auto LoginDialog = "Corvane::CLoginUI";
constexpr auto MainWindow = "Corvane::CMainContainer";
constexpr auto LockScreen = "CLockDlg";

} // namespace

class Session : public testing::Test
{
protected:
    // Leaves the way a user does and hands back the exit code. The steps use EXPECT because a
    // fatal assertion cannot be used in a function that returns a value. An empty result is
    // unequal to 0, so comparing with 0 also fails for a client that has not ended.
    std::optional<int> Exit()
    {
        EXPECT_TRUE(client.CloseWindowOf(MainWindow));
        EXPECT_TRUE(client.WaitFor("Are you sure you want to exit the system now?"));
        EXPECT_TRUE(client.Click("MsgBtnOk"));
        return client.WaitForExit();
    }

    CClientDriver client;
};

TEST_F(Session, LoginLeadsHomeAndExitTidiesUp)
{
    // Puts in five files more than the 40 that may be left after the exit.
    for (int iFile = 0; iFile < 45; ++iFile)
        client.WriteDataFile(QStringLiteral("CefLog/%1").arg(iFile), "old");
    // Gives the exit something to remove. The folder Alarm has to go as well, since a directory
    // with a subfolder is not empty.
    client.WriteDataFile("Cache/Alarm/picture.jpg", "picture");
    ASSERT_TRUE(client.StartLoggedIn());
    EXPECT_TRUE(client.Find("CHomePage"));
    EXPECT_FALSE(client.Find("CTransparentShadeUI"));

    ASSERT_EQ(Exit(), 0);
    EXPECT_TRUE(QDir(client.DataPath("Cache")).isEmpty());
    EXPECT_EQ(QDir(client.DataPath("CefLog")).entryList(QDir::Files).size(), 40);
    EXPECT_FALSE(client.Log().contains(CClientDriver::Password));
}

TEST_F(Session, TerminationSignalsEndTheClientInOrderEvenFromADialog)
{
    ASSERT_TRUE(client.StartLoggedIn());
    client.WriteDataFile("Cache/Alarm/picture.jpg", "picture");
    ASSERT_TRUE(client.CloseWindowOf(MainWindow));
    ASSERT_TRUE(client.WaitFor("Are you sure you want to exit the system now?"));
    // Arrives while the exit question is still unanswered. An exit code of 0 shows that the client
    // handled the signal, as the default action would have killed it.
    client.SendSignal(SIGTERM);
    EXPECT_EQ(client.WaitForExit(), 0);
    EXPECT_TRUE(QDir(client.DataPath("Cache")).isEmpty());
    EXPECT_TRUE(client.Log().contains("Signal 15 received, the client exits"));
    EXPECT_TRUE(client.Log().contains("Client is exited..."));

    client.Start();
    ASSERT_TRUE(client.WaitFor(LoginDialog));
    client.SendSignal(SIGINT);
    EXPECT_EQ(client.WaitForExit(), 0);
    // One line from each of the two runs.
    EXPECT_EQ(client.Log().count("Client is exited..."), 2);
}

TEST_F(Session, LostServerShowsItsPageUntilItIsBack)
{
    ASSERT_TRUE(client.StartLoggedIn());
    client.SiteCommand({"offline"});
    ASSERT_TRUE(client.WaitFor("Server is offline."));
    ASSERT_TRUE(client.WaitFor("CServerOffline"));
    client.SiteCommand({"online"});
    ASSERT_TRUE(client.WaitFor("Reconnecting to server."));
    // Looked up at once, without waiting: the page must already be gone when the message appears.
    EXPECT_FALSE(client.Find("CServerOffline"));

    client.SiteCommand({"notice", "server-back"});
    EXPECT_TRUE(client.WaitFor("The distributed server with IP 10.0.0.11 is online."));
}

TEST_F(Session, ExitCauseWaitsForTheUnlockAndRestartsToTheLogin)
{
    ASSERT_TRUE(client.StartLoggedIn());
    ASSERT_TRUE(client.PressIn(MainWindow, "ctrl+l"));
    ASSERT_TRUE(client.WaitFor(LockScreen));
    client.SiteCommand({"notice", "user-deleted"});
    // The log tells that the client has received the cause. Only then does the missing message
    // below show that it is being held back by the lock.
    ASSERT_TRUE(client.WaitForLog("Exit Client By Server cause : [32]"));
    EXPECT_FALSE(client.Find("User has been deleted."));

    ASSERT_TRUE(client.Click("lbLockImage"));
    ASSERT_TRUE(client.Enter("edtPassword", CClientDriver::Password));
    client.Press("Return");
    ASSERT_TRUE(client.WaitFor("User has been deleted. The client will restart in"));
    ASSERT_TRUE(client.Click("MsgBtnOk"));
    EXPECT_TRUE(client.WaitFor(LoginDialog));
}

TEST_F(Session, LogOutRestartsWithoutLoggingInAgain)
{
    client.StartLogin(CClientDriver::Administrator, {"-r", "-a"});
    ASSERT_TRUE(client.WaitForLog("Success to init group data"));
    ASSERT_TRUE(client.Click("m_btnUserInfo"));
    ASSERT_TRUE(client.Click("btnLogout"));
    ASSERT_TRUE(client.Click("MsgBtnOk"));
    // An automatic login would keep the dialog hidden.
    EXPECT_TRUE(client.WaitFor(LoginDialog));
    // A second automatic login would have raised the count to 2.
    EXPECT_EQ(client.Log().count("Success to get menu right"), 1);
}

TEST_F(Session, FailedMenuRightsLeadBackToTheLogin)
{
    client.CreateSite();
    client.Start();
    ASSERT_TRUE(client.WaitFor(LoginDialog));
    // Set while the login dialog waits, so it is in force before the rights are requested.
    client.SiteCommand({"fail", "menu-rights", "777"});
    ASSERT_TRUE(client.LogInThroughDialog());
    ASSERT_TRUE(client.WaitFor("Failed to get menu."));
    ASSERT_TRUE(client.Click("MsgBtnOk"));
    // The dialog was already seen in the first run, so the second start is awaited first;
    // otherwise the last check could be met by the old dialog.
    ASSERT_TRUE(client.WaitForLog("InitInstance start", 2));
    EXPECT_TRUE(client.WaitFor(LoginDialog));
}

TEST_F(Session, UnconfiguredPrivacyPolicyRefusesAnOperator)
{
    client.CreateSite();
    client.SiteCommand({"set", "ai-privacy", "2"});
    client.StartLogin("operator");
    // With the same setting, the tests that log in as the default user get the question to answer;
    // the operator gets this refusal and a restart.
    ASSERT_TRUE(client.CloseWindowOf("Store Face Snapshot Records was not configured."));
    ASSERT_TRUE(client.CloseWindowOf("The client will restart in"));
    EXPECT_TRUE(client.WaitFor(LoginDialog));
}

TEST_F(Session, ServerWarningsAndQuickCommandsReachTheUser)
{
    client.CreateSite();
    client.SiteCommand({"set", "low-memory-servers", "Alpha,Beta"});
    ASSERT_TRUE(client.StartLoggedIn());
    EXPECT_TRUE(client.WaitFor("The total memory capacity of server Alpha,Beta is below 16 GB"));

    // Asks the server for its operation log in each round, so a command counts as run when the
    // server has recorded it, not when a button was clicked.
    const auto logged = [this](const QString& strName) {
        const auto isLogged = [&] {
            return client.SiteCommand({"log"}).contains("Executed the quick command: " + strName);
        };
        return client.WaitUntil(isLogged, strName + " in the operation log");
    };
    ASSERT_TRUE(client.Click("btnShortCut"));
    ASSERT_TRUE(client.Click("Gate Floodlight On"));
    EXPECT_TRUE(logged("Gate Floodlight On"));
    // The second command goes by keyboard. Its name differs from the first, so the earlier log
    // entry cannot satisfy the check.
    client.Press("ctrl+F2");
    EXPECT_TRUE(logged("Gate Floodlight Off"));
}

TEST_F(Session, WebDialogClosesThroughItsPageOrWithTheClient)
{
    constexpr auto Dialog = "WebBusinessDlg";
    ASSERT_TRUE(client.StartLoggedIn());
    ASSERT_TRUE(client.Click("btnIPSperak"));
    // The page itself takes part in closing its dialog, as the log line below shows, so it must be
    // ready before the window is closed.
    ASSERT_TRUE(client.WaitForLog("The web page is ready"));
    ASSERT_TRUE(client.CloseWindowOf(Dialog));
    ASSERT_TRUE(client.WaitForLog("IP Speaker Web Trigger Close Wnd"));
    EXPECT_FALSE(client.Find(Dialog));

    ASSERT_TRUE(client.Click("btnGroupTalk"));
    // The first dialog has logged this line once already, hence the 2. The second dialog is then
    // left open for the exit to deal with.
    ASSERT_TRUE(client.WaitForLog("The web page is ready", 2));
    EXPECT_EQ(Exit(), 0);
}
