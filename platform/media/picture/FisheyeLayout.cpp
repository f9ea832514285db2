/*
 * Works out where each pane of a dewarped fisheye picture looks and which spot of the lens's
 * circle a point in it shows. SetMode builds the panes with their first angles; the mouse and
 * Restore then turn them, and Limit brings the result back into the range that the mount allows.
 * Restore matches entries to panes by index, so the mode must be set before it.
 */
#include "media/picture/FisheyeLayout.h"

#include "media/picture/SplitLayout.h"

#include <QtMath>

#include <algorithm>

namespace Media {

namespace {

using Common::FISH_MOUNT_MODE;
using Kind_e = CFisheyeLayout::Kind_e;

constexpr double FirstFieldOfView = 80;
constexpr double NarrowestView = 15;
constexpr double WidestView = 110;
// One step in multiplies the field of view by this, so 80 degrees become 72.
constexpr double ZoomStep = 0.9;
/// How far a view is turned away from the rim of the circle, at first and at least.
constexpr double FirstDip = 35;
constexpr double LeastDip = 15;
constexpr double PanoramaHeight = 66;
constexpr double WallReach = 60;
// Angles are saved in whole tenths of a degree: 35 degrees as 350.
constexpr double StoredPerDegree = 10;

/// x is east, y up and z north.
struct Ray_t
{
    double x;
    double y;
    double z;
};

// The direction in which a point of a pane looks. It need not have unit length, since Locate uses
// only its angles.
Ray_t RayOf(const CFisheyeLayout::Pane_t& pane, const QPointF& point, double aspect)
{
    const double right = point.x() - 0.5;
    const double up = 0.5 - point.y();
    if (pane.kind != Kind_e::View) {
        // Panoramas are linear in angle: with pan 0 and a field of 180, the right edge looks 90
        // degrees east.
        const double longitude = qDegreesToRadians(pane.pan + right * pane.fieldOfView);
        const double latitude = qDegreesToRadians(pane.tilt + up * PanoramaHeight);
        return {std::cos(latitude) * std::sin(longitude), std::sin(latitude), std::cos(latitude) * std::cos(longitude)};
    }

    // A flat view, on a plane at distance 1. The field of view spans the longer side: 80 degrees
    // give a width of 1.68 at aspect 1 or more, but 0.84 at aspect 0.5, where the height is 1.68.
    const double width = 2 * std::tan(qDegreesToRadians(pane.fieldOfView) / 2) * std::min(aspect, 1.0);
    const double x = right * width;
    const double y = up * width / aspect;
    const double tilt = qDegreesToRadians(pane.tilt);
    const double pan = qDegreesToRadians(pane.pan);
    // Tilt is applied first and pan second, so that panning keeps the horizon level.
    const double ahead = std::cos(tilt) - y * std::sin(tilt);
    return {x * std::cos(pan) + ahead * std::sin(pan), y * std::cos(tilt) + std::sin(tilt),
            ahead * std::cos(pan) - x * std::sin(pan)};
}

} // namespace

QRectF CFisheyeLayout::CircleIn(const QSize& picture) const
{
    constexpr double Scale = VideoLogical::FisheyeCircle_t::Scale;
    const bool known = m_circle.IsValid();
    const QPointF centre = known ? QPointF(m_circle.uCentreX, m_circle.uCentreY) / Scale : QPointF(0.5, 0.5);
    // The radius is a fraction of the shorter side. Without a known circle, 1920x1080 gives a
    // radius of 540 about the centre.
    const double radius = (known ? m_circle.uRadius / Scale : 0.5) * std::min(picture.width(), picture.height());
    return {centre.x() * picture.width() - radius, centre.y() * picture.height() - radius, 2 * radius, 2 * radius};
}

bool CFisheyeLayout::SetMode(FISH_MOUNT_MODE mount, Common::FISH_SHOWMODES_BASE show)
{
    const auto cells = VideoLogical::FisheyePanes(show);
    // Checked before anything changes, so a refused mode leaves the old panes in place.
    if (mount != FISH_MOUNT_MODE::None
        && (cells.empty() || mount < FISH_MOUNT_MODE::Ceiling || mount > FISH_MOUNT_MODE::Ground))
        return false;

    m_mount = mount;
    m_panes.clear();
    m_selected = 0;
    if (mount == FISH_MOUNT_MODE::None)
        return true;

    const bool onWall = mount == FISH_MOUNT_MODE::Wall;
    const double round = onWall ? 180 : 360;
    const double upwards = onWall ? 0 : mount == FISH_MOUNT_MODE::Ground ? 1 : -1;
    for (auto cell = cells.begin(); cell != cells.end(); ++cell) {
        // Panes of one kind share out the way round.
        const auto isAlike = [&](const auto& other) { return other.eKind == cell->eKind; };
        const auto before = double(std::count_if(cells.begin(), cell, isAlike));
        const auto count = double(std::count_if(cells.begin(), cells.end(), isAlike));

        Pane_t pane = {cell->eKind, GridRect(cell->iLeft, cell->iTop, cell->iWidth, cell->iHeight)};
        // Four views on a ceiling start at 0, 90, 180 and 270 degrees, the last of which Limit
        // turns into -90. Two on a wall start at -45 and 45, evenly about straight ahead.
        pane.pan = round * (onWall ? (before + 0.5) / count - 0.5 : before / count);
        // A ceiling panorama is centred on -33 degrees and so reaches from the horizon down to
        // -66.
        pane.tilt = upwards * (pane.kind == Kind_e::View ? FirstDip : PanoramaHeight / 2);
        pane.fieldOfView = pane.kind == Kind_e::View ? FirstFieldOfView : round / count;
        Limit(pane);
        m_panes.push_back(pane);
    }
    return true;
}

QPointF CFisheyeLayout::Locate(const Pane_t& pane, const QPointF& point, double aspect) const
{
    // Turned so that z is the lens's axis and y runs down the picture.
    const Ray_t world = RayOf(pane, point, aspect);
    const Ray_t ray = m_mount == FISH_MOUNT_MODE::Ceiling  ? Ray_t{world.x, -world.z, -world.y}
                      : m_mount == FISH_MOUNT_MODE::Ground ? Ray_t{-world.x, -world.z, world.y}
                                                           : Ray_t{world.x, -world.y, world.z};
    // Keeps the division below valid for a ray along the axis, which lands on the centre.
    const double offAxis = std::max(std::hypot(ray.x, ray.y), 1e-9);
    // The distance from the centre grows evenly with the angle off the axis: 45 degrees give 0.5
    // and 90 give 1, the rim. Anything further round falls outside the circle.
    const double radius = std::atan2(offAxis, ray.z) / M_PI_2;
    return QPointF(ray.x, ray.y) * radius / offAxis;
}

void CFisheyeLayout::Select(const QPointF& point)
{
    // On an edge that two panes share the later one wins; a point outside them all leaves the
    // selection alone.
    for (std::size_t index = 0; index < m_panes.size(); ++index) {
        if (m_panes[index].place.contains(point))
            m_selected = index;
    }
}

void CFisheyeLayout::Drag(const QPointF& moved)
{
    if (!IsOn())
        return;
    Pane_t& pane = m_panes[m_selected];
    if (pane.kind == Kind_e::View)
        pane.tilt += moved.y() / pane.place.height() * pane.fieldOfView / 2;
    // The picture follows the mouse: half a pane to the right takes 40 degrees off the pan of an
    // 80-degree view. A wall panorama stays put.
    if (pane.kind == Kind_e::View || m_mount != FISH_MOUNT_MODE::Wall)
        pane.pan -= moved.x() / pane.place.width() * pane.fieldOfView;
    Limit(pane);
}

void CFisheyeLayout::Zoom(int steps)
{
    if (!IsOn() || m_panes[m_selected].kind != Kind_e::View)
        return;
    m_panes[m_selected].fieldOfView *= std::pow(ZoomStep, steps);
    Limit(m_panes[m_selected]);
}

std::vector<VideoLogical::FisheyeEptz_t> CFisheyeLayout::Save() const
{
    std::vector<VideoLogical::FisheyeEptz_t> entries;
    for (const Pane_t& pane : m_panes) {
        if (pane.kind != Kind_e::Circle) {
            // The id is the pane's index with circles counted in, as Restore expects.
            entries.push_back({0, int(&pane - m_panes.data()), qRound(pane.pan * StoredPerDegree),
                               qRound(pane.tilt * StoredPerDegree), qRound(pane.fieldOfView * StoredPerDegree)});
        }
    }
    return entries;
}

void CFisheyeLayout::Restore(const std::vector<VideoLogical::FisheyeEptz_t>& entries)
{
    for (const VideoLogical::FisheyeEptz_t& entry : entries) {
        if (entry.iWinId < 0 || entry.iWinId >= int(m_panes.size()))
            continue;
        Pane_t& pane = m_panes[entry.iWinId];
        pane.pan = entry.iArg1 / StoredPerDegree;
        // A panorama takes back only its pan; SetMode has fixed the rest.
        if (pane.kind == Kind_e::View) {
            pane.tilt = entry.iArg2 / StoredPerDegree;
            pane.fieldOfView = entry.iArg3 / StoredPerDegree;
        }
        Limit(pane);
    }
}

void CFisheyeLayout::Limit(Pane_t& pane) const
{
    const bool onWall = m_mount == FISH_MOUNT_MODE::Wall;
    // A wall mount stops at its reach, while the others can turn round without end, wrapped into
    // -180 to 180.
    pane.pan = onWall ? std::clamp(pane.pan, -WallReach, WallReach) : std::remainder(pane.pan, 360);
    if (pane.kind != Kind_e::View)
        return;

    pane.fieldOfView = std::clamp(pane.fieldOfView, NarrowestView, WidestView);
    if (onWall)
        pane.tilt = std::clamp(pane.tilt, -WallReach, WallReach);
    else if (m_mount == FISH_MOUNT_MODE::Ground)
        pane.tilt = std::clamp(pane.tilt, LeastDip, 90.0);
    else
        pane.tilt = std::clamp(pane.tilt, -90.0, -LeastDip);
}

} // namespace Media
