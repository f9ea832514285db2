/*
 * Drives the notifier and reads the outcome from the visible card windows, its signals, its centre
 * list and the screen's pixels. The fixture starts the notifier before each test, and Cards()
 * turns the visible cards into a map on which the checks of texts, places and links rest. The last
 * two tests set up a CDesktopOpener with a chosen exit code before opening anything. The notifier
 * is one shared instance, so a test that changes a setting such as the minimised state has to set
 * it back.
 */
#include "support/DesktopOpener.h"
#include "widgets/Notices/WyNoticeCard.h"
#include "widgets/WyButtons.h"
#include "widgets/WyDesktop.h"
#include "widgets/WyMessageNotify.h"

#include <QApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <thread>

using namespace WYGUI;

namespace {

class Notices : public testing::Test
{
protected:
    Notices() { notifier.StartMessageProcess(); }
    ~Notices() override { notifier.SetParentDelete(true); }

    static QMap<QString, WyNoticeCard*> Cards()
    {
        // Keyed by the text, so the order is alphabetical, not by age, and two cards with one text
        // count once. "older", added before "newer", still comes second in Shown().
        QMap<QString, WyNoticeCard*> cards;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* card = qobject_cast<WyNoticeCard*>(window); card && card->isVisible())
                cards.insert(card->GetNotice().strText, card);
        }
        return cards;
    }

    /// The notices' parent, shown in the screen's upper left part.
    bool ShowAsParent(QWidget& window)
    {
        window.setGeometry(40, 40, 1200, 700);
        window.show();
        notifier.SetParent(&window);
        return QTest::qWaitForWindowExposed(&window);
    }

    static std::string Shown() { return Cards().keys().join(',').toStdString(); }

    WyMessageNotify& notifier = WyMessageNotify::Instance();
};

} // namespace

TEST_F(Notices, TheNewestStayAndAKeyReplacesItsForerunner)
{
    notifier.AddTextNotification("load 80", true, "load");
    notifier.AddTextNotification("load 90", true, "load");
    EXPECT_EQ(Shown(), "load 90");

    for (const char* text : {"a", "b", "c", "d", "d"})
        notifier.AddTextNotification(text);
    EXPECT_EQ(Shown(), "a,b,c,d");
    // Only the notice that newer ones pushed out is in the centre; "load 80", replaced under the
    // same key, is not kept there.
    ASSERT_EQ(notifier.GetCenterNotices().size(), 1);
    EXPECT_EQ(notifier.GetCenterNotices().first().strText, "load 90");
}

// Cards at the top would cover the page's tools under the title bar and the bars of its upper cells.
TEST_F(Notices, CardsStandInTheWindowsLowerRightCornerTheNewestLowest)
{
    QWidget window;
    ASSERT_TRUE(ShowAsParent(window));
    notifier.AddTextNotification("older");
    notifier.AddTextNotification("newer");
    ASSERT_EQ(Shown(), "newer,older");

    // The cards are top-level windows too, so all three geometries are in screen coordinates. A
    // window at 40,40 of 1200 x 700 has its centre at 639,389, and both cards have to start below
    // that.
    const QRect area = window.geometry();
    const QRect older = Cards()["older"]->geometry();
    const QRect newer = Cards()["newer"]->geometry();
    EXPECT_TRUE(area.contains(older) && area.contains(newer));
    EXPECT_GT(older.top(), area.center().y());
    EXPECT_GT(newer.top(), older.bottom());
    EXPECT_GT(newer.left(), area.center().x());
    EXPECT_EQ(newer.right(), older.right());
}

// A split list or menu opened over the corner keeps its rows in sight when a notice comes or the focus moves.
TEST_F(Notices, AnOpenPopUpStaysAboveTheCards)
{
    QWidget window;
    ASSERT_TRUE(ShowAsParent(window));

    QWidget popup(&window, Qt::Popup);
    popup.setAutoFillBackground(true);
    QPalette red = popup.palette();
    red.setColor(QPalette::Window, Qt::red);
    popup.setPalette(red);
    // With the corner at 1239,739 the pop-up starts at 739,439, which keeps it inside the window
    // yet over the place of the cards.
    popup.setGeometry(QRect(window.geometry().bottomRight() - QPoint(500, 300), QSize(480, 280)));
    notifier.AddTextNotification("Channel Corridor has no sub stream, and plays its main stream.");
    ASSERT_EQ(Cards().size(), 1);
    popup.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&popup));
    const QRect card = Cards().first()->geometry();
    ASSERT_TRUE(popup.geometry().intersects(card));

    const QPoint inBoth = (popup.geometry() & card).center();
    const auto shownColour = [&] {
        // Grabs one pixel of the screen itself, because rendering either widget alone would not
        // tell which one lies on top.
        return QGuiApplication::primaryScreen()->grabWindow(0, inBoth.x(), inBoth.y(), 1, 1).toImage().pixelColor(0, 0);
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownColour() == Qt::red; }, 2000)) << shownColour().name().toStdString();
    popup.close();
}

