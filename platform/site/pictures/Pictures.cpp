/*
 * Draws JPEG pictures on request from nothing but their names. The route passes the request path
 * to Draw, which splits the name into motif and label, looks the motif up in a table, and has
 * DrawJpeg prepare an image and call the motif's function. Those functions build on each other,
 * for instance a door view on a bust and a bust on a head, by passing on a Canvas_t narrowed to a
 * part of the picture. Shapes are painted from back to front, so the order of calls decides what
 * covers what.
 */
#include "site/pictures/Pictures.h"

#include "api/alarm/IvsPictureFile.h"
#include "site/net/Listener.h"

#include <QBuffer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>

namespace Site {

SITE_MODULE(CPictures, "pictures")

namespace {

constexpr auto Folder = "/pictures/";
constexpr int JpegQuality = 88;

// Not in the table of motifs: Draw handles it first, by wrapping a drawn scene together with the
// rules below.
constexpr auto RuleMotif = "ivs";
constexpr auto SceneRules = R"({
    "rules": [{"name": "Gate line", "points": [[1200, 7000], [7000, 7000]]},
              {"name": "Forecourt", "closed": true, "points": [[2000, 2200], [6200, 2200], [7400, 7800], [800, 7800]]}],
    "targets": [[2500, 2900, 5700, 6700]]})";

/// Draws into a part of a picture, in fractions of that part.
struct Canvas_t
{
    // Shared by all canvases made from this one, so a brush or pen set through one stays set for
    // the others.
    QPainter& painter;
    QRectF area;
    QString strLabel;

    // On a 1280 x 720 picture the part {0.33, 0.36, 0.34, 0.48} becomes x 422.4, y 259.2, width
    // 435.2, height 345.6. Nothing clips to the area, so fractions below 0 or above 1 reach beyond
    // it, which several motifs use.
    QRectF At(const QRectF& part) const
    {
        return {area.x() + part.x() * area.width(), area.y() + part.y() * area.height(), part.width() * area.width(),
                part.height() * area.height()};
    }
    Canvas_t Inside(const QRectF& part) const { return {painter, At(part), strLabel}; }

    // Roundness is a fraction of the shorter side: 0.1 on a box of 280 x 80 gives a radius of 8
    // pixels.
    void Box(const QRectF& part, const QBrush& brush, double roundness = 0) const
    {
        const QRectF box = At(part);
        const double radius = roundness * std::min(box.width(), box.height());
        painter.setBrush(brush);
        painter.drawRoundedRect(box, radius, radius);
    }
    void Oval(const QRectF& part, const QColor& color) const
    {
        painter.setBrush(color);
        painter.drawEllipse(At(part));
    }
    void Ground(const QColor& top, const QColor& bottom) const
    {
        QLinearGradient gradient(area.topLeft(), area.bottomLeft());
        gradient.setStops({{0, top}, {1, bottom}});
        painter.fillRect(area, gradient);
    }
    void Text(const QString& text, const QColor& color) const
    {
        // Fonts exist only in a process with a user interface.
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            return;
        QFont font;
        font.setBold(true);
        // The text is limited by height and by width. A plate of 280 x 80 leaves an area of 246.4
        // x 70.4, so six characters get min(49.28, 246.4 * 1.3 / 7 = 45.76), cut to 45. The + 1
        // avoids a division by zero for an empty label, and the lower bound of 1 keeps the size
        // valid for Qt.
        font.setPixelSize(std::max(1, int(std::min(area.height() * 0.7, area.width() * 1.3 / (text.size() + 1)))));
        painter.setFont(font);
        painter.setPen(color);
        painter.drawText(area, Qt::AlignCenter, text);
        // Boxes and ovals count on having no pen; otherwise those drawn after a text would get an
        // outline.
        painter.setPen(Qt::NoPen);
    }
    /// The same label always picks the same colour.
    QColor Pick(std::initializer_list<QRgb> colors) const { return colors.begin()[qHash(strLabel, 0) % colors.size()]; }

