/*
 * Drives the PTZ control of a window as a user would, through button clicks and the signals of its
 * tables, and checks the results in the window's state, the notices, the buttons and the camera
 * itself. Answers arrive after the call that asked for them, so most results are awaited; a check
 * made straight after a click covers what the control changes at once, before any answer. Admin
 * commands and direct calls to the site alter locks, failures and tours behind the control's back.
 * The second fixture withholds the real answers and emits its own, to choose their sequence number
 * and camera.
 */
#include "PtzTestSupport.h"

#include "MonitorUI/UI/PtzCtrlInWnd/CruiseTableDlg.h"
#include "MonitorUI/UI/PtzCtrlInWnd/PrePointTableDlg.h"
#include "MonitorUI/UI/PtzCtrlInWnd/PtzInWndTable.h"
#include "MonitorUI/UI/PtzCtrlInWnd/TrackTableDlg.h"
#include "base/File.h"
#include "base/Log.h"
#include "widgets/WyButtons.h"

#include <QRegularExpression>
#include <QTemporaryDir>

using namespace MonitorUI;
using DeviceFuncLogical::PtzNotice_e;
using Vicore::CGlobalPtzInfo;

namespace {

constexpr auto Camera = Sample::YardPtz;
constexpr int RefusedCode = 4242; // has no text of its own, so the fallbacks show

// Gives the preset ids in the order of the tour's stops. An unknown tour and a tour without stops
// both give an empty list.
std::vector<int> PointsOfTour(const std::vector<DeviceFuncLogical::CruiseInfo_t>& tours, int iTour)
{
    std::vector<int> points;
    for (const auto& tour : tours) {
        if (tour.id == iTour) {
            for (const auto& point : tour.vecPoints)
                points.push_back(point.iPresetId);
        }
    }
    return points;
}

QString RowText(const CPtzTableFrame& table, int iRow)
{
    return table.GetModel()->index(iRow, 0).data().toString();
}

} // namespace

class PtzControl : public CPtzTest
{
protected:
    // Is -1 while no tour runs.
    int Running() const { return pControl->GetRunningCruiseId(); }
    // One call keeps failing the requests that follow, not just the next one; several tests send
    // two or three commands after a single call.
    void Fail(int iCode) { Admin({"fail", "ptz", std::to_string(iCode)}); }
    // Sets the lock from outside the control, which therefore learns of it only from the answer to
    // a later request. The extra words go at the end of the command, such as a level or a domain.
    void LockFor(const std::string& strUser, const std::vector<std::string>& extra = {})
    {
        std::vector<std::string> words{"ptz-lock", strUser, "--channel", Camera};
        words.insert(words.end(), extra.begin(), extra.end());
        Admin(words);
    }

    /// The presets' table, opened and filled.
    CPrePointTableDlg& PresetTable(int iRows)
    {
        Execute(Function_e::Preset, true);
        // The table may not exist until the click has been handled, hence the null check. EXPECT
        // is used because the fatal assertions of gtest need a function that returns void.
        EXPECT_TRUE(Eventually([&] {
            const CPrePointTableDlg* pTable = pControl->GetPrePointTable();
            return pTable && pTable->GetModel()->rowCount() == iRows;
        }));
        return *pControl->GetPrePointTable();
    }
};

// The buttons

TEST_F(PtzControl, AHeldZoomIsSentAgainUntilItsRelease)
{
    const double zoom = Pose().dZoom;
    Execute(Function_e::ZoomIn, false, PtzAction_e::Press);
    auto* pTimer = pControl->findChild<QTimer*>();
    ASSERT_TRUE(pTimer);
    EXPECT_EQ(pTimer->interval(), 5000);
    EXPECT_TRUE(Eventually([&] { return Pose().dZoom > zoom + 0.2; }));

    // Had the second press not restarted the timer, at most 5000 - 800 = 4200 ms would remain.
    // More than 4500 ms therefore proves the restart.
    QTest::qWait(800);
    Execute(Function_e::ZoomIn, false, PtzAction_e::Press);
    EXPECT_GT(pTimer->remainingTime(), 4500);

    Execute(Function_e::ZoomIn, false, PtzAction_e::Release);
    EXPECT_FALSE(pTimer->isActive());
    // The camera may still be moving when the release returns, so two readings 200 ms apart are
    // compared until they agree.
    EXPECT_TRUE(Eventually([&] {
        const double before = Pose().dZoom;
        QTest::qWait(200);
        return Pose().dZoom == before;
    }));
}

