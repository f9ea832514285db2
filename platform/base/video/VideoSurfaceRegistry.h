#pragma once

#include "base/video/FrameTimes.h"
#include "base/video/VideoSurface.h"

#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QRect>

#include <functional>
#include <map>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace Common {

/// Where a surface wants its picture.
struct SurfaceLayout_t
{
    QSize size;
    QRect drawRect;
    bool visible = false;

    bool WantsFrames() const { return visible && !drawRect.isEmpty(); }
};

/// Frames sent to a surface, and how many of them were painted before a newer one took their place.
struct SurfaceCounts_t
{
    quint64 presented = 0;
    quint64 painted = 0;
};

/// The players' side of the video surfaces. Any thread may use it, and an id whose surface is gone is harmless.
class CVideoSurfaceRegistry : public QObject
{
public:
    static CVideoSurfaceRegistry& Instance();

    /// Empty and hidden for an unknown id.
    SurfaceLayout_t Layout(VideoWndId_t id) const;

    /// Replaces the surface's frame and has it repainted. A null frame clears the surface.
    void Present(VideoWndId_t id, QImage frame, const FrameTimes_t& times = {});
    QImage Frame(VideoWndId_t id) const;
    SurfaceCounts_t Counts(VideoWndId_t id) const;

    /// Calls onChange whenever the layout changes, so that a paused player can draw again. It is called under the
    /// registry's watcher lock, so it must be brief; after Unwatch has returned it is never called.
    void Watch(const void* watcher, VideoWndId_t id, std::function<void()> onChange);
    void Unwatch(const void* watcher);

    /// Null for an unknown id. GUI thread only; the surface's parent is the widget that shows it.
    CVideoSurface* Find(VideoWndId_t id) const;

    /// While on, the times of every timed picture that is painted are kept, to measure where its time goes.
    void KeepFrameTimes(bool keep);
    std::vector<FrameTimes_t> TakeFrameTimes();

private:
    friend class CVideoSurface;

    struct Entry_t
    {
        CVideoSurface* surface = nullptr;
        SurfaceLayout_t layout;
        QImage frame;
        FrameTimes_t times;
        SurfaceCounts_t counts;
        bool announced = true;
        bool painted = true;
    };

    struct Watch_t
    {
        VideoWndId_t id = 0;
        std::function<void()> onChange;
    };

    CVideoSurfaceRegistry();

    VideoWndId_t Add(CVideoSurface* surface);
    void Remove(VideoWndId_t id);
    void SetLayout(VideoWndId_t id, const SurfaceLayout_t& layout);
    /// Also gives the frame's times, the first time it is painted.
    QImage TakeForPainting(VideoWndId_t id, FrameTimes_t& times);
    void KeepPainted(const FrameTimes_t& times);
    void AnnounceFrames();

    mutable std::mutex m_mutex;
    std::unordered_map<VideoWndId_t, Entry_t> m_entries;
    std::vector<VideoWndId_t> m_unannounced;
    bool m_announceAtOnce = false;  ///< an announcement that does not wait for the shortest interval is on its way
    QElapsedTimer m_sinceAnnounced; ///< GUI thread only
    VideoWndId_t m_lastId = 0;

    std::mutex m_timesMutex;
    bool m_keepTimes = false;
    std::vector<FrameTimes_t> m_keptTimes;

    std::mutex m_watchMutex;
    std::map<const void*, Watch_t> m_watches;
};

} // namespace Common
