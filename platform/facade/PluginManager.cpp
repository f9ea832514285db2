/*
 * Builds library paths from the folder that Init stores, so Init must come before any load.
 */
#include "facade/PluginManager.h"

#include "api/plugin/ClientPluginFactory.h"
#include "base/GlobalDataCenter.h"
#include "base/PluginLoader.h"

namespace Vicore {

using namespace WyPluginAPI;

CPluginManager::CPluginManager() = default;
// Defined here because deleting the factories needs their complete type, which the header only
// declares.
CPluginManager::~CPluginManager() = default;

void CPluginManager::Init()
{
    m_strFolder = Common::CGlobalDataCenter::GetInstance()->GetCurrentDirPath_UTF8();
}

void CPluginManager::UnInit()
{
    m_mapFactories.clear();
}

IClientPluginFactoryAPI* CPluginManager::FindClientPluginFactory(const std::string& strName)
{
    // Indexing adds an empty entry for a new name; if loading fails it stays null, and the next
    // call tries again. The map owns the factory, so the returned pointer is invalid after UnInit.
    std::unique_ptr<IClientPluginFactoryAPI>& pFactory = m_mapFactories[strName];
    if (!pFactory) {
        const Common::CPluginLoader loader(m_strFolder + '/' + strName + ".so");
        pFactory.reset(loader.GetInstance<IClientPluginFactoryAPI>(PluginFactoryEntry));
    }
    return pFactory.get();
}

IClientUIPluginAPI* CPluginManager::LoadPlugin(const std::string& strLibraryName) const
{
    return Common::CPluginLoader(m_strFolder + '/' + strLibraryName).GetInstance<IClientUIPluginAPI>(UIPluginEntry);
}

} // namespace Vicore
