/*
 * Holds one window's latest frame and settings behind a mutex and draws them onto the window's
 * surface. Edits and surface changes go through Invalidate, which marks the picture stale and
 * wakes the player; its next Show then redraws, even with the same frame. Rendering works on a
 * copy taken under the lock, so other threads can go on reading and editing meanwhile.
 */
#include "media/picture/Display.h"

#include "base/video/VideoSurfaceRegistry.h"

namespace Media {

using Common::CVideoSurfaceRegistry;

QImage Snapshot_t::Capture() const
{
    return picture.frame ? CRenderer().Render(picture, settings->ForCapture(), SizeOf(picture.frame)) : QImage();
}

CDisplay::~CDisplay()
{
    // The watch's callback holds `this`, so it must go before the members do.
    CVideoSurfaceRegistry::Instance().Unwatch(this);
}

void CDisplay::SetSurface(Common::VideoWndId_t surface)
{
    {
        const std::lock_guard lock(m_mutex);
        m_surface = surface;
    }
    CVideoSurfaceRegistry::Instance().Watch(this, surface, [this] { Invalidate(); });
    Invalidate();
}

Common::VideoWndId_t CDisplay::Surface() const
{
    const std::lock_guard lock(m_mutex);
    return m_surface;
}

void CDisplay::SetFallbackSize(const QSize& size)
{
    const std::lock_guard lock(m_mutex);
    m_fallbackSize = size;
}

QSize CDisplay::DrawSize() const
{
    return SizeFor(CVideoSurfaceRegistry::Instance().Layout(Surface()).drawRect);
}

void CDisplay::Edit(const std::function<void(PictureSettings_t&)>& change)
{
    {
        // A copy, because a frame may be being drawn with the old ones.
        const std::lock_guard lock(m_mutex);
        auto settings = std::make_shared<PictureSettings_t>(*m_current.settings);
        // Runs under the lock, so the change must not call back into this display.
        change(*settings);
        m_current.settings = std::move(settings);
    }
    Invalidate();
}

Snapshot_t CDisplay::Snapshot() const
{
    const std::lock_guard lock(m_mutex);
    return m_current;
}

QSize CDisplay::PictureSize() const
{
    const std::lock_guard lock(m_mutex);
    return m_current.picture.frame ? SizeOf(m_current.picture.frame) : QSize();
}

void CDisplay::SetWake(std::function<void()> wake)
{
    const std::lock_guard lock(m_mutex);
    m_wake = std::move(wake);
}

void CDisplay::Show(const FramePtr& frame, Common::FrameTimes_t times)
{
    Snapshot_t shown = Snapshot();
    const bool isNew = frame != shown.picture.frame;
    if (isNew) {
        const auto& camera = shown.settings->origin.camera;
        shown.picture = {frame, camera ? camera() : CameraView_t()};
    }
    {
        const std::lock_guard lock(m_mutex);
        // The exchange comes first so that drawing a new frame also uses up a pending redraw.
        if (!std::exchange(m_stale, false) && !isNew)
            return;
        m_current.picture = shown.picture;
        // Read again, since an edit may have come in after the snapshot.
        shown.settings = m_current.settings;
    }

    // A hidden surface still gets its first frame, so that it is not blank for a moment when it is revealed.
    auto& registry = CVideoSurfaceRegistry::Instance();
    const Common::VideoWndId_t surface = Surface();
    const Common::SurfaceLayout_t layout = registry.Layout(surface);
    if (!layout.visible && !std::exchange(m_firstFrame, false))
        return;
    m_firstFrame = false;

    QImage image = m_renderer.Render(shown.picture, *shown.settings, SizeFor(layout.drawRect));
    // A redraw carries no times, so it does not pass for a new live picture.
    if (!isNew)
        times = {};
    else if (times.received)
        times.rendered = Common::SteadyMicroseconds();
    if (!image.isNull())
        registry.Present(surface, std::move(image), times);
}

void CDisplay::Forget()
{
    const std::lock_guard lock(m_mutex);
    m_current.picture = {};
    // Lets the next frame through even if the surface is hidden.
    m_firstFrame = true;
}

void CDisplay::Invalidate()
{
    const std::lock_guard lock(m_mutex);
    m_stale = true;
    // Called with the mutex held, so the wake function must not call this display.
    if (m_wake)
        m_wake();
}

// Takes the mutex itself, so callers must have released it.
QSize CDisplay::SizeFor(const QRect& drawRect) const
{
    const std::lock_guard lock(m_mutex);
    return drawRect.isEmpty() ? m_fallbackSize : drawRect.size();
}

} // namespace Media
