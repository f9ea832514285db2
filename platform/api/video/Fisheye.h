#pragma once

#include <cstdint>
#include <vector>

namespace Common {

enum class FISH_MOUNT_MODE { None = 0, Ceiling = 1, Wall = 2, Ground = 3 };

/// How a fisheye picture is laid out. The numbers are stored in fisheye.dat.
enum class FISH_SHOWMODES_BASE {
    Off = 0,
    Original = 2,
    Panorama = 3,
    PanoramaPlusOne = 4,
    DoublePanorama = 5,
    OriginalPlusThree = 6,
    PanoramaPlusThree = 7,
    OriginalPlusEight = 8,
    SingleView = 9,
    FourViews = 10,
};

enum class FISH_VIEW_MODE { Default = 0 };

} // namespace Common

namespace VideoLogical {

/// Where the lens's circle lies, in a picture of the proportions uWidthRatio : uHeightRatio.
struct FisheyeCircle_t
{
    /// Units across the whole picture, on either axis. The radius counts along the shorter one.
    static constexpr int Scale = 8192;

    uint16_t uCentreX = 0;
    uint16_t uCentreY = 0;
    uint16_t uRadius = 0;
    uint32_t uWidthRatio = 0;
    uint32_t uHeightRatio = 0;

    bool IsValid() const { return uCentreX != 0 && uCentreY != 0 && uRadius != 0; }
};

/// Where one pane of a fisheye layout looks, as fisheye.dat keeps it.
struct FisheyeEptz_t
{
    int iCmd = 0;
    int iWinId = 0; ///< the pane's place in FisheyePanes
    int iArg1 = 0;  ///< pan, tilt and field of view, in tenths of a degree
    int iArg2 = 0;
    int iArg3 = 0;
    int iArg4 = 0;
    int iArg5 = 0;
    int iArg6 = 0;
};

/// One pane of a fisheye layout, placed on a grid of GridSize by GridSize.
struct FisheyePane_t
{
    enum class Kind_e { Circle, Panorama, HalfPanorama, View };
    static constexpr int GridSize = 6;

    Kind_e eKind = Kind_e::Circle;
    int iLeft = 0;
    int iTop = 0;
    int iWidth = GridSize;
    int iHeight = GridSize;
};

/// The panes of a layout: what the player draws, and what a menu can draw its icon from.
inline std::vector<FisheyePane_t> FisheyePanes(Common::FISH_SHOWMODES_BASE eMode)
{
    using Mode = Common::FISH_SHOWMODES_BASE;
    constexpr auto Circle = FisheyePane_t::Kind_e::Circle;
    constexpr auto Panorama = FisheyePane_t::Kind_e::Panorama;
    constexpr auto Half = FisheyePane_t::Kind_e::HalfPanorama;
    constexpr auto View = FisheyePane_t::Kind_e::View;

    switch (eMode) {
    case Mode::Off:
        break;
    case Mode::Original:
        return {{Circle, 0, 0, 6, 6}};
    case Mode::Panorama:
        return {{Panorama, 0, 0, 6, 6}};
    case Mode::PanoramaPlusOne:
        return {{Panorama, 0, 0, 6, 2}, {View, 0, 2, 6, 4}};
    case Mode::DoublePanorama:
        return {{Half, 0, 0, 6, 3}, {Half, 0, 3, 6, 3}};
    case Mode::OriginalPlusThree:
        return {{Circle, 0, 0, 3, 3}, {View, 3, 0, 3, 3}, {View, 0, 3, 3, 3}, {View, 3, 3, 3, 3}};
    case Mode::PanoramaPlusThree:
        return {{Panorama, 0, 0, 6, 3}, {View, 0, 3, 2, 3}, {View, 2, 3, 2, 3}, {View, 4, 3, 2, 3}};
    case Mode::OriginalPlusEight:
        return {{Circle, 2, 2, 2, 2}, {View, 0, 0, 2, 2}, {View, 2, 0, 2, 2}, {View, 4, 0, 2, 2}, {View, 4, 2, 2, 2},
                {View, 4, 4, 2, 2},   {View, 2, 4, 2, 2}, {View, 0, 4, 2, 2}, {View, 0, 2, 2, 2}};
    case Mode::SingleView:
        return {{View, 0, 0, 6, 6}};
    case Mode::FourViews:
        return {{View, 0, 0, 3, 3}, {View, 3, 0, 3, 3}, {View, 0, 3, 3, 3}, {View, 3, 3, 3, 3}};
    }
    return {};
}

} // namespace VideoLogical
