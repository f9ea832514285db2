/*
 * Checks how the client's dialogs and pop-overs open, close, place themselves and hand back their
 * results. Calls such as exec, Confirm and GetSaveFileName return only when their dialog has
 * closed, so a test first queues its user actions with WhenModal, and the dialog's own event loop
 * runs them. Other tests show a dialog without blocking and wait for the window system, a fade or
 * a directory listing. The skin and the water mark belong to the whole application, not to a
 * single dialog.
 */
#include "widgets/Skin.h"
#include "widgets/WyCustomDialog.h"
#include "widgets/WyFolderDialog.h"
#include "widgets/WyGlobal.h"
#include "widgets/WyMessageBox.h"
#include "widgets/WyPopOver.h"
#include "widgets/WySaveFileDialog.h"
#include "widgets/WyWaitDialog.h"
#include "widgets/WyWaterMarkManager.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <atomic>

using namespace WYGUI;

namespace {

// Has to be called before the blocking call: the timer fires only once an event loop runs, which
// is then the dialog's, and the modal widget is looked up at that moment. The action gets null if
// no modal widget is open by then. Whatever it captures by reference must live until it has run.
void WhenModal(const std::function<void(QWidget*)>& action)
{
    QTimer::singleShot(0, [action] { action(QApplication::activeModalWidget()); });
}

} // namespace

TEST(MessageBox, OnlyTheOkButtonConfirms)
{
    const auto click = [](const char* name) {
        return [name](QWidget* box) { box->findChild<QPushButton*>(name)->click(); };
    };
    // Each action is paired with the answer that Confirm must give. The last one deletes the
    // parent, and with it the open box, which has to count as a refusal.
    const std::pair<std::function<void(QWidget*)>, bool> cases[] = {
        {click("MsgBtnOk"), true},
        {click("MsgBtnCancel"), false},
        {click("btnTitleClose"), false},
        {[](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); }, false},
        {[](QWidget* box) { delete box->parentWidget(); }, false},
    };
    for (const auto& [action, confirmed] : cases) {
        // The pointer clears itself when an action has already deleted the parent, so the delete
        // at the end of the round then does nothing.
        const QPointer<QWidget> parent = new QWidget;
        WhenModal(action);
        EXPECT_EQ(WyMessageBox::Confirm(parent, "Title", "Sure?"), confirmed);
        delete parent;
    }
}

TEST(Dialog, QuitExecRejectsNestedDialogs)
{
    WyDialog outer;
    // Starts as true, so that the test fails if Confirm never returns a refusal.
    bool confirmed = true;
    WhenModal([&](QWidget*) {
        // Queued from inside the outer dialog's loop and run by that of the message box, so two
        // loops are nested when QuitExec is called. Confirm has to return first, then the outer
        // exec.
        WhenModal([](QWidget*) { WyDialog::QuitExec(); });
        confirmed = WyMessageBox::Confirm(&outer, "Title", "Sure?");
    });
    EXPECT_EQ(outer.exec(), QDialog::Rejected);
    EXPECT_FALSE(confirmed);
}

TEST(Dialog, EscapeDoesNotCloseADialogWithoutCloseButton)
{
    WyDialog dialog(nullptr, WyDialog::NoTitleButtons);
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
}

