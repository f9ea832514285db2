/*
 * Checks the small parts used around a call: the talk-time meter, the volume slider, the redial
 * question, the split of the video area and the rules for door stations. They run on their own,
 * without a call or a site, so a failure here points at the part itself. Signals are caught with
 * spies, and the meter's tick can be called by name to save real seconds.
 */
#include "WebBusinessModule/AccessMainControl/CallWidgets.h"
#include "WebBusinessModule/AccessMainControl/CallCommon.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace WebBusinessModule;

TEST(CallWidgets, TimeMeterCountsMinutesWithoutHours)
{
    CTimeMeter meter;
    QSignalSpy texts(&meter, &CTimeMeter::SignalUpdateFormatTime);
    meter.Restart();
    ASSERT_EQ(texts.count(), 1);
    EXPECT_EQ(texts.takeFirst().at(0).toString(), "00:00");
    // Calling the tick slot by name counts 60 seconds without waiting for them.
    for (int i = 0; i < 60; ++i)
        QMetaObject::invokeMethod(&meter, "OnTimeOut");
    // The restart's own text was taken off the spy, so index 58 is the 59th tick.
    EXPECT_EQ(texts.at(58).at(0).toString(), "00:59");
    EXPECT_EQ(texts.at(59).at(0).toString(), "01:00");
    EXPECT_EQ(CTimeMeter::FormatTime(100, 0), "100:00");

    // A restart never continues the old count.
    meter.Stop();
    texts.clear();
    meter.Restart();
    QMetaObject::invokeMethod(&meter, "OnTimeOut");
    EXPECT_EQ(texts.last().at(0).toString(), "00:01");
}

TEST(CallWidgets, TimeMeterTicksOnceASecond)
{
    CTimeMeter meter;
    QSignalSpy texts(&meter, &CTimeMeter::SignalUpdateFormatTime);
    meter.Restart();
    // Restart has already sent "00:00", so the wait ends only with a real tick.
    EXPECT_TRUE(texts.wait(1500));
    EXPECT_EQ(texts.last().at(0).toString(), "00:01");
}

TEST(CallWidgets, VolumePressJumpsToThePressedPlace)
{
    // 65535 * 1 / 200 is 327.675, and the fraction is dropped.
    EXPECT_EQ(CVolumeSlider::ValueAt(0, 65535, 1, 200), 327);
    EXPECT_EQ(CVolumeSlider::ValueAt(0, 65535, 0, 200), 0);

    CVolumeSlider slider;
    slider.setOrientation(Qt::Horizontal);
    slider.setRange(0, 65535);
    slider.setFixedWidth(200);
    slider.show();
    // 150 of 200 pixels gives 65535 * 150 / 200 = 49151.25, cut to 49151.
    QTest::mouseClick(&slider, Qt::LeftButton, {}, QPoint(150, slider.height() / 2));
    EXPECT_EQ(slider.value(), 49151);
}

TEST(CallWidgets, NoResponseQuestionAnswersOnceAndStays)
{
    QWidget owner;
    owner.resize(600, 400);
    auto* pQuestion = new CNoResponseDialog(&owner);
    owner.show();
    EXPECT_TRUE(pQuestion->isHidden());
    pQuestion->show();
    QSignalSpy answers(pQuestion, &CNoResponseDialog::SgnNoResponseAccept);
    pQuestion->findChild<QPushButton*>("btnRedial")->click();
    pQuestion->findChild<QPushButton*>("btnLater")->click();
    // Both buttons only report their answer; hiding the question is left to the receiver.
    ASSERT_EQ(answers.count(), 2);
    EXPECT_TRUE(answers.at(0).at(0).toBool());
    EXPECT_FALSE(answers.at(1).at(0).toBool());
    EXPECT_TRUE(pQuestion->isVisible());
}

TEST(CallWidgets, SplitHoldsTheChannels)
{
    // The smallest square grid that holds the channels, so 5 needs 9; a negative count or one
    // above 36 gets 36.
    const std::pair<int, int> cases[] = {{-1, 36}, {0, 1},   {1, 1},   {2, 4},   {4, 4},   {5, 9},
                                         {10, 16}, {16, 16}, {17, 25}, {25, 25}, {26, 36}, {99, 36}};
    for (const auto& [channels, split] : cases)
        EXPECT_EQ(SplitCountFor(channels), split) << channels;
}

TEST(CallWidgets, DoorStations)
{
    using namespace GroupLogical::DeviceType;
    constexpr std::uint64_t VideoIntercom = 0x8000, AudioIntercom = 0x10000;
    EXPECT_TRUE(IsDoorStation(DoorStation, 0));
    EXPECT_TRUE(IsDoorStation(EmergencyPhone, 0));
    EXPECT_FALSE(HasDoorStationVideo(EmergencyPhone, 0));
    EXPECT_TRUE(HasDoorStationVideo(AccessTerminal, AudioIntercom));
    // A terminal counts as a door station only through an intercom bit, an indoor monitor not even
    // with this one.
    EXPECT_TRUE(IsDoorStation(AccessTerminal, VideoIntercom));
    EXPECT_FALSE(IsDoorStation(AccessTerminal, 0));
    EXPECT_FALSE(IsDoorStation(IndoorMonitor, VideoIntercom));
    EXPECT_EQ(VideoChannelOf("1000050"), "1000050$1$0$0");
    EXPECT_EQ(DoorChannelOf("1000050"), "1000050$7$0$0");
}
