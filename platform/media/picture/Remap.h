#pragma once

#include <cstdint>
#include <vector>

namespace Media {

/// One plane of a picture, in memory that somebody else owns.
struct Plane_t
{
    std::uint8_t* data = nullptr;
    int stride = 0;
    int width = 0;
    int height = 0;
};

/// Where every Step-th pixel of a picture is taken from. Those between are interpolated, so a new view costs
/// a few thousand sines instead of millions and can follow the mouse.
struct Mesh_t
{
    static constexpr int Step = 16;

    struct Node_t
    {
        float x = 0;
        float y = 0;
    };

    int columns = 0;
    std::vector<Node_t> nodes; ///< row by row, reaching past the last pixel
};

/// `subsampling` is 2 for a plane that has half the size that the mesh was made for.
void Remap(const Plane_t& from, const Plane_t& to, const Mesh_t& mesh, int subsampling);

} // namespace Media
