/*
 * Plays a sample PTZ camera in a live window and steers it in several ways: with the side column's
 * buttons, with a press on the picture, and with a tour that is ended through the window. SetUp
 * leaves the window with its column open, and the small accessors reach the column and its control
 * from there. The camera's movement is read back as a pose from the sample site. Lists and poses
 * change some time after a request, so they are polled with Eventually instead of being read once.
 */
#include "../WindowModule/Window/LiveTest.h"

#include "MonitorUI/UI/PtzCtrlInWnd/CruiseTableDlg.h"
#include "MonitorUI/UI/PtzCtrlInWnd/PrePointTableDlg.h"
#include "MonitorUI/UI/PtzCtrlInWnd/PtzCtrlInWndControl.h"
#include "MonitorUI/UI/PtzCtrlInWnd/PtzInWndTable.h"
#include "MonitorUI/UI/PtzCtrlInWnd/PtzSimulateMouseWnd.h"
#include "WindowModule/BottomBar/CustomBtnPtzStatus.h"
#include "WindowModule/Cell/SingleWnd.h"
#include "WindowModule/RightBar/WndRightBar.h"
#include "facade/GlobalPtzInfo.h"
#include "site/device/PtzCameras.h"

using namespace WindowModule;

namespace {

constexpr auto Camera = Sample::YardPtz;

} // namespace

class PtzLive : public CLiveTest
{
protected:
    void SetUp() override
    {
        CLiveTest::SetUp();
        ASSERT_TRUE(pLive->Play(Camera));
        pLive->Click(LiveBtn_PtzControl);
        // A fatal failure in SetUp keeps the test body from running, so Column() can dereference
        // the side bar without a check of its own.
        ASSERT_TRUE(Wnd().GetSideBar() && Wnd().GetSideBar()->isVisible());
    }

    void TearDown() override
    {
        // The PTZ state is a singleton that outlives the test, so it is emptied here and the next
        // test does not start with this one's entries.
        Vicore::CGlobalPtzInfo::Instance().Clear();
        CLiveTest::TearDown();
    }

    Site::PtzPose_t Pose() const { return GetSite().Module<Site::CPtzCameras>().Pose(Camera); }
    CWndRightBar& Column() { return *Wnd().GetSideBar(); }
    MonitorUI::CPtzCtrlInWndControl& Ptz() { return *Column().GetPtzControl(); }
};

TEST_F(PtzLive, TheColumnZoomsWhileHeldAndOpensTheTables)
{
    EXPECT_EQ(Ptz().GetCameraId(), Camera);
    const double zoom = Pose().dZoom;
    QAbstractButton* pZoomIn = Column().GetButton(PtzBtn_ZoomIn);
    QTest::mousePress(pZoomIn, Qt::LeftButton);
    EXPECT_TRUE(Eventually([&] { return Pose().dZoom > zoom + 0.3; }));
    QTest::mouseRelease(pZoomIn, Qt::LeftButton);
    // The zoom counts as stopped when two readings 200 ms apart are exactly equal. A poll that
    // still sees movement simply leads to the next one.
    EXPECT_TRUE(Eventually([&] {
        const double before = Pose().dZoom;
        QTest::qWait(200);
        return Pose().dZoom == before;
    }));

    // The preset button is on the third page of three buttons.
    Column().resize(32, 6 * 32);
    QAbstractButton* pPreset = Column().GetButton(PtzBtn_Preset);
    // click() also works on a hidden button, so this wait is what shows that the column has really
    // brought the button into view.
    ASSERT_TRUE(Eventually([&] { return pPreset->isVisible(); }));
    pPreset->click();
    // The table may not exist on the first polls and may still lack its rows on later ones, so the
    // pointer is tested before anything is read through it.
    ASSERT_TRUE(Eventually([&] {
        const MonitorUI::CPrePointTableDlg* pTable = Ptz().GetPrePointTable();
        return pTable && pTable->isVisible() && pTable->GetModel()->rowCount() == 3;
    }));
    EXPECT_TRUE(Column().IsBtnChecked(PtzBtn_Preset));
    Ptz().GetPrePointTable()->hide();
    EXPECT_TRUE(Eventually([&] { return !Column().IsBtnChecked(PtzBtn_Preset); }));
}

TEST_F(PtzLive, TheMouseGestureShowsOverThePictureUntilTheRelease)
{
    ASSERT_TRUE(Wnd().GetCell()->IsPtzMouseMode());
    QTest::mousePress(pLive->Surface(), Qt::LeftButton, {}, {560, 180});
    auto* pCover = Wnd().findChild<MonitorUI::CPtzSimulateMouseWnd*>();
    ASSERT_TRUE(pCover);
    EXPECT_TRUE(pCover->isVisible());
    EXPECT_TRUE(pCover->IsPressed());
    EXPECT_EQ(pCover->size(), Wnd().GetCell()->GetVideoRect().size());

    QTest::mouseRelease(pLive->Surface(), Qt::LeftButton, {}, {560, 180});
    EXPECT_FALSE(pCover->IsPressed());
    EXPECT_FALSE(pCover->isVisible());

    // The cover belongs to the steering mode: leaving it takes the cover away, entering it builds a fresh one.
    Wnd().SetWndPtzMouseSim(false);
    EXPECT_EQ(Wnd().GetPtzSimulateWnd(), nullptr);
    Wnd().SetWndPtzMouseSim(true);
    ASSERT_TRUE(Wnd().GetPtzSimulateWnd());
    EXPECT_NE(Wnd().GetPtzSimulateWnd(), pCover);
    EXPECT_FALSE(Wnd().GetPtzSimulateWnd()->isVisible());
}

TEST_F(PtzLive, TheBottomBarsStopEndsTheTour)
{
    pLive->ToolBar();
    // The tour takes its name from the table.
    Ptz().ExecutePtzFunc({DeviceFuncLogical::Ptz_Func_Def_e::Tour, MonitorUI::PtzAction_e::Click, true});
    ASSERT_TRUE(Eventually([&] { return Ptz().GetCruiseTable() && Ptz().GetCruiseTable()->GetCruiseName(1) != ""; }));
    Ptz().OnCruiseClicked(MonitorUI::Cruise_Start, {1, "Yard Round", {}});
    EXPECT_EQ(Ptz().GetRunningCruiseId(), 1);
    auto* pStatus = Wnd().findChild<CCustomBtnPtzStatus*>();
    ASSERT_TRUE(pStatus);
    EXPECT_TRUE(pStatus->isVisible());
    EXPECT_EQ(pStatus->findChild<QLabel*>("labelTitle")->text(), "Yard Round");

    Wnd().StopPtzAction();
    // Checked without waiting: the status must be hidden and the running number back at -1 by the
    // time StopPtzAction returns. The device's own answer is polled for below.
    EXPECT_FALSE(pStatus->isVisible());
    EXPECT_EQ(Ptz().GetRunningCruiseId(), -1);
    const auto pFunctions = Facade()->GetDeviceFunctionManager()->GetDeviceFunction(-1);
    const int iStatus = pFunctions->RequestPtzStatus({Camera});
    EXPECT_TRUE(Eventually([&] { return pFunctions->GetPtzStatus(iStatus).empty(); }));
}
