#pragma once

#include "media/scenes/Scene.h"

#include <QPainter>

namespace Studio {

using Media::Spot_t;

/// An interval along one axis, in metres.
struct Range_t
{
    double from = 0;
    double to = 0;
};

/// Paints things of the world as a scene's lens sees them. What is painted later covers what was painted before.
class CStage
{
public:
    CStage(const Media::Scene_t& scene, QImage& canvas);

    QPainter& Painter() { return m_painter; }
    QPointF At(const Spot_t& spot) const;
    QRectF InPixels(const QRectF& fractions) const;

    void Face(const std::vector<Spot_t>& corners, const QBrush& brush);
    /// Level, facing the camera, and running away from it.
    void Floor(Range_t x, Range_t z, const QBrush& brush, double y = 0);
    void Wall(Range_t x, Range_t y, double z, const QBrush& brush);
    void SideWall(double x, Range_t y, Range_t z, const QBrush& brush);
    /// The sides that the camera sees, shaded.
    void Box(Range_t x, Range_t y, Range_t z, const QColor& colour);
    /// A board that faces the camera.
    void Sign(Range_t x, Range_t y, double z, const QString& text, const QColor& ground, const QColor& ink);
    /// A disc that faces the camera.
    void Blob(const Spot_t& centre, double radius, const QBrush& brush);

    void Sky();
    /// A colour that grows paler towards the horizon.
    QBrush Hazy(const QColor& colour) const;
    /// Darkens the corners as a lens does; blacks out what lies outside a fisheye's circle.
    void Vignette();

    void Vehicle(const Media::Actor_t& actor, const Media::Pose_t& pose);
    void Person(const Media::Actor_t& actor, const Media::Pose_t& pose, Media::Ms time);

private:
    const Media::Scene_t& m_scene;
    QPainter m_painter;
};

/// Everything of a scene that stands still.
void PaintBackdrop(const Media::Scene_t& scene, QImage& canvas);
/// Everything that does not, over the backdrop.
void PaintAction(const Media::Scene_t& scene, int frameNumber, QImage& canvas);

} // namespace Studio
