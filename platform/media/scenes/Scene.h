#pragma once

#include "media/Time.h"

#include <QColor>
#include <QPolygonF>
#include <QRectF>

#include <optional>
#include <string>
#include <vector>

// What the sample cameras watch. The studio films these scenes at build time, and the player reads the same
// scripts to know where everybody is, as a real camera's analysis would tell it.
namespace Media {

/// Every scene repeats after this long, counted from 1970, so live video and records of one moment agree.
inline constexpr Ms SceneLength = 10 * Second;

/// Metres: x to the right of the camera, y above the ground, z away from the camera.
struct Spot_t
{
    double x = 0;
    double y = 0;
    double z = 0;
};

struct Lens_t
{
    double height = 3;    ///< above the ground
    double horizon = 0.3; ///< fraction of the picture's height
    double focal = 0.9;   ///< in picture widths
    bool fisheye = false; ///< looks straight down and sees 180 degrees
};

enum class ActorKind_e { Person, Car, Van };

struct Waypoint_t
{
    double second = 0; ///< may run past the scene's end, into its next round
    double x = 0;
    double z = 0;
};

/// Somebody or something that is seen from the first waypoint to the last; always, when there is only one.
struct Actor_t
{
    ActorKind_e kind = ActorKind_e::Person;
    QRgb colour = 0;
    std::vector<Waypoint_t> path;
    const char* plate = "";
};

/// An actor at one moment.
struct Pose_t
{
    Spot_t spot;
    bool moving = false;
    bool sideways = false; ///< heading across the picture
    int heading = -1;      ///< along that axis; -1 is to the left, or towards the camera
};

/// An actor as the camera sees it, in fractions of the picture.
struct Target_t
{
    int id = 0;
    const Actor_t* actor = nullptr;
    QRectF box;
    QRectF face; ///< null for a vehicle

    bool IsPerson() const { return actor->kind == ActorKind_e::Person; }
};

struct Scene_t
{
    std::string name;
    QSize size;
    int framesPerSecond = 0;
    Lens_t lens;
    std::vector<Actor_t> actors;
    std::vector<Spot_t> tripwire;
    std::vector<Spot_t> zone;

    /// In fractions of the picture.
    QPointF Project(const Spot_t& spot) const;
    QPolygonF Project(const std::vector<Spot_t>& spots) const;
    /// Those in view, the farthest first.
    std::vector<Target_t> TargetsAt(Ms time) const;
};

const std::vector<Scene_t>& Scenes();
/// Null for an unknown name.
const Scene_t* FindScene(const std::string& name);

std::optional<Pose_t> PoseAt(const Actor_t& actor, Ms time);
/// Width (x), height (y) and length (z) when heading towards the camera.
Spot_t ExtentOf(ActorKind_e kind);
/// A head's centre and radius, in heights of its person.
inline constexpr double HeadCentre = 0.925;
inline constexpr double HeadRadius = 0.075;

/// Stream 1 has the scene's size; stream 2 is 640 and stream 3 is 320 pixels wide.
inline constexpr int SceneStreams = 3;
QSize ClipSize(const Scene_t& scene, int stream);
std::string ClipFileName(const Scene_t& scene, int stream);

/// The scene "pattern": a grid of plain colours, and across its middle the frame's number in binary.
namespace TestPattern {
inline constexpr int GridSize = 4;
inline constexpr int NumberBits = 8;
QColor CellColour(int column, int row);
/// In fractions of the picture. White stands for 1.
QRectF BitRect(int bit);
} // namespace TestPattern

} // namespace Media
