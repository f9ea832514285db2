/*
 * Opens the dialogs from a running alarm pop-up, so it tests the wiring that the single dialog
 * tests leave out. Alarms come either straight from Deliver or from the site through Admin, and
 * both arrive asynchronously, so each test waits for the pop-up to catch up before it clicks. The
 * tests then press the pop-up's own buttons or emit the signals of its child widgets, and check
 * the dialog, the pop-up or the site.
 */
#include "AlarmPopupFixture.h"
#include "Corvane/LinkBusiness/AlarmLink/AlarmLinkVideoContent.h"
#include "Corvane/LinkBusiness/AlarmLink/AlarmLinkVideoWndDlg.h"
#include "Corvane/LinkBusiness/AlarmLink/Control/AlarmInfoTableDlg.h"
#include "Corvane/LinkBusiness/AlarmLink/Control/DeviceContactDlg.h"
#include "Corvane/LinkBusiness/AlarmLink/Control/KivraCustomExtend.h"
#include "Corvane/LinkBusiness/AlarmLink/Control/TemporaryDisarmDlg.h"
#include "Corvane/LinkBusiness/LinkBusiness.h"
#include "WindowModule/WindowManager/WindowManager.h"
#include "api/alarm/AlarmTypes.h"
#include "facade/events/AlarmCenterForUI.h"
#include "site/alarm/Alarms.h"
#include "support/FacadeTest.h"
#include "support/SampleChannels.h"
#include "widgets/Skin.h"
#include "widgets/WyItemViews.h"

#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Corvane;

namespace {

// An upper limit only: qWaitFor returns as soon as its condition holds.
constexpr int TimeoutMs = 15000;

} // namespace

/// The dialogs that the alarm pop-up opens from its list button, its details and its contact button.
class PopupDialogs : public CAlarmPopupFixture
{
protected:
    using CAlarmPopupFixture::Deliver;

    /// An alarm whose code is also its source, with one linked camera.
    static void Deliver(const std::string& strCode, int iType, const std::string& strExtData = {})
    {
        AlarmLogical::AlarmInfo_t stuInfo = MakeAlarm(strCode, strCode, 1, iType);
        stuInfo.strExtData = strExtData;
        // Calls the overload of the base class, which the using declaration above keeps visible;
        // this function would otherwise hide it.
        Deliver(stuInfo);
    }
};

TEST_F(PopupDialogs, TheListButtonShowsTheEventListAndItsRowsChooseTheAlarm)
{
    Deliver("A1", 303);
    Deliver("A2", 303);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Popup()->GetAlarmModel()->rowCount() == 2; }, TimeoutMs));
    auto* pTable = Popup()->findChild<CAlarmInfoTableDlg*>();
    ASSERT_NE(pTable, nullptr);
    // List and pop-up share one model, so row numbers mean the same in both.
    EXPECT_EQ(pTable->GetTable()->model(), Popup()->GetAlarmModel());

    Popup()->findChild<QPushButton*>("btnShowList")->click();
    EXPECT_TRUE(pTable->isVisible());
    const QString strShown = Popup()->GetCurrentAlarmCode();
    // With two rows, this picks the one that is not current, whichever alarm the pop-up chose to
    // show first.
    const int iOther = pTable->GetCurrentRow() == 0 ? 1 : 0;
    // Emitted by hand in place of a mouse click; the pop-up must change its alarm and the list
    // must move its current row along with it.
    emit pTable->GetTable()->SignalClicked(Popup()->GetAlarmModel()->index(iOther, 0));
    EXPECT_NE(Popup()->GetCurrentAlarmCode(), strShown);
    EXPECT_EQ(pTable->GetCurrentRow(), iOther);

    Popup()->findChild<QPushButton*>("btnShowList")->click();
    EXPECT_FALSE(pTable->isVisible());
}

// Its columns have fixed widths; the names of the sample site's common alarms fit them whole.
TEST_F(PopupDialogs, TheEventListShowsTheCommonAlarmsNamesWhole)
{
    using namespace AlarmLogical::AlarmType;
    const int types[] = {MotionDetection, Intrusion, Tripwire, FaceMatched};
    // The type is part of the code, so each alarm has a code of its own and gets its own row.
    for (const int iType : types)
        Deliver("C" + std::to_string(iType), iType);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Popup()->GetAlarmModel()->rowCount() == int(std::size(types)); }, TimeoutMs));
    auto* pTable = Popup()->findChild<CAlarmInfoTableDlg*>();
    Popup()->findChild<QPushButton*>("btnShowList")->click();
    ASSERT_TRUE(pTable->isVisible());

    const WYGUI::WyTableView& view = *pTable->GetTable();
    const QAbstractItemModel& model = *view.model();
    constexpr int SiteColumn = 2;
    constexpr int TypeColumn = 4;
    for (int iRow = 0; iRow < model.rowCount(); ++iRow) {
        for (int iColumn = SiteColumn; iColumn <= TypeColumn; ++iColumn) {
            const QModelIndex cell = model.index(iRow, iColumn);
            // The size hint is the width the cell wants; if it exceeds the column, the text would
            // be cut short.
            EXPECT_LE(view.sizeHintForIndex(cell).width(), view.columnWidth(iColumn))
                << cell.data().toString().toStdString();
        }
    }
    // Pins the width, so the names fit at 120 and not because the column has grown.
    EXPECT_EQ(view.columnWidth(TypeColumn), 120);
    pTable->HidePopOver();
}

