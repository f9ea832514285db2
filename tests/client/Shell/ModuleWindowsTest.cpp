#include "Corvane/Login/LoginUI.h"
#include "Corvane/MainWindow/Dialogs/MenuRightDlg.h"
#include "Corvane/MainWindow/MainContainer.h"
#include "Corvane/Shell/AutoStart.h"
#include "Corvane/Shell/CenterContainer.h"
#include "Corvane/Shell/WidgetIds.h"
#include "Corvane/Startup/StartParam.h"
#include "WebBusinessModule/WebBusinessDlg/WebBusinessDlg.h"
#include "api/MenuRight.h"
#include "base/File.h"
#include "facade/GlobalInfo.h"
#include "facade/InterfaceSetManager.h"
#include "facade/NotificationCenterHelper.h"
#include "facade/net/P2PServerManager.h"
#include "support/DesktopOpener.h"
#include "widgets/WyMessageBox.h"
#include "widgets/WyMessageNotify.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace Corvane;
using WebBusinessModule::CWebBusinessDlg;
using WYGUI::WyMessageBox;
namespace PluginEvent = Vicore::PluginEvent;

namespace {

constexpr auto Password = "Correct-Horse-7";
constexpr int Patience = 30000;

QString Admin(const QStringList& arguments)
{
    QProcess tool;
    tool.start(QCoreApplication::applicationDirPath() + "/corvane-site", arguments);
    tool.write(Password + QByteArray("\n"));
    tool.closeWriteChannel();
    EXPECT_TRUE(tool.waitForFinished() && tool.exitCode() == 0) << tool.readAllStandardError().toStdString();
    return tool.readAll().trimmed();
}

template <class Window>
QList<Window*> Shown()
{
    QList<Window*> windows;
    for (QWidget* pWindow : QApplication::topLevelWidgets()) {
        if (pWindow->isVisible() && pWindow->metaObject() == &Window::staticMetaObject)
            windows << static_cast<Window*>(pWindow);
    }
    return windows;
}

/// While it exists, works each modal dialog of that class as a user would.
template <class Dialog>
class CDialogUser
{
public:
    explicit CDialogUser(std::function<void(Dialog&)> work)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, work] {
            Dialog* pDialog = Shown<Dialog>().value(0);
            if (pDialog && pDialog != m_pLast) {
                m_pLast = pDialog;
                ++iCount;
                work(*pDialog);
            }
        });
        m_timer.start(20);
    }

    int iCount = 0;

private:
    QTimer m_timer;
    QPointer<Dialog> m_pLast;
};

} // namespace

/// One logged-in shell for all the tests, as a process runs only one session.
class ModuleWindows : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        const QString strPort = Admin({"create", "--port", "0"}).section('\t', -1);
        for (const char* user : {"system", "supervisor"})
            Admin({"password", user});
        Admin({"withdraw", "supervisor", MenuRight::ParkingLot});
        Admin({"set", "multi-client-login", "0"});
        QTimer user;
        QObject::connect(&user, &QTimer::timeout, [&] {
            CLoginUI* pLogin = Shown<CLoginUI>().value(0);
            if (!pLogin || QApplication::activeModalWidget() != pLogin
                || !pLogin->findChild<QWidget*>("btnLogin")->isEnabled())
                return;
            pLogin->findChild<QComboBox*>("cbxServerIP")->setEditText("127.0.0.1");
            pLogin->findChild<QLineEdit*>("leServerPort")->setText(strPort);
            pLogin->findChild<QLineEdit*>("leUserName")->setText("supervisor");
            pLogin->findChild<QLineEdit*>("leUserPwd")->setText(Password);
            pLogin->findChild<QPushButton*>("btnLogin")->click();
        });
        user.start(500);
        ParseStartParam(",R,1,,1.0.0.0,,1");
        s_pShell = new CCenterContainer;
        QSignalSpy loaded(s_pShell, &CCenterContainer::SignalLoadGroupFinishedStep);
        const QSignalSpy devicesAsked(s_pShell, &CCenterContainer::SignalLoadGroupManager);
        ASSERT_TRUE(s_pShell->InitInstance());
        ASSERT_TRUE(loaded.wait(Patience));
        ASSERT_FALSE(devicesAsked.isEmpty());
    }

    static void TearDownTestSuite() { delete s_pShell; }

    void TearDown() override
    {
        if (Shown<CMainContainer>().isEmpty())
            return; // the session has ended
        for (const QString& strWidgetId : Main().GetOpenedWidgets().keys()) {
            if (strWidgetId != "Homepage")
                emit Main().SignalCloseWidget(strWidgetId, Main().GetOpenedWidgets()[strWidgetId]);
        }
    }

    static CMainContainer& Main() { return *Shown<CMainContainer>().first(); }
    static void Send(int iEvent, const QVariant& vtFirst = {}, const QVariant& vtSecond = {})
    {
        Vicore::CUIPluginMessage::Instance().SendEvent({iEvent, vtFirst, vtSecond});
    }
    static QStringList OpenIds()
    {
        return Vicore::CUIPluginMessage::Instance().GetValue(Vicore::PluginValue::OpenWidgetIds).toStringList();
    }
    static CSignalContainer* OpenDetached(const QString& strWidgetId)
    {
        Send(PluginEvent::OpenModule, strWidgetId);
        emit Main().SignalDragOutWidget(strWidgetId, "Title", nullptr, Main().GetOpenedWidgets()[strWidgetId]);
        return Shown<CSignalContainer>().value(0);
    }

    static inline CCenterContainer* s_pShell = nullptr;
};

