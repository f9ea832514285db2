/*
 * Drives one video cell with synthetic mouse, wheel and drop input and checks what it paints,
 * which events it emits and which part of the picture it shows. The Cell fixture holds a shown 480
 * by 270 window, the cell inside it and a spy on SignalSingleWndEvent. Solid frames go in through
 * the shared CVideoSurfaceRegistry under the cell's video id, and pixels are read back from the
 * window or the screen. Argument 2 of a recorded event carries its payload, and TakeEvents empties
 * the spy, so payloads have to be read before it. Most expected numbers rest on a 1920 by 1080
 * picture, where one window pixel covers four picture pixels both ways.
 */
#include "../GridTestSupport.h"

#include "WindowModule/BottomBar/PreviewWndBottomBar.h"
#include "WindowModule/Cell/PlayStatusWidget.h"
#include "WindowModule/Cell/PtzMouse.h"
#include "WindowModule/Cell/VideoWindow.h"
#include "WindowModule/Cover/BaseShadeWnd.h"
#include "WindowModule/Cover/WndBar.h"
#include "WindowModule/RightBar/WndRightBar.h"
#include "WindowModule/Window/WndDragDrop.h"
#include "WindowModule/WindowConfig.h"
#include "base/video/VideoSurfaceRegistry.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

using namespace WindowModule;

namespace {

using Events = std::vector<int>;

class CHalfWhiteBar : public CWndCover
{
    CoverType_e GetCoverType() const override { return CoverType_ToolBar; }
    // Alpha 128 of 255 lets just under half of the video through, so white over pure red should
    // give a green value of about 128 and leave red at 255.
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(255, 255, 255, 128)); }
};

// Counts its own paint events and then paints as a normal bar, so a test can tell whether a new
// video frame made the bar repaint.
class CCountingBar : public CWndBar
{
public:
    CCountingBar() : CWndBar(nullptr) {}

    int iPaints = 0;

private:
    CoverType_e GetCoverType() const override { return CoverType_ToolBar; }
    void UpdateBtnPos() override {}
    void paintEvent(QPaintEvent* pEvent) override
    {
        ++iPaints;
        CWndBar::paintEvent(pEvent);
    }
};

class Cell : public testing::Test
{
protected:
    void SetUp() override
    {
        // Click points and expected regions in the tests are worked out for exactly this size; a
        // layout that resized the window would shift them all.
        wnd.setFixedSize(480, 270);
        wnd.show();
        wnd.SetSurfaceVisible(true);
        // Showing the window may already have emitted events, and the tests compare whole event
        // lists, so they start from an empty spy.
        events.clear();
    }

    // Press, move and release on the surface. The move carries the left button, since a move
    // without a held button would not count as a drag.
    void Drag(const QPoint& from, const QPoint& to)
    {
        QTest::mousePress(wnd.Surface(), Qt::LeftButton, {}, from);
        SendMove(wnd.Surface(), to, Qt::LeftButton);
        QTest::mouseRelease(wnd.Surface(), Qt::LeftButton, {}, to);
    }

    void Present(const QColor& color)
    {
        QImage frame(cell.GetVideoSize(), QImage::Format_RGB32);
        frame.fill(color);
        Common::CVideoSurfaceRegistry::Instance().Present(cell.GetVideoWndId(), frame);
    }

    // Grabbing renders the window anew, so this reads what painting produces and cannot reveal a
    // region that was left unpainted on the screen.
    QColor PixelAt(int x, int y) { return wnd.grab().toImage().pixelColor(x, y); }
    /// What the display shows, which a repaint that was left out would leave stale.
    QColor ShownAt(int x, int y)
    {
        return QGuiApplication::primaryScreen()->grabWindow(wnd.winId()).toImage().pixelColor(x, y);
    }
    /// Until the frame is on the screen.
    void Show(const QColor& color)
    {
        Present(color);
        const auto painted = [this] {
            const auto counts = Common::CVideoSurfaceRegistry::Instance().Counts(cell.GetVideoWndId());
            return counts.painted == counts.presented;
        };
        // The wait runs the event loop, which the repaint needs. Equal counters mean the frame was
        // painted, and the short extra wait gives the display time to show it before ShownAt reads
        // the screen.
        EXPECT_TRUE(QTest::qWaitFor(painted));
        QTest::qWait(50);
    }

    // Members are built in this order: the cell reference and the spy both need a finished window,
    // so the window has to stay first.
    CTestVideoWnd wnd;
    CSingleWnd& cell = *wnd.GetCell();
    QSignalSpy events{&wnd, &CBaseWnd::SignalSingleWndEvent};
};

} // namespace

