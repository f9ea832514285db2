#include "Corvane/Startup/ClientPluginManager.h"

#include "api/access/AccessControlManager.h"
#include "api/alarm/AlarmManager.h"
#include "api/anpr/ANPRMonitorManager.h"
#include "api/config/RemoteConfigManager.h"
#include "api/device/DeviceFunctionManager.h"
#include "api/group/GroupManager.h"
#include "api/localconfig/LocalConfig.h"
#include "api/localdb/LocalDBManager.h"
#include "api/plugin/ClientPluginFactory.h"
#include "api/preview/PreviewManager.h"
#include "api/talk/AudioTalkManager.h"
#include "api/user/UserManager.h"
#include "base/Log.h"
#include "base/MessageLoop.h"
#include "base/PluginLoader.h"
#include "widgets/WyMessageBox.h"

#include <QCoreApplication>

using namespace WyPluginAPI;

namespace Corvane {
namespace {

std::string StripTrailingDigit(std::string strText)
{
    if (!strText.empty() && strText.back() >= '1' && strText.back() <= '9')
        strText.pop_back();
    return strText;
}

bool Contains(const std::string& strText, const std::string& strPart)
{
    return strText.find(strPart) != std::string::npos;
}

/// The first entry whose widget name is a part of the id.
template <class Entry>
const Entry* FindByWidgetId(const std::vector<Entry>& entries, const std::string& strWidgetId)
{
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const Entry& entry) { return Contains(strWidgetId, entry.strWidgetName); });
    return found == entries.end() ? nullptr : &*found;
}

template <class Entry>
void Release(std::vector<Entry>& entries)
{
    // Emptied first: a plugin that closes its pages makes the shell look modules up.
    for (const Entry& entry : std::exchange(entries, {})) {
        if (entry.pPlugin) {
            entry.pPlugin->UnInitPlugin();
            entry.pPlugin->ReleasePlugin();
        }
    }
}

void ReportLostLibrary(const std::string& strLibraryName)
{
    WYGUI::WyMessageBox::ShowInformation(
        nullptr, QCoreApplication::translate("CClientPluginManager", "Prompt Message"),
        QCoreApplication::translate("CClientPluginManager", "The program cannot start because %1 is lost. Please "
                                                            "reinstall this program to solve the problem.")
            .arg(QString::fromStdString(strLibraryName)));
}

} // namespace

CClientPluginManager::CClientPluginManager() = default;

CClientPluginManager::~CClientPluginManager() = default;

bool CClientPluginManager::InitLogicalPlugins()
{
    Init();
    Common::CMessageLoopForUI::GetInstance()->Start();
    Common::CMessageLoopPoolForSDK::GetInstance()->Start();
    if (IClientPluginFactoryAPI* pFactory = FindClientPluginFactory(PluginFactoryName))
        pFactory->InitFactory();

    ReadPluginCatalogue();
    if (!LoadLogicalPlugins() || !WireLogicalPlugins())
        return false;
    LoadUIPlugins();
    StartInstances(m_uiInstances);
    LoadToolPlugins();
    StartInstances(m_toolInstances);
    return true;
}

bool CClientPluginManager::ReadPluginCatalogue()
{
    const CPluginCatalogue catalogue(QCoreApplication::applicationDirPath());
    m_logicalRows = catalogue.LogicalPlugins();
    m_uiRows = catalogue.UIPlugins();
    m_toolRows = catalogue.ToolPlugins();
    return catalogue.IsOpen();
}

bool CClientPluginManager::LoadLogicalPlugins()
{
    const std::string strFolder = QCoreApplication::applicationDirPath().toStdString() + '/';
    for (const PluginRecord_t& row : m_logicalRows) {
        auto* pPlugin = Common::CPluginLoader(strFolder + row.strLibraryName).GetInstance<IPluginAPI>(LogicalPluginEntry);
        if (!pPlugin) {
            ReportLostLibrary(row.strLibraryName);
            return false;
        }
        m_logicalPlugins.emplace_back(pPlugin);
    }
    return true;
}

bool CClientPluginManager::WireLogicalPlugins()
{
    for (const auto& pPlugin : m_logicalPlugins) {
        for (const auto& pOther : m_logicalPlugins) {
            if (pOther != pPlugin)
                pPlugin->AddPluginInterface(pOther->GetResourceManager());
        }
        if (!pPlugin->InitPlugin()) {
            KLOG_ERROR("InitLogicalPlugins [%s] failed!", pPlugin->GetPluginName().c_str());
            return false;
        }
    }
    return true;
}

void CClientPluginManager::LoadUIPlugins()
{
    m_uiInstances = LoadInstances(m_uiRows);
}

