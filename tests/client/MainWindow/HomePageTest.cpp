/*
 * Checks the home page: which cards and entries a set of rights shows, how the layout follows the
 * window's size, the device and event counts, the choice of page behind a card, and the load
 * figures. CDescribedModules stands in for a plugin and supplies module descriptions, from which
 * the page builds its cards. Messages between page and client go through the CUIPluginMessage
 * singleton, which the tests listen to and, for the list of open pages, answer. The load tests
 * write small proc and sys trees into a temporary directory, so that the expected percentages can
 * be worked out by hand.
 */
#include "Corvane/MainWindow/Home/HomePage.h"
#include "Corvane/MainWindow/Home/CenterCard.h"
#include "Corvane/MainWindow/Home/ConfigCenterCard.h"
#include "Corvane/MainWindow/Home/SystemLoad.h"
#include "Corvane/MainWindow/Home/VideoOverview.h"
#include "Corvane/Startup/ClientPluginManager.h"
#include "api/MenuRight.h"
#include "facade/DigitalSeparatorConver.h"
#include "facade/UIPluginMessage.h"
#include "support/FacadeTest.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QLayout>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Corvane;
using Vicore::CUIPluginMessage;
using namespace WyPluginAPI;

namespace {

/// A plugin whose modules are only their descriptions.
class CDescribedModules : public IClientUIPluginAPI, public IModuleProvider
{
    class CModule : public IModule
    {
    public:
        explicit CModule(ModuleDescription_t description) : m_description(std::move(description)) {}
        ModuleDescription_t GetDescription() const override { return m_description; }
        QWidget* CreateWidget(QWidget*, const QString&, const QString&, const QVariant&) override { return nullptr; }
        void OnEvent(int, const QVariant&, const QVariant&) override {}
        QVariant GetValue(int) const override { return {}; }
        void OnSiteRemoved(int) override {}

    private:
        ModuleDescription_t m_description;
    };

public:
    // The map goes from module id to the right code that guards it. The id is also the title, so a
    // card can be recognised by either.
    explicit CDescribedModules(const std::map<std::string, std::string>& rightsById)
    {
        for (const auto& [strId, strRight] : rightsById) {
            ModuleDescription_t description;
            description.strWidgetId = strId;
            description.strRightCode = strRight;
            description.strTitle = QString::fromStdString(strId);
            // emplace builds the CModule in place, which its explicit constructor allows.
            m_modules.emplace(strId, description);
        }
    }

