/*
 * Starts the real client on an X screen and checks what a start does with its files, warnings,
 * languages, log, crash dumps and a second instance. The tests prepare files, environment or
 * screen size, start the client through a CClientDriver, and then judge it by its widgets, files,
 * log and exit code. A driver can start the client again on the same data folder, but only after
 * the earlier process has ended.
 */
#include "driver/ClientDriver.h"

#include <QDir>
#include <QProcess>
#include <gmock/gmock.h>

#include <csignal>

namespace {

constexpr auto LoginDialog = "Corvane::CLoginUI";

testing::AssertionResult StartToLogin(CClientDriver& client)
{
    client.Start();
    return client.WaitFor(LoginDialog);
}

std::optional<int> CloseLogin(CClientDriver& client)
{
    EXPECT_TRUE(client.CloseWindowOf(LoginDialog));
    return client.WaitForExit();
}

/// Gives the test's X screen another size while it lives.
class CScreenSize
{
public:
    // The old size is read while the members are set up, before the body changes the mode. It
    // comes out as "1280x800", say, which the destructor hands back to xrandr as a mode name.
    explicit CScreenSize(const QString& strSize)
        : m_strOriginal(Xrandr("xrandr | sed -n 's/.*current \\([0-9]*\\) x \\([0-9]*\\),.*/\\1x\\2/p'"))
    {
        const QStringList size = strSize.split('x');
        const int iWidth = size.value(0).toInt();
        const int iHeight = size.value(1).toInt();
        // Xvfb takes any timing; the mode's name is all that matters.
        const QString strTiming = QStringLiteral("60 %1 %2 %3 %4 %5 %6 %7 %8")
                                      .arg(iWidth)
                                      .arg(iWidth + 8)
                                      .arg(iWidth + 16)
                                      .arg(iWidth + 24)
                                      .arg(iHeight)
                                      .arg(iHeight + 1)
                                      .arg(iHeight + 2)
                                      .arg(iHeight + 3);
        // For "1024x768" the mode line is "1024x768 60 1024 1032 1040 1048 768 769 770 771".
        // Semicolons part the commands, so a mode that exists already does not keep the last one
        // from switching to it.
        Xrandr(QStringLiteral("xrandr --newmode %1 %2; xrandr --addmode %3 %1; xrandr --output %3 --mode %1")
                   .arg(strSize, strTiming, Output()));
    }
    ~CScreenSize() { Xrandr("xrandr --output " + Output() + " --mode " + m_strOriginal); }

private:
    // The space before "connected" keeps out lines that say "disconnected"; of the rest the first
    // counts.
    static QString Output() { return Xrandr("xrandr | sed -n 's/ connected.*//p' | head -1"); }
    static QString Xrandr(const QString& strScript)
    {
        QProcess shell;
        // A shell is needed for the pipes and semicolons in the scripts. Trimming drops the line
        // end, so that the answer can stand inside the next command.
        shell.start("sh", {"-c", strScript});
        shell.waitForFinished();
        return QString::fromUtf8(shell.readAllStandardOutput()).trimmed();
    }

    const QString m_strOriginal;
};

} // namespace

TEST(Startup, FirstStartCopiesTheDefaultsAndLaterOnesKeepEdits)
{
    CClientDriver client;
    ASSERT_TRUE(StartToLogin(client));
    EXPECT_EQ(client.Log().count("] copy succeed!"), 16);
    EXPECT_TRUE(QFile::exists(client.DataPath("LogCfg.ini")));
    EXPECT_FALSE(QDir(client.DataPath("log")).entryList({"sdk_*"}).isEmpty());
    ASSERT_EQ(CloseLogin(client), 0);
    EXPECT_TRUE(client.Log().contains("Client is exited..."));

    // Both files are written while no client runs. The second start must keep the edit, take in
    // the split file's section after it, and remove the split file.
    client.WriteDataFile("Localcfg.ini", "[Mine]\nedit=1\n");
    client.WriteDataFile("Localcfg_PreviewSplit.ini", "[PreviewPageBySplit]\nenable=7\n");
    ASSERT_TRUE(StartToLogin(client));
    EXPECT_THAT(client.ReadDataFile("Localcfg.ini").toStdString(), testing::ContainsRegex("edit=1.*enable=7"));
    EXPECT_FALSE(QFile::exists(client.DataPath("Localcfg_PreviewSplit.ini")));
}

