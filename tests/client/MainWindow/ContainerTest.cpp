/*
 * Checks the client's main window and the small windows around it: tabs and page switching, window
 * size and locking, the about box, the time notice, the user popup and the time zone text.
 * ContainerTest builds a fresh CSignalContainer on the test facade, and its helpers open pages,
 * read the tabs from the screen and pick menu entries, so the tests compare what a user would see.
 * Signals are recorded with spies, often together with the current page at that moment, because
 * their order matters to listeners. Start parameters, the server's patch version and the client
 * type are process-wide, so tests set what they need before building a widget.
 */
#include "Corvane/Login/LockDlg.h"
#include "Corvane/MainWindow/Dialogs/MessageNotifyDlg.h"
#include "Corvane/MainWindow/Dialogs/VersionDlg.h"
#include "Corvane/MainWindow/MainContainer.h"
#include "Corvane/MainWindow/SignalContainer.h"
#include "Corvane/MainWindow/TitleBar/HomeLoginInfo.h"
#include "Corvane/MainWindow/TitleBar/LoginInfoButton.h"
#include "Corvane/MainWindow/TitleBar/NavBar.h"
#include "Corvane/MainWindow/TitleBar/NavButton.h"
#include "Corvane/MainWindow/TitleBar/ToolBar.h"
#include "Corvane/Startup/StartParam.h"
#include "api/user/UserRecords.h"
#include "support/FacadeTest.h"

#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace Corvane;

namespace {

TEST(AboutBox, HeightFollowsTheFixPackRowAndTheBannerInEitherOrder)
{
    // The third field is the client's own fix pack, 3 here. Server patch 3 equals it and the box
    // stays 424 high; server patch 4 is ahead of it, and together with the P7 row the box grows by
    // 88 to 512.
    ParseStartParam(",,3,,,,");
    UserLogical::ServerVersionInfo_t version;
    version.strCopyright = "(c) Corvane";
    {
        SetServerPatchVersion("3");
        CVersionDlg about;
        about.SetVersionInfo(version);
        about.RefreshPatchBanner();
        EXPECT_EQ(about.size(), QSize(608, 424));
        // No baseline was set in version, so this is the text shown by default; V3.0 replaces it
        // below.
        EXPECT_EQ(about.findChild<QLabel*>("SecContent")->text(), "V2.1");
        EXPECT_EQ(about.findChild<QLabel*>("lbCopyright")->text(), "(c) Corvane");
    }
    version.strPatchVersion = "P7";
    version.strSecurityBaseline = "V3.0";
    SetServerPatchVersion("4");
    // Both calls change the height, so each order is tried: a height computed from the state
    // before the other call would be wrong in one of the rounds.
    for (const bool bBannerFirst : {false, true}) {
        CVersionDlg about;
        if (bBannerFirst)
            about.RefreshPatchBanner();
        about.SetVersionInfo(version);
        about.RefreshPatchBanner();
        EXPECT_EQ(about.size(), QSize(608, 512)) << bBannerFirst;
        EXPECT_EQ(about.findChild<QLabel*>("lbPatchesVersion")->text(), "P7");
        EXPECT_EQ(about.findChild<QLabel*>("SecContent")->text(), "V3.0");
    }
    // The patch version is global; the empty text keeps this test's value from reaching later
    // ones.
    SetServerPatchVersion("");
}

TEST(MessageNotice, ShowsOnlyTheSwitchToUtcAndFloatsOverItsWindow)
{
    QWidget window;
    window.setGeometry(100, 100, 900, 600);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    CMessageNotifyDlg notice(&window);
    notice.SetMainContainer(&window);
    const QSignalSpy closed(&notice, &CMessageNotifyDlg::SignalClose);

    using Param = UserLogical::ILoginManagerObserver::Param;
    const auto notify = [&](UserLogical::LoginNotice_e eKind, int iResult, int iValue) {
        Param param;
        param.eKind = eKind;
        param.iResult = iResult;
        param.iValue = iValue;
        notice.OnNotifyLoginState(param);
    };
    // Each of these misses one condition: a result other than 0, a value of 0 instead of 1, and
    // another kind of notice. The notice appears further down when all three fit.
    notify(UserLogical::LoginNotice_e::TimeStandardChanged, 1, 1);
    notify(UserLogical::LoginNotice_e::TimeStandardChanged, 0, 0);
    notify(UserLogical::LoginNotice_e::HotSpareWarning, 0, 1);
    EXPECT_FALSE(notice.isVisible());

    // The text is too long for one line: two lines, the whole text as tool tip.
    notify(UserLogical::LoginNotice_e::TimeStandardChanged, 0, 1);
    ASSERT_TRUE(notice.isVisible());
    EXPECT_EQ(notice.size(), QSize(400, 72));
    const auto* pText = notice.findChild<QLabel*>("lbMsg");
    EXPECT_TRUE(pText->text().startsWith(R"(<p style="line-height:20px">After the update, GMT time)"));
    EXPECT_TRUE(pText->toolTip().endsWith("whether the UTC time is correct."));

    // The notice is 400 wide, so half of it is taken from the window's middle: at a width of 900
    // it starts at 450 - 200 = 250, at 1200 it starts at 400, both times 56 below the top.
    const auto centred = [&] { return notice.pos() == window.mapToGlobal(QPoint(window.width() / 2 - 200, 56)); };
    EXPECT_TRUE(QTest::qWaitFor(centred));
    window.resize(1200, 700);
    window.move(40, 60);
    // The window system may apply the move late. Checking the window's position too keeps the wait
    // from ending on the old place, where the notice was centred already.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.pos() == QPoint(40, 60) && centred(); }));

    QTest::mouseClick(notice.findChild<QToolButton*>("btnClose"), Qt::LeftButton);
    EXPECT_FALSE(notice.isVisible());
    EXPECT_EQ(closed.count(), 1);
}

/// Runs a callback once, the first time its widget is shown.
class ShownCallback : public QObject
{
public:
    // The widget is watched, not owned. The filter works as long as this object lives, so keep it
    // in scope for the whole switch under test.
    ShownCallback(QWidget* pWidget, std::function<void()> callback) : m_callback(std::move(callback))
    {
        pWidget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        // The member is emptied before the callback runs. The callback may show the same widget
        // again, and that nested Show event must find nothing left to call.
        if (pEvent->type() == QEvent::Show && m_callback)
            std::exchange(m_callback, nullptr)();
        // The base class returns false, so the widget still receives the event it was sent.
        return QObject::eventFilter(pWatched, pEvent);
    }

private:
    std::function<void()> m_callback;
};

class ContainerTest : public CFacadeTest
{
protected:
    void SetUp() override
    {
        CFacadeTest::SetUp();
        m_pWindow = std::make_unique<CSignalContainer>();
        m_pWindow->InitNavigation(Facade());
        m_pWindow->ResizeToScreen(0);
    }