    // Null tells the caller that there is no such module. Otherwise the pointer leads into the
    // map, which keeps ownership and does not move its entries.
    IModule* FindModule(const std::string& strId) override
    {
        const auto module = m_modules.find(strId);
        return module == m_modules.end() ? nullptr : &module->second;
    }
    IModule* CreateModule(const std::string&) override { return nullptr; }
    IModuleProvider* GetModuleProvider() override { return this; }
    void AddPluginInterface(IAbstractResourceManager*) override {}
    bool InitPlugin() override { return true; }
    void StartPlugin() override {}
    void SetWidgetName(const std::string&) override {}
    void UnInitPlugin() override {}
    void ReleasePlugin() override {}

private:
    std::map<std::string, CModule> m_modules;
};

TEST(HomeRights, CardsEntriesAndClosedPagesFollowTheCodes)
{
    // Declared before the page so that it is destroyed after it; the page is handed its address.
    CDescribedModules plugin({{"Wall1", "right.wall"}, {"Open", MenuRight::AnyUser}, {"Tool", "right.tool"}});
    CHomePage page;
    // "Missing" is unknown to the plugin, and "Tool" is added below without the card type. Neither
    // may turn up among the cards or the closed pages.
    for (const char* pszId : {"Wall1", "Open", "Missing"})
        page.AddModuleCard({&plugin, PluginInstance_t::CardType, false, pszId});
    page.AddModuleCard({&plugin, 0, false, "Tool"});

    QMap<QString, QStringList> closed;
    QObject::connect(&CUIPluginMessage::Instance(), &CUIPluginMessage::SignalSyncMsg, &page, [&](const auto& message) {
        QStringList pages;
        // The message's type is deduced, so the compiler needs the word template to read
        // value<...> as a template call.
        for (const std::string& strPage : message.vtSecond.template value<QVector<std::string>>())
            pages << QString::fromStdString(strPage);
        closed[message.vtFirst.toString()] = pages;
    });
    const auto shownCards = [&] {
        QStringList titles;
        for (const CCenterCard* pCard : page.findChildren<CCenterCard*>()) {
            // The page is never shown in this test, so isVisible would be false for every card.
            // isVisibleTo asks whether the card would show if the page did.
            if (pCard->isVisibleTo(&page))
                titles << QString::fromStdString(pCard->GetWidgetId());
        }
        return titles;
    };
    const auto entryShown = [&](const char* pszName) { return page.findChild<QWidget*>(pszName)->isVisibleTo(&page); };

    page.UpdateCardRights({});
    EXPECT_EQ(shownCards(), QStringList());
    // With no rights at all even the AnyUser card is hidden and its page closed. One right of any
    // kind, such as Logs below, is enough to bring it back.
    EXPECT_EQ(closed, (QMap<QString, QStringList>{{"Open", {"Open"}}, {"Wall1", {"Wall1"}}}));
    EXPECT_FALSE(entryShown("btnLogs"));
    EXPECT_TRUE(entryShown("btnShortCut"));

    closed.clear();
    page.UpdateCardRights({MenuRight::Logs});
    EXPECT_EQ(shownCards(), QStringList{"Open"});
    EXPECT_EQ(closed.keys(), QStringList{"Wall1"});
    EXPECT_TRUE(entryShown("btnLogs"));
    EXPECT_FALSE(entryShown("btnIPSperak"));

    closed.clear();
    page.UpdateCardRights({"right.wall"});
    // Cards keep the order in which they were added, and nothing is closed when both are granted.
    EXPECT_EQ(shownCards(), (QStringList{"Wall1", "Open"}));
    EXPECT_TRUE(closed.isEmpty());
}

// The rights cannot be read, so the sections keep what they showed.
TEST(HomeRights, WithoutAUserManagerTheConfigurationEntriesStayAsTheyWere)
{
    Vicore::CInterfaceSetManager facade;
    CConfigCenterCard card(&facade, nullptr);
    EXPECT_FALSE(card.UpdateConfigRights());
    // The card itself is not shown, so the test asks whether a section was hidden explicitly.
    for (const char* pszSection : {"wgtBasic", "wgtApplication", "wgtSystem"})
        EXPECT_FALSE(card.findChild<QWidget*>(pszSection)->isHidden()) << pszSection;
}

TEST(HomeLayout, SizesFollowTheWidth)
{
    // The upper limits belong to the smaller size: 1280 still gives 200 and 1281 gives 228, 1680
    // still gives 268 and 1681 gives 308.
    const std::pair<int, int> cardWidths[] = {{1280, 200}, {1281, 228}, {1440, 228}, {1680, 268}, {1681, 308}};
    for (const auto& [iPage, iCard] : cardWidths)
        EXPECT_EQ(CardSizeFor(iPage).width(), iCard) << iPage;
    EXPECT_EQ(ConfigWidthFor(800), 738);
    EXPECT_EQ(ConfigWidthFor(1000), 972);
}

TEST(HomeLayout, AShortRowKeepsFourPlacesANarrowCentreScrollsAndTheConfigurationPageHasFixedMargins)
{
    CDescribedModules plugin(std::map<std::string, std::string>{{"Open", MenuRight::AnyUser}});
    CHomePage page;
    page.AddModuleCard({&plugin, PluginInstance_t::CardType, false, "Open"});
    page.UpdateCardRights({MenuRight::Logs});
    page.resize(1280, 800);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    auto* pCentre = page.findChild<QScrollArea*>("scrollAreaMain");
    auto* pCards = page.findChild<QWidget*>("wgtCenter");
    // There is one card, but the row is as wide as four: 4 * 200 + 36 = 836.
    EXPECT_EQ(pCards->size(), QSize(4 * 200 + 36, 250));

    page.resize(1100, 800);
    QCoreApplication::processEvents();
    // The scroll checks mean something only if the row is really wider than the centre, so the
    // test stops here otherwise.
    ASSERT_LT(pCentre->width(), pCards->width());
    EXPECT_GE(pCentre->widget()->width(), pCards->width());
    EXPECT_GT(pCentre->horizontalScrollBar()->maximum(), 0);

    page.findChild<QPushButton*>("btnConfigure")->click();
    QCoreApplication::processEvents();
    const int iCentreWidth = pCentre->width();
    const QLayout* pConfigRow = page.findChild<QWidget*>("pageConfig")->layout();
    // The margin is worked out from the width measured after the switch to the configuration page.
    // It is taken off on both sides, hence twice in the width expected below.
    const int iMargin = ConfigMarginFor(iCentreWidth);
    EXPECT_EQ(pConfigRow->itemAt(0)->spacerItem()->sizeHint().width(), iMargin);
    EXPECT_EQ(pConfigRow->itemAt(0)->spacerItem()->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(page.findChild<QWidget*>("wgtConfigCenter")->width(), iCentreWidth - 2 * iMargin);
    EXPECT_EQ(pCentre->widget()->width(), iCentreWidth - 15);
}

TEST(HomeLayout, TheRightColumnFitsBesideItsScrollBar)
{
    CHomePage page;
    auto* pColumn = page.findChild<QScrollArea*>("scrollAreaOverview");
    // The viewport leaves out the space a scroll bar takes, so content wider than it would run on
    // under the bar.
    const auto fits = [&](int iHeight) {
        page.resize(1280, iHeight);
        page.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&page));
        QCoreApplication::processEvents();
        return pColumn->widget()->width() <= pColumn->viewport()->width();
    };
    EXPECT_TRUE(fits(752)) << "a short window: the overview runs on under the scroll bar";
    EXPECT_TRUE(pColumn->verticalScrollBar()->isVisible());
    // The tall window comes second on purpose: the margin check below then also shows that room
    // made for the bar is given back.
    EXPECT_TRUE(fits(1060));
    EXPECT_FALSE(pColumn->verticalScrollBar()->isVisible());
    EXPECT_EQ(page.findChild<QWidget*>("wgtWizard")->layout()->contentsMargins().right(), 24)
        << "without the bar the column keeps its own margins";
}

