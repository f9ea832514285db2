#include "LiveViewTest.h"

#include "MonitorUI/UI/VisualTrack/VisualTrackCover.h"
#include "WindowModule/Control/PreviewControl.h"
#include "WindowModule/ToolBar/PreviewWndToolBar.h"
#include "WindowModule/Window/PreviewWnd.h"
#include "WindowModule/WindowManager/WindowManager.h"
#include "pages/monitor/LiveView.h"
#include "support/FacadeTest.h"
#include "support/NoticeRecorder.h"
#include "support/SampleChannels.h"
#include "widgets/Skin.h"

#include <QAbstractButton>
#include <QTest>

using namespace WindowModule;

namespace {

/// A live view of the monitor centre: cameras with tracking points offer Visual Tracking.
class LiveViewTracking : public CLiveViewTest
{
protected:
    /// The camera plays in window 0, with its tool bar shown.
    bool PlayCamera(const char* szChannel)
    {
        EXPECT_EQ(pView->Manager().OpenPreviewInWnd(0, {szChannel, WyPluginAPI::CurrentSession}), 0);
        if (!QTest::qWaitFor([&] { return Wnd() && Wnd()->GetPreviewControl()->IsPlaying(); }, NoticeTimeoutMs))
            return false;
        return ToolBar();
    }

    /// Shown and asked for anew each time: the pointer is not over the window, which hides and rebuilds its bar.
    CPreviewWndToolBar* ToolBar() const
    {
        Wnd()->ShowWndBars(true);
        return Wnd()->findChild<CPreviewWndToolBar*>();
    }
    bool IsTrackBtnVisible() const { return ToolBar() && ToolBar()->IsBtnVisible(LiveBtn_VisualTrack); }

};

TEST_F(LiveViewTracking, ACameraWithTrackingPointsOffersVisualTracking)
{
    ASSERT_TRUE(PlayCamera(Sample::MainGate));
    ASSERT_TRUE(QTest::qWaitFor([&] { return IsTrackBtnVisible(); }, NoticeTimeoutMs));
    ToolBar()->GetButton(LiveBtn_VisualTrack)->click();
    ASSERT_TRUE(Wnd()->GetVisualTrackCover());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Wnd()->GetVisualTrackCover()->GetTrackingPoints().empty(); },
                                NoticeTimeoutMs));
}

TEST_F(LiveViewTracking, ACameraWithoutTrackingPointsDoesNot)
{
    ASSERT_TRUE(PlayCamera(Sample::YardPtz));
    // The answer of the site comes within a moment.
    QTest::qWait(500);
    ASSERT_TRUE(ToolBar());
    EXPECT_TRUE(ToolBar()->IsBtnVisible(LiveBtn_Snapshot));
    EXPECT_FALSE(IsTrackBtnVisible());
}

} // namespace