    // The window was given the facade in SetUp, so it has to be gone before the base class takes
    // the facade down.
    void TearDown() override
    {
        m_pWindow.reset();
        CFacadeTest::TearDown();
    }

    // The id doubles as the tab's text, which lets tests compare TabTexts with the ids they
    // opened. The page is a child of the window and is returned so that its visibility and
    // geometry can be checked.
    QWidget* Open(const QString& strId)
    {
        auto* pPage = new QWidget(m_pWindow.get());
        m_pWindow->OpenWidget(pPage, strId, strId, strId, false, {}, false);
        return pPage;
    }

    /// From left to right.
    QList<CNavButton*> ShownTabs() const
    {
        // The map sorts by x, which gives the order on screen whatever order findChildren returns.
        // Hidden tabs are left out, since their position says nothing about what is shown.
        QMap<int, CNavButton*> byPlace;
        for (CNavButton* pTab : m_pWindow->findChildren<CNavButton*>()) {
            if (pTab->isVisible())
                byPlace[pTab->x()] = pTab;
        }
        return byPlace.values();
    }

    // The home tab adds no readable text but still a separator; trimming removes that leading
    // blank, so results list the other tabs.
    QString TabTexts() const
    {
        QStringList texts;
        for (const CNavButton* pTab : ShownTabs())
            texts << pTab->GetTabText();
        return texts.join(' ').trimmed();
    }

    // Picks an entry of the popup menu that is open now, so the click that opens it must come
    // first. The menu is closed before the entry is triggered, and its handler therefore runs
    // without a popup in the way. A failed assertion leaves this helper but not the calling test.
    static void Choose(const QString& strText)
    {
        auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(pMenu);
        pMenu->close();
        for (QAction* pAction : pMenu->actions()) {
            if (pAction->text() == strText && pAction->isVisible())
                return pAction->trigger();
        }
        ADD_FAILURE() << "the menu lacks " << qPrintable(strText);
    }