TEST_F(Cell, AProportionLeavesBordersThatAreNotThePicture)
{
    cell.SetProportionMode(Proportion_4x3);
    // At a height of 270, 4:3 gives a width of 360. The remaining 120 pixels are split into
    // borders of 60 on the left and right.
    EXPECT_EQ(events.last()[2].toRect(), QRect(60, 0, 360, 270));
    Present(Qt::red);
    EXPECT_EQ(PixelAt(30, 100), Qt::black);
    EXPECT_EQ(PixelAt(70, 100), Qt::red);

    events.clear();
    QTest::mouseClick(wnd.Surface(), Qt::LeftButton, {}, {30, 100});
    // Round brackets pick the count-and-value constructor, so this expects the same event twice.
    // Braces would expect the number 2 followed by the event.
    EXPECT_EQ(TakeEvents(events), Events(2, ActiveEvent_OutsidePicture));
    QTest::mouseClick(wnd.Surface(), Qt::LeftButton, {}, {70, 100});
    // Positions are reported relative to the picture: 70 in the window less the border of 60 gives
    // 10.
    EXPECT_EQ(events.first()[2].toPoint(), QPoint(10, 100));
    EXPECT_EQ(TakeEvents(events), Events({ActiveEvent_MousePress, ActiveEvent_LeftPress, ActiveEvent_LeftRelease}));
}

TEST_F(Cell, CoversBlendWithTheVideoAndOutlastTheSurface)
{
    auto* pBar = new CHalfWhiteBar;
    wnd.AddCover({0, 0, 480, 32}, pBar);
    Present(Qt::red);
    EXPECT_NEAR(PixelAt(10, 10).green(), 128, 1);
    EXPECT_EQ(PixelAt(10, 10).red(), 255);

    // Asking for a state that already holds must not tear the tool bars down; the counter may move
    // on the real change to hidden, and then once.
    wnd.SetSurfaceVisible(true);
    EXPECT_EQ(wnd.iToolBarsDestroyed, 0);
    wnd.SetSurfaceVisible(false);
    EXPECT_EQ(wnd.iToolBarsDestroyed, 1);
    EXPECT_TRUE(pBar->isVisible());

    // A bar hidden while the surface is away has to be attached again when it returns, but
    // attaching must not make it visible.
    pBar->hide();
    wnd.SetSurfaceVisible(true);
    EXPECT_TRUE(pBar->IsAttached() && !pBar->isVisible());
}

TEST_F(Cell, AnOpaqueBarStaysAsItIsWhileFramesChangeUnderneathAndATranslucentOneFollowsThem)
{
    auto* pBar = new CCountingBar;
    wnd.AddCover({0, 0, 480, 32}, pBar);
    // The opaque normal colour and the half-transparent alarm colour select the two repaint
    // behaviours compared below.
    pBar->setProperty("normalBgColor", QColor(0, 0, 255));
    pBar->setProperty("alarmBgColor", QColor(0, 0, 255, 128));
    pBar->update();
    Show(Qt::red);

    // The first frame may bring the bar's own initial paint, so counting starts after it.
    pBar->iPaints = 0;
    Show(Qt::green);
    Show(Qt::yellow);
    EXPECT_EQ(pBar->iPaints, 0);
    // Read from the screen, because the bar must keep its old pixels there while the video below
    // it changes from green to yellow.
    EXPECT_EQ(ShownAt(10, 10), QColor(0, 0, 255));
    EXPECT_EQ(ShownAt(10, 100), QColor(Qt::yellow));

    pBar->SetAlarmState(true);
    Show(Qt::red);
    pBar->iPaints = 0;
    Show(Qt::green);
    EXPECT_GE(pBar->iPaints, 1);
    // Blue at alpha 128 over green gives about 127 green and 128 blue. A bar that skipped its
    // repaint would still show the red of the frame before.
    EXPECT_NEAR(ShownAt(10, 10).green(), 128, 2);
    EXPECT_NEAR(ShownAt(10, 10).blue(), 128, 2);

    // A live bottom bar in alarm state is a veil of the alarm colour alone, which the picture shows through.
    auto* pBottom = new CPreviewWndBottomBar(nullptr);
    pBottom->setProperty("normalBgColor", QColor(0, 0, 255));
    pBottom->setProperty("alarmBgColor", QColor(255, 0, 0, 128));
    wnd.AddCover({0, 238, 480, 32}, pBottom);
    pBottom->show();
    pBottom->SetAlarmState(true);
    Show(Qt::green);
    const QColor veiled = ShownAt(10, 250);
    EXPECT_NEAR(veiled.red(), 128, 2);
    EXPECT_NEAR(veiled.green(), 127, 2);
    EXPECT_NEAR(veiled.blue(), 0, 2);
    Show(Qt::white);
    // White under the veil raises green and blue alike, so an unchanged colour would mean that the
    // bar had kept the green frame.
    EXPECT_NE(ShownAt(10, 250), veiled);

    // Its rounded corners let the picture through.
    auto* pColumn = new CWndRightBar;
    wnd.AddCover({440, 40, 32, 200}, pColumn);
    Show(Qt::red);
    EXPECT_FALSE(pColumn->testAttribute(Qt::WA_OpaquePaintEvent));
}

