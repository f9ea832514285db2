#pragma once

#include "api/plugin/ClientUIPlugin.h"

#include <memory>

namespace Pages {

/// The plugin behind one row of the catalogue. All rows share their modules, because the shell looks a configuration
/// module up through whichever plugin comes first.
class CPagePlugin : public WyPluginAPI::IClientUIPluginAPI, public WyPluginAPI::IModuleProvider
{
public:
    CPagePlugin();

    void AddPluginInterface(WyPluginAPI::IAbstractResourceManager* pManager) override;
    bool InitPlugin() override { return true; }
    void StartPlugin() override {}
    void SetWidgetName(const std::string& strWidgetName) override;
    WyPluginAPI::IModuleProvider* GetModuleProvider() override { return this; }
    void UnInitPlugin() override;
    void ReleasePlugin() override { delete this; }

    WyPluginAPI::IModule* FindModule(const std::string& strWidgetId) override;
    WyPluginAPI::IModule* CreateModule(const std::string& strWidgetId) override;

private:
    struct Shared_t;

    ~CPagePlugin() override;

    std::shared_ptr<Shared_t> m_pShared;
    std::string m_strWidgetName;
};

} // namespace Pages
