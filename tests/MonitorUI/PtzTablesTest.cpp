/*
 * Checks the preset, tour and pattern tables of the PTZ control on their own, without a live
 * window. Each test fills a table with made-up records, clicks a row's button or the table's own,
 * and reads the outcome from the signal the table emits, from its model, or from the notices the
 * fixture collects. The tables ask for operations by signal, so a spy on that signal shows what
 * was requested and, by an unchanged count, what was held back. Where a click opens a dialog, its
 * answer has to be arranged before the click.
 */
#include "PtzTestSupport.h"

#include "MonitorUI/UI/PtzCtrlInWnd/AddPrePointDlg.h"
#include "MonitorUI/UI/PtzCtrlInWnd/CruiseSetDlg.h"
#include "MonitorUI/UI/PtzCtrlInWnd/CruiseTableDlg.h"
#include "MonitorUI/UI/PtzCtrlInWnd/PrePointTableDlg.h"
#include "MonitorUI/UI/PtzCtrlInWnd/PtzInWndTable.h"
#include "MonitorUI/UI/PtzCtrlInWnd/TrackTableDlg.h"
#include "widgets/WyButtons.h"
#include "widgets/WyLineEdit.h"

#include <QLabel>

using namespace MonitorUI;
using DeviceFuncLogical::CruiseInfo_t;
using DeviceFuncLogical::PrePointInfo_t;
using DeviceFuncLogical::PreTrailsInfo_t;

namespace {

// Used alone as a whole notice and also as the tail of longer ones such as "Failed to start
// tour:", so counting this exact text does not count the longer ones.
constexpr auto NoRight = "You do not have permission to perform this operation";

// Works for any record with an id and a name, and keeps the order of the numbers given: {2, 5}
// gives "No. 2" and "No. 5". Other members are left as the record's own default makes them.
template <class Record>
std::vector<Record> Numbered(const std::vector<int>& vecIds)
{
    std::vector<Record> records;
    for (const int iId : vecIds) {
        Record record;
        record.id = iId;
        record.name = "No. " + std::to_string(iId);
        records.push_back(record);
    }
    return records;
}

// Both ends are included, so Range(1, 300) holds 300 numbers. iLast must not be lower than iFirst
// - 1, or the size would be negative.
std::vector<int> Range(int iFirst, int iLast)
{
    std::vector<int> ids(iLast - iFirst + 1);
    std::iota(ids.begin(), ids.end(), iFirst);
    return ids;
}

// Reads the numbers from the model in row order, so a comparison checks the sorting as well as the
// contents.
std::vector<int> RowNumbers(const CPtzTableFrame& table)
{
    std::vector<int> ids;
    for (int iRow = 0; iRow < table.GetModel()->rowCount(); ++iRow)
        ids.push_back(table.GetModel()->index(iRow, 0).data(PtzItemIdRole).toInt());
    return ids;
}

/// Stands for a click on a row's button.
void ClickRowButton(const CPtzTableFrame& table, int iId, int iType, bool bChecked = false)
{
    // The signal is emitted straight from the delegate, so no row has to be painted or hovered
    // first. The caller must therefore pass the checked state that the button would have shown.
    auto* pDelegate = qobject_cast<CPtzInWndTableDelegate*>(table.GetTableView()->itemDelegate());
    emit pDelegate->SignalBtnClicked(iId, iType, bChecked);
}

} // namespace

// Adds the making of tables to the fixture. The tables get the facade directly and do not go
// through the fixture's control.
class PtzTables : public CPtzTest
{
protected:
    // Returns a table that is ready to be filled. On the way it checks that a null manager is
    // refused with -1 and that a real one is then still accepted with 0. The result belongs to the
    // test body and so is destroyed before the fixture's owner widget.
    template <class Table>
    std::unique_ptr<Table> Make()
    {
        auto pTable = std::make_unique<Table>(&owner);
        EXPECT_EQ(pTable->SetInterfaceSetManager(nullptr), -1);
        EXPECT_EQ(pTable->SetInterfaceSetManager(Facade()), 0);
        pTable->setFixedWidth(CPtzCtrlInWndControl::TableWidth);
        pTable->InitTable();
        return pTable;
    }
};