TEST_F(Cell, TheSurfaceWaitsWhileItsWindowIsOutOfTheSplit)
{
    wnd.SetWndHidden(true);
    wnd.SetSurfaceVisible(true);
    EXPECT_FALSE(Common::CVideoSurfaceRegistry::Instance().Layout(cell.GetVideoWndId()).WantsFrames());
    wnd.SetWndHidden(false);
    // Returning to the split is enough: the earlier request for a visible surface was remembered
    // and is not repeated here.
    EXPECT_TRUE(Common::CVideoSurfaceRegistry::Instance().Layout(cell.GetVideoWndId()).WantsFrames());
}

TEST_F(Cell, APausedCellShowsItsLastFrameAndAPlayButton)
{
    Present(Qt::red);
    cell.SetPlayStatus(PlayStatus_Frozen);
    wnd.SetSurfaceVisible(false);
    // The surface is already hidden at this point, so the red pixel has to come from the frame
    // that the cell took over for itself.
    cell.GrabLastFrame();
    EXPECT_EQ(PixelAt(10, 10), Qt::red);

    cell.SetPlayStatus(PlayStatus_Waiting);
    events.clear();
    QTest::mouseClick(cell.findChild<QAbstractButton*>("playStatusBtn"), Qt::LeftButton);
    // The button's own event falls between press and release, which shows that a click on it also
    // reaches the cell as an ordinary left click.
    EXPECT_EQ(TakeEvents(events), Events({ActiveEvent_MousePress, ActiveEvent_LeftPress, ActiveEvent_PlayStatusClicked,
                                          ActiveEvent_LeftRelease}));
}

TEST_F(Cell, TheWheelZoomsAndAPanStays)
{
    // A turn of 100 stays below one wheel notch of 120 and changes nothing. A full notch takes a
    // tenth off each side: 1920 to 1728 and 1080 to 972.
    SendWheel(wnd.Surface(), {1, 1}, 100);
    EXPECT_TRUE(wnd.region.isNull());
    SendWheel(wnd.Surface(), {1, 1}, 120);
    EXPECT_EQ(wnd.region, QRect(0, 0, 1728, 972));

    // Pulling the picture 10 left and 5 up moves the region 40 right and 20 down. The second drag
    // adds to the first, which gives (80, 40).
    Drag({100, 100}, {90, 95});
    Drag({100, 100}, {90, 95});
    EXPECT_EQ(wnd.region, QRect(80, 40, 1728, 972));
    Drag({400, 200}, {10, 10});
    // The region stops at the edge of the picture: 1920 - 1728 = 192 and 1080 - 972 = 108, however
    // far the drag goes.
    EXPECT_EQ(wnd.region, QRect(192, 108, 1728, 972));
    EXPECT_EQ(wnd.MapRectToVideo({0, 0, 10, 10}, {1920, 1080}).topLeft(), QPoint(192, 108));

    wnd.ResetDigitalZoom();
    EXPECT_TRUE(wnd.region.isNull());
    // QRect corners are inclusive, so a size of 11 from 10 ends at 20. Both corners are multiplied
    // by four, giving 40 and 80.
    EXPECT_EQ(wnd.MapRectToVideo({10, 10, 11, 11}, {1920, 1080}), QRect(QPoint(40, 40), QPoint(80, 80)));

    CWindowConfig config;
    config.SetWheelEventEnabled(false);
    wnd.SetWindowConfig(&config);
    SendWheel(wnd.Surface(), {1, 1}, 120);
    EXPECT_TRUE(wnd.region.isNull());
    // The configuration is local to this test while the window belongs to the fixture and outlives
    // it, so the window lets go of it first.
    wnd.SetWindowConfig(nullptr);
}

