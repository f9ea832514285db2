#pragma once

#include "api/LogicalPlugin.h"

#include <memory>
#include <string>
#include <vector>

namespace Logic {

/// A second base for the managers that need more than their sessions' services.
class CManagerHooks
{
public:
    virtual bool Init() { return true; }
    virtual void UnInit() {}
    virtual void ReleaseSession(int /*iSessionId*/) {}

protected:
    ~CManagerHooks() = default;
};

/// The logical plugin in front of one manager. The sites and the main session exist from the first plugin's
/// InitPlugin to the last one's UnInitPlugin.
class CPlugin : public WyPluginAPI::IPluginAPI
{
public:
    explicit CPlugin(std::unique_ptr<WyPluginAPI::IAbstractResourceManager> pManager);
    ~CPlugin() override;

    std::string GetPluginName() const override;
    void AddPluginInterface(WyPluginAPI::IAbstractResourceManager* pManager) override;
    bool InitPlugin() override;
    void UnInitPlugin() override;
    void NotifyPlugin(unsigned uSessionId) override;
    WyPluginAPI::IAbstractResourceManager* GetResourceManager() override;

    /// The managers that the plugins have been introduced to.
    static std::vector<WyPluginAPI::IAbstractResourceManager*> Managers();

private:
    const std::unique_ptr<WyPluginAPI::IAbstractResourceManager> m_pManager;
    CManagerHooks* const m_pHooks;
    bool m_bInitialised = false;
};

/// Another plugin's manager; null when that plugin is not loaded.
template <class Interface>
Interface* FindManager()
{
    for (WyPluginAPI::IAbstractResourceManager* pManager : CPlugin::Managers()) {
        if (auto* pWanted = dynamic_cast<Interface*>(pManager))
            return pWanted;
    }
    return nullptr;
}

} // namespace Logic

/// The whole of a plugin library: hands out one object of the manager class.
#define LOGICAL_PLUGIN(Manager)                                                                                        \
    extern "C" WyPluginAPI::IPluginAPI* CreateLogicalPlugin()                                                          \
    {                                                                                                                  \
        return new Logic::CPlugin(std::make_unique<Manager>());                                                        \
    }
