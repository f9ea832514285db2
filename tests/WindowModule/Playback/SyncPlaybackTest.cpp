#include "PlaybackTest.h"

#include "WindowModule/Control/SyncPlaybackControl.h"

#include <QElapsedTimer>
#include <QTranslator>

using namespace WindowModule;

namespace {

class SyncPlaybackTest : public CPlaybackTest
{
protected:
    void Start(Wnd& leader, int64_t tTime = 0)
    {
        sync.StartSyncPlayback(&leader, tTime, NormalSpeed, *Area().GetWndRegistry());
    }

    /// A time at which both windows have ten minutes of records ahead.
    static int64_t CommonTime(const Wnd& a, const Wnd& b, int64_t tFrom)
    {
        const auto both = [&](int64_t t) { return Control(a).HasRecordAtTime(t) && Control(b).HasRecordAtTime(t); };
        while (tFrom < Info(a).tRangeEnd && !(both(tFrom) && both(tFrom + 300) && both(tFrom + 600)))
            tFrom += 600;
        return tFrom;
    }

    bool AgreeWhenPaused(Wnd& a, Wnd& b)
    {
        sync.PauseSyncPlayback(&a, true);
        return Eventually([&] { return Control(a).GetPlayTime() == Control(b).GetPlayTime(); })
               && Control(b).GetPlayState() == PlayState_Paused;
    }

    CSyncPlaybackControl sync;
    QSignalSpy events{&sync, &CSyncPlaybackControl::SignalSyncPlaybackEvent};
};

} // namespace

TEST_F(SyncPlaybackTest, WindowsAgreeAfterSpeedSeekAndStep)
{
    Wnd& first = Play(Sample::MainGate, 0);
    Wnd& second = AddWnd(1);
    Query(second, Request(Sample::Lobby));
    const int64_t tStart = CommonTime(first, second, TwoDaysAgo() + 9 * Hour);

    Start(first, tStart);
    ASSERT_TRUE(sync.IsSyncPlay());
    ASSERT_TRUE(Shows(second));
    sync.SetSyncPlaySpeed(4 * NormalSpeed);
    ASSERT_TRUE(Reaches(second, tStart + 4, tStart + 300));
    EXPECT_TRUE(AgreeWhenPaused(first, second));
    EXPECT_EQ(sync.GetSyncPlaySpeed(), 4 * NormalSpeed);

    const int64_t tEarlier = CommonTime(first, second, TwoDaysAgo() + Hour);
    EXPECT_EQ(sync.SeekSyncPlayback(&second, tEarlier), 0);
    ASSERT_TRUE(Reaches(first, tEarlier + 1, tEarlier + 300));
    EXPECT_TRUE(AgreeWhenPaused(first, second));

    sync.StepSyncPlayback(&first);
    EXPECT_EQ(Control(second).GetPlayState(), PlayState_FrameStep);
    const int64_t tStepped = Control(first).GetPlayTime();
    sync.ResumeSyncPlayback(&first);
    EXPECT_EQ(sync.GetSyncPlaySpeed(), NormalSpeed);
    EXPECT_TRUE(Reaches(second, tStepped + 1, tStepped + 300));

    sync.StopSyncPlayback(true, false);
    EXPECT_EQ(notices.count("Pause Sync"), 1);
    EXPECT_EQ(events.size(), 1);
    first.PausePlayback(false);
    const int64_t tAlone = Control(second).GetPlayTime();
    EXPECT_TRUE(Reaches(second, tAlone + 1, tAlone + 300));
}