    std::unique_ptr<CSignalContainer> m_pWindow;
};

TEST_F(ContainerTest, NewTabsStandBehindHomeAndOldOnesOverflow)
{
    for (const char* pszId : {HomePageId, "A", "B", "C", "D", "E"})
        Open(pszId);
    // Each new tab goes directly behind home and pushes the others right. Three fit beside it, so
    // of A to E the oldest two, A and B, move to the menu, where each entry's data holds the page
    // id.
    EXPECT_EQ(TabTexts(), "E D C");
    QStringList hidden;
    for (const QAction* pAction : m_pWindow->findChild<QMenu*>("m_pMenu")->actions())
        hidden << pAction->text() + '=' + pAction->data().toString();
    EXPECT_EQ(hidden.join(' ').toStdString(), "B=B A=A");

    m_pWindow->findChild<QAbstractButton*>("m_btnMenu")->click();
    Choose("A");
    // Taking A out of the menu puts it first and pushes C out in turn.
    EXPECT_EQ(TabTexts(), "A E D");
    EXPECT_EQ(m_pWindow->GetCurrentWidgetId(), "A");

    // Only a monitor centre may go without a text, and a second open of an id changes no tab.
    for (const char* pszId : {"Untitled", "MonitorCenter2"})
        m_pWindow->OpenWidget(new QWidget(m_pWindow.get()), pszId, pszId, {}, false, {}, false);
    EXPECT_FALSE(m_pWindow->HasWidget("Untitled"));
    EXPECT_TRUE(m_pWindow->HasWidget("MonitorCenter2"));
    m_pWindow->OpenWidget(new QWidget(m_pWindow.get()), "E", "E", "Other", false, {}, false);
    // MonitorCenter2 now stands first with an empty text, which the trimming hides, and its place
    // has cost D its own. E keeps its text and position although it was opened again as "Other".
    EXPECT_EQ(TabTexts(), "A E");
    EXPECT_EQ(m_pWindow->GetCurrentWidgetId(), "E");
}

TEST_F(ContainerTest, RemovingTheCurrentTabShowsItsRightNeighbourThenItsLeft)
{
    QWidget* pA = Open("A");
    Open("B");
    QWidget* pC = Open("C");
    // SignalCloseAllWidget is overloaded; qOverload<> picks the form without arguments.
    QSignalSpy emptied(m_pWindow.get(), qOverload<>(&CSignalContainer::SignalCloseAllWidget));
    QSignalSpy switched(m_pWindow.get(), &CSignalContainer::SignalWgtCheckState);

    m_pWindow->SetCurrentWidget("B");
    // Repeated on purpose: choosing the page that is already current must add no second pair of
    // reports.
    m_pWindow->SetCurrentWidget("B");
    EXPECT_EQ(QList<QVariantList>(switched), (QList<QVariantList>{{"C", false}, {"B", true}}));

    // The tabs stand as C B A. Removing B shows A on its right; A then has nothing to its right,
    // so removing it shows C on its left.
    m_pWindow->RemoveWidget("B");
    EXPECT_TRUE(pA->isVisible());
    m_pWindow->RemoveWidget("A");
    EXPECT_TRUE(pC->isVisible());
    // The page fills the window below the bar: 48 + 752 makes the full height of 800.
    EXPECT_EQ(pC->geometry(), QRect(0, 48, 1280, 752));
    EXPECT_TRUE(emptied.isEmpty());
    m_pWindow->RemoveWidget("C");
    EXPECT_EQ(emptied.size(), 1);
    EXPECT_FALSE(m_pWindow->HasWidget("C"));
}

TEST_F(ContainerTest, ASwitchReportsTheModuleThatGoesWhileItIsStillCurrent)
{
    QWidget* pPageA = Open("A");
    QWidget* pPageB = Open("B");
    QStringList reports;
    QObject::connect(m_pWindow.get(), &CSignalContainer::SignalGetPreviewPicture, [&](const QString& strId) {
        reports << "preview " + strId + " in " + m_pWindow->GetCurrentWidgetId();
    });
    QObject::connect(m_pWindow.get(), &CSignalContainer::SignalWgtCheckState, [&](const QString& strId, bool bChecked) {
        reports << QString(bChecked ? "on " : "off ") + strId + " in " + m_pWindow->GetCurrentWidgetId();
    });

    // B was opened last and is current. Listeners hear of its preview and its switching off while
    // GetCurrentWidgetId still gives B, so they can still reach the page that is leaving.
    m_pWindow->SetCurrentWidget("A");
    EXPECT_EQ(reports.join(", ").toStdString(), "preview B in B, off B in B, on A in A");

    // A module whose navigation opens it again while it is shown, as when its remembered page is no longer granted.
    reports.clear();
    // Showing B starts a second switch to B while the first is under way and A is still current.
    // The preview of A is therefore asked for twice, but the off and on reports must come once
    // each.
    ShownCallback reopen(pPageB, [&] { m_pWindow->SetCurrentWidget("B"); });
    m_pWindow->SetCurrentWidget("B");
    EXPECT_EQ(reports.join(", ").toStdString(), "preview A in A, preview A in A, off A in A, on B in B");
    EXPECT_EQ(m_pWindow->GetCurrentWidgetId(), "B");
    EXPECT_TRUE(pPageB->isVisible());
    EXPECT_FALSE(pPageA->isVisible());
}

TEST_F(ContainerTest, TabsAreReorderedRenamedAndClosed)
{
    for (const char* pszId : {HomePageId, "A", "MonitorCenter1"})
        Open(pszId);
    // Home is at index 0 and the newest page directly behind it, so index 1 is MonitorCenter1 and
    // A follows.
    CNavButton* pMonitor = ShownTabs()[1];
    const auto dragBy = [&](int iDistance) {
        const QPoint grip(100, 20);
        QTest::mousePress(pMonitor, Qt::LeftButton, {}, grip);
        const QPoint target = grip + QPoint(iDistance, 0);
        // Built by hand so that the event carries the held left button, without which the move
        // would not count as a drag.
        QMouseEvent move(QEvent::MouseMove, target, pMonitor->mapToGlobal(target), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(pMonitor, &move);
        QTest::mouseRelease(pMonitor, Qt::LeftButton, {}, grip);
    };
    dragBy(-200);
    // Dragged 200 to the left, the tab stops at 56: it cannot pass in front of home.
    EXPECT_EQ(pMonitor->x(), 56);
    dragBy(200);
    EXPECT_EQ(TabTexts(), "A MonitorCenter1");

    QSignalSpy renamed(m_pWindow.get(), &CSignalContainer::SignalWgtTabNameChanged);
    QTest::mouseClick(pMonitor, Qt::RightButton);
    Choose("Rename");
    // The return character ends the editing. The ampersand must come through as typed, although Qt
    // labels treat it as a shortcut mark.
    QTest::keyClicks(pMonitor->findChild<QLineEdit*>(), "R&D\r");
    EXPECT_EQ(QList<QVariantList>(renamed), (QList<QVariantList>{{"MonitorCenter1", "R&D", true}}));

    QSignalSpy closed(m_pWindow.get(), &CSignalContainer::SignalCloseWidget);
    QTest::mouseClick(pMonitor, Qt::RightButton);
    Choose("Close Others");
    // The close is reported from the event loop, after the menu entry has returned. Just A is
    // named: home and the clicked tab stay open.
    ASSERT_TRUE(closed.wait());
    EXPECT_EQ(closed.size(), 1);
    EXPECT_EQ(closed[0][0], "A");
}

TEST_F(ContainerTest, ForeignDragsAreRefusedAndOnlyTheProgramClosesTheWindow)
{
    QMimeData data;
    // The format is the bar's own, but no tab of this bar started the drag. The content alone must
    // not be enough to be accepted.
    data.setData(CNavBar::DragFormat, "140737488355328");
    QDragEnterEvent enter({10, 10}, Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(m_pWindow->findChild<CNavBar*>(), &enter);
    EXPECT_FALSE(enter.isAccepted());

    QSignalSpy asked(m_pWindow.get(), &CSignalContainer::SignalClose);
    QTest::keyClick(m_pWindow.get(), Qt::Key_Escape);
    m_pWindow->close();
    // Escape and close() together give a single request, and the window stays up: closing is left
    // to whoever receives SignalClose.
    EXPECT_EQ(asked.size(), 1);
    EXPECT_TRUE(m_pWindow->isVisible());
    m_pWindow->CloseSilently();
    EXPECT_FALSE(m_pWindow->isVisible());
}

TEST_F(ContainerTest, SizeFollowsTheSettingsAndWaitsForThePanel)
{
    // A facade with no managers in it has no settings to offer, so the window takes its default
    // size.
    Vicore::CInterfaceSetManager noSettings;
    CSignalContainer bare;
    bare.InitNavigation(&noSettings);
    EXPECT_EQ(bare.GetNormalSize(), QSize(1280, 800));
    m_pWindow->ResizeToScreen(5);
    EXPECT_EQ(m_pWindow->GetNormalSize(), QSize(1280, 800));

    // The window is 1280 wide: the panel stays collapsed until it is wider.
    Open("LocalConfigWidget");
    auto* pStretch = m_pWindow->findChild<QWidget*>("btnStretch");
    EXPECT_FALSE(pStretch->isEnabled());
    m_pWindow->ResizeToScreen(4);
    ASSERT_TRUE(pStretch->isEnabled());

    QTest::mouseClick(pStretch, Qt::LeftButton);
    // Asked while the panel is still moving after the click, the window does not maximise. Once
    // the 450 ms have passed the same call does.
    m_pWindow->ShowOnCursorScreen();
    EXPECT_FALSE(m_pWindow->IsMaximized());
    QTest::qWait(450);
    m_pWindow->ShowOnCursorScreen();
    EXPECT_TRUE(m_pWindow->IsMaximized());
}

TEST_F(ContainerTest, MinimisedWindowIsLockedWhenItComesBack)
{
    CMainContainer window;
    window.InitNavigation(Facade());
    window.Init();
    QSignalSpy locked(&window, &CMainContainer::SignalLocked);
    window.FitToCurrentScreen();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto lockScreenShown = [&] {
        const auto* pLock = window.findChild<CLockDlg*>();
        return pLock && pLock->isVisible();
    };

    window.showMinimized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isMinimized(); }));
    // The lock takes effect and is reported at once, but its dialog waits for the window to be
    // restored.
    window.LockClient(false);
    EXPECT_EQ(QList<QVariantList>(locked), QList<QVariantList>{{true}});
    // Gives a lock screen that wrongly appears time to do so; checking at once could miss it.
    QTest::qWait(100);
    EXPECT_FALSE(lockScreenShown());

