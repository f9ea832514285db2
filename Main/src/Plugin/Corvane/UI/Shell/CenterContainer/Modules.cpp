#include "Corvane/Shell/CenterContainer.h"

#include "Corvane/MainWindow/MainContainer.h"
#include "Corvane/Shell/WidgetIds.h"
#include "Corvane/Startup/ClientPluginManager.h"
#include "api/MenuRight.h"
#include "api/localdb/LocalDBManager.h"
#include "api/plugin/ClientUIPlugin.h"
#include "base/Log.h"
#include "facade/events/EntranceEventCenter.h"
#include "widgets/WyMessageNotify.h"

using namespace WyPluginAPI;
namespace PluginEvent = Vicore::PluginEvent;

namespace Corvane {
namespace {

IModuleProvider* ProviderOf(IClientUIPluginAPI* pPlugin)
{
    return pPlugin ? pPlugin->GetModuleProvider() : nullptr;
}

/// The widget name and provider of every UI, tool and configuration plugin, in this order.
std::vector<std::pair<std::string, IModuleProvider*>> ListProviders(const CClientPluginManager* pManager)
{
    std::vector<std::pair<std::string, IModuleProvider*>> providers;
    const auto add = [&](const auto& entries) {
        for (const auto& entry : entries) {
            if (IModuleProvider* pProvider = ProviderOf(entry.pPlugin))
                providers.emplace_back(entry.strWidgetName, pProvider);
        }
    };
    if (pManager) {
        add(pManager->GetAllPluginInstances());
        add(pManager->GetUIPluginList());
    }
    return providers;
}

} // namespace

// Finding modules

IModule* CCenterContainer::FindModuleInterface(const QString& strWidgetId) const
{
    for (const auto& [strName, pProvider] : ListProviders(m_pPluginManager.get())) {
        if (IModule* pModule = pProvider->FindModule(strWidgetId.toStdString()))
            return pModule;
    }
    return nullptr;
}

IModule* CCenterContainer::FindOrCreateModule(const QString& strWidgetId) const
{
    const std::string strId = strWidgetId.toStdString();
    IModuleProvider* pProvider = m_pPluginManager ? ProviderOf(m_pPluginManager->FindPluginOfWidget(strId)) : nullptr;
    return pProvider ? pProvider->FindOrCreateModule(strId) : nullptr;
}

std::vector<IModule*> CCenterContainer::CollectModuleInterfaces() const
{
    std::vector<IModule*> modules;
    for (const auto& [strName, pProvider] : ListProviders(m_pPluginManager.get())) {
        IModule* pFirst = pProvider->FindModule(strName);
        if (!pFirst)
            continue;
        modules.push_back(pFirst);

        const ModuleDescription_t description = pFirst->GetDescription();
        const std::string strBase = description.strWidgetId.substr(0, description.strWidgetId.size() - 1);
        for (int iNumber = 2; iNumber <= description.iInstanceCount; ++iNumber) {
            if (IModule* pFurther = pProvider->FindModule(strBase + std::to_string(iNumber)))
                modules.push_back(pFurther);
        }
    }
    return modules;
}

bool CCenterContainer::CreateAppModuleCtrl()
{
    if (!m_pPluginManager || !m_pMainContainer)
        return false;
    for (const PluginInstance_t& instance : m_pPluginManager->GetAllPluginInstances())
        m_pMainContainer->AddModuleCard(instance);
    m_pMainContainer->CreateConfigCard(m_pPluginManager.get());
    m_pMainContainer->UpdateHomePageRights();
    CreateAppModuleTabs();
    return true;
}

/// These modules work from the login on, whether or not they are ever shown.
void CCenterContainer::CreateAppModuleTabs()
{
    for (const PluginInstance_t& instance : m_pPluginManager->GetStartPluginInstances()) {
        const QString strWidgetId = QString::fromStdString(instance.strWidgetName);
        IModule* pModule = FindOrCreateModule(strWidgetId);
        if (!pModule)
            continue;
        if (QWidget* pWidget =
                pModule->CreateWidget(m_pMainContainer, m_pMainContainer->GetWidgetName(strWidgetId), {}, {}))
            pWidget->hide();
    }
}

// Opening modules

void CCenterContainer::OpenModule(const ModuleRequest_t& request, CSignalContainer* pContainer)
{
    if (m_bExiting || ShowModuleInContainer(request.strWidgetId, request.strName, request.bActivate) || !pContainer)
        return;
    IModule* pModule = FindOrCreateModule(request.strWidgetId);
    if (!pModule)
        return;

    if (!HasLocalModuleRecord(request.strName))
        WYGUI::WyMessageNotify::Instance().ShowLoadingWaitUI(true, pContainer->geometry());
    OpenWidgetFromContainer(pContainer, *pModule, request, false);
    WYGUI::WyMessageNotify::Instance().ShowLoadingWaitUI(false);
}

void CCenterContainer::OpenModuleWithData(const QString& strWidgetId, const QString& strName, const QString& strText,
                                          const QVariant& vtValue, CSignalContainer* pContainer)
{
    OpenModule({strWidgetId, strName, true, strText, vtValue}, pContainer);
}

void CCenterContainer::OpenModuleWithValue(const QString& strWidgetId, const QString& strName, const QVariant& vtValue,
                                           bool bActivate, CSignalContainer* pContainer)
{
    OpenModule({strWidgetId, strName, bActivate, {}, vtValue}, pContainer);
}

void CCenterContainer::OpenMonitorCenterModule(const QString& strWidgetId, const QString& strName,
                                               const std::optional<QString>& tipText, bool bActivate,
                                               CSignalContainer* pContainer)
{
    OpenModule({strWidgetId, strName, bActivate, {}, {}, tipText, tipText.has_value()}, pContainer);
}

void CCenterContainer::OpenModuleInContainer(const QString& strWidgetId, CSignalContainer* pContainer)
{
    if (pContainer)
        OpenModule({strWidgetId, pContainer->GetWidgetName(strWidgetId)}, pContainer);
}

/// False when the module is open nowhere.
bool CCenterContainer::ShowModuleInContainer(const QString& strWidgetId, const QString& strName, bool bActivate)
{
    for (CSignalContainer* pContainer : Containers()) {
        if (!pContainer->HasWidget(strWidgetId))
            continue;
        if (bActivate) {
            if (!pContainer->HasWidgetName(strName))
                AddModuleToContainer(strWidgetId, pContainer, strName);
            pContainer->SetCurrentWidget(strWidgetId);
            pContainer->show();
            pContainer->raise();
        }
        return true;
    }
    return false;
}

/// For a module that exists already. A tab that has been moved keeps its `title`.
void CCenterContainer::AddModuleToContainer(const QString& strWidgetId, CSignalContainer* pContainer,
                                            const QString& strName, const std::optional<QString>& title)
{
    IModule* pModule = FindModuleInterface(strWidgetId);
    if (!pModule)
        return;
    ModuleRequest_t request{strWidgetId, strName.isEmpty() ? pContainer->GetWidgetName(strWidgetId) : strName};
    request.customTitle = title;
    request.bMonitorCenterTab = strWidgetId.contains(WidgetId::MonitorCenter);
    OpenWidgetFromContainer(pContainer, *pModule, request, title.has_value());
}

void CCenterContainer::OpenWidgetFromContainer(CSignalContainer* pContainer, IModule& module,
                                               const ModuleRequest_t& request, bool bMoved)
{
    QWidget* pWidget = module.CreateWidget(pContainer, request.strName, request.strText, request.vtValue);
    if (!pWidget)
        return;

    const ModuleDescription_t description = module.GetDescription();
    KLOG_INFO("Open Widget[%s] Start", qUtf8Printable(request.strWidgetId));
    // A page that is on show stays there: its window would not show it a second time.
    if (!pContainer->HasWidget(request.strWidgetId)) {
        pWidget->hide();
        pWidget->setParent(pContainer);
    }
    pContainer->OpenWidget(pWidget, request.strWidgetId, request.strName,
                           request.customTitle.value_or(description.strTitle),
                           m_pPluginManager->IsModuleWidget(request.strWidgetId.toStdString()), description.strTabIcon,
                           request.bMonitorCenterTab);
    KLOG_INFO("Open Widget[%s] End", qUtf8Printable(request.strWidgetId));

    NotifyPluginEnabled(module, bMoved);
}

void CCenterContainer::NotifyPluginEnabled(Module& module, bool bMoved)
{
    module.OnEvent(PluginEvent::ModuleShown, QString::fromStdString(module.GetDescription().strWidgetId), bMoved);
    UpdateSluiceNotify();
}

bool CCenterContainer::HasModuleRight(const QString& strCode) const
{
    const auto pLoginManager = LoginManager();
    return pLoginManager
           && (strCode == MenuRight::DownloadCenter || strCode == MenuRight::LocalSettings
               || pLoginManager->HasMenuRight(strCode.toStdString()));
}

bool CCenterContainer::HasLocalModuleRecord(const QString& strName) const
{
    LocalDBLogical::ILocalDBManager* pLocalDB = m_pInterfaceSetManager->GetLocalDBManager();
    std::vector<LocalDBLogical::ModuleEntry_t> entries;
    if (pLocalDB) {
        if (auto pSource = pLocalDB->GetModuleSource())
            pSource->FillModuleList(entries);
    }
    return std::any_of(entries.begin(), entries.end(), [&](const LocalDBLogical::ModuleEntry_t& entry) {
        return entry.strWidgetName == strName.toStdString() && !entry.strLocation.empty();
    });
}

// Talking to modules

bool CCenterContainer::QueryModuleState(const QString& strWidgetId, int iQuery) const
{
    const IModule* pModule = FindModuleInterface(strWidgetId);
    return pModule && pModule->GetValue(iQuery).toBool();
}

void CCenterContainer::NotifyModule(const QString& strWidgetId, int iEvent, const QVariant& vtFirst,
                                    const QVariant& vtSecond)
{
    if (IModule* pModule = FindModuleInterface(strWidgetId))
        pModule->OnEvent(iEvent, vtFirst, vtSecond);
}

void CCenterContainer::NotifyAllModules(const Vicore::PluginMsg_Param& message)
{
    for (IModule* pModule : CollectModuleInterfaces())
        pModule->OnEvent(message.iEventType, message.vtFirst, message.vtSecond);
}

/// During an exit the module also learns where its window was, so that it can be restored.
void CCenterContainer::NotifyPluginClose(CSignalContainer* pContainer, const QString& strWidgetId)
{
    QString strWindowState;
    if (m_bExiting) {
        strWindowState = QStringLiteral("%1:%2:%3:%4")
                             .arg(pContainer->IsMaximized())
                             .arg(pContainer == m_pMainContainer)
                             .arg(pContainer->x())
                             .arg(pContainer->y());
    }
    NotifyModule(strWidgetId, PluginEvent::SaveState, strWidgetId, strWindowState);
    KLOG_INFO("PLUGIN_CLOSE param1: %s, param2: %s", qUtf8Printable(strWindowState), qUtf8Printable(strWidgetId));
}

void CCenterContainer::NotifyPluginMinimized(const QString& strWidgetId)
{
    NotifyModule(strWidgetId, PluginEvent::WindowMinimized, strWidgetId, QString());
}

void CCenterContainer::NotifyPluginGetPreviewPicture(const QString& strWidgetId)
{
    NotifyModule(strWidgetId, PluginEvent::PreviewPictureWanted, strWidgetId, QString());
}

void CCenterContainer::NotifyPluginMaximizedOrRestore(const QString& strWidgetId, bool bMax)
{
    NotifyModule(strWidgetId, PluginEvent::WindowMaximized, strWidgetId, bMax);
}

/// The results of opening a barrier are announced only while a page that can open one is at hand.
void CCenterContainer::UpdateSluiceNotify()
{
    const QList<CSignalContainer*> containers = Containers();
    const bool bWanted = std::any_of(containers.begin(), containers.end(), [](CSignalContainer* pContainer) {
        return pContainer->GetCurrentWidgetId().contains(WidgetId::MonitorCenter)
               || pContainer->HasWidget(WidgetId::EntranceCenter);
    });
    Vicore::CEntranceEventCenterManager::Instance().GetEventCenter()->SetEnableNotifyOpenSluiceResult(bWanted);
}

} // namespace Corvane