TEST_F(PtzControl, PositioningIsOnlyAModeOfTheWindow)
{
    QSignalSpy positioning(pControl.get(), &CPtzCtrlInWndControl::sgnPtz3DSiteStatus);
    Execute(Function_e::Position3D, true);
    EXPECT_TRUE(State().b3DPosition);
    EXPECT_FALSE(State().bMouseControl);
    Execute(Function_e::Position3D, false);
    EXPECT_TRUE(State().bMouseControl);
    EXPECT_EQ(positioning.count(), 2);
    // The signal carries 1 when the mode is entered and 3 when it is left.
    EXPECT_EQ(positioning.value(0).value(0).toInt(), 1);
    EXPECT_EQ(positioning.value(1).value(0).toInt(), 3);

    // Neither is a command of the column.
    pControl->ExecutePtzFunc({Function_e(8), PtzAction_e::Click, true});
    pControl->ExecutePtzFunc({Function_e(40), PtzAction_e::Click, true});
    EXPECT_EQ(positioning.count(), 2);
}

TEST_F(PtzControl, ASwitchIsStoredOnceTheCameraConfirmsIt)
{
    Execute(Function_e::Light, true);
    // The confirmed switch must show in three places: the window's state, the camera's pose and
    // the configuration that the control reports.
    EXPECT_TRUE(Eventually([&] { return State().bLight; }));
    EXPECT_TRUE(Pose().bLight);
    EXPECT_TRUE(pControl->GetPtzConfig(Function_e::Light));

    Fail(RefusedCode);
    Execute(Function_e::Wiper, true);
    // The refused button is set back to off, and the stored state was never switched on.
    EXPECT_TRUE(Mirrored(Function_e::Wiper, false));
    EXPECT_TRUE(Told("Failed to start wiper"));
    EXPECT_FALSE(State().bWiper);

    // Only the start of a zoom is reported, and only once however long it is held.
    Execute(Function_e::ZoomOut, false, PtzAction_e::Press);
    EXPECT_TRUE(Told("Failed to control PTZ Zoom-"));
    Execute(Function_e::ZoomOut, false, PtzAction_e::Release);
    Execute(Function_e::Rotation, false);
    EXPECT_TRUE(Told("Failed to stop auto rotation"));
    // Counted only after the rotation's notice, so that a second zoom notice, from the release,
    // would have had time to arrive.
    EXPECT_EQ(notices.count("Failed to control PTZ Zoom-"), 1);
}

TEST_F(PtzControl, ListsThatCannotBeReadAreReported)
{
    Fail(ResultCode::TourListFailed);
    Execute(Function_e::Tour, true);
    EXPECT_TRUE(Told("Failed to get the tour information."));
    // With this code the table opens all the same, but without rows.
    EXPECT_TRUE(Eventually([&] { return pControl->GetCruiseTable()->isVisible(); }));
    EXPECT_EQ(pControl->GetCruiseTable()->GetModel()->rowCount(), 0);

    Fail(ResultCode::PatternListFailed);
    Execute(Function_e::Pattern, true);
    EXPECT_TRUE(Told(Vicore::CErrorCode::GetErroCodeInfor("Failed to acquire", ResultCode::PatternListFailed)));
    Fail(RefusedCode);
    Execute(Function_e::Pattern, true);
    EXPECT_TRUE(Told("Failed to acquire."));

    // Any other failure of a tour query still shows the list.
    Execute(Function_e::Tour, true);
    // The failure set for the pattern query is still in force here, yet the one tour is listed.
    EXPECT_TRUE(Eventually([&] { return pControl->GetCruiseTable()->GetModel()->rowCount() == 1; }));
}

