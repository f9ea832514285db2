#include "Corvane/Startup/ClientPluginManager.h"

#include <gtest/gtest.h>

using namespace Corvane;

/// The catalogue and the plugins of the application folder, as the client loads them.
TEST(ClientPluginManager, WiresTheCatalogueAndFindsThePluginOfEachWidget)
{
    CClientPluginManager manager;
    ASSERT_TRUE(manager.InitLogicalPlugins());

    // Every logical interface that callers ask for by name has its plugin.
    EXPECT_TRUE(manager.GetUserManager());
    EXPECT_TRUE(manager.GetLocalConfig());
    EXPECT_TRUE(manager.GetGroupManager());
    EXPECT_TRUE(manager.GetAlarmManager());
    EXPECT_TRUE(manager.GetLocalDBManager());
    EXPECT_TRUE(manager.GetPreviewManager());
    EXPECT_TRUE(manager.GetRemoteConfigManager());
    EXPECT_TRUE(manager.GetANPRMonitorManager());
    EXPECT_TRUE(manager.GetAccessControlManager());
    EXPECT_TRUE(manager.GetDeviceFunctionManager());
    EXPECT_TRUE(manager.GetAudioTalkManager());
    EXPECT_FALSE(manager.GetLogicalInterface("NoSuchManager"));

    // A serial number extends the widget name, and a trailing digit on either side does not hinder the match.
    const std::vector<PluginRecord_t> rows = manager.GetUIPluginRecords();
    const auto monitor = std::find_if(rows.begin(), rows.end(),
                                      [](const PluginRecord_t& row) { return row.strWidgetName == "MonitorCenter1"; });
    ASSERT_NE(monitor, rows.end());
    WyPluginAPI::IClientUIPluginAPI* pMonitor = manager.FindPluginOfWidget("MonitorCenter");
    ASSERT_TRUE(pMonitor);
    EXPECT_EQ(manager.FindPluginOfWidget("MonitorCenter2"), pMonitor);
    EXPECT_TRUE(manager.FindPluginOfWidget("TaskCenter"));
    EXPECT_FALSE(manager.FindPluginOfWidget("NoSuchWidget"));
    EXPECT_FALSE(manager.IsModuleWidget("MonitorCenter"));

    EXPECT_FALSE(manager.IsModuleWidget("LogManagerWidget"));
    manager.LoadLocalDBPlugins();
    EXPECT_TRUE(manager.IsModuleWidget("LogManagerWidget"));
    EXPECT_TRUE(manager.FindPluginOfWidget("LogManagerWidget"));
    manager.LoadLocalDBPlugins(); // Again, as a new session does: the modules are not doubled.
    std::vector<ModuleRecord_t> modules = manager.GetUIPluginList();
    EXPECT_EQ(std::count_if(modules.begin(), modules.end(),
                            [](const ModuleRecord_t& record) { return record.strWidgetName == "LogManagerWidget"; }),
              1);

    CClientPluginManager::StopMessageLoops();
    manager.ReleaseModulePlugins();
    manager.ReleaseToolPlugins();
    manager.ReleaseUIPlugins();
    manager.ReleaseLogicalPlugins();
    EXPECT_FALSE(manager.FindPluginOfWidget("MonitorCenter"));
    EXPECT_FALSE(manager.GetUserManager());
}
