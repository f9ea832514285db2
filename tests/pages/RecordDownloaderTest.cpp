#include "pages/video/RecordDownloader.h"
#include "facade/DownloadTaskManager.h"
#include "support/FacadeTest.h"
#include "support/SampleChannels.h"

#include <QAbstractItemView>
#include <QDir>
#include <QEvent>
#include <QRegExp>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int64_t Day = 24 * 3600;

/// Keeps the answers of the downloader's workers from reaching it, as when it goes while they are on their way.
class CAnswerWithholder : public QObject
{
public:
    int Withheld() const { return m_iWithheld; }

protected:
    bool eventFilter(QObject*, QEvent* pEvent) override
    {
        const bool bAnswer = pEvent->type() == QEvent::MetaCall;
        m_iWithheld += bAnswer;
        return bAnswer;
    }

private:
    int m_iWithheld = 0;
};

using RecordDownloaderTest = CFacadeTest;

TEST_F(RecordDownloaderTest, ADownloadThatWasDoneWhenItsDownloaderWentIsShownDone)
{
    QWidget parent;
    const QAbstractItemModel* pTasks =
        Vicore::CDownloadTaskManager::GetInstance().CreateTaskView(&parent)->findChild<QAbstractItemView*>()->model();
    const QTemporaryDir folder;
    // Taken, so that the file is numbered and the list must show the name it got.
    QFile taken(QDir(folder.path()).filePath("cut.mp4"));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly) && taken.write("the user's own") > 0);
    taken.close();

    auto pDownloader = std::make_unique<Pages::CRecordDownloader>(Facade());
    CAnswerWithholder withholder;
    pDownloader->installEventFilter(&withholder);
    Pages::CRecordDownloader::Task task;
    task.strChannelId = Sample::TestPattern;
    // The sample channel records the whole of the day before yesterday but for 2 to 3 o'clock.
    task.tBegin = (QDateTime::currentSecsSinceEpoch() / Day - 2) * Day + 600;
    task.tEnd = task.tBegin + 2;
    task.eFormat = WindowModule::DownloadFormat_Mp4;
    task.strFileName = "cut";
    pDownloader->Start(task, true, folder.path());

    const auto written = [&] { return QDir(folder.path()).entryList(QDir::Files).filter(QRegExp("^cut.+\\.mp4$")); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return !written().isEmpty(); }, 30000));
    pDownloader.reset();
    EXPECT_EQ(pTasks->index(0, 2).data().toString().toStdString(), "Completed");
    // The name is drawn as the row's other cells are, not greyed out.
    EXPECT_EQ(pTasks->flags(pTasks->index(0, 0)), pTasks->flags(pTasks->index(0, 1)));
    EXPECT_EQ(pTasks->index(0, 3).data().toString().toStdString(),
              QDir(folder.path()).filePath(written().at(0)).toStdString());
}

TEST_F(RecordDownloaderTest, ADownloadThatHadFailedWhenItsDownloaderWentIsShownFailedNotCancelled)
{
    QWidget parent;
    const QAbstractItemModel* pTasks =
        Vicore::CDownloadTaskManager::GetInstance().CreateTaskView(&parent)->findChild<QAbstractItemView*>()->model();
    const QTemporaryDir folder;

    auto pDownloader = std::make_unique<Pages::CRecordDownloader>(Facade());
    CAnswerWithholder withholder;
    pDownloader->installEventFilter(&withholder);
    Pages::CRecordDownloader::Task task;
    task.strChannelId = Sample::SideStreet; // records nothing, so there is nothing to write and no progress to tell
    task.tBegin = QDateTime::currentSecsSinceEpoch() - Day;
    task.tEnd = task.tBegin + 2;
    task.eFormat = WindowModule::DownloadFormat_Mp4;
    task.strFileName = "nothing";
    pDownloader->Start(task, true, folder.path());

    // Its only answer has come, so it has ended, before its downloader cancels what still runs as it goes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return withholder.Withheld() > 0; }, 30000));
    pDownloader.reset();
    EXPECT_EQ(pTasks->index(0, 2).data().toString().toStdString(), "Failed");
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

} // namespace
