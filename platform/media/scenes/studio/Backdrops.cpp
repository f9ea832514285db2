// The sets. The numbers in this file are measurements in metres and colours.

#include "media/scenes/studio/Stage.h"

#include <map>

namespace Studio {

namespace {

const QColor Asphalt(0x53565B);
const QColor Paving(0x9C9A94);
const QColor Grass(0x5B7F43);
const QColor RoadPaint(0xD9D9D2);
const QColor Steel(0x3C444C);
const QColor Window(0x51718C);
const QColor Wood(0x8B6240);
const QColor Lamp(0xFBFAF0);

// All parts scale with the height, and the top blob ends exactly there: 0.75 + 0.25 = 1. The trunk
// comes first so that the crown covers its upper end.
void Tree(CStage& stage, double x, double z, double height)
{
    stage.Wall({x - 0.03 * height, x + 0.03 * height}, {0, 0.55 * height}, z, QColor(0x4B3A2B));
    stage.Blob({x - 0.17 * height, 0.58 * height, z}, 0.22 * height, QColor(0x35582F));
    stage.Blob({x + 0.18 * height, 0.6 * height, z}, 0.21 * height, QColor(0x3C6535));
    stage.Blob({x, 0.75 * height, z}, 0.25 * height, QColor(0x487540));
}

void Plant(CStage& stage, double x, double z)
{
    stage.Box({x - 0.25, x + 0.25}, {0, 0.55}, {z - 0.25, z + 0.25}, QColor(0x55504A));
    stage.Blob({x, 0.95, z}, 0.45, QColor(0x3C6535));
    stage.Blob({x + 0.1, 1.35, z}, 0.32, QColor(0x4B7C43));
}

void Building(CStage& stage, Range_t x, double height, double z, const QColor& colour, const QString& shop = {})
{
    stage.Box(x, {0, height}, {z, z + 10}, colour);
    // With a shop, the windows start at 4.4 m to clear the sign, which ends at 3.8 m. A front 9 m
    // wide and 11 m high then gets rows at 4.4 and 7.3 m, each with three windows.
    for (double y = shop.isEmpty() ? 1.2 : 4.4; y + 2 < height; y += 2.9) {
        for (double left = x.from + 0.9; left + 1.9 < x.to; left += 2.3) {
            stage.Wall({left - 0.08, left + 1.38}, {y - 0.12, y + 1.58}, z, colour.lighter(125));
            stage.Wall({left, left + 1.3}, {y, y + 1.5}, z, Window);
        }
    }
    if (shop.isEmpty())
        return;
    stage.Wall({x.from + 0.6, x.to - 2.6}, {0.5, 2.7}, z, Window.darker(125));
    stage.Wall({x.to - 2.1, x.to - 0.8}, {0, 2.7}, z, Steel);
    stage.Sign({x.from + 0.6, x.to - 0.8}, {2.9, 3.8}, z, shop, colour.darker(220), Lamp);
}

// Fills the whole picture with sky and ground, so it has to run before anything else in a set.
void Countryside(CStage& stage)
{
    stage.Sky();
    stage.Floor({-900, 900}, {0.5, 900}, stage.Hazy(Grass));
    // Tree 0 is left out, which keeps the view straight ahead open. Squaring the index keeps the
    // remainders from going negative and varies the row without random numbers: tree 1 stands at
    // 89 m and is 11 m high, tree 2 stands at 92 m and is 8 m high.
    for (int index = -12; index <= 12; ++index) {
        if (index != 0)
            Tree(stage, index * 6.5, 88 + (index * index) % 5, 8 + (index * index * 3) % 4);
    }
}

// Paints the whole area in the joint colour, then lays each tile 15 mm short on every side, so
// that 3 cm joints remain. The ranges should be whole multiples of the size, because the last tile
// is not cut off at the edge.
void Tiles(CStage& stage, Range_t x, Range_t z, double size, const QColor& colour)
{
    stage.Floor(x, z, colour.darker(118));
    for (int column = 0; x.from + column * size < x.to; ++column) {
        for (int row = 0; z.from + row * size < z.to; ++row) {
            const double left = x.from + column * size;
            const double near = z.from + row * size;
            stage.Floor({left + 0.015, left + size - 0.015}, {near + 0.015, near + size - 0.015},
                        colour.darker(100 + (column + row) % 2 * 6));
        }
    }
}

// Leaves the floor to the caller. The ceiling and its lamps are Floor calls raised to the room's
// height, and the lamps come last because they lie on the ceiling. A depth of 17 gets six of them,
// from 2 m to 15 m.
void Room(CStage& stage, double halfWidth, double height, double depth, const QColor& colour)
{
    stage.Floor({-halfWidth, halfWidth}, {0.3, depth}, colour.lighter(108), height);
    stage.Wall({-halfWidth, halfWidth}, {0, height}, depth, colour);
    for (const double x : {-halfWidth, halfWidth}) {
        stage.SideWall(x, {0, height}, {0.3, depth}, colour.darker(x < 0 ? 112 : 122));
        stage.SideWall(x, {0, 0.12}, {0.3, depth}, Steel);
    }
    for (double z = 2; z + 1 < depth; z += 2.6)
        stage.Floor({-0.5, 0.5}, {z, z + 0.7}, Lamp, height);
}

// There is no depth test, so each call covers what was painted before it. The set therefore works
// from far to near: the building at 52 m, the trees at 30 and 26 m, the fence at 18 m and the hut
// at 15.2 m.
void Gate(CStage& stage)
{
    Countryside(stage);
    Building(stage, {-36, -14}, 8, 52, QColor(0xA9ADB0));
    stage.Floor({-3, 3}, {0.5, 400}, stage.Hazy(Asphalt));
    stage.Floor({3, 9}, {0.5, 18}, stage.Hazy(Paving));
    for (double z = 4; z < 80; z += 4)
        stage.Floor({-0.07, 0.07}, {z, z + 2}, RoadPaint);
    stage.Floor({-3, 0}, {16.6, 17}, RoadPaint);
    Tree(stage, -8, 26, 6);
    Tree(stage, 12, 30, 7);

    // Mirroring turns a range round when side is -1, as in {-3.6, -12}. Wall only fills an outline
    // and does not mind, but Box compares the ends with 0, so the gate posts are written as a
    // centre plus and minus 0.3 to stay in order.
    for (const int side : {-1, 1}) {
        for (double x = 3.6; x < 12; x += 0.25)
            stage.Wall({side * x, side * x + 0.04}, {0, 2}, 18, Steel);
        for (const double y : {0.25, 1.75})
            stage.Wall({side * 3.6, side * 12.0}, {y, y + 0.06}, 18, Steel);
        stage.Box({side * 3.4 - 0.3, side * 3.4 + 0.3}, {0, 2.4}, {17.7, 18.3}, QColor(0x9A6A55));
    }
    stage.Box({5, 8.2}, {0, 2.7}, {15.2, 17.8}, QColor(0xD2CDC0));
    stage.Box({4.8, 8.4}, {2.7, 2.9}, {15, 18}, Steel);
    stage.Wall({5.3, 6.9}, {1.1, 2.2}, 15.2, Window);
    stage.Wall({7.15, 7.95}, {0, 2.2}, 15.2, Steel.lighter(130));
    stage.Sign({-6.6, -4.2}, {1, 1.6}, 17.9, "MAIN GATE", QColor(0x1F4E86), Lamp);
}

void Lobby(CStage& stage)
{
    Tiles(stage, {-6, 6}, {1, 17}, 1, QColor(0xC4BEB2));
    Room(stage, 6, 4.4, 17, QColor(0xD8D6D0));
    stage.Wall({-4.6, 4.6}, {0, 3.2}, 17, Steel);
    // Six panes 1.43 m wide are set 1.51 m apart, and the 8 cm gaps let the steel behind show as
    // frames.
    for (double x = -4.5; x < 4.4; x += 1.51)
        stage.Wall({x, x + 1.43}, {0.08, 3.1}, 17, QColor(0xB4D0E0));
    stage.Sign({-0.6, 0.6}, {3.35, 3.8}, 17, "EXIT", QColor(0x1F8A4C), Lamp);
    stage.Floor({-1.6, 1.6}, {14.6, 16.9}, QColor(0x55585E));
    stage.SideWall(-6, {0.12, 3.4}, {8, 14}, Wood.lighter(115));
    for (const double z : {8.0, 11.0})
        stage.SideWall(6, {0, 2.4}, {z, z + 1.6}, QColor(0x8D949B));
    Plant(stage, -5.2, 16);
    Plant(stage, 5.2, 16);
    stage.Box({-4.8, -3}, {0, 1.1}, {9, 13}, Wood);
    stage.Box({-4.9, -2.9}, {1.1, 1.16}, {8.9, 13.1}, QColor(0xE4E1DA));
    stage.Sign({-4.65, -3.15}, {0.5, 0.85}, 9, "RECEPTION", Wood, Lamp);
    stage.Box({4.1, 5}, {0, 0.45}, {7.2, 9.6}, QColor(0x3D566E));
    stage.Box({5, 5.25}, {0, 0.9}, {7.2, 9.6}, QColor(0x3D566E));
}

void CarPark(CStage& stage)
{
    Countryside(stage);
    Building(stage, {-30, 4}, 7, 42, QColor(0xB9B2A4));
    stage.Floor({-40, 40}, {0.5, 30}, stage.Hazy(Asphalt));
    // The lines at -1.3 and 1.3 enclose bay 0, so bay n is centred on n * 2.6. The scripted parked
    // cars at x = -5.2 and 5.2 fill bays -2 and 2 of the near row, and the scene's zone, from -3.9
    // to 3.9, spans the three bays between them.
    for (double x = -19.5; x < 20; x += 2.6) {
        stage.Floor({x - 0.05, x + 0.05}, {10.5, 15.5}, RoadPaint);
        stage.Floor({x - 0.05, x + 0.05}, {24, 29}, RoadPaint);
    }
    for (const double x : {8.0, 13.0, 19.0})
        Tree(stage, x, 33, 5.5);
    stage.Wall({2.95, 3.05}, {0, 3}, 31, Steel);
    stage.Sign({2.4, 3.6}, {3, 4.2}, 31, "P", QColor(0x1F4E86), Lamp);

    // From the edges inwards, so that each covers its outer neighbour.
    const std::pair<int, QRgb> parked[] = {{-6, 0x7B838C}, {6, 0x2F5F9E}, {-5, 0xDADDE0}, {4, 0x2B2E33},
                                           {-3, 0x3F7A52}, {3, 0xDADDE0}, {-2, 0x2B2E33}, {0, 0x7B838C}};
    // The pose keeps its default heading of -1, so these cars stand still with their noses to the
    // camera, centred between the ends of the far lines at 24 and 29 m.
    for (const auto& [bay, colour] : parked)
        stage.Vehicle({Media::ActorKind_e::Car, colour, {}}, {{bay * 2.6, 0, 26.5}});
}

void Corridor(CStage& stage)
{
    Tiles(stage, {-1.6, 1.6}, {1, 17}, 0.8, QColor(0x8E9BA3));
    Room(stage, 1.6, 2.9, 17, QColor(0xDAD7CC));
    stage.Wall({-0.8, 0.8}, {0.9, 2.4}, 17, QColor(0xC5DCE8));
    for (const double z : {3.6, 8.2, 12.6}) {
        stage.SideWall(-1.6, {0, 2.1}, {z, z + 1}, Wood);
        stage.SideWall(-1.6, {1, 1.05}, {z + 0.75, z + 0.92}, Lamp);
        stage.SideWall(1.6, {0, 2.1}, {z + 1.7, z + 2.7}, Wood.darker(112));
    }
    stage.SideWall(1.6, {1.2, 1.9}, {3.2, 4.4}, QColor(0x5D7FA0));
    stage.Box({1.42, 1.6}, {0.5, 1.05}, {7.6, 7.8}, QColor(0xB52B24));
    stage.Sign({-0.35, 0.35}, {2.6, 2.85}, 9, "EXIT", QColor(0x1F8A4C), Lamp);
}

void Warehouse(CStage& stage)
{
    stage.Floor({-9, 9}, {0.3, 28}, stage.Hazy(QColor(0x8B8C88)));
    Room(stage, 9, 7, 28, QColor(0x9FA6AC));
    stage.Wall({-2, 2}, {0, 4}, 28, QColor(0x4F6E8F));
    stage.Sign({-1.2, 1.2}, {4.3, 5.1}, 28, "DOCK 2", QColor(0xD9A927), Steel);
    for (const int side : {-1, 1}) {
        const double x = side * 3.4;
        stage.Floor({side * 2.5 - 0.06, side * 2.5 + 0.06}, {1, 27}, QColor(0xD9B427));
        // Runs from the farthest bay to the nearest, so that near racks cover far ones.
        for (int bay = 6; bay >= 0; --bay) {
            const double z = 6 + bay * 2.7;
            for (int level = 0; level < 3; ++level) {
                const double y = 0.15 + level * 1.7;
                // A number fixed by position varies the goods but repeats in every build. It
                // cannot be negative, since side + 1 is 0 or 2. On the left, bay 0 at level 0 gets
                // 0: the far box is drawn because (0 + 1) % 6 is 1, and the near one is left out
                // because 0 % 6 is 0.
                const int variety = bay * 7 + level * 3 + side + 1;
                stage.Box({x - 0.65, x + 0.65}, {y - 0.12, y}, {z, z + 2.7}, QColor(0xD4701F));
                for (const double offset : {1.45, 0.2}) {
                    if ((variety + int(offset)) % 6 != 0) {
                        // Goods are 0.8 to 1.2 m high and so fit below the next shelf, whose
                        // underside is 1.58 m above this one.
                        stage.Box({x - 0.5, x + 0.5}, {y, y + 0.8 + variety % 3 * 0.2}, {z + offset, z + offset + 1.05},
                                  QColor(0xB99564).darker(100 + variety % 4 * 7));
                    }
                }
            }
            // The outer post comes first, so the one beside the aisle can cover it.
            for (const double post : {x + side * 0.65, x - side * 0.65})
                stage.Box({post - 0.05, post + 0.05}, {0, 5.2}, {z - 0.05, z + 0.05}, QColor(0x24508C));
        }
    }
}

void Street(CStage& stage)
{
    stage.Sky();
    stage.Floor({-900, 900}, {0.3, 900}, stage.Hazy(Paving));
    Tiles(stage, {-15, 15}, {2.3, 12.3}, 1, Paving);
    stage.Floor({-60, 60}, {12.3, 12.5}, Paving.lighter(125));
    stage.Floor({-60, 60}, {12.5, 20.5}, stage.Hazy(Asphalt));
    for (double x = -30; x < 30; x += 3.5) {
        // Leaves out the dashes that start at -5.5 and -2, where the crossing lies between x = -5
        // and -1.
        if (x < -7 || x > -1)
            stage.Floor({x, x + 1.8}, {16.42, 16.58}, RoadPaint);
    }
    for (double z = 12.9; z < 20; z += 1)
        stage.Floor({-5, -1}, {z, z + 0.5}, RoadPaint);

    // Runs from the outer buildings inwards. Each one's visible side wall recedes towards the
    // middle of the picture, and the inner neighbour has to be painted later to cover it. Only
    // where the neighbour is lower does the wall show above it.
    Building(stage, {-34, -23}, 11, 25, QColor(0x9BA39A), "LIBRARY");
    Building(stage, {23, 34}, 14, 25, QColor(0xB79C8A), "HOTEL");
    Building(stage, {-23, -13}, 14, 25, QColor(0xC0B49A), "MARKET");
    Building(stage, {14, 23}, 8, 25, QColor(0x8FA0AE), "POST OFFICE");
    Building(stage, {-13, -4}, 8, 25, QColor(0xA5644E), "BAKERY");
    Building(stage, {5, 14}, 11, 25, QColor(0xC9C2B2), "PHARMACY");
    Building(stage, {-4, 5}, 11, 25, QColor(0x8C979F), "CORNER CAFE");
    for (const double x : {-18.0, -13.0, 5.0, 14.0, 23.0})
        Tree(stage, x, 24, 4.6);
}

void Entrance(CStage& stage)
{
    Countryside(stage);
    Building(stage, {8, 30}, 10, 40, QColor(0xB9B2A4));
    stage.Floor({-2, 2}, {0.5, 400}, stage.Hazy(Asphalt));
    for (const int side : {-1, 1}) {
        for (int stone = 30; stone >= 0; --stone) {
            stage.Box({side * 2.15 - 0.15, side * 2.15 + 0.15}, {0, 0.15}, {2.0 + stone, 3.0 + stone},
                      stone % 2 ? QColor(0xD9B427) : Steel);
        }
    }
    stage.Floor({-1.9, 1.9}, {6.2, 6.5}, RoadPaint);
    Tree(stage, -7, 20, 6);
    // Seven stripes stacked from 1 m to 3.8 m make an upright pole. The housing follows because
    // its front is nearer and covers the pole's foot.
    for (int stripe = 0; stripe < 7; ++stripe)
        stage.Wall({2.5, 2.6}, {1 + stripe * 0.4, 1.4 + stripe * 0.4}, 6.4, stripe % 2 ? Lamp : QColor(0xC22A22));
    stage.Box({2.35, 2.8}, {0, 1.1}, {6, 6.4}, QColor(0xE08A1E));
    stage.Box({-3.3, -2.5}, {0, 1.6}, {7.5, 7.9}, Steel);
    stage.Sign({-3.22, -2.58}, {1.15, 1.5}, 7.5, "WELCOME", Qt::black, QColor(0x59E06C));
}

// The camera hangs in the middle of this room, so x and z both run from -6 to 6. The fill comes
// first to colour whatever the room's outline leaves open.
void Hall(CStage& stage)
{
    stage.Painter().fillRect(stage.InPixels({0, 0, 1, 1}), QColor(0xD8D6D0));
    Tiles(stage, {-6, 6}, {-6, 6}, 1, QColor(0xB9B2A4));
    for (const double side : {-6.0, 6.0}) {
        stage.Wall({-6, 6}, {0, 3.2}, side, QColor(side < 0 ? 0xC9CFC4 : 0xD8D6D0));
        stage.SideWall(side, {0, 3.2}, {-6, 6}, QColor(side < 0 ? 0xC7B8A3 : 0xB7C2CC));
    }
    for (double along = -4.6; along < 4; along += 2.4) {
        stage.SideWall(6, {0.9, 2.6}, {along, along + 1.9}, Window.lighter(150));
        // The offset of 150 keeps the hue inside the 0 to 359 that fromHsv accepts: the four
        // pictures get about 12, 84, 156 and 228.
        stage.Wall({along + 0.3, along + 1.5}, {1.2, 2.2}, -6, QColor::fromHsv(int(along * 30) + 150, 120, 170));
    }
    stage.Wall({-1, 1}, {0, 2.3}, 6, Wood);
    stage.Floor({-1.4, 1.4}, {-1.4, 1.4}, QColor(0x7D3B37));
    stage.Box({-4.7, -3.7}, {0, 1.05}, {-2, 2}, Wood);
    stage.Box({4, 4.9}, {0, 0.45}, {-1.5, 1.5}, QColor(0x3D566E));
    for (const double x : {-2.6, 0.8})
        stage.Box({x, x + 1.8}, {0, 0.75}, {-4.8, -3.8}, QColor(0xE4E1DA));
}

// Lays a garden over the finished street. The hedges run from 9 m towards the camera, so each blob
// covers part of the one behind it.
void Porch(CStage& stage)
{
    Street(stage);
    for (const int side : {-1, 1}) {
        stage.Floor({side * 1.3, side * 14.0}, {0.5, 9}, stage.Hazy(Grass));
        for (double z = 9; z > 3; z -= 0.8)
            stage.Blob({side * 2.2, 0.45, z}, 0.55, QColor(0x3C6535).darker(100 + int(z * 5) % 3 * 8));
        stage.Box({side * 1.75 - 0.12, side * 1.75 + 0.12}, {0, 3.2}, {2, 2.24}, QColor(0xE0DDD4));
    }
}

void Pattern(CStage& stage)
{
    using namespace Media::TestPattern;
    QPainter& painter = stage.Painter();
    QFont font(QStringLiteral("Lato"));
    font.setPixelSize(28);
    painter.setFont(font);
    painter.setPen(Qt::white);
    for (int column = 0; column < GridSize; ++column) {
        for (int row = 0; row < GridSize; ++row) {
            const double size = 1.0 / GridSize;
            const QRectF cell = stage.InPixels({column * size, row * size, size, size});
            painter.fillRect(cell, CellColour(column, row));
            // Columns are letters and rows count from 1, so column 1, row 2 reads "B3".
            painter.drawText(cell.adjusted(12, 28, 0, 0), QChar('A' + column) + QString::number(row + 1));
        }
    }
}

} // namespace

// Repaints the whole canvas. A name without an entry in the map makes at() throw, so a new scene
// needs a set here even if it shares one, as "still" shares the warehouse.
void PaintBackdrop(const Media::Scene_t& scene, QImage& canvas)
{
    static const std::map<std::string, void (*)(CStage&)> sets = {
        {"gate", Gate},           {"lobby", Lobby},     {"carpark", CarPark},   {"corridor", Corridor},
        {"warehouse", Warehouse}, {"still", Warehouse}, {"street", Street},     {"entrance", Entrance},
        {"ptz", Street},          {"fisheye", Hall},    {"doorstation", Porch}, {"targets", Street},
        {"pattern", Pattern},
    };

    canvas.fill(Qt::black);
    CStage stage(scene, canvas);
    sets.at(scene.name)(stage);
    // The pattern goes without shading so that its cells keep their plain colours.
    if (scene.name != "pattern")
        stage.Vignette();
}

// Paints on top of what the canvas holds and erases nothing, so the caller has to restore the
// backdrop before each frame.
void PaintAction(const Media::Scene_t& scene, int frameNumber, QImage& canvas)
{
    CStage stage(scene, canvas);
    // Multiplies before dividing, to keep fractions of a second: frame 30 at 20 frames a second is
    // 1.5 seconds.
    const Media::Ms time = frameNumber * Media::Second / scene.framesPerSecond;
    for (const Media::Target_t& target : scene.TargetsAt(time)) {
        // The pose exists because TargetsAt chose this actor for the same time. Another time could
        // give an empty result here.
        const Media::Pose_t pose = *PoseAt(*target.actor, time);
        if (target.IsPerson())
            stage.Person(*target.actor, pose, time);
        else
            stage.Vehicle(*target.actor, pose);
    }

    // Bit 0 is the lowest: frame 5 turns bits 0 and 2 white and the others black. Eight bits count
    // to 255, enough for the scene's 200 frames.
    for (int bit = 0; scene.name == "pattern" && bit < Media::TestPattern::NumberBits; ++bit) {
        stage.Painter().fillRect(stage.InPixels(Media::TestPattern::BitRect(bit)),
                                 frameNumber & (1 << bit) ? Qt::white : Qt::black);
    }
}

} // namespace Studio
