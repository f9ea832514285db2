/*
 * Runs a frameless window with a tab bar on top, a navigation panel at the left when the module
 * needs one, and one module page in the rest. InitNavigation has to come first, as it creates the
 * bar, the panel and the navigation control. Opening a tab leads through OnToolBarOpenWidgetEvent
 * to ShowModuleWidget, which loads the navigation and has LayOutPage place the parts.
 * m_pCurrentWidget is the page on display; m_strCurrentWidgetId is the tab last switched to and is
 * read again from the bar after a removal.
 */
#include "Corvane/MainWindow/SignalContainer.h"

#include "Corvane/MainWindow/Navigation/NavigationControl.h"
#include "Corvane/MainWindow/Navigation/NavigationWidget.h"
#include "Corvane/MainWindow/ServerPages.h"
#include "Corvane/MainWindow/TitleBar/NavBar.h"
#include "Corvane/MainWindow/TitleBar/ToolBar.h"
#include "facade/LocalIniFile.h"
#include "facade/LocalSettings.h"
#include "facade/ToolWnd.h"
#include "widgets/Skin.h"
#include "widgets/WyWaterMarkManager.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QScreen>
#include <QStyle>

namespace Corvane {
namespace {

constexpr int ExpandedPanelWidth = 248;
constexpr int CollapsedPanelWidth = 56;
constexpr int PanelAnimationMs = 300;
// Exceeds the animation by 100 ms; until then IsPanelSettling makes the window refuse a change of
// size.
constexpr int PanelSettleMs = 400;

// SetNormalSize takes an index into this list, so the order matters; the first size is also the
// default.
constexpr QSize NormalSizes[] = {{1280, 800}, {1280, 1024}, {1440, 900}, {1680, 1050}, {1920, 1080}};
constexpr QSize LowDesktopSize(960, 680);
constexpr int LowDesktopHeight = 768;

QPropertyAnimation* GeometryAnimation(QWidget* pWidget, const QRect& from, const QRect& to)
{
    // Belongs to the widget until the animation group in OnExtendViewVisible takes it over.
    auto* pAnimation = new QPropertyAnimation(pWidget, "geometry");
    pAnimation->setDuration(PanelAnimationMs);
    pAnimation->setStartValue(from);
    pAnimation->setEndValue(to);
    return pAnimation;
}

} // namespace

CSignalContainer::CSignalContainer(QWidget* parent) : QDialog(parent), m_normalSize(NormalSizes[0])
{
    // Window managers give a dialog no entry in the task bar, from which it could be restored.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    WYGUI::WyWaterMarkManager::Instance().CreateWaterMarkWidget(this);
    setObjectName("CSignalContainer");
    RMX::ApplyStyleSheet(this, "Corvane");
}

CSignalContainer::~CSignalContainer()
{
    WYGUI::WyWaterMarkManager::Instance().DestroyWaterMarkWidget(this);
}

void CSignalContainer::InitNavigation(Vicore::CInterfaceSetManager* pManager)
{
    // Without a manager the bar, panel and control are not created, which is why other methods
    // check for them.
    if (!pManager)
        return;
    m_pInterfaceSetManager = pManager;
    m_pToolBar = CreateToolBar();

    m_pNavigation = new CNavigationWidget(this);
    // Stays hidden until LayOutPage finds that the module has several entries.
    m_pNavigation->hide();
    connect(m_pNavigation, &CNavigationWidget::SignalExtendViewVisible, this, &CSignalContainer::OnExtendViewVisible);

    m_pNavigationControl = new CNavigationControl(this, pManager, m_pNavigation);
    connect(m_pNavigationControl, &CNavigationControl::SignalOpenModule, this, &CSignalContainer::SignalOpenModule);
    connect(m_pNavigationControl, &CNavigationControl::SignalOpenProcessModule, this,
            &CSignalContainer::SignalOpenProcessModule);

    if (const auto login = GetCurrentLogin(pManager))
        m_pToolBar->SetLoginInfo(QString::fromStdString(login->strUserName),
                                 QString::fromStdString(login->strServerAddress));
    // Depends on the manager stored above, and NormalGeometry below depends on the size chosen
    // here.
    LoadScreenSolution();
    // Dialogs that open before the window is shown centre themselves on it all the same.
    setGeometry(NormalGeometry());
}

void CSignalContainer::ApplyMenuRights()
{
    if (m_pNavigationControl)
        m_pNavigationControl->ApplyMenuRights();
}

CToolBar* CSignalContainer::CreateToolBar()
{
    auto* pToolBar = new CToolBar(this, false);
    ConnectToolBar(pToolBar);
    return pToolBar;
}

void CSignalContainer::ConnectToolBar(CToolBar* pToolBar)
{
    if (!pToolBar)
        return;
    using Self = CSignalContainer;
    connect(pToolBar, &CToolBar::SignalBtnCloseClicked, this, &Self::OnToolBarCloseClicked);
    connect(pToolBar, &CToolBar::SignalBtnMinClicked, this, &Self::OnToolBarMinClicked);
    connect(pToolBar, &CToolBar::SignalBtnMaxClicked, this, &Self::OnToolBarMaxClicked);
    connect(pToolBar, &CToolBar::SignalBtnBackHomeClicked, this, &Self::OnToolBarBackHomeClicked);
    connect(pToolBar, &CToolBar::SignalShowNormal, this, &Self::OnShowNormal);
    connect(pToolBar, &CToolBar::SignalOpenWidgetEvent, this, &Self::OnToolBarOpenWidgetEvent);
    connect(pToolBar, &CToolBar::SignalCloseWidgetEvent, this, &Self::OnToolBarCloseWidgetEvent);
    connect(pToolBar, &CToolBar::SignalDragOutWidgetEvent, this, &Self::OnToolBarDragOutWidgetEvent);
    connect(pToolBar, &CToolBar::SignalGetPreSelectedItemEvent, this, &Self::OnGetPreSelectedWidgetId);
    connect(pToolBar, &CToolBar::SignalTabNameChanged, this, &Self::SignalWgtTabNameChanged);
}

// Tabs

void CSignalContainer::OpenWidget(QWidget* pWidget, const QString& strWidgetId, const QString& strName,
                                  const QString& strTabName, bool bConfig, const QString& strIconPath,
                                  bool bUseCustomName)
{
    if (!pWidget || !m_pToolBar)
        return;
    // The tab has to exist first, because the next call looks the widget up by its id.
    m_pToolBar->AddWidget(strWidgetId, strName, strTabName, pWidget, bConfig, strIconPath, bUseCustomName);
    OnToolBarOpenWidgetEvent(strWidgetId);
}

void CSignalContainer::RemoveWidget(const QString& strWidgetId)
{
    if (!HasWidget(strWidgetId))
        return;
    // The neighbours are read while the tab is still in the bar.
    const auto [pWidget, pNext, pPrevious] = m_pToolBar->GetAdjacentWidgets(strWidgetId);
    if (!pWidget)
        return;
    pWidget->hide();

    // The successor is shown and checked while the tab is still there, so that the bar never checks one by itself.
    if (pWidget == m_pCurrentWidget) {
        // A running animation would go on moving the page that is about to leave.
        StopPanelAnimation();
        m_pCurrentWidget = nullptr;
        // With tabs A, B and C, closing B shows C, and closing C shows B. Closing the only tab
        // leaves no successor and reports that all are closed.
        if (QWidget* pSuccessor = pNext ? pNext : pPrevious) {
            ShowModuleWidget(pSuccessor);
            m_pToolBar->SetCurrentWidget(pSuccessor);
            emit SignalWgtCheckState(GetCurrentWidgetId(), true);
        } else {
            emit SignalCloseAllWidget();
        }
    }
    m_pToolBar->RemoveWidget(strWidgetId);
    // Read after the removal, so that the next switch compares against the tab the bar now has as
    // current.
    m_strCurrentWidgetId = GetCurrentWidgetId();
}

void CSignalContainer::CloseAllWidgets()
{
    if (!m_pToolBar)
        return;
    // Taken before the bar is emptied, as the signal at the end hands the widgets to its
    // receivers.
    const QMap<QString, QWidget*> mapWidget = GetOpenedWidgets();
    StopPanelAnimation();
    if (m_pCurrentWidget)
        m_pCurrentWidget->hide();
    m_pCurrentWidget = nullptr;
    m_strCurrentWidgetId.clear();
    m_pToolBar->RemoveAllWidgets();
    emit SignalCloseAllWidget(mapWidget);
}

void CSignalContainer::HideTabCloseButtons()
{
    if (m_pToolBar)
        m_pToolBar->HideTabEditors();
}

QMap<QString, QWidget*> CSignalContainer::GetOpenedWidgets() const
{
    QMap<QString, QWidget*> mapWidget;
    const auto mapInfo = GetOpenedWidgetInfo();
    for (auto tab = mapInfo.begin(); tab != mapInfo.end(); ++tab)
        mapWidget.insert(tab.key(), tab->second);
    return mapWidget;
}

QMap<QString, QPair<QString, QWidget*>> CSignalContainer::GetOpenedWidgetInfo() const
{
    if (!m_pToolBar)
        return {};
    return m_pToolBar->GetAllWidgets();
}

QString CSignalContainer::GetWidgetName(const QString& strWidgetId) const
{
    return m_pNavigationControl ? m_pNavigationControl->GetModuleId(strWidgetId) : QString();
}

QString CSignalContainer::GetCurrentWidgetId() const
{
    return m_pToolBar ? m_pToolBar->GetCurrentWidgetId() : QString();
}

bool CSignalContainer::HasWidget(const QString& strWidgetId) const
{
    return m_pToolBar && m_pToolBar->HasWidgetId(strWidgetId);
}

bool CSignalContainer::HasWidgetName(const QString& strName) const
{
    return m_pToolBar && m_pToolBar->HasWidgetName(strName);
}

// The title bar's requests

void CSignalContainer::OnToolBarCloseClicked()
{
    emit SignalClose();
}

void CSignalContainer::OnToolBarMinClicked()
{
    // Sent while the window is still up. The state change that follows reports the minimising too,
    // so receivers must accept the signal more than once.
    emit SignalShowMinimized(GetCurrentWidgetId());
    showMinimized();
}

void CSignalContainer::OnToolBarMaxClicked()
{
    if (m_bMaximized)
        FitToCurrentScreen();
    else
        ShowOnCursorScreen();
}

void CSignalContainer::OnShowNormal()
{
    FitToCurrentScreen();
}

void CSignalContainer::OnToolBarBackHomeClicked()
{
    emit SignalDragOutAllWidget(GetOpenedWidgetInfo());
}

// Switching from tab a to tab b sends, in order, the preview request for a, a unchecked, b
// checked, and the window state for b. The page of b is shown right after the preview request.
void CSignalContainer::OnToolBarOpenWidgetEvent(const QString& strWidgetId)
{
    QWidget* pWidget = m_pToolBar ? m_pToolBar->GetWidgetById(strWidgetId) : nullptr;
    if (!pWidget)
        return;

    if (m_strCurrentWidgetId == strWidgetId) {
        // No switch takes place here, so none of the signals below is sent; the page is only laid
        // out and shown again.
        m_pToolBar->SetCurrentWidgetId(strWidgetId);
        return ShowModuleWidget(pWidget);
    }

    // Requested before ShowModuleWidget hides the outgoing page.
    emit SignalGetPreviewPicture(m_strCurrentWidgetId);
    ShowModuleWidget(pWidget);
    // A module whose navigation opens it again while it is being shown has been switched to by then.
    if (m_strCurrentWidgetId == strWidgetId)
        return;
    // The module that goes is reported while the title bar still has it current.
    emit SignalWgtCheckState(m_strCurrentWidgetId, false);
    m_strCurrentWidgetId = strWidgetId;
    m_pToolBar->SetCurrentWidgetId(strWidgetId);
    emit SignalWgtCheckState(GetCurrentWidgetId(), true);
    emit SignalMaximizedOrRestore(GetCurrentWidgetId(), m_bMaximized);
}

void CSignalContainer::OnToolBarCloseWidgetEvent(const QString& strWidgetId)
{
    QWidget* pWidget = m_pToolBar->GetWidgetById(strWidgetId);
    if (!pWidget)
        return;
    emit SignalCloseWidget(strWidgetId, pWidget);
    // The tab stays until the shell removes it; the next switch compares against the tab that is checked.
    if (strWidgetId == m_strCurrentWidgetId)
        m_strCurrentWidgetId = GetCurrentWidgetId();
}

void CSignalContainer::OnToolBarDragOutWidgetEvent(const QString& strWidgetId, const QString& strName, void* pDstTarget)
{
    if (QWidget* pWidget = m_pToolBar->GetWidgetById(strWidgetId))
        emit SignalDragOutWidget(strWidgetId, strName, pDstTarget, pWidget);
}

void CSignalContainer::OnGetPreSelectedWidgetId()
{
    // Takes over the tab the bar has as current, so the next switch reports the right module as
    // the one that goes.
    m_strCurrentWidgetId = GetCurrentWidgetId();
}

// Page and panel

void CSignalContainer::ShowModuleWidget(QWidget* pWidget)
{
    // The current widget is not skipped: the shell hides it and opens it again to show another of its pages.
    if (m_pCurrentWidget && m_pCurrentWidget != pWidget)
        m_pCurrentWidget->hide();
    // Set before the navigation is loaded, since loading can open a module again or resize the
    // panel, and both work on the current page.
    m_pCurrentWidget = pWidget;

    QString strWidgetId;
    QString strModuleId;
    m_pToolBar->GetWidgetInfo(pWidget, strWidgetId, strModuleId);
    m_pNavigationControl->LoadNavigation(strWidgetId, strModuleId);
    LayOutPage();
    // Loading the navigation may have changed the current page, so the member is tested and shown
    // here, not the argument.
    if (!m_pCurrentWidget)
        return;
    m_pCurrentWidget->show();
    // Hiding a page passes its focus on to the title bar.
    if (!m_pCurrentWidget->isAncestorOf(focusWidget()))
        m_pCurrentWidget->setFocus();
}

// Places the bar, panel and page for the current window size. It runs on each resize and each time
// a page is shown.
void CSignalContainer::LayOutPage()
{
    if (!m_pToolBar)
        return;
    m_pToolBar->setGeometry(0, 0, width(), m_pToolBar->height());
    if (!m_pCurrentWidget)
        return;

    // Otherwise the next animation step would overwrite the geometry set below.
    StopPanelAnimation();
    const bool bPanel = m_pNavigationControl->HasMultipleItems();
    const int iPanelWidth = m_pNavigation->IsExpanded() ? ExpandedPanelWidth : CollapsedPanelWidth;
    m_pNavigation->setGeometry(PanelRect(iPanelWidth));
    // In a 1440 x 900 window with a bar 50 high, an expanded panel takes 248 x 850 and the page
    // 1192 x 850 beside it. Without a panel the page starts at the left edge.
    m_pCurrentWidget->setGeometry(PageRect(bPanel ? iPanelWidth : 0));
    m_pNavigation->setVisible(bPanel);
}

// Slides page and panel together when the panel changes its width. Without a page or a panel to
// show there is nothing to move, and LayOutPage picks up the new width later.
void CSignalContainer::OnExtendViewVisible(bool bShow)
{
    if (!m_pCurrentWidget || !m_pNavigationControl->HasMultipleItems())
        return;
    StopPanelAnimation();
    m_sincePanelAnimation.start();

    // Start and end come from the two fixed widths and not from the present geometry, so reversing
    // a running animation starts from the full width of the other state.
    const int iFrom = bShow ? CollapsedPanelWidth : ExpandedPanelWidth;
    const int iTo = bShow ? ExpandedPanelWidth : CollapsedPanelWidth;
    auto* pGroup = new QParallelAnimationGroup(this);
    pGroup->addAnimation(GeometryAnimation(m_pCurrentWidget, PageRect(iFrom), PageRect(iTo)));
    pGroup->addAnimation(GeometryAnimation(m_pNavigation, PanelRect(iFrom), PanelRect(iTo)));
    m_pPanelAnimation = pGroup;
    // The group and the two animations it owns are deleted once it stops, whether it ran to its
    // end or StopPanelAnimation ended it.
    pGroup->start(QAbstractAnimation::DeleteWhenStopped);
}

void CSignalContainer::StopPanelAnimation()
{
    if (m_pPanelAnimation)
        m_pPanelAnimation->stop();
}

QRect CSignalContainer::PanelRect(int iPanelWidth) const
{
    return {0, m_pToolBar->height(), iPanelWidth, height() - m_pToolBar->height()};
}

QRect CSignalContainer::PageRect(int iPanelWidth) const
{
    return rect().adjusted(iPanelWidth, m_pToolBar->height(), 0, 0);
}

// Size

void CSignalContainer::LoadScreenSolution()
{
    // "1" stands in the settings of a client that has never been started.
    if (Vicore::CLocalIniFile::ReadValue("LocalConfig", "screenSolution").toString() == "1") {
        // A desktop 1080 high starts with 1280 x 800; one of exactly 768 counts as low and gets
        // 960 x 680.
        m_normalSize = screen()->virtualSize().height() > LowDesktopHeight ? NormalSizes[0] : LowDesktopSize;
        return;
    }
    // Without local settings the smallest size fits every screen the client supports.
    if (!m_pInterfaceSetManager || !m_pInterfaceSetManager->GetLocalConfig())
        m_normalSize = NormalSizes[0];
    else
        SetNormalSize(Vicore::ReadGeneralConfig(m_pInterfaceSetManager).iResolution);
}

void CSignalContainer::SetNormalSize(int iIndex)
{
    // An index outside the list, such as -1 or 5, leaves the size as it was.
    if (iIndex >= 0 && iIndex < static_cast<int>(std::size(NormalSizes)))
        m_normalSize = NormalSizes[iIndex];
}

void CSignalContainer::ResizeToScreen(int iIndex)
{
    SetNormalSize(iIndex);
    FitToCurrentScreen();
}

QSize CSignalContainer::GetFitSize() const
{
    // A normal size of 1920 x 1080 on a screen with 1920 x 1040 available gives 1920 x 1040.
    return m_normalSize.boundedTo(screen()->availableSize());
}

void CSignalContainer::ShowOnCursorScreen()
{
    if (IsPanelSettling())
        return;
    const QScreen* pScreen = QGuiApplication::screenAt(QCursor::pos());
    // No screen is found when the pointer lies outside all of them; the window's own screen is
    // used then.
    const QRect available = (pScreen ? pScreen : screen())->availableGeometry();
    const QSize fit = GetFitSize();
    const bool bFits = fit.width() <= available.width() && fit.height() <= available.height();
    // The fit size is bounded by the window's own screen, which may be larger than the one under
    // the pointer. A size of 1280 x 800 fills an available 1920 x 1040 completely, but on 1024 x
    // 768 it keeps its size and starts at the top left corner.
    PlaceWindow(bFits ? available : QRect(available.topLeft(), fit), true);
}

void CSignalContainer::FitToCurrentScreen()
{
    // A resize would reach LayOutPage and cut the panel's animation short, so the request is
    // dropped, not postponed.
    if (!IsPanelSettling())
        PlaceWindow(NormalGeometry(), false);
}

QRect CSignalContainer::NormalGeometry() const
{
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, GetFitSize(), screen()->availableGeometry());
}

