#pragma once

#include "media/io/Packet.h"
#include "media/picture/Remap.h"

#include <QRect>

class QImage;
struct SwsContext;

namespace Media {

/// A 4:2:0 picture, or a part of one, in memory that somebody else owns.
struct Yuv_t
{
    enum class Matrix_e { Standard, HighDefinition, FullRange };

    Plane_t y;
    Plane_t u;
    Plane_t v;
    Matrix_e matrix = Matrix_e::Standard;

    QSize Size() const { return {y.width, y.height}; }
    /// The part is given in fractions. It is moved onto even pixels and kept inside the picture.
    Yuv_t Part(const QRectF& part) const;
};

/// Memory for a picture, used again and again.
class CYuvBuffer
{
public:
    CYuvBuffer() = default;
    CYuvBuffer(const CYuvBuffer&) = delete;
    CYuvBuffer& operator=(const CYuvBuffer&) = delete;
    ~CYuvBuffer();

    Yuv_t Allocate(const QSize& size, Yuv_t::Matrix_e matrix);
    /// The frame's own memory when it is 4:2:0 already; else a converted copy, or an empty picture.
    Yuv_t View(const FramePtr& frame);

private:
    std::vector<std::uint8_t> m_bytes;
    SwsContext* m_converter = nullptr;
};

/// Converts into an RGB32 image, with the top-left corner at `place`.
void Paste(const Yuv_t& from, QImage& image, const QPoint& place);
void AdjustColour(QImage& image, const VideoLogical::VideoColor_t& color);

} // namespace Media
