#pragma once

#include "api/localdb/LocalDBManager.h"
#include "logic/localdb/ModuleCatalogue.h"

namespace Logic {

class CLocalDBManager : public LocalDBLogical::ILocalDBManager
{
public:
    CLocalDBManager();

    std::string GetResourceName() const override { return WyPluginAPI::ResourceName::LocalDBManager; }
    LocalDBLogical::IMenuStore* GetMenuStore() override { return &m_modules; }
    LocalDBLogical::IModuleSource* GetModuleSource() override { return &m_modules; }

private:
    CModuleCatalogue m_modules;
};

} // namespace Logic