// The list comes up as a window of its own; a click on the pop-up makes the window system activate the pop-up.
TEST_F(PopupDialogs, TheListButtonClosesTheListThatAnotherWindowsActivationAlsoCloses)
{
    if (QStandardPaths::findExecutable("xdotool").isEmpty() || QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "needs xdotool on an X display";
    Deliver("B1", 303);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Popup()->GetAlarmModel()->rowCount() == 1; }, TimeoutMs));
    auto* pTable = Popup()->findChild<CAlarmInfoTableDlg*>();
    auto* pButton = Popup()->findChild<QPushButton*>("btnShowList");
    // Sends a real click through the X server, because a synthetic Qt event would not make the
    // window system change the active window. The ASSERT inside leaves only the lambda, so after a
    // failed click the test goes on. The pause gives the events time to come back.
    const auto click = [](const QPoint& global) {
        QProcess xdotool;
        xdotool.start("xdotool", {"mousemove", QString::number(global.x()), QString::number(global.y()), "click", "1"});
        ASSERT_TRUE(xdotool.waitForFinished(5000));
        QTest::qWait(500);
    };
    // xdotool works in screen coordinates. They are worked out once, so the pop-up must stay where
    // it is for the rest of the test.
    const QPoint button = pButton->mapToGlobal(pButton->rect().center());

    click(button);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pTable->isVisible(); }, TimeoutMs));
    // The list has to be the active window before the next click; only then does clicking the
    // pop-up take activation away from it.
    pTable->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == pTable; }, TimeoutMs));
    // Two things meet here: the activation closes the list, and the button toggles it. The list
    // must end up closed and not be opened again by the same click.
    click(button);
    EXPECT_FALSE(pTable->isVisible()) << "the button's second click closes the list";

    // A click into the pop-up elsewhere closes it too.
    click(button);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pTable->isVisible(); }, TimeoutMs));
    pTable->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == pTable; }, TimeoutMs));
    click(Popup()->mapToGlobal(QPoint(Popup()->width() / 2, 20)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !pTable->isVisible(); }, TimeoutMs));
}

TEST_F(PopupDialogs, TheServersIntelligentAlarmsShowTheirDetails)
{
    Deliver("K1", 16000001, R"({"regionDetectionMsg": {"ratio": 35}})");
    // The details widget is created only once such an alarm is shown, so its existence is what is
    // waited for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Popup()->findChild<CKivraCustomExtend*>() != nullptr; }, TimeoutMs));
    const auto* pItem = Popup()->findChild<CKivraCustomExtend*>()->findChild<CUserDefineItem*>();
    ASSERT_NE(pItem, nullptr);
    EXPECT_EQ(pItem->findChild<QLabel*>("lblValue")->text(), "35 %");
}

TEST_F(PopupDialogs, TheContactButtonShowsTheDeviceOwners)
{
    Admin({"alarm", "intrusion"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Popup()->GetCurrentAlarmCode().isEmpty(); }, TimeoutMs));
    QPushButton* pContact = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Looked up afresh on each poll, since the button may not exist or may still be hidden
            // at first.
            pContact = Popup()->findChild<QPushButton*>("btnContact");
            return pContact && pContact->isVisibleTo(Popup());
        },
        TimeoutMs));

    QStringList shown;
    // The contact dialog is modal and holds up the click below, so it is read from a timer that
    // runs in the dialog's event loop. Every 50 ms it looks for the dialog and skips any other
    // modal window; once found, it stops, collects the texts and rejects the dialog so that
    // click() can return.
    QTimer watcher;
    watcher.setInterval(50);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* pDialog = qobject_cast<CDeviceContactDlg*>(QApplication::activeModalWidget());
        if (!pDialog)
            return;
        watcher.stop();
        auto* pTop = pDialog->findChild<CContactInfoWidget*>("wgtTop");
        shown << pTop->findChild<QLabel*>("lbLocationText")->text();
        shown << pTop->findChild<CContactBasicInfo*>("wgtOwner1")->findChild<QLabel*>("labEmail")->text();
        shown << (pTop->findChild<QWidget*>("tabbarBtnGroup")->isVisibleTo(pTop) ? "tabs" : "no tabs");
        pDialog->reject();
    });
    // Must be started before the click, or nothing would ever close the dialog.
    watcher.start();
    pContact->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty(); }, TimeoutMs));
    EXPECT_EQ(shown, QStringList({"1 Harbour Road, gatehouse", "maya.lindqvist@example.com", "tabs"}));
}

TEST_F(PopupDialogs, AWindowsDisarmRequestHoldsTheAlarmSourceBack)
{
    Admin({"alarm", "intrusion"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Popup()->GetCurrentAlarmCode().isEmpty(); }, TimeoutMs));
    auto* pManager = Popup()->GetVideoPanel()->GetWindowManager();
    // Stands in for the request of a video window, naming the camera and the user's session.
    emit pManager->SignalWndGeneralEvent(0, WindowModule::WndEvent_TemporaryDisarm, QString(Sample::MainGate),
                                         UserManager()->GetSessionId());
    auto* pDialog = Popup()->findChild<EventCenterUI::QTemporaryDisarmDlg*>();
    ASSERT_NE(pDialog, nullptr);
    EXPECT_TRUE(pDialog->isVisible());
    EXPECT_TRUE(pDialog->isModal());

    // The form is confirmed untouched, so its preset type and period are what get sent.
    emit pDialog->SignalOkButtonClicked();
    EXPECT_FALSE(pDialog->isVisible());
    // The dialog closes at once, but the request still has to reach the site, so the result is
    // polled for.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // Disabled for everybody, not only for this user.
            return GetSite().Module<Site::CAlarms>().IsDisarmed(Sample::MainGate, AlarmLogical::AlarmType::Intrusion,
                                                                {});
        },
        TimeoutMs));
}
