#include "Corvane/Shell/Idle/AutoLockClient.h"
#include "Corvane/Shell/Idle/AutoLogoutClient.h"
#include "facade/InputRelay.h"
#include "facade/LocalIniFile.h"
#include "support/FacadeTest.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace Corvane;
using namespace LocalConfigLogical;
namespace PluginEvent = Vicore::PluginEvent;

class IdleClients : public CFacadeTest
{
protected:
    void Configure(bool bOn, IdleAction_e eAction, int iTime)
    {
        IGeneralConfig* pConfig = Facade()->GetLocalConfig()->GetGeneralConfig();
        GeneralConfig_t settings = pConfig->Get();
        settings.bIdleAction = bOn;
        settings.eIdleAction = eAction;
        settings.iIdleTime = iTime;
        settings.bAutoLogin = true;
        pConfig->Set(settings);
        Settle();
    }
    static void Send(int iEvent) { Vicore::CUIPluginMessage::Instance().SendEvent({iEvent}); }
};

TEST_F(IdleClients, LockCountsOnlyWhileEnabledUnlockedAndOnline)
{
    CAutoLockClient client;
    const QTimer& timer = *client.findChild<QTimer*>();
    Configure(false, IdleAction_e::Lock, 5);
    client.Init(Facade());
    EXPECT_FALSE(timer.isActive());

    Configure(true, IdleAction_e::Lock, 5);
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(timer.interval(), 300000);
    Send(PluginEvent::MousePressed);
    EXPECT_FALSE(timer.isActive());

    client.SetLocked(true);
    Send(PluginEvent::MouseReleased);
    EXPECT_FALSE(timer.isActive());
    client.SetLocked(false);
    EXPECT_TRUE(timer.isActive());

    Admin({"offline"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !timer.isActive(); }));
    Admin({"online"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return timer.isActive(); }));

    Configure(true, IdleAction_e::LogOut, 5);
    EXPECT_FALSE(timer.isActive());
}

TEST_F(IdleClients, LogoutWarnsForTenSecondsAndSwitchesTheNextAutoLoginOff)
{
    QWidget window;
    CAutoLogoutClient client;
    const QSignalSpy expired(&client, &CAutoLogoutClient::SignalLogoutApp);
    const auto pass = [&](int iSeconds) {
        while (iSeconds--)
            QMetaObject::invokeMethod(&client, "OnLogoutAppTimeOut");
    };
    const auto warning = [&] {
        const auto* pLabel = window.findChild<QLabel*>("msgbox_label");
        return pLabel && pLabel->isVisible() ? pLabel->text() : QString();
    };
    Configure(true, IdleAction_e::LogOut, 1);
    client.SetPanelParent(&window);
    client.Init(Facade());

    pass(3589);
    EXPECT_TRUE(warning().isEmpty());
    pass(1);
    EXPECT_TRUE(warning().contains("logged out in 10 seconds"));

    Send(PluginEvent::InputEnded);
    EXPECT_TRUE(warning().isEmpty());
    pass(3599);
    EXPECT_TRUE(expired.isEmpty());
    pass(1);
    EXPECT_EQ(expired.count(), 1);
    EXPECT_EQ(Vicore::CLocalIniFile::ReadValue("AutoLogin", "disable").toInt(), 1);
}

TEST(InputRelay, ReportsAShortcutOnceButNotWhatIsTyped)
{
    QWidget window;
    QLineEdit field(&window);
    window.show();
    field.setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const Vicore::CInputRelay relay;
    const QSignalSpy bus(&Vicore::CUIPluginMessage::Instance(), &Vicore::CUIPluginMessage::SignalASyncMsg);

    QTest::keyPress(window.windowHandle(), Qt::Key_S);
    QTest::keyPress(window.windowHandle(), Qt::Key_L, Qt::ControlModifier);

    QList<int> keys;
    for (const QVariantList& arguments : bus) {
        const auto message = arguments[0].value<Vicore::PluginMsg_Param>();
        if (message.iEventType == PluginEvent::KeyPress && message.vtFirst != Qt::Key_Control)
            keys << message.vtFirst.toInt();
    }
    EXPECT_EQ(keys, QList<int>{Qt::Key_L});
    EXPECT_EQ(bus.last()[0].value<Vicore::PluginMsg_Param>().iEventType, PluginEvent::InputEnded);
}
