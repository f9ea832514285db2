/*
 * Runs the quick target search from the player's bar on a live window and checks that the bar, the
 * window and the stream stay in step. Each test opens one camera in window 0 and waits until the
 * bar offers the search. It then starts, leaves or refuses a search or drawing. State that changes
 * at once is checked directly, while anything that depends on the stream or the search result is
 * waited for.
 */
#include "MonitorUI/UI/FyndraSearch/FrameMatting.h"
#include "MonitorUI/UI/FyndraSearch/FyndraSearch.h"
#include "MonitorUI/UI/VideoPlayer/FyndraBar/FyndraBar.h"
#include "MonitorUI/UI/VideoPlayer/PlayerCtrlBar.h"
#include "WindowModule/Cell/SingleWnd.h"
#include "WindowModule/Container/WindowContain.h"
#include "WindowModule/Control/PreviewControl.h"
#include "WindowModule/Window/FyndraWnd.h"
#include "WindowModule/Window/PreviewWnd.h"
#include "WindowModule/WindowManager/WindowManager.h"
#include "pages/frame/PageModule.h"
#include "pages/monitor/LiveView.h"
#include "support/FacadeTest.h"
#include "widgets/Skin.h"

#include <QAbstractButton>
#include <QTest>

using namespace WindowModule;

namespace {

// Upper limit for each wait; a condition that comes true earlier ends it at once.
constexpr int TimeoutMs = 20000;

/// The live view of the monitor centre offers quick target search on its live windows.
class MonitorFyndra : public CFacadeTest
{
protected:
    void SetUp() override
    {
        CFacadeTest::SetUp();
        WYGUI::ApplySkinToApplication();
        m_pModule = Pages::CPageModule::Create("MonitorCenter1", Facade());
        ASSERT_TRUE(m_pModule);
        m_pPage = m_pModule->CreateWidget(nullptr, "MonitorCenter1", {}, {});
        m_pPage->resize(1280, 800);
        m_pPage->show();
        // The live view is found by its object name inside the page, since the module hands out
        // only a plain widget.
        m_pLive = m_pPage->findChild<Pages::CLiveView*>("liveView");
        ASSERT_TRUE(m_pLive);
    }

    void TearDown() override
    {
        m_pModule.reset();
        // Objects due for deferred deletion are destroyed here, while the facade still exists, as
        // no event loop runs after the test to do it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CFacadeTest::TearDown();
    }

    std::unique_ptr<Pages::CPageModule> m_pModule;
    QWidget* m_pPage = nullptr;
    Pages::CLiveView* m_pLive = nullptr;
};

TEST_F(MonitorFyndra, TheLiveViewsBarSearchesTheFocusedLiveWindowAndLeavesItPlaying)
{
    m_pLive->OpenChannels({{-1, "1000017$1$0$0"}}, 0);
    CWindowManager& manager = m_pLive->Manager();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // A stream can count as playing before its first picture has arrived. The search needs
            // a picture, so both are required.
            const CPreviewWnd* pWnd = manager.GetPreviewWnd(0);
            return pWnd && manager.GetPreviewControl(0)->IsPlaying() && !pWnd->GetCell()->GetLastFrame().isNull();
        },
        TimeoutMs));

    MonitorUI::CFyndraBar* pBar = m_pLive->Player().GetCtrlBar()->GetFyndraBar();
    QAbstractButton* pStart = pBar->Button(MonitorUI::CFyndraBar::Btn_Fyndra);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pStart->isVisible() && pStart->isEnabled(); }, TimeoutMs));
    pStart->click();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return pBar->GetFyndraState() == MonitorUI::CFyndraBar::State_Searching; }, TimeoutMs));
    // Fetched only once the bar reports searching, when the search window is expected to be there.
    CFyndraWnd* pFyndra = manager.GetPreviewWnd(0)->GetFyndraWnd();
    ASSERT_TRUE(pFyndra && pFyndra->isVisible());
    // The targets arrive after the search has begun, so an empty overlay is not yet a failure.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !pFyndra->GetSearchOverlay()->GetTargetRects().isEmpty(); }, TimeoutMs));

    pBar->Button(MonitorUI::CFyndraBar::Btn_ExitFyndra)->click();
    // Leaving takes effect within the click, so the window and the state are checked without a
    // wait.
    EXPECT_FALSE(pFyndra->isVisible());
    EXPECT_EQ(pBar->GetFyndraState(), MonitorUI::CFyndraBar::State_Idle);
    // The window opens its stream again, and a capture asked for before its picture comes would fail: the bar
    // offers the search once the picture is back, and then the first click searches.
    EXPECT_FALSE(pStart->isEnabled()) << "offered before the stream is back";
    ASSERT_TRUE(QTest::qWaitFor([&] { return pStart->isVisible() && pStart->isEnabled(); }, TimeoutMs));
    EXPECT_TRUE(manager.GetPreviewControl(0)->IsPlaying());
    pStart->click();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return pBar->GetFyndraState() == MonitorUI::CFyndraBar::State_Searching; }, TimeoutMs));

    // Escape leaves the search as the exit button does, and the bar offers the search again.
    pFyndra = manager.GetPreviewWnd(0)->GetFyndraWnd();
    ASSERT_TRUE(pFyndra && pFyndra->isVisible());
    // The key goes to the player and not to the search window, so this also shows that the player
    // passes Escape on.
    QTest::keyClick(&m_pLive->Player(), Qt::Key_Escape);
    EXPECT_FALSE(pFyndra->isVisible());
    EXPECT_EQ(pBar->GetFyndraState(), MonitorUI::CFyndraBar::State_Idle);
    EXPECT_FALSE(pBar->Button(MonitorUI::CFyndraBar::Btn_ExitFyndra)->isVisible());
    // As after the exit button, the search is withheld at first and offered again only when the
    // picture returns.
    EXPECT_FALSE(pStart->isEnabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return pStart->isVisible() && pStart->isEnabled(); }, TimeoutMs));
}