    // The three lists have 4, 5 and 7 colours. As these lengths share no factor, one hash can give
    // all 140 combinations: 23 picks the fourth skin, the fourth hair and the third paint.
    // Changing a list's length reassigns the colours of existing labels.
    QColor Skin() const { return Pick({0xf0c8a8, 0xd9a47f, 0xa9744f, 0x7a5238}); }
    QColor Hair() const { return Pick({0x2b2119, 0x5a3a22, 0x9a7440, 0x17171a, 0x777779}); }
    QColor Paint() const { return Pick({0x2f5f9e, 0xa83838, 0xd8dade, 0x3f7a58, 0x2b2e35, 0xc79a3a, 0x6a5a9c}); }
};

const QColor Tyre(0x16181c);
const QColor Asphalt(0x464b53);
const QColor Marking(0xdfe2e6);

void DrawPlate(const Canvas_t& canvas)
{
    canvas.Box({0, 0, 1, 1}, Tyre, 0.1);
    // The inset leaves the dark box visible as a rim, 4.2 pixels at the sides and 4.8 above and
    // below on a plate of 280 x 80.
    canvas.Box({0.015, 0.06, 0.97, 0.88}, QColor(0xf4f4ee), 0.08);
    canvas.Box({0.015, 0.06, 0.08, 0.88}, QColor(0x1f4fa8), 0.08);
    canvas.Inside({0.1, 0.06, 0.88, 0.88}).Text(canvas.strLabel, Tyre);
}

void DrawCar(const Canvas_t& canvas)
{
    canvas.Oval({-0.03, 0.9, 1.06, 0.14}, QColor(0, 0, 0, 90));
    for (const double x : {0.05, 0.8})
        canvas.Box({x, 0.75, 0.15, 0.25}, Tyre, 0.25);
    canvas.Box({0.14, 0, 0.72, 0.55}, canvas.Paint().darker(115), 0.3);
    canvas.Box({0.19, 0.06, 0.62, 0.3}, QColor(0x26343f), 0.25);
    // The body ends at 0.88 and covers the tops of the tyres, which show only from there down to
    // 1. It also hides the lower edge of the cabin.
    canvas.Box({0, 0.38, 1, 0.5}, canvas.Paint(), 0.28);
    for (const double x : {0.06, 0.76})
        canvas.Box({x, 0.5, 0.18, 0.1}, QColor(0xfff4cf), 0.45);
    canvas.Box({0.3, 0.51, 0.4, 0.11}, Tyre, 0.3);
}

void DrawVehicle(const Canvas_t& canvas)
{
    canvas.Ground(Asphalt.lighter(150), Asphalt);
    DrawCar(canvas.Inside({0.1, 0.12, 0.8, 0.78}));
    DrawPlate(canvas.Inside({0.36, 0.65, 0.28, 0.11}));
}

void DrawScene(const Canvas_t& canvas)
{
    canvas.Inside({0, 0, 1, 0.4}).Ground(QColor(0x7fa3c7), QColor(0xd5e0e8));
    for (int block = 0; block < 7; ++block) {
        // The factor runs 0, 3, 2, 1, 0, 3, 2, so the heights vary between 0.12 and 0.27 without
        // random numbers. Subtracting the height from 0.4 stands each block on the horizon.
        const double height = 0.12 + 0.05 * (block * 3 % 4);
        canvas.Box({block * 0.145, 0.4 - height, 0.13, height}, QColor(0x76828f).darker(100 + block % 3 * 14));
    }
    canvas.Inside({0, 0.4, 1, 0.6}).Ground(Asphalt.lighter(135), Asphalt);
    for (const double x : {0.2, 0.79})
        canvas.Box({x, 0.4, 0.01, 0.6}, Marking);
    DrawCar(canvas.Inside({0.33, 0.36, 0.34, 0.48}));
    // The plate is placed in fractions of the whole scene and not of the car, so moving the car
    // above requires moving ScenePlate along with it.
    DrawPlate(canvas.Inside(CPictures::ScenePlate));
}

