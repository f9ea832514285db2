/*
 * Checks the page modules as the shell uses them: how they are created and described, what
 * survives a closed tab, and how the settings and task pages follow their data. Most tests open a
 * page through the fixture, act on its widgets or on the shared task manager, and compare what is
 * shown or stored. The client size test needs no page and calls the size function directly.
 */
#include "facade/DownloadTaskManager.h"
#include "facade/LocalSettings.h"
#include "facade/UIPluginMessage.h"
#include "pages/frame/PageModule.h"
#include "pages/settings/LocalConfigPage.h"
#include "support/DesktopOpener.h"
#include "support/FacadeTest.h"
#include "widgets/Skin.h"
#include "widgets/WyMessageNotify.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

using Pages::CPageModule;
using namespace Vicore;

namespace {

class PageFrameTest : public CFacadeTest
{
protected:
    void SetUp() override
    {
        CFacadeTest::SetUp();
        WYGUI::ApplySkinToApplication();
    }

    // The module is kept in the fixture because the page depends on it. A second call replaces the
    // module, so a page from an earlier call should not be used after that.
    QWidget* Open(const std::string& strWidgetId, const QString& strModuleId = {})
    {
        m_pModule = CPageModule::Create(strWidgetId, Facade());
        QWidget* pPage = m_pModule->CreateWidget(nullptr, strModuleId, {}, {});
        pPage->show();
        return pPage;
    }

    void TearDown() override
    {
        m_pModule.reset();
        CFacadeTest::TearDown();
    }