TEST_F(ModuleWindows, TheLoginStartsThePeerToPeerServicesOfTheSession)
{
    EXPECT_TRUE(Vicore::CP2PServerManager::Instance().IsInitialised());
}

TEST_F(ModuleWindows, JumpOpensOneTabAndOnlyWithTheRight)
{
    const QStringList logs{MenuRight::Logs, WidgetId::LogManager, WidgetId::LogManager};
    Send(PluginEvent::SwitchMenu, logs);
    Send(PluginEvent::OpenModule, WidgetId::TaskCenter);
    Send(PluginEvent::OpenModuleByList, logs + QStringList{"0"});
    EXPECT_EQ(Main().GetCurrentWidgetId(), WidgetId::TaskCenter);
    Send(PluginEvent::SwitchMenu, logs + QStringList{"page"});
    EXPECT_EQ(Main().GetCurrentWidgetId(), WidgetId::LogManager);
    EXPECT_TRUE(Main().GetOpenedWidgets()[WidgetId::LogManager]->isVisible());

    const QSignalSpy notices(&WYGUI::WyMessageNotify::Instance(), &WYGUI::WyMessageNotify::SgnNoticeAdded);
    Send(PluginEvent::OpenModule, "NoSuchModule");
    Send(PluginEvent::SwitchMenu, QStringList{MenuRight::ParkingLot, WidgetId::LocalConfig, {}});
    ASSERT_EQ(notices.count(), 1);
    EXPECT_EQ(notices[0][0].value<WYGUI::Notice_t>().strText, "No permissions.");
    EXPECT_EQ(OpenIds().size(), 3);
}

TEST_F(ModuleWindows, DraggedTabKeepsItsPageAndItsWindowEndsWithIt)
{
    const QPointer<CSignalContainer> pWindow = OpenDetached(WidgetId::LogManager);
    ASSERT_TRUE(pWindow);
    const QPointer<QWidget> pPage = pWindow->GetOpenedWidgets().value(WidgetId::LogManager);
    ASSERT_TRUE(pPage && pPage->isVisible());
    EXPECT_FALSE(Main().HasWidget(WidgetId::LogManager));

    emit pWindow->SignalDragOutAllWidget(pWindow->GetOpenedWidgetInfo());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !pWindow; }));
    EXPECT_TRUE(pPage && pPage->isVisible() && pPage->window() == &Main());
}

TEST_F(ModuleWindows, WithdrawnModuleClosesInADetachedWindowToo)
{
    const QPointer<CSignalContainer> pWindow = OpenDetached(WidgetId::LogManager);
    Send(PluginEvent::OpenModule, WidgetId::TaskCenter);
    const CDialogUser<CMenuRightDlg> user(&QDialog::accept);

    const QVector<std::string> withdrawn{WidgetId::LogManager, WidgetId::TaskCenter};
    Send(PluginEvent::ModuleRightChanged, "card", QVariant::fromValue(withdrawn));

    EXPECT_EQ(user.iCount, 1);
    EXPECT_EQ(OpenIds(), QStringList{"Homepage"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !pWindow; }));
}

