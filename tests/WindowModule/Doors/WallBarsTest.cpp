#include "DoorsTest.h"

#include "WindowModule/Control/PreviewControl.h"
#include "WindowModule/Cover/WndBar.h"
#include "WindowModule/Window/PreviewWnd.h"
#include "support/NoticeCard.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <functional>

using namespace WindowModule;

namespace {

/// A wall of four kinds: a live window, a door, an under-vehicle scanner and a speaker.
class CWallBarsTest : public CDoorAreaTest
{
protected:
    enum : int { Live = 0, Door = 1, Scanner = 2, Speaker = 3 };

    void SetUp() override
    {
        CDoorAreaTest::SetUp();
        Area().GetWindowConfig()->SetTargetTypeBtnEnabled(true); // a menu entry that opens nothing
        ASSERT_EQ(Area().OpenPreviewInWnd(Live, {Sample::Lobby}), 0);
        ASSERT_EQ(Area().OpenDoorWndAt(Door, {SampleDoors::FrontDoor, -1}, 0, false), 0);
        SiteChannelInfo_t scanner{Sample::Scanner};
        ASSERT_EQ(Area().OpenUVSSWndAt(Scanner, scanner), WndResult_Ok);
        ASSERT_EQ(Area().OpenSpeakerWndAt(Speaker, {SampleDoors::YardSpeaker, -1}, false), 0);
        ASSERT_TRUE(Eventually([&] {
            const CPreviewControl* pControl = Area().GetPreviewControl(Live);
            return pControl && pControl->IsPlaying();
        }));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Contain()));
    }

    CBaseWnd& Wnd(int iWndIndex) { return *Area().GetWnd(iWndIndex); }

    bool BarsShown(int iWndIndex)
    {
        const auto bars = Wnd(iWndIndex).findChildren<const CWndBar*>();
        return std::any_of(bars.begin(), bars.end(), [](const CWndBar* pBar) { return pBar->isVisible(); });
    }

    /// Away from the bars, which some kinds show under the cursor.
    QPoint Middle(int iWndIndex) { return Wnd(iWndIndex).mapToGlobal(Wnd(iWndIndex).rect().center()); }

    static bool PointerTo(const QPoint& point)
    {
        return Eventually([&] {
            QCursor::setPos(point);
            QTest::qWait(20);
            return QCursor::pos() == point;
        });
    }

    /// Hovers the window until its bars show.
    bool Hover(int iWndIndex)
    {
        return PointerTo(Middle(iWndIndex)) && Eventually([&] { return BarsShown(iWndIndex); });
    }
};

} // namespace

// The menu comes up from the window's own right-button release, as a user's right click brings it.
TEST_F(CWallBarsTest, AMenuThatGivesThePointerBackOverANeighbourTakesTheWindowsBarsAlong)
{
    if (QStandardPaths::findExecutable("xdotool").isEmpty() || QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "needs xdotool on an X display";
    struct Case_t
    {
        int iMenuWnd;
        int iPointerTo; // where the pointer stands when the menu closes
        bool bChoose;   // an entry is chosen there, else the menu is left with Escape
    } const cases[] = {
        {Live, Door, false}, {Live, Scanner, true}, {Door, Speaker, false}, {Door, Live, true}, {Live, Live, false},
        {Door, Door, false},
    };
    for (const Case_t& c : cases) {
        SCOPED_TRACE(testing::Message() << "menu of " << c.iMenuWnd << ", pointer to " << c.iPointerTo);
        ASSERT_TRUE(Hover(c.iMenuWnd));
        bool bMenuShown = false;
        std::function<void()> closeMenu = [&] {
            QMenu* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!pMenu)
                return QTimer::singleShot(50, closeMenu);
            bMenuShown = true;
            PointerTo(Middle(c.iPointerTo));
            const QList<QAction*> actions = pMenu->actions();
            const auto alarmWnd = std::find_if(actions.begin(), actions.end(),
                                               [](const QAction* pAction) { return pAction->text() == "Set as Alarm Window"; });
            if (c.bChoose && alarmWnd != actions.end()) {
                pMenu->setActiveAction(*alarmWnd);
                QTest::keyClick(pMenu, Qt::Key_Return);
            } else {
                QTest::keyClick(pMenu, Qt::Key_Escape);
            }
        };
        QTimer::singleShot(50, closeMenu);
        QProcess::execute("xdotool", {"click", "3"});
        ASSERT_TRUE(Eventually([&] { return bMenuShown && !QApplication::activePopupWidget(); }));
        if (c.bChoose) {
            EXPECT_TRUE(std::any_of(pArea->wndEvents.begin(), pArea->wndEvents.end(), [&](const QVariantList& event) {
                return event[0].toInt() == c.iMenuWnd && event[1].toInt() == WndEvent_SetAlarmWnd;
            }));
        }
        if (c.iPointerTo == c.iMenuWnd) {
            QTest::qWait(500);
            EXPECT_TRUE(BarsShown(c.iMenuWnd));
        } else {
            EXPECT_TRUE(Eventually([&] { return !BarsShown(c.iMenuWnd); }));
            EXPECT_TRUE(Eventually([&] { return BarsShown(c.iPointerTo); }));
        }
        QTest::qWait(100);
    }
}

TEST_F(CWallBarsTest, ANoticeThatComesUpUnderThePointerTakesItFromTheWindowAndItsBars)
{
    // Last, an intercom card call takes the speaker's cell.
    for (const auto& [iWnd, bIntercom] : {std::pair{Door, false}, {Scanner, false}, {Speaker, false}, {Speaker, true}}) {
        SCOPED_TRACE(testing::Message() << iWnd << (bIntercom ? " intercom" : ""));
        if (bIntercom) {
            ASSERT_TRUE(PointerTo(Middle(Door))); // so that the new window hears the pointer come in
            ASSERT_EQ(Area().OpenIntercomCallInWnd(iWnd, {{}, -1}, SampleDoors::TowerStation, false), 0);
            ASSERT_TRUE(Area().GetIntercomWnd(iWnd));
        }
        ASSERT_TRUE(Hover(iWnd));
        const QPoint pointer = QCursor::pos();

        // A leave while the pointer is still over the window itself keeps the bars.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&Wnd(iWnd), &leave);
        EXPECT_TRUE(BarsShown(iWnd));

        // A notice card shown without activation under the pointer: the window's leave is the last it hears.
        const std::unique_ptr<QWidget> card = ShowNoticeCardOver(pointer);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(card.get()));
        ASSERT_TRUE(Eventually([&] { return QApplication::widgetAt(pointer) == card.get(); }));
        QCoreApplication::sendEvent(&Wnd(iWnd), &leave);
        EXPECT_FALSE(BarsShown(iWnd));
    }
}