using OverviewTest = CFacadeTest;

TEST_F(OverviewTest, CountsFollowTheAnswersAndTheFirstDeviceAnswerStartsTheRefresh)
{
    using UserLogical::UserNotice_e;
    // Expected texts go through the same converter as the labels, so the test does not depend on a
    // particular separator.
    const auto grouped = [](int iNumber) {
        return Vicore::CDigitalSeparatorConver::Instance().ConvertIntToDigitalSeparateString(iNumber);
    };
    CVideoOverview overview;
    auto* pTimer = overview.findChild<QTimer*>();
    auto* pTotal = overview.findChild<QLabel*>("lbTotalNum");
    auto* pPending = overview.findChild<QLabel*>("lbPendingNum");
    ASSERT_TRUE(pTimer && pTotal && pPending);
    EXPECT_TRUE(pTotal->text().isEmpty());

    overview.SetInterfaceSetManager(Facade());
    // Devices and events are answered separately, so both labels have to fill before the numbers
    // are changed by hand.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pTotal->text().isEmpty() && !pPending->text().isEmpty(); }));
    EXPECT_TRUE(pTimer->isActive());
    // In milliseconds: five minutes.
    EXPECT_EQ(pTimer->interval(), 300000);

    UserLogical::IUserObserve::Param notice;
    notice.eKind = UserNotice_e::EventStatistics;
    notice.iEventTotal = 12345;
    notice.iEventProcessed = 345;
    emit overview.SignalNotifyUserManagerState(notice);
    // Pending is the total less the processed events: 12345 - 345 = 12000.
    EXPECT_EQ(pPending->text(), grouped(12000));
    EXPECT_EQ(overview.findChild<QLabel*>("lbAlarmTotalNum")->text(), grouped(12345));
    // A result other than 0 marks a failed answer. Its total of 7 must not reach the labels, so
    // pending stays at 12000.
    notice.iResult = -1;
    notice.iEventTotal = 7;
    emit overview.SignalNotifyUserManagerState(notice);
    EXPECT_EQ(pPending->text(), grouped(12000));

    overview.ClearInterfaceSetManager();
    EXPECT_FALSE(pTimer->isActive());

    // Set again, it registers and asks anew; a failed device answer keeps the numbers but starts the refresh.
    pTotal->clear();
    overview.SetInterfaceSetManager(Facade());
    // iResult is still -1 from above, which makes this a failed device answer. The 99999 must not
    // appear, and the label stays empty until the real answer comes through the event loop.
    notice.eKind = UserNotice_e::DeviceStatistics;
    notice.iDeviceTotal = 99999;
    emit overview.SignalNotifyUserManagerState(notice);
    EXPECT_TRUE(pTimer->isActive());
    EXPECT_TRUE(pTotal->text().isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pTotal->text().isEmpty(); }));
    EXPECT_NE(pTotal->text(), grouped(99999));
}

