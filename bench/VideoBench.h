#pragma once

#include "base/video/VideoSurface.h"
#include "support/VideoPictures.h"

#include <QPainter>
#include <QWidget>

inline constexpr int ClipFramesPerSecond = 25;
inline constexpr int ClipSeconds = 12;

/// A noisy clip, which is as hard to decode as a real camera's, with a key frame every two seconds. It is made once
/// and kept beside the program.
inline QString BenchClip(const QString& size, const QString& bitRate, int iSeconds = ClipSeconds)
{
    const QString length = iSeconds == ClipSeconds ? QString() : QString("-%1s").arg(iSeconds);
    const QString path = QCoreApplication::applicationDirPath() + "/../bench-" + size + length + ".mkv";
    if (!QFile::exists(path)) {
        const QString source =
            QString("testsrc2=s=%1:r=%2:d=%3,noise=alls=6:allf=t").arg(size).arg(ClipFramesPerSecond).arg(iSeconds);
        const QString partial = path + ".partial";
        Video::Run("ffmpeg",
                   {"-y",       "-f",       "lavfi",   "-i", source,     "-c:v",          "libx264", "-preset",
                    "veryfast", "-b:v",     bitRate,   "-g", "50",       "-sc_threshold", "0",       "-bf",
                    "0",        "-pix_fmt", "yuv420p", "-f", "matroska", partial});
        QFile::rename(partial, path);
    }
    return path;
}

/// Paints a surface as a cell of the player area does.
class CBenchCell : public QWidget
{
public:
    CBenchCell()
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        connect(&surface, &Common::CVideoSurface::SignalFrameChanged, this, qOverload<>(&QWidget::update));
    }

    Common::CVideoSurface surface{this};

protected:
    void resizeEvent(QResizeEvent*) override { surface.SetGeometry(size()); }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        surface.Paint(painter, Qt::black);
    }
};
