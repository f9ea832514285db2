#pragma once

#include <map>
#include <memory>
#include <string>

namespace WyPluginAPI {
class IClientPluginFactoryAPI;
class IClientUIPluginAPI;
} // namespace WyPluginAPI

namespace Vicore {

/// Loads UI plugins and plugin factories from the application folder.
class CPluginManager
{
public:
    CPluginManager();
    virtual ~CPluginManager();

    void Init();
    /// Deletes the factories.
    void UnInit();

    /// Loaded on first use; null when its library is missing.
    WyPluginAPI::IClientPluginFactoryAPI* FindClientPluginFactory(const std::string& strName);

protected:
    /// A new plugin, which the caller releases; null when the library is missing or is no UI plugin.
    WyPluginAPI::IClientUIPluginAPI* LoadPlugin(const std::string& strLibraryName) const;

private:
    std::string m_strFolder;
    std::map<std::string, std::unique_ptr<WyPluginAPI::IClientPluginFactoryAPI>> m_mapFactories;
};

} // namespace Vicore
