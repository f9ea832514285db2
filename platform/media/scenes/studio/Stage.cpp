/*
 * Draws solid-looking things, measured in metres, onto a flat picture. Face projects corners
 * through the scene's lens and fills the outline; Floor, Wall and SideWall feed it rectangles, and
 * Box, Sign and Vehicle are built from those. Nothing records depth, so whoever calls has to paint
 * from far to near. One painter is shared by all methods and normally has no pen, so code that
 * sets a pen or a transform has to put it back.
 */
#include "media/scenes/studio/Stage.h"

#include <QPainterPath>

#include <cmath>

namespace Studio {

namespace {

const QColor Glass(0x27, 0x35, 0x42);
const QColor Tyre(0x17, 0x18, 0x1A);
const QColor Shadow(0, 0, 0, 70);

Range_t Sorted(double a, double b)
{
    return {std::min(a, b), std::max(a, b)};
}

} // namespace

CStage::CStage(const Media::Scene_t& scene, QImage& canvas) : m_scene(scene), m_painter(&canvas)
{
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setPen(Qt::NoPen);
}

QPointF CStage::At(const Spot_t& spot) const
{
    const QPointF point = m_scene.Project(spot);
    return {point.x() * m_scene.size.width(), point.y() * m_scene.size.height()};
}

QRectF CStage::InPixels(const QRectF& fractions) const
{
    return QTransform::fromScale(m_scene.size.width(), m_scene.size.height()).mapRect(fractions);
}

// Corners have to go round the outline. Each edge adds its start but not its end, which the next
// edge supplies, and the modulo joins the last corner to the first. Four corners give 4 points
// with a normal lens and 96 with a fisheye.
void CStage::Face(const std::vector<Spot_t>& corners, const QBrush& brush)
{
    // A fisheye bends straight edges.
    const int steps = m_scene.lens.fisheye ? 24 : 1;
    QPolygonF outline;
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const Spot_t& a = corners[index];
        const Spot_t& b = corners[(index + 1) % corners.size()];
        for (int step = 0; step < steps; ++step) {
            const double part = double(step) / steps;
            outline << At({a.x + part * (b.x - a.x), a.y + part * (b.y - a.y), a.z + part * (b.z - a.z)});
        }
    }
    m_painter.setBrush(brush);
    m_painter.drawPolygon(outline);
}

void CStage::Floor(Range_t x, Range_t z, const QBrush& brush, double y)
{
    Face({{x.from, y, z.from}, {x.to, y, z.from}, {x.to, y, z.to}, {x.from, y, z.to}}, brush);
}

void CStage::Wall(Range_t x, Range_t y, double z, const QBrush& brush)
{
    Face({{x.from, y.from, z}, {x.to, y.from, z}, {x.to, y.to, z}, {x.from, y.to, z}}, brush);
}

void CStage::SideWall(double x, Range_t y, Range_t z, const QBrush& brush)
{
    Face({{x, y.from, z.from}, {x, y.from, z.to}, {x, y.to, z.to}, {x, y.to, z.from}}, brush);
}

// Draws only the faces that a camera at x = 0, z = 0 can see, so each range has to run from low to
// high. A box from x = 5 to 8.2 shows its side at 5, one from -4.8 to -3 shows the side at -3, and
// one that spans 0 shows neither. The top appears only below the lens.
void CStage::Box(Range_t x, Range_t y, Range_t z, const QColor& colour)
{
    if (x.from > 0 || x.to < 0)
        SideWall(x.from > 0 ? x.from : x.to, y, z, colour.darker(135));
    if (y.to < m_scene.lens.height)
        Floor(x, z, colour.lighter(115), y.to);
    if (z.from > 0 || z.to < 0)
        Wall(x, y, z.from > 0 ? z.from : z.to, colour);
}

void CStage::Sign(Range_t x, Range_t y, double z, const QString& text, const QColor& ground, const QColor& ink)
{
    Wall(x, y, z, ground);

    QFont font(QStringLiteral("Lato"));
    font.setBold(true);
    font.setPixelSize(64);
    QPainterPath letters;
    letters.addText(0, 0, font, text);

    const QRectF board = QRectF(At({x.from, y.to, z}), At({x.to, y.from, z})).normalized();
    const QRectF natural = letters.boundingRect();
    // Text without an outline would make the scale below divide by zero.
    if (natural.isEmpty())
        return;
    // The tighter limit wins. Text of 400 by 60 on a board of 200 by 50 pixels could take 0.43 for
    // its width or 0.52 for its height, so it gets 0.43.
    const double scale = std::min(board.width() * 0.86 / natural.width(), board.height() * 0.62 / natural.height());
    QTransform fit;
    // These steps reach the text in reverse order: its centre goes to the origin, then it is
    // scaled, then moved to the middle of the board.
    fit.translate(board.center().x(), board.center().y()).scale(scale, scale);
    fit.translate(-natural.center().x(), -natural.center().y());
    m_painter.fillPath(fit.map(letters), ink);
}

