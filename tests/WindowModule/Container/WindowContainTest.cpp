/*
 * Tests the area that arranges video windows in a grid, together with its cell geometry and the
 * bar that slides in at the top edge. The WindowContain fixture shows an 800 by 600 area split
 * into 16 windows and records SignalWndGeneralEvent. Argument 0 of a recorded event can name the
 * window index, and the data starts at argument 2. A drop of a window merely reports the wish to
 * exchange; the windows change places when ExchangeWndWith is called. Windows are looked up by
 * index each time, because an exchange puts another object at the same index.
 */
#include "../GridTestSupport.h"

#include "MonitorUI/UI/VideoPlayer/FullScreenTip.h"
#include "WindowModule/Container/CellGeometry.h"
#include "WindowModule/Container/ScreenTopFloatDlg.h"
#include "WindowModule/Container/WindowContain.h"
#include "WindowModule/Window/WndDragDrop.h"
#include "widgets/Skin.h"

#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace WindowModule;

namespace {

class WindowContain : public testing::Test
{
protected:
    // Runs once before the first test of the suite, so the skin is in place before any fixture
    // creates its widgets.
    static void SetUpTestSuite() { WYGUI::ApplySkinToApplication(); }

    void SetUp() override
    {
        area.resize(800, 600);
        area.SetSplitByCount(16);
        area.show();
    }

    static QByteArray Payload(const CBaseWnd* pWnd)
    {
        // Index and token together name the dragged window. The index alone would not do, since
        // two areas can both have a window 1.
        return QString("%1,%2").arg(pWnd->GetWndIndex()).arg(pWnd->GetDragToken()).toLatin1();
    }

    CBaseWnd* Wnd(int iWndIndex) { return area.GetWndByIndex(iWndIndex); }

    CWindowContain area;
    QSignalSpy events{&area, &CWindowContain::SignalWndGeneralEvent};
};

} // namespace

TEST(CellGeometry, SparePixelsGoToTheFirstColumnsOrToNone)
{
    const WndSplitLayout_t layout = WndSplitLayout_t::Make(6, 6);
    // 605 / 6 is 100 with pixels to spare, so the leading columns are 101 wide and the fourth
    // starts at 3 x 101 = 303. The spare pixel of the height goes to no row: the second row starts
    // at 100.
    EXPECT_EQ(LayoutCellRect({0, 0, 605, 601}, layout, 3), QRect(303, 0, 101, 100));
    EXPECT_EQ(LayoutCellRect({0, 0, 605, 601}, layout, 11), QRect(504, 100, 100, 100));
    // The regular split gives spare pixels to no column: 403 / 4 is 100, so the last column starts
    // at 300 and three pixels stay empty.
    EXPECT_EQ(RegularCellRect({0, 0, 403, 400}, 4, 4, 3), QRect(300, 0, 100, 100));
    EXPECT_EQ(RegularCellRect({0, 0, 300, 300}, 2, 3, 0), QRect(0, 0, 200, 200));
    EXPECT_EQ(RegularCellRect({0, 0, 600, 600}, 4, 5, 9), QRect(100, 400, 100, 100));
    // Beyond the split: one cell, not the shape's big window.
    EXPECT_EQ(RegularCellRect({0, 0, 300, 300}, 2, 3, 7), QRect(0, 0, 100, 100));
    EXPECT_EQ(RegularCellRect({0, 0, 400, 400}, 2, 2, 5), QRect(200, 0, 200, 200));
}

TEST_F(WindowContain, ASmallerSplitKeepsItsWindowsHidden)
{
    const CBaseWnd* pLast = Wnd(15);
    area.SetSplitByCount(7);
    // Seven is not taken as it stands; the area settles on four windows.
    EXPECT_EQ(area.GetWndCount(), 4);
    EXPECT_TRUE(pLast->isHidden());
    area.SetSplitByCount(16);
    // The same object comes back when the split grows, so pointers to windows outside a smaller
    // split stay valid.
    EXPECT_TRUE(Wnd(15) == pLast && pLast->isVisible());

    WndSplitLayout_t malformed = WndSplitLayout_t::Make(2, 2);
    malformed.cols = 0;
    EXPECT_EQ(area.SetCustomSplit(&malformed), WndResult_Failed);
    EXPECT_EQ(area.SetSplit(9, 9), WndResult_Failed);
    // A refused split must leave the current one untouched, both for zero columns and for 9 by 9.
    EXPECT_EQ(area.GetWndCount(), 16);

    area.SetPairSplit();
    EXPECT_TRUE(area.GetWndCount() == 2 && Wnd(0)->y() == Wnd(1)->y());
}

TEST_F(WindowContain, TheFocusMovesWithinTheSplit)
{
    // Count, start, direction and expected window. With four columns, up from 6 leads to 6 - 4 =
    // 2, and a step across the edge keeps the focus where it is.
    const std::vector<std::tuple<int, int, FocusDirection_e, int>> cases = {
        {16, 2, Focus_Up, 2},  {16, 6, Focus_Up, 2},  {16, 15, Focus_Right, 15},
        {6, 1, Focus_Down, 1}, {6, 1, Focus_Left, 0},
    };
    for (const auto& [iCount, iFrom, eDirection, iTo] : cases) {
        area.SetSplitByCount(iCount);
        area.SetCurWndIndex(iFrom);
        area.MoveFocus(eDirection);
        EXPECT_EQ(area.GetCurWndIndex(), iTo);
    }
}