// The lock

TEST_F(PtzControl, AnotherUsersLockRefusesAndTheButtonSpringsBack)
{
    LockFor("operator2");
    Execute(Function_e::Lock, true);
    EXPECT_TRUE(Told("Failed to lock PTZ: PTZ is locked by user operator2."));
    EXPECT_TRUE(Mirrored(Function_e::Lock, false));
    EXPECT_FALSE(State().bLocked);
    // The pending mark must go as well as the lock itself, since the request has been answered.
    EXPECT_FALSE(State().bLockPending);

    Execute(Function_e::Light, true);
    EXPECT_TRUE(Told("PTZ is locked by user operator2."));
    EXPECT_TRUE(Mirrored(Function_e::Light, false));

    LockFor("operator2", {"--domain", "Branch"});
    // Reading the presets works under a foreign lock; only the command to move is refused.
    CPrePointTableDlg& table = PresetTable(3);
    emit table.sgnPrePointClicked(PrePoint_Goto, {2, "West Side"});
    EXPECT_TRUE(Told("PTZ is locked by user operator2 in lower domain Branch."));
}

TEST_F(PtzControl, ALockThatAnotherUserTookIsForgotten)
{
    Execute(Function_e::Lock, true);
    EXPECT_TRUE(Mirrored(Function_e::Lock, true));
    // The lock must be known to the window before the supervisor takes it, or there would be
    // nothing to expire.
    EXPECT_TRUE(Eventually([&] { return State().bLocked; }));

    LockFor("supervisor", {"--level", "7"});
    Execute(Function_e::Light, true);
    EXPECT_TRUE(Told("PTZ is locked by user supervisor. Your PTZ lock has expired."));
    EXPECT_TRUE(Mirrored(Function_e::Lock, false));
    // Else the window would check the button again from the stored state.
    EXPECT_FALSE(State().bLocked);
    // The lock is dropped in the layer below the control too, not only in the window's state.
    EXPECT_FALSE(Ptz()->HoldsLock(Camera));
    // The light that found the lock gone is refused too, and its button springs back.
    EXPECT_TRUE(Told("PTZ is locked by user supervisor."));
    EXPECT_TRUE(Mirrored(Function_e::Light, false));
}

// Presets

TEST_F(PtzControl, PresetsAreAddedRenamedAndDeletedThroughTheTable)
{
    Execute(Function_e::Preset, true, PtzAction_e::Click, {1000, 500}, PtzPlacement_e::NearRightEdge);
    ASSERT_TRUE(Eventually([&] { return pControl->GetPrePointTable()->GetModel()->rowCount() == 3; }));
    CPrePointTableDlg& table = *pControl->GetPrePointTable();
    EXPECT_TRUE(table.isVisible());
    // Near the right edge the table opens to the left of the anchor: 1000 less its width of 240
    // gives 760.
    EXPECT_EQ(table.pos(), QPoint(760, 500));
    EXPECT_TRUE(Mirrored(Function_e::Preset, true));

    emit table.sgnPrePointClicked(PrePoint_Add, {4, "Gate"});
    ASSERT_TRUE(Eventually([&] { return table.GetModel()->rowCount() == 4; }));
    EXPECT_EQ(RowText(table, 3), "4     Gate");
    // A change keeps the id, so the text of the fourth row changes and the number of rows stays at
    // 4.
    emit table.sgnPrePointClicked(PrePoint_Modify, {4, "Yard"});
    EXPECT_TRUE(Eventually([&] { return RowText(table, 3) == "4     Yard"; }));
    EXPECT_EQ(table.GetPrePoints().size(), 4u);

    // Preset 2 is a stop of the tour "Yard Round".
    AnswerNextDialog("MsgBtnOk");
    emit table.sgnPrePointClicked(PrePoint_Delete, {2, "West Side"});
    ASSERT_TRUE(Eventually([&] { return table.GetModel()->rowCount() == 3; }));
    // Deleting the preset also takes it out of the tour, whose stops go from 1, 2, 3 to 1, 3.
    EXPECT_TRUE(Eventually([&] { return PointsOfTour(Ptz()->GetTours(Camera), 1) == std::vector{1, 3}; }));

    AnswerNextDialog("MsgBtnCancel");
    emit table.sgnPrePointClicked(PrePoint_Delete, {3, "East Side"});
    // A cancelled delete gives no answer to wait for, so a fixed pause leaves a wrongly sent one
    // time to take effect. Presets 1, 3 and 4 remain.
    QTest::qWait(300);
    EXPECT_EQ(Ptz()->GetPresets(Camera).size(), 3u);
}

