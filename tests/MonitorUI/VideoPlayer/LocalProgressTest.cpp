/*
 * Drives a bare CLocalProgress without a player: the fixture makes a fresh bar for each test, and
 * the tests feed it a time range, a position or a slider move and read back its labels, its slider
 * and its signals.
 */
#include "MonitorUI/UI/VideoPlayer/LocalProgress.h"
#include "MonitorUI/UI/VideoPlayer/LocalSlider.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace MonitorUI;

namespace {

class LocalProgressTest : public testing::Test
{
protected:
    QString Elapsed() const { return bar.findChild<QLabel*>("lbBeginTime")->text(); }
    QString Total() const { return bar.findChild<QLabel*>("lbEndTime")->text(); }
    CLocalSlider& Slider() const { return *bar.findChild<CLocalSlider*>("m_pProgressSlider"); }

    CLocalProgress bar;
};

TEST_F(LocalProgressTest, AShortFileRunsInPercentAndSeeksBySeconds)
{
    // 1090 - 1000 gives 90 s, shown as 00:01:30, while the slider runs to 100. Its value 50
    // therefore means 45 s in the seek signal and the fraction 0.5 in the position signal.
    bar.SetTimeRange(2, 1000, 1090);
    EXPECT_EQ(Total(), "00:01:30");
    EXPECT_EQ(Slider().maximum(), 100);

    const QSignalSpy seeks(&bar, &CLocalProgress::SignalOssSeekPlayByPos);
    const QSignalSpy positions(&bar, &CLocalProgress::SignalSetCurPlayPos);
    bar.OnValueChanged(50, true);
    ASSERT_EQ(seeks.count(), 1);
    EXPECT_EQ(seeks.at(0).at(0).toInt(), 2);
    EXPECT_FLOAT_EQ(seeks.at(0).at(1).toFloat(), 45.f);
    ASSERT_EQ(positions.count(), 1);
    EXPECT_FLOAT_EQ(positions.at(0).at(1).toFloat(), 0.5f);
    EXPECT_EQ(Elapsed(), "00:00:45");
}

TEST_F(LocalProgressTest, ALongFileRunsInSecondsAndFollowsItsOwnWindowOnly)
{
    // Here one slider step is one second: 3700 s is 01:01:40, and the fraction 0.5 lands on 1850,
    // or 00:30:50.
    bar.SetTimeRange(0, 0, 3700);
    EXPECT_EQ(Total(), "01:01:40");
    EXPECT_EQ(Slider().maximum(), 3700);

    bar.UpdatePos(1, 0.5f);
    EXPECT_EQ(Slider().value(), 0);
    bar.UpdatePos(0, 0.5f);
    EXPECT_EQ(Slider().value(), 1850);
    EXPECT_EQ(Elapsed(), "00:30:50");
    // The window shown already keeps its position.
    bar.SelectWnd(0, 0, 100, 0.f);
    EXPECT_EQ(Total(), "01:01:40");
}

TEST_F(LocalProgressTest, OnlyARangeAsksForThePositionAndNotWhileTheSliderIsHeld)
{
    const QSignalSpy polls(&bar, &CLocalProgress::SignalGetCurPlayTime);
    // Begin equals end, so there is no length to follow.
    bar.SetTimeRange(0, 500, 500);
    QTest::qWait(1300);
    EXPECT_EQ(polls.count(), 0);
    EXPECT_EQ(Slider().maximum(), 0);

    bar.SetTimeRange(0, 500, 600);
    EXPECT_TRUE(QTest::qWaitFor([&] { return polls.count() == 1; }, 3000));
    Slider().setSliderDown(true);
    QTest::qWait(1300);
    EXPECT_EQ(polls.count(), 1);
}

} // namespace
