#pragma once

#include "base/video/FrameTimes.h"
#include "base/video/VideoSurface.h"
#include "media/picture/Renderer.h"

#include <mutex>

namespace Media {

/// A picture together with how it was being shown, from which any thread can make a capture.
struct Snapshot_t
{
    Picture_t picture;
    std::shared_ptr<const PictureSettings_t> settings;

    /// In the stream's own size; null when there was no picture yet.
    QImage Capture() const;
};

/// One window's picture: its surface, its settings and its latest frame. The player's thread shows frames on it
/// while any other changes and reads the rest.
class CDisplay
{
public:
    CDisplay() = default;
    CDisplay(const CDisplay&) = delete;
    CDisplay& operator=(const CDisplay&) = delete;
    ~CDisplay();

    void SetSurface(Common::VideoWndId_t surface);
    Common::VideoWndId_t Surface() const;
    /// The size to draw at for as long as the surface has none.
    void SetFallbackSize(const QSize& size);
    QSize DrawSize() const;

    void Edit(const std::function<void(PictureSettings_t&)>& change);
    Snapshot_t Snapshot() const;
    /// Invalid before the first frame.
    QSize PictureSize() const;

    // For the player
    /// `wake` is called, on any thread, when the frame that is shown needs drawing again.
    void SetWake(std::function<void()> wake);
    /// Draws the frame, unless it is the one that is shown and nothing has changed.
    /// The times are those of a new live picture, which the display completes.
    void Show(const FramePtr& frame, Common::FrameTimes_t times = {});
    void Forget();

private:
    void Invalidate();
    QSize SizeFor(const QRect& drawRect) const;

    mutable std::mutex m_mutex;
    Common::VideoWndId_t m_surface = 0;
    QSize m_fallbackSize;
    Snapshot_t m_current = {{}, std::make_shared<PictureSettings_t>()};
    bool m_stale = false;
    std::function<void()> m_wake;

    CRenderer m_renderer;
    bool m_firstFrame = true;
};

} // namespace Media
