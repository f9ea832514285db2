#include "site/JsonFile.h"
#include "site/Error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Site;

namespace {

enum Outcome_e { Written = 10, Refused, Failed };

/// Writes the file in a child process that may write no file larger than uLimit bytes, as on a disk that is full.
int WriteWithLimit(const std::string& strPath, const Json::Value& value, rlim_t uLimit)
{
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN); // the write fails with EFBIG instead
        const rlimit limit{uLimit, uLimit};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            ::_exit(Failed);
        try {
            WriteJsonFile(strPath, value);
            ::_exit(Written);
        } catch (const CError&) {
            ::_exit(Refused);
        }
    }
    int iStatus = 0;
    ::waitpid(child, &iStatus, 0);
    return WIFEXITED(iStatus) ? WEXITSTATUS(iStatus) : Failed;
}

Json::Value Named(const std::string& strName)
{
    Json::Value value;
    value["name"] = strName;
    value["address"] = "127.0.0.1";
    value["port"] = 25000;
    return value;
}

} // namespace

TEST(JsonFileTest, AWriteThatTheDiskRefusesFailsAndLeavesTheOldFileWhole)
{
    const QTemporaryDir folder;
    const std::string strPath = folder.filePath("site.json").toStdString();
    WriteJsonFile(strPath, Named("Headquarters"));
    const Json::Value written = ReadJsonFile(strPath);
    ASSERT_EQ(written, Named("Headquarters"));

    // Room for the old text but not for the new one, longer one.
    const auto uOldSize = static_cast<rlim_t>(QFile(folder.filePath("site.json")).size());
    EXPECT_EQ(WriteWithLimit(strPath, Named(std::string(4 * uOldSize, 'x')), uOldSize), Refused);
    EXPECT_EQ(ReadJsonFile(strPath), Named("Headquarters"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"site.json"});

    // A text that fits is written.
    EXPECT_EQ(WriteWithLimit(strPath, Named("Depot"), 4 * uOldSize), Written);
    EXPECT_EQ(ReadJsonFile(strPath), Named("Depot"));
}