void DrawHead(const Canvas_t& canvas)
{
    // The neck reaches to 1.05, past the head's own area, so that it overlaps the shoulders or
    // torso that the caller has already drawn.
    canvas.Box({0.4, 0.75, 0.2, 0.3}, canvas.Skin().darker(112));
    canvas.Oval({0.1, 0, 0.8, 0.7}, canvas.Hair());
    // Smaller than the hair and lower, so the hair remains as a rim around the top.
    canvas.Oval({0.16, 0.16, 0.68, 0.74}, canvas.Skin());
    for (const double x : {0.32, 0.6}) {
        canvas.Oval({x, 0.45, 0.08, 0.06}, Tyre);
        canvas.Box({x - 0.03, 0.39, 0.14, 0.02}, canvas.Hair(), 0.5);
    }
    canvas.Box({0.47, 0.52, 0.06, 0.12}, canvas.Skin().darker(115), 0.5);
    canvas.Box({0.39, 0.71, 0.22, 0.03}, QColor(0x9a5148), 0.5);
}

void DrawBust(const Canvas_t& canvas)
{
    // Extends to 1.34, which puts the rounded lower corners outside the picture.
    canvas.Box({0.06, 0.74, 0.88, 0.6}, canvas.Paint(), 0.4);
    DrawHead(canvas.Inside({0.17, 0.1, 0.66, 0.65}));
}

void DrawFace(const Canvas_t& canvas)
{
    canvas.Ground(QColor(0xc9d4de), QColor(0x9fb0c0));
    DrawBust(canvas);
}

void DrawDoor(const Canvas_t& canvas)
{
    canvas.Ground(QColor(0xb9b4a8), QColor(0x8c877c));
    canvas.Box({0.05, 0.08, 0.2, 0.92}, QColor(0x56636e));
    canvas.Box({0.78, 0.15, 0.17, 0.4}, QColor(0xcfe0ea));
    DrawBust(canvas.Inside({0.24, 0.12, 0.52, 0.88}));
}

void DrawFigure(const Canvas_t& canvas)
{
    for (const double x : {0.31, 0.52})
        canvas.Box({x, 0.54, 0.17, 0.42}, QColor(0x2c3442), 0.3);
    for (const double x : {0.15, 0.73})
        canvas.Box({x, 0.25, 0.12, 0.33}, canvas.Paint().darker(120), 0.5);
    canvas.Box({0.27, 0.23, 0.46, 0.36}, canvas.Paint(), 0.2);
    DrawHead(canvas.Inside({0.33, 0.04, 0.34, 0.19}));
}

void DrawPerson(const Canvas_t& canvas)
{
    canvas.Ground(QColor(0xaab4bd), QColor(0x6f777f));
    DrawFigure(canvas);
}

/// Somebody climbing through the fence line, as a perimeter camera sees it.
void DrawFence(const Canvas_t& canvas)
{
    canvas.Inside({0, 0, 1, 0.45}).Ground(QColor(0x7fa3c7), QColor(0xd5e0e8));
    canvas.Inside({0, 0.45, 1, 0.55}).Ground(QColor(0x6f8f5a), QColor(0x46603a));
    const QColor Steel(0x8d949e);
    for (int post = 0; post < 9; ++post)
        canvas.Box({0.02 + post * 0.12, 0.3, 0.012, 0.42}, Steel.darker(120));
    for (const double y : {0.34, 0.46, 0.58, 0.68})
        canvas.Box({0, y, 1, 0.006}, Steel);
    // Drawn after the posts and wires so that the figure stands in front of them.
    DrawFigure(canvas.Inside({0.42, 0.22, 0.18, 0.7}));
}

void DrawBike(const Canvas_t& canvas)
{
    canvas.Ground(Asphalt.lighter(190), Asphalt.lighter(120));
    DrawFigure(canvas.Inside({0.15, 0, 0.7, 0.85}));
    canvas.Box({0.22, 0.48, 0.56, 0.02}, Marking, 0.5);
    canvas.Box({0.46, 0.5, 0.08, 0.47}, Tyre, 0.5);
}

