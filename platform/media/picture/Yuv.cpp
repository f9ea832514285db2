/*
 * Describes 4:2:0 pictures as three planes, finds parts of them, and turns them into RGB images
 * whose colours can then be adjusted in place. CYuvBuffer::View passes a frame's own planes on
 * when the format allows, and otherwise converts into the buffer that Allocate lays out. Such a
 * picture is therefore valid for only as long as the frame, or until the buffer is used again. The
 * matrix chosen in View travels with the picture and picks the conversion in Paste.
 */
#include "media/picture/Yuv.h"

#include "media/io/FFmpeg.h"

#include <QImage>
#include <QtMath>

#include <libyuv.h>

extern "C" {
#include <libswscale/swscale.h>
}

#include <algorithm>

namespace Media {

namespace {

using VideoLogical::VideoColor_t;

constexpr int RowAlignment = 32;

// Rounds up, so that an odd last column or row still has its colour sample: 5 pixels need 3.
int Half(int size)
{
    return (size + 1) / 2;
}

Plane_t PartOfPlane(const Plane_t& plane, int left, int top, int width, int height)
{
    return {plane.data + std::ptrdiff_t(top) * plane.stride + left, plane.stride, width, height};
}

/// Saturation scales the colour's distance from grey, and hue turns it about the grey axis.
void TurnColours(QImage& image, const VideoColor_t& color)
{
    // In the order of an image's bytes: blue, green, red.
    constexpr double Luma[3] = {0.072, 0.715, 0.213};
    constexpr double QuarterTurn[3][3] = {{0.072, 0.715, -0.787}, {-0.283, 0.140, 0.143}, {0.928, -0.715, -0.213}};
    constexpr double Unit = 64;

    const double saturation = double(color.iSaturation) / VideoColor_t::Neutral;
    const double angle = M_PI * (color.iHue - VideoColor_t::Neutral) / VideoColor_t::Neutral;
    std::int8_t matrix[4][4] = {};
    matrix[3][3] = Unit;
    for (int out = 0; out < 3; ++out) {
        for (int in = 0; in < 3; ++in) {
            // Each row of QuarterTurn adds up to 0 and Luma to 1, so grey stays grey up to
            // rounding, whatever the angle. The matrix holds signed bytes in 64ths, hence the
            // clamp. With a saturation of 0, every row becomes 5, 46, 14 and the three colours
            // come out alike.
            const double chroma = std::cos(angle) * ((in == out) - Luma[in]) + std::sin(angle) * QuarterTurn[out][in];
            matrix[out][in] = std::int8_t(std::clamp(qRound(Unit * (Luma[in] + saturation * chroma)), -128, 127));
        }
    }
    libyuv::ARGBColorMatrix(image.bits(), image.bytesPerLine(), image.bits(), image.bytesPerLine(), matrix[0],
                            image.width(), image.height());
}

void ChangeLevels(QImage& image, const VideoColor_t& color)
{
    constexpr double Grey = 128;
    const double gain = double(color.iContrast) / VideoColor_t::Neutral;
    const double lift = Grey * (color.iBrightness - VideoColor_t::Neutral) / VideoColor_t::Neutral;
    std::uint8_t table[256][4];
    // Contrast spreads the levels about 128 and brightness shifts them: at twice the neutral
    // contrast, level 100 becomes (100 - 128) * 2 + 128 = 72. The results are clamped because a
    // byte would wrap round.
    for (int level = 0; level < 256; ++level)
        std::fill_n(table[level], 4, std::uint8_t(std::clamp(qRound((level - Grey) * gain + Grey + lift), 0, 255)));
    libyuv::RGBColorTable(image.bits(), image.bytesPerLine(), table[0], 0, 0, image.width(), image.height());
}

} // namespace

Yuv_t Yuv_t::Part(const QRectF& part) const
{
    const int width = std::clamp(qRound(part.width() * y.width), 1, y.width);
    const int height = std::clamp(qRound(part.height() * y.height), 1, y.height);
    // Left and top are counted in chroma samples and doubled for the luma, so both start at the
    // same spot: a left edge of 33 gives chroma 16 and luma 32. The width and height are settled
    // first, since they limit how far the part may move.
    const int left = std::clamp(qRound(part.left() * y.width), 0, y.width - width) / 2;
    const int top = std::clamp(qRound(part.top() * y.height), 0, y.height - height) / 2;
    return {PartOfPlane(y, 2 * left, 2 * top, width, height), PartOfPlane(u, left, top, Half(width), Half(height)),
            PartOfPlane(v, left, top, Half(width), Half(height)), matrix};
}

CYuvBuffer::~CYuvBuffer()
{
    sws_freeContext(m_converter);
}

Yuv_t CYuvBuffer::Allocate(const QSize& size, Yuv_t::Matrix_e matrix)
{
    // There is always some room beyond the width, even for a multiple of 32: 1920 pixels get a
    // stride of 1952, and chroma rows half of that.
    const int stride = (size.width() / RowAlignment + 1) * RowAlignment;
    const std::size_t lumaBytes = std::size_t(stride) * size.height();
    const std::size_t chromaBytes = std::size_t(stride / 2) * Half(size.height());
    // The memory grows but never shrinks. Growing may move it, which leaves pictures from earlier
    // calls pointing at freed memory.
    m_bytes.resize(std::max(m_bytes.size(), lumaBytes + 2 * chromaBytes + RowAlignment));

    const Plane_t luma = {m_bytes.data(), stride, size.width(), size.height()};
    const Plane_t blue = {luma.data + lumaBytes, stride / 2, Half(size.width()), Half(size.height())};
    return {luma, blue, {blue.data + chromaBytes, blue.stride, blue.width, blue.height}, matrix};
}

Yuv_t CYuvBuffer::View(const FramePtr& frame)
{
    const auto format = AVPixelFormat(frame->format);
    const int width = frame->width;
    const int height = frame->height;
    auto matrix = frame->colorspace == AVCOL_SPC_BT709 ? Yuv_t::Matrix_e::HighDefinition : Yuv_t::Matrix_e::Standard;

    if (format == AV_PIX_FMT_YUV420P || format == AV_PIX_FMT_YUVJ420P) {
        if (format == AV_PIX_FMT_YUVJ420P || frame->color_range == AVCOL_RANGE_JPEG)
            matrix = Yuv_t::Matrix_e::FullRange;
        return {{frame->data[0], frame->linesize[0], width, height},
                {frame->data[1], frame->linesize[1], Half(width), Half(height)},
                {frame->data[2], frame->linesize[2], Half(width), Half(height)},
                matrix};
    }

    // The context is kept while size and format stay the same; otherwise the old one is freed
    // here, so the result must replace the member even when it is null. The size does not change,
    // only the pixel format.
    m_converter = sws_getCachedContext(m_converter, width, height, format, width, height, AV_PIX_FMT_YUV420P,
                                       SWS_FAST_BILINEAR, nullptr, nullptr, nullptr);
    if (!m_converter)
        return {};
    const Yuv_t copy = Allocate({width, height}, matrix);
    std::uint8_t* const planes[4] = {copy.y.data, copy.u.data, copy.v.data};
    const int strides[4] = {copy.y.stride, copy.u.stride, copy.v.stride};
    sws_scale(m_converter, frame->data, frame->linesize, 0, height, planes, strides);
    return copy;
}

void Paste(const Yuv_t& from, QImage& image, const QPoint& place)
{
    const auto convert = from.matrix == Yuv_t::Matrix_e::FullRange        ? libyuv::J420ToARGB
                         : from.matrix == Yuv_t::Matrix_e::HighDefinition ? libyuv::H420ToARGB
                                                                          : libyuv::I420ToARGB;
    // Nothing is clipped here: the image needs 32-bit pixels and must have room for the whole
    // picture at `place`.
    convert(from.y.data, from.y.stride, from.u.data, from.u.stride, from.v.data, from.v.stride,
            image.scanLine(place.y()) + place.x() * sizeof(QRgb), image.bytesPerLine(), from.y.width, from.y.height);
}

void AdjustColour(QImage& image, const VideoColor_t& color)
{
    // Neutral settings skip their pass over the image. Colours are turned before the levels
    // change, and as both passes clamp, the order affects the result.
    if (color.iSaturation != VideoColor_t::Neutral || color.iHue != VideoColor_t::Neutral)
        TurnColours(image, color);
    if (color.iBrightness != VideoColor_t::Neutral || color.iContrast != VideoColor_t::Neutral)
        ChangeLevels(image, color);
}

} // namespace Media
