#pragma once

#include "media/picture/Yuv.h"

#include <QSize>

#include <array>
#include <cstdint>
#include <vector>

namespace Media {

/// The tables that take one size of plane to another.
namespace Scaling {

/// How eight neighbouring pixels of a row are made from up to four pixels each, within the 32 that follow `first`:
/// in the order in which the processor's byte shuffle and multiply-add take them, the picks of the taps (the first
/// two of each pixel from each half of the 32, then the last two) and their weights side by side.
struct alignas(16) ColumnGroup_t
{
    std::array<std::array<std::int8_t, 16>, 4> picks{}; ///< first pair from the low and the high half, then second
    std::array<std::array<std::int8_t, 16>, 2> weights{};
    int first = 0;
};

/// The rows that make one row, `count` from `first` on, with their weights in `RowWeights` from `weight` on.
struct RowTaps_t
{
    int first = 0;
    int count = 0;
    std::size_t weight = 0;
};

struct Filter_t
{
    QSize from;
    QSize to;
    std::vector<ColumnGroup_t> columns;
    std::vector<RowTaps_t> rows;
    std::vector<std::uint16_t> rowWeights;
    /// False when a pixel takes more columns than four, which only a picture stretched to another shape does.
    bool usable = true;
    /// True when each pixel takes two columns at most, from the 16 bytes after its group's first.
    bool narrow = true;
    /// The first picks and weights of all groups one after another, for the instructions that take two groups at once.
    std::vector<std::int8_t> narrowPicks;
    std::vector<std::int8_t> narrowWeights;
};

} // namespace Scaling

/// Scales pictures to the size of a window. It keeps its buffers and filters, so each thread needs its own.
///
/// A strong downscale, such as a 1080p stream in a cell of a 16-window wall, is first reduced by whole halvings with a
/// box filter: one fast pass over the source in which every pixel counts, so that fine detail turns grey rather than
/// into moiré. What remains of the factor, below two, goes through a filter that is worked out once for each pair of
/// sizes: each pixel is the mean of the area that it covers, so a factor just above a power of two costs no sharpness.
/// An enlargement goes through the same filter with a pixel's reach, which makes it bilinear.
class CScaler
{
public:
    void Scale(const Yuv_t& from, const Yuv_t& to);

private:
    void ScalePlane(Plane_t from, const Plane_t& to);
    /// Returns the last plane written, which is `to` when the halvings reach its size.
    Plane_t Reduce(Plane_t from, const Plane_t& to);
    void Finish(const Plane_t& from, const Plane_t& to);
    const Scaling::Filter_t& FilterFor(const QSize& from, const QSize& to);

    std::array<std::vector<std::uint8_t>, 2> m_reduced;
    std::vector<std::uint8_t> m_row;
    /// The most recently used first: a wall of one stream size needs one for the luma and one for the chroma.
    std::vector<Scaling::Filter_t> m_filters;
};

} // namespace Media