void CClientPluginManager::LoadToolPlugins()
{
    m_toolInstances = LoadInstances(m_toolRows);
}

/// A library that cannot be loaded is skipped without a message.
std::vector<PluginInstance_t> CClientPluginManager::LoadInstances(const std::vector<PluginRecord_t>& rows) const
{
    std::vector<PluginInstance_t> instances;
    for (const PluginRecord_t& row : rows) {
        if (IClientUIPluginAPI* pPlugin = LoadPlugin(row.strLibraryName))
            instances.push_back({pPlugin, row.iType, row.bStart, row.strWidgetName});
    }
    return instances;
}

void CClientPluginManager::StartInstances(const std::vector<PluginInstance_t>& instances) const
{
    for (const PluginInstance_t& instance : instances)
        StartPlugin(*instance.pPlugin, instance.strWidgetName);
}

void CClientPluginManager::StartPlugin(IClientUIPluginAPI& plugin, const std::string& strWidgetName) const
{
    for (const auto& pLogical : m_logicalPlugins) {
        if (IAbstractResourceManager* pManager = pLogical->GetResourceManager())
            plugin.AddPluginInterface(pManager);
    }
    if (plugin.InitPlugin()) {
        plugin.StartPlugin();
        plugin.SetWidgetName(strWidgetName);
    }
}

void CClientPluginManager::LoadLocalDBPlugins()
{
    LocalDBLogical::ILocalDBManager* pLocalDB = GetLocalDBManager();
    LocalDBLogical::IModuleSource* pSource = pLocalDB ? pLocalDB->GetModuleSource() : nullptr;
    if (!pSource)
        return;

    ReleaseModulePlugins();
    std::vector<LocalDBLogical::ModuleEntry_t> entries;
    pSource->FillModuleList(entries);
    LoadModuleRecords(entries);
    for (const ModuleRecord_t& record : m_moduleRecords) {
        if (record.pPlugin)
            StartPlugin(*record.pPlugin, record.strWidgetName);
    }
}

/// A native module whose library cannot be loaded is skipped; the others are opened by their location.
void CClientPluginManager::LoadModuleRecords(const std::vector<LocalDBLogical::ModuleEntry_t>& entries)
{
    for (const LocalDBLogical::ModuleEntry_t& entry : entries) {
        if (entry.eKind != LocalDBLogical::ModuleKind_e::NativeLibrary)
            m_moduleRecords.push_back({nullptr, entry.strLocation, entry.ePanel, entry.bStart, entry.strWidgetName});
        else if (IClientUIPluginAPI* pPlugin = LoadPlugin(entry.strLocation))
            m_moduleRecords.push_back({pPlugin, {}, entry.ePanel, entry.bStart, entry.strWidgetName});
    }
}

IAbstractResourceManager* CClientPluginManager::GetLogicalInterface(const std::string& strName) const
{
    for (const auto& pPlugin : m_logicalPlugins) {
        IAbstractResourceManager* pManager = pPlugin->GetResourceManager();
        if (pManager && pManager->GetResourceName() == strName)
            return pManager;
    }
    return nullptr;
}

IPluginAPI* CClientPluginManager::GetPluginByName(const std::string& strName) const
{
    for (const auto& pPlugin : m_logicalPlugins) {
        if (pPlugin->GetPluginName() == strName)
            return pPlugin.get();
    }
    return nullptr;
}

std::vector<IPluginAPI*> CClientPluginManager::GetLogicalPlugins() const
{
    std::vector<IPluginAPI*> plugins;
    for (const auto& pPlugin : m_logicalPlugins)
        plugins.push_back(pPlugin.get());
    return plugins;
}

UserLogical::IUserManager* CClientPluginManager::GetUserManager() const
{
    return dynamic_cast<UserLogical::IUserManager*>(GetLogicalInterface(ResourceName::UserManager));
}

LocalConfigLogical::ILocalConfig* CClientPluginManager::GetLocalConfig() const
{
    return dynamic_cast<LocalConfigLogical::ILocalConfig*>(GetLogicalInterface(ResourceName::LocalConfig));
}

GroupLogical::IGroupManager* CClientPluginManager::GetGroupManager() const
{
    return dynamic_cast<GroupLogical::IGroupManager*>(GetLogicalInterface(ResourceName::GroupManager));
}

AlarmLogical::IAlarmManager* CClientPluginManager::GetAlarmManager() const
{
    return dynamic_cast<AlarmLogical::IAlarmManager*>(GetLogicalInterface(ResourceName::AlarmManager));
}

