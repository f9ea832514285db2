#include "media/picture/Notes.h"

#include <gtest/gtest.h>

namespace {

TEST(ReceiptLayoutTest, TheBoxWidensToTheRightAndTheTextShrinksForWhatStillDoesNotFit)
{
    const QRectF picture(0, 0, 640, 360);
    struct Case_t
    {
        const char* szCase;
        QRectF box;
        double textWidth;
        QRectF fitted;
        double scale;
    } const cases[] = {
        {"fits", {10, 10, 100, 50}, 60, {10, 10, 100, 50}, 1},
        {"no text", {10, 10, 100, 50}, 0, {10, 10, 100, 50}, 1},
        {"widened", {10, 10, 100, 50}, 200, {10, 10, 210, 50}, 1},
        {"up to the right edge", {500, 10, 100, 50}, 300, {500, 10, 140, 50}, 130.0 / 300},
        {"never narrower", {600, 10, 100, 50}, 300, {600, 10, 100, 50}, 90.0 / 300},
        {"margins only", {630, 10, 8, 50}, 300, {630, 10, 10, 50}, 0},
    };
    for (const Case_t& c : cases) {
        const Media::ReceiptLayout_t layout = Media::FitReceipt(c.box, 5, c.textWidth, picture);
        EXPECT_EQ(layout.box, c.fitted) << c.szCase;
        EXPECT_DOUBLE_EQ(layout.textScale, c.scale) << c.szCase;
    }
}

} // namespace