// Presets

TEST_F(PtzTables, ThePresetTableListsAtMost255Rows)
{
    const auto pTable = Make<CPrePointTableDlg>();
    CPrePointTableDlg& table = *pTable;
    // All 300 presets are kept but only 255 are listed. The free number is sought among the kept
    // ones, which is why it is 301 and not 256.
    table.SetPrePointList(Numbered<PrePointInfo_t>(Range(1, 300)));
    EXPECT_EQ(table.GetModel()->rowCount(), 255);
    EXPECT_FALSE(table.GetAddButton()->isEnabled());
    EXPECT_EQ(table.FindMinUnusedPrePointId(), 301);
    // The height stops growing at six rows: 80 + 6 * 36 = 296.
    EXPECT_EQ(table.height(), 296);

    table.RemovePrePoint(5);
    // Add is available again although 299 presets are still kept, so the presets beyond the listed
    // rows do not count against it.
    EXPECT_TRUE(table.GetAddButton()->isEnabled());
    EXPECT_EQ(table.GetPrePoints().size(), 299u);
    EXPECT_EQ(table.FindMinUnusedPrePointId(), 5);
    table.InsertPrePoint(5, {5, "Back"});
    // The new preset goes to its place by number, index 4 after 1 to 4, and becomes the current
    // row. That fills the list again and switches Add off.
    EXPECT_EQ(RowNumbers(table)[4], 5);
    EXPECT_EQ(table.GetTableView()->currentIndex().row(), 4);
    EXPECT_FALSE(table.GetAddButton()->isEnabled());

    // A known number is only renamed.
    table.InsertPrePoint(5, {5, "Gate"});
    EXPECT_EQ(table.GetModel()->rowCount(), 255);
    EXPECT_EQ(table.GetPrePoints().size(), 300u);
    EXPECT_EQ(table.GetModel()->index(4, 0).data().toString(), "5     Gate");
    PrePointInfo_t preset;
    ASSERT_TRUE(table.GetPrePointById(5, preset));
    EXPECT_EQ(preset.name, "Gate");
}

TEST_F(PtzTables, AnEmptyTableSaysSo)
{
    const auto pTable = Make<CPrePointTableDlg>();
    pTable->SetPrePointList({});
    // isVisible() is false for the children of a hidden widget, so the table has to be shown
    // before its parts are checked.
    pTable->show();
    EXPECT_EQ(pTable->height(), 120);
    EXPECT_TRUE(pTable->findChild<QWidget*>("widgetNodata")->isVisible());
    EXPECT_FALSE(pTable->GetTableView()->isVisible());
    pTable->SetPrePointList(Numbered<PrePointInfo_t>({1, 2, 3}));
    EXPECT_EQ(pTable->height(), 188);
    EXPECT_FALSE(pTable->findChild<QWidget*>("widgetNodata")->isVisible());
}

TEST_F(PtzTables, AddAsksForANameAndProposesTheFirstFreeNumber)
{
    const auto pTable = Make<CPrePointTableDlg>();
    CPrePointTableDlg& table = *pTable;
    table.SetPrePointList(Numbered<PrePointInfo_t>({1, 2, 4}));
    QSignalSpy asked(&table, &CPrePointTableDlg::sgnPrePointClicked);

    bool bRefused = false;
    // Arranged before the click, because the dialog runs its own event loop and click() returns
    // only after it has closed.
    WithNextDialog([&](QWidget* pDialog) {
        auto* pEdit = pDialog->findChild<WYGUI::WyLineEdit*>("lineEdit");
        auto* pOk = pDialog->findChild<QAbstractButton*>("btnDialogOk");
        pEdit->setText("a*b");
        pOk->click();
        // Recorded while the dialog is still up, since its state can no longer be looked at once
        // click() has returned. The second OK, with a valid name, is what closes it.
        bRefused = pDialog->isVisible() && !pEdit->errorHint().isEmpty();
        pEdit->setText("Gate");
        pOk->click();
    });
    table.GetAddButton()->click();
    EXPECT_TRUE(bRefused);
    ASSERT_EQ(asked.count(), 1);
    EXPECT_EQ(asked.value(0).value(0).value<PrePointOperatorType>(), PrePoint_Add);
    const auto preset = asked.value(0).value(1).value<PrePointInfo_t>();
    // With 1, 2 and 4 taken, the first gap is 3.
    EXPECT_EQ(std::tie(preset.id, preset.name), std::tuple(3, "Gate"));
    EXPECT_TRUE(table.isVisible());

    // A cancelled change sends nothing, and the table comes back.
    table.hide();
    AnswerNextDialog("btnDialogCancel");
    ClickRowButton(table, 2, PtzBtn_Second);
    // The count is still the one from the accepted Add above, so the cancelled change emitted
    // nothing.
    EXPECT_EQ(asked.count(), 1);
    EXPECT_TRUE(table.isVisible());
}

