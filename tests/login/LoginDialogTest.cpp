/*
 * Checks the login dialog against a running test site: notices, automatic login, the server list
 * and its ports, verdicts of the site, updates and certificates. The fixture prepares the site for
 * each test, so a login with the right password goes through unless the test changes the site with
 * Admin. Several tests open the dialog again to see what the login before it left in the local
 * settings and the login store. Settings are therefore written before the dialog is made, and
 * timers and notice listeners are set up before the call that blocks or the step they watch. A few
 * plain tests at the start check text fitting, language and patch paths without a dialog.
 */
#include "LoginFixture.h"

#include "Corvane/Login/DiscoverService/ServerAddressModel.h"
#include "Corvane/Login/ImportDlg.h"
#include "Corvane/Login/LoginUI/OverlayTexts.h"
#include "Corvane/Update/Updater.h"
#include "base/SdkSettings.h"
#include "facade/GlobalInfo.h"
#include "facade/LocalIniFile.h"
#include "facade/UserAccess.h"
#include "site/Sites.h"
#include "site/account/VerifyCodes.h"
#include "support/AccountCodes.h"
#include "widgets/WyFileUpload.h"
#include "widgets/WyMessageNotify.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QNetworkProxy>
#include <QTabBar>
#include <QTcpServer>
#include <QTimer>

#include <algorithm>

using Vicore::CLocalIniFile;

namespace {

class LoginDialogTest : public CLoginFixture
{
protected:
    // The base has to come first, as it makes the site that is initialised here. Without that step
    // the dialog would turn to the first start pages instead of logging in.
    void SetUp() override
    {
        CLoginFixture::SetUp();
        InitializeSite();
    }

    // Returns every row, with the headings and the "No Servers" placeholders, so the row numbers
    // used in the tests count those too: row 0 is a heading and row 1 the first entry below it.
    static QStringList ServerRows()
    {
        QStringList rows;
        const auto* box = Get<QComboBox>("cbxServerIP");
        for (int row = 0; row < box->count(); ++row)
            rows << box->itemData(row, Corvane::ServerRole::ShownText).toString();
        return rows;
    }

    static QString RowOf(const Site::SiteInfo_t& site)
    {
        return QStringLiteral("%1 : %2").arg(site.strAddress.c_str()).arg(site.iPort);
    }

    /// What the updater was started with, once it has written it down.
    static QStringList UpdaterArguments()
    {
        QFile request(qEnvironmentVariable("CORVANE_DATA_DIR") + "/UpdateRequest.txt");
        // An empty list means that the file did not come in time or could not be opened. The tests
        // assert the number of arguments before they use one, so this ends them there.
        if (!QTest::qWaitFor([&] { return request.exists(); }, NoticeTimeoutMs) || !request.open(QFile::ReadOnly))
            return {};
        // Each argument stands on a line of its own. The last line break is cut off first, as
        // splitting "a\nb\n" would give a third, empty entry.
        return QString(request.readAll()).chopped(1).split('\n');
    }

    // Clicks 12 pixels in from the right end of the row, halfway up, where a row has its delete
    // mark. The list must be open. The rectangle is in the viewport's coordinates, so the click
    // has to go to the viewport and not to the view.
    static void DeleteServerRow(int row)
    {
        auto* box = Get<QComboBox>("cbxServerIP");
        const QRect rect = box->view()->visualRect(box->model()->index(row, 0));
        QTest::mouseClick(box->view()->viewport(), Qt::LeftButton, {}, {rect.right() - 12, rect.center().y()});
        Settle();
    }
};

/// Counts how often a widget comes on the screen.
class CShowCounter : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The comparison adds 1 for a show event and 0 for others. Returning false lets each event
        // go on to the widget, so counting does not change what the dialog does.
        count += event->type() == QEvent::Show;
        return false;
    }
    int count = 0;
};

