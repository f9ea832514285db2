#include "media/picture/Scaler.h"
#include "media/SampleClips.h"
#include "media/io/FrameFinder.h"
#include "media/scenes/Scene.h"

#include <QtMath>
#include <gtest/gtest.h>

#include <libyuv.h>

#include <ctime>

using namespace Media;

namespace {

/// The cells of the walls: 16 and 64 windows on a 1920 x 1080 screen, 4 on a 1280 x 800 one, and one large window.
constexpr QSize Cells[] = {{477, 254}, {238, 126}, {637, 357}, {1916, 1017}};

/// A picture with a memory of its own.
struct Picture_t
{
    explicit Picture_t(const QSize& size) : yuv(buffer.Allocate(size, Yuv_t::Matrix_e::Standard)) {}
    Picture_t(const Picture_t&) = delete;
    Picture_t& operator=(const Picture_t&) = delete;

    CYuvBuffer buffer;
    Yuv_t yuv;
};

std::uint8_t& At(const Plane_t& plane, int x, int y)
{
    return plane.data[std::ptrdiff_t(y) * plane.stride + x];
}

/// Each pixel is the mean of the area of the source that it covers, partly covered pixels in part.
std::vector<double> BoxFiltered(const Plane_t& from, const QSize& to)
{
    const double wide = double(from.width) / to.width();
    const double high = double(from.height) / to.height();
    std::vector<double> means;
    for (int y = 0; y < to.height(); ++y) {
        const double top = y * high;
        const double bottom = top + high;
        for (int x = 0; x < to.width(); ++x) {
            const double left = x * wide;
            const double right = left + wide;
            double sum = 0;
            for (int row = int(top); row < std::min(qCeil(bottom), from.height); ++row) {
                const double height = std::min(bottom, row + 1.0) - std::max(top, double(row));
                for (int column = int(left); column < std::min(qCeil(right), from.width); ++column)
                    sum += height * (std::min(right, column + 1.0) - std::max(left, double(column)))
                           * At(from, column, row);
            }
            means.push_back(sum / (wide * high));
        }
    }
    return means;
}

double LumaPsnr(const Plane_t& plane, const std::vector<double>& reference)
{
    double squares = 0;
    for (int y = 0; y < plane.height; ++y) {
        for (int x = 0; x < plane.width; ++x)
            squares += std::pow(At(plane, x, y) - reference[std::size_t(y) * plane.width + x], 2);
    }
    return 10 * std::log10(255.0 * 255.0 * plane.width * plane.height / std::max(squares, 1e-9));
}

/// What the windows were scaled with before.
void ScaleBilinearly(const Yuv_t& from, const Yuv_t& to)
{
    libyuv::I420Scale(from.y.data, from.y.stride, from.u.data, from.u.stride, from.v.data, from.v.stride, from.y.width,
                      from.y.height, to.y.data, to.y.stride, to.u.data, to.u.stride, to.v.data, to.v.stride, to.y.width,
                      to.y.height, libyuv::kFilterBilinear);
}

/// Rings that grow finer outwards, as fine as a line a pixel at the corners: what turns into moiré.
void DrawZonePlate(const Yuv_t& picture)
{
    const double reach = std::max(picture.y.width, picture.y.height);
    for (int y = 0; y < picture.y.height; ++y) {
        for (int x = 0; x < picture.y.width; ++x)
            At(picture.y, x, y) = std::uint8_t(qRound(127.5 + 127.5 * std::cos(M_PI / 2 * (x * x + y * y) / reach)));
    }
    libyuv::SetPlane(picture.u.data, picture.u.stride, picture.u.width, picture.u.height, 128);
    libyuv::SetPlane(picture.v.data, picture.v.stride, picture.v.width, picture.v.height, 128);
}

FramePtr FrameOf(const std::string& scene, int stream)
{
    CFrameFinder finder;
    return finder.FrameAt(LoopedSpan(ClipPath(*FindScene(scene), stream)), 4321);
}

double ThreadSeconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
}

/// Seconds of the processor for one picture: the least of a few runs, taken by turns, which is what the work costs
/// when nothing else gets in its way.
std::pair<double, double> LeastTimes(const std::function<void()>& first, const std::function<void()>& second)
{
    constexpr int Runs = 15;
    constexpr int PicturesARun = 20;
    std::pair<double, double> least(1e9, 1e9);
    for (int run = 0; run < Runs; ++run) {
        for (auto [work, time] : {std::pair(&first, &least.first), std::pair(&second, &least.second)}) {
            const double before = ThreadSeconds();
            for (int i = 0; i < PicturesARun; ++i)
                (*work)();
            *time = std::min(*time, (ThreadSeconds() - before) / PicturesARun);
        }
    }
    return least;
}

} // namespace