// The clicks and the camera's answers are traced at the error level, which every log keeps; a click that works
// logs no failure besides.
TEST_F(PtzControl, ClicksThatWorkLogOnlyTheirTraces)
{
    const QTemporaryDir folder;
    const std::string strPath = folder.filePath("log").toStdString();
    korm::KPrintLog& log = *korm::KPrintLog::instance();
    // The log is shared by the whole process, so its level is kept here and put back after the
    // clicks.
    const int iLevel = log.GetLevel();
    log.SetLevel(korm::LogInfo);
    ASSERT_TRUE(log.Open(strPath));

    CPrePointTableDlg& table = PresetTable(3);
    emit table.sgnPrePointClicked(PrePoint_Goto, {1, "Gate"});
    Execute(Function_e::ZoomIn, false, PtzAction_e::Press);
    Execute(Function_e::ZoomIn, false, PtzAction_e::Release);
    Execute(Function_e::Light, true);
    // Late answers must be traced before the log closes, or the check for OnNotifyPtzState would
    // depend on timing.
    Settle();
    log.Close();
    log.SetLevel(iLevel);

    // A file that cannot be read becomes an empty text, which fails the two checks for the traces.
    const QString strLog = QString::fromStdString(Common::ReadFile(strPath).value_or(""));
    EXPECT_TRUE(strLog.contains(QRegularExpression(" error .*OnPrePointClicked type:2")));
    EXPECT_TRUE(strLog.contains(QRegularExpression(" error .*OnNotifyPtzState type:")));
    for (const QString& strLine : strLog.split('\n')) {
        // A trace ends in a handler's name and a number, as in "OnNotifyPtzState type:7", and is
        // passed over. Any other line at the error level that mentions Ptz counts as a failure.
        if (!strLine.contains(QRegularExpression("On\\w+ type:\\d+$"))) {
            EXPECT_FALSE(strLine.contains(QRegularExpression(" error .*Ptz"))) << strLine.toStdString();
        }
    }
}

TEST_F(PtzControl, ARefusedDeleteLeavesTheToursWhole)
{
    CPrePointTableDlg& table = PresetTable(3);
    // The lock comes after the table has been filled, so the delete is the request that meets it.
    LockFor("operator2");
    AnswerNextDialog("MsgBtnOk");
    emit table.sgnPrePointClicked(PrePoint_Delete, {2, "West Side"});
    EXPECT_TRUE(Told("PTZ is locked by user operator2."));
    // The user has confirmed the delete, but the tour keeps all its stops because the camera's
    // side refused it.
    EXPECT_EQ(PointsOfTour(Ptz()->GetTours(Camera), 1), (std::vector{1, 2, 3}));
    EXPECT_EQ(table.GetModel()->rowCount(), 3);
}

// Tours and patterns

