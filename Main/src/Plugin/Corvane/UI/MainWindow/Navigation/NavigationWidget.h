#pragma once

#include "Corvane/MainWindow/Navigation/SideNavigation.h"

namespace Corvane {

/// The side panel as a container places it: it opens by itself at first, when the window has room for that, and
/// tells of each click whether it chose a configuration entry.
class CNavigationWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int MinExpandedWindowWidth = 1281;

    explicit CNavigationWidget(QWidget* parent);

    // The panel's entries. Unknown indexes are ignored.
    void AddModuleItem(const NavigationItemInfo_t& info);
    void AddConfigItem(const NavigationItemInfo_t& info);
    void Clear();
    void SelectItem(int iIndex);
    void SetItemVisible(int iIndex, bool bVisible);
    int CurrentIndex() const;
    bool IsConfigItem(int iIndex) const;
    bool HasChildren(int iIndex) const;
    bool IsExpanded() const;

    /// A window that is not wide enough keeps the panel collapsed.
    void SetCompactScreen(bool bWideEnough);

signals:
    void SignalItemClicked(int iTabIndex, bool bConfig);
    void SignalExtendViewVisible(bool bShow);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnTabIndexChanged(int iTabIndex);

    CSideNavigation* m_pPanel;
    bool m_bFirstShow = true;
};

} // namespace Corvane
