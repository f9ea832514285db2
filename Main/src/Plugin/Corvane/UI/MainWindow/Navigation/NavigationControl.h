#pragma once

#include "api/localdb/LocalDBManager.h"

#include <QObject>

#include <map>

namespace Vicore {
class CInterfaceSetManager;
}

namespace Corvane {

class CNavigationWidget;
struct NavigationItemInfo_t;

/// Fills a side panel from the menu of a module widget, and turns its clicks into requests to open a page.
/// Entries are numbered in pre-order, from 0.
class CNavigationControl : public QObject
{
    Q_OBJECT

public:
    CNavigationControl(QObject* parent, Vicore::CInterfaceSetManager* pManager, CNavigationWidget* pPanel);

    void LoadNavigation(const QString& strWidgetId, const QString& strModuleId);
    /// Hides the entries that the user may not see, and leaves the current page if it is one of them.
    void ApplyMenuRights();
    bool HasMultipleItems() const { return m_entries.size() > 1; }
    /// The page last chosen in that widget, or else its default one.
    QString GetModuleId(const QString& strWidgetId) const;

signals:
    void SignalOpenModule(const QString& strWidgetId);
    void SignalOpenProcessModule(const QString& strWidgetId, const QString& strModuleId);

private:
    std::vector<LocalDBLogical::MenuNode_t> ReadMenu(const QString& strWidgetId) const;
    void BuildEntries(const QString& strWidgetId);
    void AddNode(const LocalDBLogical::MenuNode_t& node, NavigationItemInfo_t* pParent, int& iIndex, int iLevel);
    bool IsOffered(const LocalDBLogical::MenuInfo_t& entry) const;
    void SelectByModule(const QString& strWidgetId, const QString& strModuleId);
    void ShowConfigItemsOf(const LocalDBLogical::MenuInfo_t& current);

    void OnItemClicked(int iTabIndex, bool bConfig);
    void OpenModuleItem(int iIndex);
    void OpenConfigItem(int iIndex);

    Vicore::CInterfaceSetManager* const m_pManager;
    CNavigationWidget* const m_pPanel;
    QString m_strWidgetId;
    QString m_strModuleId;
    std::map<int, LocalDBLogical::MenuInfo_t> m_entries;
};

} // namespace Corvane