TEST_F(PtzControl, ARunningTourKeepsPresetsAndPatternsBack)
{
    QSignalSpy status(pControl.get(), &CPtzCtrlInWndControl::sgnCruiseOrTrackStatus);
    Execute(Function_e::Tour, true);
    ASSERT_TRUE(Eventually(
        [&] { return pControl->GetCruiseTable() && pControl->GetCruiseTable()->GetModel()->rowCount() == 1; }));
    CCruiseTableDlg& table = *pControl->GetCruiseTable();
    emit table.sgnCruiseClicked(Cruise_Start, {1, "Yard Round", {}});
    // The control notes the tour at the click, without waiting for the camera; the table's own
    // mark, checked below, may follow later.
    EXPECT_EQ(Running(), 1);
    EXPECT_EQ(CGlobalPtzInfo::Instance().GetRunningCruiseName(WyPluginAPI::CurrentSession, Camera), "Yard Round");
    EXPECT_TRUE(State().bCruiseRunning);
    EXPECT_TRUE(Eventually([&] { return table.GetRunningCruiseNumber() == 1; }));
    EXPECT_GE(status.count(), 1);

    CPrePointTableDlg& presets = PresetTable(3);
    emit presets.sgnPrePointClicked(PrePoint_Goto, {2, "West Side"});
    EXPECT_TRUE(Told("Tour is running. Cannot go to preset."));
    emit presets.sgnPrePointClicked(PrePoint_Add, {4, "Gate"});
    EXPECT_TRUE(Told("Tour is running. Cannot add preset."));
    // No dialog answer is prepared here: the running tour turns the delete down before the user is
    // asked to confirm.
    emit presets.sgnPrePointClicked(PrePoint_Delete, {2, "West Side"});
    EXPECT_TRUE(Told("Tour is running. Cannot modify preset."));

    pControl->OnTraceClicked(Track_Start, {1, {}});
    EXPECT_TRUE(Told("PTZ control: Tour is in progress."));
    EXPECT_EQ(pControl->GetRunningTrackId(), -1);

    pControl->OnCruiseClicked(Cruise_Stop, {1, "Yard Round", {}});
    EXPECT_EQ(Running(), -1);
    EXPECT_FALSE(State().bCruiseRunning);
    EXPECT_TRUE(Eventually([&] { return table.GetRunningCruiseNumber() == -1; }));
    // Neither the add nor the delete got through to the camera.
    EXPECT_EQ(Ptz()->GetPresets(Camera).size(), 3u);
}

TEST_F(PtzControl, ATourThatIsNoLongerListedIsForgotten)
{
    pControl->OnCruiseClicked(Cruise_Start, {1, "Yard Round", {}});
    ASSERT_EQ(Running(), 1);
    // The tour is removed at the site while the control still takes it for running. The list
    // fetched by the next click no longer holds tour 1, and this clears the running id.
    GetSite().Module<Site::CPtzCameras>().DeleteTour(Camera, Administrator, 1);
    Execute(Function_e::Tour, true);
    EXPECT_TRUE(Eventually([&] { return Running() == -1; }));
    EXPECT_FALSE(State().bCruiseRunning);
}

TEST_F(PtzControl, AStartThatFailsLeavesNothingRunning)
{
    QSignalSpy status(pControl.get(), &CPtzCtrlInWndControl::sgnCruiseOrTrackStatus);
    Fail(RefusedCode);
    pControl->OnCruiseClicked(Cruise_Start, {1, "Yard Round", {}});
    // The id is set at the click and taken back once the refusal arrives, so both values are
    // checked, in this order.
    EXPECT_EQ(Running(), 1);
    EXPECT_TRUE(Told("Failed to start tour"));
    EXPECT_EQ(Running(), -1);
    EXPECT_FALSE(State().bCruiseRunning);

    pControl->OnTraceClicked(Track_StartRecord, {2, {}});
    EXPECT_TRUE(Told("Failed to start pattern recording"));
    EXPECT_EQ(pControl->GetRecordingTrackId(), -1);

    pControl->OnTraceClicked(Track_Start, {3, {}});
    EXPECT_EQ(pControl->GetRunningTrackId(), 3);
    EXPECT_TRUE(Told("Failed to start pattern"));
    EXPECT_EQ(pControl->GetRunningTrackId(), -1);
    EXPECT_FALSE(State().bTrackRunning);
    // Three failed starts, each with one change at the click and one when it is taken back, make 3
    // * 2 = 6 signals.
    EXPECT_TRUE(Eventually([&] { return status.count() >= 6; }));
}

