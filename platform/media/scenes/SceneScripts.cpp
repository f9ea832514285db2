/*
 * Lists the sample scenes as plain data: picture size, frame rate, lens, actors with timed
 * waypoints, a tripwire and a zone. WriteScripts builds the list from nested braces, with Across
 * and Patch supplying ground shapes, and Scenes builds it once and hands out that same list on
 * every call. A scene's name selects its painted set in the studio, and both sides measure in the
 * same metres, so bays, doors and crossings there have to agree with the positions here.
 */
#include "media/scenes/Scene.h"

namespace Media {

namespace {

constexpr auto Person = ActorKind_e::Person;
constexpr auto Car = ActorKind_e::Car;
constexpr auto Van = ActorKind_e::Van;

constexpr QSize Hd(1280, 720);
// A rate should divide the studio's 8000 sound samples a second: 20 gives 400 samples a frame and
// 5 gives 1600. With a remainder, the sound would come out shorter than the picture.
constexpr int Smooth = 20;
constexpr int Slow = 5;

// No alpha byte is given, because QColor ignores it when built from a QRgb and paints these
// opaque.
constexpr QRgb Red = 0xA8322D;
constexpr QRgb Blue = 0x2F5F9E;
constexpr QRgb Green = 0x3F7A52;
constexpr QRgb White = 0xDADDE0;
constexpr QRgb Grey = 0x7B838C;
constexpr QRgb Black = 0x2B2E33;
constexpr QRgb Yellow = 0xD9A927;
constexpr QRgb Orange = 0xE8701A;

std::vector<Spot_t> Across(double left, double right, double z)
{
    return {{left, 0, z}, {right, 0, z}};
}

// The corners go round the outline, near side first, then back along the far side, so the polygon
// does not cross itself.
std::vector<Spot_t> Patch(double left, double right, double near, double far)
{
    return {{left, 0, near}, {right, 0, near}, {right, 0, far}, {left, 0, far}};
}

// Braces fill the structs by position, so reordering fields in Scene_t, Lens_t or Actor_t changes
// meanings here. A path that ends where it began, as in "warehouse" at second 10, repeats without
// a jump. The lobby's second person walks from second 3 to 12.5 and so is still seen in the first
// 2.5 seconds of the next round.
std::vector<Scene_t> WriteScripts()
{
    // clang-format off
    return {
        {"gate", Hd, Smooth, {3.5, 0.28, 0.9},
         {{Car, Blue, {{0, -1.4, 80}, {4, -1.4, 22}, {5, -1.4, 20}, {9.5, -1.4, 2.6}}, "CV 2481"},
          {Person, Red, {{1, 5.6, 8.5}, {5, 4.4, 14.5}, {6.5, 4.4, 14.5}, {11, 7.5, 9}}}},
         Across(-3, 3, 16), Patch(-3, 3, 9, 14)},

        {"lobby", Hd, Smooth, {3.0, 0.30, 0.75},
         {{Person, Blue, {{0, 0.3, 16.8}, {3.5, -2.3, 11}, {6, -2.3, 11}, {10, -0.5, 2.4}}},
          {Person, Green, {{3, 2.6, 2.6}, {12.5, 0.8, 16.8}}},
          {Person, Yellow, {{0, 4.2, 13.5}}}},
         Across(-2, 2, 15), Patch(-3, 0, 8.5, 13)},

        {"carpark", Hd, Smooth, {6.0, 0.12, 0.8},
         {{Car, Red, {{0, -16, 19}, {8, 16, 19}}},
          {Car, White, {{0, -5.2, 13}}, "CV 7730"},
          {Car, Black, {{0, 5.2, 13}}, "CV 1054"},
          {Person, Yellow, {{0, 2.2, 23}, {9.9, 0.6, 6.5}}}},
         Across(-8, 8, 16), Patch(-3.9, 3.9, 10.6, 15.4)},

        {"corridor", Hd, Smooth, {2.4, 0.34, 0.7},
         {{Person, White, {{0, -1.3, 13}, {1, -0.5, 12.5}, {9, -0.5, 1.1}}},
          {Person, Blue, {{5, 0.6, 1.1}, {12, 0.6, 10}, {13, 1.3, 10.4}}}},
         Across(-1.6, 1.6, 7), Patch(-1.4, 1.4, 5, 6.5)},

        {"warehouse", Hd, Smooth, {4.0, 0.30, 0.8},
         {{Person, Orange, {{0, -1.2, 16}, {4, 1.3, 10.5}, {6, 1.3, 10.5}, {10, -1.2, 16}}}},
         Across(-2.4, 2.4, 13), Patch(-2.2, 2.2, 9, 12)},

        {"still", Hd, Slow, {4.0, 0.30, 0.8}, {}, {}, {}},

        {"street", Hd, Smooth, {4.5, 0.30, 0.8},
         {{Car, Red, {{0, -13, 14.5}, {4, 13, 14.5}}},
          {Van, White, {{2, 17, 18.5}, {8, -17, 18.5}}},
          {Car, Grey, {{5.5, -13, 14.5}, {9.5, 13, 14.5}}},
          {Person, Green, {{0, 7.3, 10.6}, {10, -7.3, 10.6}}},
          {Person, Blue, {{0, -6, 23}, {5, 1, 23}, {10, -6, 23}}}},
         {{0, 0, 12.5}, {0, 0, 20.5}}, Patch(-5, -1, 12.6, 20.4)},

        {"entrance", Hd, Smooth, {2.2, 0.30, 0.9},
         {{Car, White, {{0, 0, 55}, {3, 0, 11}, {4, 0, 9}, {7, 0, 9}, {9.8, 0, 2.4}}, "CV 5208"}},
         Across(-1.9, 1.9, 6.4), Patch(-1.8, 1.8, 6.6, 11.5)},

        {"ptz", {1920, 1080}, Smooth, {5.5, 0.36, 0.42},
         {{Car, Yellow, {{0, -21, 14.5}, {9, 21, 14.5}}},
          {Van, Blue, {{3, 26, 18.5}, {12.5, -26, 18.5}}},
          {Person, Red, {{0, -4, 10.6}, {5, 3, 10.6}, {10, -4, 10.6}}},
          {Person, White, {{0, 9, 23}, {5, 3, 23}, {10, 9, 23}}}},
         {{0, 0, 12.5}, {0, 0, 20.5}}, Patch(-5, -1, 12.6, 20.4)},

        {"fisheye", {1024, 1024}, Smooth, {3.2, 0, 0, true},
         {{Person, Red, {{0, -2.4, -2.4}, {2.5, 2.4, -2.4}, {5, 2.4, 2.4}, {7.5, -2.4, 2.4}, {10, -2.4, -2.4}}},
          {Person, Blue, {{0, 0, 5.4}, {4, 1.2, 3.2}, {6, 1.2, 3.2}, {10, 0, 5.4}}},
          {Person, Green, {{0, -3.2, 0.6}}}},
         {}, {}},

        {"doorstation", Hd, Smooth, {1.6, 0.42, 0.55},
         {{Person, Blue, {{0, 0.6, 4}, {2, 0, 1.0}, {8, 0, 1.0}, {10, 0.6, 4}}},
          {Car, Red, {{1, 21, 18.5}, {7, -21, 18.5}}}},
         {}, {}},

        // Nothing moves, so the boxes are the same in every picture.
        {"targets", {2560, 1440}, Slow, {1.9, 0.36, 0.8},
         {{Car, Blue, {{0, 1.5, 8.6}}, "CV 9316"},
          {Person, Red, {{0, -1.2, 4.6}}}},
         {}, {}},

        {"pattern", Hd, Smooth, {}, {}, {}, {}},
    };
    // clang-format on
}

} // namespace

const std::vector<Scene_t>& Scenes()
{
    // Never deleted, so references to scenes and the actor pointers in Target_t stay valid until
    // the process ends, even while other statics are being destroyed.
    static const auto* const scenes = new std::vector<Scene_t>(WriteScripts());
    return *scenes;
}

} // namespace Media