TEST(OverlayTexts, FitTheSdksFieldsWithoutCuttingACharacter)
{
    const auto repeat = [](const std::string& text, int times) {
        std::string repeated;
        for (int i = 0; i < times; ++i)
            repeated += text;
        return repeated;
    };
    const std::string e = "\xC3\xA9", ren = "\xE4\xBA\xBA"; // two bytes and three
    // One byte of the field is kept for the terminator, so 64 leaves 63. Of the two-byte
    // characters 31 fit, 62 bytes, as half of the next one may not be used; with "a" in front the
    // same 31 fill all 63. Of the three-byte ones 21 fit into 63 bytes, but a field of 63 leaves
    // 62 and so only 20.
    const std::tuple<std::string, std::size_t, std::string> cases[] = {
        {"Local Record", 64, "Local Record"},   {repeat("a", 63), 64, repeat("a", 63)},
        {repeat("a", 64), 64, repeat("a", 63)}, {"a" + repeat(e, 40), 64, "a" + repeat(e, 31)},
        {repeat(e, 40), 64, repeat(e, 31)},     {repeat(ren, 22), 64, repeat(ren, 21)},
        {repeat(ren, 22), 63, repeat(ren, 20)},
    };
    for (const auto& [text, field, fitted] : cases)
        EXPECT_EQ(Corvane::FitTextField(text, field), fitted) << text << " in " << field;
}

TEST(OverlayTexts, TellTheSdkWhetherTheClientSpeaksChinese)
{
    // Only a stored 0 means Chinese. The invalid value stands for a missing setting, which must
    // not be read as 0 although toInt turns it into one.
    const std::pair<QVariant, bool> languages[] = {{0, true}, {1, false}, {5, false}, {QVariant(), false}};
    for (const auto& [type, chinese] : languages) {
        if (type.isValid())
            CLocalIniFile::WriteValue("Language", "type", type);
        else
            CLocalIniFile::RemoveValue("Language", "type");
        EXPECT_EQ(Corvane::MakeOverlayTexts().bChinese, chinese) << type.toInt();
    }
}

TEST(Updater, TakesTheDownloadMadeForTheClientsBits)
{
    struct Case_t
    {
        const char* szPair;
        bool bWow64;
        const char* szPath;
    };
    // The part before the first semicolon is chosen when bWow64 is set, and all that follows it
    // otherwise, so "/a32;/a64;/x" gives "/a64;/x". A part that is missing gives an empty path;
    // the other one does not stand in for it.
    constexpr Case_t Cases[] = {
        {"/a32;/a64", false, "/a64"}, {"/a32", false, ""}, {"/a32;/a64", true, "/a32"},
        {"/a32", true, "/a32"},       {";/a64", true, ""}, {"/a32;/a64;/x", false, "/a64;/x"},
    };
    for (const Case_t& c : Cases)
        EXPECT_EQ(Corvane::SelectPatchPath(c.szPair, c.bWow64), c.szPath) << c.szPair << " " << c.bWow64;
}

TEST_F(LoginDialogTest, SaysWhatIsMissingOrWrongAndThenLogsIn)
{
    OpenDialog();
    TryLogin(Administrator, "");
    EXPECT_TRUE(Shows("Password must not be empty."));

    // The wrong port is met before the password is looked at, so this attempt costs none of the
    // tries counted below.
    Type("leServerPort", "1");
    TryLogin();
    EXPECT_TRUE(Shows("Failed to establish the service address link."));

    TypeServer(GetSite());
    TryLogin(Administrator, "Wrong-Horse-7");
    EXPECT_TRUE(Shows("Incorrect username or password. 4 attempts left."));
    // The icon's column is only as wide as the icon, so the text has the rest of the row.
    const QList<QLabel*> texts = m_pDialog->findChildren<QLabel*>("msgLabel");
    // The dialog has more than one label of this name, so the one on the screen is picked out
    // before its width is measured.
    const auto shown = std::find_if(texts.begin(), texts.end(), [](const QLabel* pText) { return pText->isVisible(); });
    ASSERT_NE(shown, texts.end());
    EXPECT_GE((*shown)->width(), 300);
    Click("btnArrow");

    TryLogin();
    ASSERT_TRUE(LoggedIn());
    // After the login the dialog may not keep the password in its field.
    EXPECT_EQ(m_pDialog->findChild<QLineEdit*>("leUserPwd")->text(), "");
    EXPECT_THAT(Common::GetSdkSettings().draw.strAttributeTexts, testing::HasSubstr(R"("ivs.FaceNo":"None")"));
}

