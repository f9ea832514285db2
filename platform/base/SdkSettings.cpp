/*
 * Keeps one settings record per library behind a shared mutex: readers get a copy, writers edit
 * the record in place.
 */
#include "base/SdkSettings.h"

#include <map>
#include <mutex>

namespace Common {
namespace {

std::mutex g_mutex;
std::map<SdkLibrary_e, SdkSettings_t> g_settings;

} // namespace

SdkSettings_t GetSdkSettings(SdkLibrary_e eLibrary)
{
    const std::lock_guard lock(g_mutex);
    return g_settings[eLibrary];
}

void ChangeSdkSettings(SdkLibrary_e eLibrary, const std::function<void(SdkSettings_t&)>& change)
{
    // The callback runs under this lock, so it must not call GetSdkSettings or ChangeSdkSettings
    // itself.
    const std::lock_guard lock(g_mutex);
    change(g_settings[eLibrary]);
}

} // namespace Common