TEST(Dialog, TheCloseButtonFadesTheWindowOutWhileTheProgramClosesAtOnce)
{
    const auto titleClose = [](WyDialog& dialog) { dialog.findChild<QAbstractButton*>("btnTitleClose")->click(); };
    // The second click arrives during the fade and must neither restart it nor finish the dialog
    // twice.
    const auto twice = [&titleClose](WyDialog& dialog) {
        titleClose(dialog);
        titleClose(dialog);
    };
    const auto escape = [](WyDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); };
    const auto closeSlot = [](WyDialog& dialog) { dialog.OnCloseBtmClicked(); };
    const auto programClose = [](WyDialog& dialog) { dialog.close(); };
    const auto reject = [](WyDialog& dialog) { dialog.reject(); };
    // "animated" is the setting given to the dialog and "fades" is the outcome expected. Only the
    // title button and Escape fade, and only with the animation on; whatever the program calls
    // itself closes at once.
    const struct
    {
        const char* what;
        std::function<void(WyDialog&)> close;
        bool animated;
        bool fades;
    } cases[] = {
        {"title close button", titleClose, true, true},
        {"title close button twice", twice, true, true},
        {"Escape", escape, true, true},
        {"close slot called by the program", closeSlot, true, false},
        {"close()", programClose, true, false},
        {"reject()", reject, true, false},
        {"title close button, animation off", titleClose, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WyDialog dialog("fading", {300, 200}, nullptr);
        dialog.SetCloseAnimaEnable(c.animated);
        const QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.show();
        c.close(dialog);
        // Checked directly after the close, with no event loop in between: a fading dialog is
        // still visible here, any other is already gone.
        EXPECT_EQ(dialog.isVisible(), c.fades);
        EXPECT_EQ(dialog.IsFadingOut(), c.fades);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 1000));
        // Leaves time for a late second close, which the count below would show.
        QTest::qWait(250);
        EXPECT_EQ(finished.count(), 1);
        // Shown again, the dialog is whole.
        dialog.show();
        // A fade works on the window's opacity, which must be back at 1 or the dialog would
        // reappear transparent.
        EXPECT_DOUBLE_EQ(dialog.windowOpacity(), 1.0);
        EXPECT_TRUE(dialog.isVisible());
    }
}

TEST(Dialog, TheProgramsCloseOrShowDuringTheFadeEndsIt)
{
    WyDialog dialog("fading", {300, 200}, nullptr);
    const QSignalSpy finished(&dialog, &QDialog::finished);
    // Shows the dialog and leaves it in the middle of its fade, the starting point of both halves
    // of the test.
    const auto closeByUser = [&] {
        dialog.show();
        dialog.findChild<QAbstractButton*>("btnTitleClose")->click();
        ASSERT_TRUE(dialog.IsFadingOut());
    };
    closeByUser();
    // Has to cut the fade short: hidden at once, no longer fading and with full opacity again.
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.IsFadingOut());
    EXPECT_DOUBLE_EQ(dialog.windowOpacity(), 1.0);

    // The fade that was stopped closes nothing later, not even a dialog shown again meanwhile.
    dialog.show();
    // Long enough for a timer or animation left over from the stopped fade to do its harm.
    QTest::qWait(300);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(finished.count(), 1);

    // Shown again by the program while it fades, as a pop-up with news is, the dialog stays.
    closeByUser();
    dialog.show();
    QTest::qWait(300);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_DOUBLE_EQ(dialog.windowOpacity(), 1.0);
    // Still the one signal from the close() above, as a fade that is called off does not finish
    // the dialog.
    EXPECT_EQ(finished.count(), 1);
}

TEST(Dialog, TheFormGetsTheFocusAndReturnAsksTheOwner)
{
    WyCustomDialog dialog;
    auto* field = new QLineEdit;
    (new QVBoxLayout(dialog.GetCentralWidget()))->addWidget(field);
    int asked = 0;
    QObject::connect(&dialog, &WyCustomDialog::SignalOkButtonClicked, [&] { ++asked; });
    dialog.show();
    // The form's field must have the focus, and not one of the dialog's buttons.
    EXPECT_EQ(dialog.focusWidget(), field);

    // Return only emits the signal; whether the dialog closes is up to whoever listens, and nobody
    // here closes it. Cancel, below, closes it without asking.
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(dialog.isVisible());
    dialog.GetButton(WyCustomDialog::Cancel)->click();
    EXPECT_FALSE(dialog.isVisible());
}

TEST(Dialog, TheWaterMarkReachesOpenDialogs)
{
    WyDialog dialog("marked", {400, 300}, nullptr);
    dialog.show();
    // The reference picture, taken before any mark is set; both comparisons below are exact, pixel
    // by pixel.
    const QImage plain = dialog.grab().toImage();
    WyWaterMarkManager::Instance().SetWaterMark({true, "operator"});
    EXPECT_NE(dialog.grab().toImage(), plain);
    // Shows that the mark can be taken off an open dialog, and also keeps it out of the tests that
    // follow in this process.
    WyWaterMarkManager::Instance().SetWaterMark({});
    EXPECT_EQ(dialog.grab().toImage(), plain);
}