TEST_F(LoginDialogTest, AnAutomaticLoginStaysHiddenAndCanBeSkippedOnce)
{
    // The first login is made by hand with the box ticked, so that there is something for the next
    // dialog to log in with. What it stores may not hold the password as typed.
    OpenDialog();
    Click("cbAutoLogin");
    TryLogin();
    ASSERT_TRUE(LoggedIn());
    EXPECT_TRUE(DataFilesHolding(Password).isEmpty());

    CreateDialog();
    CShowCounter shows;
    // The filter has to be in place before exec, or a short appearance at its start would be
    // missed. The login must end with Accepted and no show at all.
    m_pDialog->installEventFilter(&shows);
    EXPECT_EQ(m_pDialog->exec(), QDialog::Accepted);
    EXPECT_EQ(shows.count, 0);

    CLocalIniFile::WriteValue("AutoLogin", "disable", 1);
    CreateDialog();
    // exec does not return until the dialog is closed, so the click is queued beforehand and runs
    // in the dialog's own event loop.
    QTimer::singleShot(0, [] { Click("btnQuit"); });
    EXPECT_EQ(m_pDialog->exec(), QDialog::Rejected);
    // The dialog removes the mark as it uses it, so it holds back one automatic login and not the
    // ones after.
    EXPECT_FALSE(CLocalIniFile::ReadValue("AutoLogin", "disable").isValid());
}

TEST_F(LoginDialogTest, AutoLoginIsOfferedAsTheLoginLeftItAlsoFromOlderXmlSettings)
{
    OpenDialog();
    Click("cbAutoLogin");
    TryLogin();
    ASSERT_TRUE(LoggedIn());
    CreateDialog();
    EXPECT_TRUE(m_pDialog->findChild<QCheckBox*>("cbAutoLogin")->isChecked());

    // The expected states alternate, starting from the ticked box above, so each text has to
    // change what the one before it left. A missing entry counts as off, and the JSON value 2 as
    // on.
    const std::pair<const char*, bool> settings[] = {
        {"<Login><AutoLoginBtn>0</AutoLoginBtn></Login>", false},
        {"<Login><Other>1</Other><AutoLoginBtn>1</AutoLoginBtn></Login>", true},
        {"<Login/>", false},
        {R"({"ShowSetting": {"AutoLoginBtn": 2}})", true},
    };
    for (const auto& [text, autoLogin] : settings) {
        // Written under the user and address of the login above, as the next dialog looks up its
        // settings by these.
        Vicore::GetLoginStore(&m_facade)->SetSettingText({Administrator, GetSite().Info().strAddress}, text);
        CreateDialog();
        EXPECT_EQ(m_pDialog->findChild<QCheckBox*>("cbAutoLogin")->isChecked(), autoLogin) << text;
    }
}

TEST_F(LoginDialogTest, AFailedLoginWithParametersBringsTheDialogUp)
{
    // The dialog checks that a name resolves before it logs in, as the client would on this machine.
    if (!Resolves("localhost"))
        GTEST_SKIP() << "\"localhost\" does not resolve on this machine (is it missing from /etc/hosts?)";

    CreateDialog();
    // Queued first, because LoginWithParam does not return while the dialog is up. The notice
    // shows that the dialog came up, and quitting it gives the result 0.
    QTimer::singleShot(0, [] {
        EXPECT_TRUE(Shows("Incorrect username or password."));
        Click("btnQuit");
    });
    const bool no = false;
    const QString port = QString::number(GetSite().Info().iPort);
    EXPECT_EQ(m_pDialog->LoginWithParam("localhost", port, Administrator, "Wrong-Horse-7", &no, &no), 0);

    CreateDialog();
    QuitIfStillOpen();
    EXPECT_EQ(m_pDialog->LoginWithParam("localhost", port, Administrator, Password, &no, &no), QDialog::Accepted);
}