TEST_F(WindowContain, ADoubleClickEnlargesAndRestores)
{
    QTest::mouseDClick(Wnd(5), Qt::LeftButton);
    EXPECT_EQ(Wnd(5)->geometry(), area.InsetByVideoMargin(area.GetGridRect()));
    EXPECT_TRUE(Wnd(0)->isHidden());
    // While one window is enlarged, a request to focus another is ignored, so the focus cannot
    // land on a hidden window.
    area.SetFocusWnd(1);
    EXPECT_EQ(area.GetCurWndIndex(), 5);

    QTest::mouseDClick(Wnd(5), Qt::LeftButton);
    EXPECT_TRUE(Wnd(0)->isVisible());
}

TEST_F(WindowContain, TheFocusFrameLiesOverTheAlarmFrame)
{
    area.SetAlarmWnd(0, true);
    area.SetAlarmWnd(10, true);
    area.SetCurWndIndex(10);
    const QImage image = area.grab().toImage();
    const auto frameOf = [&](int i) { return image.pixelColor(area.GetCellRect(i).topLeft() + QPoint(20, 0)); };
    EXPECT_EQ(frameOf(0), QColor(255, 50, 50));
    EXPECT_EQ(frameOf(10), area.GetFrameLineColor());
}

TEST_F(WindowContain, ADroppedWindowIsExchangedHereOrAcrossAreas)
{
    SendDrop(Wnd(3), {{DragFormat::Window, Payload(Wnd(1))}});
    EXPECT_EQ(events.last().mid(2), QVariantList({1, 3}));
    EXPECT_EQ(area.GetCurWndIndex(), 3);

    CWindowContain other;
    other.SetSplitByCount(4);
    CBaseWnd* pGuest = other.GetWndByIndex(1);
    // The guest also has index 1, like the window dropped above, so the token is what makes this
    // an exchange across areas.
    SendDrop(Wnd(3), {{DragFormat::Window, Payload(pGuest)}});
    EXPECT_EQ(TakeEvents(events), std::vector<int>({WndEvent_ExchangeWnd, WndEvent_ExchangeAcrossAreas}));

    const QRect place = Wnd(3)->geometry();
    EXPECT_EQ(area.ExchangeWndWith(3, 1, &other), WndResult_Ok);
    EXPECT_TRUE(Wnd(3) == pGuest && pGuest->geometry() == place && pGuest->isVisible());
    // The event list was emptied above, so the single event is the guest's. It must reach its new
    // area and carry the index 3 that it took over, not its former 1.
    pGuest->OnMenuAlarmWnd();
    EXPECT_EQ(events.size(), 1);
    EXPECT_EQ(events.last()[0], 3);
}

TEST_F(WindowContain, DropsReachTheHostWithTheirData)
{
    SendDrop(Wnd(2), {{DragFormat::FavoriteNode, "node"}});
    EXPECT_EQ(events.last()[2].toByteArray(), "node");
    SendDrop(Wnd(2), {{DragFormat::EventItem, "channel,1700,3"}});
    // The fields are rearranged: the second travels separately, the third moves up, and a missing
    // fourth becomes an empty string.
    EXPECT_EQ(events.last().mid(2), QVariantList({QStringList{"channel", "3", ""}, "1700"}));
    SendDrop(Wnd(2), {{DragFormat::EventItem, "channel"}});
    SendDrop(Wnd(2), {{DragFormat::FavoriteNode, ""}});
    // An event item without its further fields and an empty node produce no event.
    EXPECT_EQ(TakeEvents(events), std::vector<int>({WndEvent_DropTreeNode, WndEvent_DropEventItem}));
}

TEST_F(WindowContain, FullScreenShowsTheTipAndLendsTheTopEdgeToTheHostsBar)
{
    QWidget home;
    auto* pBar = new QWidget(&home);
    pBar->resize(100, 40);
    area.SetTopFloatWidget(pBar, &home);

    area.ShowFullScreen();
    // The window system resizes the area asynchronously, so the test waits until it has outgrown
    // its initial width of 800.
    ASSERT_TRUE(QTest::qWaitFor([&] { return area.width() > 800; }));
    EXPECT_TRUE(area.findChild<MonitorUI::CFullScreenTip*>()->isVisible());
    SendMove(&area, {300, 0});
    // The bar slides in, so the test waits for its final place at the screen's origin.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pBar->isVisible() && pBar->mapToGlobal({}) == QPoint(); }));
    EXPECT_EQ(pBar->width(), area.width());

    area.findChild<CScreenTopFloatDlg*>()->SetFloatShown(false);
    // The bar is only lent. It must return to its home widget once it is hidden, as that is where
    // its owner expects it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pBar->parentWidget() == &home; }));
    area.ExitFullScreen();
    EXPECT_FALSE(area.findChild<MonitorUI::CFullScreenTip*>()->isVisible());
}

TEST(ScreenTopFloatDlg, TheWaitToSlideUpStartsAgainOnReleaseOnceTheBarHasBeenDown)
{
    QWidget parent;
    parent.resize(400, 300);
    parent.show();
    CScreenTopFloatDlg bar(&parent);
    bar.resize(400, 40);
    // Looked up anew on each call, because the timer does not exist until the bar has been shown.
    // Direct children only, so that a timer inside a nested widget is not taken for it.
    const auto hideTimer = [&] { return bar.findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly); };

    bar.SetHold(false);
    EXPECT_EQ(hideTimer(), nullptr);

    bar.SetFloatShown(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return hideTimer() && hideTimer()->isActive(); }));
    EXPECT_EQ(hideTimer()->interval(), 4500);

    QSignalSpy hidden(&bar, &CScreenTopFloatDlg::SignalHideDlg);
    bar.HideFloat();
    EXPECT_EQ(hidden.count(), 1);
    // Hiding stops the countdown, yet a later release starts it again even though the bar is up;
    // before the first showing the same call did nothing.
    EXPECT_FALSE(hideTimer()->isActive());
    bar.SetHold(false);
    EXPECT_TRUE(hideTimer()->isActive());
}
