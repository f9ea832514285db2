/*
 * Exercises the navigation panel on two levels. The fixture puts a control between a hand-made
 * menu tree and a panel, clicks the buttons as a user would, and reads back the remembered page,
 * the signals and the notices. The SidePanel tests leave the control out and feed item
 * descriptions straight into the panel, selecting them by index. Windows are shown before
 * visibility is asked for, since Qt reports a child of a hidden window as not visible.
 */
#include "Corvane/MainWindow/Navigation/NavigationControl.h"
#include "Corvane/MainWindow/Navigation/NavigationItem.h"
#include "Corvane/MainWindow/Navigation/NavigationItemButton.h"
#include "Corvane/MainWindow/Navigation/NavigationWidget.h"
#include "api/LogicalPlugin.h"
#include "api/MenuRight.h"
#include "facade/UIPluginMessage.h"
#include "support/FacadeTest.h"
#include "widgets/WyMessageNotify.h"

#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace Corvane;
using namespace LocalDBLogical;

namespace {

// Builds one menu node. A leaf uses its name as module id, so Entry("Plain") is the page "Plain",
// while a node with children gets an empty module id and so names no page.
MenuNode_t Entry(const std::string& strName, const std::string& strRight = {}, std::vector<MenuNode_t> children = {})
{
    MenuNode_t node;
    node.strMenuName = strName;
    node.strModuleId = children.empty() ? strName : std::string();
    node.strMenuRight = strRight;
    // Has to be worked out before the next line moves the children away, as does the module id
    // above.
    node.bHasChild = !children.empty();
    node.vecChildren = std::move(children);
    return node;
}

/// A menu with the kinds of entry that no installed page has.
class CSampleMenu : public ILocalDBManager, public IMenuStore
{
public:
    std::string GetResourceName() const override { return "LocalDBManager"; }
    // The class is its own menu store, so one object serves both interfaces. The other stores are
    // null because this menu offers nothing but its tree.
    IMenuStore* GetMenuStore() override { return this; }
    IModuleSource* GetModuleSource() override { return nullptr; }
    ILoginStore* GetLoginStore() override { return nullptr; }
    std::vector<std::string> GetRightCodes(const std::string&) const override { return {}; }

    // Gives the same tree for whatever widget is asked for. The id passed in is stamped onto the
    // pages, so "First" and "Second" get equal menus that are remembered apart.
    std::vector<MenuNode_t> GetMenuTree(const std::string& strWidgetId, const std::string&) const override
    {
        std::vector<MenuNode_t> menu = {
            Entry("Group", {}, {Entry("Search", MenuRight::SearchCenter), Entry("Events", MenuRight::EventCenter)}),
            Entry("Plain"), Entry("Export", MenuRight::Logs), Entry("Unlicensed", MenuRight::Logs)};
        // Plain lists the Logs right among its configuration rights and Search does not. That is
        // why Export shows once Plain is chosen and stays hidden on Search.
        menu[1].vecConfigRight = {MenuRight::Logs};
        menu[2].eMenuType = menu[3].eMenuType = MenuType_e::Config;
        menu[2].strEventTarget = "exporter";
        // Export and Unlicensed share type and right. They differ in the event target and in this
        // function code, and the tests expect no button at all for the entry that has the code.
        menu[3].strFunctionCode = "999";
        // The three pages carry the widget id; the group and the two configuration entries keep
        // their default.
        menu[0].vecChildren[0].strWidgetId = menu[0].vecChildren[1].strWidgetId = menu[1].strWidgetId = strWidgetId;
        return menu;
    }
};

// Members are built in the order of declaration and destroyed in reverse. The control therefore
// comes last, after the facade and the panel it is given, and the menu comes first, so that it
// outlives the facade that holds a pointer to it.
class NavigationTest : public CFacadeTest
{
protected:
    void SetUp() override
    {
        CFacadeTest::SetUp();
        SwitchUser("supervisor");
        m_facade.AddAbstractResourceManager(&m_menu);
        m_facade.AddAbstractResourceManager(UserManager());
        m_window.resize(1440, 900);
        m_window.show();
    }