TEST(Startup, SecondClientIsRefusedButAKilledOneIsNoObstacle)
{
    CClientDriver first;
    ASSERT_TRUE(StartToLogin(first));
    first.WriteDataFile("Cache/Alarm/picture.jpg", "picture");

    // Sharing the data folder makes the two clients collide. The second driver still has its own
    // probe socket, so its questions reach its own client.
    CClientDriver second(first.DataPath());
    second.Start();
    ASSERT_TRUE(second.CloseWindowOf("Client is already running."));
    EXPECT_EQ(second.WaitForExit(), 0);
    EXPECT_EQ(first.ReadDataFile("Cache/Alarm/picture.jpg"), "picture");

    // SIGKILL leaves the client no chance to tidy up. Waiting makes sure that the process is gone
    // before the second start.
    first.SendSignal(SIGKILL);
    first.WaitForExit();
    EXPECT_TRUE(StartToLogin(second));
}

TEST(Startup, ScaledScreenWarnsAndOnlyOkGoesOn)
{
    CClientDriver client;
    client.SetEnvironment("QT_SCALE_FACTOR", "1.25");
    client.Start();
    ASSERT_TRUE(client.PressIn("set the resolution above 1280 x 800", "Escape"));
    EXPECT_EQ(client.WaitForExit(), 0);

    client.Start();
    ASSERT_TRUE(client.Click("OK"));
    EXPECT_TRUE(client.WaitFor(LoginDialog));
}

TEST(Startup, SmallScreenWarnsAndCancelEndsTheStart)
{
    // Declared before the client, so that it is destroyed after it: the old size returns only when
    // the client has been killed.
    const CScreenSize small("1024x768");
    CClientDriver client;
    client.Start();
    ASSERT_TRUE(client.WaitFor("Warning"));
    ASSERT_TRUE(client.Click("Cancel"));
    EXPECT_EQ(client.WaitForExit(), 0);
    EXPECT_FALSE(client.Log().contains("InitInstance start"));
}

TEST(Startup, LogLevelFollowsEveryEditOfItsFile)
{
    CClientDriver client;
    // The order matters, as the log keeps the lines of earlier runs. Level 6 goes first and must
    // leave no exit line; with 4 first, its line would still be found after the second run.
    for (const QByteArray finalLevel : {"6", "4"}) {
        ASSERT_TRUE(StartToLogin(client));
        for (const QByteArray& level : {QByteArray("2"), QByteArray("6"), finalLevel}) {
            client.WriteDataFile("LogCfg.ini", "[LogLevel]\nlevel=" + level);
            client.Widgets(); // The answer shows that the client's event loop has had its turn.
        }
        ASSERT_EQ(CloseLogin(client), 0);
        EXPECT_EQ(client.Log().contains("Client is exited..."), finalLevel == "4");
    }
}

TEST(Startup, CrashLeavesADumpAndOldDumpsAreRemoved)
{
    CClientDriver client;
    for (int iAge = 1; iAge <= 3; ++iAge) {
        const QString strName = QStringLiteral("Dump/%1.dmp").arg(iAge);
        client.WriteDataFile(strName, "dump");
        QFile file(client.DataPath(strName));
        file.open(QIODevice::Append);
        file.setFileTime(QDateTime::currentDateTime().addDays(-iAge), QFile::FileModificationTime);
    }
    ASSERT_TRUE(StartToLogin(client));
    client.SendSignal(SIGSEGV);
    EXPECT_EQ(client.WaitForExit(), std::nullopt);

    const QStringList dumps = QDir(client.DataPath("Dump")).entryList(QDir::Files);
    // Names come sorted and digits stand before letters, so the new dump is last. The
    // three-day-old one must be gone.
    ASSERT_THAT(dumps, testing::ElementsAre("1.dmp", "2.dmp", testing::_));
    EXPECT_TRUE(dumps.last().startsWith("ClientDump"));
    EXPECT_TRUE(client.ReadDataFile("Dump/" + dumps.last()).contains("SIGSEGV"));
}

