/*
 * Checks that a live view saves and restores windows holding maps and web pages, and how maps and
 * channels are placed in its grid and closed again. The tests act through the view and its window
 * manager, then read the outcome from the windows, the grid or the manager's signals. Windows are
 * addressed by zero-based index, so the order in which they are filled matters.
 */
#include "LiveViewTest.h"

#include "MonitorUI/UI/WebBrowser/BrowserWindowFactory.h"
#include "MonitorUI/UI/WebBrowser/BrowserWnd.h"
#include "MonitorUI/UI/WebBrowser/WebBrowserWnd.h"
#include "WindowModule/Container/WindowContain.h"
#include "WindowModule/Emap/EmapWnd.h"
#include "WindowModule/WindowManager/WindowManager.h"
#include "api/group/GroupManager.h"
#include "pages/monitor/LiveView.h"
#include "support/FacadeTest.h"
#include "support/SampleChannels.h"
#include "widgets/Skin.h"

#include <QAbstractButton>
#include <QSignalSpy>
#include <QTest>

using namespace WindowModule;

namespace {

/// A live view of the monitor centre, whose views keep maps and web pages.
class LiveViewMaps : public CLiveViewTest
{
protected:
    // Returns a copy, so a test can alter the view before showing it again. An unknown name gives
    // a default view, not an error.
    GroupLogical::View_t SavedView(const std::string& strName)
    {
        for (const GroupLogical::View_t& view : Facade()->GetGroupManager()->GetViewSource()->GetViews()) {
            if (view.strName == strName)
                return view;
        }
        return {};
    }

};

TEST_F(LiveViewMaps, AViewReopensItsMapsAndPages)
{
    // Windows 0, 1 and 2 each get a different kind of content, so that the saved view has one
    // entry of each code checked below.
    ASSERT_EQ(Manager().OpenEMapInWnd(0, "1", {}, false), WndResult_Ok);
    ASSERT_EQ(Manager().LocateChannelInWnd(1, {Sample::Lobby}), WndResult_Ok);
    auto* pBrowser = static_cast<CWebBrowserWnd*>(
        CBrowserWindowFactory::Instance().CreateWindow(2, &Manager(), Manager().GetWindowContain()));
    ASSERT_TRUE(pBrowser);
    // Both addresses are visited in the one window, and it is saved as a single string with a
    // comma after each address, the last included.
    pBrowser->GetBrowser()->OnJumpSlot("http://127.0.0.1:9/a");
    pBrowser->GetBrowser()->OnJumpSlot("http://127.0.0.1:9/b");
    ASSERT_EQ(pView->SaveView("Maps"), 0);

    GroupLogical::View_t view = SavedView("Maps");
    ASSERT_EQ(view.mapWindows.size(), 3u);
    EXPECT_EQ(view.mapWindows[0].iCode, RMX::ViewItem_Emap);
    EXPECT_EQ(view.mapWindows[1].iCode, RMX::ViewItem_EmapSecondKind);
    EXPECT_EQ(view.mapWindows[2].iCode, RMX::ViewItem_WebPages);
    EXPECT_EQ(view.mapWindows[2].strId, "http://127.0.0.1:9/a,http://127.0.0.1:9/b,");

    pView->ShowView(view);
    ASSERT_TRUE(Manager().GetEmapWnd(0) && Manager().GetEmapWnd(1));
    EXPECT_EQ(Manager().GetEmapWnd(0)->GetEmapControl()->GetMapId(), "1");
    // A map opened by locating a channel keeps that channel's id as its map id, so the view can
    // find the place again.
    EXPECT_EQ(Manager().GetEmapWnd(1)->GetEmapControl()->GetViewMode(), EmapView_Location);
    EXPECT_EQ(Manager().GetEmapWnd(1)->GetEmapControl()->GetMapId(), Sample::Lobby);
    auto* pReopened = qobject_cast<CWebBrowserWnd*>(Manager().GetWnd(2));
    ASSERT_TRUE(pReopened);
    QStringList urls;
    QStringList titles;
    pReopened->GetPageList(urls, titles);
    EXPECT_EQ(urls, (QStringList{"http://127.0.0.1:9/a", "http://127.0.0.1:9/b"}));

    // A map that the site no longer has.
    view.mapWindows[0].strId = "404";
    pView->ShowView(view);
    EXPECT_NE(Manager().GetWndType(0), WndType_Emap);
    ASSERT_TRUE(Manager().GetWnd(0));
    EXPECT_EQ(Manager().GetWnd(0)->GetWndTip(), "Cannot find the map");
}

TEST_F(LiveViewMaps, AChannelLocatedFromAFullGridIsShownInAWindowOfALargerSplit)
{
    ASSERT_EQ(pView->Grid().GetWndCount(), 4);
    pView->OpenChannels({{-1, Sample::Lobby}, {-1, Sample::MainGate}, {-1, Sample::CarPark}, {-1, Sample::Corridor}});
    // With no window free, the map cannot go into the present split, which is what forces the
    // larger one.
    ASSERT_EQ(Manager().GetFreeWndCount(), 0);

    // A missing button reads as unlit. Each name is also expected to be lit once, which proves
    // that the button exists.
    const auto lit = [this](const char* szButton) {
        const auto* pButton = pView->findChild<QAbstractButton*>(szButton);
        return pButton && pButton->isChecked();
    };
    EXPECT_TRUE(lit("btnSplit4"));
    EXPECT_FALSE(lit("btnSplitScreen"));

    Manager().OnWndGeneralEvent(1, WndEvent_LocateOnMap, Sample::MainGate, -1);
    // Windows 0 to 3 hold the cameras, so the map lands in index 4, the first one that the
    // six-window split adds.
    ASSERT_TRUE(Manager().GetEmapWnd(4));
    EXPECT_EQ(pView->Grid().GetWndCount(), 6);
    // The 1+5 split has no button of its own, so the split chooser's is lit.
    EXPECT_FALSE(lit("btnSplit4"));
    EXPECT_TRUE(lit("btnSplitScreen"));
    EXPECT_EQ(pView->Grid().GetShowModeValue(), ShowMode_All);
    EXPECT_TRUE(Manager().GetEmapWnd(4)->isVisible());
    EXPECT_EQ(pView->Grid().GetCurWndIndex(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(Manager().GetPreviewWnd(i)) << i;
}

TEST_F(LiveViewMaps, ChannelsOpenedFromTheTreeAreReportedGoneOnce)
{
    QSignalSpy events(&Manager(), &CWindowManager::sgnManagerEvent);
    pView->OpenChannels({{-1, Sample::Lobby}, {-1, Sample::MainGate}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return Manager().IsAnyVideoShown(); }, 20000));
    ASSERT_TRUE(Manager().HasHadVideo());

    Manager().CloseAllWnd();
    // The second call finds the video already closed and must not report it again, so the count
    // below stays at 1.
    Manager().CloseAllWnd();
    const auto closed = std::count_if(events.begin(), events.end(), [](const QVariantList& event) {
        return event[0].toInt() == ManagerEvent_AllVideoClosed;
    });
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(Manager().GetPreviewWnd(0) && Manager().GetPreviewWnd(1));
}

} // namespace
