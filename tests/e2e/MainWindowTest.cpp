/*
 * Plays a user at the client's main window: each test gets a new CClientDriver, finds widgets by
 * class, name or shown text, and takes the server's part through SiteCommand. A step that later
 * ones build on is guarded by an ASSERT, so a test stops where the flow first breaks, while EXPECT
 * is kept for outcomes. Tests that depend on a server setting create the site and change the
 * setting before the login starts.
 */
#include "driver/ClientDriver.h"

namespace {

constexpr auto DetachedWindow = "Corvane::CSignalContainer";
constexpr auto SidePanel = "CSideNavigation";

} // namespace

class MainWindow : public testing::Test
{
protected:
    // Polls until the target has exactly this width. A target that is not shown counts as an empty
    // rectangle of width 0, so the wait goes on instead of throwing; for the same reason a wait
    // for width 0 would be met by a missing widget.
    CClientDriver::Result WaitForWidth(const QString& strTarget, int iWidth) const
    {
        const auto hasWidth = [&] {
            return client.Find(strTarget).value_or(ShownWidget_t()).screenRect.width() == iWidth;
        };
        return client.WaitUntil(hasWidth, strTarget + " at the width " + QString::number(iWidth));
    }

    // Moves the pointer without clicking. The target has to be on screen already: value() throws
    // on an empty optional, which ends the test.
    void Hover(const QString& strTarget) const
    {
        const QPoint centre = client.Find(strTarget).value().screenRect.center();
        CClientDriver::Xdotool({"mousemove", QString::number(centre.x()), QString::number(centre.y())});
    }

    CClientDriver client;
};

TEST_F(MainWindow, SideMenuRemembersItsPageAndTheTabMovesBetweenWindows)
{
    ASSERT_TRUE(client.StartLoggedIn());
    ASSERT_TRUE(client.WaitFor("RAMPercent"));
    ASSERT_TRUE(client.Click("btnConfigure"));
    ASSERT_TRUE(client.Click("tabLocalConfigWidget"));
    // The width is awaited before and after the click, so the click is known to have narrowed the
    // panel. Hover reads a rectangle once, so the panel must have reached its final width before
    // the pointer is sent to an entry.
    ASSERT_TRUE(WaitForWidth(SidePanel, 248));
    ASSERT_TRUE(client.Click("btnStretch"));
    ASSERT_TRUE(WaitForWidth(SidePanel, 56));

    Hover("Video");
    ASSERT_TRUE(client.WaitFor("WYGUI::WyMenu"));
    ASSERT_TRUE(client.Click("WYGUI::WyMenu"));
    ASSERT_TRUE(client.WaitFor("swPlayOn"));
    Hover("Alarms");
    ASSERT_TRUE(client.WaitFor("CNavigationLabel"));
    ASSERT_TRUE(client.Click("Alarms"));
    ASSERT_TRUE(client.WaitFor("swSound"));

    ASSERT_TRUE(client.Click("btnNavConfig", 1, 2));
    ASSERT_TRUE(client.Click("tabLocalConfigWidget"));
    // swSound is on the page chosen last, under Alarms. Finding it straight after the tab is
    // opened again, with no click in the side menu, shows that the choice was kept.
    ASSERT_TRUE(client.WaitFor("swSound"));

    ASSERT_TRUE(client.Drag("btnNavConfig", {900, 600}));
    ASSERT_TRUE(client.WaitFor(DetachedWindow));
    ASSERT_TRUE(client.WaitFor("swSound"));
    ASSERT_TRUE(client.Click("m_btnBackHome"));
    // The detached window showed swSound too, so it has to be gone before the next check can speak
    // for the main window.
    ASSERT_TRUE(client.WaitUntilGone(DetachedWindow));
    EXPECT_TRUE(client.WaitFor("swSound"));
    EXPECT_FALSE(client.Log().contains("Skin file is missing"));
}

TEST_F(MainWindow, WithdrawnRightClosesItsPage)
{
    ASSERT_TRUE(client.StartLoggedIn("supervisor"));
    ASSERT_TRUE(client.Click("btnTaskCenter"));
    ASSERT_TRUE(client.WaitFor("No downloads have been started."));
    ASSERT_TRUE(client.Click("btnNavHomePage"));
    ASSERT_TRUE(client.Click("btnConfigure"));
    ASSERT_TRUE(client.Click("tabLogManagerWidget"));
    ASSERT_TRUE(client.WaitFor("tableLog"));

    // The right is taken away while its page is open, so the client has to react to the change
    // during the session, not at the next login.
    client.SiteCommand({"withdraw", "supervisor", "010001"});
    ASSERT_TRUE(client.WaitFor("This page will be closed in"));
    ASSERT_TRUE(client.Click("Close Now"));
    ASSERT_TRUE(client.WaitUntilGone("btnNavConfig"));
    ASSERT_TRUE(client.Click("btnNavHomePage"));
    // The neighbouring entry proves that the list is on screen. Without this wait, the check below
    // could pass merely because nothing had been drawn yet.
    ASSERT_TRUE(client.WaitFor("tabLocalConfigWidget"));
    EXPECT_FALSE(client.Find("tabLogManagerWidget"));
}