TEST_F(SyncPlaybackTest, AWindowWithoutRecordsAsksForThemAndDoesNotHoldTheOthersUp)
{
    Wnd& empty = AddWnd(0);
    Query(empty, Request(Sample::SideStreet));
    Start(empty, TwoDaysAgo() + Hour);
    EXPECT_FALSE(sync.IsSyncPlay());
    EXPECT_TRUE(notices.contains("Failed to play the video of this channel in sync. No videos are available."));

    Wnd& leader = Play(Sample::MainGate, 1);
    Start(leader);
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0][1].toInt(), PlaybackCtrlEvent_QueryRecord);
    EXPECT_EQ(events[0][2].value<PlaybackLogical::RecordQueryParam_t>().strChannelId, Sample::SideStreet);
    EXPECT_GE(events[0][3].toLongLong(), GoodTime(leader) - 1);

    sync.SetSyncPlaySpeed(2 * NormalSpeed);
    EXPECT_EQ(sync.GetSyncPlaySpeed(), 2 * NormalSpeed);

    // Nothing to step: a window marked as stepping would pass for one that carries the group's commands.
    sync.StepSyncPlayback(&leader);
    EXPECT_EQ(Control(leader).GetPlayState(), PlayState_FrameStep);
    EXPECT_EQ(Control(empty).GetPlayState(), PlayState_Stopped);

    Area().DestroyWnd(0, true);
    EXPECT_EQ(sync.GetSyncGroupWnds(), std::vector{&leader});
    sync.RemovePlaybackGroup(&leader);
    sync.StopSyncIfGroupEmpty(false);
    EXPECT_FALSE(sync.IsSyncPlay());
}

TEST_F(SyncPlaybackTest, AWindowThatItsHostStartsAnewKeepsTheGroupsSpeed)
{
    Wnd& first = Play(Sample::MainGate, 0);
    Wnd& second = AddWnd(1);
    Query(second, Request(Sample::Lobby));
    const int64_t tStart = CommonTime(first, second, TwoDaysAgo() + 9 * Hour);
    Start(first, tStart);
    ASSERT_TRUE(Shows(second));
    sync.SetSyncPlaySpeed(8 * NormalSpeed);

    // The host plays the window at a time of its own, and the window joins again once it decodes.
    ASSERT_EQ(first.StartPlayback(At(tStart), true), 0);
    ASSERT_EQ(Info(first).iSpeed, NormalSpeed);
    ASSERT_TRUE(Shows(first));
    sync.AddPlaybackGroup(&first);
    EXPECT_EQ(Info(first).iSpeed, 8 * NormalSpeed);
    EXPECT_EQ(Info(second).iSpeed, 8 * NormalSpeed);
    EXPECT_EQ(sync.GetSyncPlaySpeed(), 8 * NormalSpeed);

    // The group's clock runs at that speed: ten seconds of video take far less than ten seconds.
    const int64_t tFrom = Control(second).GetPlayTime();
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(Reaches(second, tFrom + 10, tFrom + 300));
    EXPECT_LT(clock.elapsed(), 7000);
}

TEST_F(SyncPlaybackTest, AChannelThatCannotKeepStepIsNamedWhereTheTranslationAsksForIt)
{
    // A catalogue holds the text once, without a disambiguation.
    class CCatalogue : public QTranslator
    {
    public:
        QString translate(const char* szContext, const char* szSource, const char* szDisambiguation, int) const override
        {
            if (QByteArray(szContext) == "WindowModule::CSyncPlaybackControl" && !szDisambiguation
                && QByteArray(szSource) == "The video of this channel cannot be played in sync.")
                return "%1 cannot keep step.";
            return {};
        }
    } catalogue;

    Wnd& leader = Play(Sample::MainGate, 0, Source::Device);
    Control(leader).GetWndInfo()->eRecordLocation = GroupLogical::RecordLocation_e::ServerOnly;
    QCoreApplication::installTranslator(&catalogue);
    Start(leader);
    QCoreApplication::removeTranslator(&catalogue);
    EXPECT_TRUE(notices.contains(QString::fromStdString(Info(leader).strChannelName) + " cannot keep step."));
}

TEST_F(SyncPlaybackTest, OnlyAChannelWhoseDeviceKeepsItsRecordsIsNotNamed)
{
    using GroupLogical::RecordLocation_e;
    const std::pair<RecordLocation_e, bool> cases[] = {
        {RecordLocation_e::ServerOnly, true},
        {RecordLocation_e::Device, false},
        {RecordLocation_e::DeviceAndServer, false},
        {RecordLocation_e(3), true}, // a value that the device record does not know
    };
    Wnd& leader = Play(Sample::MainGate, 0, Source::Device);
    for (const auto& [eLocation, bNamed] : cases) {
        notices.clear();
        Control(leader).GetWndInfo()->eRecordLocation = eLocation;
        Start(leader);
        EXPECT_EQ(notices.contains("The video of this channel cannot be played in sync."), bNamed) << int(eLocation);
        sync.StopSyncPlayback(false, false);
    }
}