TEST_F(PtzTables, ShowingAndHidingAreReported)
{
    const auto pTable = Make<CPrePointTableDlg>();
    QSignalSpy reports(pTable.get(), &CPtzTableFrame::sgnWndHide);
    pTable->ShowAndFocus();
    pTable->hide();
    // One signal reports both directions: one entry for the showing and one for the hiding. Its
    // first argument tells which function's table it was.
    ASSERT_EQ(reports.count(), 2);
    EXPECT_EQ(reports.value(0).value(0).value<DeviceFuncLogical::Ptz_Func_Def_e>(),
              DeviceFuncLogical::Ptz_Func_Def_e::Preset);

    // A click elsewhere takes the focus, and closes the table.
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    pTable->ShowAndFocus();
    // The table closes on losing the focus, so it must really have the focus before the owner is
    // activated. Otherwise there would be nothing to lose.
    ASSERT_TRUE(Eventually([&] { return pTable->hasFocus(); }));
    owner.activateWindow();
    QApplication::setActiveWindow(&owner);
    EXPECT_TRUE(Eventually([&] { return pTable->isHidden(); }));
}

TEST_F(PtzTables, EscapeClosesEachTable)
{
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    const std::unique_ptr<CPtzTableFrame> tables[] = {Make<CPrePointTableDlg>(), Make<CCruiseTableDlg>(),
                                                      Make<CTrackTableDlg>()};
    for (const auto& pTable : tables) {
        pTable->ShowAndFocus();
        ASSERT_TRUE(Eventually([&] { return pTable->hasFocus(); }));
        // A key other than Escape must leave the table open. Without this step, a table that
        // closed on any key would pass too.
        QTest::keyClick(pTable.get(), Qt::Key_Down);
        EXPECT_TRUE(pTable->isVisible()) << pTable->objectName().toStdString();
        QTest::keyClick(pTable.get(), Qt::Key_Escape);
        EXPECT_TRUE(pTable->isHidden()) << pTable->objectName().toStdString();
    }
}

// Rights

TEST_F(PtzTables, AnOperatorWithoutPtzRightsMayOnlyCallPresetsAndRunTours)
{
    // The user is changed before the tables are made, so they work under the new rights from the
    // start.
    SwitchTo("technician");
    const auto pPresets = Make<CPrePointTableDlg>();
    pPresets->SetPrePointList(Numbered<PrePointInfo_t>({1, 2}));
    QSignalSpy presetOperations(pPresets.get(), &CPrePointTableDlg::sgnPrePointClicked);
    ClickRowButton(*pPresets, 1, PtzBtn_First);
    ASSERT_EQ(presetOperations.count(), 1);
    EXPECT_EQ(presetOperations.value(0).value(0).value<PrePointOperatorType>(), PrePoint_Goto);

    ClickRowButton(*pPresets, 1, PtzBtn_Second);
    ClickRowButton(*pPresets, 1, PtzBtn_Third);
    pPresets->GetAddButton()->click();
    pPresets->findChild<QAbstractButton*>("btnGetFromDevice")->click();
    // Four refusals, one notice each: the row's second and third buttons, Add, and the fetch from
    // the device. The operation count stays at the one allowed call.
    EXPECT_EQ(notices.count(NoRight), 4);
    EXPECT_EQ(presetOperations.count(), 1);

    const auto pTours = Make<CCruiseTableDlg>();
    pTours->SetCruiseList({{1, "Round", {}}}, {});
    QSignalSpy tourOperations(pTours.get(), &CCruiseTableDlg::sgnCruiseClicked);
    ClickRowButton(*pTours, 1, PtzBtn_First);
    EXPECT_EQ(tourOperations.count(), 1);

    const auto pPatterns = Make<CTrackTableDlg>();
    pPatterns->SetTrackList(Numbered<PreTrailsInfo_t>({1}), {});
    QSignalSpy patternOperations(pPatterns.get(), &CTrackTableDlg::sgnTrackClicked);
    // In a pattern row the second button runs the pattern and the first records it. Running is
    // allowed for this user and recording is not.
    ClickRowButton(*pPatterns, 1, PtzBtn_Second);
    EXPECT_EQ(patternOperations.count(), 1);
    ClickRowButton(*pPatterns, 1, PtzBtn_First);
    EXPECT_TRUE(Told(QString("Failed to start pattern recording:") + NoRight));
    EXPECT_EQ(patternOperations.count(), 1);
}

