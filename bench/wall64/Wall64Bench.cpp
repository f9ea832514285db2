/*
 * Runs the fixture's wall measurement for 8 x 8 small streams.
 */
#include "WallBench.h"

TEST_F(CWallBench, SixtyFourSubStreams)
{
    Measure(8, BenchClip("640x360", "512k"));
}