    // Finds a button by its exact label, whether shown or hidden. Null means that the panel made
    // no such entry, which the Unlicensed check relies on.
    CNavigationItemButton* Button(const QString& strText) const
    {
        for (auto* pButton : m_pPanel->findChildren<CNavigationItemButton*>()) {
            if (pButton->text() == strText)
                return pButton;
        }
        return nullptr;
    }

    // The button must exist, as a null widget cannot be clicked.
    void Click(const QString& strText) const
    {
        QTest::mouseClick(Button(strText), Qt::LeftButton);
        // A top-level entry's click takes two queued steps, each posted while the one before is handled.
        for (int step = 0; step < 3; ++step)
            QCoreApplication::processEvents();
    }

    void Withdraw(const char* pszRight)
    {
        Admin({"withdraw", "supervisor", pszRight});
        // The withdrawal has to get through before the control applies the rights again, or it
        // would still work from the old ones.
        Settle();
        m_control.ApplyMenuRights();
    }

    CSampleMenu m_menu;
    Vicore::CInterfaceSetManager m_facade;
    QWidget m_window;
    CNavigationWidget* m_pPanel = new CNavigationWidget(&m_window);
    CNavigationControl m_control{nullptr, &m_facade, m_pPanel};
};

// Follows one page through being chosen, hidden by its group and lost with its right.
TEST_F(NavigationTest, ChosenPageIsRememberedUntilItsRightGoes)
{
    QSignalSpy opened(&m_control, &CNavigationControl::SignalOpenModule);
    // Nothing has been chosen yet, so the first page in the tree is given. It lies inside Group,
    // which has no module id of its own.
    EXPECT_EQ(m_control.GetModuleId("First"), "Search");
    m_control.LoadNavigation("First", "Search");
    EXPECT_TRUE(Button("Group")->isChecked());

    Click("Events");
    // The second click checks that a chosen page stays chosen instead of being toggled off.
    Click("Events");
    EXPECT_TRUE(Button("Events")->isChecked());
    EXPECT_EQ(m_control.GetModuleId("First"), "Events");

    // Drops the signals of the clicks so far, so that the counts below cover the group click and
    // the withdrawal alone.
    opened.clear();
    Click("Group");
    EXPECT_FALSE(Button("Events")->isVisible());
    EXPECT_TRUE(opened.isEmpty());

    // Events is the current page and loses its right. The control must open one other page by
    // itself, here Plain, and remember that one.
    Withdraw(MenuRight::EventCenter);
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(m_control.GetModuleId("First"), "Plain");
}

TEST_F(NavigationTest, ConfigurationEntriesFollowThePageAndNeedTheirRight)
{
    m_control.LoadNavigation("Second", "Search");
    // Two different cases: Unlicensed has no button, while Export has one that is hidden until a
    // page asks for it.
    EXPECT_FALSE(Button("Unlicensed"));
    EXPECT_FALSE(Button("Export")->isVisible());
    Click("Plain");
    ASSERT_TRUE(Button("Export")->isVisible());

    // Both spies watch process-wide instances, so they are set up right before the clicks they are
    // to count.
    QSignalSpy posted(&Vicore::CUIPluginMessage::Instance(), &Vicore::CUIPluginMessage::SignalASyncMsg);
    QSignalSpy notices(&WYGUI::WyMessageNotify::Instance(), &WYGUI::WyMessageNotify::SgnNoticeAdded);
    Click("Export");
    Withdraw(MenuRight::Logs);
    // The button outlives the right, so the right is tested again on the click. The first click
    // posted the message; this one adds a notice and leaves the count of posted messages at 1.
    Click("Export");
    EXPECT_EQ(posted.size(), 1);
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0][0].value<WYGUI::Notice_t>().strText, "No permissions.");
    // A configuration entry acts without becoming the current page, so Plain keeps its check mark.
    EXPECT_TRUE(Button("Plain")->isChecked());
}

using LocalSettingsNavigation = CFacadeTest;