LocalDBLogical::ILocalDBManager* CClientPluginManager::GetLocalDBManager() const
{
    return dynamic_cast<LocalDBLogical::ILocalDBManager*>(GetLogicalInterface(ResourceName::LocalDBManager));
}

PreviewLogical::IPreviewManager* CClientPluginManager::GetPreviewManager() const
{
    return dynamic_cast<PreviewLogical::IPreviewManager*>(GetLogicalInterface(ResourceName::PreviewManager));
}

RemoteConfigLogical::IRemoteConfigManager* CClientPluginManager::GetRemoteConfigManager() const
{
    return dynamic_cast<RemoteConfigLogical::IRemoteConfigManager*>(GetLogicalInterface(ResourceName::RemoteConfigManager));
}

ANPRMonitorLogical::IANPRMonitorManager* CClientPluginManager::GetANPRMonitorManager() const
{
    return dynamic_cast<ANPRMonitorLogical::IANPRMonitorManager*>(GetLogicalInterface(ResourceName::ANPRMonitorManager));
}

AccessControlLogical::IAccessControlManager* CClientPluginManager::GetAccessControlManager() const
{
    return dynamic_cast<AccessControlLogical::IAccessControlManager*>(GetLogicalInterface(ResourceName::AccessControlManager));
}

DeviceFuncLogical::IDeviceFunctionManager* CClientPluginManager::GetDeviceFunctionManager() const
{
    return dynamic_cast<DeviceFuncLogical::IDeviceFunctionManager*>(GetLogicalInterface(ResourceName::DeviceFunction));
}

AudioTalkLogical::IAudioTalkManager* CClientPluginManager::GetAudioTalkManager() const
{
    return dynamic_cast<AudioTalkLogical::IAudioTalkManager*>(GetLogicalInterface(ResourceName::AudioTalk));
}

IClientUIPluginAPI* CClientPluginManager::FindPluginOfWidget(const std::string& strWidgetId) const
{
    for (const PluginInstance_t& instance : m_uiInstances) {
        if (Contains(StripTrailingDigit(strWidgetId), StripTrailingDigit(instance.strWidgetName)))
            return instance.pPlugin;
    }
    if (const ModuleRecord_t* pRecord = FindByWidgetId(m_moduleRecords, strWidgetId))
        return pRecord->pPlugin;
    const PluginInstance_t* pTool = FindByWidgetId(m_toolInstances, strWidgetId);
    return pTool ? pTool->pPlugin : nullptr;
}

bool CClientPluginManager::IsModuleWidget(const std::string& strWidgetId) const
{
    return !FindByWidgetId(m_uiInstances, strWidgetId) && FindByWidgetId(m_moduleRecords, strWidgetId);
}

std::vector<PluginInstance_t> CClientPluginManager::GetAllPluginInstances() const
{
    std::vector<PluginInstance_t> instances = m_uiInstances;
    instances.insert(instances.end(), m_toolInstances.begin(), m_toolInstances.end());
    return instances;
}

std::vector<PluginInstance_t> CClientPluginManager::GetStartPluginInstances() const
{
    std::vector<PluginInstance_t> instances;
    for (const PluginInstance_t& instance : GetAllPluginInstances()) {
        if (instance.bStart)
            instances.push_back(instance);
    }
    return instances;
}

void CClientPluginManager::AppendUIPluginList(std::vector<ModuleRecord_t>& records) const
{
    records.insert(records.end(), m_moduleRecords.begin(), m_moduleRecords.end());
}

void CClientPluginManager::StopMessageLoops()
{
    Common::CMessageLoopPoolForSDK::GetInstance()->Stop();
    Common::CMessageLoopForUI::GetInstance()->Stop();
}

void CClientPluginManager::NotifyLogicalPlugins(unsigned uCode)
{
    std::for_each(m_logicalPlugins.rbegin(), m_logicalPlugins.rend(),
                  [uCode](const auto& pPlugin) { pPlugin->NotifyPlugin(uCode); });
}

void CClientPluginManager::ReleaseUIPlugins()
{
    Release(m_uiInstances);
}

void CClientPluginManager::ReleaseToolPlugins()
{
    Release(m_toolInstances);
}

void CClientPluginManager::ReleaseModulePlugins()
{
    Release(m_moduleRecords);
}

void CClientPluginManager::ReleaseLogicalPlugins()
{
    std::for_each(m_logicalPlugins.rbegin(), m_logicalPlugins.rend(), [](const auto& pPlugin) { pPlugin->UnInitPlugin(); });
    for (auto& pPlugin : m_logicalPlugins)
        pPlugin.reset();
    m_logicalPlugins.clear();
}

} // namespace Corvane
