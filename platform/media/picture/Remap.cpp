/*
 * Warps one plane of a picture through a coarse mesh of source positions. Each output row blends
 * the mesh rows above and below it, then walks from node to node in equal integer steps. Positions
 * are read bilinearly from four source pixels, so they are clamped to leave a right and a lower
 * neighbour.
 */
#include "media/picture/Remap.h"

#include <algorithm>

namespace Media {

namespace {

// Positions are fixed-point numbers.
constexpr int FractionBits = 12;
constexpr int One = 1 << FractionBits;

struct Position_t
{
    int x;
    int y;
};

std::uint8_t Sample(const Plane_t& plane, const Position_t& at)
{
    const std::uint8_t* upper = plane.data + (at.y >> FractionBits) * plane.stride + (at.x >> FractionBits);
    const std::uint8_t* lower = upper + plane.stride;
    const int right = at.x & (One - 1);
    // Eight bits are kept: 255 * 4096 * 256 fits an int, while all twelve would overflow it.
    const int down = (at.y & (One - 1)) >> 4;
    const int above = upper[0] * One + (upper[1] - upper[0]) * right;
    const int below = lower[0] * One + (lower[1] - lower[0]) * right;
    return std::uint8_t((above * 256 + (below - above) * down) >> (FractionBits + 8));
}

} // namespace

void Remap(const Plane_t& from, const Plane_t& to, const Mesh_t& mesh, int subsampling)
{
    if (from.width < 2 || from.height < 2)
        return;

    const int step = Mesh_t::Step / subsampling;
    // Kept inside the plane at the nodes, and so everywhere between them.
    const auto fixed = [subsampling](float value, int size) {
        // For 100 pixels the largest result is 99 * 4096 - 1, whose whole part is 98, so pixel 99
        // remains as the neighbour.
        return int(std::clamp(double(value) / subsampling * One, 0.0, (size - 1.0) * One - 1));
    };

    for (int y = 0; y < to.height; ++y) {
        const Mesh_t::Node_t* above = &mesh.nodes[std::size_t(y / step) * mesh.columns];
        const Mesh_t::Node_t* below = above + mesh.columns;
        const float down = float(y % step) / float(step);
        const auto edge = [&](int column) -> Position_t {
            return {fixed(above[column].x + (below[column].x - above[column].x) * down, from.width),
                    fixed(above[column].y + (below[column].y - above[column].y) * down, from.height)};
        };

        std::uint8_t* row = to.data + std::size_t(y) * to.stride;
        Position_t next = edge(0);
        for (int x = 0, column = 1; x < to.width; ++column) {
            Position_t at = next;
            next = edge(column);
            // Division truncates toward zero, so the walk never passes the next node, and
            // restarting there keeps the remainder from adding up.
            const Position_t advance = {(next.x - at.x) / step, (next.y - at.y) / step};
            for (const int end = std::min(x + step, to.width); x < end; ++x) {
                row[x] = Sample(from, at);
                at = {at.x + advance.x, at.y + advance.y};
            }
        }
    }
}

} // namespace Media
