#pragma once

#include "media/picture/Notes.h"
#include "media/picture/PictureSettings.h"
#include "media/picture/Scaler.h"
#include "media/picture/Yuv.h"

#include <QImage>

#include <array>

namespace Media {

/// Turns a frame into the image that a surface shows. It keeps its buffers, so each thread needs its own.
class CRenderer
{
public:
    /// Null when the frame cannot be converted.
    QImage Render(const Picture_t& picture, const PictureSettings_t& settings, const QSize& size);

    /// Takes fractions of the scene to pixels of the image, within the pane that shows the whole picture.
    static QTransform SceneToImage(const CameraView_t& camera, const PictureSettings_t& settings, const QSize& size);

private:
    QImage& UnusedImage(const QSize& size);
    Yuv_t MaskFaces(const Yuv_t& source, const Scene_t& scene, Ms time);
    void DrawPanes(const Yuv_t& source, const CameraView_t& camera, const PictureSettings_t& settings, QImage& image);
    void DrawFisheye(const Yuv_t& source, const CFisheyeLayout& layout, QImage& image);
    void DrawScaled(const Yuv_t& source, const QRect& place, QImage& image);

    CYuvBuffer m_converted;
    CYuvBuffer m_masked;
    CYuvBuffer m_scaled;
    CScaler m_scaler;
    /// One is being drawn while the surface holds another; a new one each time would cost page faults.
    std::array<QImage, 2> m_images;
    CNotes m_notes;
};

} // namespace Media
