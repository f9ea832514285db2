/*
 * Works out where the actors of a scripted scene are at a given time and where they appear in the
 * picture. TargetsAt asks PoseAt for each actor's place on its path, then projects its extent to a
 * box and, for a person, a face. Picture positions are fractions of width and height, with y
 * pointing down, so they fit a clip of any size. The remaining functions find a scene by name,
 * give the size and file name of its clips, and lay out the test pattern. Nothing here keeps
 * state, so the same time gives the same targets.
 */
#include "media/scenes/Scene.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Media {

namespace {

constexpr double NearestDepth = 0.2;

QRectF BoxOf(const Scene_t& scene, const Actor_t& actor, const Pose_t& pose)
{
    Spot_t extent = ExtentOf(actor.kind);
    // Extents are given for travel along z. A car going sideways is 4.3 long in x and 1.8 deep in
    // z.
    if (pose.sideways && actor.kind != ActorKind_e::Person)
        std::swap(extent.x, extent.z);

    std::vector<Spot_t> corners;
    for (const double x : {-0.5, 0.5}) {
        for (const double z : {-0.5, 0.5}) {
            for (const double y : {0.0, extent.y})
                corners.push_back({pose.spot.x + x * extent.x, y, pose.spot.z + z * extent.z});
        }
    }
    return scene.Project(corners).boundingRect();
}

QRectF FaceOf(const Scene_t& scene, const Pose_t& pose)
{
    const QPointF feet = scene.Project(pose.spot);
    const QPointF up = scene.Project(Spot_t{pose.spot.x, ExtentOf(ActorKind_e::Person).y, pose.spot.z}) - feet;
    const double aspect = double(scene.size.width()) / scene.size.height();
    // A fraction of the width and one of the height differ in length, so x is converted to heights
    // before measuring and back again in half. Following the projected body line also suits a
    // fisheye, where up points outwards from the centre.
    const double radius = std::hypot(up.x() * aspect, up.y()) * HeadRadius * 1.15;
    const QPointF half(radius / aspect, radius);
    return {feet + up * HeadCentre - half, feet + up * HeadCentre + half};
}

} // namespace

QPointF Scene_t::Project(const Spot_t& spot) const
{
    const double drop = lens.height - spot.y;
    if (lens.fisheye) {
        // The lower limit avoids 0 / 0 for a spot right under the camera, which lands in the
        // centre.
        const double distance = std::max(std::hypot(spot.x, spot.z), 1e-9);
        // The angle from straight down sets the radius, 90 degrees reaching 0.5. With the lens 3
        // above the ground, a spot at x 0, z 3 is at 45 degrees and lands at (0.5, 0.25).
        const double radius = std::atan2(distance, drop) / M_PI;
        return {0.5 + radius * spot.x / distance, 0.5 - radius * spot.z / distance};
    }
    // Depth is limited so that a corner beside or behind the camera neither divides by zero nor
    // flips over.
    const double scale = lens.focal / std::max(spot.z, NearestDepth);
    // The focal length counts in picture widths, so y needs the aspect ratio: with focal 1, z 10
    // and drop 3 in a 16:9 picture, the point lies 0.53 below the horizon.
    return {0.5 + scale * spot.x, lens.horizon + scale * drop * size.width() / size.height()};
}

QPolygonF Scene_t::Project(const std::vector<Spot_t>& spots) const
{
    QPolygonF points;
    for (const Spot_t& spot : spots)
        points << Project(spot);
    return points;
}

std::vector<Target_t> Scene_t::TargetsAt(Ms time) const
{
    // Farthest first, so that drawing in this order lets near actors cover far ones.
    std::multimap<double, Target_t, std::greater<>> byDistance;
    for (const Actor_t& actor : actors) {
        const std::optional<Pose_t> pose = PoseAt(actor, time);
        if (!pose)
            continue;

        // The number is the actor's place in the list plus one, so it stays the same from frame to
        // frame. The pointer leads into this scene, which must outlive the target.
        Target_t target = {int(&actor - actors.data()) + 1, &actor, {}, {}};
        target.box = BoxOf(*this, actor, *pose) & QRectF(0, 0, 1, 1);
        if (target.IsPerson())
            target.face = FaceOf(*this, *pose);
        if (!target.box.isEmpty())
            byDistance.emplace(lens.fisheye ? std::hypot(pose->spot.x, pose->spot.z) : pose->spot.z, target);
    }

    std::vector<Target_t> targets;
    for (const auto& [distance, target] : byDistance)
        targets.push_back(target);
    return targets;
}

