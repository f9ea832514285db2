#include "base/video/VideoSurfaceRegistry.h"

#include <QCoreApplication>
#include <QTimer>

#include <utility>

namespace Common {

namespace {

/// Frames that come sooner after the last repaint wait for the next one: shorter than the frame interval of any
/// camera, and long enough to paint a whole wall at once.
constexpr qint64 ShortestAnnounceIntervalMs = 10;
/// The same for a live picture from the network, which has waited for nothing else on its way.
constexpr qint64 ShortestLiveAnnounceIntervalMs = 4;

} // namespace

CVideoSurfaceRegistry& CVideoSurfaceRegistry::Instance()
{
    // Never destroyed: a player's thread may outlive main().
    static auto* const registry = new CVideoSurfaceRegistry;
    return *registry;
}

CVideoSurfaceRegistry::CVideoSurfaceRegistry()
{
    if (const QCoreApplication* application = QCoreApplication::instance())
        moveToThread(application->thread());
}

SurfaceLayout_t CVideoSurfaceRegistry::Layout(VideoWndId_t id) const
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_entries.find(id);
    return found == m_entries.end() ? SurfaceLayout_t() : found->second.layout;
}

void CVideoSurfaceRegistry::Present(VideoWndId_t id, QImage frame, const FrameTimes_t& times)
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_entries.find(id);
    if (found == m_entries.end())
        return;

    Entry_t& entry = found->second;
    entry.frame.swap(frame);
    entry.times = times;
    entry.painted = entry.frame.isNull();
    if (!entry.frame.isNull())
        ++entry.counts.presented;

    // One event serves every surface that gets a frame before the GUI thread comes to it. A live picture from the
    // network is announced at once, with whatever waits beside it.
    const bool waiting = !m_unannounced.empty();
    if (std::exchange(entry.announced, false))
        m_unannounced.push_back(id);
    const bool atOnce = times.received && !std::exchange(m_announceAtOnce, true);
    if ((!waiting && !m_unannounced.empty()) || atOnce)
        QMetaObject::invokeMethod(this, &CVideoSurfaceRegistry::AnnounceFrames, Qt::QueuedConnection);
}

QImage CVideoSurfaceRegistry::Frame(VideoWndId_t id) const
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_entries.find(id);
    return found == m_entries.end() ? QImage() : found->second.frame;
}

SurfaceCounts_t CVideoSurfaceRegistry::Counts(VideoWndId_t id) const
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_entries.find(id);
    return found == m_entries.end() ? SurfaceCounts_t() : found->second.counts;
}

void CVideoSurfaceRegistry::Watch(const void* watcher, VideoWndId_t id, std::function<void()> onChange)
{
    const std::lock_guard lock(m_watchMutex);
    m_watches[watcher] = {id, std::move(onChange)};
}

void CVideoSurfaceRegistry::Unwatch(const void* watcher)
{
    const std::lock_guard lock(m_watchMutex);
    m_watches.erase(watcher);
}

CVideoSurface* CVideoSurfaceRegistry::Find(VideoWndId_t id) const
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_entries.find(id);
    return found == m_entries.end() ? nullptr : found->second.surface;
}

VideoWndId_t CVideoSurfaceRegistry::Add(CVideoSurface* surface)
{
    const std::lock_guard lock(m_mutex);
    Entry_t& entry = m_entries[++m_lastId];
    entry.surface = surface;
    entry.layout.visible = true;
    return m_lastId;
}

void CVideoSurfaceRegistry::Remove(VideoWndId_t id)
{
    const std::lock_guard lock(m_mutex);
    m_entries.erase(id);
}

void CVideoSurfaceRegistry::SetLayout(VideoWndId_t id, const SurfaceLayout_t& layout)
{
    {
        const std::lock_guard lock(m_mutex);
        SurfaceLayout_t& current = m_entries.at(id).layout;
        if (current.size == layout.size && current.drawRect == layout.drawRect && current.visible == layout.visible)
            return;
        current = layout;
    }

    const std::lock_guard lock(m_watchMutex);
    for (const auto& [watcher, watch] : m_watches) {
        if (watch.id == id)
            watch.onChange();
    }
}

QImage CVideoSurfaceRegistry::TakeForPainting(VideoWndId_t id, FrameTimes_t& times)
{
    const std::lock_guard lock(m_mutex);
    Entry_t& entry = m_entries.at(id);
    if (!std::exchange(entry.painted, true)) {
        ++entry.counts.painted;
        times = entry.times;
    }
    return entry.frame;
}

void CVideoSurfaceRegistry::KeepFrameTimes(bool keep)
{
    const std::lock_guard lock(m_timesMutex);
    m_keepTimes = keep;
}

std::vector<FrameTimes_t> CVideoSurfaceRegistry::TakeFrameTimes()
{
    const std::lock_guard lock(m_timesMutex);
    return std::exchange(m_keptTimes, {});
}

void CVideoSurfaceRegistry::KeepPainted(const FrameTimes_t& times)
{
    const std::lock_guard lock(m_timesMutex);
    if (m_keepTimes)
        m_keptTimes.push_back(times);
}

void CVideoSurfaceRegistry::AnnounceFrames()
{
    bool atOnce = false;
    {
        const std::lock_guard lock(m_mutex);
        atOnce = std::exchange(m_announceAtOnce, false);
        if (m_unannounced.empty())
            return;
    }
    // Each announcement costs a repaint and a copy to the screen, whatever the number of surfaces it serves.
    const qint64 interval = atOnce ? ShortestLiveAnnounceIntervalMs : ShortestAnnounceIntervalMs;
    if (m_sinceAnnounced.isValid() && m_sinceAnnounced.elapsed() < interval) {
        if (atOnce) {
            const std::lock_guard lock(m_mutex);
            m_announceAtOnce = true;
        }
        QTimer::singleShot(interval - m_sinceAnnounced.elapsed(), Qt::PreciseTimer, this,
                           &CVideoSurfaceRegistry::AnnounceFrames);
        return;
    }
    m_sinceAnnounced.start();

    std::vector<VideoWndId_t> ids;
    {
        const std::lock_guard lock(m_mutex);
        ids.swap(m_unannounced);
        for (const VideoWndId_t id : ids) {
            if (const auto found = m_entries.find(id); found != m_entries.end())
                found->second.announced = true;
        }
    }

    // Looked up one by one, because a receiver may delete other surfaces.
    for (const VideoWndId_t id : ids) {
        if (CVideoSurface* surface = Find(id))
            emit surface->SignalFrameChanged();
    }
}

} // namespace Common
