#pragma once

#include "Corvane/Startup/PluginCatalogue.h"
#include "api/localdb/LocalDBManager.h"
#include "facade/InterfaceSetManager.h"
#include "facade/PluginManager.h"

#include <memory>
#include <string>
#include <vector>

namespace WyPluginAPI {
class IPluginAPI;
}

namespace Corvane {

/// A loaded UI or tool plugin.
struct PluginInstance_t
{
    /// The type of the plugins that have a card on the home page.
    static constexpr int CardType = 1;

    WyPluginAPI::IClientUIPluginAPI* pPlugin = nullptr;
    int iType = 0;
    bool bStart = false;
    std::string strWidgetName;
};

/// A configuration module that the local database lists.
struct ModuleRecord_t
{
    /// Null for a module that is no native library; only such a one has a location.
    WyPluginAPI::IClientUIPluginAPI* pPlugin = nullptr;
    std::string strLocation;
    LocalDBLogical::PanelKind_e ePanel{};
    bool bStart = false;
    std::string strWidgetName;
};

/// Loads the plugins that the catalogue lists, wires them to each other, and knows which one serves what.
class CClientPluginManager : public Vicore::CPluginManager
{
public:
    CClientPluginManager();
    ~CClientPluginManager() override;

    // Loading
    /// False when a logical plugin is missing or fails; any other plugin is just left out.
    bool InitLogicalPlugins();
    void LoadLocalDBPlugins();

    // Logical plugins. Each getter gives null when there is no such one.
    WyPluginAPI::IAbstractResourceManager* GetLogicalInterface(const std::string& strName) const;
    WyPluginAPI::IPluginAPI* GetPluginByName(const std::string& strName) const;
    std::vector<WyPluginAPI::IPluginAPI*> GetLogicalPlugins() const;
    UserLogical::IUserManager* GetUserManager() const;
    LocalConfigLogical::ILocalConfig* GetLocalConfig() const;
    GroupLogical::IGroupManager* GetGroupManager() const;
    AlarmLogical::IAlarmManager* GetAlarmManager() const;
    LocalDBLogical::ILocalDBManager* GetLocalDBManager() const;
    PreviewLogical::IPreviewManager* GetPreviewManager() const;
    RemoteConfigLogical::IRemoteConfigManager* GetRemoteConfigManager() const;
    ANPRMonitorLogical::IANPRMonitorManager* GetANPRMonitorManager() const;
    AccessControlLogical::IAccessControlManager* GetAccessControlManager() const;
    DeviceFuncLogical::IDeviceFunctionManager* GetDeviceFunctionManager() const;
    AudioTalkLogical::IAudioTalkManager* GetAudioTalkManager() const;

    // Plugins with pages
    WyPluginAPI::IClientUIPluginAPI* FindPluginOfWidget(const std::string& strWidgetId) const;
    /// Whether the id names a configuration module.
    bool IsModuleWidget(const std::string& strWidgetId) const;
    /// UI plugins, then tool plugins.
    std::vector<PluginInstance_t> GetAllPluginInstances() const;
    std::vector<PluginInstance_t> GetStartPluginInstances() const;
    std::vector<ModuleRecord_t> GetUIPluginList() const { return m_moduleRecords; }
    void AppendUIPluginList(std::vector<ModuleRecord_t>& records) const;
    std::vector<PluginRecord_t> GetUIPluginRecords() const { return m_uiRows; }
    int GetUIPluginCount() const { return static_cast<int>(m_uiInstances.size()); }

    // Tear-down
    static void StopMessageLoops();
    void NotifyLogicalPlugins(unsigned uCode);
    void ReleaseUIPlugins();
    void ReleaseToolPlugins();
    void ReleaseModulePlugins();
    void ReleaseLogicalPlugins();

private:
    bool ReadPluginCatalogue();
    bool LoadLogicalPlugins();
    bool WireLogicalPlugins();
    void LoadUIPlugins();
    void LoadToolPlugins();
    void LoadModuleRecords(const std::vector<LocalDBLogical::ModuleEntry_t>& entries);
    std::vector<PluginInstance_t> LoadInstances(const std::vector<PluginRecord_t>& rows) const;
    void StartInstances(const std::vector<PluginInstance_t>& instances) const;
    void StartPlugin(WyPluginAPI::IClientUIPluginAPI& plugin, const std::string& strWidgetName) const;

    std::vector<PluginRecord_t> m_logicalRows;
    std::vector<PluginRecord_t> m_uiRows;
    std::vector<PluginRecord_t> m_toolRows;

    std::vector<std::unique_ptr<WyPluginAPI::IPluginAPI>> m_logicalPlugins;
    std::vector<PluginInstance_t> m_uiInstances;
    std::vector<PluginInstance_t> m_toolInstances;
    std::vector<ModuleRecord_t> m_moduleRecords;
};

} // namespace Corvane
