#pragma once

#include <QColor>
#include <QString>
#include <QVariant>

#include <string>

class QWidget;

namespace WyPluginAPI {

class IAbstractResourceManager;

/// How a module presents itself on the home page and in the tab bar.
struct ModuleDescription_t
{
    std::string strWidgetId;
    std::string strRightCode;
    QString strTitle;
    QString strDetail;
    QString strTabIcon;
    QString strPicture;
    QColor topColor;
    QColor bottomColor;
    /// With more than one, the widget ids end in 1, 2, ... in place of the last character of the first.
    int iInstanceCount = 1;
};

/// One module page of a plugin. It exists before and after its widget does.
class IModule
{
public:
    virtual ~IModule() = default;

    virtual ModuleDescription_t GetDescription() const = 0;
    /// Gives the same widget again while it exists. `strText` and `value` say what a jump wants to see.
    virtual QWidget* CreateWidget(QWidget* pParent, const QString& strName, const QString& strText,
                                  const QVariant& value) = 0;
    /// Events of the shell and of the plugin message bus.
    virtual void OnEvent(int iEvent, const QVariant& first, const QVariant& second) = 0;
    /// An invalid value when the module has no answer to that query.
    virtual QVariant GetValue(int iQuery) const = 0;
    virtual void OnSiteRemoved(int iSiteId) = 0;
};

/// Hands out a plugin's modules, which it owns.
class IModuleProvider
{
public:
    virtual ~IModuleProvider() = default;

    /// Null until the module has been created.
    virtual IModule* FindModule(const std::string& strWidgetId) = 0;
    /// Null for an id that the plugin does not serve.
    virtual IModule* CreateModule(const std::string& strWidgetId) = 0;

    IModule* FindOrCreateModule(const std::string& strWidgetId)
    {
        IModule* pModule = FindModule(strWidgetId);
        return pModule ? pModule : CreateModule(strWidgetId);
    }
};

/// A user-interface, tool or configuration plugin. The calls come in the order in which they stand here.
class IClientUIPluginAPI
{
public:
    /// Receives the manager of every logical plugin.
    virtual void AddPluginInterface(IAbstractResourceManager* pManager) = 0;
    virtual bool InitPlugin() = 0;
    virtual void StartPlugin() = 0;
    virtual void SetWidgetName(const std::string& strWidgetName) = 0;
    virtual IModuleProvider* GetModuleProvider() = 0;
    virtual void UnInitPlugin() = 0;
    /// Deletes the plugin.
    virtual void ReleasePlugin() = 0;

protected:
    virtual ~IClientUIPluginAPI() = default;
};

/// The C function `IClientUIPluginAPI* ()` that such a library exports. Each call makes a new plugin, as one library
/// may serve several rows of the catalogue.
inline constexpr auto UIPluginEntry = "CreateUIPlugin";

} // namespace WyPluginAPI
