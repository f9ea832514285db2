#pragma once

#include <string>

namespace Common {

/// Loads a plugin's library. It stays loaded for the rest of the process, as objects and queued calls may use its code.
class CPluginLoader
{
public:
    explicit CPluginLoader(const std::string& path);

    /// Calls the library's C function `Plugin* entry()`; null when the library or the function is missing.
    template <class Plugin>
    Plugin* GetInstance(const char* entry) const
    {
        const auto create = reinterpret_cast<Plugin* (*)()>(Resolve(entry));
        return create ? create() : nullptr;
    }

private:
    void* Resolve(const char* symbol) const;

    void* m_pLibrary;
};

} // namespace Common
