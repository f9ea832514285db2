#pragma once

#include "api/plugin/ClientUIPlugin.h"
#include "pages/frame/Page.h"

#include <QPointer>

#include <memory>

namespace Pages {

/// Stands for one widget id before, while and after its page exists.
class CPageModule : public WyPluginAPI::IModule
{
public:
    /// Null unless the id has both a description and a page class.
    static std::unique_ptr<CPageModule> Create(const std::string& strWidgetId, Vicore::CInterfaceSetManager* pFacade);
    ~CPageModule() override;

    WyPluginAPI::ModuleDescription_t GetDescription() const override { return m_description; }
    QWidget* CreateWidget(QWidget* pParent, const QString& strName, const QString& strText,
                          const QVariant& value) override;
    void OnEvent(int iEvent, const QVariant& first, const QVariant& second) override;
    QVariant GetValue(int iQuery) const override;
    void OnSiteRemoved(int iSiteId) override;

private:
    CPageModule() = default;

    WyPluginAPI::ModuleDescription_t m_description;
    PageFactory m_factory;
    Vicore::CInterfaceSetManager* m_pFacade = nullptr;
    /// The page is made at the login and outlives its tab.
    bool m_bResident = false;
    QPointer<CPage> m_pPage;
    /// A closed page, until the event loop has deleted it.
    QPointer<CPage> m_pClosedPage;
};

} // namespace Pages
