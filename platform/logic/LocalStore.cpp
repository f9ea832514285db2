/*
 * Opens a store file, applies its schema and runs the caller's work on it, one caller at a time.
 */
#include "logic/LocalStore.h"

#include "base/GlobalDataCenter.h"
#include "logic/Session.h"

namespace Logic {

bool WithLocalStore(const char* pszFileName, const char* pszSchema, const std::function<void(Site::CStore&)>& work)
{
    const auto openAndWork = [&] {
        Site::CStore store(Common::CGlobalDataCenter::GetInstance()->GetLocalDataDirPath_UTF8() + '/' + pszFileName);
        // Runs on every call, so the schema must tolerate tables that already exist.
        store.ExecuteScript(pszSchema);
        store.Transaction([&] { work(store); });
    };
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    return ResultOf(openAndWork) == ResultCode::Success;
}

} // namespace Logic
