#include "Corvane/Shell/CenterContainer.h"

#include "Corvane/Login/LoginUI.h"
#include "Corvane/Login/Verification/VerificationCodeWidget.h"
#include "Corvane/MainWindow/MainContainer.h"
#include "Corvane/Shell/AutoStart.h"
#include "Corvane/Shell/FacadeServices.h"
#include "Corvane/Shell/FolderCleanup.h"
#include "Corvane/Shell/Idle/AutoLockClient.h"
#include "Corvane/Shell/Idle/AutoLogoutClient.h"
#include "Corvane/Shell/StartClientManager.h"
#include "Corvane/Startup/ClientPluginManager.h"
#include "Corvane/Startup/SdkWrappers.h"
#include "QuickCommandUI/QuickCommandConfigDlg.h"
#include "api/group/GroupManager.h"
#include "base/Log.h"
#include "facade/InputRelay.h"
#include "facade/LocalSettings.h"
#include "facade/TimeConvert.h"
#include "facade/events/DictionaryManager.h"
#include "widgets/WyStyleConfigMgr.h"

#include <QCoreApplication>
#include <QThread>

using namespace LocalConfigLogical;
using namespace RemoteConfigLogical;

namespace Corvane {
namespace {

template <class Client>
void ReleaseIdleClient(std::unique_ptr<Client>& pClient)
{
    if (pClient)
        pClient->UnInit();
    pClient.reset();
}

} // namespace

bool CCenterContainer::InitInstance()
{
    KLOG_INFO("InitInstance start");
    if (!LoadPlugins())
        return false;
    ClearOldLogFiles();

    // A login whose menu rights fail has been given up again before its dialog returns.
    if (!AttachLocalConfig() || !ShowLogin() || m_bLogoutStarted || !CreatMainContainer())
        return false;

    if (Vicore::CDictionaryManager::Instance().GetDictionaryInfo()) {
        connect(&Vicore::CDictionaryManager::Instance(),
                &Vicore::CDictionaryManager::SignalUpdateWatermarkColorDictionary, this,
                &CCenterContainer::OnUpdateWatermarkColorDictionary, Qt::UniqueConnection);
    }
    FacadeServices::StartSession(m_pInterfaceSetManager.get());
    SetSDKEncryptionEnable(Vicore::ReadGeneralConfig(m_pInterfaceSetManager.get()).bStreamEncryption);
    if (!AttachSessionObjects())
        return false;

    StartIdleClients();
    StartMenuTimer();
    m_strCurrentUserId = LoginInfo().value_or(UserLogical::CurrentLoginInfo_t()).strUserId;
    QueryServerAfterLogin();
    ReleaseLoginDialog();
    // What the local settings say about the login history holds for the login just made.
    OnUpdateBaseConfigState({GeneralChange_e::RememberPassword});
    OnUpdateBaseConfigState({GeneralChange_e::AutoLogin});
    OnUpdateShortcutKeyConfigState({});
    CreateQuickCommandDlg();

    if (!CheckAIPrivacyPolicy()) {
        m_bLogoutStarted = true;
        ExitClientByServerCause(StartRefused);
        return false;
    }
    PostLoginCheck();
    WYGUI::WyStyleConfigMgr::Instance().SetDateFormat(Vicore::CTimeConvert::GetInstance().GetConfigDateForamt());
    WYGUI::WyStyleConfigMgr::Instance().SetTimeFormat(
        QString::fromStdString(Vicore::ReadGeneralConfig(m_pInterfaceSetManager.get()).strTimeFormat));

    if (!m_pMainContainer) {
        m_bLogoutStarted = true;
        return false;
    }
    // Requests and dialogs above run event loops, in which the session may have ended: an event loop started now
    // would wait for a window that has gone already.
    return !m_bExiting;
}

bool CCenterContainer::LoadPlugins()
{
    if (m_pPluginManager)
        return true;
    m_pPluginManager = std::make_unique<CClientPluginManager>();
    if (!m_pPluginManager->InitLogicalPlugins())
        return false;
    CreateInterfaceSetManager();
    return true;
}

void CCenterContainer::CreateInterfaceSetManager()
{
    if (!m_pPluginManager || m_pInterfaceSetManager)
        return;
    m_pInterfaceSetManager = std::make_unique<Vicore::CInterfaceSetManager>();
    for (WyPluginAPI::IPluginAPI* pPlugin : m_pPluginManager->GetLogicalPlugins()) {
        if (WyPluginAPI::IAbstractResourceManager* pManager = pPlugin->GetResourceManager())
            m_pInterfaceSetManager->AddAbstractResourceManager(pManager);
    }
    FacadeServices::Attach(m_pInterfaceSetManager.get());
}

bool CCenterContainer::AttachLocalConfig()
{
    ILocalConfig* pConfig = LocalConfig();
    if (!pConfig)
        return false;

    m_registration.AttachObserver(pConfig->GetGeneralConfig(), static_cast<IGeneralConfigObserver*>(this));
    pConfig->GetGeneralConfig()->Set(&GeneralConfig_t::bAutoStart, IsAutoStartEnabled());
    m_registration.AttachObserver(pConfig->GetKeyConfig(), static_cast<IKeyConfigObserver*>(this));
    m_registration.AttachObserver(pConfig->GetVideoConfig(), static_cast<IVideoConfigObserver*>(this));

    if (GroupLogical::IGroupManager* pGroupManager = m_pPluginManager->GetGroupManager())
        pGroupManager->SetSortByName(pConfig->GetGeneralConfig()->Get().eTreePattern == TreePattern_e::ChannelsOnly);
    return true;
}

bool CCenterContainer::AttachSessionObjects()
{
    if (!UserManager() || !m_pInterfaceSetManager->GetRemoteConfigManager())
        return false;

    m_registration.AttachObserver(StorageManager(), static_cast<IStorageManagerObserver*>(this));
    QueryStorageAfterLogin();
    m_registration.AttachObserver(User(), static_cast<UserLogical::IUserObserve*>(this));
    if (const auto pSystemConfig = SystemConfig()) {
        m_registration.AttachObserver(pSystemConfig, static_cast<ISystemConfigObserver*>(this));
        pSystemConfig->RequestSetting(SystemSetting_e::HomeFirstButton);
        pSystemConfig->RequestSetting(SystemSetting_e::HomeSecondButton);
        pSystemConfig->LoadDictionaries();
    }
    return true;
}

void CCenterContainer::StartIdleClients()
{
    m_pInputRelay = std::make_unique<Vicore::CInputRelay>();

    m_pAutoLockClient = std::make_unique<CAutoLockClient>();
    m_pAutoLockClient->Init(m_pInterfaceSetManager.get());
    connect(m_pAutoLockClient.get(), &CAutoLockClient::SignalLockedApp, this, &CCenterContainer::OnLockAppTimeOut);

    m_pAutoLogoutClient = std::make_unique<CAutoLogoutClient>();
    m_pAutoLogoutClient->SetPanelParent(m_pMainContainer);
    m_pAutoLogoutClient->Init(m_pInterfaceSetManager.get());
    connect(m_pAutoLogoutClient.get(), &CAutoLogoutClient::SignalLogoutApp, this,
            &CCenterContainer::OnLogoutAppTimeOut);
}

void CCenterContainer::CreateQuickCommandDlg()
{
    m_pQuickCommandDlg = new QuickCommandUI::CQuickCommandConfigDlg(m_pMainContainer);
    m_pQuickCommandDlg->SetInterfaceSetManager(m_pInterfaceSetManager.get());
    connect(m_pQuickCommandDlg, &QuickCommandUI::CQuickCommandConfigDlg::SignalBtnConfigClicked, this,
            &CCenterContainer::OnQuickCmdBtnConfigClicked);
}

void CCenterContainer::InitDeviceTreeModels()
{
    if (m_pPluginManager && m_pPluginManager->GetGroupManager() && m_pPluginManager->GetUserManager())
        FacadeServices::InitDeviceTreeModels(m_pInterfaceSetManager.get());
}

void CCenterContainer::OnExitClient()
{
    m_bExiting = true;

    // Further up the stack a dialog or a wait may still be using what is deleted here. So all event loops end first,
    // and UnInitInstance calls this again.
    if (thread()->loopLevel() > 0)
        return QCoreApplication::quit();
    if (std::exchange(m_bExitClientDone, true))
        return;

    for (int* pTimerId : {&m_iMenuTimerId, &m_iGroupTimerId, &m_iFolderTimerId})
        StopTimer(*pTimerId);
    m_pMonitorCenterTimer->stop();
    m_pStartClientManager.reset();
    m_pInputRelay.reset();

    // The hub first: its pop-ups go before anything that they show or post to.
    ReleaseLinkBusiness();
    if (m_pQuickCommandDlg)
        m_pQuickCommandDlg->UnInit();
    delete m_pQuickCommandDlg;
    if (m_pVerificationWidget)
        m_pVerificationWidget->UnInit();
    CClientPluginManager::StopMessageLoops();
    ReleaseMainWindow();
    KLOG_INFO("Client is exiting...");
}

/// Pages go before the models they show, and both before the window that is their parent.
void CCenterContainer::ReleaseMainWindow()
{
    DropAllWebBusinessDlgs();
    while (!m_listDetachedContainers.isEmpty())
        CloseContainer(m_listDetachedContainers.first());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    if (m_pMainContainer) {
        m_pMainContainer->UnInit();
        m_pMainContainer->CloseAllWidgets();
        m_pMainContainer->ClearCloseFlag();
        FacadeServices::StopWebViews();
        m_pMainContainer->CloseSilently();
    }
    FacadeServices::StopAlarmCenter();
    if (m_pMainContainer)
        m_pMainContainer->StopChildTimers();
    if (m_pPluginManager) {
        m_pPluginManager->ReleaseUIPlugins();
        m_pPluginManager->ReleaseToolPlugins();
        m_pPluginManager->ReleaseModulePlugins();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FacadeServices::ReleaseModels();
    delete m_pMainContainer;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

/// Each source of notices is left before the ones that its notices attach to. A manager that is missing ends the way
/// out there; what remains goes with the controller.
int CCenterContainer::UnInitInstance()
{
    m_bUnInitDone = true;
    OnExitClient();
    KLOG_INFO("end OnExitClient");
    FacadeServices::Detach();

    if (!UserManager())
        return 0;
    m_registration.DetachObserver(UserManager());
    if (const auto pLoginManager = LoginManager())
        pLoginManager->RemoveObserver(this);
    if (const auto pFunctionControl = FunctionControl())
        pFunctionControl->RemoveObserver(this);
    if (m_pLoginUI)
        m_pLoginUI->UnInit();
    if (m_pVerificationWidget)
        m_pVerificationWidget->UnInit();

    ILocalConfig* pConfig = LocalConfig();
    if (!pConfig)
        return 0;
    m_registration.DetachObserver(pConfig->GetGeneralConfig());
    m_registration.DetachObserver(pConfig->GetKeyConfig());
    m_registration.DetachObserver(pConfig->GetVideoConfig());

    if (!m_pInterfaceSetManager->GetGroupManager())
        return 0;
    if (const auto pGroup = Vicore::GetGroup(m_pInterfaceSetManager.get()))
        pGroup->RemoveObserver(this);

    if (!m_pInterfaceSetManager->GetRemoteConfigManager())
        return 0;
    m_registration.DetachObserver(StorageManager());
    m_registration.DetachObserver(User());
    m_registration.DetachObserver(SystemConfig());

    ReleaseLoginDialog();
    ReleaseIdleClient(m_pAutoLockClient);
    ReleaseIdleClient(m_pAutoLogoutClient);

    m_pPluginManager->ReleaseLogicalPlugins();
    m_pPluginManager->UnInit();
    m_pPluginManager.reset();
    m_pInterfaceSetManager.reset();
    DeleteTalkPage();
    return 0;
}

} // namespace Corvane
