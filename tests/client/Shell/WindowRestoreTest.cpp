/*
 * Writes a saved window scheme, runs the restore step on it and compares the messages that appear
 * on the plugin bus, each joined into one string.
 */
#include "Corvane/Shell/StartClientManager.h"
#include "base/File.h"
#include "facade/QCommon.h"
#include "facade/UIPluginMessage.h"

#include <QSignalSpy>
#include <gmock/gmock.h>

TEST(WindowRestore, MainWindowTasksGoFirstAndEachKindBackwards)
{
    Common::WriteFileAtomically(RMX::QCommon::GetLocalDataDirPath().toStdString() + "/MonitorCenterInfo.xml", R"(
        <MonitorScheme>
            <Task name="T1" mainWindow="0" useCustomName="1"/>
            <Other name="T9"/>
            <Task name="T2" mainWindow="1" posX="5" posY="6" maximized="1" screenNum="0" customName="Tür" useCustomName="1"/>
            <Task name="T3"/>
        </MonitorScheme>)");
    // Must exist before the restore runs, since a spy records only what is emitted after its
    // creation.
    const QSignalSpy bus(&Vicore::CUIPluginMessage::Instance(), &Vicore::CUIPluginMessage::SignalASyncMsg);

    Corvane::CStartClientManager().OnStartLiveTimeOut();

    std::vector<std::string> windows;
    for (const QVariantList& arguments : bus)
        windows.push_back(arguments[0].value<Vicore::PluginMsg_Param>().vtFirst.toStringList().join(',').toStdString());
    // T2 leads as the main window, then the others follow from last to first; T9 is no Task and is
    // dropped. Absent attributes stay empty, except useCustomName, which becomes 0.
    EXPECT_THAT(windows, testing::ElementsAre("T2,1,5,6,1,0,Tür,1", "T3,,,,,,,0", "T1,0,,,,,,0"));
}
