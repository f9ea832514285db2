#include "MonitorUI/UI/FyndraSearch/FyndraSearch.h"
#include "MonitorUI/UI/VideoPlayer/FyndraBar/FyndraBar.h"
#include "MonitorUI/UI/VideoPlayer/PlayerCtrlBar.h"
#include "WindowModule/Cell/SingleWnd.h"
#include "WindowModule/Control/PreviewControl.h"
#include "WindowModule/Window/FyndraWnd.h"
#include "WindowModule/Window/PreviewWnd.h"
#include "WindowModule/WindowManager/WindowManager.h"
#include "pages/frame/PageModule.h"
#include "pages/monitor/LiveView.h"
#include "support/FacadeTest.h"
#include "widgets/Skin.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QTest>

using namespace WindowModule;

namespace {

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
        m_pLive = m_pPage->findChild<Pages::CLiveView*>("liveView");
        ASSERT_TRUE(m_pLive);
    }

    void TearDown() override
    {
        m_pModule.reset();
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
    CFyndraWnd* pFyndra = manager.GetPreviewWnd(0)->GetFyndraWnd();
    ASSERT_TRUE(pFyndra && pFyndra->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !pFyndra->GetSearchOverlay()->GetTargetRects().isEmpty(); }, TimeoutMs));

    pBar->Button(MonitorUI::CFyndraBar::Btn_ExitFyndra)->click();
    EXPECT_FALSE(pFyndra->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return manager.GetPreviewControl(0)->IsPlaying(); }, TimeoutMs));
    EXPECT_EQ(pBar->GetFyndraState(), MonitorUI::CFyndraBar::State_Idle);

    // Escape leaves the search as the exit button does, and the bar offers the search again.
    // The window opens its stream again first; a capture asked for before its picture comes is refused.
    QElapsedTimer sinceClick;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            if (pStart->isVisible() && pStart->isEnabled() && (!sinceClick.isValid() || sinceClick.elapsed() > 1000)) {
                pStart->click();
                sinceClick.start();
            }
            return pBar->GetFyndraState() == MonitorUI::CFyndraBar::State_Searching;
        },
        TimeoutMs));
    pFyndra = manager.GetPreviewWnd(0)->GetFyndraWnd();
    ASSERT_TRUE(pFyndra && pFyndra->isVisible());
    QTest::keyClick(&m_pLive->Player(), Qt::Key_Escape);
    EXPECT_FALSE(pFyndra->isVisible());
    EXPECT_EQ(pBar->GetFyndraState(), MonitorUI::CFyndraBar::State_Idle);
    EXPECT_FALSE(pBar->Button(MonitorUI::CFyndraBar::Btn_ExitFyndra)->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return pStart->isVisible() && pStart->isEnabled(); }, TimeoutMs));
}

} // namespace