TEST_F(Notices, WaitWhileMinimisedAndComeFromAnyThread)
{
    QSignalSpy added(&notifier, &WyMessageNotify::SgnNoticeAdded);
    notifier.SetMinimise(true);
    std::thread([this] { notifier.AddTextNotification("offline"); }).join();
    // wait() counts only signals that come while it runs the event loop, and the thread has
    // already ended, so the notice must be delivered through this thread's events.
    ASSERT_TRUE(added.wait());
    EXPECT_EQ(Shown(), "");
    notifier.SetMinimise(false);
    EXPECT_EQ(Shown(), "offline");
}

TEST_F(Notices, ALinkReportsItsDataAndClosesTheCard)
{
    QSignalSpy played(&notifier, &WyMessageNotify::SgnOpenLocalVideo);
    QSignalSpy handled(&notifier, &WyMessageNotify::SgnDealWithExtData);
    notifier.AddRecordNotification("saved", "/records/gate.dav");
    notifier.AddAlertNotification("disk", "Maintenance Center", "Process", "alert 7");
    // Cards() returns a snapshot, so the loop stays valid while each click closes a card.
    for (WyNoticeCard* card : Cards())
        card->findChild<WyTextPushButton*>()->click();

    // value() gives an empty QVariant where no signal came, so a missing one fails the comparison
    // instead of reading out of range.
    EXPECT_EQ(played.value(0).value(0), "/records/gate.dav");
    EXPECT_EQ(handled.value(0).value(0), "alert 7");
    EXPECT_EQ(Shown(), "");
}

TEST_F(Notices, AFolderThatNoProgramCanShowIsReported)
{
    const QTemporaryDir folder;
    // The exit codes of the desktop's opener; -1: there is none.
    for (const int iExitCode : {0, 3, -1}) {
        const CDesktopOpener opener(iExitCode);
        notifier.AddPictureNotification("saved", folder.filePath("gate.jpg"));
        WyTextPushButton* pOpenFolder = nullptr;
        for (auto* pLink : Cards().value("saved")->findChildren<WyTextPushButton*>())
            pOpenFolder = pLink->text() == "Open Folder" ? pLink : pOpenFolder;
        ASSERT_TRUE(pOpenFolder);
        // Made after the picture notice, so that it counts only what the click brings about.
        QSignalSpy added(&notifier, &WyMessageNotify::SgnNoticeAdded);
        pOpenFolder->click();

        if (iExitCode == 0) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return opener.HasRun(); }));
            EXPECT_EQ(opener.Opened(), folder.path());
            EXPECT_FALSE(added.wait(500)) << "a folder that was shown";
            continue;
        }
        ASSERT_TRUE(added.wait()) << "opener " << iExitCode;
        EXPECT_EQ(added.last()[0].value<Notice_t>().strText, "Failed to open the folder " + folder.path() + ".");
    }
}

TEST(Desktop, AnAddressThatNoProgramCanOpenIsReportedOnlyOnceTheOpenerHasSaidSo)
{
    // The exit codes of the desktop's opener; -1: there is none.
    for (const int iExitCode : {0, 4, -1}) {
        const CDesktopOpener opener(iExitCode);
        int iFailures = 0;
        WyDesktop::Open(QUrl("http://127.0.0.1:9/licence.html"), [&] { ++iFailures; });
        // The callback must not run inside Open(): even without an opener, the failure may come
        // only once events are processed.
        EXPECT_EQ(iFailures, 0) << "nothing is known before the opener has ended";
        if (iExitCode == 0) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return opener.HasRun(); }));
            // Leaves time for a wrong report to arrive after the opener has run.
            QTest::qWait(300);
            EXPECT_EQ(iFailures, 0);
            continue;
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return iFailures == 1; })) << "opener " << iExitCode;
    }
}
