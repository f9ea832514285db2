#include "logic/localdb/LocalDBManager.h"

#include "base/GlobalDataCenter.h"

namespace Logic {

CLocalDBManager::CLocalDBManager()
    : m_modules(Common::CGlobalDataCenter::GetInstance()->GetCurrentDirPath_UTF8() + "/Modules")
{}

} // namespace Logic
