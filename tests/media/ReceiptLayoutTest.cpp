#include "media/picture/Notes.h"

#include "base/video/ReceiptBoard.h"

#include <QFontMetrics>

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

// The till pads its columns with spaces measured in the application's font at 9 pt, so a receipt lines up only when
// it is drawn in that font: a column that follows a wide text and one that follows spaces must start together.
TEST(ReceiptLayoutTest, ColumnsPaddedWithSpacesLineUpOverTheVideo)
{
    QFont measured;
    measured.setPointSize(9);
    const QFontMetricsF metrics(measured);
    const QString strWide = "WWWWWWWWWWWW";
    const double space = metrics.horizontalAdvance(' ');
    const QString strPadded = QString(qRound(metrics.horizontalAdvance(strWide) / space), ' ');
    const double slack = std::abs(metrics.horizontalAdvance(strWide) - metrics.horizontalAdvance(strPadded));

    const auto columnEnd = [](const QString& strLine) {
        const std::string strTill = "receipt-test-till";
        Common::CReceiptBoard::Instance().Post(strTill, strLine + "|");
        QImage picture(1920, 1080, QImage::Format_RGB32);
        picture.fill(Qt::black);
        Media::PictureSettings_t settings;
        settings.posChannelId = strTill;
        Media::CNotes().Draw(picture, settings, {}, 0);
        int iRight = -1;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = picture.width() - 1; x > iRight; --x) {
                if (qGray(picture.pixel(x, y)) > 160)
                    iRight = x;
            }
        }
        return iRight;
    };
    const int iAfterText = columnEnd(strWide);
    const int iAfterSpaces = columnEnd(strPadded);
    ASSERT_GT(iAfterText, 0);
    // The text is drawn larger than it was measured: allow the padding's own rounding, so enlarged, and a pixel.
    const double scale = (6 + 1080 / 50.0) / QFontInfo(measured).pixelSize();
    EXPECT_LE(std::abs(iAfterText - iAfterSpaces), slack * scale * 1.5 + 2)
        << iAfterText << " " << iAfterSpaces << " slack " << slack;
}

} // namespace