TEST_F(LoginDialogTest, ListsUsedAndDiscoveredServersOnceAndDeletesThemForGood)
{
    const Site::SiteInfo_t branch = AddSite("Branch")->Info();
    const Site::SiteInfo_t home = GetSite().Info();
    // A name outside ASCII has to survive the login, the store and the way back into the field.
    Admin({"add-user", "Zoë"});
    Admin({"password", "Zoë"}, Password);

    OpenDialog();
    // Five rows at first: two headings, the placeholder under the empty history and the two sites
    // that were found.
    EXPECT_TRUE(QTest::qWaitFor([] { return ServerRows().size() == 5; }));
    // Only the address is set. The port has to follow from the site found there.
    Get<QComboBox>("cbxServerIP")->setEditText(branch.strAddress.c_str());
    EXPECT_EQ(Get<QLineEdit>("leServerPort")->text().toInt(), branch.iPort);
    TryLogin();
    ASSERT_TRUE(LoggedIn());

    OpenDialog();
    TypeServer(GetSite());
    Get<QLineEdit>("leUserName")->setText("Zoë");
    Type("leUserPwd", Password);
    QTest::qWait(520);
    Click("btnLogin");
    ASSERT_TRUE(LoggedIn());

    OpenDialog();
    EXPECT_EQ(Get<QLineEdit>("leUserName")->text(), "Zoë");
    EXPECT_EQ(Get<QLineEdit>("leUserPwd")->text(), "");
    // The server used last comes first, and a server in the history is not listed again among the
    // discovered ones, which leaves the placeholder there.
    EXPECT_EQ(ServerRows(), (QStringList{"Previously Used Servers", RowOf(home), RowOf(branch),
                                         "Auto Discovered Servers", "No Servers"}));

    auto* box = Get<QComboBox>("cbxServerIP");
    box->showPopup();
    // Deleting row 1 moves the second server up into its place, so the same row is deleted twice.
    // The list stays open while a server is left and closes after the last.
    DeleteServerRow(1);
    EXPECT_TRUE(box->view()->isVisible());
    DeleteServerRow(1);
    EXPECT_FALSE(box->view()->isVisible());
    EXPECT_EQ(ServerRows()[1], "No Servers");

    // No server is left to choose, and the rows below the deleted one are no servers.
    EXPECT_TRUE(QTest::qWaitFor([box] { return box->lineEdit()->text().isEmpty(); }));
    EXPECT_NE(Get<QLineEdit>("leServerPort")->text().toInt(), home.iPort);

    // A new dialog reads the stored history again, which shows that the servers were deleted there
    // and not just in the open list.
    OpenDialog();
    EXPECT_EQ(ServerRows()[1], "No Servers");
}

