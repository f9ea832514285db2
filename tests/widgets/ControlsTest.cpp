/*
 * Drives the client's controls with simulated typing, clicks and mouse moves and compares what
 * they show and report with fixed expectations. The widget tests build their controls on the
 * stack, and those that depend on geometry or visibility show them first. Signals are collected by
 * a QSignalSpy or a lambda connected before the input is sent. The two tests of clickable pictures
 * share ItemWithTwoPictures; the last test calls the text wrapping function directly.
 */
#include "widgets/Skin.h"
#include "widgets/WyGlobal.h"
#include "widgets/WyItemViews.h"
#include "widgets/WyLineEdit.h"
#include "widgets/WyPageCtrl.h"
#include "widgets/WySliders.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace WYGUI;

namespace {

// Fills the first and the third picture role and leaves the second empty, so that a test can tell
// by the role which picture was hit. The model to which the item is appended takes ownership.
QStandardItem* ItemWithTwoPictures()
{
    auto* item = new QStandardItem;
    item->setData(ItemPixmapValue::FromFile(RMX::IconPath("20_general_enable.svg")), ItemRole::Pixmap1Role);
    item->setData(ItemPixmapValue::FromFile(RMX::IconPath("20_general_stop.svg")), ItemRole::Pixmap3Role);
    return item;
}

} // namespace

TEST(LineEdit, ShowsTheBrokenRuleWhileTheFieldIsVisible)
{
    QWidget window;
    window.resize(300, 200);
    WyLineEdit field(&window);
    field.setLimitText(3, "too long");
    field.setRegExpValidator("^[^<>]*$", "no brackets");
    window.show();

    // The order counts: the empty text after "abcd" shows that a hint disappears again. "a<" is
    // within the limit of 3 characters, so only the pattern can reject it.
    const std::pair<QString, QString> cases[] = {{"abc", ""}, {"abcd", "too long"}, {"", ""}, {"a<", "no brackets"}};
    for (const auto& [text, hint] : cases) {
        field.setText(text);
        // Looked up anew for each text, because the label need not exist before the first error. A
        // missing label and a hidden one both count as no hint.
        const auto* label = window.findChild<QLabel*>("errorHint");
        EXPECT_EQ(label && label->isVisible() ? label->text() : QString(), hint);
        EXPECT_EQ(field.errorState(), !hint.isEmpty());
    }
    // The last case left its hint showing, which has to vanish together with the field.
    field.hide();
    EXPECT_FALSE(window.findChild<QLabel*>("errorHint")->isVisible());
}

// A long message wraps under its field instead of running past the field's right edge.
TEST(LineEdit, ALongHintStaysUnderItsField)
{
    QWidget window;
    window.resize(700, 300);
    WyLineEdit wide(&window);
    wide.setGeometry(20, 20, 380, 32);
    WyLineEdit narrow(&window);
    narrow.setGeometry(20, 150, 100, 32);
    window.show();
    const QString message = "Incorrect email format. The email must be in this format: name@example.com.";

    for (WyLineEdit* field : {&wide, &narrow}) {
        field->showErrorHint(message);
        const auto* label = window.findChild<QLabel*>("errorHint");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), message);
        EXPECT_GE(label->y(), field->geometry().bottom());
        // A hint may reach its field's right edge, or 240 pixels from the field's left if that is
        // further. The wide field ends at 399, beyond 260, so 399 is the limit; the narrow one
        // ends at 119, so its hint may run to 260.
        EXPECT_LE(label->geometry().right(), std::max(field->geometry().right(), field->x() + 240));
        EXPECT_GT(label->height(), label->fontMetrics().height()) << "the message wraps";
        field->hideErrorHint();
    }
}

TEST(LineEdit, ANumberFollowsItsRange)
{
    WyNumberLineEdit field;
    field.setUnits({"min", "h"}, {60, 3600});
    field.setText("500");
    // The text 500 is there before the range, so setRange itself has to pull it down to 24. The
    // value expected below is 60, the factor of the first unit, and not the number in the field.
    field.setRange(1, 24);
    EXPECT_EQ(field.text(), "24");
    EXPECT_EQ(field.getCurrentValue(), 60);
}

TEST(ListView, ReportsTheClickedButtonUnlessDisabled)
{
    QStandardItemModel model;
    model.appendRow(ItemWithTwoPictures());
    WyListView view;
    view.setModel(&model);
    view.show();
    QList<ItemRole> clicks;
    QObject::connect(&view, &WyListView::SignalPixmapClicked,
                     [&](const QModelIndex&, ItemRole role) { clicks << role; });

    const QRect row = view.visualRect(model.index(0, 0));
    // Offsets count from the row's right edge, where the pictures stand, so the test does not
    // depend on the width of the view.
    const auto at = [&](int fromRight) { return QPoint(row.right() - fromRight, row.center().y()); };
    // Four clicks, of which only two may report, one for each picture; the other two have to pass
    // in silence.
    for (const int fromRight : {73, 72, 36, 1})
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at(fromRight));
    // Pressed at one place and released at another: this is no click on either picture.
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, at(72));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, at(1));
    // Switches the item's pictures off, so the same point as in the fourth click above must now
    // stay silent.
    model.item(0)->setData(false, ItemRole::PixmapsEnabledRole);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at(1));

    EXPECT_EQ(clicks, (QList<ItemRole>{ItemRole::Pixmap1Role, ItemRole::Pixmap3Role}));
}

