#include "Corvane/Shell/CenterContainer.h"

#include "Corvane/Login/LoginUI.h"
#include "Corvane/MainWindow/MainContainer.h"
#include "Corvane/Shell/CacheManager.h"
#include "Corvane/Shell/Idle/AutoLockClient.h"
#include "Corvane/Shell/Idle/AutoLogoutClient.h"
#include "Corvane/Shell/StartClientManager.h"
#include "Corvane/Startup/ClientPluginManager.h"
#include "api/group/GroupManager.h"
#include "base/Log.h"
#include "facade/InputRelay.h"
#include "widgets/WyMessageBox.h"
#include "widgets/WyMessageNotify.h"

#include <QTimerEvent>

using namespace LocalConfigLogical;
using namespace RemoteConfigLogical;
using namespace UserLogical;
using GroupLogical::GroupNotice_e;
using GroupLogical::IGroupObserver;
using Vicore::CUIPluginMessage;
using WYGUI::WyMessageNotify;

namespace Corvane {

template <class Record>
void CCenterContainer::CarryToGuiThread(void (CCenterContainer::*signal)(Record),
                                        void (CCenterContainer::*slot)(const Record&))
{
    qRegisterMetaType<Record>();
    connect(this, signal, this, slot);
}

CCenterContainer::CCenterContainer(QObject* pParent)
    : QObject(pParent), m_pCacheManager(std::make_shared<CCacheManager>())
{
    using Self = CCenterContainer;
    CarryToGuiThread(&Self::SignalUpdateBaseConfigState, &Self::OnUpdateBaseConfigState);
    CarryToGuiThread(&Self::SignalUpdateShortcutKeyConfigState, &Self::OnUpdateShortcutKeyConfigState);
    CarryToGuiThread(&Self::SignalUpdateVideoConfigState, &Self::OnUpdateVideoConfigState);
    CarryToGuiThread(&Self::SignalNotifyGroupManagerState, &Self::OnNotifyGroupManagerState);
    CarryToGuiThread(&Self::SignalNotifyLoginState, &Self::OnNotifyLoginState);
    CarryToGuiThread(&Self::SignalReloginNeedVerify, &Self::OnReloginNeedVerify);
    CarryToGuiThread(&Self::SignalFunctionControlState, &Self::OnFunctionControlState);
    CarryToGuiThread(&Self::SignalNotifyStorageManagerState, &Self::OnNotifyStorageManagerState);
    CarryToGuiThread(&Self::SignalNotifyUserState, &Self::OnNotifyUserState);
    CarryToGuiThread(&Self::SignalNotifySystemConfigState, &Self::OnNotifySystemConfigState);
    connect(this, &Self::SignalExitClient, this, &Self::OnExitClient, Qt::QueuedConnection);
    connect(this, &Self::SignalAlertUserNotify, this, &Self::OnHandleAlertUserNotify);

    const CUIPluginMessage* pBus = &CUIPluginMessage::Instance();
    connect(pBus, &CUIPluginMessage::SignalSyncMsg, this, &Self::OnNotifyPluginEvent);
    connect(pBus, &CUIPluginMessage::SignalASyncMsg, this, &Self::OnNotifyPluginEvent, Qt::QueuedConnection);
    connect(pBus, &CUIPluginMessage::SignalGetValueMsg, this, &Self::OnNotifyPluginGetValue);

    const WyMessageNotify* pNotifier = &WyMessageNotify::Instance();
    connect(pNotifier, &WyMessageNotify::SgnOpenLocalVideo, this, &Self::OnOpenLocalVideo);
    // Queued, so that the notification centre's page has heard of the notice before it is asked.
    connect(
        pNotifier, &WyMessageNotify::SgnEnterNotificationCenter, this, [this] { OnUpdateNotificationBtnState(); },
        Qt::QueuedConnection);
    connect(pNotifier, &WyMessageNotify::SgnConfirmHotSpareWarning, this, &Self::OnbtnGetHotSpareWarning);

    m_pMonitorCenterTimer = new QTimer(this);
    m_pCheckStatusTimer = new QTimer(this);
    connect(m_pMonitorCenterTimer, &QTimer::timeout, this, &Self::OnLoadMonitorCenter);
    connect(m_pCheckStatusTimer, &QTimer::timeout, this, &Self::OnCheckStatus);
}

CCenterContainer::~CCenterContainer()
{
    if (m_pPluginManager)
        UnInitInstance();
}

void CCenterContainer::LeaveCacheAlone()
{
    m_pCacheManager->Disown();
}

void CCenterContainer::timerEvent(QTimerEvent* pEvent)
{
    const int iTimerId = pEvent->timerId();
    KLOG_INFO("time out event, timerId =[%d].", iTimerId);
    if (iTimerId == m_iFolderTimerId)
        GuardCurrentFolder();
    else if (iTimerId == m_iMenuTimerId)
        OnLoadMenuTimeout();
    else if (iTimerId == m_iGroupTimerId)
        OnLoadGroupTimeout();
    QObject::timerEvent(pEvent);
}

void CCenterContainer::StopTimer(int& iTimerId)
{
    if (iTimerId != NoTimer)
        killTimer(std::exchange(iTimerId, NoTimer));
}

// Observers

void CCenterContainer::OnNotify(const IGeneralConfigObserver::Param& param)
{
    emit SignalUpdateBaseConfigState(param);
}

void CCenterContainer::OnNotify(const IKeyConfigObserver::Param& param)
{
    emit SignalUpdateShortcutKeyConfigState(param);
}

void CCenterContainer::OnNotify(const IVideoConfigObserver::Param& param)
{
    emit SignalUpdateVideoConfigState(param);
}

void CCenterContainer::OnNotify(const ILoginManagerObserver::Param& param)
{
    NotifyLoginState(param);
}

/// On the login manager's thread: only the login itself is handled here, everything else goes to the GUI thread.
void CCenterContainer::NotifyLoginState(const ILoginManagerObserver::Param& param)
{
    if (param.eKind == LoginNotice_e::LoginResult) {
        if (param.iResult == 0)
            HandleLoggedIn();
    } else if (param.eKind == LoginNotice_e::ReloginNeedsVerify) {
        emit SignalReloginNeedVerify(param);
    } else {
        emit SignalNotifyLoginState(param);
    }
}

void CCenterContainer::OnNotify(const IUserManagerObserve::Param& param)
{
    if (param.eKind == UserManagerNotice_e::NewLoginManager)
        HandleCreateNewLoginManager(param.iSessionId);
}

void CCenterContainer::OnNotify(const IGroupObserver::Param& param)
{
    // Only these kinds concern the shell; the rest is dropped on the logic thread.
    switch (param.eKind) {
    case GroupNotice_e::Loaded:
    case GroupNotice_e::DeviceStatus:
    case GroupNotice_e::DevicesDeleted:
    case GroupNotice_e::DeviceRightsOutdated:
    case GroupNotice_e::OrganizationRightsOutdated:
        emit SignalNotifyGroupManagerState(param);
        break;
    default:
        break;
    }
}

void CCenterContainer::OnNotify(const IFunctionControlObserve::Param& param)
{
    emit SignalFunctionControlState(param);
}

void CCenterContainer::OnNotify(const IStorageManagerObserver::Param& param)
{
    if (param.eKind == StorageNotice_e::ImageDiskState)
        emit SignalNotifyStorageManagerState(param);
}

void CCenterContainer::OnNotify(const IUserObserve::Param& param)
{
    emit SignalNotifyUserState(param);
}

void CCenterContainer::OnNotify(const ISystemConfigObserver::Param& param)
{
    emit SignalNotifySystemConfigState(param);
}

// The next two attach on the logic thread, because the notices that they must not miss follow at once.

void CCenterContainer::HandleCreateNewLoginManager(int iSessionId)
{
    if (!UserManager() || iSessionId != UserManager()->GetSessionId())
        return;
    if (const auto pLoginManager = LoginManager())
        pLoginManager->AddObserver(this);
    else
        KLOG_ERROR("LoginManager is NULL!");
    if (const auto pFunctionControl = FunctionControl())
        pFunctionControl->AddObserver(this);
}

void CCenterContainer::HandleLoggedIn()
{
    if (const auto pGroup = Vicore::GetGroup(m_pInterfaceSetManager.get())) {
        KLOG_INFO("pGroup->RegisterObserver");
        pGroup->AddObserver(this);
    }
}

/// Each source goes before the ones that its notices attach to.
void CCenterContainer::DetachObservers()
{
    m_registration.DetachObservers();
    if (const auto pLoginManager = LoginManager())
        pLoginManager->RemoveObserver(this);
    if (const auto pFunctionControl = FunctionControl())
        pFunctionControl->RemoveObserver(this);
    if (const auto pGroup = Vicore::GetGroup(m_pInterfaceSetManager.get()))
        pGroup->RemoveObserver(this);
}

// The session's objects

IUserManager* CCenterContainer::UserManager() const
{
    return m_pInterfaceSetManager ? m_pInterfaceSetManager->GetUserManager() : nullptr;
}

std::shared_ptr<ILoginManager> CCenterContainer::LoginManager(int iSessionId) const
{
    return UserManager() ? UserManager()->GetLoginManager(iSessionId) : nullptr;
}

std::shared_ptr<IUser> CCenterContainer::User() const
{
    return UserManager() ? UserManager()->GetUser() : nullptr;
}

std::shared_ptr<IFunctionControl> CCenterContainer::FunctionControl() const
{
    return UserManager() ? UserManager()->GetFunctionControl() : nullptr;
}

std::optional<CurrentLoginInfo_t> CCenterContainer::LoginInfo() const
{
    CurrentLoginInfo_t info;
    const auto pLoginManager = LoginManager();
    return pLoginManager && pLoginManager->GetCurrentLoginInfo(info) == 0 ? std::optional(info) : std::nullopt;
}

ILocalConfig* CCenterContainer::LocalConfig() const
{
    return m_pInterfaceSetManager ? m_pInterfaceSetManager->GetLocalConfig() : nullptr;
}

std::shared_ptr<ISystemConfig> CCenterContainer::SystemConfig() const
{
    IRemoteConfigManager* pManager =
        m_pInterfaceSetManager ? m_pInterfaceSetManager->GetRemoteConfigManager() : nullptr;
    return pManager ? pManager->GetSystemConfig(WyPluginAPI::CurrentSession) : nullptr;
}

std::shared_ptr<IStorageManager> CCenterContainer::StorageManager() const
{
    IRemoteConfigManager* pManager =
        m_pInterfaceSetManager ? m_pInterfaceSetManager->GetRemoteConfigManager() : nullptr;
    return pManager ? pManager->GetStorageManager(WyPluginAPI::CurrentSession) : nullptr;
}

bool CCenterContainer::Confirm(const QString& strQuestion) const
{
    return WYGUI::WyMessageBox::Confirm(m_pMainContainer, tr("Prompt Message"), strQuestion);
}

QRect CCenterContainer::MainWindowRect() const
{
    return m_pMainContainer ? m_pMainContainer->geometry() : QRect();
}

} // namespace Corvane
