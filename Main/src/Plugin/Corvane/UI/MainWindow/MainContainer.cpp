/*
 * Ties the main window to its home page, its title bar and the user managers. Clicks on the page
 * or the bar either leave as signals of the container or run one of its handlers. Notices of the
 * site and login managers are emitted again as signals and so handled on the window's thread. Init
 * attaches these observers and needs the interface manager to be set by then; UnInit detaches
 * them. Calls that make the home page work with the interface manager hand it over first, so they
 * do not depend on each other's order.
 */
#include "Corvane/MainWindow/MainContainer.h"

#include "Corvane/MainWindow/Dialogs/MessageNotifyDlg.h"
#include "Corvane/MainWindow/Home/HomePage.h"
#include "Corvane/MainWindow/Home/TransparentShadeUI.h"
#include "Corvane/MainWindow/TitleBar/NavBar.h"
#include "Corvane/MainWindow/TitleBar/ToolBar.h"
#include "Corvane/Shell/WidgetIds.h"
#include "Corvane/Site/AddSiteWidget.h"
#include "Corvane/Site/SiteListWidget.h"
#include "api/ResultCode.h"
#include "api/user/UserManager.h"
#include "base/Log.h"
#include "facade/DownloadTaskManager.h"
#include "facade/InterfaceSetManager.h"
#include "facade/VerifyPasswordDlg.h"
#include "widgets/WyMessageNotify.h"

