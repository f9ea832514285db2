#include "Corvane/Shell/CenterContainer.h"

#include "Corvane/MainWindow/MainContainer.h"
#include "Corvane/Shell/FacadeServices.h"
#include "Corvane/Shell/WidgetIds.h"
#include "Corvane/Startup/ClientPluginManager.h"
#include "QuickCommandUI/QuickCommandConfigDlg.h"
#include "widgets/WyMessageNotify.h"

#include <QCursor>

namespace PluginEvent = Vicore::PluginEvent;

namespace Corvane {

bool CCenterContainer::CreatMainContainer()
{
    using Self = CCenterContainer;
    using Main = CMainContainer;

    Main* pMain = m_pMainContainer = static_cast<Main*>(CreateContainer(true));
    pMain->InitNavigation(m_pInterfaceSetManager.get());
    pMain->Init();
    pMain->hide();

    connect(pMain, &Main::SignalFinishedModifyPassword, this, &Self::OnFinishedModifyPassword);
    connect(pMain, &Main::SignalBeforeModfiyPassword, this, &Self::OnBeforeModfiyPassword);
    connect(pMain, &Main::SignalLocked, this, &Self::OnLocked);
    connect(pMain, &Main::SignalExchangeUser, this, &Self::OnExchangeUser);
    connect(pMain, &Main::SignalRestoreLogOut, this, &Self::OnRestoreLogOut);
    connect(pMain, &Main::SignalUpdatePatch, this, &Self::OnUpdatePatch);
    connect(pMain, &Main::SignalShowConfigDlg, this, &Self::OnShowConfigDlg);
    connect(pMain, &Main::SignalShowShortCutCmd, this, &Self::OnShowShortCutCmdDlg);
    connect(pMain, &Main::SignalOpenLocalPicturePath, this, &Self::OnOpenLocalPicPath);
    connect(pMain, &Main::SignalOpenLocalVideoPath, this, &Self::OnOpenLocalVideoPath);
    connect(pMain, &Main::SignalOpenToolsModule, this, &Self::OnOpenToolsModule);
    connect(pMain, &Main::SignalOpenToolBarModule, this, &Self::OnOpenToolsModule);
    connect(pMain, &Main::SignalShowMinimized, this, &Self::OnShowMinimized);
    connect(pMain, &Main::SignalMaximizedOrRestore, this, &Self::OnMaximizedOrRestore);
    connect(this, &Self::SignalLoadGroupFinishedStep, pMain, &Main::LoadSiteList);
    connect(this, &Self::SignalUpdatePatchStatus, pMain, &Main::UpdatePatchState);

    if (!UserManager())
        return false;
    MigrateScreenLayout();
    if (m_pPluginManager->GetAlarmManager() && m_pPluginManager->GetLocalConfig() && m_pPluginManager->GetUserManager())
        FacadeServices::ShowAlarmNotices(m_pInterfaceSetManager.get());
    CreateLinkBusiness();
    return true;
}

CSignalContainer* CCenterContainer::CreateContainer(bool bMain)
{
    using Self = CCenterContainer;
    using Window = CSignalContainer;

    Window* pWindow = bMain ? new CMainContainer : new CSignalContainer;
    connect(pWindow, &Window::SignalClose, this, &Self::OnContainerClose);
    connect(pWindow, qOverload<>(&Window::SignalCloseAllWidget), this, qOverload<>(&Self::OnContainerCloseAllWidget),
            Qt::QueuedConnection);
    connect(pWindow, qOverload<const QMap<QString, QWidget*>&>(&Window::SignalCloseAllWidget), this,
            qOverload<const QMap<QString, QWidget*>&>(&Self::OnContainerCloseAllWidget));
    connect(pWindow, &Window::SignalCloseWidget, this, &Self::OnContainerCloseWidget);
    connect(pWindow, &Window::SignalDragOutWidget, this, &Self::OnContainerDragOutWidget);
    connect(pWindow, &Window::SignalDragOutAllWidget, this, &Self::OnContainerDragOutAllWidget);
    connect(pWindow, &Window::SignalWgtCheckState, this, &Self::OnContainerSwitchModule);
    connect(pWindow, &Window::SignalWgtTabNameChanged, this, &Self::OnContainerTabNameChanged);
    connect(pWindow, &Window::SignalOpenModule, this, &Self::OnContainerOpenModule);
    connect(pWindow, &Window::SignalOpenProcessModule, this, &Self::OnContainerOpenProcessModule);
    connect(pWindow, &Window::SignalShowMinimized, this, &Self::NotifyPluginMinimized);
    connect(pWindow, &Window::SignalMaximizedOrRestore, this, &Self::NotifyPluginMaximizedOrRestore);
    connect(pWindow, &Window::SignalGetPreviewPicture, this, &Self::NotifyPluginGetPreviewPicture);
    return pWindow;
}

CSignalContainer* CCenterContainer::CreateDetachedContainer()
{
    CSignalContainer* pContainer = CreateContainer(false);
    pContainer->InitNavigation(m_pInterfaceSetManager.get());
    m_listDetachedContainers.append(pContainer);
    return pContainer;
}

void CCenterContainer::CloseContainer(CSignalContainer* pContainer)
{
    if (m_listDetachedContainers.contains(pContainer)) {
        pContainer->CloseAllWidgets();
        m_listDetachedContainers.removeOne(pContainer);
        pContainer->CloseSilently();
        pContainer->ClearCloseFlag();
        pContainer->deleteLater(); // This may be running inside one of its signals.
    } else if (pContainer && pContainer == m_pMainContainer) {
        m_bExiting = true;
        while (!m_listDetachedContainers.isEmpty())
            CloseContainer(m_listDetachedContainers.first());
        pContainer->CloseAllWidgets();
        pContainer->hide();
        LogoutSession();
    }
}

/// The main window first.
QList<CSignalContainer*> CCenterContainer::Containers() const
{
    QList<CSignalContainer*> containers = m_listDetachedContainers;
    if (m_pMainContainer)
        containers.prepend(m_pMainContainer);
    return containers;
}

/// Null when the sender has been closed since it queued its signal.
CSignalContainer* CCenterContainer::SenderContainer() const
{
    for (CSignalContainer* pContainer : Containers()) {
        if (pContainer == sender())
            return pContainer;
    }
    return nullptr;
}

// Closing

void CCenterContainer::OnContainerClose()
{
    CSignalContainer* pContainer = SenderContainer();
    if (pContainer && pContainer == m_pMainContainer)
        CloseMainWindow();
    else
        CloseContainer(pContainer);
}

void CCenterContainer::OnContainerCloseAllWidget()
{
    CSignalContainer* pContainer = SenderContainer();
    if (!pContainer || m_bExiting || !pContainer->GetOpenedWidgets().isEmpty())
        return;
    if (pContainer == m_pMainContainer)
        m_pMainContainer->AddHomePageTab();
    else
        CloseContainer(pContainer);
}

void CCenterContainer::OnContainerCloseAllWidget(const QMap<QString, QWidget*>& mapWidget)
{
    CSignalContainer* pContainer = SenderContainer();
    if (!pContainer)
        return;
    for (auto tab = mapWidget.begin(); tab != mapWidget.end(); ++tab) {
        if (!tab.value())
            continue;
        tab.value()->hide();
        TakeTab(pContainer, tab.key());
        NotifyPluginClose(pContainer, tab.key());
    }
    UpdateSluiceNotify();
}

void CCenterContainer::OnContainerCloseWidget(const QString& strWidgetId, QWidget* pWidget)
{
    const QString strId = strWidgetId; // The tab owns the original.
    const QPointer<CSignalContainer> pContainer = SenderContainer();
    if (!pContainer || !MayCloseTab(strId) || !pContainer)
        return;
    if (pWidget)
        TakeTab(pContainer, strId);
    NotifyPluginClose(pContainer, strId);
    UpdateSluiceNotify();
}

bool CCenterContainer::MayCloseTab(const QString& strWidgetId)
{
    if (strWidgetId == WidgetId::VideoAnalysisConfig && QueryModuleState(strWidgetId, Vicore::PluginValue::IsUploading))
        return Confirm(
            tr("You are currently uploading a file. If you close the file, the upload will fail. Continue?"));
    if (strWidgetId == WidgetId::EntranceCenter && IsShiftOpen()) {
        AskToHandOverShift();
        return false;
    }
    return true;
}

/// A detached window may die next, so its module is told to give its widget to the main window. Returns the tab's
/// name in the window it left.
QString CCenterContainer::TakeTab(CSignalContainer* pContainer, const QString& strWidgetId)
{
    const QString strName = pContainer->GetWidgetName(strWidgetId);
    pContainer->RemoveWidget(strWidgetId);
    if (pContainer != m_pMainContainer)
        NotifyPluginDetached(strWidgetId);
    return strName;
}

/// The module's tab left a detached window.
void CCenterContainer::NotifyPluginDetached(const QString& strWidgetId)
{
    void* pMainWindow = static_cast<QWidget*>(m_pMainContainer);
    NotifyModule(strWidgetId, PluginEvent::ReleaseFromWindow, strWidgetId, QVariant::fromValue(pMainWindow));
}

// Moving tabs between windows

void CCenterContainer::OnContainerDragOutWidget(const QString& strWidgetId, const QString& strName, void* pTarget,
                                                QWidget*)
{
    CSignalContainer* pSource = SenderContainer();
    auto* pDestination = static_cast<CSignalContainer*>(pTarget);
    if (!pSource || pSource == pDestination || !FindModuleInterface(strWidgetId))
        return;

    // Copies: the tab that owns these texts is about to go.
    const QString strId = strWidgetId;
    const QString strTitle = strName;
    const QString strTabName = TakeTab(pSource, strId);
    if (pDestination) {
        AddModuleToContainer(strId, pDestination, strTabName, strTitle);
        return NotifyModule(strId, PluginEvent::MovedToWindow, strId);
    }
    pDestination = CreateDetachedContainer();
    pDestination->move(QCursor::pos());
    pDestination->FitToCurrentScreen();
    pDestination->raise();
    pDestination->activateWindow();
    AddModuleToContainer(strId, pDestination, strTabName, strTitle);
}

void CCenterContainer::OnContainerDragOutAllWidget(const QMap<QString, QPair<QString, QWidget*>>& mapWidget)
{
    CSignalContainer* pSource = SenderContainer();
    if (!pSource || !m_pMainContainer)
        return;
    const auto tabs = mapWidget;
    for (auto tab = tabs.begin(); tab != tabs.end() && FindModuleInterface(tab.key()); ++tab) {
        AddModuleToContainer(tab.key(), m_pMainContainer, TakeTab(pSource, tab.key()), tab->first);
        NotifyModule(tab.key(), PluginEvent::MovedToWindow, tab.key());
    }
}

// What else the windows report

void CCenterContainer::OnContainerTabNameChanged(const QString& strWidgetId, const QString& strName,
                                                 bool bUseCustomName)
{
    NotifyModule(strWidgetId, PluginEvent::TabRenamed, strName, bUseCustomName);
}

void CCenterContainer::OnContainerSwitchModule(const QString& strWidgetId, bool bChecked)
{
    if (CSignalContainer* pContainer = SenderContainer()) {
        UpdateSluiceNotify();
        NotifyModule(strWidgetId, PluginEvent::TabSwitched, pContainer->GetWidgetName(strWidgetId), bChecked);
    }
}

void CCenterContainer::OnContainerOpenModule(const QString& strWidgetId)
{
    OpenModuleInContainer(strWidgetId, SenderContainer());
}

void CCenterContainer::OnContainerOpenProcessModule(const QString& strWidgetId, const QString& strModuleId)
{
    OpenModule({strWidgetId, strModuleId}, SenderContainer());
}

void CCenterContainer::OnShowMinimized()
{
    WYGUI::WyMessageNotify::Instance().SetMinimise(true);
}

void CCenterContainer::OnMaximizedOrRestore()
{
    WYGUI::WyMessageNotify::Instance().SetMinimise(false);
}

void CCenterContainer::OnShowConfigDlg()
{
    // The home page opens its configuration card by itself; the shell has nothing to add.
}

void CCenterContainer::OnShowShortCutCmdDlg()
{
    if (!SystemConfig() || !m_pQuickCommandDlg)
        return;
    m_pQuickCommandDlg->RefreshQuickCommands();
    m_pQuickCommandDlg->show();
}

void CCenterContainer::OnQuickCmdBtnConfigClicked()
{
    OnOpenToolsModule(WidgetId::QuickCommandConfig);
    m_pQuickCommandDlg->hide();
}

} // namespace Corvane
