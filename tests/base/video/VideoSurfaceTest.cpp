/*
 * Checks how frames go from a worker thread through the shared registry to a surface, found by its
 * id, and are painted on the GUI thread. The surface announces frames by a signal that needs the
 * event loop, so the tests wait for it. The registry outlives the surfaces and must also cope with
 * the id of one that is gone.
 */
#include "base/video/VideoSurfaceRegistry.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace Common;

namespace {

QImage Filled(const QSize& size, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

TEST(VideoSurface, PaintsOnlyTheNewestFrameInsideItsDrawRectangle)
{
    auto& registry = CVideoSurfaceRegistry::Instance();
    CVideoSurface surface;
    // The picture takes x 10 to 29 of the 40 pixels; the rest is background.
    surface.SetGeometry({40, 20}, {10, 0, 20, 20});
    QSignalSpy changed(&surface, &CVideoSurface::SignalFrameChanged);

    // The join blocks the GUI thread until both frames are in, so one signal covers both and the
    // red frame is never painted.
    std::thread([&] {
        registry.Present(surface.Id(), Filled({20, 20}, Qt::red));
        registry.Present(surface.Id(), Filled({20, 20}, Qt::green));
    }).join();
    ASSERT_TRUE(changed.wait());

    QImage screen = Filled({40, 20}, Qt::white);
    QPainter painter(&screen);
    surface.Paint(painter, Qt::black);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(screen.pixelColor(9, 10), QColor(Qt::black));
    EXPECT_EQ(screen.pixelColor(10, 10), QColor(Qt::green));
    EXPECT_EQ(registry.Counts(surface.Id()).presented, 2u);
    EXPECT_EQ(registry.Counts(surface.Id()).painted, 1u);
}

TEST(VideoSurface, TellsWatchersOfChangesAndIsHarmlessOnceGone)
{
    auto& registry = CVideoSurfaceRegistry::Instance();
    auto surface = std::make_unique<CVideoSurface>();
    const VideoWndId_t id = surface->Id();
    int changes = 0;
    // The address of the counter is the watcher's key, and Unwatch needs the same one.
    registry.Watch(&changes, id, [&] { ++changes; });

    surface->SetGeometry({8, 8});
    surface->SetGeometry({8, 8});
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(registry.Layout(id).WantsFrames());

    registry.Unwatch(&changes);
    registry.Present(id, Filled({8, 8}, Qt::red));
    surface.reset();
    // Lets anything that the earlier Present queued run after the surface is destroyed.
    QCoreApplication::processEvents();
    registry.Present(id, Filled({8, 8}, Qt::red));
    EXPECT_FALSE(registry.Layout(id).WantsFrames());
    EXPECT_TRUE(registry.Frame(id).isNull());
}

TEST(VideoSurface, FramesThatComeFastAreAnnouncedTogether)
{
    auto& registry = CVideoSurfaceRegistry::Instance();
    CVideoSurface surface;
    surface.SetGeometry({8, 8});
    QSignalSpy changed(&surface, &CVideoSurface::SignalFrameChanged);

    // A frame each millisecond or so, while the GUI thread is free to hear of every one.
    std::atomic<bool> done = false;
    QElapsedTimer clock;
    clock.start();
    std::thread player([&] {
        for (int i = 0; i < 200; ++i) {
            registry.Present(surface.Id(), Filled({8, 8}, i % 2 ? Qt::red : Qt::green));
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        done = true;
    });
    // qWaitFor keeps the event loop running; a plain join would hold back the announcements until
    // the last frame.
    EXPECT_TRUE(QTest::qWaitFor([&] { return done.load(); }, 20000));
    player.join();
    const qint64 elapsedMs = clock.elapsed();
    ASSERT_TRUE(QTest::qWaitFor([&] { return changed.count() > 0; }));

    // One announcement each ten milliseconds at most.
    EXPECT_LE(changed.count(), elapsedMs / 10 + 2);
    EXPECT_GE(changed.count(), 2);
}