TEST(ModuleCard, OpensTheFirstFreePageThatIsGrantedElseItsOwn)
{
    CCenterCard card;
    CenterCardInfo_t info;
    info.strWidgetId = "Wall1";
    info.iInstanceCount = 3;
    card.SetCardInfo(info);
    // Three instances give the pages Wall1 to Wall3. One of a page's codes is enough, so with
    // "two" granted Wall2 and Wall3 are open to the user and Wall1 is not.
    card.SetSubPageRights("Wall1", {"one"});
    card.SetSubPageRights("Wall2", {"two"});
    card.SetSubPageRights("Wall3", {"two", "three"});

    QStringList open;
    QStringList asked;
    // The card asks which pages are open and reads the reply from the reference, so the value has
    // to be filled in before the signal returns.
    QObject::connect(&CUIPluginMessage::Instance(), &CUIPluginMessage::SignalGetValueMsg, &card,
                     [&](int, QVariant& value) { value = open; });
    QObject::connect(&CUIPluginMessage::Instance(), &CUIPluginMessage::SignalSyncMsg, &card, [&](const auto& message) {
        // Each page asked for counts as open from then on. The first click thus gets Wall2, the
        // second Wall3, and the third finds no free page and falls back to Wall1.
        open << message.vtFirst.toString();
        asked << message.vtFirst.toString();
    });

    card.UpdateSubPageRights({"two"});
    EXPECT_EQ(card.GetForbiddenPages(true), QVector<std::string>{"Wall1"});
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(&card, Qt::LeftButton);
    // With every granted page open, or none granted, the card asks for its own page.
    card.UpdateSubPageRights({});
    QTest::mouseClick(&card, Qt::LeftButton);
    EXPECT_EQ(asked.join(' '), "Wall2 Wall3 Wall1 Wall1");
}