// Measures the radius along an upright line at the centre's distance, so blobs shrink as they move
// away.
void CStage::Blob(const Spot_t& centre, double radius, const QBrush& brush)
{
    const double pixels = QLineF(At(centre), At({centre.x, centre.y + radius, centre.z})).length();
    m_painter.setBrush(brush);
    m_painter.drawEllipse(At(centre), pixels, pixels);
}

void CStage::Sky()
{
    QLinearGradient sky(0, 0, 0, m_scene.lens.horizon * m_scene.size.height());
    sky.setColorAt(0, QColor(0x7F, 0xA6, 0xCC));
    sky.setColorAt(1, QColor(0xD3, 0xDE, 0xE6));
    m_painter.fillRect(QRect(QPoint(), m_scene.size), sky);
}

// The gradient belongs to the picture and not to the shape, so separate floors of one colour match
// where they meet. It is lightest at the horizon.
QBrush CStage::Hazy(const QColor& colour) const
{
    QLinearGradient haze(0, m_scene.lens.horizon * m_scene.size.height(), 0, m_scene.size.height());
    haze.setColorAt(0, colour.lighter(125));
    haze.setColorAt(1, colour.darker(110));
    return haze;
}

void CStage::Vignette()
{
    const QRectF picture(QPointF(), m_scene.size);
    // With a fisheye the radius is half the width, and everything beyond that circle turns black.
    // Otherwise 1280 by 720 gives about 794 pixels, while a corner is 734 away, so even the
    // corners stay short of the full shade.
    QRadialGradient shade(picture.center(), picture.width() * (m_scene.lens.fisheye ? 0.5 : 0.62));
    shade.setColorAt(0.55, Qt::transparent);
    shade.setColorAt(0.99, QColor(0, 0, 0, 80));
    if (m_scene.lens.fisheye)
        shade.setColorAt(1, Qt::black);
    m_painter.fillRect(picture, shade);
}

void CStage::Vehicle(const Media::Actor_t& actor, const Media::Pose_t& pose)
{
    const Spot_t extent = Media::ExtentOf(actor.kind);
    const QColor paint(actor.colour);
    const bool van = actor.kind == Media::ActorKind_e::Van;
    const double waist = van ? 1.15 : 0.88;

    // `along` runs from the tail (-0.5) to the nose, `across` from the near or left side (-0.5) to the other.
    const auto at = [&](double along, double across, double y) -> Spot_t {
        // Heading flips only the length. A car coming closer has -1, so its nose, at 0.5, gets the
        // smaller z.
        const double length = along * extent.z * pose.heading;
        const double width = across * extent.x;
        return {pose.spot.x + (pose.sideways ? length : width), y, pose.spot.z + (pose.sideways ? width : length)};
    };
    const auto block = [&](Range_t along, Range_t across, Range_t y, const QColor& colour) {
        const Spot_t a = at(along.from, across.from, 0);
        const Spot_t b = at(along.to, across.to, 0);
        // A heading of -1 turns the range along the vehicle round, and Box needs its ranges in
        // order.
        Box(Sorted(a.x, b.x), y, Sorted(a.z, b.z), colour);
    };

    Face({at(-0.53, -0.58, 0), at(0.53, -0.58, 0), at(0.53, 0.58, 0), at(-0.53, 0.58, 0)}, Shadow);
    for (const double along : {-0.31, 0.31}) {
        for (const double across : {0.41, -0.41})
            block({along - 0.06, along + 0.06}, {across - 0.07, across + 0.07}, {0, 0.5}, Tyre);
    }
    block({-0.5, 0.5}, {-0.5, 0.5}, {0.24, waist}, paint);

    const Range_t sill = van ? Range_t{-0.5, 0.38} : Range_t{-0.40, 0.24};
    const Range_t roof = van ? Range_t{-0.5, 0.26} : Range_t{-0.27, 0.07};
    // The order is sill at the tail, sill at the nose, roof at the nose, roof at the tail. The
    // faces below pick corners by these positions.
    const auto side = [&](double across) {
        return std::vector{at(sill.from, across, waist), at(sill.to, across, waist),
                           at(roof.to, across * 0.84, extent.y), at(roof.from, across * 0.84, extent.y)};
    };
    const std::vector<Spot_t> left = side(-0.48);
    const std::vector<Spot_t> right = side(0.48);
    // Across -0.48 is the nearer side when driving across the picture, and the inner side when the
    // vehicle is right of the camera. The hidden side is painted first and the visible one after
    // the end windows.
    const bool seesLeft = pose.sideways || pose.spot.x > 0;
    Face(seesLeft ? right : left, Glass);
    Face({left[0], right[0], right[3], left[3]}, Glass.lighter(130));
    Face({left[1], right[1], right[2], left[2]}, Glass.lighter(150));
    // A camera straight ahead, within the vehicle's width, sees neither side.
    if (pose.sideways || std::abs(pose.spot.x) > extent.x / 2)
        Face(seesLeft ? left : right, van ? paint.darker(108) : Glass);
    if (extent.y < m_scene.lens.height)
        Face({left[2], right[2], right[3], left[3]}, paint.lighter(120));

    if (pose.sideways) {
        if (van)
            Face({at(0.12, -0.48, 1.3), at(0.33, -0.48, 1.3), at(0.25, -0.42, 2), at(0.12, -0.42, 2)}, Glass);
        for (const double along : {-0.31, 0.31}) {
            Blob(at(along, -0.5, 0.33), 0.33, Tyre);
            Blob(at(along, -0.5, 0.33), 0.18, QColor(0xA5, 0xAA, 0xB0));
        }
        return;
    }

    const double x = pose.spot.x;
    // This is the end nearest the camera whichever way the vehicle heads, so the heading decides
    // between pale headlamps and red tail lamps.
    const double front = pose.spot.z - extent.z / 2;
    const QColor lamp = pose.heading < 0 ? QColor(0xF4, 0xF1, 0xDC) : QColor(0xC0, 0x22, 0x1E);
    Wall({x - 0.84, x - 0.48}, {0.62, 0.77}, front, lamp);
    Wall({x + 0.48, x + 0.84}, {0.62, 0.77}, front, lamp);
    Wall({x - 0.42, x + 0.42}, {0.58, 0.75}, front, Tyre);
    Sign({x - 0.32, x + 0.32}, {0.33, 0.5}, front, actor.plate, QColor(0xF2, 0xF2, 0xEA), Tyre);
}

