/*
 * Wraps one resource manager per plugin and counts the initialised plugins, so that the first one
 * starts the sites and the main session and the last one stops them. The plugins also share a set
 * of managers, which FindManager searches.
 */
#include "logic/Plugin.h"

#include "logic/LogicThread.h"
#include "logic/Session.h"
#include "site/Sites.h"

#include <mutex>
#include <set>

namespace Logic {
namespace {

std::mutex g_managerMutex;
std::set<WyPluginAPI::IAbstractResourceManager*> g_managers;
int g_iInitialisedPlugins = 0;

void StartLogic()
{
    Site::CSites::Instance().StartAll();
    CSessions::Instance().Open();
}

void StopLogic()
{
    CLogicThread& thread = CLogicThread::Instance();
    // The order matters. Tasks already due finish while sessions and sites still exist, and the
    // second flush runs what closing has posted. Cancelling then drops the delayed tasks with the
    // objects they keep alive, and the last flush runs whatever their destruction posted.
    thread.Flush();
    CSessions::Instance().CloseAll();
    Site::CSites::Instance().StopAll();
    thread.Flush();
    thread.CancelDelayed();
    thread.Flush();
}

} // namespace

CPlugin::CPlugin(std::unique_ptr<WyPluginAPI::IAbstractResourceManager> pManager)
    : m_pManager(std::move(pManager)), m_pHooks(dynamic_cast<CManagerHooks*>(m_pManager.get()))
{}

CPlugin::~CPlugin()
{
    CPlugin::UnInitPlugin();
    const std::lock_guard lock(g_managerMutex);
    g_managers.erase(m_pManager.get());
}

std::string CPlugin::GetPluginName() const
{
    return m_pManager->GetResourceName();
}

void CPlugin::AddPluginInterface(WyPluginAPI::IAbstractResourceManager* pManager)
{
    const std::lock_guard lock(g_managerMutex);
    g_managers.insert(pManager);
}

bool CPlugin::InitPlugin()
{
    if (m_bInitialised)
        return true;
    m_bInitialised = true;
    if (g_iInitialisedPlugins++ == 0)
        StartLogic();
    return !m_pHooks || m_pHooks->Init();
}

void CPlugin::UnInitPlugin()
{
    // A second call does nothing, so the destructor can follow an explicit UnInitPlugin without
    // lowering the count twice.
    if (!std::exchange(m_bInitialised, false))
        return;
    // The hooks run while the sites and sessions are still there.
    if (m_pHooks)
        m_pHooks->UnInit();
    if (--g_iInitialisedPlugins == 0)
        StopLogic();
}

void CPlugin::NotifyPlugin(unsigned uSessionId)
{
    if (m_pHooks)
        m_pHooks->ReleaseSession(static_cast<int>(uSessionId));
}

WyPluginAPI::IAbstractResourceManager* CPlugin::GetResourceManager()
{
    return m_pManager.get();
}

std::vector<WyPluginAPI::IAbstractResourceManager*> CPlugin::Managers()
{
    const std::lock_guard lock(g_managerMutex);
    return {g_managers.begin(), g_managers.end()};
}

} // namespace Logic
