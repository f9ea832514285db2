#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QMap>
#include <QPointer>

class QAbstractAnimation;

namespace Vicore {
class CInterfaceSetManager;
}

namespace Corvane {

class CNavigationControl;
class CNavigationWidget;
class CToolBar;

/// A frameless window that shows one module page at a time, below a title bar and beside the page's side navigation.
/// It decides nothing about modules: every user action leaves it as a signal. On its own it is a detached window.
class CSignalContainer : public QDialog
{
    Q_OBJECT

public:
    explicit CSignalContainer(QWidget* parent = nullptr);
    ~CSignalContainer() override;

    /// Builds the title bar and the side navigation. Until then the window has no tabs.
    void InitNavigation(Vicore::CInterfaceSetManager* pManager);
    void ApplyMenuRights();

    // Tabs
    /// `strName` is the module id of the page inside the widget, `strTabName` the tab's text.
    void OpenWidget(QWidget* pWidget, const QString& strWidgetId, const QString& strName, const QString& strTabName,
                    bool bConfig, const QString& strIconPath, bool bUseCustomName);
    void SetCurrentWidget(const QString& strWidgetId) { OnToolBarOpenWidgetEvent(strWidgetId); }
    void RemoveWidget(const QString& strWidgetId);
    void CloseAllWidgets();
    /// Ends the renaming of tabs that are not under the mouse.
    void HideTabCloseButtons();

    QMap<QString, QWidget*> GetOpenedWidgets() const;
    /// The text and the widget of every tab, by widget id.
    QMap<QString, QPair<QString, QWidget*>> GetOpenedWidgetInfo() const;
    /// The module id of the page to open inside that widget.
    QString GetWidgetName(const QString& strWidgetId) const;
    QString GetCurrentWidgetId() const;
    bool HasWidget(const QString& strWidgetId) const;
    bool HasWidgetName(const QString& strName) const;

    // Size. The window cannot be resized by its edges; each of the first three also shows it.
    void ShowOnCursorScreen();
    void FitToCurrentScreen();
    /// `iIndex` is the resolution of the general settings.
    void ResizeToScreen(int iIndex);
    bool IsMaximized() const { return m_bMaximized; }
    QSize GetNormalSize() const { return m_normalSize; }
    QSize GetFitSize() const;

    // Closing
    /// The only way in which the window really closes.
    void CloseSilently();
    /// Forgets the facade.
    void ClearCloseFlag() { m_pInterfaceSetManager = nullptr; }

signals:
    void SignalClose();
    /// The last tab was removed.
    void SignalCloseAllWidget();
    void SignalCloseAllWidget(const QMap<QString, QWidget*>& mapWidget);
    void SignalCloseWidget(const QString& strWidgetId, QWidget* pWidget);
    /// `pDstTarget` is the CSignalContainer on whose tab bar the tab was dropped, or null.
    void SignalDragOutWidget(const QString& strWidgetId, const QString& strName, void* pDstTarget, QWidget* pWidget);
    void SignalDragOutAllWidget(QMap<QString, QPair<QString, QWidget*>> mapWidget);
    void SignalWgtCheckState(const QString& strWidgetId, bool isChecked);
    void SignalWgtTabNameChanged(const QString& strWidgetId, const QString& strName, bool bUseCustomName);
    void SignalShowMinimized(const QString& strWidgetId);
    void SignalMaximizedOrRestore(const QString& strWidgetId, bool bMax);
    void SignalGetPreviewPicture(const QString& strWidgetId);
    void SignalOpenModule(const QString& strWidgetId);
    void SignalOpenProcessModule(const QString& strWidgetId, const QString& strModuleId);

protected:
    virtual CToolBar* CreateToolBar();
    virtual void ConnectToolBar(CToolBar* pToolBar);

    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

    Vicore::CInterfaceSetManager* m_pInterfaceSetManager = nullptr;
    CToolBar* m_pToolBar = nullptr;

private slots:
    // The title bar's and the panel's requests
    void OnToolBarCloseClicked();
    void OnToolBarMinClicked();
    void OnToolBarMaxClicked();
    void OnShowNormal();
    void OnToolBarBackHomeClicked();
    void OnToolBarOpenWidgetEvent(const QString& strWidgetId);
    void OnToolBarCloseWidgetEvent(const QString& strWidgetId);
    void OnToolBarDragOutWidgetEvent(const QString& strWidgetId, const QString& strName, void* pDstTarget);
    void OnGetPreSelectedWidgetId();
    void OnExtendViewVisible(bool bShow);

private:
    // Page and panel
    void ShowModuleWidget(QWidget* pWidget);
    void LayOutPage();
    void StopPanelAnimation();
    QRect PanelRect(int iPanelWidth) const;
    QRect PageRect(int iPanelWidth) const;

    // Size
    void LoadScreenSolution();
    void SetNormalSize(int iIndex);
    QRect NormalGeometry() const;
    bool IsPanelSettling() const;
    void PlaceWindow(const QRect& area, bool bMaximized);

    CNavigationWidget* m_pNavigation = nullptr;
    CNavigationControl* m_pNavigationControl = nullptr;
    QPointer<QWidget> m_pCurrentWidget;
    QString m_strCurrentWidgetId;
    QPointer<QAbstractAnimation> m_pPanelAnimation;
    QElapsedTimer m_sincePanelAnimation;
    QSize m_normalSize;
    bool m_bMaximized = false;
    bool m_bClosedByProgram = false;
};

} // namespace Corvane
