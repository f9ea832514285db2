#include "Corvane/Shell/CenterContainer.h"

#include "Corvane/Login/LoginUI.h"
#include "Corvane/Shell/CacheManager.h"
#include "Corvane/Shell/FacadeServices.h"
#include "Corvane/Shell/FolderCleanup.h"
#include "Corvane/Startup/ClientPluginManager.h"
#include "Corvane/Startup/StartParam.h"

namespace Corvane {

CCenterContainer::CCenterContainer() : m_pCacheManager(std::make_shared<CCacheManager>()) {}

CCenterContainer::~CCenterContainer() = default;

void CCenterContainer::LeaveCacheAlone()
{
    m_pCacheManager->Disown();
}

bool CCenterContainer::InitInstance()
{
    m_pPluginManager = std::make_unique<CClientPluginManager>();
    if (!m_pPluginManager->InitLogicalPlugins())
        return false;
    m_pInterfaceSetManager = std::make_unique<Vicore::CInterfaceSetManager>();
    for (WyPluginAPI::IPluginAPI* pPlugin : m_pPluginManager->GetLogicalPlugins())
        m_pInterfaceSetManager->AddAbstractResourceManager(pPlugin->GetResourceManager());
    FacadeServices::Attach(m_pInterfaceSetManager.get());
    ClearOldLogFiles();

    CLoginUI login;
    connect(&login, &CLoginUI::SignalLanguageChanged, this, &CCenterContainer::SignalLanguageChanged);
    login.SetVersionInfo(GetStartParamVersion(), GetStartParamVersionTag(), GetStartParamField4(),
                         GetStartParamProduct(), GetStartParamBuildNumber());
    if (login.Init(m_pInterfaceSetManager.get()) == 0)
        login.exec();
    login.UnInit();
    return false;
}

int CCenterContainer::UnInitInstance()
{
    CClientPluginManager::StopMessageLoops();
    FacadeServices::ReleaseModels();
    FacadeServices::Detach();
    if (m_pPluginManager) {
        m_pPluginManager->ReleaseUIPlugins();
        m_pPluginManager->ReleaseToolPlugins();
        m_pPluginManager->ReleaseLogicalPlugins();
    }
    return 0;
}

} // namespace Corvane
