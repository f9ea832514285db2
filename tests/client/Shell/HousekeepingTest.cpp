#include "Corvane/Shell/AutoStart.h"
#include "Corvane/Shell/CacheManager.h"
#include "Corvane/Shell/FolderCleanup.h"
#include "Corvane/Shell/LoginCommandLine.h"
#include "base/File.h"
#include "base/MessageLoop.h"
#include "facade/QCommon.h"

#include <QDateTime>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace Corvane;

namespace {

/// Files "0", "1", ..., each older than the next.
QDir MakeFiles(const QString& strFolder, int iCount)
{
    const QDir folder(RMX::QCommon::GetLocalDataDirPath() + '/' + strFolder);
    folder.mkpath(".");
    for (int i = 0; i < iCount; ++i) {
        QFile file(folder.filePath(QString::number(i)));
        file.open(QIODevice::WriteOnly);
        file.setFileTime(QDateTime::currentDateTime().addSecs(i - iCount), QFile::FileModificationTime);
    }
    return folder;
}

bool ShrinksTo(const QDir& folder, int iCount)
{
    return QTest::qWaitFor([&] { return QDir(folder.path()).entryList(QDir::Files).size() == iCount; });
}

} // namespace

TEST(Housekeeping, LogFoldersKeepTheirFortyNewestFiles)
{
    const QDir logs = MakeFiles("log", 45);
    const QDir full = MakeFiles("MSGlog", 40);
    logs.mkdir("folder");
    Common::CMessageLoopPoolForSDK::GetInstance()->Start();

    ClearOldLogFiles();

    ASSERT_TRUE(ShrinksTo(logs, 40));
    EXPECT_FALSE(logs.exists("4"));
    EXPECT_TRUE(logs.exists("5") && logs.exists("folder") && full.exists("0"));
}

TEST(Housekeeping, CacheIsTrimmedAndFinallyEmptiedWithoutFollowingLinks)
{
    const QDir faces = MakeFiles("Cache/Face/BigPic", 501);
    const QDir unlisted = MakeFiles("Cache/Alarm", 1);
    const QDir pictures = MakeFiles("Picture", 1);
    const QDir cache(unlisted.filePath(".."));
    const QString strCache = cache.canonicalPath();
    QFile::link(pictures.path(), cache.filePath("link"));
    Common::CMessageLoopForUI::GetInstance()->Start();

    auto pManager = std::make_shared<CCacheManager>();
    QMetaObject::invokeMethod(pManager.get(), "OnClearTimerOut");
    ASSERT_TRUE(ShrinksTo(faces, 500));
    EXPECT_FALSE(faces.exists("0"));
    EXPECT_FALSE(cache.exists("PersonPhoto"));

    Common::CMessageLoopForUI::GetInstance()->Stop();
    pManager.reset();
    EXPECT_TRUE(QDir(strCache).isEmpty());
    EXPECT_TRUE(pictures.exists("0"));
}

TEST(Housekeeping, AutoStartCountsOnlyAnEntryForThisProgram)
{
    const QString strEntry = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/autostart/"
                             + QCoreApplication::applicationName() + ".desktop";
    EXPECT_TRUE(SetAutoStart(false));
    ASSERT_TRUE(SetAutoStart(true));
    EXPECT_TRUE(IsAutoStartEnabled());

    Common::WriteFileAtomically(strEntry.toStdString(), "[Desktop Entry]\nExec=\"/elsewhere/corvane\"\n");
    EXPECT_FALSE(IsAutoStartEnabled());
    SetAutoStart(false);
    EXPECT_FALSE(QFile::exists(strEntry));
}

TEST(Housekeeping, CommandLineLogin)
{
    const auto parse = [](const QString& strLine) { return ParseLoginCommandLine(strLine.split(' ')); };

    const LoginCommandLine_t full = parse("corvane -i 10.0.0.1 -p 443 -u anna -w -ar-i -r -a");
    EXPECT_TRUE(full.bFound && full.bRemember && full.bAutoLogin && !full.bAutoStart);
    EXPECT_EQ((QStringList{full.strAddress, full.strPort, full.strUser, full.strPassword}),
              (QStringList{"10.0.0.1", "443", "anna", "-ar-i"}));

    const LoginCommandLine_t autoStart = parse("corvane -ar");
    EXPECT_TRUE(autoStart.bAutoStart && !autoStart.bAutoLogin && !autoStart.bFound);
    EXPECT_FALSE(parse("corvane -u anna stray").bFound);
    EXPECT_TRUE(parse("corvane -u").bFound);
}
