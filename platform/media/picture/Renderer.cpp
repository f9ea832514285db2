/*
 * Converts a frame to planes, masks faces if asked to, and draws it into one of two reused images,
 * as scaled panes or as fisheye views. Drawing happens unturned; colour adjustment and the quarter
 * turns follow, and the overlays go on last, laid out for the final image. Scaled results pass
 * through a buffer of their own, which each drawing overwrites, so the source planes stay intact
 * for the next pane.
 */
#include "media/picture/Renderer.h"

#include "media/picture/Analysis.h"
#include "media/scenes/Scene.h"

#include <QPainter>

#include <algorithm>

namespace Media {

namespace {

constexpr QSize MosaicTiles(3, 3);
constexpr QRectF InsetPlace(2.0 / 3, 2.0 / 3, 1.0 / 3, 1.0 / 3);

/// Neighbours share their edges, whatever the rounding.
QRect InPixels(const QRectF& fractions, const QSize& size)
{
    // QRect includes its last pixel, hence the -1: thirds of 100 pixels become 0 to 32, 33 to 66
    // and 67 to 99.
    return {QPoint(qRound(fractions.left() * size.width()), qRound(fractions.top() * size.height())),
            QPoint(qRound(fractions.right() * size.width()) - 1, qRound(fractions.bottom() * size.height()) - 1)};
}

/// Turns the unit square about its centre.
QTransform Turning(int quarterTurns)
{
    // Qt applies the last call first: the centre moves to the origin, the turn follows, then the
    // centre moves back.
    return QTransform().translate(0.5, 0.5).rotate(90 * quarterTurns).translate(-0.5, -0.5);
}

QRectF ShownArea(const CameraView_t& camera, const PictureSettings_t& settings)
{
    // The zoom refers to the turned picture, so it is turned back first. After one quarter turn,
    // the left half on show is the bottom half of the camera's area.
    return PartOf(camera.area, Turning(-settings.quarterTurns).mapRect(settings.zoom));
}

Mesh_t MakeMesh(const CFisheyeLayout& layout, const CFisheyeLayout::Pane_t& pane, const QSize& source,
                const QSize& size)
{
    const QRectF circle = layout.CircleIn(source);
    const double aspect = double(size.width()) / size.height();
    Mesh_t mesh;
    // Two more than the whole steps, so that a node lies past the last pixel: 100 pixels give 8
    // nodes, from 0 to 112.
    mesh.columns = size.width() / Mesh_t::Step + 2;
    for (int row = 0; row < size.height() / Mesh_t::Step + 2; ++row) {
        for (int column = 0; column < mesh.columns; ++column) {
            const QPointF point(double(column * Mesh_t::Step) / size.width(),
                                double(row * Mesh_t::Step) / size.height());
            const QPointF seen = circle.center() + layout.Locate(pane, point, aspect) * circle.width() / 2;
            mesh.nodes.push_back({float(seen.x()), float(seen.y())});
        }
    }
    return mesh;
}

} // namespace

QImage CRenderer::Render(const Picture_t& picture, const PictureSettings_t& settings, const QSize& size)
{
    Yuv_t source = m_converted.View(picture.frame);
    if (source.Size().isEmpty() || size.isEmpty())
        return {};

    const Ms time = TimeOf(picture.frame) + settings.origin.timeOffset;
    // Masking comes before drawing so that zoomed panes, the inset and fisheye views all take from
    // the masked copy.
    if (settings.maskFaces && settings.origin.scene)
        source = MaskFaces(source, *settings.origin.scene, time);

    QImage& image = UnusedImage(settings.quarterTurns % 2 ? size.transposed() : size);
    if (settings.fisheye.IsOn())
        DrawFisheye(source, settings.fisheye, image);
    else
        DrawPanes(source, picture.camera, settings, image);
    AdjustColour(image, settings.color);
    if (settings.quarterTurns != 0)
        image = image.transformed(QTransform().rotate(90 * settings.quarterTurns));

    if (!settings.fisheye.IsOn() && WantsAnalysis(settings))
        DrawAnalysis(image, settings, SceneToImage(picture.camera, settings, size), time);
    m_notes.Draw(image, settings, picture.camera, time);
    return image;
}

QTransform CRenderer::SceneToImage(const CameraView_t& camera, const PictureSettings_t& settings, const QSize& size)
{
    const QRectF area = ShownArea(camera, settings);
    const QRectF place = settings.split.IsOn() ? settings.split.Panes().front().place : WholePicture;
    // The left factor acts first. With an area from 0.25 to 0.75, a place of width 1 and no turn,
    // scene x 0.5 becomes 0.25, then 0.5, then pixel 400 of 800.
    return QTransform::fromTranslate(-area.left(), -area.top())
           * QTransform::fromScale(place.width() / area.width(), place.height() / area.height())
           * Turning(settings.quarterTurns) * QTransform::fromScale(size.width(), size.height());
}

QImage& CRenderer::UnusedImage(const QSize& size)
{
    std::swap(m_images.front(), m_images.back());
    QImage& image = m_images.front();
    // Painting on an image that is still shared would make Qt copy its pixels first, so a fresh
    // one replaces it.
    if (image.size() != size || !image.isDetached())
        image = QImage(size, QImage::Format_RGB32);
    return image;
}

Yuv_t CRenderer::MaskFaces(const Yuv_t& source, const Scene_t& scene, Ms time)
{
    // The decoder still needs the frame as it is.
    const Yuv_t copy = m_masked.Allocate(source.Size(), source.matrix);
    m_scaler.Scale(source, copy);
    for (const Target_t& target : scene.TargetsAt(time)) {
        const QRectF face = target.face & WholePicture;
        if (face.isEmpty())
            continue;
        const Yuv_t tiles = m_scaled.Allocate(MosaicTiles, source.matrix);
        // Both passes work on the copy, so where faces overlap, the later one averages pixels that
        // are already masked.
        m_scaler.Scale(copy.Part(face), tiles);
        m_scaler.Scale(tiles, copy.Part(face));
    }
    return copy;
}

void CRenderer::DrawPanes(const Yuv_t& source, const CameraView_t& camera, const PictureSettings_t& settings,
                          QImage& image)
{
    const QRectF area = ShownArea(camera, settings);
    if (!settings.split.IsOn())
        DrawScaled(source.Part(area), image.rect(), image);
    for (const CSplitLayout::Pane_t& pane : settings.split.Panes())
        DrawScaled(source.Part(PartOf(area, pane.area)), InPixels(pane.place, image.size()), image);
    if (settings.overviewInset)
        DrawScaled(source, InPixels(InsetPlace, image.size()), image);
}

void CRenderer::DrawFisheye(const Yuv_t& source, const CFisheyeLayout& layout, QImage& image)
{
    // A reused image holds an earlier frame, which would show in the margins around a circle.
    image.fill(Qt::black);
    for (const CFisheyeLayout::Pane_t& pane : layout.Panes()) {
        const QRect place = InPixels(pane.place, image.size());
        if (place.isEmpty())
            continue;

        if (pane.kind == CFisheyeLayout::Kind_e::Circle) {
            const QSize whole = source.Size();
            const QRectF circle = layout.CircleIn(whole);
            // A centred square keeps the circle's shape: a 300x200 place gets side 200 and margins
            // of 50 left and right.
            const int side = std::min(place.width(), place.height());
            const QPoint margin((place.width() - side) / 2, (place.height() - side) / 2);
            DrawScaled(source.Part(QTransform::fromScale(1.0 / whole.width(), 1.0 / whole.height()).mapRect(circle)),
                       {place.topLeft() + margin, QSize(side, side)}, image);
            continue;
        }

        const Mesh_t mesh = MakeMesh(layout, pane, source.Size(), place.size());
        const Yuv_t view = m_scaled.Allocate(place.size(), source.matrix);
        // One mesh, in pixels of the full-size plane, serves all three; the colour planes halve
        // its positions and its step.
        Remap(source.y, view.y, mesh, 1);
        Remap(source.u, view.u, mesh, 2);
        Remap(source.v, view.v, mesh, 2);
        Paste(view, image, place.topLeft());
    }
}

// `source` must not lie in m_scaled, which is written here while `source` is read.
void CRenderer::DrawScaled(const Yuv_t& source, const QRect& place, QImage& image)
{
    if (place.isEmpty())
        return;
    if (source.Size() == place.size())
        return Paste(source, image, place.topLeft());

    const Yuv_t scaled = m_scaled.Allocate(place.size(), source.matrix);
    m_scaler.Scale(source, scaled);
    Paste(scaled, image, place.topLeft());
}

} // namespace Media