TEST_F(LoginDialogTest, AFirstStartOffersThePortOfTheSiteFoundAtTheOfferedAddress)
{
    // Another program held the configured port when the site was made, so the site took another.
    const int site = GetSite().Info().iPort, configured = site + 1;
    CLocalIniFile::WriteValue("Login", "address", Site::CSites::DefaultAddress);
    CLocalIniFile::WriteValue("Port", "httpsPort", configured);
    AddSite("Branch");
    OpenDialog();
    const auto* port = Get<QLineEdit>("leServerPort");
    // The dialog opens with the configured port and changes it when the search finds the site, so
    // the test waits for the change.
    EXPECT_TRUE(QTest::qWaitFor([&] { return port->text().toInt() == site; })) << port->text().toStdString();

    // The first server found stays, unless one answers at the configured port.
    auto* model = qobject_cast<Corvane::CServerAddressModel*>(Get<QComboBox>("cbxServerIP")->model());
    // With the site at 8443 the configured port is 8444. A find at 8445 changes nothing, one at
    // 8444 takes over because it is the configured port, and one at 8446 can't displace it.
    const std::pair<int, int> found[] = {{site + 2, site}, {configured, configured}, {site + 3, configured}};
    for (const auto& [foundPort, offered] : found) {
        model->OnNotifyDiscoverResult(Site::CSites::DefaultAddress, foundPort);
        EXPECT_EQ(port->text().toInt(), offered) << foundPort;
    }

    // What the user types stands.
    Type("leServerPort", "5000");
    model->OnNotifyDiscoverResult(Site::CSites::DefaultAddress, site + 4);
    EXPECT_EQ(port->text(), "5000");

    // With a history, the port of the server used last is offered.
    TypeServer(GetSite());
    TryLogin();
    ASSERT_TRUE(LoggedIn());
    // The setting points away from the site once more, so the right port can only come from the
    // history.
    CLocalIniFile::WriteValue("Port", "httpsPort", configured);
    OpenDialog();
    EXPECT_EQ(Get<QLineEdit>("leServerPort")->text().toInt(), site);
}

TEST_F(LoginDialogTest, TheSiteUsedLastIsOfferedOnTheFreePortItMovedTo)
{
    const auto pBranch = AddSite("Branch");
    const Site::SiteInfo_t branch = pBranch->Info();
    OpenDialog();
    TypeServer(*pBranch);
    TryLogin();
    ASSERT_TRUE(LoggedIn());

    // Another program takes the port while the client is down, so the site starts on another at the next start.
    pBranch->Stop();
    QTcpServer other;
    // Without this the socket could go by the application's proxy, and then it would not hold the
    // local port.
    other.setProxy(QNetworkProxy::NoProxy);
    // The port has to be taken before OpenDialog, since the sites start again there and this one
    // would get its old port back.
    ASSERT_TRUE(other.listen(QHostAddress(QString::fromStdString(branch.strAddress)), branch.iPort));
    OpenDialog();
    int iMovedTo = 0;
    // The site is found by its name, the part that stays when the port changes.
    for (const Site::SiteInfo_t& info : Site::CSites::List())
        iMovedTo = info.strName == branch.strName ? info.iPort : iMovedTo;
    ASSERT_NE(iMovedTo, branch.iPort);

    const auto* port = Get<QLineEdit>("leServerPort");
    // The history still holds the old port. The dialog has to recognise the site in what it finds
    // and offer the new port, with the address and the user unchanged.
    EXPECT_TRUE(QTest::qWaitFor([&] { return port->text().toInt() == iMovedTo; })) << port->text().toStdString();
    EXPECT_EQ(Get<QComboBox>("cbxServerIP")->currentText().toStdString(), branch.strAddress);
    EXPECT_EQ(Get<QLineEdit>("leUserName")->text(), Administrator);
    TryLogin();
    EXPECT_TRUE(LoggedIn());
}

TEST_F(LoginDialogTest, AServerThatDoesNotSayWhetherItIsInitialisedIsWaitedForTenSeconds)
{
    Admin({"fail", "init-state", "--withhold"});
    OpenDialog();
    TypeServer(GetSite());
    QStringList notices;
    // Connected before the focus moves, so the notice cannot come too early for the list.
    QObject::connect(&WYGUI::WyMessageNotify::Instance(), &WYGUI::WyMessageNotify::SgnNoticeAdded, m_pDialog.get(),
                     [&](const WYGUI::Notice_t& notice) { notices << notice.strText; });
    QElapsedTimer waited;
    waited.start();
    // Moving the focus off the address starts the question to the server, and the clock already
    // runs.
    Get("leUserName")->setFocus(Qt::TabFocusReason);

    EXPECT_TRUE(QTest::qWaitFor([&] { return notices.contains("Request timed out."); }, NoticeTimeoutMs));
    // Half a second less than the ten, to allow for timers that fire a little early.
    EXPECT_GE(waited.elapsed(), 9500);
    // A missing answer is not taken for a fresh site, so the first start page stays away and the
    // login remains possible.
    EXPECT_FALSE(IsShown("pageInit"));
    TryLogin();
    EXPECT_TRUE(LoggedIn());
}

