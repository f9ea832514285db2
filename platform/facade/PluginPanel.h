#pragma once

#include "api/plugin/ClientUIPlugin.h"

#include <QIcon>
#include <QWidget>

#include <optional>
#include <vector>

namespace Vicore {

class CInterfaceSetManager;

/// A configuration module that a panel may offer.
struct WidgetInfo
{
    std::string strName;
    /// A LocalDBLogical::PanelKind_e.
    int iKind = 0;
    WyPluginAPI::ModuleDescription_t description;
};

struct PluginTab
{
    QIcon icon;
    QString strId;
    QString strName;
    QString strRightCode;
};

/// Tiles in as many columns as fit. A click asks the shell to open the tile's module.
class CPluginPanel : public QWidget
{
    Q_OBJECT

public:
    static constexpr int TabWidth = 138;

    explicit CPluginPanel(QWidget* pParent = nullptr);

    void AddPanelTab(const std::vector<PluginTab>& vecTabs);
    void RemoveAllTab();

protected:
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    void ReLayout();

    std::vector<QWidget*> m_vecTiles;
};

/// Base of a page of plugin panels: it knows which of its modules the user may open.
class CBasePanel : public QWidget
{
    Q_OBJECT

protected:
    CBasePanel(CInterfaceSetManager* pFacade, QWidget* pParent) : QWidget(pParent), m_pFacade(pFacade) {}

    CInterfaceSetManager* Facade() const { return m_pFacade; }
    void AddWidget(const WidgetInfo& info) { m_vecWidgets.push_back(info); }
    std::vector<WidgetInfo> GetRightWidgetInfo() const;
    /// Has the shell close the modules that the user may no longer open.
    void UpdateMenuRight() const;
    static PluginTab CreatePluginTab(const WidgetInfo& info);

private:
    bool IsGranted(const WidgetInfo& info) const;

    CInterfaceSetManager* const m_pFacade;
    std::vector<WidgetInfo> m_vecWidgets;
};

} // namespace Vicore
