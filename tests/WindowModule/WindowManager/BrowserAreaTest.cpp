/*
 * Drives web browser windows in the cells of a window area and reads the results from the
 * browser's tab bar, its page list and the events the area recorded. Addresses enter through
 * OnJumpSlot, further tabs through a click on the new-tab button, and tabs leave through the tab
 * bar's close signal. A page's title arrives only after loading, so it is polled for, while page
 * counts are read right after the call that changes them.
 */
#include "AreaTest.h"

#include "MonitorUI/UI/WebBrowser/BrowserWindowFactory.h"
#include "MonitorUI/UI/WebBrowser/BrowserWnd.h"
#include "MonitorUI/UI/WebBrowser/WebBrowserWnd.h"
#include "MonitorUI/UI/WebBrowser/WebTabWidget.h"
#include "WindowModule/Menu/WndRClickAction.h"
#include "widgets/WyButtons.h"
#include "widgets/WyTabBars.h"

using namespace WindowModule;

namespace {

class BrowserArea : public CAreaTest
{
protected:
    CWebBrowserWnd* Create(int iWndIndex)
    {
        return static_cast<CWebBrowserWnd*>(
            CBrowserWindowFactory::Instance().CreateWindow(iWndIndex, &Area(), &Contain()));
    }

    static void ClickNewTab(BrowserWnd& browser)
    {
        browser.GetTabBar()->findChild<WYGUI::WyGhostButton*>("btnNewTab")->click();
    }

    QString PublicPage() const
    {
        // Cuts the site's file address at the first "/files/" and keeps what stands before it, so
        // the page address follows whatever host the site was given.
        return QString::fromStdString(GetSite().FileUrl("x")).section("/files/", 0, 0) + "/web/api-tool/";
    }
};

TEST_F(BrowserArea, EachRequestGivesANewEmptyBrowser)
{
    EXPECT_EQ(CBrowserWindowFactory::Instance().CreateWindow(0, nullptr, &Contain()), nullptr);
    // A QPointer turns null when its object is deleted, which is how the replacement of this
    // window is noticed below.
    const QPointer<CWebBrowserWnd> pFirst = Create(1);
    ASSERT_TRUE(pFirst);
    EXPECT_EQ(Area().GetWndType(1), WndType_WebBrowser);
    EXPECT_EQ(Area().GetWndControl(1, ControlKind_WebBrowser), pFirst->GetControl());
    EXPECT_TRUE(Area().IsWndBusy(1, false));
    EXPECT_EQ(pFirst->GetBrowser()->GetPageCount(), 0);

    // The area's live windows offer the alarm-window item, and so does this one.
    EXPECT_FALSE(pFirst->GetRClickAction()->IsAlarmWndEnabled());
    CWindowConfig config;
    config.SetTargetTypeBtnEnabled(true);
    Area().SetWindowConfig(config);

    pFirst->GetBrowser()->OnJumpSlot(PublicPage());
    CWebBrowserWnd* pSecond = Create(1);
    EXPECT_TRUE(pSecond->GetRClickAction()->IsAlarmWndEnabled());
    // Deferred deletions run only from the event loop, so they are flushed by hand before pFirst
    // is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(pFirst);
    EXPECT_EQ(pSecond->GetBrowser()->GetPageCount(), 0);
}

TEST_F(BrowserArea, AWindowWithoutItsControlHasNoMenu)
{
    CWebBrowserWnd* pWnd = Create(0);
    ASSERT_TRUE(pWnd);
    EXPECT_TRUE(qobject_cast<CWebBrowserRClickAction*>(pWnd->GetRClickAction()));
    pWnd->SetWebBrowserControl(nullptr);
    EXPECT_EQ(pWnd->GetRClickAction()->DoAction(0, 0, 0), WndResult_Failed);
}

TEST_F(BrowserArea, APageTitlesItsTabAndItsFavourite)
{
    CWebBrowserWnd& wnd = *Create(0);
    BrowserWnd& browser = *wnd.GetBrowser();
    browser.OnJumpSlot(PublicPage());
    ASSERT_EQ(browser.GetPageCount(), 1);
    WebTabWidget& page = *browser.GetPage(0);
    page.OnFavoriteClicked();
    ASSERT_TRUE(Eventually([&] { return !browser.GetTabBar()->tabText(0).isEmpty(); }));
    EXPECT_EQ(browser.GetTabBar()->tabText(0), page.GetTitle());

    // The first click came before the page had a title and this one comes after; together they
    // give the two entries compared below.
    page.OnFavoriteClicked();
    QVariantList favourites;
    for (const QVariantList& event : pArea->wndEvents) {
        if (event[1].toInt() == WndEvent_SaveFavoritePage)
            favourites << QVariant(QStringList{event[2].toString(), event[3].toString()});
    }
    // Until the page has a title, its favourite has none.
    ASSERT_EQ(favourites.size(), 2);
    EXPECT_EQ(favourites[0].toStringList(), (QStringList{"", PublicPage()}));
    EXPECT_EQ(favourites[1].toStringList(), (QStringList{page.GetTitle(), PublicPage()}));

    QStringList urls;
    QStringList titles;
    wnd.GetPageList(urls, titles);
    EXPECT_EQ(urls, QStringList{PublicPage()});
    EXPECT_EQ(titles, QStringList{page.GetTitle()});
}

TEST_F(BrowserArea, FivePagesAtMostAndTheLastTabClosesTheWindow)
{
    BrowserWnd& browser = *Create(2)->GetBrowser();
    // An empty address given twice still leaves one page. Four clicks then bring the count to 1 +
    // 4 = 5, the limit, without a notice.
    browser.OnJumpSlot({});
    browser.OnJumpSlot({});
    EXPECT_EQ(browser.GetPageCount(), 1);
    for (int i = 0; i < 4; ++i)
        ClickNewTab(browser);
    EXPECT_EQ(browser.GetPageCount(), BrowserWnd::MaxPages);
    EXPECT_TRUE(notices.isEmpty());

    ClickNewTab(browser);
    browser.OnJumpSlot(PublicPage());
    EXPECT_EQ(browser.GetPageCount(), BrowserWnd::MaxPages);
    EXPECT_EQ(browser.GetTabBar()->count(), BrowserWnd::MaxPages);
    const QString strLimit = "Only 5 pages can be opened at most. Please close other pages first.";
    EXPECT_EQ(notices, (QStringList{strLimit, strLimit}));

    // Closing index 0 moves the other tabs down, so the same index serves each time. The loop ends
    // only if the connected slot removes the tab before emit returns.
    while (browser.GetTabBar()->count() > 1)
        emit browser.GetTabBar()->tabCloseRequested(0);
    EXPECT_EQ(Area().GetWndType(2), WndType_WebBrowser);
    emit browser.GetTabBar()->tabCloseRequested(0);
    EXPECT_NE(Area().GetWndType(2), WndType_WebBrowser);
}

} // namespace
