/*
 * Runs the fixture's latency measurement for 8 x 8 small streams.
 */
#include "LatencyBench.h"

TEST_F(CLatencyBench, SixtyFourSubStreams)
{
    Measure(8, "640x360", "512k");
}