bool CSignalContainer::IsPanelSettling() const
{
    // The timer is invalid until the panel has moved for the first time, and nothing is held back
    // then.
    return m_sincePanelAnimation.isValid() && m_sincePanelAnimation.elapsed() <= PanelSettleMs;
}

void CSignalContainer::PlaceWindow(const QRect& area, bool bMaximized)
{
    // Set before anything else, because showing the window below makes showEvent report this
    // value.
    m_bMaximized = bMaximized;
    emit SignalMaximizedOrRestore(GetCurrentWidgetId(), bMaximized);
    // The fixed size comes first: the previous one would still limit what setGeometry can set. It
    // also keeps the user from resizing the window.
    setFixedSize(area.size());
    setGeometry(area);
    if (isHidden())
        show();
    // The panel is created together with the bar, so this check covers both.
    if (!m_pToolBar)
        return;
    m_pToolBar->SetMaximizedState(bMaximized);
    // The default width of 1280 is one below the limit and collapses the panel; 1440 allows it to
    // expand.
    m_pNavigation->SetCompactScreen(area.width() >= CNavigationWidget::MinExpandedWindowWidth);
}

// Window events

void CSignalContainer::CloseSilently()
{
    // closeEvent reads the flag, so it must be set before close is called.
    m_bClosedByProgram = true;
    close();
}