// The entry that opens the logs belongs to the local settings as a whole, not to some of their pages.
TEST_F(LocalSettingsNavigation, TheLogsEntryStaysOnEveryPage)
{
    QWidget window;
    window.resize(1280, 800);
    auto* pPanel = new CNavigationWidget(&window);
    // Uses the fixture's own facade, so the entries come from the real local settings menu and not
    // from CSampleMenu.
    CNavigationControl control(nullptr, Facade(), pPanel);
    window.show();
    const auto logsShown = [pPanel] {
        const auto buttons = pPanel->findChildren<CNavigationItemButton*>();
        return std::any_of(buttons.begin(), buttons.end(), [](const CNavigationItemButton* pButton) {
            return pButton->text() == "Logs" && pButton->isVisible();
        });
    };
    // One control goes through the pages in turn, so a Logs entry lost on the way from one page to
    // the next shows up too. The page name is printed on failure.
    for (const char* pszPage :
         {"LocalGeneral", "LocalSecurity", "LocalLiveView", "LocalPlayback", "LocalFiles", "LocalAlarms"}) {
        control.LoadNavigation("LocalConfigWidget", pszPage);
        EXPECT_TRUE(logsShown()) << pszPage;
    }
}

// Takes one panel from collapsed to expanded and back. Each step builds on the selection left by
// the one before, so the order matters.
TEST(SidePanel, GroupsOpenOnlyWhenExpandedAndProcessPagesStayUnchecked)
{
    // The index doubles as the label, which lets the item lookup below find an entry by its
    // number.
    const auto describe = [](int iIndex, bool bProcessModule = false) {
        NavigationItemInfo_t info;
        info.nIndex = iIndex;
        info.strName = QString::number(iIndex);
        info.nType = bProcessModule ? NavigationItemInfo_t::ProcessModule : NavigationItemInfo_t::Ordinary;
        return info;
    };
    NavigationItemInfo_t group = describe(0);
    group.bHasChild = true;
    group.vecChild = {describe(1), describe(2)};
    QWidget window;
    window.resize(1440, 900);
    CSideNavigation panel(&window);
    panel.AddModuleItem(group);
    panel.AddModuleItem(describe(3, true));
    panel.AddModuleItem(describe(4));
    window.show();
    const auto item = [&](int iIndex) {
        for (auto* pItem : panel.findChildren<CNavigationItem*>()) {
            if (pItem->GetButton()->text() == QString::number(iIndex))
                return pItem;
        }
        return static_cast<CNavigationItem*>(nullptr);
    };
    const auto groupOpen = [&] { return item(0)->GetChildArea()->isVisible(); };
    QSignalSpy widths(&panel, &CSideNavigation::SignalExtendViewVisible);

    // The panel is still collapsed, so selecting the group must not open its child area.
    panel.SelectItem(0);
    EXPECT_FALSE(groupOpen());
    // A process page becomes the current index, yet its button stays unchecked.
    panel.SelectItem(3);
    EXPECT_EQ(panel.CurrentIndex(), 3);
    EXPECT_FALSE(item(3)->GetButton()->isChecked());

    panel.SetExpanded(true, true);
    EXPECT_TRUE(groupOpen());
    // Expanding had opened the group, so selecting it now closes it. It is no page itself, and the
    // current index stays 3.
    panel.SelectItem(0);
    EXPECT_FALSE(groupOpen());
    EXPECT_EQ(panel.CurrentIndex(), 3);
    // Selecting a child opens its closed group again and checks both the child and the group.
    panel.SelectItem(2);
    EXPECT_TRUE(groupOpen());
    EXPECT_TRUE(item(0)->GetButton()->isChecked());
    EXPECT_TRUE(item(2)->GetButton()->isChecked());

    panel.SetExpanded(false, false);
    EXPECT_FALSE(groupOpen());
    // The signal came once for each change of width, true and then false; the selections in
    // between sent none.
    EXPECT_EQ(QList<QVariantList>(widths), (QList<QVariantList>{{true}, {false}}));
    panel.Clear();
    EXPECT_EQ(panel.CurrentIndex(), NavigationItemInfo_t::NoIndex);
    EXPECT_FALSE(panel.HasChildren(0));
}

