/*
 * Checks the building blocks of the PTZ tables without a facade or a camera: row buttons, list
 * model, name checks, tour editor, and the cover that draws the mouse gesture. Pure functions are
 * compared with fixed values, such as rectangles, heights and messages. The widgets get real or
 * synthetic input, and the result is read from signals, from the model or from rendered pixels.
 * Clicks on row buttons need a shown list and a hovered row, which ButtonList_t provides.
 */
#include "MonitorUI/UI/PtzCtrlInWnd/AddPrePointDlg.h"
#include "MonitorUI/UI/PtzCtrlInWnd/CruiseSetDlg.h"
#include "MonitorUI/UI/PtzCtrlInWnd/PtzInWndTable.h"
#include "MonitorUI/UI/PtzCtrlInWnd/PtzSimulateMouseWnd.h"
#include "MonitorUI/UI/PtzCtrlInWnd/PtzTableFrame.h"
#include "widgets/Skin.h"
#include "widgets/WyComboBox.h"
#include "widgets/WyLineEdit.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace MonitorUI;

namespace {

class PtzWidgets : public testing::Test
{
protected:
    static void SetUpTestSuite() { WYGUI::ApplySkinToApplication(); }
};

QPixmap Square(Qt::GlobalColor colour)
{
    QPixmap pixmap(PtzRowBtnSize, PtzRowBtnSize);
    pixmap.fill(colour);
    return pixmap;
}

/// A shown list of rows with three buttons each, the delegate's icons set.
struct ButtonList_t
{
    ButtonList_t()
    {
        // Only the first button gets a second picture for its checked state.
        delegate.SetBtnNormalPixmap(Square(Qt::red), "Go", PtzBtn_First);
        delegate.SetBtnCheckedPixmap(Square(Qt::green), "Stop", PtzBtn_First);
        delegate.SetBtnNormalPixmap(Square(Qt::blue), "Edit", PtzBtn_Second);
        delegate.SetBtnNormalPixmap(Square(Qt::yellow), {}, PtzBtn_Third);
        view.setItemDelegate(&delegate);
        view.setModel(&model);
        for (int id : {7, 8}) {
            auto* pItem = new QStandardItem(QString::number(id));
            pItem->setData(id, PtzItemIdRole);
            pItem->setData(0, PtzItemKindRole);
            pItem->setData(true, PtzBtnEnabledRole);
            // Gives rows of 36 pixels, the height that the click positions in the tests count on.
            pItem->setSizeHint({1, 36});
            model.appendRow(pItem);
        }
        view.resize(240, 200);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    /// Moves the pointer into a row, so that it is painted with its buttons.
    bool Hover(int iRow)
    {
        // Moves the real cursor, then waits until the delegate names this row's rectangle as the
        // one with buttons. A click sent earlier could find no button there.
        const QRect row = view.visualRect(model.index(iRow, 0));
        QCursor::setPos(view.viewport()->mapToGlobal(row.center()));
        return QTest::qWaitFor([&] { return delegate.GetBtnRowRect() == row; });
    }

    /// The middle of the row's button, counted from the right.
    QPoint Button(int iRow, int iFromRight) const
    {
        // With three buttons, 1 is the third type, 2 the second and 3 the first, so Button(0, 2)
        // hits PtzBtn_Second in the top row.
        return PtzRowBtnRect(view.visualRect(model.index(iRow, 0)), iFromRight).center();
    }

    // The order of these members matters: the delegate is built with the view, and the spy with
    // the delegate.
    CPtzInWndTableView view;
    CPtzFunModel model{0, 0, 0};
    CPtzInWndTableDelegate delegate{&view, PtzBtn_First | PtzBtn_Second | PtzBtn_Third};
    QSignalSpy clicks{&delegate, &CPtzInWndTableDelegate::SignalBtnClicked};
};

} // namespace

TEST_F(PtzWidgets, RowButtonsStandAtTheRightEndOfTheRow)
{
    const QRect row(0, 36, 240, 36);
    // Buttons are 24 wide with a margin of 4 at the right: 240 - 4 - 24 = 212. The next one
    // adjoins it at 188, so a strip of two takes 2 * 24 + 4 = 52.
    EXPECT_EQ(PtzRowBtnRect(row, 1), QRect(212, 40, 24, 24));
    EXPECT_EQ(PtzRowBtnRect(row, 2), QRect(188, 40, 24, 24));
    EXPECT_EQ(PtzRowBtnStripWidth(2), 52);
}

TEST_F(PtzWidgets, AClickOnAButtonReportsTheRowItsTypeAndItsState)
{
    ButtonList_t list;
    ASSERT_TRUE(list.Hover(0));
    QTest::mouseClick(list.view.viewport(), Qt::LeftButton, {}, list.Button(0, 2));
    ASSERT_EQ(list.clicks.count(), 1);
    // takeFirst also empties the spy, so the counts below start from zero again.
    EXPECT_EQ(list.clicks.takeFirst(), (QVariantList{7, PtzBtn_Second, false}));

    // Released beside the buttons: nothing.
    QTest::mouseClick(list.view.viewport(), Qt::LeftButton, {}, {20, 18});
    EXPECT_EQ(list.clicks.count(), 0);

    // The reported state comes from the model: with this role set, the same kind of click delivers
    // true.
    list.model.setData(list.model.index(1, 0), true, PtzBtn1CheckedRole);
    ASSERT_TRUE(list.Hover(1));
    QTest::mouseClick(list.view.viewport(), Qt::LeftButton, {}, list.Button(1, 3));
    EXPECT_EQ(list.clicks.value(0), (QVariantList{8, PtzBtn_First, true}));
}

TEST_F(PtzWidgets, ARowWithoutButtonsReportsNothing)
{
    ButtonList_t list;
    // Two separate ways for a row to have no buttons: the first row has them disabled, and the
    // second is of another kind.
    list.model.setData(list.model.index(0, 0), false, PtzBtnEnabledRole);
    list.model.setData(list.model.index(1, 0), 1, PtzItemKindRole);
    for (int iRow : {0, 1}) {
        QCursor::setPos(list.view.viewport()->mapToGlobal(list.Button(iRow, 1)));
        // Nothing is expected to happen, so there is no condition to wait for, just a fixed time
        // in which a hover could have taken effect.
        QTest::qWait(100);
        QTest::mouseClick(list.view.viewport(), Qt::LeftButton, {}, list.Button(iRow, 1));
        EXPECT_EQ(list.view.cursor().shape(), Qt::ArrowCursor);
    }
    EXPECT_EQ(list.clicks.count(), 0);
}

TEST_F(PtzWidgets, AnEditOfAListOnlyProposesTheText)
{
    CPtzFunModel list(1, 1, 0);
    list.setData(list.index(0, 0), "7     Gate", Qt::DisplayRole);
    QSignalSpy proposals(&list, &CPtzFunModel::SignalItemEditDataChanged);
    EXPECT_TRUE(list.setData(list.index(0, 0), "Yard", Qt::EditRole));
    // The shown text stays as it was. The typed one is kept under its own role and announced by
    // signal, so that whoever listens can decide on it. The model built with 2 below takes the
    // text over at once.
    EXPECT_EQ(list.index(0, 0).data().toString(), "7     Gate");
    EXPECT_EQ(list.index(0, 0).data(PtzEditTextRole).toString(), "Yard");
    ASSERT_EQ(proposals.count(), 1);
    EXPECT_FALSE(proposals.value(0).value(1).toBool());
    EXPECT_TRUE(list.flags(list.index(0, 0)) & Qt::ItemIsEditable);

    CPtzFunModel points(1, 1, 2);
    points.setData(points.index(0, 0), "Yard", Qt::EditRole);
    EXPECT_EQ(points.index(0, 0).data().toString(), "Yard");
}

TEST_F(PtzWidgets, RowsLineUpTheirNamesAndTheTableGrowsToSixRows)
{
    // Each further digit takes the place of two spaces: five spaces after 7, three after 12 and
    // one after 120.
    EXPECT_EQ(MakeItemText(7, "Gate"), "7     Gate");
    EXPECT_EQ(MakeItemText(12, "Gate"), "12   Gate");
    EXPECT_EQ(MakeItemText(120, "Gate"), "120 Gate");
    // From one to six rows the height is 80 + 36 per row, so 3 rows give 188. More rows stay at
    // 296, and an empty table has its own height of 120.
    const std::pair<int, int> heights[] = {{0, 120}, {1, 116}, {3, 188}, {6, 296}, {10, 296}};
    for (const auto& [iRows, iHeight] : heights)
        EXPECT_EQ(PtzTableHeight(iRows), iHeight) << iRows;
    EXPECT_EQ(FindMinUnusedId({1, 2, 4}), 3);
    EXPECT_EQ(FindMinUnusedId({2, 3}), 1);
}

TEST_F(PtzWidgets, PresetNamesAreCheckedAsTyped)
{
    const std::pair<QString, QString> cases[] = {
        {"", "Preset name must not be empty."},
        {"   ", "Preset name must not be empty."},
        {"a*b", R"(Special characters & ' | " < > % * are not allowed.)"},
        {"50%", R"(Special characters & ' | " < > % * are not allowed.)"},
        {R"(a"b)", R"(Special characters & ' | " < > % * are not allowed.)"},
        {"Gate-2", ""},
        {"abcdefghijk", ""},
        {"abcdefghijkl", "Preset name must not exceed 11 characters."},
        {" abcdefghij", ""},
    };
    // Blanks alone count as an empty name, yet a leading blank counts towards the length: a blank
    // and ten letters make the 11 that are still accepted, while 12 letters are too many.
    for (const auto& [strName, strError] : cases)
        EXPECT_EQ(CheckPresetName(strName), strError) << strName.toStdString();
}

TEST_F(PtzWidgets, TheNameDialogStaysOpenUntilTheNameIsFine)
{
    CAddPrePointDlg dialog;
    dialog.SetName("a*b");
    dialog.show();
    // Stands for a click on OK.
    emit dialog.SignalOkButtonClicked();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.GetLineEdit()->errorHint().isEmpty());

    dialog.SetName(" Gate");
    emit dialog.SignalOkButtonClicked();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The name comes back with its leading blank, whereas the tour editor trims its names.
    EXPECT_EQ(dialog.GetName(), " Gate");
}

TEST_F(PtzWidgets, TourNamesAreTrimmedAndChecked)
{
    const std::pair<QString, QString> cases[] = {
        {"", "Tour name must not be empty."},
        {"<a&", "Special characters < or > are not allowed."},
        {"a&b", "Special character & is not allowed."},
        {"abcdefghij", ""},
        {"abcdefghijk", "Tour name must not exceed 10 characters."},
    };
    // "<a&" breaks two rules, and the message about < and > comes first. The limit is 10
    // characters here, one less than for presets.
    for (const auto& [strName, strError] : cases)
        EXPECT_EQ(CheckTourName(strName), strError) << strName.toStdString();
}

TEST_F(PtzWidgets, TheTourEditorSavesItsPointsInOrder)
{
    CCruiseSetDlg editor;
    QSignalSpy saved(&editor, &CCruiseSetDlg::SignalCruiseInfoChange);
    // Two presets share a name; point 2 names one that is gone.
    editor.SetCruiseInfo({3, "Night", {{1, 5, 10}, {2, 9, 10}, {3, 2, 4}}}, {{5, "Gate"}, {2, "Gate"}, {4, "Yard"}});
    ASSERT_EQ(editor.GetModel()->rowCount(), 3);
    // The choice is told by the preset's number in the item data, as the text "Gate" would fit two
    // of them.
    EXPECT_EQ(editor.GetPresetBox(0)->currentData().toInt(), 5);
    EXPECT_EQ(editor.GetPresetBox(1)->currentData().toInt(), 2);
    EXPECT_EQ(editor.GetPresetBox(0)->itemText(0), "Gate");

    editor.GetNameEdit()->setText("  Night  ");
    // Typed in the name field, as the user does.
    QTest::keyClick(editor.GetNameEdit(), Qt::Key_Escape);
    // Escape in the name field must not save, while Return does so exactly once.
    EXPECT_EQ(saved.count(), 0);
    QTest::keyClick(editor.GetNameEdit(), Qt::Key_Return);
    ASSERT_EQ(saved.count(), 1);
    const auto tour = saved.value(0).value(0).value<DeviceFuncLogical::CruiseInfo_t>();
    EXPECT_EQ(std::tie(tour.id, tour.name), std::tuple(3, "Night"));
    std::vector<std::tuple<int, int, int>> points;
    for (const auto& point : tour.vecPoints)
        points.emplace_back(point.iPosition, point.iPresetId, point.iStaySeconds);
    // Point 2 named the missing preset 9 and comes out with 2, the lowest number on offer, not
    // with 5, which was first in the list. The stay of 4 seconds at point 3 is raised to 10.
    EXPECT_EQ(points, (std::vector<std::tuple<int, int, int>>{{1, 5, 10}, {2, 2, 10}, {3, 2, 10}}));
}

TEST_F(PtzWidgets, TheTourEditorTakesAtMost128PointsByItsAddButton)
{
    CCruiseSetDlg editor;
    editor.SetCruiseInfo({1, "Long", {}}, {{1, "Gate"}});
    for (int i = 0; i < CCruiseSetDlg::MaxPoints; ++i)
        editor.GetAddButton()->click();
    EXPECT_FALSE(editor.GetAddButton()->isEnabled());
    EXPECT_EQ(editor.GetModel()->rowCount(), 128);

    // Emits the picture's click signal for row 5 directly. Going below the limit by one point is
    // enough to switch Add on again.
    emit editor.GetTableView()->SignalPixmapClicked(editor.GetModel()->index(5, 1), WYGUI::ItemRole::Pixmap1Role);
    EXPECT_TRUE(editor.GetAddButton()->isEnabled());
    EXPECT_EQ(editor.GetModel()->rowCount(), 127);
}

TEST_F(PtzWidgets, ARemoveButtonClickTakesThePointOut)
{
    CCruiseSetDlg editor;
    editor.SetCruiseInfo({1, "Two", {{1, 1, 10}, {2, 2, 10}}}, {{1, "Gate"}, {2, "Yard"}});
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    CPtzTableView* pView = editor.GetTableView();
    // A real click on the picture in column 1, 26 pixels right and 16 down from the cell's corner.
    // The editor must be shown first, so that the cell has its final place.
    const QPoint remove = pView->visualRect(editor.GetModel()->index(0, 1)).topLeft() + QPoint(6 + 20, 16);
    QTest::mouseClick(pView->viewport(), Qt::LeftButton, {}, remove);
    ASSERT_EQ(editor.GetModel()->rowCount(), 1);
    EXPECT_EQ(editor.GetPresetBox(0)->currentData().toInt(), 2);
}

// The simulated-mouse cover

TEST_F(PtzWidgets, TheArrowEndsShortOfThePointerAndOfTheEdge)
{
    // The values fit the pointer's distance less 40, but at most the edge's distance less 10, and
    // never below 0. So 180 with the edge at 140 gives 130 and not 140.
    EXPECT_EQ(PtzArrowLength(6, 500), 0);
    EXPECT_EQ(PtzArrowLength(80, 500), 40);
    EXPECT_EQ(PtzArrowLength(180, 140), 130);
    EXPECT_EQ(PtzArrowLength(180, 120), 110);

    const QRectF cover(0, 0, 400, 300);
    // Angles are in degrees and y grows downwards, so 90 points to the bottom edge and -90 to the
    // top.
    EXPECT_EQ(GetEdgePoint(cover, {200, 150}, 90), QPointF(200, 300));
    // Straight to the right any edge will do: the centre is as far from both.
    EXPECT_EQ(QLineF(GetEdgePoint(cover, {200, 150}, 0), {200, 150}).length(), 200);
    EXPECT_EQ(GetEdgePoint(cover, {200, 150}, -90), QPointF(200, 0));
}

TEST_F(PtzWidgets, TheCoverDrawsTheGestureOnlyWhilePressed)
{
    QWidget window;
    window.resize(400, 300);
    CPtzSimulateMouseWnd cover(&window);
    cover.resize(400, 300);
    // Over a red picture, which must show through.
    const auto paint = [&] {
        QImage image(cover.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::red);
        // Leaves out the window background, so that what the cover does not paint keeps the red of
        // the image.
        cover.render(&image, {}, {}, QWidget::DrawChildren);
        return image;
    };

    QMouseEvent press(QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&cover, &press);
    EXPECT_TRUE(cover.IsPressed());
    // The arrow starts from the middle of the cover, wherever the press was made.
    EXPECT_EQ(cover.GetCentre(), QPoint(200, 150));
    QMouseEvent move(QEvent::MouseMove, {280, 150}, Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&cover, &move);

    const QImage drawn = paint();
    // The pointer is 80 right of the centre, so the shaft is 80 - 40 = 40 long and ends at x =
    // 240. The head goes on to 248, which puts 243 inside it and 252 beyond.
    EXPECT_EQ(drawn.pixelColor(220, 150), QColor(Qt::white)); // the shaft, 40 long
    EXPECT_EQ(drawn.pixelColor(243, 150), QColor(Qt::white)); // the head, to 48
    EXPECT_EQ(drawn.pixelColor(252, 150), QColor(Qt::red));
    EXPECT_NE(drawn.pixelColor(200, 135), QColor(Qt::red)); // the outer ring

    QMouseEvent release(QEvent::MouseButtonRelease, {280, 150}, Qt::LeftButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(&cover, &release);
    EXPECT_FALSE(cover.IsPressed());
    // After the release, the spot where the shaft was shows the picture again.
    EXPECT_EQ(paint().pixelColor(220, 150), QColor(Qt::red));
}
