#pragma once

#include "site/Store.h"

#include <functional>

namespace Logic {

/// Runs `work` as one transaction on an SQLite file of the local data folder, which is made when missing. Any thread
/// may call. A failure is logged and gives false.
bool WithLocalStore(const char* pszFileName, const char* pszSchema, const std::function<void(Site::CStore&)>& work);

} // namespace Logic
