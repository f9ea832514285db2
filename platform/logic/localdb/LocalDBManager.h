#pragma once

#include "api/localdb/LocalDBManager.h"
#include "logic/localdb/LoginStore.h"
#include "logic/localdb/ModuleCatalogue.h"

namespace Logic {

class CLocalDBManager : public LocalDBLogical::ILocalDBManager
{
public:
    CLocalDBManager();

    std::string GetResourceName() const override { return WyPluginAPI::ResourceName::LocalDBManager; }
    LocalDBLogical::IMenuStore* GetMenuStore() override { return &m_modules; }
    LocalDBLogical::IModuleSource* GetModuleSource() override { return &m_modules; }
    LocalDBLogical::ILoginStore* GetLoginStore() override { return &m_logins; }

private:
    CModuleCatalogue m_modules;
    LocalDBLogical::CLoginStore m_logins;
};

} // namespace Logic