TEST(ScalerTest, IsAsCloseToABoxFilterAsBilinearScalingOnTheSampleClipsAndFarCloserOnFineDetail)
{
    struct Source_t
    {
        std::string scene;
        int stream;
    };
    std::vector<std::pair<std::string, FramePtr>> sources;
    for (const auto& [scene, stream] : {Source_t{"street", 1}, Source_t{"targets", 1}, Source_t{"ptz", 1},
                                        Source_t{"lobby", 2}, Source_t{"pattern", 1}, Source_t{"pattern", 2}}) {
        sources.emplace_back(scene + "-" + std::to_string(stream), FrameOf(scene, stream));
        ASSERT_TRUE(sources.back().second) << sources.back().first;
    }

    CYuvBuffer view;
    CScaler scaler;
    for (const auto& [name, frame] : sources) {
        const Yuv_t source = view.View(frame);
        for (const QSize& cell : Cells) {
            const std::vector<double> reference = BoxFiltered(source.y, cell);
            const Picture_t before(cell);
            const Picture_t after(cell);
            ScaleBilinearly(source, before.yuv);
            scaler.Scale(source, after.yuv);
            // Where the picture is enlarged, both are the same bilinear filter but for its rounding.
            EXPECT_GE(LumaPsnr(after.yuv.y, reference), LumaPsnr(before.yuv.y, reference) - 0.05)
                << name << " in " << cell.width() << "x" << cell.height();
        }
    }

    const Picture_t plate(QSize(1920, 1080));
    DrawZonePlate(plate.yuv);
    for (const QSize& cell : {QSize(477, 254), QSize(238, 126)}) {
        const std::vector<double> reference = BoxFiltered(plate.yuv.y, cell);
        const Picture_t before(cell);
        const Picture_t after(cell);
        ScaleBilinearly(plate.yuv, before.yuv);
        scaler.Scale(plate.yuv, after.yuv);
        constexpr double GainAtLeast = 10; // in decibels: the rings no longer come back as moiré
        EXPECT_GE(LumaPsnr(after.yuv.y, reference), LumaPsnr(before.yuv.y, reference) + GainAtLeast)
            << cell.width() << "x" << cell.height();
    }
}

TEST(ScalerTest, KeepsPlainAreasAndEdgesWhereTheyAreInEveryDirection)
{
    // A bright square in the middle of a dark picture, scaled down and up, wider and narrower: what is plain stays
    // exactly as it was, and the square's edges stay within a pixel of where they belong.
    const QSize source(640, 360);
    const Picture_t square(source);
    libyuv::SetPlane(square.yuv.y.data, square.yuv.y.stride, source.width(), source.height(), 16);
    libyuv::SetPlane(square.yuv.y.data + 90 * square.yuv.y.stride + 160, square.yuv.y.stride, 320, 180, 235);
    libyuv::SetPlane(square.yuv.u.data, square.yuv.u.stride, square.yuv.u.width, square.yuv.u.height, 128);
    libyuv::SetPlane(square.yuv.v.data, square.yuv.v.stride, square.yuv.v.width, square.yuv.v.height, 128);

    CScaler scaler;
    for (const QSize& cell : {QSize(238, 126), QSize(161, 89), QSize(1, 1), QSize(3, 3), QSize(17, 300),
                              QSize(1000, 37), QSize(1920, 1080), QSize(640, 360), QSize(2500, 200)}) {
        const Picture_t scaled(cell);
        scaler.Scale(square.yuv, scaled.yuv);
        const auto where = [&](int x, int y) {
            return QString("%1,%2 in %3x%4").arg(x).arg(y).arg(cell.width()).arg(cell.height()).toStdString();
        };
        for (int y = 0; y < cell.height(); ++y) {
            for (int x = 0; x < cell.width(); ++x) {
                // Where the pixel lies, in fractions of the picture, and how far a pixel reaches.
                const double across = (x + 0.5) / cell.width();
                const double down = (y + 0.5) / cell.height();
                const double wide = 1.0 / cell.width() + 4.0 / source.width();
                const double high = 1.0 / cell.height() + 4.0 / source.height();
                const bool inside = std::abs(across - 0.5) < 0.25 - wide && std::abs(down - 0.5) < 0.25 - high;
                const bool outside = std::abs(across - 0.5) > 0.25 + wide || std::abs(down - 0.5) > 0.25 + high;
                if (inside || outside) {
                    ASSERT_EQ(At(scaled.yuv.y, x, y), inside ? 235 : 16) << where(x, y);
                }
            }
        }
        for (const Plane_t& chroma : {scaled.yuv.u, scaled.yuv.v}) {
            for (int y = 0; y < chroma.height; ++y) {
                for (int x = 0; x < chroma.width; ++x)
                    ASSERT_EQ(At(chroma, x, y), 128) << where(x, y);
            }
        }
    }
}

TEST(ScalerTest, ScalesAWallCellInLittleMoreThanHalfTheTimeOfBilinearScaling)
{
#if !defined(NDEBUG) || defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "times are only worth comparing in an optimised build";
#endif
    // Measured: about 0.52 for the 1080p stream and 0.48 for the 360p one. The box filter reads every row of the
    // source, where bilinear scaling reads two of each four, so reading the memory sets the floor. Right after
    // other tests have filled the caches the 1080p share was seen at 0.64, so the bound only keeps the gain from
    // being lost; the wall benchmarks give the figure.
    constexpr double MostShareOfBilinear = 0.75;
    struct Case_t
    {
        QSize stream;
        QSize cell;
    };
    for (const auto& [stream, cell] : {Case_t{{1920, 1080}, {477, 254}}, Case_t{{640, 360}, {238, 126}}}) {
        const Picture_t plate(stream);
        DrawZonePlate(plate.yuv);
        const Picture_t before(cell);
        const Picture_t after(cell);
        CScaler scaler;
        const auto [bilinear, ours] =
            LeastTimes([&] { ScaleBilinearly(plate.yuv, before.yuv); }, [&] { scaler.Scale(plate.yuv, after.yuv); });
        std::printf("%dx%d in %dx%d: bilinear %.1f us, ours %.1f us\n", stream.width(), stream.height(), cell.width(),
                    cell.height(), bilinear * 1e6, ours * 1e6);
        EXPECT_LE(ours, bilinear * MostShareOfBilinear) << stream.width() << "x" << stream.height();
    }
}
