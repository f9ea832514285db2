/*
 * Paints a scene's analysis onto a picture: rules, heat, trails, boxes and counts, as the settings
 * ask. WantsAnalysis tells whether there is anything to paint, and DrawAnalysis then makes a
 * painter for that one picture and time. The targets are looked up once, and the steps share them
 * together with the transform from scene to image.
 */
#include "media/picture/Analysis.h"

#include "base/SdkSettings.h"
#include "media/picture/Notes.h"
#include "media/scenes/Scene.h"

#include <QPainter>

#include <algorithm>

namespace Media {

namespace {

using VideoLogical::IvsOverlay_e;

// These are part of the video, and so do not follow the skin.
const QColor RuleColour(0x3D, 0xA5, 0xFF);
const QColor BrokenRuleColour(0xFF, 0x45, 0x3A);
const QColor PersonColour(0x3D, 0xDC, 0x84);
const QColor VehicleColour(0xFF, 0xC8, 0x3D);
constexpr int AreaAlpha = 60;
constexpr Ms TrailLength = 2 * Second;
// With these two values a trail has at most 11 points, from age 0 to 2000.
constexpr Ms TrailStep = 200;

/// The analysis of one picture.
class CAnalysisPainter
{
public:
    // The scene must not be null, which WantsAnalysis checks, and the settings are held by
    // reference, so they must outlive the painter. Lines grow with the picture: 2.7 pixels at a
    // height of 1080, and 1 pixel at 400 or less.
    CAnalysisPainter(QImage& image, const PictureSettings_t& settings, const QTransform& sceneToImage, Ms time)
        : m_painter(&image),
          m_settings(settings),
          m_scene(*settings.origin.scene),
          m_toImage(sceneToImage),
          m_time(time),
          m_targets(m_scene.TargetsAt(time)),
          m_lineWidth(std::max(1.0, image.height() / 400.0))
    {
        m_painter.setRenderHint(QPainter::Antialiasing);
        // In a split picture, the clip keeps heat and wide lines from running over the edge of the
        // scene's part.
        if (settings.split.IsOn())
            m_painter.setClipRect(sceneToImage.mapRect(WholePicture));
    }

    void Draw()
    {
        // Later steps paint over earlier ones, so the rules lie at the bottom and the counts on
        // top.
        DrawRules();
        for (const Target_t& target : m_targets) {
            if (m_settings.crowdMap && target.IsPerson())
                DrawHeat(target);
            if (Shows(IvsOverlay_e::Trajectory) && m_settings.tracks)
                DrawTrail(target);
            DrawBoxes(target);
        }
        DrawCounts();
    }

private:
    bool Shows(IvsOverlay_e overlay) const { return m_settings.overlays.count(overlay) > 0; }
    void UsePen(const QColor& colour, double weight = 1) { m_painter.setPen(QPen(colour, m_lineWidth * weight)); }
    // Two steps: the scene projects the spot into its picture, and the transform then takes it to
    // image pixels.
    QPointF FeetOf(const Pose_t& pose) const { return m_toImage.map(m_scene.Project(pose.spot)); }
    static QColor ColourOf(const Target_t& target) { return target.IsPerson() ? PersonColour : VehicleColour; }

    void DrawRules()
    {
        const QPolygonF zone = m_toImage.map(m_scene.Project(m_scene.zone));
        // A target is in the zone when its feet are, tested in image pixels against the projected
        // polygon; a box that merely overlaps the zone does not count. One target is enough,
        // person or vehicle.
        const bool entered = std::any_of(m_targets.begin(), m_targets.end(), [&](const Target_t& target) {
            return zone.containsPoint(FeetOf(*PoseAt(*target.actor, m_time)), Qt::OddEvenFill);
        });
        QColor colour = entered ? BrokenRuleColour : RuleColour;

        if (Shows(IvsOverlay_e::Rule)) {
            // The tripwire keeps the plain rule colour even when the zone has been entered.
            UsePen(RuleColour);
            m_painter.drawPolyline(m_toImage.map(m_scene.Project(m_scene.tripwire)));
            UsePen(colour);
            m_painter.drawPolygon(zone);
        }
        if (Shows(IvsOverlay_e::Area)) {
            colour.setAlpha(AreaAlpha);
            m_painter.setPen(Qt::NoPen);
            m_painter.setBrush(colour);
            m_painter.drawPolygon(zone);
            // Without this reset the boxes drawn later would be filled as well.
            m_painter.setBrush(Qt::NoBrush);
        }
    }