    window.showNormal();
    EXPECT_TRUE(QTest::qWaitFor(lockScreenShown));
    window.UnInit();
}

TEST_F(ContainerTest, TalkMenuReportsItsEntries)
{
    QSignalSpy chosen(m_pWindow->findChild<CToolBar*>(), &CToolBar::SignalIntellilClicked);
    // The click has to return with the menu still open, because Choose looks for the active popup
    // afterwards.
    m_pWindow->findChild<QToolButton*>("m_bMixTalk")->click();
    Choose("Voxlane");
    EXPECT_EQ(chosen.size(), 1);
}

TEST(UserPopup, EntriesFollowTheServerKindAndTheFixPack)
{
    ParseStartParam(",,3,,,,");
    SetServerPatchVersion("4");
    Vicore::CGlobalInfo& global = Vicore::CGlobalInfo::Instance();
    // Kept to be restored after the loop, since the client type is shared with the other tests.
    const int iClientType = global.GetClientType();
    for (const bool bExpress : {false, true}) {
        global.SetClientType(bExpress ? Vicore::ClientType::Express : Vicore::ClientType::Standard);
        CHomeLoginInfo panel;
        QSignalSpy chosen(&panel, &CHomeLoginInfo::sgnHomeLoginWidgetClicked);
        EXPECT_EQ(panel.size(), QSize(240, 184));
        QStringList names;
        for (const CLoginInfoButton* pEntry : panel.findChildren<CLoginInfoButton*>())
            names << pEntry->objectName();
        EXPECT_EQ(names.join(' '), "btnUserName btnServerIP btnEditPassword btnLogout btnAbout");

        auto* pServer = panel.findChild<CLoginInfoButton*>("btnServerIP");
        EXPECT_EQ(pServer->isEnabled(), !bExpress);
        EXPECT_TRUE(pServer->IsLinkStyle());
        // A disabled button takes no mouse clicks, so the signal is sent directly. This checks
        // that the panel itself ignores the server entry for the Express kind.
        emit pServer->clicked(false);
        EXPECT_EQ(chosen.size(), bExpress ? 0 : 1) << bExpress;
        QTest::mouseClick(panel.findChild<CLoginInfoButton*>("btnAbout"), Qt::LeftButton);
        ASSERT_FALSE(chosen.isEmpty());
        // The last report is the one from the about entry, whether or not the server entry
        // reported before it.
        EXPECT_EQ(chosen.takeLast().at(0).toInt(), 5);
        EXPECT_TRUE(panel.findChild<CLoginInfoButton*>("btnAbout")->IsRedDotVisible());
    }
    global.SetClientType(iClientType);

    CHomeLoginInfo panel;
    SetServerPatchVersion("3");
    // The panel was built while the server's patch was 4. It has to be told to compare again, and
    // 3 against the client's 3 leaves no dot.
    panel.UpdatePatchState();
    EXPECT_FALSE(panel.findChild<CLoginInfoButton*>("btnAbout")->IsRedDotVisible());
    SetServerPatchVersion("");

    // Nine characters eight times make 72, too wide for the entry. The name is cut with an
    // ellipsis and kept whole in the tool tip, while the server address below stays uncut.
    const QString strUser = QString("operator-").repeated(8);
    panel.SetLoginInfo(strUser, "https://10.0.0.1:443/a-long-server-address");
    auto* pUser = panel.findChild<CLoginInfoButton*>("btnUserName");
    EXPECT_TRUE(pUser->text().endsWith(QChar(0x2026))) << qPrintable(pUser->text());
    EXPECT_LE(pUser->fontMetrics().horizontalAdvance(pUser->text()), pUser->width());
    EXPECT_TRUE(pUser->toolTip().contains(strUser));
    EXPECT_EQ(panel.findChild<CLoginInfoButton*>("btnServerIP")->text(), "https://10.0.0.1:443/a-long-server-address");
}

