/*
 * Ties a widget's surface to its entry in the registry, which holds the layout and the newest
 * frame; the surface itself keeps only the id. The entry lives from constructor to destructor.
 * Layout changes go through the registry, which tells its watchers, and Paint draws what the
 * registry hands over.
 */
#include "base/video/VideoSurface.h"

#include "base/video/VideoSurfaceRegistry.h"

#include <QPainter>
#include <QRegion>

namespace Common {

CVideoSurface::CVideoSurface(QObject* parent) : QObject(parent), m_id(CVideoSurfaceRegistry::Instance().Add(this)) {}

CVideoSurface::~CVideoSurface()
{
    CVideoSurfaceRegistry::Instance().Remove(m_id);
}

void CVideoSurface::SetGeometry(const QSize& size, const QRect& drawRect)
{
    auto& registry = CVideoSurfaceRegistry::Instance();
    // Reading and writing back take the registry's lock separately, so changes from two threads
    // could overwrite each other.
    SurfaceLayout_t layout = registry.Layout(m_id);
    layout.size = size;
    layout.drawRect = drawRect.isNull() ? QRect(QPoint(), size) : drawRect;
    registry.SetLayout(m_id, layout);
}

QRect CVideoSurface::DrawRect() const
{
    return CVideoSurfaceRegistry::Instance().Layout(m_id).drawRect;
}

void CVideoSurface::SetVisible(bool visible)
{
    auto& registry = CVideoSurfaceRegistry::Instance();
    SurfaceLayout_t layout = registry.Layout(m_id);
    layout.visible = visible;
    registry.SetLayout(m_id, layout);
}

QImage CVideoSurface::Frame() const
{
    return CVideoSurfaceRegistry::Instance().Frame(m_id);
}

void CVideoSurface::Clear()
{
    CVideoSurfaceRegistry::Instance().Present(m_id, {});
}

void CVideoSurface::Paint(QPainter& painter, const QColor& ground)
{
    auto& registry = CVideoSurfaceRegistry::Instance();
    const SurfaceLayout_t layout = registry.Layout(m_id);
    FrameTimes_t times;
    const QImage frame = registry.TakeForPainting(m_id, times);
    // Times are filled in only when a timed frame is painted for the first time, so repainting it
    // records nothing.
    if (times.received)
        times.paintBegun = SteadyMicroseconds();

    // Without a frame the ground covers the whole surface. Otherwise it fills only what the
    // picture leaves free: a 100x100 surface with a 100x60 picture at y = 20 gets two bands, each
    // 20 high.
    const QRect picture = frame.isNull() ? QRect() : layout.drawRect;
    for (const QRect& margin : QRegion(QRect(QPoint(), layout.size)) - picture)
        painter.fillRect(margin, ground);

    // A plain copy, except between a resize and the player's next frame.
    if (!frame.isNull())
        painter.drawImage(picture, frame);
    if (times.received) {
        times.painted = SteadyMicroseconds();
        registry.KeepPainted(times);
    }
}

} // namespace Common