    std::unique_ptr<CPageModule> m_pModule;
};

TEST_F(PageFrameTest, EveryPageHasItsTitleAndPictures)
{
    for (const QFileInfo& file : QDir(QCoreApplication::applicationDirPath() + "/Modules").entryInfoList({"*.json"})) {
        const std::string strName = file.baseName().toStdString();
        // A description without a page factory belongs to no page and is passed over.
        if (!Pages::FindPageFactory(strName))
            continue;
        auto pModule = CPageModule::Create(strName, Facade());
        // Some modules exist only in numbered form, such as MonitorCenter1, so the name is tried
        // again with a 1 added.
        if (!pModule)
            pModule = CPageModule::Create(strName + "1", Facade());
        ASSERT_TRUE(pModule) << strName;
        const WyPluginAPI::ModuleDescription_t description = pModule->GetDescription();
        EXPECT_FALSE(description.strTitle.isEmpty()) << strName;
        EXPECT_TRUE(QFile::exists(description.strTabIcon)) << strName;
        // The picture is optional, but one that is named must exist; the tab icon is required.
        EXPECT_TRUE(description.strPicture.isEmpty() || QFile::exists(description.strPicture)) << strName;
    }
    // An unknown number or name gives null, which callers have to check for.
    EXPECT_FALSE(CPageModule::Create("TaskCenter2", Facade()));
    EXPECT_FALSE(CPageModule::Create("../Unknown", Facade()));
}

TEST_F(PageFrameTest, OnlyAResidentPageOutlivesItsTab)
{
    for (const auto& [pszId, bResident] : {std::pair("TaskCenter", false), {"NotificationCenterWidget", true}}) {
        // The guarded pointer turns null when the page is destroyed, so it can be tested after the
        // deferred deletion below.
        const QPointer<QWidget> pPage = Open(pszId);
        m_pModule->OnEvent(PluginEvent::SaveState, pszId, {});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(!pPage.isNull(), bResident) << pszId;
    }
}

TEST_F(PageFrameTest, SettingsAreStoredAtOnce)
{
    auto* pSound = Open("LocalConfigWidget", "LocalAlarms")->findChild<QAbstractButton*>("swSound");
    ASSERT_TRUE(pSound->isChecked());
    pSound->click();
    // Read back from the stored configuration with no saving step between, so the click alone must
    // have written it.
    EXPECT_FALSE(ReadAlarmConfig(Facade()).bSound);
}

// Opening the page shows the stored size, and leaves it as it was.
TEST_F(PageFrameTest, LocalSettingsShowTheStoredClientSize)
{
    // The stored value is an index into the list of sizes, and 2 stands for 1440 × 900.
    ASSERT_EQ(ReadGeneralConfig(Facade()).iResolution, 2);
    const auto* pSize = Open("LocalConfigWidget")->findChild<QComboBox*>("cbResolution");
    ASSERT_TRUE(pSize);
    EXPECT_EQ(pSize->currentText(), QString::fromUtf8("1440 \u00d7 900"));
    EXPECT_EQ(ReadGeneralConfig(Facade()).iResolution, 2);
}

TEST(LocalSettings, ClientSizesLargerThanTheScreenAreNotOffered)
{
    // Keeps only the flags, in the order of the sizes, so each expectation reads as one flag per
    // size.
    const auto fitting = [](const QSize& screen) {
        std::vector<bool> fits;
        for (const auto& [size, bFits] : Pages::CLocalConfigPage::ClientSizesFor(screen))
            fits.push_back(bFits);
        return fits;
    };
    EXPECT_EQ(fitting({1280, 800}), std::vector<bool>({true, false, false, false, false}));
    EXPECT_EQ(fitting({1680, 1050}), std::vector<bool>({true, true, true, true, false}));
    EXPECT_EQ(fitting({1920, 1080}), std::vector<bool>(5, true));
    // The first size is still offered on a screen this small, so the choice is never empty.
    EXPECT_EQ(fitting({1024, 768}), std::vector<bool>({true, false, false, false, false})) << "the smallest stays";
}

TEST_F(PageFrameTest, TaskCentreFollowsTheDownloads)
{
    const QTreeView* pTable = Open("TaskCenter")->findChild<QTreeView*>();
    // Reads the state column of the top row, which is the newest task: after the second one is
    // added, the same call reports that.
    const auto state = [pTable] { return pTable->model()->index(0, 2).data().toString(); };
    // The table stays hidden until there is a task to list.
    EXPECT_FALSE(pTable->isVisible());

    CDownloadTaskManager& tasks = CDownloadTaskManager::GetInstance();
    const int iTask = tasks.AddTask("Lobby", "/tmp/lobby.mp4");
    tasks.SetProgress(iTask, 40);
    EXPECT_TRUE(pTable->isVisible());
    EXPECT_EQ(state(), "40%");
    tasks.FinishTask(iTask, CDownloadTaskManager::Outcome_e::Failed);
    // Progress that comes after the end is ignored, so the row keeps "Failed" and does not go back
    // to 50%.
    tasks.SetProgress(iTask, 50);
    EXPECT_EQ(state(), "Failed");

    // A file that was given a free name when it was done shows under that.
    const int iRenamed = tasks.AddTask("Gate", "/tmp/gate.mp4");
    tasks.FinishTask(iRenamed, CDownloadTaskManager::Outcome_e::Completed, "/tmp/gate (2).mp4");
    EXPECT_EQ(state(), "Completed");
    EXPECT_EQ(pTable->model()->index(0, 3).data().toString(), "/tmp/gate (2).mp4");

    // A double click shows the file's folder, or tells that no program could.
    const CDesktopOpener opener(-1);
    QSignalSpy notices(&WYGUI::WyMessageNotify::Instance(), &WYGUI::WyMessageNotify::SgnNoticeAdded);
    const QPoint row = pTable->visualRect(pTable->model()->index(0, 0)).center();
    // A real double click begins with a single one, so that is sent first.
    QTest::mouseClick(pTable->viewport(), Qt::LeftButton, {}, row);
    QTest::mouseDClick(pTable->viewport(), Qt::LeftButton, {}, row);
    ASSERT_TRUE(notices.wait());
    EXPECT_EQ(notices.last()[0].value<WYGUI::Notice_t>().strText, "Failed to open the folder /tmp.");
}

} // namespace
