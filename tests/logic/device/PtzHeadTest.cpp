#include "site/device/PtzHead.h"

#include <gtest/gtest.h>

using Site::CPtzHead;

TEST(PtzHead, DrivesUntilStoppedAndHoldsAtItsEndStops)
{
    CPtzHead head;
    head.Drive(0, 0.5, -0.25, 0);
    EXPECT_DOUBLE_EQ(head.Position(1).dPan, 0.5);
    EXPECT_DOUBLE_EQ(head.Position(3).dPan, 1);
    EXPECT_DOUBLE_EQ(head.Position(3).dTilt, -0.75);

    // Turning back starts from the end stop, not from where the drive would have led.
    head.Drive(8, -0.5, 0, 0);
    head.Stop(9);
    EXPECT_DOUBLE_EQ(head.Position(100).dPan, 0.5);
}

TEST(PtzHead, EndsADriveThatNobodyRepeats)
{
    CPtzHead head;
    head.Drive(0, 0.01, 0, 0);
    EXPECT_DOUBLE_EQ(head.Position(1000).dPan, 0.01 * CPtzHead::DriveSeconds);
}

TEST(PtzHead, RepeatsLegsFromWhereTheLastRoundEnded)
{
    CPtzHead head;
    head.Repeat(0, {{1, {1, 0, 1}}, {2, {1, 0, 1}}, {1, {-1, 0, 1}}});
    for (const auto& [time, pan] : {std::pair{0.5, 0.5}, {2.0, 1.0}, {4.0, -1.0}, {4.5, 0.0}, {42.0, 1.0}})
        EXPECT_NEAR(head.Position(time).dPan, pan, 1e-9) << time;
}

TEST(PtzHead, ReplaysRecordedMoves)
{
    CPtzHead head;
    head.StartRecording(0);
    head.Drive(1, 0.5, 0, 0);
    head.Drive(2, 0, 0, 2);
    head.Stop(3);
    const auto pattern = head.StopRecording(4);

    head.Repeat(10, pattern);
    const double start = 10 + CPtzHead::TravelSeconds;
    EXPECT_NEAR(head.Position(start).dZoom, 1, 1e-9);
    EXPECT_NEAR(head.Position(start + 1.5).dPan, 0.25, 1e-9);
    EXPECT_NEAR(head.Position(start + 3.5).dZoom, 3, 1e-9);
}
