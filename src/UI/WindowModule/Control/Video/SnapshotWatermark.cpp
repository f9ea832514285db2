/*
 * Draws a repeated slanted text over a saved picture and writes the result to the same path.
 * SaveSnapshotWithWatermark loads the picture, sets a backup aside, paints and saves, in that
 * order, and puts the backup back if saving fails. The font size comes from WatermarkPointSize,
 * which weighs picture size against text length.
 */
#include "WindowModule/Control/Video/SnapshotWatermark.h"

#include "base/Log.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <cmath>

namespace WindowModule {

namespace {

constexpr auto FontFamily = "Arial";
// An alpha of 153 out of 255 makes the text 60 percent opaque.
constexpr QColor TextColor(255, 255, 255, 153);
constexpr int TextAngle = 315;
constexpr int MinTextWidth = 100;
constexpr int ColumnGap = 130;
constexpr int RowStep = 160;
constexpr int SaveQuality = 90;

double Diagonal(const QSize& size)
{
    return std::hypot(size.width(), size.height());
}

void PaintWatermark(QImage& picture, const QString& strText)
{
    const QFont font(FontFamily, WatermarkPointSize(picture.size(), strText), QFont::Bold);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    painter.setPen(TextColor);
    painter.rotate(TextAngle);

    // Text 60 wide is counted as 100 and gives a step of 230; text 200 wide gives 330.
    const int iColumnStep = std::max(painter.fontMetrics().horizontalAdvance(strText), MinTextWidth) + ColumnGap;
    // The axes are turned about the top left corner, so the grid must start at negative positions
    // to reach every corner. A picture of 800 by 600 has a diagonal of 1000, so rows run from
    // -2000 to 1840.
    const int iReach = 2 * int(Diagonal(picture.size()));
    for (int x = -iReach; x < iReach; x += iColumnStep) {
        for (int y = -iReach; y < iReach; y += RowStep)
            painter.drawText(x, y, strText);
    }
}

} // namespace

int WatermarkPointSize(const QSize& picture, const QString& strText)
{
    const int w = picture.width();
    const int h = std::max(picture.height(), 1);
    const double minimum = std::max(12.0, w * 0.01);
    const double maximum = std::min(std::min(w, h) * 0.1, 48.0);
    const double factor = std::max(0.5, 0.008 * strText.size());
    // The maximum is applied last and wins on small pictures. For 1920 by 1080 and ten characters
    // the limits are 19.2 and 48, and 0.5 * 2203 * 0.025 gives 27.
    const int iSize = std::max(1, int(std::min(std::max(minimum, factor * Diagonal(picture) * 0.025), maximum)));

    // The slanted text is to fit four fifths of a column.
    const double columns = std::max(1.0, std::ceil(std::sqrt(w / h * 32)));
    const double room = 0.8 * w / columns;
    // At 45 degrees the text takes up only its length times the cosine in width.
    const double reach = std::cos(M_PI_4) * QFontMetrics(QFont(FontFamily, iSize)).horizontalAdvance(strText);
    return reach > room ? int(std::max(minimum, std::trunc(room / reach * iSize))) : iSize;
}

bool SaveSnapshotWithWatermark(const QString& strPath, const QString& strText)
{
    QImage picture(strPath);
    if (picture.isNull()) {
        KLOG_ERROR("Failed to load image: %s", qUtf8Printable(strPath));
        return false;
    }
    // The snapshot itself is kept aside until the marked picture has been written in its place.
    const QString strBackup = strPath + ".bak";
    // QFile::copy does not overwrite, so a leftover backup would make the copy below fail.
    QFile::remove(strBackup); // left behind by an earlier save that did not finish
    if (!QFile::copy(strPath, strBackup)) {
        KLOG_ERROR("Failed to create backup file");
        return false;
    }

    // QPainter cannot draw on indexed images, hence the change to a 32-bit format.
    picture.convertTo(picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    PaintWatermark(picture, strText);
    if (picture.save(strPath, qPrintable(QFileInfo(strPath).suffix()), SaveQuality)) {
        QFile::remove(strBackup);
        return true;
    }
    // QFile::rename does not replace an existing file, so whatever the failed save left must go
    // first.
    QFile::remove(strPath);
    QFile::rename(strBackup, strPath);
    KLOG_ERROR("Failed to save image, original file restored");
    return false;
}

} // namespace WindowModule