TEST_F(PtzControl, StartingATourStopsTheRunningOneFirst)
{
    ASSERT_EQ(Ptz()->SaveTour(Camera, {2, "Short", {{1, 1, 2}}}), 0);
    // Created before the first start, so that no answer is missed.
    CNoticeRecorder answers(Ptz());
    pControl->OnCruiseClicked(Cruise_Start, {1, "Yard Round", {}});
    pControl->OnCruiseClicked(Cruise_Start, {2, "Short", {}});
    const auto first = answers.Take(PtzNotice_e::TourRun);
    const auto second = answers.Take(PtzNotice_e::TourRun);
    const auto third = answers.Take(PtzNotice_e::TourRun);
    // The answers must come as start 1, stop 1, start 2. A stop sent after the second start could
    // end the new tour instead of the old one.
    EXPECT_EQ(std::tie(first.id, first.bOn), std::tuple(1, true));
    EXPECT_EQ(std::tie(second.id, second.bOn), std::tuple(1, false));
    EXPECT_EQ(std::tie(third.id, third.bOn), std::tuple(2, true));
    EXPECT_EQ(Running(), 2);

    // Recording a pattern stops the tour, and the rotation.
    Execute(Function_e::Rotation, true);
    ASSERT_TRUE(Eventually([&] { return State().bAutoRotation; }));
    pControl->OnTraceClicked(Track_StartRecord, {4, {}});
    EXPECT_EQ(pControl->GetRecordingTrackId(), 4);
    EXPECT_EQ(Running(), -1);
    // The next tour answer is the stop of tour 2, which the recording caused.
    const auto stopped = answers.Take(PtzNotice_e::TourRun);
    EXPECT_EQ(std::tie(stopped.id, stopped.bOn), std::tuple(2, false));
    EXPECT_FALSE(State().bAutoRotation);
    EXPECT_TRUE(Mirrored(Function_e::Rotation, false));
}

TEST_F(PtzControl, APatternIsRecordedAndThenReplayed)
{
    Execute(Function_e::Pattern, true);
    ASSERT_TRUE(Eventually([&] { return pControl->GetTrackTable() != nullptr; }));
    CTrackTableDlg& table = *pControl->GetTrackTable();
    // Adds a row in the table alone; the camera has no pattern until a recording is stopped.
    table.GetAddButton()->click();
    ASSERT_EQ(table.GetModel()->rowCount(), 1);

    pControl->OnTraceClicked(Track_StartRecord, {1, {}});
    const QModelIndex row = table.GetModel()->index(0, 0);
    EXPECT_TRUE(Eventually([&] { return row.data(PtzBtn1CheckedRole).toBool(); }));
    const double pan = Pose().dPan;
    // The movement is sent past the control, straight to the camera, while the recording runs. The
    // flag is false to start the movement and true to stop it.
    Ptz()->PtzDirection(Camera, DeviceFuncLogical::PtzDirection_e::Right, false, 8);
    ASSERT_TRUE(Eventually([&] { return Pose().dPan > pan + 0.2; }));
    Ptz()->PtzDirection(Camera, DeviceFuncLogical::PtzDirection_e::Right, true, 8);
    pControl->OnTraceClicked(Track_StopRecord, {1, {}});
    ASSERT_TRUE(Eventually([&] { return Ptz()->GetPatterns(Camera).size() == 1; }));

    pControl->OnTraceClicked(Track_Start, {1, {}});
    EXPECT_EQ(pControl->GetRunningTrackId(), 1);
    EXPECT_TRUE(Eventually([&] { return table.GetModel()->index(0, 0).data(PtzBtn2CheckedRole).toBool(); }));
    // The replay first brings the camera back to where the recording began, then pans past 0.2
    // again. Seeing both proves that the movement is repeated, as the camera already stood beyond
    // 0.2.
    EXPECT_TRUE(Eventually([&] { return Pose().dPan < pan + 0.1; }));
    EXPECT_TRUE(Eventually([&] { return Pose().dPan > pan + 0.2; }));
    pControl->StopRunningAction();
    EXPECT_EQ(pControl->GetRunningTrackId(), -1);
}