TEST_F(ModuleWindows, ANoticeFiledInTheCentreMarksTheNotificationButtonBeforeTheFilingReturns)
{
    Send(PluginEvent::OpenModule, WidgetId::NotificationCenter);
    ASSERT_TRUE(Main().HasWidget(WidgetId::NotificationCenter));
    Send(PluginEvent::OpenModule, WidgetId::TaskCenter); // the centre's page is out of sight, its notice unread
    const QWidget* pButton = Main().findChild<QWidget*>("m_btnNotification");
    ASSERT_TRUE(pButton);
    WYGUI::Notice_t filed;
    filed.strText = "Filed";

    for (const bool bThroughHelper : {true, false}) {
        Main().SetNotificationState(false);
        if (bThroughHelper)
            Vicore::CNotificationCenterHelper::Instance().EnterNotificationCenter("Text", "Filed", {}, {}, {});
        else
            WYGUI::WyMessageNotify::Instance().EnterNotificationCenter(filed);
        EXPECT_EQ(pButton->property("buttonStatus").toString().toStdString(), "NewMessage") << bThroughHelper;
    }
}

TEST_F(ModuleWindows, AutoLoginSwitchedOnInTheSettingsKeepsThePasswordOfTheLogin)
{
    auto* pFacade = Vicore::CGlobalInfo::Instance().GetInterfaceSetManager();
    const auto remembered = [pFacade] {
        std::vector<UserLogical::LoginHistoryItem_t> history;
        pFacade->GetUserManager()->GetLoginRecordStore()->GetLoginRecords(history);
        return !history.empty() && history.front().bRememberPassword && !history.front().strPassword.empty();
    };
    ASSERT_FALSE(remembered());
    auto* pSettings = pFacade->GetLocalConfig()->GetGeneralConfig();
    pSettings->Set(&LocalConfigLogical::GeneralConfig_t::bAutoLogin, true);
    EXPECT_TRUE(QTest::qWaitFor(remembered));
    pSettings->Set(&LocalConfigLogical::GeneralConfig_t::bAutoLogin, false);
}

TEST_F(ModuleWindows, AutoStartFollowsTheSettingButLeavesAnotherInstallationsEntry)
{
    auto* pSettings = Vicore::CGlobalInfo::Instance().GetInterfaceSetManager()->GetLocalConfig()->GetGeneralConfig();
    const QString strEntry = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/autostart/"
                             + QCoreApplication::applicationName() + ".desktop";
    pSettings->Set(&LocalConfigLogical::GeneralConfig_t::bAutoStart, true);
    EXPECT_TRUE(QTest::qWaitFor(IsAutoStartEnabled));
    pSettings->Set(&LocalConfigLogical::GeneralConfig_t::bAutoStart, false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !QFile::exists(strEntry); }));

    // As at a start of this client after another installation of it took the entry over.
    pSettings->Set(&LocalConfigLogical::GeneralConfig_t::bAutoStart, true);
    ASSERT_TRUE(QTest::qWaitFor(IsAutoStartEnabled));
    const std::string strOther = "[Desktop Entry]\nType=Application\nExec=\"/elsewhere/corvane\"\n";
    Common::WriteFileAtomically(strEntry.toStdString(), strOther);
    pSettings->Set(&LocalConfigLogical::GeneralConfig_t::bAutoStart, IsAutoStartEnabled());
    QTest::qWait(500);
    EXPECT_EQ(Common::ReadFile(strEntry.toStdString()).value_or(""), strOther);
    QFile::remove(strEntry);
}

TEST_F(ModuleWindows, DeclinedQuestionsLeaveTheSessionRunning)
{
    QStringList questions;
    const CDialogUser<WyMessageBox> user([&](WyMessageBox& box) {
        questions << box.GetText();
        box.reject();
    });
    auto* pSettings = Vicore::CGlobalInfo::Instance().GetInterfaceSetManager()->GetLocalConfig()->GetGeneralConfig();
    pSettings->Set(&LocalConfigLogical::GeneralConfig_t::eTreePattern, LocalConfigLogical::TreePattern_e::ChannelsOnly);
    ASSERT_TRUE(QTest::qWaitFor([&] { return user.iCount == 1; }, Patience));
    emit Main().SignalClose();

    ASSERT_EQ(questions.size(), 2);
    EXPECT_TRUE(questions[0].contains("after the client restarts") && questions[1].contains("exit the system now"));
    EXPECT_FALSE(s_pShell->IsRestartRequested());
}

