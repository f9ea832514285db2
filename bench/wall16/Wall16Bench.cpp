/*
 * Runs the fixture's wall measurement for 4 x 4 full-size streams.
 */
#include "WallBench.h"

TEST_F(CWallBench, SixteenMainStreams)
{
    Measure(4, BenchClip("1920x1080", "4M"));
}