TEST_F(PtzControl, APatternBeingRecordedShowsAsARow)
{
    // The recording starts before the table exists. Its row must come from the id that the control
    // holds, since the pattern is not stored yet.
    pControl->OnTraceClicked(Track_StartRecord, {5, {}});
    Execute(Function_e::Pattern, true);
    ASSERT_TRUE(Eventually([&] {
        const CTrackTableDlg* pTable = pControl->GetTrackTable();
        return pTable && pTable->GetModel()->rowCount() == 1;
    }));
    const QModelIndex row = pControl->GetTrackTable()->GetModel()->index(0, 0);
    EXPECT_EQ(row.data(PtzItemIdRole).toInt(), 5);
    EXPECT_TRUE(row.data(PtzBtn1CheckedRole).toBool());
}

// Placing the tables

TEST_F(PtzControl, TheTablesGoBesideTheAnchor)
{
    QWidget table;
    table.resize(240, 120);
    CPtzCtrlInWndControl::MoveTableDlg(&table, {1000, 500}, 0);
    // Placement 0 puts the table above the anchor. QRect counts its bottom row as inside, so a top
    // of 380 and a height of 120 give 380 + 120 - 1 = 499.
    EXPECT_EQ(table.geometry().bottomLeft(), QPoint(1000, 499));
    CPtzCtrlInWndControl::MoveTableDlg(&table, {1000, 500}, 1);
    // Placement 1 goes to the left, at 1000 - 240 = 760, with the top level with the anchor.
    EXPECT_EQ(table.pos(), QPoint(760, 500));
    CPtzCtrlInWndControl::MoveTableDlg(&table, {1000, 500}, 2);
    // Placement 2 goes to the left and above: 1000 - 240 = 760 and 500 - 120 = 380.
    EXPECT_EQ(table.pos(), QPoint(760, 380));
    CPtzCtrlInWndControl::MoveTableDlg(&table, {0, 0}, 3);
    // Placement 3 moves nothing, so the table stays where the previous call left it, whatever the
    // anchor.
    EXPECT_EQ(table.pos(), QPoint(760, 380));
}

TEST_F(PtzControl, OnlyTheFirstTableThatShowsIsAskedForThePointer)
{
    CPrePointTableDlg& presets = PresetTable(3);
    Execute(Function_e::Tour, true, PtzAction_e::Click, {900, 900});
    ASSERT_TRUE(Eventually([&] { return pControl->GetCruiseTable() && pControl->GetCruiseTable()->isVisible(); }));
    // Shown explicitly so that both tables are visible together, which the check below depends on.
    presets.show();
    const QWidget* pTours = pControl->GetCruiseTable();

    QCursor::setPos(pTours->mapToGlobal(QPoint(20, 20)));
    // The pointer is over the tours, but the presets' table is visible and comes first, so it
    // alone decides.
    EXPECT_FALSE(pControl->IsCursorInPtzTable());
    QCursor::setPos(presets.mapToGlobal(QPoint(20, 20)));
    EXPECT_TRUE(pControl->IsCursorInPtzTable());
    presets.hide();
    pControl->GetCruiseTable()->hide();
    EXPECT_FALSE(pControl->IsCursorInPtzTable());
    // Hiding the table also unchecks its button.
    EXPECT_TRUE(Mirrored(Function_e::Tour, false));
}