// With the last argument true, the anchor is a point of the picture and becomes the middle of the
// region, even if that pushes the region past the edge. For (960, 540) at one level the origin is
// 960 - 864 = 96 and 540 - 486 = 54. Negative origins come out one higher than this sum: 100 - 864
// is -764, and -763 is expected.
TEST_F(Cell, ACentredZoomKeepsItsAnchorInTheMiddleEvenAtTheEdge)
{
    const auto key = cell.GetVideoWndId();
    const std::vector<std::tuple<int, QPoint, QRect>> cases = {
        {1, {960, 540}, {96, 54, 1728, 972}},
        {1, {100, 100}, {-763, -385, 1728, 972}},
        {1, {1900, 1000}, {1036, 514, 1728, 972}},
        {5, {100, 100}, {-379, -169, 960, 540}},
    };
    for (const auto& [iLevels, anchor, expected] : cases) {
        // Levels add up from call to call, so each case starts from an unzoomed picture; five
        // levels then halve both sides.
        wnd.GetZoomManager().ResetZoom(key);
        EXPECT_EQ(wnd.GetZoomManager().ZoomByWheel(key, iLevels, anchor, true), iLevels);
        EXPECT_EQ(wnd.region, expected) << anchor.x() << "," << anchor.y();
        EXPECT_EQ(wnd.GetZoomManager().GetZoomRect(key), expected);
    }
    // Zooming out again brings the region back inside the picture.
    wnd.GetZoomManager().ZoomByWheel(key, -1, {}, false);
    EXPECT_EQ(wnd.region.topLeft(), QPoint(0, 0));
}

TEST_F(Cell, TheShownAreaOutlastsAReset)
{
    const auto key = cell.GetVideoWndId();
    CWndZoomManager& zoom = wnd.GetZoomManager();
    // Starting from -1 proves that the zeros expected for an unzoomed picture were written by the
    // call.
    int x = -1, y = -1, right = -1, bottom = -1;
    zoom.GetShownArea(key, x, y, right, bottom);
    EXPECT_EQ(std::tuple(x, y, right, bottom), std::tuple(0, 0, 0, 0));

    // With the last argument false the anchor is a window pixel. The bottom right one keeps its
    // place, so the region ends up in that corner of the picture.
    zoom.ZoomByWheel(key, 1, {479, 269}, false);
    ASSERT_EQ(wnd.region, QRect(192, 108, 1728, 972));
    zoom.GetShownArea(key, x, y, right, bottom);
    // The far edges are origin plus size plus one: 192 + 1728 + 1 = 1921 and 108 + 972 + 1 = 1081.
    EXPECT_EQ(std::tuple(x, y, right, bottom), std::tuple(192, 108, 1921, 1081));

    zoom.ResetZoom(key);
    EXPECT_TRUE(wnd.region.isNull());
    EXPECT_TRUE(zoom.GetZoomRect(key).isNull());
    // Where the region was, with the extent of the whole picture that the reset shows.
    zoom.GetShownArea(key, x, y, right, bottom);
    // The old origin is combined with the full size: 192 + 1920 + 1 = 2113 and 108 + 1080 + 1 =
    // 1189.
    EXPECT_EQ(std::tuple(x, y, right, bottom), std::tuple(192, 108, 2113, 1189));
}

TEST_F(Cell, ADraggedRectangleZoomsOnce)
{
    wnd.SetZoomSelectMode(true);
    wnd.SetSelectMode(true, SelectKind_DigitalZoom);
    // The rectangle's middle, (240, 135), is picture point (960, 540), which the region must
    // contain. The region keeps the picture's 16:9 shape although the dragged rectangle is 80 by
    // 70.
    Drag({200, 100}, {280, 170});
    EXPECT_EQ(wnd.region.size(), QSize(768, 432));
    EXPECT_TRUE(wnd.region.contains(960, 540));
    EXPECT_TRUE(wnd.IsCellZoomMode());
}

TEST_F(Cell, ThePointerSteersTheCamera)
{
    // Directions are taken from the window's middle at (240, 135), and speed grows with the
    // distance: 35 pixels above gives 3, 125 below gives 8. The middle itself still yields a
    // command, left at speed 1.
    const std::vector<std::tuple<QPoint, PtzMouseDirection_e, int>> cases = {
        {{240, 135}, PtzMouse_Left, 1}, {{479, 140}, PtzMouse_Right, 8},     {{240, 100}, PtzMouse_Up, 3},
        {{245, 260}, PtzMouse_Down, 8}, {{280, 175}, PtzMouse_RightDown, 3}, {{200, 95}, PtzMouse_LeftUp, 3},
    };
    cell.SetPtzMouseMode(true);
    for (const auto& [point, eDirection, iSpeed] : cases) {
        events.clear();
        QTest::mouseClick(wnd.Surface(), Qt::LeftButton, {}, point);
        // The command is the second event of a click and the stop the fourth, so the spy is
        // cleared before each click to keep these positions valid.
        const auto command = PtzMouseCommand_t::Unpack(events[1][2].toLongLong());
        EXPECT_EQ(std::pair(command.eDirection, command.iSpeed), std::pair(eDirection, iSpeed));
        EXPECT_EQ(TakeEvents(events)[3], ActiveEvent_PtzMouseStop);
    }
}