TEST_F(MonitorFyndra, LeavingADrawingOnTheLivePictureOffersTheSearchOnceThePictureIsBack)
{
    m_pLive->OpenChannels({{-1, "1000017$1$0$0"}}, 0);
    CWindowManager& manager = m_pLive->Manager();
    MonitorUI::CFyndraBar* pBar = m_pLive->Player().GetCtrlBar()->GetFyndraBar();
    QAbstractButton* pStart = pBar->Button(MonitorUI::CFyndraBar::Btn_Fyndra);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pStart->isVisible() && pStart->isEnabled(); }, TimeoutMs));

    // The drawing freezes the picture, and its capture closes the stream.
    pBar->Button(MonitorUI::CFyndraBar::Btn_Manual)->click();
    ASSERT_EQ(pBar->GetFyndraState(), MonitorUI::CFyndraBar::State_Drawing);
    CPreviewWnd* pWnd = manager.GetPreviewWnd(0);
    ASSERT_TRUE(pWnd && pWnd->GetFrameMatting());
    // The state is Drawing as soon as the button is clicked, but the stream closes later. Waiting
    // for that makes sure that the reopening below is a real one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !manager.GetPreviewControl(0)->IsPlaying(); }, TimeoutMs));

    // Leaving it, as a right click on the picture does, opens the stream again.
    pWnd->GetFrameMatting()->ExitMatting();
    // Lets queued events reach the bar before its state is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(pBar->GetFyndraState(), MonitorUI::CFyndraBar::State_Idle);
    EXPECT_FALSE(pStart->isEnabled()) << "offered before the stream is back";
    ASSERT_TRUE(QTest::qWaitFor([&] { return pStart->isEnabled(); }, TimeoutMs));
    pStart->click();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return pBar->GetFyndraState() == MonitorUI::CFyndraBar::State_Searching; }, TimeoutMs));
}

TEST_F(MonitorFyndra, TheBarFollowsTheWindowSelectedNowAndASearchThatCannotStartLeavesTheSplit)
{
    m_pLive->OpenChannels({{-1, "1000017$1$0$0"}}, 0);
    CWindowManager& manager = m_pLive->Manager();
    CWindowContain& grid = m_pLive->Grid();
    MonitorUI::CFyndraBar* pBar = m_pLive->Player().GetCtrlBar()->GetFyndraBar();
    QAbstractButton* pStart = pBar->Button(MonitorUI::CFyndraBar::Btn_Fyndra);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pStart->isVisible() && pStart->isEnabled(); }, TimeoutMs));

    // Clicks a window, delivers pending events and tells whether the grid made it the current one,
    // so a click that missed is not taken for a wrong button state.
    const auto select = [&](int iWndIndex) {
        QTest::mouseClick(manager.GetWnd(iWndIndex), Qt::LeftButton);
        QCoreApplication::processEvents();
        return grid.GetCurWndIndex() == iWndIndex;
    };
    // Only window 0 has video. Coming back to it twice, once from window 1 and once from window 3,
    // shows that the button is enabled again straight away and does not keep the state of the
    // window before.
    for (const auto& [iWndIndex, bOffered] : {std::pair{1, false}, {0, true}, {2, false}, {3, false}, {0, true}}) {
        ASSERT_TRUE(select(iWndIndex)) << iWndIndex;
        EXPECT_EQ(pStart->isEnabled(), bOffered) << iWndIndex;
    }

    // A window without video has no picture to search.
    ASSERT_TRUE(select(1));
    // The button is disabled for this window, so a click would do nothing. The bar's signal is
    // sent directly to reach the code that has to turn the request down.
    emit pBar->sgnStartFyndra(SnapSource_Live, {});
    QCoreApplication::processEvents();
    // A refused search must leave no trace: the grid still shows all its windows and the bar is
    // idle.
    EXPECT_EQ(grid.GetShowModeValue(), ShowMode_All);
    EXPECT_EQ(pBar->GetFyndraState(), MonitorUI::CFyndraBar::State_Idle);
}

} // namespace