TEST(Startup, ConfiguredLanguageAndNameShow)
{
    CClientDriver client;
    client.WriteDataFile("Localcfg.ini", "[Language]\ntype=0\n[OEM]\napp=Acme Watch\n");
    ASSERT_TRUE(StartToLogin(client));
    EXPECT_TRUE(client.WaitFor("Acme Watch"));
    EXPECT_TRUE(client.Find("登录"));
}

TEST(Startup, LanguageChosenInTheLoginDialogReplacesTheTranslations)
{
    CClientDriver client;
    client.CreateSite(); // with its administrator's password, so that the dialog stays on its login page
    ASSERT_TRUE(StartToLogin(client));
    ASSERT_TRUE(client.WaitFor("Log In"));
    const std::pair<const char*, const char*> steps[] = {{"Up", "登录"}, {"Down", "Log In"}, {"Up", "登录"}};
    for (const auto& [key, loginText] : steps) {
        ASSERT_TRUE(client.Click("editLanguage"));
        ASSERT_TRUE(client.WaitFor("QComboBoxPrivateContainer"));
        client.Press(key);
        client.Press("Return");
        EXPECT_TRUE(client.WaitFor(loginText)) << key;
    }
}

TEST(Startup, ErrorTextsFollowTheLanguageChosenInTheLoginDialog)
{
    CClientDriver client;
    client.CreateSite();
    // This must follow CreateSite, which sets the password that LogInThroughDialog types; changing
    // it makes that login fail.
    client.SiteCommand({"password", CClientDriver::Administrator}, "Other-Horse-9");
    ASSERT_TRUE(StartToLogin(client));
    ASSERT_TRUE(client.WaitFor("Log In"));
    ASSERT_TRUE(client.Click("editLanguage"));
    ASSERT_TRUE(client.WaitFor("QComboBoxPrivateContainer"));
    client.Press("Up");
    client.Press("Return");
    ASSERT_TRUE(client.WaitFor("登录"));

    ASSERT_TRUE(client.LogInThroughDialog());
    EXPECT_TRUE(client.WaitFor("用户名或密码错误"));
}

TEST(Startup, MissingPageLibraryOnlyTakesItsModules)
{
    CClientDriver client;
    client.RemoveFromApplicationFolder("Pages.so");
    ASSERT_TRUE(client.StartLoggedIn());
    ASSERT_TRUE(client.WaitFor("Management"));
    // Find looks just once, so the wait above has to come first: before the page is up, nothing
    // would be found anyway.
    EXPECT_FALSE(client.Find("Monitoring Center"));
    EXPECT_FALSE(client.Find("is lost"));
}

TEST(Startup, MissingLogicalPluginIsNamedInTheConfiguredLanguage)
{
    const std::pair<QByteArray, const char*> cases[] = {
        {"0", "丢失 UserPlugin.so"},
        {"99", "The program cannot start because UserPlugin.so is lost."},
    };
    for (const auto& [languageType, message] : cases) {
        // A new client for each case: the library is already gone from the first one's folder
        // copy, and removing it twice fails.
        CClientDriver client;
        client.RemoveFromApplicationFolder("UserPlugin.so");
        client.WriteDataFile("Localcfg.ini", "[Language]\ntype=" + languageType);
        client.Start();
        ASSERT_TRUE(client.CloseWindowOf(message));
        EXPECT_EQ(client.WaitForExit(), 0);
    }
}
