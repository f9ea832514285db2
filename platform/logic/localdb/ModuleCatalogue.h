#pragma once

#include "api/localdb/LocalDBManager.h"

#include <json/value.h>

#include <map>

namespace Logic {

/// The menus, rights and configuration entries of the module widgets, from one file "<widget id>.json" each
/// (see docs/facade.md). The numbered instances of a widget share the file of the id without its number.
class CModuleCatalogue final : public LocalDBLogical::IMenuStore, public LocalDBLogical::IModuleSource
{
public:
    explicit CModuleCatalogue(const std::string& strFolder);

    std::vector<LocalDBLogical::MenuNode_t> GetMenuTree(const std::string& strWidgetId,
                                                        const std::string& strLanguage) const override;
    std::vector<std::string> GetRightCodes(const std::string& strWidgetId) const override;
    void FillModuleList(std::vector<LocalDBLogical::ModuleEntry_t>& vecModules) const override;

private:
    const Json::Value& Describe(const std::string& strWidgetId) const;

    std::map<std::string, Json::Value> m_descriptions;
};

} // namespace Logic
