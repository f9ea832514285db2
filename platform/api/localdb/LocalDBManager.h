#pragma once

#include "api/LogicalPlugin.h"
#include "api/localdb/LoginStore.h"

#include <string>
#include <vector>

namespace LocalDBLogical {

enum class MenuType_e { Module = 0, Config = 1 };

/// One entry of a widget's side navigation.
struct MenuInfo_t
{
    std::string strMenuRight; ///< empty when none is needed
    std::vector<std::string> vecIconPath;
    std::string strMenuName; ///< in the language that was asked for
    bool bHasChild = false;
    MenuType_e eMenuType = MenuType_e::Module;
    bool bDefault = false;
    /// The rights of the configuration entries that show while this entry is the current one.
    std::vector<std::string> vecConfigRight;
    std::string strWidgetClass;
    std::string strModuleId; ///< the page to show inside the widget
    std::string strWidgetId;

    // Configuration entries only
    std::string strEventTarget;  ///< when set, a click posts a plugin message and opens no module
    std::string strFunctionCode; ///< what the server must offer
};

struct MenuNode_t : MenuInfo_t
{
    std::vector<MenuNode_t> vecChildren;
};

/// The menus of the module widgets.
class IMenuStore
{
public:
    /// Never empty: a widget without a menu has one page, whose module id is the widget's id.
    virtual std::vector<MenuNode_t> GetMenuTree(const std::string& strWidgetId,
                                                const std::string& strLanguage) const = 0;
    /// The rights of which the widget needs one; empty when it needs none.
    virtual std::vector<std::string> GetRightCodes(const std::string& strWidgetId) const = 0;

protected:
    ~IMenuStore() = default;
};

enum class ModuleKind_e { NativeLibrary = 1, Described = 2 };
/// The home page's configuration tabs.
enum class PanelKind_e { Platform = 0, Application = 1, System = 2 };

/// A configuration module.
struct ModuleEntry_t
{
    std::string strWidgetName;
    /// A library's file name, or else what the plugin factory knows the module by.
    std::string strLocation;
    PanelKind_e ePanel = PanelKind_e::Application;
    ModuleKind_e eKind = ModuleKind_e::NativeLibrary;
    bool bStart = true;
};

class IModuleSource
{
public:
    /// Replaces the list's contents.
    virtual void FillModuleList(std::vector<ModuleEntry_t>& vecModules) const = 0;

protected:
    ~IModuleSource() = default;
};

/// What the client knows without a server. The manager owns what it hands out.
class ILocalDBManager : public WyPluginAPI::IAbstractResourceManager
{
public:
    virtual IMenuStore* GetMenuStore() = 0;
    virtual IModuleSource* GetModuleSource() = 0;
    virtual ILoginStore* GetLoginStore() = 0;
};

} // namespace LocalDBLogical