// Answers that no button asks for

class PtzAnswers : public PtzControl
{
protected:
    /// Sends a request of the control whose answer never comes, and returns its number.
    int WithheldRequest(const std::function<void()>& request)
    {
        // The answers are held back so that the numbers stay awaited until a test delivers its
        // own.
        Admin({"fail", "ptz", "--withhold"});
        // Sent only to learn the current sequence number. The request that follows takes the next
        // one, so if this query gets 7, the result is 8. This holds only if the request sends
        // nothing else before it.
        const int iBefore = Ptz()->QueryPresets(Camera);
        request();
        return iBefore + 1;
    }

    // Fills in the refused command, the lock operation and the user for every kind of answer, so a
    // test names only what it varies. Pending events are run before it returns, so the caller can
    // check the effects directly.
    void Deliver(PtzNotice_e eKind, int iSequence, int iResult = 0, const std::string& strCamera = Camera)
    {
        DeviceFuncLogical::IPtzObserver::Param param;
        param.eKind = eKind;
        param.iSequence = iSequence;
        param.iResult = iResult;
        param.strChannelId = strCamera;
        param.eRefused = PtzNotice_e::Scan;
        param.eLockOperation = DeviceFuncLogical::PtzLockOperation_e::Query;
        param.strLockUser = "operator2";
        emit pControl->sgnNotifyPtzState(param);
        QCoreApplication::processEvents();
    }
};

TEST_F(PtzAnswers, OnlyTheControlsOwnAnswersForItsCameraCount)
{
    const int iSequence = WithheldRequest([&] { Execute(Function_e::Light, true); });
    // The first answer has the right number but another camera, the second the right camera but
    // another number. Both must be ignored.
    Deliver(PtzNotice_e::Locked, iSequence, 0, Sample::RoofPtz);
    Deliver(PtzNotice_e::Locked, iSequence + 1);
    EXPECT_TRUE(notices.isEmpty());

    Deliver(PtzNotice_e::Locked, iSequence);
    EXPECT_TRUE(Told("PTZ is locked by user operator2."));
    // The button to set is taken from the answer, which names the scan, and not from the request,
    // which was for the light.
    EXPECT_TRUE(Mirrored(Function_e::Scan, true));
    notices.clear();
    // The number is used up by the first answer, so the same answer again has no effect.
    Deliver(PtzNotice_e::Locked, iSequence);
    EXPECT_TRUE(notices.isEmpty());
}

TEST_F(PtzAnswers, ADeletedTourAndALockQueryAreHeard)
{
    Execute(Function_e::Tour, true);
    ASSERT_TRUE(Eventually([&] { return pControl->GetCruiseTable()->GetModel()->rowCount() == 1; }));
    // The wiper serves only to get an awaited number; what the control does depends on the kind of
    // the answer delivered.
    const int iSequence = WithheldRequest([&] { Execute(Function_e::Wiper, true); });
    Deliver(PtzNotice_e::TourDeleted, iSequence, RefusedCode);
    EXPECT_TRUE(Told("Failed to delete tour"));
    // Still awaited: the deletion is answered once more.
    GetSite().Module<Site::CPtzCameras>().DeleteTour(Camera, Administrator, 1);
    // The tour is already gone from the site by now, so the list read again after this answer
    // comes back empty.
    Deliver(PtzNotice_e::TourDeleted, iSequence);
    EXPECT_TRUE(Eventually([&] { return pControl->GetCruiseTable()->GetModel()->rowCount() == 0; }));

    const int iQuery = WithheldRequest([&] { Execute(Function_e::Light, true); });
    // The answer is to a lock query, not to a lock request, and it still sets the lock button,
    // here to off.
    Deliver(PtzNotice_e::LockResult, iQuery);
    EXPECT_TRUE(Mirrored(Function_e::Lock, false));
}