TEST_F(PtzTables, AViewerMayNotEvenStartATour)
{
    SwitchTo("visitor");
    const auto pTours = Make<CCruiseTableDlg>();
    pTours->SetCruiseList({{1, "Round", {}}}, {});
    QSignalSpy tourOperations(pTours.get(), &CCruiseTableDlg::sgnCruiseClicked);
    ClickRowButton(*pTours, 1, PtzBtn_First, true);
    EXPECT_TRUE(Told(QString("Failed to start tour:") + NoRight));
    EXPECT_EQ(tourOperations.count(), 0);
}

// Tours

TEST_F(PtzTables, ANewTourTakesTheFirstFreeNumberAndComesFromTheEditor)
{
    const auto pTable = Make<CCruiseTableDlg>();
    CCruiseTableDlg& table = *pTable;
    table.SetCruiseList(Numbered<CruiseInfo_t>({1, 2, 3}), Numbered<PrePointInfo_t>({1, 2}));
    QSignalSpy asked(&table, &CCruiseTableDlg::sgnCruiseClicked);

    WithNextDialog([](QWidget* pDialog) {
        // The cast makes sure that the dialog is the tour editor. Its Add button puts in one
        // point, which starts with preset 1, the first of the two offered.
        auto* pEditor = qobject_cast<CCruiseSetDlg*>(pDialog);
        pEditor->GetNameEdit()->setText("Night");
        pEditor->GetAddButton()->click();
        pEditor->findChild<QAbstractButton*>("btnDialogOk")->click();
    });
    table.GetAddButton()->click();
    ASSERT_EQ(asked.count(), 1);
    EXPECT_EQ(asked.value(0).value(0).value<CruiseOperatorType>(), Cruise_Set);
    const auto tour = asked.value(0).value(1).value<CruiseInfo_t>();
    EXPECT_EQ(std::tie(tour.id, tour.name), std::tuple(4, "Night"));
    ASSERT_EQ(tour.vecPoints.size(), 1u);
    EXPECT_EQ(tour.vecPoints[0].iPresetId, 1);

    table.SetCruiseList(Numbered<CruiseInfo_t>({2, 5}), {});
    EXPECT_EQ(table.FindMinUnusedCruiseId(), 1);
    table.SetCruiseList(Numbered<CruiseInfo_t>(Range(1, 10)), {});
    // Ten tours are given and eight are listed, yet the name of number 9 can still be looked up:
    // the table keeps what it does not show.
    EXPECT_EQ(table.GetModel()->rowCount(), 8);
    EXPECT_FALSE(table.GetAddButton()->isEnabled());
    EXPECT_EQ(table.GetCruiseName(9), "No. 9");
}

