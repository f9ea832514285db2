/*
 * Drives the PTZ controls of a playing camera window, from the mouse steering switch to stopping a
 * tour. The fixture opens the camera, waits for its picture and clicks PTZ Control, so each test
 * starts with the side bar in place. Tests then act on the control, or send the window's own
 * signal, and read the state back from the cell and the control.
 */
#include "LiveViewTest.h"

#include "MonitorUI/UI/PtzCtrlInWnd/PtzCtrlInWndControl.h"
#include "WindowModule/BottomBar/CustomBtnPtzStatus.h"
#include "WindowModule/Cell/SingleWnd.h"
#include "WindowModule/Control/PreviewControl.h"
#include "WindowModule/RightBar/WndRightBar.h"
#include "WindowModule/ToolBar/PreviewWndToolBar.h"
#include "WindowModule/Window/PreviewWnd.h"
#include "WindowModule/WindowManager/WindowManager.h"
#include "facade/GlobalPtzInfo.h"
#include "pages/monitor/LiveView.h"
#include "support/FacadeTest.h"
#include "support/NoticeRecorder.h"
#include "support/SampleChannels.h"
#include "widgets/Skin.h"

#include <QAbstractButton>
#include <QTest>

using namespace WindowModule;

namespace {

constexpr auto Camera = Sample::YardPtz;

// Keeps Qt events running while it polls, and gives false on a timeout, so the caller has to check
// the result.
bool Eventually(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, NoticeTimeoutMs);
}

} // namespace

/// A live view of the monitor centre with the PTZ camera in its first window and PTZ Control on.
class LiveViewPtz : public CLiveViewTest
{
protected:
    void SetUp() override
    {
        CLiveViewTest::SetUp();
        ASSERT_EQ(pView->Manager().OpenPreviewInWnd(0, {Camera, WyPluginAPI::CurrentSession}), 0);
        ASSERT_TRUE(Eventually([&] { return Wnd() && Wnd()->GetPreviewControl()->IsPlaying(); }));

        // The bars are shown before the search, as the tool bar has to be there for its button to
        // be clicked.
        Wnd()->ShowWndBars(true);
        auto* pToolBar = Wnd()->findChild<CPreviewWndToolBar*>();
        ASSERT_TRUE(pToolBar && pToolBar->IsBtnVisible(LiveBtn_PtzControl));
        pToolBar->GetButton(LiveBtn_PtzControl)->click();
        ASSERT_TRUE(Wnd()->GetSideBar());
    }

    // The view goes before the shared PTZ state is cleared, so no window is left that could fill
    // it again for the next test.
    void TearDown() override
    {
        pView.reset();
        Vicore::CGlobalPtzInfo::Instance().Clear();
        CLiveViewTest::TearDown();
    }

    // Valid only after SetUp has confirmed the side bar, as nothing is checked for null here.
    MonitorUI::CPtzCtrlInWndControl& Ptz() const { return *Wnd()->GetSideBar()->GetPtzControl(); }

    /// As the window sends it when one of its buttons is clicked.
    void Send(Wnd_GeneralEvent_e eEvent, const QVariant& param1 = {})
    {
        emit Wnd()->SignalWndGeneralEvent(0, eEvent, param1, {});
    }

};

TEST_F(LiveViewPtz, TheMouseSimulatorButtonSwitchesSteeringByMouse)
{
    ASSERT_TRUE(Wnd()->GetCell()->IsPtzMouseMode());
    Send(WndEvent_MouseSimulator, QVariantList{false, QString(Camera)});
    EXPECT_FALSE(Wnd()->GetCell()->IsPtzMouseMode());
    Send(WndEvent_MouseSimulator, QVariantList{true, QString(Camera)});
    EXPECT_TRUE(Wnd()->GetCell()->IsPtzMouseMode());
}

TEST_F(LiveViewPtz, TheBottomBarsStopEndsTheTour)
{
    Ptz().OnCruiseClicked(MonitorUI::Cruise_Start, {1, "Yard Round", {}});
    ASSERT_EQ(Ptz().GetRunningCruiseId(), 1);
    auto* pStatus = Wnd()->findChild<CCustomBtnPtzStatus*>();
    ASSERT_TRUE(pStatus && pStatus->isVisible());

    pStatus->findChild<QAbstractButton*>("btnStop")->click();
    // An id of -1 means that no tour runs. The stop takes effect later, hence the wait.
    EXPECT_TRUE(Eventually([&] { return Ptz().GetRunningCruiseId() == -1; }));
    EXPECT_FALSE(pStatus->isVisible());
}
