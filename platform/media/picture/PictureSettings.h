#pragma once

#include "api/preview/PreviewManager.h"
#include "media/io/Packet.h"
#include "media/picture/FisheyeLayout.h"
#include "media/picture/SplitLayout.h"

#include <QRectF>
#include <QString>

#include <functional>
#include <optional>
#include <set>

namespace Media {

struct Scene_t;

inline constexpr QRectF WholePicture(0, 0, 1, 1);

/// Where a simulated PTZ camera looks, within the scene that its clip shows.
struct CameraView_t
{
    QRectF area = WholePicture;
    bool light = false;
    bool wiper = false;
};

/// What is known about a sample camera's video beyond its packets.
struct Origin_t
{
    QString caption; ///< drawn with a clock, as a real camera would burn them in; empty for neither
    const Scene_t* scene = nullptr;
    Ms timeOffset = 0; ///< added to a frame's time to give its time of day
    std::function<CameraView_t()> camera;
};

/// A frame, and where the camera was looking when it was taken.
struct Picture_t
{
    FramePtr frame;
    CameraView_t camera = {};
};

/// A value that was measured at a point.
struct Reading_t
{
    QPointF point; ///< fractions of the picture rectangle
    QString text;
};

/// Everything that decides how a frame is shown. The defaults cost nothing.
struct PictureSettings_t
{
    Origin_t origin;

    // Geometry
    QRectF zoom = WholePicture; ///< fractions of the picture, after turning
    int quarterTurns = 0;
    CSplitLayout split;
    bool overviewInset = false;
    CFisheyeLayout fisheye;

    VideoLogical::VideoColor_t color;
    bool maskFaces = false;
    VideoLogical::Watermark_t watermark;

    // The camera's analysis
    bool analysis = true;
    bool tracks = true;
    std::set<VideoLogical::IvsOverlay_e> overlays;
    bool crowdMap = false;
    bool vehicleDensity = false;
    bool markAllTargets = false;
    int trackedTarget = 0;

    // Notes
    QString alarmText;
    QString recordingMark;
    std::string posChannelId;
    std::optional<Reading_t> reading;
    bool showReading = true;
    PreviewLogical::Drawing_t drawing;
    QRect selection;
    bool selectionAims = false;

    /// Only what belongs to the picture itself, and none of how the user is looking at it.
    PictureSettings_t ForCapture() const
    {
        PictureSettings_t plain;
        plain.origin = origin;
        plain.maskFaces = maskFaces;
        plain.watermark = watermark;
        return plain;
    }
};

/// `part` is given in fractions of `whole`.
inline QRectF PartOf(const QRectF& whole, const QRectF& part)
{
    return {whole.left() + part.left() * whole.width(), whole.top() + part.top() * whole.height(),
            part.width() * whole.width(), part.height() * whole.height()};
}

} // namespace Media