TEST_F(LoginDialogTest, AServerThatAnswersAtOnceIsStillWaitedForBehindTheWaitDialogForOneRound)
{
    OpenDialog();
    TypeServer(GetSite());
    QStringList shownTexts;
    QElapsedTimer clock;
    clock.start();
    // -1 means that the wait dialog has not been seen yet, as 0 would be a valid time on the
    // clock.
    qint64 llFirstSeen = -1;
    qint64 llLastSeen = -1;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget* pWindow : QApplication::topLevelWidgets()) {
            // The test has no pointer to the wait dialog, so it looks through the top-level
            // windows for one of this class every 10 ms.
            if (pWindow->isVisible() && pWindow->inherits("WYGUI::WyWaitDialog")) {
                shownTexts << pWindow->findChild<QLabel*>()->text();
                llLastSeen = clock.elapsed();
                if (llFirstSeen < 0)
                    llFirstSeen = llLastSeen;
            }
        }
    });
    watch.start(10);
    Get("leUserName")->setFocus(Qt::TabFocusReason);

    // The dialog counts as gone when it has not been seen for 100 ms. Seen first at 30 and last at
    // 220, the wait ends after 320 and the measured time is 190.
    ASSERT_TRUE(QTest::qWaitFor([&] { return llLastSeen >= 0 && clock.elapsed() > llLastSeen + 100; }, 3000));
    EXPECT_EQ(shownTexts.first(), "Establishing the connection...");
    // One round of 200 ms, less the watch's own interval.
    EXPECT_GE(llLastSeen - llFirstSeen, 170);
    EXPECT_LT(llLastSeen - llFirstSeen, 1000);
}

TEST_F(LoginDialogTest, AnOpenServerListGrowsWithTheServersFound)
{
    OpenDialog();
    auto* box = Get<QComboBox>("cbxServerIP");
    box->showPopup();
    auto* model = qobject_cast<Corvane::CServerAddressModel*>(box->model());
    // The servers are reported straight to the model while the list is open, as the search would
    // do it. Three more rows need more height than the list had when it opened.
    for (int server = 0; server < 3; ++server)
        model->OnNotifyDiscoverResult(QStringLiteral("192.0.2.%1").arg(50 + server), 8443);

    const QAbstractItemView* list = box->view();
    // The last row has to lie wholly inside the viewport, so a list that merely scrolls to its new
    // rows does not pass.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return list->viewport()->rect().contains(list->visualRect(model->index(model->rowCount() - 1, 0))); }));
}

TEST_F(LoginDialogTest, AsksForTheGraphicCodeWhileTheSiteWantsIt)
{
    Admin({"set", "graphic-code", "1"});
    OpenDialog();
    TypeServer(GetSite());
    // The site is asked what it wants when the address field is left, so the code field appears
    // before any login.
    Get("leUserName")->setFocus();
    // The result is dropped, as the call is made for the lookup of the field alone.
    Get("leVerCode");
    TryLogin();
    EXPECT_TRUE(Shows("Please enter the verification code."));

    Type("leVerCode", "nope");
    TryLogin();
    EXPECT_TRUE(Shows("Incorrect verification code."));
    Settle();
    // Read from the site after Settle, so it is the code the site holds once the wrong try has
    // been dealt with.
    Type("leVerCode", GetSite().Module<Site::CVerifyCodes>().PictureCode().c_str());
    TryLogin();
    EXPECT_TRUE(LoggedIn());
}