namespace Corvane {
namespace {

/// The product lines whose servers may have changed from GMT to UTC in an update.
bool IsGeneralProduct(int iControlValue)
{
    return iControlValue == 1 || iControlValue == 2;
}

} // namespace

CMainContainer::CMainContainer(QWidget* parent) : CSignalContainer(parent), m_pHomePage(new CHomePage(this))
{
    WYGUI::WyMessageNotify::Instance().SetParent(this);
    WYGUI::WyMessageNotify::Instance().SetMsgDlgType(WYGUI::WyMessageNotify::MsgDlgType_e::OverParent);
    Vicore::CDownloadTaskManager::GetInstance().SetParent(this);

    ConnectHomePage();
    // Both are queued so that the sender finishes first: the lock screen opens after changeEvent
    // has returned, and an unlock removes the lock screen only after the handler that ran the
    // password dialog on it has ended.
    connect(this, &CMainContainer::SignalLockClient, this, &CMainContainer::OnToolBarLockClicked, Qt::QueuedConnection);
    connect(this, &CMainContainer::signalUnlock, this, &CMainContainer::OnClientUnlock, Qt::QueuedConnection);

    // A notice emitted on another thread is queued by the default connection type, and Qt needs
    // the registered types to copy it.
    qRegisterMetaType<SiteNotice>();
    qRegisterMetaType<LoginNotice>();
    connect(this, &CMainContainer::SignalNotifySiteManagerState, this, &CMainContainer::OnNotifySiteManagerState);
    connect(this, &CMainContainer::SignalNotifyLoginState, this, &CMainContainer::OnNotifyLoginState);
}

CMainContainer::~CMainContainer()
{
    KLOG_INFO("CMainContainer delete start....");
    // Detached before the teardown, since a notice would call into an object that is being taken
    // apart.
    UnInit();
    m_pHomePage->ClearInterfaceSetManager();
    // Accepting ends the modal run in OnShowShowUnLockDlg. That method holds a guarded pointer to
    // this window and emits nothing once the window is gone.
    if (m_pUnlockDlg)
        m_pUnlockDlg->accept();
    if (m_pMessageNotice)
        m_pMessageNotice->Uninit();
    delete m_pMessageNotice;
    // The notifier is a singleton that was given this window as its parent in the constructor, so
    // it has to learn that the parent is going.
    WYGUI::WyMessageNotify::Instance().SetParentDelete(true);
    KLOG_INFO("CMainContainer delete end....");
}

void CMainContainer::ConnectHomePage()
{
    using Self = CMainContainer;
    connect(m_pHomePage, &CHomePage::SignalBtnConfigClicked, this, &Self::SignalShowConfigDlg);
    connect(m_pHomePage, &CHomePage::SignalBtnShortCutClicked, this, &Self::SignalShowShortCutCmd);
    connect(m_pHomePage, &CHomePage::SignalOpenLocalPicturePath, this, &Self::SignalOpenLocalPicturePath);
    connect(m_pHomePage, &CHomePage::SignalOpenLocalVideoPath, this, &Self::SignalOpenLocalVideoPath);
    connect(m_pHomePage, &CHomePage::SignalOpenToolsModule, this, &Self::SignalOpenToolsModule);
    // These two share their handlers with the title bar, so both places open the same module.
    connect(m_pHomePage, &CHomePage::SignalIpspeakerClicked, this, &Self::OnToolBarMenuIpspeakerClicked);
    connect(m_pHomePage, &CHomePage::SignalIntellilClicked, this, &Self::OnToolBarMenuVoxlilaneClicked);
}

CToolBar* CMainContainer::CreateToolBar()
{
    auto* pToolBar = new CToolBar(this, true);
    ConnectToolBar(pToolBar);
    return pToolBar;
}

void CMainContainer::ConnectToolBar(CToolBar* pToolBar)
{
    if (!pToolBar)
        return;
    using Self = CMainContainer;
    CSignalContainer::ConnectToolBar(pToolBar);
    connect(pToolBar, &CToolBar::SignalBtnLockClicked, this, &Self::OnToolBarLockClicked);
    connect(pToolBar, &CToolBar::SignalHomeLoginClicked, this, &Self::OnHomeLoginClicked);
    connect(pToolBar, &CToolBar::SignalBtnNotificationClicked, this, &Self::OnToolBarBtnNotificationClicked);
    connect(pToolBar, &CToolBar::SignalIpspeakerClicked, this, &Self::OnToolBarMenuIpspeakerClicked);
    connect(pToolBar, &CToolBar::SignalIntellilClicked, this, &Self::OnToolBarMenuVoxlilaneClicked);
    ConnectSiteSignals(pToolBar);
}

// Start and end of the session

void CMainContainer::Init()
{
    UserLogical::IUserManager* pUsers = m_pInterfaceSetManager ? m_pInterfaceSetManager->GetUserManager() : nullptr;
    // Without a user manager nothing is attached and nothing is reported; a later Init can still
    // attach.
    if (!pUsers)
        return;
    m_registration.AttachObserver(pUsers->GetSiteManager(), this);
    m_registration.AttachObserver(pUsers->GetLoginManager(), this);
}

void CMainContainer::UnInit()
{
    m_registration.DetachObservers();
}

void CMainContainer::StopChildTimers()
{
    // The site dialog and the title bar may not exist yet, while the home page is made in the
    // constructor.
    if (m_pSiteDlg)
        m_pSiteDlg->UnInit();
    m_pHomePage->ReleaseConfigPlugins();
    if (m_pToolBar)
        m_pToolBar->DetachSiteControl();
}

void CMainContainer::BringToFront()
{
    // Changes the stacking order only; a minimised window is not restored.
    raise();
}

// Home page

void CMainContainer::AddHomePageTab()
{
    m_pHomePage->SetInterfaceSetManager(m_pInterfaceSetManager);
    // Repeated calls are allowed: the tab is opened only if the container does not hold it yet.
    if (!HasWidget(HomePageId))
        OpenWidget(m_pHomePage, HomePageId, HomePageId, tr("Home"), false, {}, false);
}

void CMainContainer::AddModuleCard(const PluginInstance_t& plugin)
{
    m_pHomePage->SetInterfaceSetManager(m_pInterfaceSetManager);
    m_pHomePage->AddModuleCard(plugin);
}

void CMainContainer::CreateConfigCard(CClientPluginManager* pPluginManager)
{
    m_pHomePage->SetInterfaceSetManager(m_pInterfaceSetManager);
    m_pHomePage->CreateConfigCard(pPluginManager);
}

void CMainContainer::UpdateHomePageRights()
{
    ApplyMenuRights();
    const auto pLogin = Vicore::GetLoginManager(m_pInterfaceSetManager);
    if (!pLogin)
        return;
    m_pHomePage->SetInterfaceSetManager(m_pInterfaceSetManager);
    std::vector<std::string> codes;
    // If the query fails, the cards keep their rights instead of being judged by an empty list.
    if (pLogin->GetModuleCodes(codes) == ResultCode::Success)
        m_pHomePage->UpdateCardRights(codes);
}

void CMainContainer::SetHomePageButtons(bool bGroupTalk, bool bIpSpeaker)
{
    m_pHomePage->SetTalkButtonsVisible(bGroupTalk, bIpSpeaker);
}

void CMainContainer::SetNewMessageState(bool bNew)
{
    m_pHomePage->SetNewMessageState(bNew);
}

void CMainContainer::ShowTransparentShade()
{
    if (!m_pShade)
        m_pShade = new CTransparentShadeUI(m_pHomePage);
    m_pShade->show();
}

void CMainContainer::HideShadeUI()
{
    if (!m_pShade)
        return;
    KLOG_INFO("HideShadeUI");
    // The guarded pointer turns null by itself, so a later ShowTransparentShade makes a new shade.
    delete m_pShade;
}

// Title bar

void CMainContainer::SetNotificationState(bool bNew)
{
    // Without a title bar the state is dropped, not kept for later.
    if (m_pToolBar)
        m_pToolBar->SetNotificationState(bNew);
}

void CMainContainer::UpdatePatchState()
{
    if (m_pToolBar)
        m_pToolBar->UpdatePatchState();
}

void CMainContainer::OnToolBarBtnNotificationClicked()
{
    emit SignalOpenToolBarModule(WidgetId::NotificationCenter);
}

void CMainContainer::OnToolBarMenuVoxlilaneClicked()
{
    emit SignalOpenToolBarModule(WidgetId::GroupTalk);
}

void CMainContainer::OnToolBarMenuIpspeakerClicked()
{
    emit SignalOpenToolBarModule(WidgetId::IPSpeaker);
}

// The time-standard notice

void CMainContainer::CheckMessageNotice()
{
    UserLogical::IUserManager* pUsers = m_pInterfaceSetManager ? m_pInterfaceSetManager->GetUserManager() : nullptr;
    const auto pFunctions = pUsers ? pUsers->GetFunctionControl() : nullptr;
    // Control values 1 and 2 go on; with 3, or without function control, no dialog is created.
    if (!pFunctions || !IsGeneralProduct(pFunctions->GetControlValue()))
        return;

    // One dialog serves all checks until it is closed; only the request below is repeated.
    if (!m_pMessageNotice) {
        m_pMessageNotice = new CMessageNotifyDlg(this);
        m_pMessageNotice->SetMainContainer(this);
        connect(m_pMessageNotice, &CMessageNotifyDlg::SignalClose, this, &CMainContainer::OnSignalMsgNotifyClose);
        m_pMessageNotice->Init(m_pInterfaceSetManager);
    }
    m_pMessageNotice->RequestNotice();
}

void CMainContainer::OnSignalMsgNotifyClose()
{
    m_pMessageNotice->Uninit();
    // Runs inside the dialog's own signal, so deletion must wait for the event loop. The pointer
    // is cleared at once, and the next check creates a new dialog.
    std::exchange(m_pMessageNotice, nullptr)->deleteLater();
}

} // namespace Corvane
