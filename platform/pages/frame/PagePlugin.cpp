#include "pages/frame/PagePlugin.h"

#include "facade/InterfaceSetManager.h"
#include "pages/frame/PageModule.h"

#include <map>
#include <set>

namespace Pages {

struct CPagePlugin::Shared_t
{
    std::set<WyPluginAPI::IAbstractResourceManager*> managers;
    Vicore::CInterfaceSetManager facade;
    std::map<std::string, std::unique_ptr<CPageModule>> modules;
};

CPagePlugin::CPagePlugin()
{
    static std::weak_ptr<Shared_t> current;
    m_pShared = current.lock();
    if (!m_pShared)
        current = m_pShared = std::make_shared<Shared_t>();
}

CPagePlugin::~CPagePlugin() = default;

void CPagePlugin::AddPluginInterface(WyPluginAPI::IAbstractResourceManager* pManager)
{
    if (m_pShared->managers.insert(pManager).second)
        m_pShared->facade.AddAbstractResourceManager(pManager);
}

void CPagePlugin::SetWidgetName(const std::string& strWidgetName)
{
    m_strWidgetName = strWidgetName;
}

void CPagePlugin::UnInitPlugin()
{
    // The other numbers of a module go with the first. They leave the map before their pages can ask for them.
    const std::string strStem = m_strWidgetName.substr(0, m_strWidgetName.find_last_not_of("0123456789") + 1);
    auto& modules = m_pShared->modules;
    for (auto module = modules.lower_bound(strStem); module != modules.end() && module->first.rfind(strStem, 0) == 0;
         module = modules.lower_bound(strStem))
        modules.extract(module);
}

WyPluginAPI::IModule* CPagePlugin::FindModule(const std::string& strWidgetId)
{
    const auto position = m_pShared->modules.find(strWidgetId);
    return position == m_pShared->modules.end() ? nullptr : position->second.get();
}

WyPluginAPI::IModule* CPagePlugin::CreateModule(const std::string& strWidgetId)
{
    std::unique_ptr<CPageModule> pModule = CPageModule::Create(strWidgetId, &m_pShared->facade);
    return pModule ? m_pShared->modules.try_emplace(strWidgetId, std::move(pModule)).first->second.get() : nullptr;
}

} // namespace Pages