    void DrawHeat(const Target_t& target)
    {
        const QRectF box = m_toImage.mapRect(target.box);
        // The longer side of the box is the radius: a box of 40 by 100 gives a square of 200 by
        // 200 around its centre. The last colour stop is fully transparent, so the square's
        // corners do not show.
        const double radius = std::max(box.width(), box.height());
        QRadialGradient heat(box.center(), radius);
        heat.setStops({{0, {255, 40, 0, 150}}, {0.5, {255, 220, 0, 90}}, {1, {0, 120, 255, 0}}});
        m_painter.fillRect(QRectF(box.center() - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)), heat);
    }

    void DrawTrail(const Target_t& target)
    {
        QPolygonF trail;
        for (Ms age = 0; age <= TrailLength; age += TrailStep) {
            // Goes back in time from now. At the first moment without a pose the trail ends, so a
            // target that has just appeared has a short one.
            const std::optional<Pose_t> pose = PoseAt(*target.actor, m_time - age);
            if (!pose)
                break;
            trail << FeetOf(*pose);
        }
        UsePen(ColourOf(target));
        m_painter.drawPolyline(trail);
    }

    void DrawBoxes(const Target_t& target)
    {
        const bool tracked = target.id == m_settings.trackedTarget;
        const bool moving = Shows(IvsOverlay_e::MovixBox) && PoseAt(*target.actor, m_time)->moving;
        UsePen(tracked ? BrokenRuleColour : ColourOf(target), tracked ? 2 : 1);
        // The tracked target gets its box whatever the overlays say, in the broken-rule colour and
        // at double width. The face box below uses the same pen.
        if (tracked || moving || m_settings.markAllTargets || Shows(IvsOverlay_e::Box))
            m_painter.drawRect(m_toImage.mapRect(target.box));
        if (target.IsPerson() && Shows(IvsOverlay_e::FaceFeature))
            m_painter.drawRect(m_toImage.mapRect(target.face));
    }

    void DrawCounts()
    {
        if (!m_settings.crowdMap && !m_settings.vehicleDensity)
            return;

        const auto people = std::count_if(m_targets.begin(), m_targets.end(), std::mem_fn(&Target_t::IsPerson));
        const Common::DrawConfig_t labels = Common::GetSdkSettings().draw;
        QStringList lines;
        if (m_settings.crowdMap)
            lines << QString::fromStdString(labels.strTotalPeople + ": " + std::to_string(people));
        // Whatever is not a person counts as a vehicle.
        if (m_settings.vehicleDensity)
            lines << QString::fromStdString(labels.strTotalVehicles + ": " + std::to_string(m_targets.size() - people));

        const QRect picture = m_painter.viewport();
        const QImage label = MakeLabel(lines.join('\n'), picture.size());
        // QRect's bottomRight is the last pixel inside, so both sides are one less than the size
        // and the difference is exact: in a width of 1920, a label of 200 starts at 1919 - 199 =
        // 1720, before the margin is taken off.
        m_painter.drawImage(picture.bottomRight() - label.rect().bottomRight() - LabelMargin(picture.size()), label);
    }

    QPainter m_painter;
    const PictureSettings_t& m_settings;
    const Scene_t& m_scene;
    const QTransform m_toImage;
    const Ms m_time;
    const std::vector<Target_t> m_targets;
    const double m_lineWidth;
};

} // namespace

bool WantsAnalysis(const PictureSettings_t& settings)
{
    // A scene and the analysis switch are both required, and then one thing to draw is enough. A
    // tracked target of 0 means none.
    return settings.origin.scene && settings.analysis
           && (!settings.overlays.empty() || settings.crowdMap || settings.vehicleDensity || settings.markAllTargets
               || settings.trackedTarget != 0);
}

void DrawAnalysis(QImage& image, const PictureSettings_t& settings, const QTransform& sceneToImage, Ms time)
{
    // The painter object lives only for this statement, so painting on the image has ended when
    // the function returns.
    CAnalysisPainter(image, settings, sceneToImage, time).Draw();
}

} // namespace Media