// The window manager of the test display reports a frameless window at the corner of its frame now and then, just
// after mapping it; a menu placed from a button of such a dialog then opened far from the button.
TEST(Dialog, AFramelessDialogKnowsWhereTheWindowSystemHasIt)
{
    if (QStandardPaths::findExecutable("xdotool").isEmpty() || QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "needs xdotool on an X display";
    ApplySkinToApplication();
    QWidget owner;
    owner.resize(1200, 800);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));

    const QRegularExpression position("Position: (-?\\d+),(-?\\d+)");
    // The wrong report comes only now and then, so one round could miss it; each round maps a new
    // window.
    for (int iRound = 0; iRound < 4; ++iRound) {
        WyDialog dialog(&owner);
        dialog.resize(700, 400);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        // Gives late position reports from the window manager time to arrive before the two
        // positions are compared.
        QTest::qWait(1200);
        QProcess xdotool;
        // Asks the window system from outside the process, so the answer does not depend on what
        // Qt believes.
        xdotool.start("xdotool", {"getwindowgeometry", QString::number(dialog.winId())});
        ASSERT_TRUE(xdotool.waitForFinished(5000));
        const QRegularExpressionMatch found = position.match(QString::fromUtf8(xdotool.readAllStandardOutput()));
        ASSERT_TRUE(found.hasMatch());
        EXPECT_EQ(dialog.pos(), QPoint(found.captured(1).toInt(), found.captured(2).toInt())) << iRound;
        // Equal positions alone would also pass for a dialog left in the corner of the screen.
        EXPECT_NE(dialog.pos(), QPoint(0, 0)) << iRound;
    }

    // A maximised one is the window manager's to place.
    WyDialog maximised(&owner);
    maximised.resize(700, 400);
    // Gives the dialog a place and size of its own first, which maximising has to override and
    // nothing may restore afterwards.
    maximised.move(300, 200);
    maximised.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&maximised));
    const QRect area = maximised.screen()->availableGeometry();
    EXPECT_TRUE(QTest::qWaitFor([&] { return maximised.geometry() == area; }, 3000))
        << maximised.geometry().x() << ',' << maximised.geometry().y();
}

// The folder chooser wears the client's frame, not the window manager's, and shows its columns whole.
TEST(FolderDialog, HasTheClientsFrameShowsWholeColumnsAndHandsOnTheChosenFolder)
{
    ApplySkinToApplication();
    const QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath("Recordings"));
    QWidget owner;
    QString chosen;
    // Does not block: the chosen path comes later through the callback, and the dialog is found as
    // a child of its owner.
    WyFolderDialog::Choose(&owner, "Folder", folder.path(), [&](const QString& path) { chosen = path; });
    auto* dialog = owner.findChild<WyFolderDialog*>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    EXPECT_TRUE(dialog->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(dialog->windowTitle(), "Folder");

    auto* view = dialog->findChild<QTreeView*>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->window(), dialog);
    // The file dialog's model reads folders in the background, so the single row, "Recordings",
    // appears only after a while.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->model()->rowCount(view->rootIndex()) == 1; }));
    QTest::qWait(100);
    const QHeaderView* header = view->header();
    // Starts at 1 because the name column is not held to this rule; each other column must be wide
    // enough for both its heading and its cell.
    for (int column = 1; column < header->count(); ++column) {
        const QString title = view->model()->headerData(column, Qt::Horizontal).toString();
        EXPECT_GE(header->sectionSize(column), header->fontMetrics().horizontalAdvance(title)) << title.toStdString();
        const QModelIndex cell = view->model()->index(0, column, view->rootIndex());
        EXPECT_GE(header->sectionSize(column), view->sizeHintForIndex(cell).width()) << title.toStdString();
    }
    // The last column has to end at the view's right edge, give or take a pixel, so that no empty
    // strip remains beside it.
    EXPECT_GE(header->sectionViewportPosition(header->count() - 1) + header->sectionSize(header->count() - 1),
              view->viewport()->width() - 1);

    auto* chooser = dialog->findChild<QFileDialog*>();
    chooser->setDirectory(QDir(folder.path()).filePath("Recordings"));
    // accept is a protected slot of QFileDialog, so it is called by name through the meta-object.
    QMetaObject::invokeMethod(chooser, "accept");
    EXPECT_EQ(chosen, QDir(folder.path()).filePath("Recordings"));
    // The dialog goes away by itself after the choice, but not necessarily within the call, hence
    // the wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !owner.findChild<WyFolderDialog*>(); }));
}

