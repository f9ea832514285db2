/*
 * Draws the texts and marks that lie over a rendered frame, from lamp and wiper through pane
 * frames, watermark, caption and receipt to the user's shapes and the alarm and recording labels.
 * Later ones cover earlier ones, so the order in CNotes::Draw matters. Positions given as
 * fractions are turned into pixels of the painter's viewport. Captions, clock, marks and watermark
 * are kept as images between frames and made again only when their text or the picture's size
 * changes.
 */
#include "media/picture/Notes.h"

#include "base/video/ReceiptBoard.h"

#include <QDateTime>
#include <QFontInfo>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Media {

namespace {

using PreviewLogical::DrawingMode_e;

// These are part of the video, and so do not follow the skin.
const QColor AlarmGround(0xD0, 0x2B, 0x22, 220);
const QColor MarkColour(0x3D, 0xA5, 0xFF);
const QColor AimColour(0xFF, 0xC8, 0x3D);
constexpr Ms WiperPeriod = 1600;

QFont LabelFont(const QSize& picture, double scale = 1)
{
    QFont font(QStringLiteral("Lato"));
    // Follows the height, or the height that a 16:9 picture of this width would have if that is
    // less, so tall narrow pictures do not get oversized text. 1920x1080 gives 6 + 21.6, rounded
    // to 28 pixels; nothing goes below 9.
    font.setPixelSize(std::max(9, qRound(scale * (6 + std::min(picture.height(), picture.width() * 9 / 16) / 50.0))));
    return font;
}

// Lets Draw leave without setting up a painter. Each kind of note needs a term here, or it would
// be missing whenever it is the only one.
bool HasNotes(const PictureSettings_t& settings, const CameraView_t& camera)
{
    return !settings.origin.caption.isEmpty() || settings.watermark.bEnabled || !settings.alarmText.isEmpty()
           || !settings.recordingMark.isEmpty() || !settings.posChannelId.empty() || settings.reading
           || !settings.drawing.vecPoints.empty() || !settings.selection.isNull() || settings.split.IsOn()
           || settings.fisheye.IsOn() || camera.light || camera.wiper;
}

QRectF Scaled(const QRectF& fractions, const QPainter& painter)
{
    return PartOf(painter.viewport(), fractions);
}

void DrawCameraFittings(QPainter& painter, const CameraView_t& camera, Ms time)
{
    const QRectF picture = painter.viewport();
    if (camera.light) {
        // Past the gradient's radius its last colour carries on, so the corners keep a faint tint.
        QRadialGradient beam(picture.center(), picture.width() * 0.6);
        beam.setStops({{0, {255, 248, 220, 130}}, {1, {255, 248, 220, 20}}});
        painter.fillRect(picture, beam);
    }
    if (camera.wiper) {
        // The angle depends on the time alone: upright at 0 ms, 150 degrees at 400, upright again
        // at 800 and 30 degrees at 1200. The pivot lies below the picture, at 1.2 times its
        // height, so the upright blade of 1.3 heights reaches past the top edge.
        QLineF blade = QLineF::fromPolar(picture.height() * 1.3,
                                         90 + 60 * std::sin(2 * M_PI * double(time % WiperPeriod) / WiperPeriod));
        blade.translate(picture.center().x(), picture.height() * 1.2);
        painter.setPen(QPen(QColor(15, 15, 15, 235), picture.height() / 22, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(blade);
    }
}

void DrawPaneFrames(QPainter& painter, const PictureSettings_t& settings)
{
    painter.setPen(Qt::black);
    for (const CFisheyeLayout::Pane_t& pane : settings.fisheye.Panes())
        painter.drawRect(Scaled(pane.place, painter));

    const auto& panes = settings.split.Panes();
    // Pane 0 shows the whole that the others are cut from, so it gets no frame of its own. Split
    // frames give way to a fisheye layout.
    for (std::size_t index = 1; index < panes.size() && !settings.fisheye.IsOn(); ++index) {
        const int width = index == settings.split.Selected() ? 2 : 1;
        // A pane's frame and its area in pane 0 share a hue, which tells the user what belongs
        // together: 67 for pane 1, 134 for pane 2.
        painter.setPen(QPen(QColor::fromHsv(int(index) * 67 % 360, 170, 255), width));
        // Drawn inwards by a pixel so that the frames of neighbouring panes do not cover each
        // other.
        painter.drawRect(Scaled(panes[index].place, painter).adjusted(1, 1, -1, -1));
        painter.drawRect(Scaled(PartOf(panes[0].place, panes[index].area), painter));
    }
}

double WidestLine(const QStringList& lines, const QFont& font)
{
    const QFontMetricsF metrics(font);
    double width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    return width;
}

/// The font in which the till measured the columns that it padded with spaces: the application's, at 9 pt, in pixels
/// so that it is the same on any picture.
QFont ReceiptFont()
{
    constexpr int MeasuredPointSize = 9;
    QFont font;
    font.setPointSize(MeasuredPointSize);
    font.setPixelSize(std::max(1, QFontInfo(font).pixelSize()));
    return font;
}

void DrawReceipt(QPainter& painter, const std::string& posChannelId)
{
    const QStringList lines = Common::CReceiptBoard::Instance().Lines(posChannelId);
    if (lines.isEmpty())
        return;

    // The columns line up only in the font they were measured in, so the text is drawn in that font, scaled to
    // the size that suits the picture. Their widths are in pixels of that small font, so they are wider than a small
    // cell's box.
    const Common::ReceiptStyle_t style = Common::CReceiptBoard::Instance().Style();
    const QFont font = ReceiptFont();
    // Sizes 1, 2 and 3 stand for 0.8, 1 and 1.2 times the usual label text.
    const double wanted =
        LabelFont(painter.viewport().size(), 0.6 + 0.2 * std::clamp(style.fontSize, 1, 3)).pixelSize();
    double scale = wanted / font.pixelSize();
    const ReceiptLayout_t layout =
        FitReceipt(Scaled(style.box, painter), style.margin, WidestLine(lines, font) * scale, painter.viewport());
    scale *= layout.textScale;
    const QRectF box = layout.box;
    const QRectF inside = box.adjusted(style.margin, style.margin, -style.margin, -style.margin);
    const double lineHeight = QFontMetricsF(font).lineSpacing() * scale;
    // At least one line, as this is a divisor below.
    const int fitting = lineHeight > 0 ? std::max(1, int(inside.height() / lineHeight)) : 1;
    const int first = style.turnPages ? (lines.size() - 1) / fitting * fitting : std::max(0, lines.size() - fitting);

    // 0 is opaque and 9 leaves no ground at all; 3 gives an alpha of 170.
    painter.fillRect(box, QColor(0, 0, 0, 255 - 255 * std::clamp(style.transparency, 0, 9) / 9));
    // Margins that leave no room for text make the scale 0, by which the text's rectangle could
    // not be divided.
    if (scale <= 0)
        return;
    painter.save();
    painter.setFont(font);
    painter.setPen(style.colour);
    painter.translate(inside.topLeft());
    painter.scale(scale, scale);
    // The painter is scaled now, so the rectangle is given in the small font's pixels.
    painter.drawText(QRectF(0, 0, inside.width() / scale, inside.height() / scale), Qt::AlignLeft | Qt::AlignTop,
                     lines.mid(first).join('\n'));
    painter.restore();
}

void DrawReading(QPainter& painter, const Reading_t& reading)
{
    constexpr int Arm = 6;
    const QSize picture = painter.viewport().size();
    const QPoint point = Scaled({reading.point, QSizeF()}, painter).topLeft().toPoint();
    painter.setPen(QPen(Qt::white, 2));
    painter.drawLine(point - QPoint(Arm, 0), point + QPoint(Arm, 0));
    painter.drawLine(point - QPoint(0, Arm), point + QPoint(0, Arm));

    const QImage label = MakeLabel(reading.text, picture);
    // Below and to the right of the cross, but pushed back from the edges: at x 600 in a picture
    // 640 wide, a label of 100 starts at 540.
    painter.drawImage(std::min(point.x() + Arm, picture.width() - label.width()),
                      std::min(point.y() + Arm, picture.height() - label.height()), label);
}

void DrawUserShapes(QPainter& painter, const PictureSettings_t& settings)
{
    // The selection and the drawing's points are already pixels of the image, so they are not
    // scaled like the other notes.
    painter.setPen(QPen(settings.selectionAims ? AimColour : MarkColour, 2));
    // Normalized because the rectangle may have been pulled up or to the left.
    if (!settings.selection.isNull())
        painter.drawRect(settings.selection.normalized());

    const std::vector<QPoint>& points = settings.drawing.vecPoints;
    if (points.empty())
        return;
    painter.setPen(QPen(MarkColour, 2));
    switch (settings.drawing.eMode) {
    case DrawingMode_e::Point:
        return painter.drawEllipse(points.front(), 3, 3);
    case DrawingMode_e::Line:
        return painter.drawPolyline(points.data(), int(points.size()));
    case DrawingMode_e::Rectangle:
        return painter.drawRect(QRect(points.front(), points.back()).normalized());
    case DrawingMode_e::Polygon:
        return painter.drawPolygon(points.data(), int(points.size()));
    case DrawingMode_e::None:
        return;
    }
}

// Makes a transparent sheet of the picture's size with the text repeated all over it, which
// DrawWatermark keeps and lays over each frame.
QImage MakeWatermark(const VideoLogical::Watermark_t& watermark, const QSize& size)
{
    QImage sheet(size, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    QPainter painter(&sheet);
    QFont font(QStringLiteral("Lato"));
    // The size is meant for a height of 540: 20 becomes 40 at 1080. Smaller pictures do not shrink
    // it.
    font.setPixelSize(std::clamp(watermark.iFontSize, 8, 200) * std::max(size.height(), 540) / 540);
    painter.setFont(font);
    painter.setPen(QColor(QRgb(watermark.uRgb)));
    painter.setOpacity(watermark.iOpacityPercent / 100.0);
    painter.translate(sheet.rect().center());
    // QPainter turns clockwise, so a positive angle tilts the text anticlockwise.
    painter.rotate(-watermark.iAngle);

    const QString text = QString::fromStdString(watermark.strText);
    // Half of width plus height is at least half the diagonal, so the rows cover the corners at
    // any angle: 1500 against 1101 for 1920x1080.
    const int reach = (size.width() + size.height()) / 2;
    const int rowStep = 5 * font.pixelSize();
    // The gap added here keeps the step above zero even for an empty text, without which the inner
    // loop would not end.
    const int step = painter.fontMetrics().horizontalAdvance(text) + rowStep;
    for (int row = 0, y = -reach; y < reach; ++row, y += rowStep) {
        // Odd rows start half a step further left, so that the texts are staggered like bricks.
        for (int x = -reach - row % 2 * step / 2; x < reach; x += step)
            painter.drawText(x, y, text);
    }
    return sheet;
}

} // namespace

QImage MakeLabel(const QString& text, const QSize& picture, const QColor& ground)
{
    const QFont font = LabelFont(picture);
    const QSize padding(font.pixelSize() * 2 / 3, font.pixelSize() / 6);
    QImage label(QFontMetrics(font).size(0, text) + padding, QImage::Format_ARGB32_Premultiplied);
    label.fill(ground);

    QPainter painter(&label);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(label.rect(), Qt::AlignCenter, text);
    return label;
}

ReceiptLayout_t FitReceipt(const QRectF& styleBox, double margin, double textWidth, const QRectF& picture)
{
    // Never less than the style's width, because std::clamp needs its bounds in order, even for a
    // box that sticks out of the picture.
    const double room = std::max(picture.right() - styleBox.left(), styleBox.width());
    const double width = std::clamp(textWidth + 2 * margin, styleBox.width(), room);
    const double textRoom = width - 2 * margin;
    // For a box at 100 that is 200 wide, margins of 10 and a picture ending at 400, text of 250
    // widens the box to 270 at full size. Text of 400 gets the whole 300, of which 280 are for
    // text, and a scale of 0.7.
    const double scale = textWidth > textRoom && textWidth > 0 ? std::max(textRoom, 0.0) / textWidth : 1.0;
    return {QRectF(styleBox.left(), styleBox.top(), width, styleBox.height()), scale};
}

QPoint LabelMargin(const QSize& picture)
{
    const int margin = 2 + picture.height() / 80;
    return {margin, margin};
}

void CNotes::Draw(QImage& image, const PictureSettings_t& settings, const CameraView_t& camera, Ms time)
{
    if (!HasNotes(settings, camera))
        return;

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawCameraFittings(painter, camera, time);
    DrawPaneFrames(painter, settings);
    if (settings.watermark.bEnabled)
        DrawWatermark(painter, settings.watermark);
    if (!settings.origin.caption.isEmpty())
        DrawCaption(painter, settings.origin.caption, time);
    if (!settings.posChannelId.empty())
        DrawReceipt(painter, settings.posChannelId);
    // HasNotes does not look at showReading, so a hidden reading still gets as far as this.
    if (settings.reading && settings.showReading)
        DrawReading(painter, *settings.reading);
    DrawUserShapes(painter, settings);
    m_alarm.Draw(painter, settings.alarmText, Qt::AlignBottom | Qt::AlignHCenter, AlarmGround);
    m_recording.Draw(painter, settings.recordingMark, Qt::AlignTop | Qt::AlignLeft, AlarmGround);
}

void CNotes::Label_t::Draw(QPainter& painter, const QString& newText, Qt::Alignment corner, const QColor& ground)
{
    if (newText.isEmpty())
        return;
    const QSize size = painter.viewport().size();
    // The ground is not compared, so one label must be drawn with the same ground each time.
    if (newText != text || size != picture)
        *this = {newText, size, MakeLabel(newText, size, ground)};

    const QPoint margin = LabelMargin(size);
    // What is left beside the label and both margins. With 1920 pixels, a label of 300 and margins
    // of 15 it is 1590, so a right-aligned label starts at 1605 and ends 15 short of the edge.
    const QSize room = size - image.size() - 2 * QSize(margin.x(), margin.y());
    const int x = corner & Qt::AlignRight ? room.width() : corner & Qt::AlignHCenter ? room.width() / 2 : 0;
    painter.drawImage(margin + QPoint(x, corner & Qt::AlignBottom ? room.height() : 0), image);
}

void CNotes::DrawCaption(QPainter& painter, const QString& caption, Ms time)
{
    // The time is formatted only when its second changes; between ticks the kept text is passed
    // again, so the label's image is reused too.
    const bool ticked = std::exchange(m_clockSecond, time / Second) != time / Second;
    const QString clock = ticked ? QDateTime::fromMSecsSinceEpoch(time).toString("yyyy-MM-dd HH:mm:ss") : m_clock.text;
    m_clock.Draw(painter, clock, Qt::AlignTop | Qt::AlignRight);
    m_caption.Draw(painter, caption, Qt::AlignBottom | Qt::AlignLeft);
}

void CNotes::DrawWatermark(QPainter& painter, const VideoLogical::Watermark_t& watermark)
{
    const QSize size = painter.viewport().size();
    // Holds every value that MakeWatermark reads from the watermark. One left out would let an old
    // sheet stay on after that value changed.
    const QString key = QString::asprintf("%d %d %d %u %s", watermark.iFontSize, watermark.iOpacityPercent,
                                          watermark.iAngle, watermark.uRgb, watermark.strText.c_str());
    if (key != m_watermark.text || size != m_watermark.picture)
        m_watermark = {key, size, MakeWatermark(watermark, size)};
    painter.drawImage(0, 0, m_watermark.image);
}

} // namespace Media
