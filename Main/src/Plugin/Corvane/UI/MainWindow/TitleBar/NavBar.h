#pragma once

#include <QMap>
#include <QPointer>
#include <QWidget>

#include <vector>

class QAction;
class QMenu;

namespace WindowModule {
class CBaseWndMenu;
}

namespace Corvane {

class CNavButton;

inline constexpr auto HomePageId = "Homepage";

struct NavButtonInfo_t
{
    QString strWidgetId;
    /// The module id of the page that the widget shows.
    QString strName;
    CNavButton* pButton = nullptr;
    QPointer<QWidget> pWidget;
    /// Where the tab belongs; a dragged one is elsewhere.
    int iX = 0;
    bool bConfig = false;

    bool IsHome() const { return strWidgetId == HomePageId; }
};

/// The strip of module tabs: Home first, then the newest. Tabs that do not fit go into a menu. The bar only reports
/// what the user asks for, and changes its tabs when it is told to.
class CNavBar : public QWidget
{
    Q_OBJECT

public:
    static constexpr auto DragFormat = "CNavBar/Drag-button";

    struct AdjacentWidgets_t
    {
        QWidget* pWidget = nullptr;
        QWidget* pNext = nullptr;
        QWidget* pPrevious = nullptr;
    };

    explicit CNavBar(QWidget* parent = nullptr);

    /// For an id that has a tab, only the name and the widget are replaced.
    void AddButton(const QString& strWidgetId, const QString& strName, const QString& strText, QWidget* pWidget,
                   bool bConfig, const QString& strIconPath, bool bUseCustomName);
    void RemoveButton(const QString& strWidgetId);
    void RemoveAllButtons();
    void SetCurrentButton(const QString& strWidgetId);
    void SetCurrentWidget(const QWidget* pWidget);
    void HideEditors();

    QString GetCurrentWidgetId() const;
    QWidget* GetWidgetById(const QString& strWidgetId) const;
    bool GetWidgetInfo(const QWidget* pWidget, QString& strWidgetId, QString& strName) const;
    AdjacentWidgets_t GetAdjacentWidgets(const QString& strWidgetId) const;
    /// The text and the widget of every tab, by widget id.
    QMap<QString, QPair<QString, QWidget*>> GetAllWidgets() const;
    bool HasWidgetId(const QString& strWidgetId) const { return IndexOf(strWidgetId) >= 0; }
    bool HasWidgetName(const QString& strName) const;

signals:
    void SignalOpenWidgetEvent(const QString& strWidgetId);
    void SignalCloseWidgetEvent(const QString& strWidgetId);
    /// `strName` is the tab's text; `pDstTarget` the container that it was dropped on, or null.
    void SignalDragOutWidgetEvent(const QString& strWidgetId, const QString& strName, void* pDstTarget);
    void SignalGetPreSelectedItemEvent();
    void SignalTabNameChanged(const QString& strWidgetId, const QString& strName, bool bUseCustomName);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // NavBar.cpp
    int Count() const { return static_cast<int>(m_tabs.size()); }
    /// -1 when there is no such tab.
    int IndexOf(const QString& strWidgetId) const;
    int FirstMovableIndex() const;
    CNavButton* CreateButton(const QString& strWidgetId, const QString& strText, bool bConfig,
                             const QString& strIconPath);
    void ConnectButton(CNavButton* pButton, const QString& strWidgetId);
    void LayOut();
    /// The tabs that did not fit, by their widget ids.
    void FillOverflowMenu();
    void UpdateSeparators();
    /// Checks only the tab of that id, false when there is none.
    bool CheckTab(const QString& strWidgetId);
    /// After a hidden tab was chosen: it moves to the front, behind Home.
    void MoveToFront(const QString& strWidgetId);
    void OnBtnMenuClicked();
    void OnOverflowChosen(const QAction* pAction);
    void OnNavButtonEnter();
    void OnNavButtonLeave();
    void OnNavButtonDbClicked(const QString& strWidgetId);
    void OnCloseButtonClicked(const QString& strWidgetId);
    void OnRenameCenter(const QString& strWidgetId, const QString& strText);
    void OnSelectButton();
    void OnNavButtonRightClicked(const QString& strWidgetId);
    void OnCloseCurrentPlugin();
    void OnCloseAllPluginWithoutCurrent();
    void OnRenamePluginWithoutCurrent();

    // NavBarDrag.cpp
    void OnNavButtonLeftClicked(const QMouseEvent* event);
    void OnNavButtonMove(const QString& strWidgetId, const QMouseEvent* event);
    void OnNavButtonReleased(const QString& strWidgetId);
    void SwapWithPassedNeighbour(int iIndex, bool bLeftwards);
    void DragOut(const NavButtonInfo_t& tab);

    std::vector<NavButtonInfo_t> m_tabs;
    QWidget* m_pOverflowButton;
    QMenu* m_pOverflowMenu;
    WindowModule::CBaseWndMenu* m_pTabMenu;
    QString m_strMenuTabId;
    int m_iLastMouseX = 0;
};

} // namespace Corvane