TEST_F(Cell, TheCornerTogglesInsteadOfEnlarging)
{
    const auto doubleClick = [this](const QPoint& point) {
        // Sent directly, because a simulated double click would add press and release events to
        // the expected list.
        QMouseEvent event(QEvent::MouseButtonDblClick, point, Qt::LeftButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(wnd.Surface(), &event);
    };
    cell.SetCornerToggleEnabled(true);
    // The first one, in the middle, is an ordinary double click. The corner then switches the
    // toggle on, and after that even the middle switches it off again, hence the final false.
    for (const QPoint& point : {QPoint(240, 135), QPoint(470, 260), QPoint(240, 135)})
        doubleClick(point);
    EXPECT_FALSE(events.last()[2].toBool());
    EXPECT_EQ(TakeEvents(events),
              Events({ActiveEvent_DoubleClick, ActiveEvent_CornerToggled, ActiveEvent_CornerToggled}));
}

TEST_F(Cell, ADragStartsBeyondThirtyPixels)
{
    wnd.SetMouseEventForwarding(true);
    int iDrags = 0;
    QObject::connect(&wnd, &CBaseVideoWnd::SignalWindowMouseEvent, [&] { ++iDrags; });
    // 29 pixels to the right and 31 to the left start no drag, while 30 to the right starts
    // exactly one.
    Drag({100, 100}, {129, 100});
    Drag({100, 100}, {69, 100});
    EXPECT_EQ(iDrags, 0);
    Drag({100, 100}, {130, 100});
    EXPECT_EQ(iDrags, 1);
}

TEST_F(Cell, TheFirstKnownFormatOfADropCounts)
{
    SendDrop(wnd.Surface(), {{DragFormat::TreeNode, "node"}, {DragFormat::EventItem, "item"}});
    // The event item is reported although the tree node is listed before it, so the order in which
    // the formats are given does not decide.
    EXPECT_EQ(events.last()[2].toByteArray(), "item");
    SendDrop(wnd.Surface(), {{"text/plain", "node"}});
    wnd.SetDragEnabled(false);
    SendDrop(wnd.Surface(), {{DragFormat::Window, "1,2"}});
    // One event for three drops: the unknown format and the drop made while dragging was disabled
    // leave no trace.
    EXPECT_EQ(TakeEvents(events), Events({ActiveEvent_DropEventItem}));
}

TEST_F(Cell, AClipRegionNeverTakesALiveRegionsId)
{
    const int first = wnd.AddCellClipRegion(QRect(0, 0, 10, 10));
    const int second = wnd.AddCellClipRegion(QRect(20, 0, 10, 10));
    wnd.RemoveCellClipRegion(first, true);
    const int third = wnd.AddCellClipRegion(QRect(40, 0, 10, 10));
    // One region is stored after the removal, so numbering by count alone could hand out an id
    // that is still in use.
    EXPECT_NE(third, second);
    // The mask is the whole window less the live regions; the area of the removed one is visible
    // again.
    EXPECT_EQ(wnd.Surface()->mask(), QRegion(wnd.rect()) - QRect(20, 0, 10, 10) - QRect(40, 0, 10, 10));

    // Otherwise a new region takes the number of regions stored.
    wnd.RemoveCellClipRegion(second, true);
    EXPECT_EQ(wnd.AddCellClipRegion(QRect(60, 0, 10, 10)), 1);
}

TEST_F(Cell, AShadeFollowsItsWindow)
{
    auto* pShade = new CBaseShadeWnd(&wnd);
    wnd.AddChildCover(pShade);
    wnd.hide();
    pShade->ShowShade();
    // A shade asked for while its window is hidden stays hidden, but the wish is kept and takes
    // effect in the first pass of the loop. HideShade withdraws it, so the second pass shows the
    // window without a shade.
    EXPECT_TRUE(pShade->isHidden());
    for (const bool bWanted : {true, false}) {
        wnd.show();
        EXPECT_EQ(pShade->isVisible(), bWanted);
        pShade->HideShade();
        wnd.hide();
    }
}