TEST(SidePanel, OnlyTheFirstGroupOfAnExpandedPanelStartsOpenAndClearingRemovesTheEntriesAtOnce)
{
    const auto group = [](int iIndex) {
        NavigationItemInfo_t info;
        info.nIndex = iIndex;
        info.strName = QString::number(iIndex);
        info.bHasChild = true;
        NavigationItemInfo_t child;
        // With groups 0 and 3 the children become 1 and 4, so no two entries share an index.
        child.nIndex = iIndex + 1;
        child.strName = QString::number(iIndex + 1);
        info.vecChild = {child};
        return info;
    };
    QWidget window;
    CSideNavigation panel(&window);
    // Expanded before the groups are added, because the test is about the state in which they
    // start.
    panel.SetExpanded(true, false);
    panel.AddModuleItem(group(0));
    panel.AddModuleItem(group(3));
    window.show();

    for (const auto& [iIndex, bOpen] : {std::pair{0, true}, std::pair{3, false}}) {
        CNavigationItem* pItem = nullptr;
        for (auto* pCandidate : panel.findChildren<CNavigationItem*>()) {
            if (pCandidate->GetIndex() == iIndex)
                pItem = pCandidate;
        }
        ASSERT_TRUE(pItem) << iIndex;
        EXPECT_EQ(pItem->GetChildArea()->isVisible(), bOpen) << iIndex;
        EXPECT_EQ(pItem->GetButton()->property("navigationState").toString().toStdString(),
                  bOpen ? "expand" : "retract")
            << iIndex;
    }

    panel.Clear();
    // No events are processed after Clear, so items merely scheduled for deletion would still be
    // found here.
    EXPECT_TRUE(panel.findChildren<CNavigationItem*>().isEmpty());
}

TEST(SidePanel, ClickOnTheGroupOfACollapsedPanelKeepsItsMenuOpenForTheChoice)
{
    NavigationItemInfo_t group;
    group.nIndex = 0;
    group.strName = "Video";
    group.bHasChild = true;
    for (const int iIndex : {1, 2}) {
        NavigationItemInfo_t child;
        child.nIndex = iIndex;
        child.strName = QString::number(iIndex);
        group.vecChild.push_back(child);
    }
    QWidget window;
    window.resize(1280, 800);
    CSideNavigation panel(&window);
    panel.AddModuleItem(group);
    window.show();
    // The test maps global positions and moves the pointer, which needs the window on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QWidget* pButton = panel.findChild<CNavigationItemButton*>();
    ASSERT_TRUE(pButton);
    QSignalSpy clicks(&panel, &CSideNavigation::SignalItemClicked);

    // The menu runs its own loop, so the pointer works it from within.
    bool bOpenAfterClick = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &panel, [&] {
        auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!pMenu)
            return;
        // Stops first, so that the steps below run once even if they process events themselves.
        poll.stop();
        // An open popup receives the mouse, so the click on the group goes to the menu, at the
        // group button's place in menu coordinates.
        const QPoint onGroup = pMenu->mapFromGlobal(pButton->mapToGlobal(pButton->rect().center()));
        QTest::mouseClick(pMenu, Qt::LeftButton, {}, onGroup);
        bOpenAfterClick = pMenu->isVisible();
        // Picks the second action, child 2. The menu is closed afterwards in either case, or its
        // loop would go on if there was nothing to pick.
        if (pMenu->actions().size() > 1)
            pMenu->actions()[1]->trigger();
        pMenu->close();
    });
    poll.start(10);
    QCursor::setPos(pButton->mapToGlobal(pButton->rect().center()));
    // The enter event is sent by hand, so the test does not depend on the platform reporting the
    // pointer move.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(pButton, &enter);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !clicks.isEmpty(); }));

    EXPECT_TRUE(bOpenAfterClick);
    // One click was reported, with the child's index; the click on the group itself reported none.
    EXPECT_EQ(QList<QVariantList>(clicks), (QList<QVariantList>{{2}}));
    // The panel only announces the choice. Its current index changes through SelectItem, which
    // nobody calls here.
    EXPECT_EQ(panel.CurrentIndex(), NavigationItemInfo_t::NoIndex);
}

TEST(NavigationIcon, OnlyPathsAreRecoloured)
{
    // The alpha of 128 becomes 128 / 255 = 0.502, written as 0.50. The path inside the group gets
    // the colour, while the rectangle keeps its own fill.
    const QByteArray svg = RecolorSvg(R"(<svg><g><path d="M0 0"/></g><rect fill="blue"/></svg>)", {255, 0, 0, 128});
    for (const char* pszWanted : {"fill=\"rgb(255,0,0)\"", "fill-opacity=\"0.50\"", "<rect fill=\"blue\"/>"})
        EXPECT_TRUE(svg.contains(pszWanted)) << pszWanted;
}

} // namespace
