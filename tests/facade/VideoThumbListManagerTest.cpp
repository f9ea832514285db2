/*
 * Requests thumbnails for recordings of the sample site and checks both outcomes. The manager is
 * initialised with facade and session first, then a request returns a key at once while the
 * picture or the failure follows as a signal. The key later fetches the cached picture.
 */
#include "facade/VideoThumbListManager.h"

#include "site/video/Recordings.h"
#include "support/FacadeTest.h"
#include "support/SampleChannels.h"
#include "support/VideoPictures.h"

#include <QSignalSpy>

using namespace PlaybackLogical;
using Vicore::CVideoThumbListManager;

using VideoThumbListManagerTest = CFacadeTest;

TEST_F(VideoThumbListManagerTest, MakesCachesAndReportsPictures)
{
    CVideoThumbListManager thumbnails;
    thumbnails.InitModule(Facade(), WyPluginAPI::CurrentSession);
    QSignalSpy made(&thumbnails, &CVideoThumbListManager::sgnVideoThumbCreate);
    QSignalSpy failed(&thumbnails, &CVideoThumbListManager::sgnVideoThumbCreateFailed);

    QueryRecFileSet set;
    set.tBegin = QDateTime::currentSecsSinceEpoch() - 100;
    set.vecEntries.resize(1);
    set.vecEntries[0].vecRecords = GetSite().Module<Site::CRecordings>().Find(Sample::TestPattern, RecordSource_e::All,
                                                                              set.tBegin, set.tBegin + 1);
    const QString strKey = thumbnails.CreateVideoThumbEx(set);
    ASSERT_TRUE(made.wait(Video::TimeoutMs));
    EXPECT_EQ(made[0][0], strKey);
    // The frame number in the picture shows which moment it was taken from: the start of the
    // requested range, in milliseconds.
    EXPECT_EQ(Video::FrameNumberOf(thumbnails.GetVideoThumb(strKey).toImage()),
              Video::FrameNumberAt(set.tBegin * 1000));

    // The changed file name must lead to a different key, or the picture cached above would be
    // returned.
    set.vecEntries[0].vecRecords[0].strFileName = "../../gone";
    EXPECT_TRUE(thumbnails.GetVideoThumb(thumbnails.CreateVideoThumbEx(set)).isNull());
    ASSERT_TRUE(failed.wait(Video::TimeoutMs));
}
