/*
 * Checks how a drawn rule becomes a search region in fractions of the picture, for an area, a line
 * and an empty rule.
 */
#include "MonitorUI/UI/FyndraSearch/MixLineAndAreaSearchCover.h"
#include "pages/monitor/PlaybackView.h"

#include <gtest/gtest.h>

namespace {

MonitorUI::MixLineSearchRule_t Rule(int iKind, QVector<QPoint> points)
{
    return {iKind, 0, std::move(points)};
}

} // namespace

TEST(PlaybackRuleSearch, AnAreaIsSearchedByItsBoundsAndALineByABandAlongIt)
{
    // Points lie on a grid of 8192, so 2048 gives 0.25 and 6144 gives 0.75.
    const auto area = Pages::SearchOfRule(Rule(2, {{2048, 2048}, {6144, 2048}, {4096, 6144}, {2048, 2048}}));
    EXPECT_DOUBLE_EQ(area.dLeft, 0.25);
    EXPECT_DOUBLE_EQ(area.dTop, 0.25);
    EXPECT_DOUBLE_EQ(area.dRight, 0.75);
    EXPECT_DOUBLE_EQ(area.dBottom, 0.75);

    // A level line has no height of its own; near the picture's edge the band stops there.
    const auto line = Pages::SearchOfRule(Rule(1, {{100, 4096}, {6144, 4096}}));
    // The band reaches 8192 / 25 = 327 units to each side: 100 - 327 is below zero and becomes 0.
    EXPECT_DOUBLE_EQ(line.dLeft, 0.0);
    EXPECT_GT(line.dBottom - line.dTop, 0.07);
    EXPECT_DOUBLE_EQ(line.dRight, (6144 + 8192 / 25) / 8192.0);

    const auto none = Pages::SearchOfRule(Rule(1, {}));
    EXPECT_EQ(std::tie(none.dLeft, none.dRight), std::tuple(0.0, 1.0)) << "nothing drawn is the whole picture";
}