TEST_F(LoginDialogTest, ReportsEachVerdictOfTheSite)
{
    // The first three change how the site judges the client's version or type, and the others make
    // the login itself fail with a code. The last verdict stays set during those, so the code of
    // the failed login has to take precedence.
    const std::pair<std::vector<std::string>, const char*> verdicts[] = {
        {{"set", "client-verdict", "reinstall"}, "Client version does not match."},
        {{"set", "client-verdict", "restore"}, "After the update is complete"},
        {{"set", "client-verdict", "server-type"}, "Login failed: Server type does not match."},
        {{"fail", "login", "120330"}, "The current database is being enabled"},
        {{"fail", "login", "110253"}, "No more than 200 users"},
        {{"fail", "login", "2001"}, "Login failed"},
    };
    // One dialog serves all cases, so each refusal has to leave it ready for the next attempt.
    OpenDialog();
    for (const auto& [command, message] : verdicts) {
        Admin(command);
        TryLogin();
        EXPECT_TRUE(Shows(message));
    }
}

TEST_F(LoginDialogTest, AVersionPromptCanBeCancelledOrPassed)
{
    Admin({"set", "client-verdict", "version-differs"});
    OpenDialog();
    TryLogin();
    Get("lbContinue");
    // The login fields are locked while the question is open, so that the answer belongs to the
    // login that raised it.
    EXPECT_FALSE(Get("leUserName")->isEnabled());
    Click("btnCancel");
    EXPECT_FALSE(IsShown("msgWidget"));

    // Cancelling does not count as consent: the next attempt has to bring the question again.
    TryLogin();
    Click("lbContinue");
    EXPECT_TRUE(LoggedIn());
}

TEST_F(LoginDialogTest, AFixPackGoesToTheUpdaterOnlyFromTheServerItself)
{
    Admin({"set", "patch-version", "99999999"});
    Admin({"set", "patch-address", "/a32;@elsewhere.example/a64"});
    OpenDialog();
    TryLogin();
    Click("updatePatchLabel");
    EXPECT_TRUE(Shows("A new client fix pack is available."));

    Admin({"set", "patch-address", "/a32;/a64"});
    OpenDialog();
    TryLogin();
    Click("updatePatchLabel");
    // The client makes way once the updater has been started.
    EXPECT_FALSE(m_pDialog->isVisible());

    const QStringList arguments = UpdaterArguments();
    ASSERT_EQ(arguments.size(), 10);
    EXPECT_EQ(arguments[0], "-Patch");
    EXPECT_EQ(arguments[4], QString("Https://127.0.0.1:%1/a64").arg(GetSite().Info().iPort));

    OpenDialog();
    TryLogin();
    // The choice is kept with the settings, so the dialog opened after this login gets through
    // without the question.
    Click("chNotShowAgain");
    Click("continueLabel");
    ASSERT_TRUE(LoggedIn());
    OpenDialog();
    TryLogin();
    EXPECT_TRUE(LoggedIn());
}

TEST_F(LoginDialogTest, AClientUpdateGoesToTheUpdaterUnlessTheClientWasInstalledFromAnMsi)
{
    Admin({"set", "client-verdict", "update"});
    Admin({"set", "client-address", "/c32;/c64"});
    CLocalIniFile::WriteValue("Update", "InstallType", "msi");
    OpenDialog();
    TryLogin();
    // Arranged before the click, because the message box holds the click up until it is answered.
    AnswerMessageBox("MsgBtnOk");
    Click("updateLabel");
    EXPECT_TRUE(IsShown("updateLabel"));
    // No request file means that the updater was not started, and the prompt is still there for
    // the second click below.
    EXPECT_FALSE(QFile::exists(qEnvironmentVariable("CORVANE_DATA_DIR") + "/UpdateRequest.txt"));

    // The value under the application's own name comes first.
    CLocalIniFile::WriteValue("Orvix Client", "InstallType", "exe");
    Click("updateLabel");
    EXPECT_FALSE(m_pDialog->isVisible());
    const QStringList arguments = UpdaterArguments();
    ASSERT_EQ(arguments.size(), 6);
    EXPECT_EQ(arguments[0], QString("Https://127.0.0.1:%1/c64").arg(GetSite().Info().iPort));
    EXPECT_EQ(arguments.mid(1, 3), QStringList({"1.0.0.0", "R", "Corvane"}));
}

