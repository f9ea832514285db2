#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define CORVANE_LEAK_CHECKER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CORVANE_LEAK_CHECKER 1
#endif
#endif

#ifdef CORVANE_LEAK_CHECKER
#include <dlfcn.h>
#include <link.h>

#include <string>
#include <string_view>
#include <vector>
#endif

namespace Common {

/// Call once the application object has made its shared GL context. In builds with the leak checker, this keeps
/// Mesa's GL drivers (such as dri/swrast_dri.so) loaded until the process ends; elsewhere it does nothing.
///
/// Closing the X connection at exit unloads the driver, and with it the only pointer to what its one-time set-up
/// allocated: the leak checker then reports those 128 bytes in every process, from frames that it can no longer name
/// and so cannot suppress. While the driver stays loaded, that memory stays reachable.
inline void KeepGraphicsDriversLoaded()
{
#ifdef CORVANE_LEAK_CHECKER
    std::vector<std::string> fileNames;
    dl_iterate_phdr(
        [](dl_phdr_info* pInfo, std::size_t /*size*/, void* pData) {
            constexpr std::string_view DriverSuffix = "_dri.so";
            const std::string_view fileName = pInfo->dlpi_name ? pInfo->dlpi_name : "";
            if (fileName.size() > DriverSuffix.size()
                && fileName.substr(fileName.size() - DriverSuffix.size()) == DriverSuffix)
                static_cast<std::vector<std::string>*>(pData)->emplace_back(fileName);
            return 0;
        },
        &fileNames);

    // Not from inside the walk, which holds the loader's lock. The new reference is never given back, on purpose.
    for (const std::string& strFileName : fileNames)
        dlopen(strFileName.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

} // namespace Common