TEST(FolderDialog, OpensAtTheFolderThatIsSetOrTheNearestOneAboveThatExists)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath("Picture"));
    const QString picture = QDir(folder.path()).filePath("Picture");
    // Each folder that is set stands beside the one to be shown. A trailing slash makes no
    // difference, and for "Video/2026/", where neither level exists, the dialog climbs two steps
    // to the temporary folder.
    const std::pair<QString, QString> cases[] = {
        {picture, picture},
        {picture + '/', picture},
        {QDir(folder.path()).filePath("Video/2026/"), folder.path()},
    };
    for (const auto& [set, shown] : cases) {
        WyFolderDialog dialog(nullptr, "Folder", set);
        EXPECT_EQ(dialog.findChild<QFileDialog*>()->directory().absolutePath(), shown) << set.toStdString();
    }
}

// The save dialog wears the client's frame, starts with the proposed name in its folder and asks in the client's
// message box before it replaces a file.
TEST(SaveFileDialog, HasTheClientsFrameAndAsksBeforeReplacingAFile)
{
    ApplySkinToApplication();
    const QTemporaryDir folder;
    const QString existing = QDir(folder.path()).filePath("old.jpg");
    QFile file(existing);
    // Creates an empty file, since only its existence matters for the question about replacing it.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    enum class Replace_e { NotAsked, Confirmed, Refused };
    // A null szTyped leaves the proposed name as it is. Only "old.jpg" exists, so only the last
    // two cases may bring up the question, and a refusal ends with an empty path.
    const struct
    {
        const char* szTyped;
        Replace_e eReplace;
        QString strChosen;
    } cases[] = {
        {nullptr, Replace_e::NotAsked, QDir(folder.path()).filePath("new.jpg")},
        {"other.jpg", Replace_e::NotAsked, QDir(folder.path()).filePath("other.jpg")},
        {"old.jpg", Replace_e::Confirmed, existing},
        {"old.jpg", Replace_e::Refused, {}},
    };
    for (const auto& test : cases) {
        bool asked = false;
        WhenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<WySaveFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_TRUE(dialog->windowFlags() & Qt::FramelessWindowHint);
            EXPECT_EQ(dialog->windowTitle(), "Save image");
            auto* chooser = dialog->findChild<QFileDialog*>();
            EXPECT_EQ(chooser->window(), dialog);
            EXPECT_EQ(QDir(chooser->directory()).absolutePath(), QDir(folder.path()).absolutePath());
            auto* name = chooser->findChild<QLineEdit*>("fileNameEdit");
            EXPECT_EQ(name->text(), "new.jpg");
            if (test.szTyped)
                name->setText(test.szTyped);
            // Queued before accept, because accept does not return while the message box is open;
            // the box's own loop then runs this action.
            WhenModal([&](QWidget* box) {
                // Without a question there is no box, and the action finds either nothing or the
                // save dialog itself.
                if (!box || box == dialog)
                    return;
                asked = true;
                box->findChild<QPushButton*>(test.eReplace == Replace_e::Confirmed ? "MsgBtnOk" : "MsgBtnCancel")
                    ->click();
            });
            QMetaObject::invokeMethod(chooser, "accept");
            if (dialog->isVisible()) {
                // A refused replacement leaves the choice open.
                EXPECT_TRUE(chooser->isVisible());
                // Only a refusal gets here. The dialog has to be closed by hand, or
                // GetSaveFileName would never return.
                dialog->findChild<QPushButton*>("btnTitleClose")->click();
            }
        });
        const QString chosen =
            WySaveFileDialog::GetSaveFileName(nullptr, "Save image", QDir(folder.path()).filePath("new.jpg"),
                                              "Image (*.jpg)");
        EXPECT_EQ(chosen, test.strChosen) << (test.szTyped ? test.szTyped : "");
        EXPECT_EQ(asked, test.eReplace != Replace_e::NotAsked) << (test.szTyped ? test.szTyped : "");
        // Where no question came up, the inner action can still be waiting. It gets its turn here,
        // while `asked` still exists and before the next round opens a dialog that it could take
        // for a message box.
        QTest::qWait(10);
    }
}