TEST(SystemLoad, RatesComeFromTwoSamples)
{
    const QTemporaryDir root;
    // Opening for writing empties an existing file, so a second write replaces the counters. The
    // file is closed when the lambda ends, before the next sample reads it.
    const auto write = [&](const QString& strPath, const QByteArray& text) {
        QDir().mkpath(QFileInfo(root.filePath(strPath)).path());
        QFile file(root.filePath(strPath));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    // The directory is still empty, so there is no proc/stat to read and the result is Unknown
    // instead of 0.
    EXPECT_EQ(CSystemLoad(root.path()).SampleCpu(), CSystemLoad::Unknown);

    write("proc/stat", "cpu  100 0 100 700 100 0 0 0 50 0\ncpu0 1 1 1 1\n");
    // Used memory is counted from MemAvailable: (1000 - 400) / 1000 is 60 percent. MemFree would
    // give 90.
    write("proc/meminfo", "MemTotal:  1000 kB\nMemFree:  100 kB\nMemAvailable:  400 kB\n");
    // The kernel reports -1 where an adapter has no known speed. No share can be worked out from
    // that, so eth0 has to be the one measured.
    write("sys/class/net/bridge/speed", "-1\n");
    write("sys/class/net/bridge/statistics/rx_bytes", "0\n");
    write("sys/class/net/eth0/speed", "100\n");
    write("sys/class/net/eth0/statistics/rx_bytes", "5000000\n");
    CSystemLoad load(root.path());
    EXPECT_TRUE(load.CanSampleCpu());
    EXPECT_EQ(load.SampleMemory(), 60);
    // The first network sample has nothing to compare with and gives 0; it sets the baseline.
    EXPECT_EQ(load.SampleNetwork(0), 0);

    write("proc/stat", "cpu  150 0 125 720 105 0 0 0 90 0\n");
    write("sys/class/net/eth0/statistics/rx_bytes", "10000000\n");
    // Without the guest column, which user time already contains, the total goes from 1000 to 1100
    // and idle plus iowait from 800 to 825. So 75 of 100 ticks were busy. Counting guest time
    // would give about 82.
    EXPECT_EQ(load.SampleCpu(), 75);
    // 5,000,000 bytes in 2000 ms are 20 Mbit/s, a fifth of the adapter's 100.
    EXPECT_EQ(load.SampleNetwork(2000), 20);
}

TEST(SystemLoad, NetworkFollowsTheSystemsAdapterOrderAndStopsAtUnreadableCounters)
{
    const QTemporaryDir root;
    const auto write = [&](const QString& strPath, const QByteArray& text) {
        QDir().mkpath(QFileInfo(root.filePath(strPath)).path());
        QFile file(root.filePath(strPath));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    // "b" comes first by the system's numbering though "a" comes first by name; "b" has ten times the speed.
    const auto adapter = [&](const QString& strName, const QByteArray& index, const QByteArray& speed) {
        write("sys/class/net/" + strName + "/ifindex", index);
        write("sys/class/net/" + strName + "/speed", speed);
        write("sys/class/net/" + strName + "/statistics/rx_bytes", "0\n");
    };
    adapter("a", "3\n", "100\n");
    adapter("b", "2\n", "1000\n");
    CSystemLoad load(root.path());
    // This tree has no proc/stat, which must not keep the network part from working.
    EXPECT_FALSE(load.CanSampleCpu());
    EXPECT_EQ(load.SampleNetwork(0), 0);
    write("sys/class/net/a/statistics/rx_bytes", "25000000\n");
    write("sys/class/net/b/statistics/rx_bytes", "25000000\n");
    // Both adapters received 25,000,000 bytes in one second, or 200 Mbit/s. That is 20 percent of
    // the 1000 of "b", which is measured because its ifindex 2 comes before 3.
    EXPECT_EQ(load.SampleNetwork(1000), 20);

    // An adapter ahead of them whose counters cannot be read ends the walk, though "b" has moved on.
    write("sys/class/net/c/ifindex", "1\n");
    // Another 25,000,000 bytes in a second would again be 20 percent, so the 0 below shows that
    // "b" was not reached.
    write("sys/class/net/b/statistics/rx_bytes", "50000000\n");
    EXPECT_EQ(load.SampleNetwork(2000), 0);
}

} // namespace
