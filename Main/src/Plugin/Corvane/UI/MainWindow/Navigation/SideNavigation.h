#pragma once

#include <QWidget>

#include <map>
#include <vector>

namespace WYGUI {
class WyMenu;
}

namespace Corvane {

class CNavigationItem;
class CNavigationLabel;
class CNavigationStretch;

struct NavigationItemInfo_t
{
    static constexpr int NoIndex = -1;

    int nIndex = NoIndex;
    int nParentIndex = NoIndex;
    int nLevel = 0;
    QString strName;
    QStringList listIcon;
    bool bHasChild = false;
    enum Type_e { Ordinary = 1, ProcessModule = 2 };
    /// A process-module entry becomes the current one without being checked.
    int nType = Ordinary;
    std::vector<NavigationItemInfo_t> vecChild;
    /// Set by the panel.
    CNavigationItem* pItem = nullptr;
    bool bConfig = false;
};

/// The menu at a container's left edge: module entries above, as an accordion, and configuration entries below.
/// Collapsed, it shows names and sub-entries on hover. It only displays, and reports clicks by index.
class CSideNavigation : public QWidget
{
    Q_OBJECT

public:
    explicit CSideNavigation(QWidget* parent = nullptr);

    // Entries. Unknown indexes are ignored.
    void AddModuleItem(const NavigationItemInfo_t& info);
    void AddConfigItem(const NavigationItemInfo_t& info);
    void Clear();
    /// A leaf becomes the current entry; a group opens or closes.
    void SelectItem(int iIndex);
    void SetItemVisible(int iIndex, bool bVisible);
    int CurrentIndex() const { return m_iCurrent; }
    bool IsConfigItem(int iIndex) const;
    bool HasChildren(int iIndex) const;

    // Width. The container animates it on SignalExtendViewVisible.
    void SetExpanded(bool bExpand, bool bOpenFirstGroup);
    bool IsExpanded() const { return m_bExpanded; }
    void CollapseGroups();
    void SetStretchEnabled(bool bEnabled);

signals:
    void SignalItemClicked(int index);
    void SignalExtendViewVisible(bool bShow);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// How an entry is added: at the top of an area, as a sub-entry, or among the configuration entries.
    enum class Place_e { TopModule, SubEntry, Config };

    const NavigationItemInfo_t* Find(int iIndex) const;
    CNavigationItem* AddItem(NavigationItemInfo_t info, QWidget* pArea, Place_e ePlace);
    void DeleteEntry(const NavigationItemInfo_t& entry);
    void SelectLeaf(const NavigationItemInfo_t& leaf);
    void SetOnlyOpenGroup(const NavigationItemInfo_t& group, bool bOpen);

    void OnBtnStretchClieked();
    void OnItemClicked(int index);
    void OnItemEnter(int index);
    void OnItemLeave(int index);
    void OnMenuLeave();
    void OnMenuClicked();
    void ShowName(const QString& strName, const QPoint& corner, QWidget* pButton);
    void ShowSubEntries(const NavigationItemInfo_t& group, const QPoint& corner);
    void FillMenu(WYGUI::WyMenu& menu, const NavigationItemInfo_t& group, bool bTopMenu);

    CNavigationStretch* m_pStretch;
    QWidget* m_pModuleArea;
    QWidget* m_pConfigArea;
    CNavigationLabel* m_pName;
    WYGUI::WyMenu* m_pMenu;
    std::map<int, NavigationItemInfo_t> m_items;
    int m_iCurrent = NavigationItemInfo_t::NoIndex;
    int m_iHovered = NavigationItemInfo_t::NoIndex;
    bool m_bExpanded = false;
};

} // namespace Corvane