TEST_F(ModuleWindows, LocalImagesMakesTheFolderAndOpensThatFolderWhateverItsName)
{
    QAbstractButton* pButton = Main().findChild<QAbstractButton*>("btnLocalPic");
    ASSERT_TRUE(pButton);
    auto* pSettings =
        Vicore::CGlobalInfo::Instance().GetInterfaceSetManager()->GetLocalConfig()->GetFileStorageConfig();
    const std::string strConfigured = pSettings->Get().strPicturePath;
    const QTemporaryDir root;
    // The desktop's services keep the opener that they found first.
    const CDesktopOpener opener(0);

    // As an address, "#" would start a fragment and "?" a query, and another folder would open.
    for (const QString strName : {"Picture", "Site #2", "What?", "100%"}) {
        const QString strFolder = root.filePath(strName + "/Snapshots");
        pSettings->Set(&LocalConfigLogical::FileStorageConfig_t::strPicturePath, strFolder.toStdString());
        opener.Forget();
        pButton->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return opener.HasRun(); }, Patience)) << strName.toStdString();
        EXPECT_EQ(QDir::cleanPath(opener.Opened()).toStdString(), strFolder.toStdString());
        EXPECT_TRUE(QFileInfo(strFolder).isDir());
    }

    // A folder that cannot be made is not opened.
    const QString strBlocked = root.filePath("file");
    QFile(strBlocked).open(QIODevice::WriteOnly);
    pSettings->Set(&LocalConfigLogical::FileStorageConfig_t::strPicturePath, (strBlocked + "/Snapshots").toStdString());
    opener.Forget();
    pButton->click();
    QTest::qWait(500);
    EXPECT_FALSE(opener.HasRun());
    pSettings->Set(&LocalConfigLogical::FileStorageConfig_t::strPicturePath, strConfigured);
}

TEST_F(ModuleWindows, WebJumpOpensOneDialogThatItsDataCloses)
{
    const QString strJump = R"({"url": "web/voice-talk", "wndId": "7", "title": "Talk"})";
    Send(PluginEvent::OpenWebBusiness, strJump);
    Send(PluginEvent::OpenWebBusiness, strJump);
    ASSERT_EQ(Shown<CWebBusinessDlg>().size(), 1);

    Send(PluginEvent::AskCloseWebBusiness, WebBusinessModule::WebBusinessType::ByJumpData, strJump);
    EXPECT_TRUE(QTest::qWaitFor([] { return Shown<CWebBusinessDlg>().isEmpty(); }, Patience));
}

// Last, as it ends the session.
TEST_F(ModuleWindows, WebPluginThatIsNotThereSaysSoAndStillLogsOutAsTheUserAgreed)
{
    // The user agrees to give up the client's login for the plug-in, which the site does not have.
    const CDialogUser<WyMessageBox> user(&QDialog::accept);
    const QSignalSpy notices(&WYGUI::WyMessageNotify::Instance(), &WYGUI::WyMessageNotify::SgnNoticeAdded);
    Send(PluginEvent::JumpByMenuCode, "Plugin", MenuRight::WebPlugin);
    ASSERT_EQ(user.iCount, 1);
    ASSERT_FALSE(notices.isEmpty());
    EXPECT_TRUE(notices.last()[0].value<WYGUI::Notice_t>().strText.startsWith("Unable to log in to the plug-in."));
    EXPECT_TRUE(WYGUI::WyMessageNotify::Instance().IsLoadingWaitUIVisible());

    // The client was to log out for the page, and it does so although the page could not be opened.
    EXPECT_TRUE(QTest::qWaitFor([] { return s_pShell->IsRestartRequested(); }, Patience));
    EXPECT_FALSE(WYGUI::WyMessageNotify::Instance().IsLoadingWaitUIVisible());
}
