/*
 * Draws a string of digits as a small PNG, in memory. Light lines go across the background first,
 * and the digits are then drawn over them as dark strokes, each shifted and tilted at random. The
 * text must consist of decimal digits, because each character is used directly as an index into
 * DigitStrokes.
 */
#include "site/account/VerificationPicture.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

namespace Site {

namespace {

constexpr QSize PictureSize(120, 32);
constexpr int CrossingLines = 4;
constexpr qreal GridStep = 2.4;

// Each digit is one stroke through points "xy" of a 5 by 9 grid: a site has no fonts to draw with.
constexpr const char* DigitStrokes[] = {
    "10 30 42 46 38 18 06 02 10",       "02 20 28",    "01 10 30 41 43 08 48",
    "01 10 30 41 43 24 45 47 38 18 07", "38 30 06 46", "40 00 04 33 45 47 38 18 07",
    "30 11 03 07 18 38 47 45 34 14 05", "00 40 18",    "14 03 01 10 30 41 43 34 14 05 07 18 38 47 45 34",
    "18 37 45 41 30 10 01 03 14 34 43",
};

int Random(int low, int high)
{
    // The upper end of bounded is exclusive, hence the + 1: Random(-2, 2) can return 2.
    return QRandomGenerator::global()->bounded(low, high + 1);
}

QPen RandomPen(int lightness, qreal width)
{
    return {QColor::fromHsl(Random(0, 359), 150, lightness), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

void DrawDigit(QPainter& painter, char digit, QPointF centre)
{
    QPolygonF stroke;
    // Moves the middle of the grid, "24", to the origin, so that a digit turns about its own
    // centre. The point "30" becomes (1, -4) and, scaled by 2.4, (2.4, -9.6).
    for (const QByteArray& point : QByteArray(DigitStrokes[digit - '0']).split(' '))
        stroke << QPointF(point[0] - '2', point[1] - '4') * GridStep;

    painter.setPen(RandomPen(70, 2.2));
    painter.drawPolyline(QTransform::fromTranslate(centre.x(), centre.y()).rotate(Random(-18, 18)).map(stroke));
}

} // namespace

std::string DrawVerificationPicture(const std::string& digits)
{
    QImage picture(PictureSize, QImage::Format_RGB32);
    picture.fill(QColor(226, 231, 238));

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int line = 0; line < CrossingLines; ++line) {
        painter.setPen(RandomPen(160, 1));
        painter.drawLine(0, Random(0, picture.height()), picture.width(), Random(0, picture.height()));
    }
    // One cell more than there are digits leaves a margin at both ends: four digits get 120 / 5 =
    // 24, with centres near 24, 48, 72 and 96.
    const qreal cellWidth = qreal(picture.width()) / (digits.size() + 1);
    for (std::size_t i = 0; i < digits.size(); ++i)
        DrawDigit(painter, digits[i], {cellWidth * (i + 1) + Random(-2, 2), picture.height() / 2.0 + Random(-2, 2)});
    painter.end();

    QBuffer file;
    picture.save(&file, "PNG");
    return file.data().toStdString();
}

} // namespace Site