TEST(UserPopup, AnEntryFollowsThePointerOnceResetAndClicksOnARelease)
{
    using State = CLoginInfoButton::LookState_e;
    CLoginInfoButton entry;
    entry.resize(200, 32);
    QSignalSpy clicks(&entry, &QPushButton::clicked);
    // Enter and Leave are delivered directly, so the test does not depend on where the real
    // pointer is.
    const auto send = [&entry](QEvent::Type type) {
        QEvent event(type);
        QApplication::sendEvent(&entry, &event);
    };

    // Never reset: the look stays inactive, yet a release inside still clicks.
    send(QEvent::Enter);
    QTest::mousePress(&entry, Qt::LeftButton);
    EXPECT_EQ(entry.GetLookState(), State::Inactive);
    QTest::mouseRelease(&entry, Qt::LeftButton);
    EXPECT_EQ(clicks.size(), 1);

    entry.ResetState();
    send(QEvent::Enter);
    EXPECT_EQ(entry.GetLookState(), State::Hover);
    QTest::mousePress(&entry, Qt::RightButton);
    EXPECT_EQ(entry.GetLookState(), State::Hover);
    QTest::mousePress(&entry, Qt::LeftButton);
    EXPECT_EQ(entry.GetLookState(), State::Pressed);
    // The point 250,16 lies outside the 200 by 32 entry: letting go there cancels the click, and
    // the count stays at 1.
    QTest::mouseRelease(&entry, Qt::LeftButton, {}, QPoint(250, 16));
    send(QEvent::Leave);
    EXPECT_EQ(entry.GetLookState(), State::Normal);
    EXPECT_EQ(clicks.size(), 1);
    QTest::mouseRelease(&entry, Qt::RightButton);
    EXPECT_EQ(clicks.size(), 1);

    entry.ensurePolished(); // the skin's colours come with the polish
    entry.setProperty("BtnNormalColor", QColor(Qt::blue));
    entry.setProperty("BtnHoverColor", QColor(Qt::green));
    send(QEvent::Enter);
    EXPECT_EQ(entry.grab().toImage().pixelColor(1, 1), QColor(Qt::green));
    entry.setEnabled(false);
    // Disabled, the entry is painted in its normal colour even though no Leave event came after
    // the Enter.
    EXPECT_EQ(entry.grab().toImage().pixelColor(1, 1), QColor(Qt::blue));
}

TEST(TimeZoneText, FollowsTheOffsetWhereTheNameSaysUtc)
{
    EXPECT_EQ(FormatTimeZone("UTC+08:00", 0, "Asia/Shanghai"), "UTC+08:00");
    // The offset is in seconds: -330 * 60 is five and a half hours behind UTC. In the lines around
    // it the offset is 0 and the name and the zone id settle the text; etc/UTC gives the bare
    // name, while London keeps +00:00.
    EXPECT_EQ(FormatTimeZone("UTC", -330 * 60, ""), "UTC-05:30");
    EXPECT_EQ(FormatTimeZone("UTC+00:00", 0, "etc/UTC"), "UTC");
    EXPECT_EQ(FormatTimeZone("UTC", 0, "Africa/Casablanca"), "UTC+01:00");
    EXPECT_EQ(FormatTimeZone("UTC", 0, "Europe/London"), "UTC+00:00");
}

} // namespace