const Scene_t* FindScene(const std::string& name)
{
    const auto found =
        std::find_if(Scenes().begin(), Scenes().end(), [&name](const Scene_t& scene) { return scene.name == name; });
    return found == Scenes().end() ? nullptr : &*found;
}

std::optional<Pose_t> PoseAt(const Actor_t& actor, Ms time)
{
    const std::vector<Waypoint_t>& path = actor.path;
    // A path needs at least one waypoint; with just one, the actor stands there at all times.
    if (path.size() == 1)
        return Pose_t{{path.front().x, 0, path.front().z}};

    // The second remainder brings negative times into the loop as well.
    double second = double((time % SceneLength + SceneLength) % SceneLength) / Second;
    if (second < path.front().second)
        second += double(SceneLength) / Second;

    Pose_t pose;
    for (auto to = path.begin() + 1; to != path.end(); ++to) {
        const Waypoint_t& from = *(to - 1);
        const double dx = to->x - from.x;
        const double dz = to->z - from.z;
        // Whoever stops keeps facing the way they came.
        pose.moving = dx != 0 || dz != 0;
        if (pose.moving) {
            pose.sideways = std::abs(dx) > std::abs(dz);
            pose.heading = (pose.sideways ? dx : dz) > 0 ? 1 : -1;
        }
        if (second <= to->second) {
            // Waypoints have to be in rising order of time. Going from x 0 at second 2 to x 4 at
            // second 6, second 3 gives a part of 0.25 and x 1.
            const double part = (second - from.second) / (to->second - from.second);
            pose.spot = {from.x + part * dx, 0, from.z + part * dz};
            return pose;
        }
    }
    // Past its last waypoint the actor is out of the scene until the loop comes round.
    return std::nullopt;
}

Spot_t ExtentOf(ActorKind_e kind)
{
    switch (kind) {
    case ActorKind_e::Car:
        return {1.8, 1.45, 4.3};
    case ActorKind_e::Van:
        return {2.0, 2.2, 5.2};
    case ActorKind_e::Person:
        break;
    }
    return {0.7, 1.75, 0.1};
}

QSize ClipSize(const Scene_t& scene, int stream)
{
    constexpr int SubStreamWidth = 640;
    if (stream <= 1)
        return scene.size;
    const int width = SubStreamWidth / (stream - 1);
    // Multiplying before dividing keeps the proportions: a 1920x1080 scene gives 640x360 for
    // stream 2 and 320x180 for stream 3.
    return {width, scene.size.height() * width / scene.size.width()};
}

std::string ClipFileName(const Scene_t& scene, int stream)
{
    // Numbers out of range fall back to the nearest stream, so 0 names the same file as 1.
    return scene.name + '-' + std::to_string(std::clamp(stream, 1, SceneStreams)) + ".mkv";
}

QColor TestPattern::CellColour(int column, int row)
{
    constexpr int Darkest = 40;
    constexpr int Step = 56;
    // Red tells the column and green the row. Both must stay within 0 to 3, since 4 would give
    // 264, beyond the 255 a colour can hold.
    return {Darkest + Step * column, Darkest + Step * row, (column + row) % 2 ? 70 : 170};
}

QRectF TestPattern::BitRect(int bit)
{
    // Bit 0 is the rightmost, as in a written binary number, in a band across the middle of the
    // picture.
    return {double(NumberBits - 1 - bit) / NumberBits, 0.47, 1.0 / NumberBits, 0.06};
}

} // namespace Media
