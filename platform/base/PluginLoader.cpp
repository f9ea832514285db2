/*
 * Binds all of a library's symbols when it is opened, so an unresolved one fails in the
 * constructor, with a logged reason, and not during a later call.
 */
#include "base/PluginLoader.h"

#include "base/Log.h"

#include <dlfcn.h>

namespace Common {

CPluginLoader::CPluginLoader(const std::string& path) : m_pLibrary(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL))
{
    if (!m_pLibrary)
        KLOG_ERROR("%s", dlerror());
}

void* CPluginLoader::Resolve(const char* symbol) const
{
    return m_pLibrary ? dlsym(m_pLibrary, symbol) : nullptr;
}

} // namespace Common
