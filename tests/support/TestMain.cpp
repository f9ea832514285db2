#include "base/Allocator.h"
#include "base/GraphicsDrivers.h"
#include "support/QtOwnThreads.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <iostream>

namespace {

/// The filter that selects the tests written in one source file, so that CTest can run files side by side.
QString FilterForSource(const QString& fileName)
{
    QStringList names;
    const testing::UnitTest& all = *testing::UnitTest::GetInstance();
    for (int suiteIndex = 0; suiteIndex < all.total_test_suite_count(); ++suiteIndex) {
        const testing::TestSuite& suite = *all.GetTestSuite(suiteIndex);
        for (int testIndex = 0; testIndex < suite.total_test_count(); ++testIndex) {
            const testing::TestInfo& test = *suite.GetTestInfo(testIndex);
            if (QFileInfo(test.file()).fileName() == fileName)
                names << QStringLiteral("%1.%2").arg(suite.name(), test.name());
        }
    }
    return names.join(':');
}

} // namespace

int main(int argc, char** argv)
{
    // The process keeps its memory as the client's does.
    Common::SetUpAllocator();
    testing::InitGoogleTest(&argc, argv);

    // Nothing a test does may reach the developer's own settings, nor the folders of a test run beside it: the
    // folders that the environment may name are replaced too, not only the home that the others default to.
    const QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath("share").toUtf8());
    qputenv("XDG_CACHE_HOME", home.filePath("cache").toUtf8());
    qputenv("XDG_STATE_HOME", home.filePath("state").toUtf8());
    qputenv("CORVANE_DATA_DIR", home.filePath("data").toUtf8());

    IgnoreQtOwnThreads();
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    Common::KeepGraphicsDriversLoaded();

    const QString sourceOption = "--source=";
    for (const QString& argument : QApplication::arguments().filter(sourceOption)) {
        const QString filter = FilterForSource(argument.mid(sourceOption.size()));
        if (filter.isEmpty()) {
            std::cerr << "No test matches " << argument.toStdString() << '\n';
            return EXIT_FAILURE;
        }
        GTEST_FLAG_SET(filter, filter.toStdString());
    }
    return RUN_ALL_TESTS();
}