TEST_F(PtzTables, ATourRowStartsAndStopsButIsNotEditedWhileItRuns)
{
    const auto pTable = Make<CCruiseTableDlg>();
    CCruiseTableDlg& table = *pTable;
    table.SetCruiseList(Numbered<CruiseInfo_t>({1, 2}), {});
    QSignalSpy asked(&table, &CCruiseTableDlg::sgnCruiseClicked);
    ClickRowButton(table, 2, PtzBtn_First);
    EXPECT_EQ(asked.value(0).value(0).value<CruiseOperatorType>(), Cruise_Start);

    // The running mark is set from outside through SetCruiseRunning. With the row's button
    // checked, the same button now asks for a stop.
    table.SetCruiseRunning(2, true);
    EXPECT_EQ(table.GetRunningCruiseNumber(), 2);
    ClickRowButton(table, 2, PtzBtn_First, true);
    EXPECT_EQ(asked.value(1).value(0).value<CruiseOperatorType>(), Cruise_Stop);
    ClickRowButton(table, 2, PtzBtn_Second);
    EXPECT_TRUE(Told("Tour is running. Cannot modify preset."));
    EXPECT_EQ(asked.count(), 2);
}

// Patterns

TEST_F(PtzTables, AddMakesTheFirstFreePatternRowAtOnce)
{
    const auto pTable = Make<CTrackTableDlg>();
    CTrackTableDlg& table = *pTable;
    table.SetTrackList({{1, {}}, {2, "Named"}, {4, {}}}, {});
    // A pattern row shows its number alone, even when the record carries a name, as number 2 does
    // here.
    EXPECT_EQ(table.GetModel()->index(1, 0).data().toString(), "2     ");
    QSignalSpy asked(&table, &CTrackTableDlg::sgnTrackClicked);
    // No dialog comes up, unlike with presets and tours. The row for the gap at 3 appears at index
    // 2, becomes current, and the request goes out within the click.
    table.GetAddButton()->click();
    EXPECT_EQ(RowNumbers(table), (std::vector{1, 2, 3, 4}));
    EXPECT_EQ(table.GetTableView()->currentIndex().row(), 2);
    ASSERT_EQ(asked.count(), 1);
    const auto pattern = asked.value(0).value(1).value<PreTrailsInfo_t>();
    EXPECT_EQ(std::tie(pattern.id, pattern.name), std::tuple(3, ""));

    table.GetAddButton()->click();
    // Add goes off at five rows here, although a longer list given by SetTrackList still shows
    // eight.
    EXPECT_EQ(table.GetModel()->rowCount(), 5);
    EXPECT_FALSE(table.GetAddButton()->isEnabled());
    table.SetTrackList(Numbered<PreTrailsInfo_t>(Range(1, 10)), {});
    EXPECT_EQ(table.GetModel()->rowCount(), 8);
    EXPECT_EQ(table.GetInfoMark()->toolTip(), "After the pattern is added, you need to record a video to save it.");
}

TEST_F(PtzTables, RecordingWhileAPatternRunsIsAskedFirst)
{
    const auto pTable = Make<CTrackTableDlg>();
    CTrackTableDlg& table = *pTable;
    table.SetTrackList(Numbered<PreTrailsInfo_t>({1, 2}), {});
    QSignalSpy asked(&table, &CTrackTableDlg::sgnTrackClicked);
    ClickRowButton(table, 2, PtzBtn_First);
    ASSERT_EQ(asked.count(), 1);
    EXPECT_EQ(asked.value(0).value(0).value<TrackOperatorType>(), Track_StartRecord);

    table.SetTrackRunning(1, true);
    // The answer must be arranged before each click, as the question blocks until it is answered.
    // Cancel leaves the count at 1, and OK sends the same recording request as without a running
    // pattern.
    AnswerNextDialog("MsgBtnCancel");
    ClickRowButton(table, 2, PtzBtn_First);
    EXPECT_EQ(asked.count(), 1);
    AnswerNextDialog("MsgBtnOk");
    ClickRowButton(table, 2, PtzBtn_First);
    ASSERT_EQ(asked.count(), 2);
    EXPECT_EQ(asked.value(1).value(0).value<TrackOperatorType>(), Track_StartRecord);

    table.SetTrackRecording(2, true);
    ClickRowButton(table, 2, PtzBtn_First, true);
    // The checked state turns each button round: the first now stops the recording and the second
    // stops the run.
    EXPECT_EQ(asked.value(2).value(0).value<TrackOperatorType>(), Track_StopRecord);
    ClickRowButton(table, 1, PtzBtn_Second, true);
    EXPECT_EQ(asked.value(3).value(0).value<TrackOperatorType>(), Track_Stop);
}