void CSignalContainer::closeEvent(QCloseEvent* event)
{
    if (m_bClosedByProgram)
        return QDialog::closeEvent(event);
    // A close that the user or the system asks for is only reported; the window stays until the
    // program calls CloseSilently.
    event->ignore();
    emit SignalClose();
}

void CSignalContainer::keyPressEvent(QKeyEvent* event)
{
    // A dialog would close on Escape, and on Return click whichever button of a page last had the focus.
    if (event->key() != Qt::Key_Escape)
        QWidget::keyPressEvent(event);
}

void CSignalContainer::mousePressEvent(QMouseEvent* event)
{
    raise();
    activateWindow();
    QWidget::mousePressEvent(event);
}

void CSignalContainer::moveEvent(QMoveEvent*)
{
    if (m_pCurrentWidget)
        Vicore::CToolWnd::Instance().AppMoveEvent();
}

void CSignalContainer::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The base class leaves the parts where they are, as this window places them without a layout.
    LayOutPage();
}

void CSignalContainer::showEvent(QShowEvent* event)
{
    // Goes past QDialog's handler, which can move a dialog to the centre of its parent.
    QWidget::showEvent(event);
    // A window that already has a size only reports its state. One without a size is placed first,
    // and PlaceWindow sends the report.
    if (size() != QSize(0, 0))
        emit SignalMaximizedOrRestore(GetCurrentWidgetId(), m_bMaximized);
    else if (m_bMaximized)
        ShowOnCursorScreen();
    else
        FitToCurrentScreen();
}

void CSignalContainer::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // The comparison is exact, which works because this window maximises by geometry and does not
    // set Qt's maximised state.
    if (windowState() == Qt::WindowMinimized)
        emit SignalShowMinimized(GetCurrentWidgetId());
}

void CSignalContainer::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Catches minimising that did not come from the bar's button, for instance through the task
    // bar.
    if (event->type() == QEvent::WindowStateChange && windowState() == Qt::WindowMinimized)
        emit SignalShowMinimized(GetCurrentWidgetId());
}

} // namespace Corvane
