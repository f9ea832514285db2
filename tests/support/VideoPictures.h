#pragma once

#include "base/video/VideoSurface.h"
#include "media/scenes/Scene.h"

#include <QProcess>
#include <QTest>

#include <stdexcept>

/// Reading pictures of the channel Sample::TestPattern, and checking video files.
namespace Video {

inline constexpr int TimeoutMs = 20000;
inline constexpr int PatternFrameMs = 50;

inline QColor ColourAt(const QImage& picture, double x, double y)
{
    return picture.isNull() ? QColor() : picture.pixelColor(int(x * picture.width()), int(y * picture.height()));
}

/// Equal but for what video coding does to a colour.
inline bool Alike(const QColor& a, const QColor& b)
{
    constexpr int Tolerance = 14;
    return a.isValid() && std::abs(a.red() - b.red()) < Tolerance && std::abs(a.green() - b.green()) < Tolerance
           && std::abs(a.blue() - b.blue()) < Tolerance;
}

/// The number that a picture of the whole pattern carries; -1 for no picture.
inline int FrameNumberOf(const QImage& picture)
{
    int number = picture.isNull() ? -1 : 0;
    for (int bit = 0; number >= 0 && bit < Media::TestPattern::NumberBits; ++bit) {
        const QPointF centre = Media::TestPattern::BitRect(bit).center();
        number |= (ColourAt(picture, centre.x(), centre.y()).lightness() > 128) << bit;
    }
    return number;
}

/// The number of the pattern's frame at a time, in milliseconds since 1970.
inline int FrameNumberAt(qint64 time)
{
    return int(time % Media::SceneLength / PatternFrameMs);
}

/// Waits until the surface's frame meets a condition.
template <class Condition>
bool Shows(const Common::CVideoSurface& surface, Condition condition)
{
    return QTest::qWaitFor([&] { return !surface.Frame().isNull() && condition(surface.Frame()); }, TimeoutMs);
}

/// What a program such as ffmpeg or ffprobe prints. Throws when it fails.
inline QString Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, QStringList{"-v", "error"} + arguments);
    if (!process.waitForFinished(3 * TimeoutMs) || process.exitCode() != 0)
        throw std::runtime_error((program + " failed: " + process.readAllStandardError()).toStdString());
    return process.readAllStandardOutput().trimmed();
}

/// How many pictures ffprobe can decode from a file.
inline int CountFrames(const std::string& path)
{
    return Run("ffprobe", {"-select_streams", "v", "-count_frames", "-show_entries", "stream=nb_read_frames", "-of",
                           "default=nw=1:nk=1", QString::fromStdString(path)})
        .toInt();
}

} // namespace Video