void CStage::Person(const Media::Actor_t& actor, const Media::Pose_t& pose, Media::Ms time)
{
    // Drawn in heights of the person: x across, y from the feet (0) to the top of the head (1).
    const QPointF feet = At(pose.spot);
    const QPointF up = At({pose.spot.x, Media::ExtentOf(actor.kind).y, pose.spot.z}) - feet;
    m_painter.save();
    // Maps y = 1 onto the projected head and x at a right angle to it. With up = (0, -100), the
    // point (0.1, 1) lands 10 pixels right of the feet and 100 above. Under a fisheye the whole
    // figure leans along with up.
    m_painter.setTransform({-up.y(), up.x(), up.x(), up.y(), feet.x(), feet.y()});

    const QColor coat(actor.colour);
    const QColor skin(0xD9, 0xA8, 0x85);
    const QColor hair(0x3A, 0x2A, 0x20);
    // One full swing a second, and 0 for somebody standing, which leaves the limbs at rest.
    const double swing = pose.moving ? std::sin(2 * M_PI * double(time) / Media::Second) : 0;
    const bool profile = pose.sideways && pose.moving;
    const auto limb = [this](QPointF from, QPointF to, double width, const QColor& colour) {
        m_painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        m_painter.drawLine(from, to);
        m_painter.setPen(Qt::NoPen);
    };
    const auto oval = [this](QPointF centre, double radiusX, double radiusY, const QColor& colour) {
        m_painter.setBrush(colour);
        m_painter.drawEllipse(centre, radiusX, radiusY);
    };

    oval({0, 0.01}, 0.17, 0.035, Shadow);
    const double shoulder = profile ? 0.075 : 0.115;
    for (const int side : {-1, 1}) {
        const double stride = side * swing;
        const QPointF foot = profile ? QPointF(stride * 0.15, 0.045) : QPointF(side * 0.055, 0.05 + stride * 0.025);
        // The hand takes the opposite sign to the foot on its side, so arms swing against legs: in
        // profile at full swing, one foot is at 0.15 and its hand at -0.13.
        const QPointF hand = profile ? QPointF(-stride * 0.13, 0.5) : QPointF(side * 0.16, 0.49 - stride * 0.03);
        limb({profile ? 0 : side * 0.05, 0.48}, foot, 0.088, QColor(0x2C, 0x33, 0x42));
        oval(hand - QPointF(0, 0.03), 0.027, 0.032, skin);
        limb({profile ? 0 : side * 0.12, 0.78}, hand, 0.062, coat.darker(120));
    }
    limb({0, 0.82}, {0, 0.88}, 0.055, skin.darker(112));
    m_painter.setBrush(coat);
    m_painter.drawRoundedRect(QRectF(-shoulder, 0.45, 2 * shoulder, 0.375), 0.05, 0.05);

    constexpr double Head = Media::HeadCentre;
    // Hair covers the whole head and the face goes on top. Somebody walking away gets no face, so
    // only hair shows.
    oval({0, Head + 0.006}, Media::HeadRadius * 0.84, Media::HeadRadius * 0.94, hair);
    if (profile) {
        oval({pose.heading * 0.018, Head - 0.012}, 0.048, 0.058, skin);
    } else if (pose.heading < 0) {
        oval({0, Head - 0.012}, 0.054, 0.062, skin);
        oval({-0.021, Head}, 0.007, 0.006, hair);
        oval({0.021, Head}, 0.007, 0.006, hair);
        oval({0, Head - 0.02}, 0.006, 0.01, skin.darker(115));
        oval({0, Head - 0.044}, 0.017, 0.004, QColor(0x9A, 0x55, 0x4A));
    }
    m_painter.restore();
}

} // namespace Studio
