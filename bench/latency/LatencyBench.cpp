/*
 * Runs the fixture's latency measurement for 4 x 4 full-size streams.
 */
#include "LatencyBench.h"

TEST_F(CLatencyBench, SixteenMainStreams)
{
    Measure(4, "1920x1080", "4M");
}
