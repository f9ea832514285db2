#pragma once

#include <QVariant>
#include <QWidget>

#include <functional>

class QBoxLayout;

namespace Vicore {
class CInterfaceSetManager;
}

namespace Pages {

struct PageContext_t
{
    Vicore::CInterfaceSetManager* pFacade = nullptr;
    /// With its number, where the module can be open several times.
    QString strWidgetId;
    QString strTitle;
};

/// The widget of a module's tab. docs/pages.md says how to add one.
class CPage : public QWidget
{
    Q_OBJECT

public:
    CPage(const PageContext_t& context, QWidget* parent);

    /// The tab is being opened, moved or turned to another entry of its menu. `strText` and `value` come from a jump.
    virtual void ShowPage(const QString& /*strModuleId*/, const QString& /*strText*/, const QVariant& /*value*/) {}
    /// A Vicore::PluginEvent.
    virtual void OnEvent(int /*iEvent*/, const QVariant& /*first*/, const QVariant& /*second*/) {}
    /// A Vicore::PluginValue; invalid when the page has no answer.
    virtual QVariant GetValue(int /*iQuery*/) const { return {}; }
    virtual void OnSiteRemoved(int /*iSessionId*/) {}

protected:
    Vicore::CInterfaceSetManager* Facade() const { return m_context.pFacade; }
    const QString& WidgetId() const { return m_context.strWidgetId; }

    /// The usual arrangement: the title with some controls at its right, and the body below.
    void LayOutWithHeading(QWidget* pBody, const QWidgetList& controls = {});

private:
    const PageContext_t m_context;
};

using PageFactory = std::function<CPage*(const PageContext_t& context, QWidget* parent)>;

bool RegisterPage(const std::string& strModuleName, PageFactory factory);
/// Empty for a module that has no page.
PageFactory FindPageFactory(const std::string& strModuleName);

} // namespace Pages

/// In the page's source file. The name is that of the module's description, without ".json".
#define MODULE_PAGE(Class, name)                                                                                       \
    [[maybe_unused]] static const bool registered##Class = Pages::RegisterPage(                                        \
        name, [](const Pages::PageContext_t& context, QWidget* parent) { return new Class(context, parent); });