TEST_F(MainWindow, RemoteSiteIsAddedLostAndRemoved)
{
    client.CreateSite();
    // Port 0 lets the system pick a free port, so the real number has to be read from the
    // command's output further down.
    const QString strCreated = client.SiteCommand({"create", "Depot", "--address", "127.0.0.2", "--port", "0"});
    client.SiteCommand({"--site", "Depot", "password", "system"}, CClientDriver::Password);
    ASSERT_TRUE(client.StartLoggedIn());

    ASSERT_TRUE(client.Click("m_btnSiteMgr"));
    ASSERT_TRUE(client.Click("btnAddSite"));
    ASSERT_TRUE(client.Click("MsgBtnOk"));
    ASSERT_TRUE(client.Enter("leSiteName", "Depot"));
    ASSERT_TRUE(client.Enter("leIP", "127.0.0.2"));
    // Sent without a port on purpose. The form has to stay open and keep the name and address, as
    // the steps after the message fill in just the remaining fields.
    ASSERT_TRUE(client.Click("btnOK"));
    ASSERT_TRUE(client.WaitFor("Port cannot be empty!"));
    ASSERT_TRUE(client.Enter("lePort", QRegularExpression(R"((\d+)\s*$)").match(strCreated).captured(1)));
    ASSERT_TRUE(client.Enter("leUserName", "system"));
    ASSERT_TRUE(client.Enter("leUserPwd", CClientDriver::Password));
    ASSERT_TRUE(client.Click("btnOK"));
    ASSERT_TRUE(client.WaitUntilGone("CAddSiteWidget"));

    client.SiteCommand({"--site", "Depot", "offline"});
    ASSERT_TRUE(client.WaitFor("Depot is offline."));
    ASSERT_TRUE(client.Click("m_btnSiteMgr"));
    ASSERT_TRUE(client.WaitFor("2 Sites"));
    ASSERT_TRUE(client.Click("CSiteItemWidget_Depot"));
    ASSERT_TRUE(client.Click("btnDel"));
    ASSERT_TRUE(client.Click("MsgBtnOk"));
    ASSERT_TRUE(client.Click("m_btnSiteMgr"));
    // Shows that the site list is open again; a closed list would also satisfy the wait for "2
    // Sites" to go.
    ASSERT_TRUE(client.WaitFor("Current Site"));
    EXPECT_TRUE(client.WaitUntilGone("2 Sites"));
}

TEST_F(MainWindow, LockHoldsAgainstAWrongPasswordAndALostServer)
{
    ASSERT_TRUE(client.StartLoggedIn());
    ASSERT_TRUE(client.Click("m_btnLock"));
    ASSERT_TRUE(client.Click("lbLockImage"));
    ASSERT_TRUE(client.Enter("edtPassword", "Not-The-One-1"));
    client.Press("Return");
    ASSERT_TRUE(client.WaitFor("Incorrect username or password."));

    // The server is lost while the client is still locked. The click on lbLockImage after the
    // return fails if the outage has lifted the lock.
    client.SiteCommand({"offline"});
    ASSERT_TRUE(client.WaitFor("CServerOffline"));
    client.SiteCommand({"online"});
    ASSERT_TRUE(client.WaitUntilGone("CServerOffline"));
    ASSERT_TRUE(client.Click("lbLockImage"));
    ASSERT_TRUE(client.Enter("edtPassword", CClientDriver::Password));
    client.Press("Return");
    EXPECT_TRUE(client.WaitUntilGone("CLockDlg"));
}