TEST(WaitDialog, OutlastsEscapeAndItsParentUntilTheJobEnds)
{
    // On the heap, because the action below deletes it while Run is still waiting.
    auto* parent = new QWidget;
    std::atomic_bool answered = false;
    bool finished = false;
    // Tries both ways of ending the wait too early, Escape and the loss of the parent, and only
    // then lets the job go on, with a further timer that the waiting loop must still serve.
    WhenModal([&](QWidget* dialog) {
        QTest::keyClick(dialog, Qt::Key_Escape);
        EXPECT_TRUE(dialog->isVisible());
        delete parent;
        QTimer::singleShot(0, [&] { answered = true; });
    });
    WyWaitDialogWatcher::Run(parent, [&] {
        // The job cannot end before the action has set the flag, so Run is certain to be waiting
        // while Escape and the deletion happen.
        while (!answered)
            qWait(5);
        finished = true;
    });
    EXPECT_TRUE(finished);
}

TEST(PopOver, AboveStandsCentredOverItsAnchorAndStaysOnTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    // The window covers the usable screen, so positions inside it are close to screen positions;
    // mapToGlobal below takes care of any difference.
    window.setGeometry(screen);
    QPushButton anchor(&window);
    anchor.setGeometry(screen.width() / 2 - 30, screen.height() - 40, 60, 20);
    WyPopOver popOver(&anchor);
    // The fixed size is the source of the numbers below: 150 is half the width and 120 the height.
    popOver.setFixedSize(300, 120);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const QRect button(anchor.mapToGlobal(QPoint()), anchor.size());
    popOver.ShowPopOver(WyPopOver::Position_e::Above, {-40, 0});
    // Centred over the anchor and then shifted by the offset of -40, with a gap of 4 pixels
    // between the panel's lower edge and the anchor's top.
    EXPECT_EQ(popOver.pos(), QPoint(button.center().x() - 150 - 40, button.top() - 4 - 120));
    anchor.move(screen.width() / 2 - 30, screen.height() / 2);
    const QRect middle(anchor.mapToGlobal(QPoint()), anchor.size());
    popOver.ShowPopOver(WyPopOver::Position_e::Below, {-5, 0});
    // Below, the right edges are aligned instead of the centres. QRect::right() and bottom() name
    // the last pixel inside, hence the + 1: if the anchor spans 930 to 989, the panel starts at
    // 990 - 300 - 5 = 685 and ends at 984, five pixels short of the anchor.
    EXPECT_EQ(popOver.pos(), QPoint(middle.right() + 1 - 300 - 5, middle.bottom() + 1 + 4));
    anchor.move(screen.width() / 2 - 30, screen.height() - 40);

    // Near the screen's edge the panel is moved in, whole.
    anchor.move(screen.width() - 70, screen.height() - 40);
    // The anchor's centre is about 40 pixels from the right edge, so a panel 300 wide and shifted
    // by 60 would stick out by about 170.
    popOver.ShowPopOver(WyPopOver::Position_e::Above, {60, 0});
    EXPECT_TRUE(screen.contains(popOver.geometry())) << popOver.geometry().x() << "," << popOver.geometry().y();
    // The panel is moved just as far as needed, so its right edge meets that of the screen.
    EXPECT_EQ(popOver.geometry().right(), screen.right());
}

TEST(PopOver, OpensFromItsAnchorAndClosesAtAClickElsewhere)
{
    QWidget window;
    window.resize(600, 400);
    QPushButton anchor(&window);
    WyPopOver popOver(&anchor);
    popOver.resize(100, 50);
    popOver.SetTriggerAction(WyPopOver::Trigger_e::Click);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QTest::mouseClick(&anchor, Qt::LeftButton);
    EXPECT_TRUE(popOver.isVisible());
    // A point in the far corner of the window, away from the anchor at its top left. The click
    // goes to the window, not to the panel, and must close the panel all the same.
    QTest::mouseClick(&window, Qt::LeftButton, {}, {550, 350});
    EXPECT_FALSE(popOver.isVisible());
}
