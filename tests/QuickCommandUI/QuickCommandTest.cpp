#include "QuickCommandUI/CommandCardWidget.h"
#include "QuickCommandUI/QuickCommandConfigDlg.h"
#include "QuickCommandUI/ShortcutText.h"
#include "facade/UIPluginMessage.h"
#include "site/group/ChannelControls.h"
#include "support/FacadeTest.h"
#include "support/SampleChannels.h"
#include "widgets/WyLineEdit.h"
#include "widgets/WyMessageNotify.h"

#include <QSignalSpy>
#include <QTest>

using namespace QuickCommandUI;
using namespace Gatekit::CTesselModule;

class QuickCommands : public CFacadeTest
{
protected:
    void SetUp() override
    {
        CFacadeTest::SetUp();
        dialog.SetInterfaceSetManager(Facade());
        dialog.RefreshQuickCommands();
        dialog.show();
    }

    QList<CCommandCardWidget*> Cards() const { return dialog.findChildren<CCommandCardWidget*>(); }
    void Search(const QString& strText)
    {
        emit dialog.findChild<WYGUI::WySearchEdit*>()->SignalSearchBtnClicked(strText);
    }
    void Press(int iKey, int iModifiers)
    {
        dialog.HandleShortcutKey({Vicore::PluginEvent::KeyPress, iKey, iModifiers});
    }
    bool IsFloodlightOn() const
    {
        return GetSite().Module<Site::CChannelControls>().IsSwitchedOn(Sample::GateFloodlight);
    }
    int TimesLogged(const QString& strName) const
    {
        Settle();
        return QString::fromStdString(Admin({"log"})).count("Executed the quick command: " + strName);
    }

    CQuickCommandConfigDlg dialog;
};

TEST(ShortcutText, SpellsKeysAndOneModifier)
{
    const std::tuple<int, Qt::KeyboardModifiers, QString> cases[] = {
        {Qt::Key_F12, Qt::ControlModifier, "Ctrl+F12"},
        {Qt::Key_Left, Qt::AltModifier, "Alt+Left"},
        {Qt::Key_Exclam, Qt::ShiftModifier, "Shift+1"},
        {Qt::Key_ParenRight, Qt::ShiftModifier | Qt::ControlModifier, "0"},
        {Qt::Key_Q, Qt::NoModifier, "Q"},
        {Qt::Key_F13, Qt::ControlModifier, ""},
        {Qt::Key_Shift, Qt::ShiftModifier, ""},
    };
    for (const auto& [iKey, modifiers, strText] : cases)
        EXPECT_EQ(ShortcutText(iKey, modifiers).toStdString(), strText.toStdString());
}

TEST_F(QuickCommands, SearchNarrowsTheCardsAndAClickRunsOne)
{
    EXPECT_EQ(Cards().size(), 5);
    Search("100% & more");
    EXPECT_TRUE(dialog.findChild<QWidget*>("wgtEmpty")->isVisible());

    Search("floodlight on");
    ASSERT_EQ(Cards().size(), 2) << "the command and a placeholder";
    QTest::mouseClick(Cards().first(), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([this] { return IsFloodlightOn(); }));
    EXPECT_EQ(TimesLogged("Gate Floodlight On"), 1);
}

TEST_F(QuickCommands, ShortcutFiresOnceWithinItsLockAndNeverWhenSwitchedOff)
{
    Press(Qt::Key_F1, Qt::ControlModifier);
    Press(Qt::Key_F1, Qt::ControlModifier);
    Press(Qt::Key_At, Qt::ShiftModifier);
    EXPECT_TRUE(IsFloodlightOn());
    Press(Qt::Key_F2, Qt::ControlModifier);
    EXPECT_FALSE(IsFloodlightOn());
    EXPECT_EQ(TimesLogged("Gate Floodlight On"), 1);
    EXPECT_EQ(TimesLogged("All Clear"), 0);
}

TEST_F(QuickCommands, FailedRequestsAreShownAndRunNothing)
{
    const QSignalSpy notices(&WYGUI::WyMessageNotify::Instance(), &WYGUI::WyMessageNotify::SgnNoticeAdded);
    Admin({"fail", "get-quick-command", "777"});
    Press(Qt::Key_F1, Qt::ControlModifier);
    EXPECT_EQ(TimesLogged(""), 0);
    ASSERT_EQ(notices.count(), 1);
    EXPECT_TRUE(notices[0][0].value<WYGUI::Notice_t>().strText.startsWith("Failed to get the quick command"));

    Admin({"fail", "list-quick-commands", "777"});
    dialog.RefreshQuickCommands();
    EXPECT_TRUE(Cards().isEmpty());
}

TEST_F(QuickCommands, OnlyUsersWithTheRightChangeThem)
{
    const Gatekit::QuickCommand command{{}, "Lights", true, "Alt+L", {}};
    EXPECT_EQ(Gatekit::CGatekit::GetInstance().ExecuteFuncs(PacketSaveQuickCommand(command)), 0);
    SwitchUser("operator");
    EXPECT_EQ(Gatekit::CGatekit::GetInstance().ExecuteFuncs(PacketDeleteQuickCommand("1")), ResultCode::NoPermission);
    dialog.RefreshQuickCommands();
    EXPECT_EQ(Cards().size(), 6);
}