TEST_F(MainWindow, PrivacyQuestionAndServerNoticesReachTheUser)
{
    client.CreateSite();
    client.SiteCommand({"set", "time-standard-switched", "1"});
    client.SiteCommand({"set", "ai-privacy", "2"});
    client.StartLogin();
    ASSERT_TRUE(client.WaitFor("Privacy Policy"));
    ASSERT_TRUE(client.Click("btnDialogOk"));
    ASSERT_TRUE(client.WaitFor("After the update, GMT time"));

    client.SiteCommand({"notice", "restore-started"});
    ASSERT_TRUE(client.WaitFor("Restoring... Please wait."));
    client.SiteCommand({"notice", "restore-failed"});
    ASSERT_TRUE(client.WaitFor("Failed to restore."));
    ASSERT_TRUE(client.Click("m_btnNotification"));
    // The presence of the button is not enough: its enabled state is taken as the sign that there
    // is a notice to clear.
    ASSERT_TRUE(client.WaitUntil([this] { return client.Find("Clear All").value_or(ShownWidget_t()).bEnabled; },
                                 "the notice in the centre"));
    ASSERT_TRUE(client.Click("m_btnUserInfo"));
    ASSERT_TRUE(client.Click("btnAbout"));
    // The about box must have its content before the absence of the fix pack offer means anything.
    ASSERT_TRUE(client.WaitFor("Server Version"));
    EXPECT_FALSE(client.Find("New client fix pack is available"));
}

TEST_F(MainWindow, PendingFixPackIsOfferedByTheAboutBoxAndHandedToTheUpdater)
{
    client.CreateSite();
    client.SiteCommand({"set", "patch-version", "99999999"});
    client.SiteCommand({"set", "patch-address", "/a32;/a64"});
    client.StartLogin();
    // The login dialog offers it first; the user logs in without it.
    ASSERT_TRUE(client.Click("Log In"));
    ASSERT_TRUE(client.Click("m_btnUserInfo"));
    ASSERT_TRUE(client.Click("btnAbout"));
    ASSERT_TRUE(client.WaitFor("New client fix pack is available"));
    ASSERT_TRUE(client.Click("btnUpdatePatch"));
    // A box over a modal dialog takes a moment before it takes clicks, which the probe cannot tell.
    const auto answered = [this] {
        // Looks first and clicks afterwards, so a round that clicked still counts as unanswered.
        // The next round sees whether the click was taken and repeats it if the button is still
        // there.
        const std::optional<ShownWidget_t> ok = client.Find("MsgBtnOk");
        if (ok)
            CClientDriver::Xdotool({"mousemove", QString::number(ok->screenRect.center().x()),
                                    QString::number(ok->screenRect.center().y()), "click", "1"});
        return !ok;
    };
    // Must come before the polling: answered is also true while the question has not appeared yet,
    // and the test would move on without a click.
    ASSERT_TRUE(client.WaitFor("Would you like to install the new client fix pack?"));
    ASSERT_TRUE(client.WaitUntil(answered, "the question to be answered"));

    ASSERT_TRUE(client.WaitUntil([this] { return !client.ReadDataFile("UpdateRequest.txt").isEmpty(); },
                                 "the updater's start"));
    // The request holds one argument per line. Skipping empty parts drops the piece after a final
    // line break: "a\nb\n" gives two arguments, not three.
    const QStringList arguments = QString(client.ReadDataFile("UpdateRequest.txt")).split('\n', Qt::SkipEmptyParts);
    // Asserted, not expected, because the indexes below would run past the end of a shorter list.
    ASSERT_EQ(arguments.size(), 10) << arguments.join(' ').toStdString();
    EXPECT_EQ(arguments[0], "-Patch");
    // Of the two addresses set above as "/a32;/a64", the second is the one handed over.
    EXPECT_EQ(arguments[4], "/a64");
    EXPECT_TRUE(client.WaitForExit());
}

TEST_F(MainWindow, PrivacyChoiceRefusedByTheServerIsAskedAgainAndCancelEndsTheSession)
{
    client.CreateSite();
    client.SiteCommand({"set", "ai-privacy", "2"});
    client.StartLogin();
    ASSERT_TRUE(client.WaitFor("Privacy Policy"));
    // Set once the question is open, so that the refusal meets the answer given by the next click.
    client.SiteCommand({"fail", "set-ai-privacy"});
    ASSERT_TRUE(client.Click("btnDialogOk"));
    ASSERT_TRUE(client.WaitFor("Failed to update the privacy policy configuration"));
    // This button belongs to the privacy question, so the click succeeds only if the question is
    // there again after the failure.
    ASSERT_TRUE(client.Click("btnDialogCancel"));
    // Start-up ends, and the client starts again at the login.
    ASSERT_TRUE(client.CloseWindowOf("The client will restart in"));
    EXPECT_TRUE(client.WaitFor("Corvane::CLoginUI"));
}