TEST(TableView, SizesColumnsAndLetsAPictureRemoveItsRow)
{
    WyStandardItemModel model;
    WyTableView view;
    view.setModel(&model);
    model.SetColumn(0, "Name", 137);
    model.SetColumn(1, "Operation", 80);
    model.appendRow({new QStandardItem("Siren"), ItemWithTwoPictures()});
    view.show();
    EXPECT_EQ(view.columnWidth(0), 137);

    QSignalSpy rowClicks(&view, &WyTableView::SignalClicked);
    // The handler removes the row while the view is still dealing with the click, so the view must
    // not rely on that row after the signal.
    QObject::connect(&view, &WyTableView::SignalPixmapClicked,
                     [&](const QModelIndex& index) { model.removeRow(index.row()); });
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(model.index(0, 0)).center());
    // The first column is 137 wide, so this point lies 20 pixels inside the second, on a picture.
    // Such a click must not count as a row click, which is why one is expected in all.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, {137 + 20, view.visualRect(model.index(0, 1)).center().y()});
    EXPECT_EQ(rowClicks.size(), 1);
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(TableView, AColumnSizedForATextShowsItWholeInAnyFont)
{
    const QString text = "2026-12-29 00:36:57";
    WyStandardItemModel model;
    WyTableView view;
    view.setModel(&model);
    model.SetColumn(0, "Time", 40);
    model.appendRow(new QStandardItem(text));
    view.show();
    for (const int pointSize : {9, 14, 20}) {
        QFont font = view.font();
        font.setPointSize(pointSize);
        view.setFont(font);
        // Asked again after each font change, since the width needed depends on the view's current
        // font.
        view.setColumnWidth(0, view.ColumnWidthFor(text));
        constexpr int CellPadding = 2 * 9;
        const int textWidth = view.visualRect(model.index(0, 0)).width() - CellPadding;
        // elidedText returns the text unchanged only if it fits, so equality means that nothing
        // was cut off.
        EXPECT_EQ(view.fontMetrics().elidedText(text, Qt::ElideRight, textWidth), text) << pointSize;
    }
}

TEST(TableView, RowsAddedAboveTheMouseMoveTheHoverToTheRowUnderIt)
{
    WyStandardItemModel model;
    WyTableView view;
    // A plain red for the hovered row lets a single pixel tell which row carries the mark.
    view.setStyleSheet("QTreeView::item:hover { background: rgb(255, 0, 0); }");
    view.setModel(&model);
    model.SetColumn(0, "Event", 200);
    for (const char* pText : {"third", "second", "first"})
        model.appendRow(new QStandardItem(pText));
    view.resize(300, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const auto hovered = [&](int iRow) {
        const QImage picture = view.viewport()->grab().toImage();
        // Taken 60 pixels right of the centre, where the short names do not reach and only the
        // background shows.
        const QColor colour = picture.pixelColor(view.visualRect(model.index(iRow, 0)).center() + QPoint(60, 0));
        return colour.red() > 200 && colour.green() < 60;
    };
    const QPoint firstRow = view.visualRect(model.index(0, 0)).center();
    // Goes to a neighbouring pixel first, so that the second move really changes the position.
    QTest::mouseMove(view.viewport(), firstRow + QPoint(1, 0));
    QTest::mouseMove(view.viewport(), firstRow);
    ASSERT_TRUE(QTest::qWaitFor([&] { return hovered(0); }));

    // The mouse stays still from here on; only the rows shift beneath it, so the view has to work
    // out the hover without a mouse event.
    model.insertRow(0, new QStandardItem("fourth"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(hovered(0)) << "the new row is the one under the mouse";
    EXPECT_FALSE(hovered(1)) << "the row that was under the mouse keeps its mark";
    model.removeRow(0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(hovered(0));
    EXPECT_FALSE(hovered(1));
}

TEST(Slider, EachChangeByTheUserIsReportedOnce)
{
    ApplySkinToApplication();
    WySlider slider;
    slider.resize(200, 20);
    QSignalSpy clicked(&slider, &WySlider::sliderClicked);
    QSignalSpy released(&slider, &WySlider::sliderReleased);
    // A change by the program, which must not be reported: the two signals counted at the end
    // belong to the key and the mouse click.
    slider.setValue(5);
    QTest::keyClick(&slider, Qt::Key_Right);
    // 120 of 200 pixels is about 60 percent of the way, so a value above 50 means that the slider
    // jumped to the mouse instead of moving by a step.
    QTest::mouseClick(&slider, Qt::LeftButton, {}, {120, 10});
    EXPECT_GT(slider.value(), 50);
    EXPECT_EQ(clicked.size() + released.size(), 2);
}

TEST(PageCtrl, StopsAtTheLastPage)
{
    WyPageCtrl pages;
    pages.SetTotalPage(2);
    QSignalSpy changes(&pages, &WyPageCtrl::sgnPageChange);
    // The first click goes from page 1 to page 2; the second finds no further page and must not
    // signal.
    for (int click = 0; click < 2; ++click)
        pages.findChild<QPushButton*>("btnNextPage")->click();
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.first(), (QVariantList{1, 2}));
}

TEST(WrapText, BreaksBetweenWordsAndInsideLongOnes)
{
    const QFontMetrics metrics(QFont("DejaVu Sans Mono"));
    // Every character of this font is equally wide, so a line holds exactly five. "ab cd" just
    // fits and the space at the break is dropped, while twelve letters without a space split into
    // 5, 5 and 2.
    const int width = metrics.horizontalAdvance("12345");
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"ab cd ef", "ab cd\nef"}, {"abcdefghijkl", "abcde\nfghij\nkl"}, {"a\n\nb", "a\n\nb"}};
    for (const auto& [text, wrapped] : cases)
        EXPECT_EQ(ConvertWarpText(metrics, text, width).toStdString(), wrapped);
    // Even with no width at all, each line takes one character, so the wrapping always gets to its
    // end.
    EXPECT_EQ(ConvertWarpText(metrics, "ab", 0).toStdString(), "a\nb");
}
