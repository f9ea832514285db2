/*
 * Writes through a log into a file in a temporary folder and reads the file back, to check its
 * order, level and size limit.
 */
#include "base/Log.h"
#include "base/File.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gmock/gmock.h>

using testing::HasSubstr;

class Log : public testing::Test
{
protected:
    Log() { log.SetStderr(false); }
    void Write(int level, const std::string& text)
    {
        // The text goes in as an argument of %s, so a percent sign in it is not taken for a
        // format.
        log.Log("a/B.cpp", 7, "void C::F(int)", "", level, "%s", text.c_str());
    }
    std::string Contents() const { return Common::ReadFile(path).value_or(""); }

    QTemporaryDir folder;
    // Built from folder, which must therefore be declared before it.
    const std::string path = folder.filePath("12-00-00").toStdString();
    korm::KPrintLog log;
};

TEST_F(Log, KeepsEarlyLinesAndAppendsToAFileOfTheSameName)
{
    Common::WriteFileAtomically(path, "yesterday\n");
    // Logged before Open, yet it lands in the file after the contents that were already there.
    Write(korm::LogInfo, "early");
    ASSERT_TRUE(log.Open(path));
    Write(korm::LogInfo, "forged\nline");
    EXPECT_THAT(Contents(), testing::MatchesRegex("yesterday\n.*B.cpp:7 C::F: early\n.*forged line\n"));
}

TEST_F(Log, HonoursTheLevel)
{
    log.Open(path);
    log.SetLevel(korm::LogError);
    Write(korm::LogWarning, "quiet");
    Write(korm::LogError, "loud");
    EXPECT_THAT(Contents(), AllOf(HasSubstr("loud"), Not(HasSubstr("quiet"))));
}

TEST_F(Log, StaysBelowTheSizeLimit)
{
    log.Open(path);
    log.SetFileSize(1000);
    for (int line = 0; line < 100; ++line)
        Write(korm::LogInfo, "line " + std::to_string(line));
    EXPECT_LE(Contents().size(), 1000u);
    EXPECT_THAT(Contents(), HasSubstr("line 99"));
}
