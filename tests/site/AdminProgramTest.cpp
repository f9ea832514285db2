/*
 * Runs the corvane-site program as a process of its own and checks its exit codes, its output and
 * what it changes. CorvaneSite starts the program, feeds it input and collects what it printed,
 * while notice recorders on the login manager show what reaches a logged-in client. The tests
 * cover notices, file permissions, making a site and logging in to it, refused arguments and a
 * store file filled with junk.
 */
#include "site/Sites.h"
#include "support/AccountCodes.h"
#include "support/SiteTest.h"

#include <QFile>
#include <QProcess>
#include <gmock/gmock.h>

#include <fstream>

using namespace UserLogical;
using testing::HasSubstr;

namespace {

struct Outcome_t
{
    int iExitCode;
    std::string strOutput;
    std::string strError;
};

Outcome_t CorvaneSite(const QStringList& arguments, const QByteArray& input = {})
{
    QProcess process;
    process.start(QCoreApplication::applicationDirPath() + "/corvane-site", arguments);
    process.write(input);
    // Closing the channel gives the program an end of file after the input, so a command that
    // reads a password does not wait for more.
    process.closeWriteChannel();
    process.waitForFinished();
    return {process.exitCode(), process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

class AdminProgramTest : public CSiteTest
{
};

TEST_F(AdminProgramTest, ReachesTheRunningSiteThroughASocketOfItsOwnUser)
{
    // Attached before the commands run, so that a notice that comes quickly is already on record
    // when Take looks for it.
    CNoticeRecorder notices(UserManager()->GetLoginManager());
    EXPECT_EQ(CorvaneSite({"notice", "mail-server"}).iExitCode, 0);
    notices.Take(LoginNotice_e::MailServerDisconnected);
    EXPECT_EQ(CorvaneSite({"offline"}).iExitCode, 0);
    notices.Take(LoginNotice_e::ServerOffline);

    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    // The empty name stands for the site's folder itself. The mask covers reading and writing by
    // group and others, so a file with mode 0600 passes and one with 0640 fails.
    for (const char* pszFile : {"", "/control.sock", "/site.key"})
        EXPECT_FALSE(QFile::permissions(QString::fromStdString(GetSite().Info().strFolder) + pszFile) & others)
            << pszFile;
}

TEST_F(AdminProgramTest, MakesASiteThatTakesItsPasswordAndKeepsItSecret)
{
    ASSERT_EQ(CorvaneSite({"create", "Depot", "--address", "127.0.0.3", "--port", "0"}).iExitCode, 0);
    ASSERT_EQ(CorvaneSite({"--site", "Depot", "password", Administrator}, "Depot-Secret-5\n").iExitCode, 0);
    EXPECT_THAT(CorvaneSite({"--site", "Depot", "offline"}).strError, HasSubstr("not running"));

    LoginInfo_t login = LoginInfo(Administrator, "Depot-Secret-5");
    login.strServerAddress = "127.0.0.3";
    // The site was made with port 0, which leaves the choice to the program, so the port has to be
    // read from the list.
    login.iPort = Site::CSites::List().front().iPort;
    CNoticeRecorder notices(UserManager()->GetLoginManager());
    UserManager()->GetLoginManager()->Login(login);
    EXPECT_EQ(notices.Take(LoginNotice_e::LoginResult).iResult, ResultCode::Success);

    EXPECT_TRUE(DataFilesHolding("Depot-Secret-5").isEmpty());
}

TEST_F(AdminProgramTest, BadArgumentsGiveOneLineAndChangeNothing)
{
    const auto state = [this] {
        // Sites, users and the visitor's rights are joined into one text, so that a site, user or
        // grant added by a refused command would show in the comparison at the end.
        return CorvaneSite({"sites"}).strOutput + Admin({"users"}) + Admin({"rights", "visitor"});
    };
    const std::string strBefore = state();
    // Some of these are wrong only against the present state: Twin asks for the port that the
    // test's site holds, and Nowhere names no known site. The password commands get empty input,
    // since the loop passes none.
    const QStringList cases[] = {
        {},
        {"explode"},
        {"create"},
        {"create", "../Outside", "--port", "0"},
        {"create", "Open", "--address", "0.0.0.0"},
        {"create", "Low", "--port", "80"},
        {"create", "Odd", "--port", "8x"},
        {"create", "Twin", "--port", QString::number(GetSite().Info().iPort)},
        {"--site", "Nowhere", "users"},
        {"password", "nobody"},
        {"password", "visitor"},
        {"add-user", "visitor"},
        {"add-user", "new", "--email"},
        {"add-user", "new", "--unknown"},
        {"delete-user", Administrator},
        {"grant", "visitor", "4; DROP"},
        {"notice", "408", "[]"},
    };
    for (const QStringList& arguments : cases) {
        const Outcome_t outcome = CorvaneSite(arguments);
        EXPECT_NE(outcome.iExitCode, 0) << arguments.join(' ').toStdString();
        // The pattern must match the whole text: the program's name, a message without a line
        // break, and one newline at the end.
        EXPECT_THAT(outcome.strError, testing::MatchesRegex("corvane-site: [^\n]+\n"));
    }
    EXPECT_EQ(state(), strBefore);
    EXPECT_THAT(CorvaneSite({"--help"}).strOutput, HasSubstr("password USER"));
}

TEST_F(AdminProgramTest, ADamagedStoreIsNamedToTheAdministratorAndToTheLogin)
{
    const auto info = Site::CSites::Create("Broken", "127.0.0.4", 0, Site::CSite::Content_e::Empty);
    // Opening the stream empties the file, so nothing of the database is left. The temporary
    // stream closes at the end of the statement, which puts the junk on disk before the program
    // runs.
    std::ofstream(info.strFolder + "/site.db") << std::string(8192, 'x');
    EXPECT_THAT(CorvaneSite({"--site", "Broken", "users"}).strError, HasSubstr("site.db is damaged"));

    LoginInfo_t login = LoginInfo();
    login.strServerAddress = info.strAddress;
    login.iPort = info.iPort;
    CNoticeRecorder notices(UserManager()->GetLoginManager());
    UserManager()->GetLoginManager()->Login(login);
    EXPECT_EQ(notices.Take(LoginNotice_e::LoginResult).iResult, ResultCode::DatabaseAbnormal);
}

} // namespace
