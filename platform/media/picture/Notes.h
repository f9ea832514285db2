#pragma once

#include "media/picture/PictureSettings.h"

#include <QColor>
#include <QImage>

class QPainter;

namespace Media {

inline const QColor LabelGround(0, 0, 0, 110);

/// White text on a translucent ground, in a size that suits the picture.
QImage MakeLabel(const QString& text, const QSize& picture, const QColor& ground = LabelGround);
/// How far labels keep from the picture's edges.
QPoint LabelMargin(const QSize& picture);

/// Where a receipt is drawn, and how much smaller than its usual size its text must be to fit.
struct ReceiptLayout_t
{
    QRectF box;
    double textScale = 1;
};

/// The style's box widens to the right, as far as the picture allows, until the widest line fits between its margins;
/// what then still does not fit is drawn smaller. A box is never made narrower than the style's.
ReceiptLayout_t FitReceipt(const QRectF& styleBox, double margin, double textWidth, const QRectF& picture);

/// Draws the texts and marks that lie over the picture. Laying out text is slow, so each label is kept until it
/// changes.
class CNotes
{
public:
    void Draw(QImage& image, const PictureSettings_t& settings, const CameraView_t& camera, Ms time);

private:
    struct Label_t
    {
        QString text;
        QSize picture;
        QImage image;

        void Draw(QPainter& painter, const QString& newText, Qt::Alignment corner, const QColor& ground = LabelGround);
    };

    void DrawCaption(QPainter& painter, const QString& caption, Ms time);
    void DrawWatermark(QPainter& painter, const VideoLogical::Watermark_t& watermark);

    Label_t m_caption;
    Label_t m_clock;
    Label_t m_alarm;
    Label_t m_recording;
    Label_t m_watermark;
    Ms m_clockSecond = -1;
};

} // namespace Media