// Uses neither the label nor its colours, so every name with this motif gives the same picture.
void DrawUnderside(const Canvas_t& canvas)
{
    canvas.Ground(QColor(0x101216), QColor(0x1b1e24));
    canvas.Box({0.04, 0.14, 0.92, 0.72}, QColor(0x3b4048), 0.2);
    for (const double x : {0.15, 0.72}) {
        // Its middle, x + 0.0625, is also the middle of the two dark boxes, which are drawn over
        // its ends.
        canvas.Box({x + 0.05, 0.1, 0.025, 0.8}, QColor(0x757c87));
        for (const double y : {0.04, 0.8})
            canvas.Box({x, y, 0.125, 0.16}, QColor(0x08090b), 0.25);
    }
    canvas.Box({0.07, 0.32, 0.2, 0.36}, QColor(0x5a616c), 0.15);
    canvas.Box({0.27, 0.48, 0.48, 0.04}, QColor(0x8d949e), 0.5);
    canvas.Box({0.52, 0.2, 0.17, 0.22}, QColor(0x2a2d33), 0.25);
    canvas.Box({0.27, 0.64, 0.68, 0.03}, QColor(0x9b8872), 0.5);
    canvas.Box({0.8, 0.58, 0.12, 0.15}, QColor(0xa9a39a), 0.5);
}

void DrawLayer(const Canvas_t& canvas)
{
    constexpr int BaysPerRow = 12;
    canvas.Ground(Asphalt.darker(125), Asphalt.darker(125));
    for (const double y : {0.06, 0.64}) {
        // Twelve bays need thirteen lines, hence the <=; the last one stands at 0.05 + 12 * 0.075
        // = 0.95.
        for (int line = 0; line <= BaysPerRow; ++line)
            canvas.Box({0.05 + line * 0.075, y, 0.003, 0.3}, Marking);
    }
    canvas.Inside({0.3, 0.44, 0.4, 0.12}).Text(canvas.strLabel, Marking);
}

struct Motif_t
{
    const char* pszName;
    QSize size;
    void (*draw)(const Canvas_t&);
};

const Motif_t Motifs[] = {
    {"scene", {1280, 720}, DrawScene},         {"vehicle", {480, 360}, DrawVehicle}, {"plate", {280, 80}, DrawPlate},
    {"underside", {1200, 450}, DrawUnderside}, {"layer", {1000, 600}, DrawLayer},    {"face", {240, 300}, DrawFace},
    {"person", {200, 400}, DrawPerson},        {"bike", {260, 400}, DrawBike},       {"door", {640, 480}, DrawDoor},
    {"fence", {1280, 720}, DrawFence},
};

std::string DrawJpeg(const Motif_t& motif, const QString& label)
{
    QImage image(motif.size, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and not every motif covers its whole area: a plate
    // leaves its rounded corners open.
    image.fill(Asphalt);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    motif.draw({painter, image.rect(), label});
    // Painting has to be finished before the image is encoded.
    painter.end();

    QBuffer jpeg;
    image.save(&jpeg, "JPG", JpegQuality);
    return jpeg.data().toStdString();
}

} // namespace

void CPictures::AddRoutes(CListener& listener)
{
    listener.Add(CListener::Method_e::Get, Folder, [](const HttpRequest_t& request) {
        return HttpResponse_t{Draw(request.strPath), "image/jpeg"};
    });
}

// Dots and slashes go too, so "scene-AB 1/2" becomes "scene-AB12.jpg". Hyphens stay because they
// separate the fields; a label with a hyphen of its own is cut there by Draw.
std::string CPictures::FileName(const std::string& strName)
{
    return QString::fromStdString(strName).remove(QRegularExpression("[^A-Za-z0-9-]")).toStdString() + ".jpg";
}

std::string CPictures::Url(const std::string& strName) const
{
    const SiteInfo_t& info = GetSite().Info();
    return "http://" + info.strAddress + ':' + std::to_string(info.iPort) + Folder + FileName(strName);
}

std::string CPictures::Draw(const std::string& strName)
{
    // "/pictures/scene-AB123-7.jpg" gives "scene", "AB123" and "7". The third field changes
    // nothing in the picture, and a missing label reads as empty.
    const QStringList fields = QFileInfo(QString::fromStdString(strName)).baseName().split('-');
    // Calls itself just once, since the inner name starts with "scene".
    if (fields.front() == RuleMotif)
        return AlarmLogical::IvsPictureFile::Pack(Draw("scene-" + fields.value(1).toStdString()), SceneRules);
    for (const Motif_t& motif : Motifs) {
        if (fields.front() == motif.pszName)
            return DrawJpeg(motif, fields.value(1));
    }
    throw CError(ResultCode::NotFound, "There is no such picture");
}

} // namespace Site
