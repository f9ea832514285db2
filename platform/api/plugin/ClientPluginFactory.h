#pragma once

#include "api/plugin/ClientUIPlugin.h"

#include <QWidget>

#include <optional>

namespace Vicore {
class CInterfaceSetManager;
}

namespace WyPluginAPI {

/// What the shell tells a web business widget.
enum class WebEvent_e { LoadPage = 50, CloseIntegratedWindow = 61, ClientClosing = 62, CloseDialog = 77 };

/// Shows a page of the management platform.
class IWebBusinessWidget : public QWidget
{
public:
    static constexpr auto ClassName = "WebBusinessModule::CWebBusinessWidget";

    using QWidget::QWidget;

    virtual void SetInterfaceSetManager(Vicore::CInterfaceSetManager* pManager) = 0;
    virtual void OnWebEvent(WebEvent_e eEvent, const QVariant& first = {}, const QVariant& second = {}) = 0;
    virtual void CallPageFunction(const QString& strName, const QVariant& value) = 0;
    /// Called before the widget is deleted.
    virtual void ClosePage() = 0;
};

/// Makes the widgets, and describes the modules, that have no plugin library of their own.
class IClientPluginFactoryAPI
{
public:
    virtual ~IClientPluginFactoryAPI() = default;

    virtual void InitFactory() = 0;
    /// Null for an unknown class.
    virtual IWebBusinessWidget* CreateWidget(const std::string& strClassName, QWidget* pParent) = 0;
    virtual std::optional<ModuleDescription_t> GetDescription(const std::string& strLocation,
                                                              Vicore::CInterfaceSetManager* pManager) = 0;
};

/// The factory's name; its library is "<name>.so".
inline constexpr auto PluginFactoryName = "PluginFactory";
/// The C function `IClientPluginFactoryAPI* ()` that the library exports. The caller deletes the factory.
inline constexpr auto PluginFactoryEntry = "CreatePluginFactory";

} // namespace WyPluginAPI