TEST_F(LoginDialogTest, OnlyTheImportedCertificateIsTrustedAndAFailedImportKeepsIt)
{
    const QTemporaryDir downloads;
    const QString chosen = downloads.filePath("site.crt");
    const auto import = [&](const std::string& source) {
        // QFile::copy does not overwrite, so the certificate before has to go first. With a source
        // that does not exist nothing is left at the chosen path, and that is the failed import.
        QFile::remove(chosen);
        QFile::copy(source.c_str(), chosen);
        // Each import gets a dialog of its own, so IsImported tells of this import and not of an
        // earlier one.
        Corvane::CImportDlg dialog;
        dialog.SetInterfaceSetManager(&m_facade);
        dialog.Import(chosen);
        return dialog.IsImported();
    };

    OpenDialog();
    Click("btnArrow");
    Click("cbCAEnable");
    TryLogin();
    EXPECT_TRUE(Shows("Unable to log in. The certificate was not installed."));

    // A valid certificate of another site is imported, but the login to this site still has to
    // fail, now at the check and no longer for want of a certificate.
    EXPECT_TRUE(import(AddSite("Branch")->CertificatePath()));
    TryLogin();
    EXPECT_TRUE(Shows("Unable to log in. Failed to verify the certificate."));

    EXPECT_TRUE(import(GetSite().CertificatePath()));
    // Fails after the right certificate was taken over, so the login below works only if that one
    // was kept.
    EXPECT_FALSE(import("/no/such/file"));
    OpenDialog();
    Corvane::CImportDlg dialog;
    dialog.SetInterfaceSetManager(&m_facade);
    // Fills the new dialog from what was stored, which shows that the record outlives the dialog
    // that made the import.
    dialog.LoadCertificateRecord();
    EXPECT_EQ(dialog.findChild<WYGUI::WyFileUpload*>()->GetFileNames(), QStringList{"site.crt"});
    EXPECT_TRUE(m_pDialog->findChild<QCheckBox*>("cbCAEnable")->isChecked());
    TryLogin();
    EXPECT_TRUE(LoggedIn());

    // Forgetting the certificate leaves its file where it is.
    Corvane::CImportDlg forget;
    forget.SetInterfaceSetManager(&m_facade);
    forget.LoadCertificateRecord();
    // The button has to be on the screen for the click, so this dialog is shown where the others
    // are not.
    forget.show();
    Click("btnRemoveRecord");
    EXPECT_TRUE(forget.findChild<WYGUI::WyFileUpload*>()->GetFileNames().isEmpty());
    EXPECT_FALSE(forget.IsImported());
    // With no directory set, the SDK is no longer pointed at the certificate.
    EXPECT_EQ(Common::GetSdkSettings().strCertificateDir, "");
    EXPECT_TRUE(QFile::exists(qEnvironmentVariable("CORVANE_DATA_DIR") + "/CERT/site.crt"));
}

TEST_F(LoginDialogTest, ALanguageChangeKeepsTheDomainTabOutOfTheExpressClient)
{
    // The client type is Express only while the dialog is made and Standard again when the
    // language changes. A dialog that asked for the type anew would put the domain tab back, and
    // the count would be 2. Setting it back also keeps it from the tests that follow.
    Vicore::CGlobalInfo::Instance().SetClientType(Vicore::ClientType::Express);
    OpenDialog();
    Vicore::CGlobalInfo::Instance().SetClientType(Vicore::ClientType::Standard);

    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(m_pDialog.get(), &change);
    EXPECT_EQ(Get<QTabBar>("wgtMode")->count(), 1);
    // The texts are set anew on a language change, and the chosen address has to come through
    // that.
    EXPECT_EQ(Get<QComboBox>("cbxServerIP")->currentText(), "127.0.0.1");
}

} // namespace
