/*
 * Connects the shell to the notices of the session and gives access to the session's objects. The
 * observer methods may run on a logic thread, so they emit signals whose slots run on the thread
 * of this object, where widgets may be touched. The constructor makes these connections along with
 * those to the message bus, the notifiers and the timers. Login notices are split three ways: some
 * are forwarded whole, some are turned into text or signals first, and the others are dropped.
 * Observers for login, function control and groups are attached during login, as their objects
 * appear. The accessors at the end return an empty result while there is no session.
 */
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
#include "facade/NotificationCenterHelper.h"
#include "facade/events/DeviceCommunicationManager.h"
#include "widgets/WyMessageBox.h"
#include "widgets/WyMessageNotify.h"

#include <QTimerEvent>

#include <algorithm>

using namespace LocalConfigLogical;
using namespace RemoteConfigLogical;
using namespace UserLogical;
using GroupLogical::GroupNotice_e;
using GroupLogical::IGroupObserver;
using Vicore::CUIPluginMessage;
using WYGUI::WyMessageNotify;

namespace Corvane {
namespace {

/// The login notices that the GUI thread handles as they are; the rest is taken apart on the logic thread or dropped.
constexpr LoginNotice_e ForwardedLoginNotices[] = {
    LoginNotice_e::LoggedOut,           LoginNotice_e::Reconnected,         LoginNotice_e::ServerOffline,
    LoginNotice_e::PermissionsChanged,  LoginNotice_e::VersionMismatch,     LoginNotice_e::ReloginFailed,
    LoginNotice_e::MenuRightsLoaded,    LoginNotice_e::UserFunctionsLoaded, LoginNotice_e::SiteRightLoaded,
    LoginNotice_e::UserDeleted,         LoginNotice_e::UserLocked,          LoginNotice_e::PasswordChanged,
    LoginNotice_e::PasswordReset,       LoginNotice_e::ForcedOffline,       LoginNotice_e::InvalidUser,
    LoginNotice_e::WrongPassword,       LoginNotice_e::UserInfoChanged,     LoginNotice_e::GlobalEventFailed,
    LoginNotice_e::MenuRightsChanged,   LoginNotice_e::ServerSwitched,      LoginNotice_e::IncidentModeChanged,
    LoginNotice_e::RestoreStarted,      LoginNotice_e::LicenseChanged,      LoginNotice_e::IndependentDatabase,
    LoginNotice_e::LocalConfigImported, LoginNotice_e::VisitorPending,      LoginNotice_e::VisitorsOnSite,
    LoginNotice_e::QuickCommandsChanged, LoginNotice_e::LocalConfigChanged, LoginNotice_e::GroupTalkMessage,
    LoginNotice_e::WatermarkLoaded,     LoginNotice_e::WatermarkChanged,    LoginNotice_e::CloudStorageStates,
    LoginNotice_e::CloudStorageChanged, LoginNotice_e::CloudDatabaseFull,   LoginNotice_e::HotSpareWarning,
};

// The list is searched before the switch in NotifyLoginState, so a kind entered here never reaches
// a case there. A new kind needs an entry here or a case in that switch, or else it is dropped
// without a trace.
bool IsForwarded(LoginNotice_e eKind)
{
    return std::find(std::begin(ForwardedLoginNotices), std::end(ForwardedLoginNotices), eKind)
           != std::end(ForwardedLoginNotices);
}

} // namespace

// Record is deduced from the two member pointers, so a signal and a slot with different record
// types do not compile together.
template <class Record>
void CCenterContainer::CarryToGuiThread(void (CCenterContainer::*signal)(Record),
                                        void (CCenterContainer::*slot)(const Record&))
{
    // A queued call stores a copy of the record, for which Qt must know the type at run time;
    // unregistered, the call would be dropped with a warning. The default connection type queues
    // when the signal is emitted on another thread and calls directly on the same one. Because of
    // the copy, the observer's parameter need not outlive its call.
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
    CarryToGuiThread(&Self::SignalFunctionControlState, &Self::OnFunctionControlState);
    CarryToGuiThread(&Self::SignalNotifyStorageManagerState, &Self::OnNotifyStorageManagerState);
    CarryToGuiThread(&Self::SignalNotifyUserState, &Self::OnNotifyUserState);
    CarryToGuiThread(&Self::SignalNotifySystemConfigState, &Self::OnNotifySystemConfigState);
    connect(this, &Self::SignalNotifySystemInfoWarning, this, &Self::OnNotifySystemInfoWarning);
    connect(this, &Self::SignalNotifySystemDetectWarning, this, &Self::OnNotifySystemDetectWarning);
    connect(this, &Self::SignalNotifyDiskAlarmEvent, this, &Self::OnNotifyDiskAlarmEvent);
    connect(this, &Self::SignalNotifyDaylightMultiZoneCfgAbnormal, this,
            &Self::OnHandleDaylightMultiZoneCfgAbnormalNotify);
    // Queued even on the same thread, so the code that emits the signal returns to the event loop
    // before the client begins to exit.
    connect(this, &Self::SignalExitClient, this, &Self::OnExitClient, Qt::QueuedConnection);
    connect(this, &Self::SignalAlertUserNotify, this, &Self::OnHandleAlertUserNotify);

    const CUIPluginMessage* pBus = &CUIPluginMessage::Instance();
    connect(pBus, &CUIPluginMessage::SignalSyncMsg, this, &Self::OnNotifyPluginEvent);
    // Both signals lead to the same slot. The queued one returns to the sender first and is
    // handled later, so its sender cannot rely on any effect right after posting.
    connect(pBus, &CUIPluginMessage::SignalASyncMsg, this, &Self::OnNotifyPluginEvent, Qt::QueuedConnection);
    // The answer is written through a reference to the caller's variant, so this has to remain a
    // direct call; a queued one could not bring the value back.
    connect(pBus, &CUIPluginMessage::SignalGetValueMsg, this, &Self::OnNotifyPluginGetValue);

    const WyMessageNotify* pNotifier = &WyMessageNotify::Instance();
    connect(pNotifier, &WyMessageNotify::SgnOpenLocalVideo, this, &Self::OnOpenLocalVideo);
    // The notifier files the notice before it tells, so the centre's page can already answer for it.
    connect(pNotifier, &WyMessageNotify::SgnEnterNotificationCenter, this, [this] { OnUpdateNotificationBtnState(); });
    connect(pNotifier, &WyMessageNotify::SgnConfirmHotSpareWarning, this, &Self::OnbtnGetHotSpareWarning);
    Vicore::CNotificationCenterHelper& centre = Vicore::CNotificationCenterHelper::Instance();
    centre.Init();
    connect(&centre, &Vicore::CNotificationCenterHelper::SgnEnterNotificationCenter, this,
            [this] { OnUpdateNotificationBtnState(); });

    // The timers are only created and connected here, not started. As children of this object they
    // are deleted with it.
    m_pMonitorCenterTimer = new QTimer(this);
    m_pCheckStatusTimer = new QTimer(this);
    connect(m_pMonitorCenterTimer, &QTimer::timeout, this, &Self::OnLoadMonitorCenter);
    connect(m_pCheckStatusTimer, &QTimer::timeout, this, &Self::OnCheckStatus);

    connect(this, &Self::SignalNotifyMessage, this, &Self::OnNotifyMessage);
    connect(this, &Self::SignalReloginNeedVerify, this, [this](const LoginNotice& notice) { OnReloginNeedVerify(notice); });
    connect(this, &Self::SignalTextControlResultNotify, this,
            [this](const QString& strNotify, const QString& strDetail) { OnTextControlResultNotify(strNotify, strDetail); });
}

CCenterContainer::~CCenterContainer()
{
    // Covers an owner that destroys the object without shutting it down first. The flag keeps the
    // shutdown from running twice, and without a plug-in manager it is skipped.
    if (m_pPluginManager && !m_bUnInitDone)
        UnInitInstance();
}

void CCenterContainer::LeaveCacheAlone()
{
    m_pCacheManager->Disown();
}

// Serves only the timers started with startTimer on this object; the two QTimer members report
// through their own timeout signals. An id that matches no field just goes on to the base class.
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

// The field is cleared as the timer is killed, so a repeated call does nothing. This matters
// because Qt may give a freed id to a later timer, which timerEvent would then take for the old
// one.
void CCenterContainer::StopTimer(int& iTimerId)
{
    if (iTimerId != NoTimer)
        killTimer(std::exchange(iTimerId, NoTimer));
}

// Observers

void CCenterContainer::OnNotify(const IGeneralConfigObserver::Param& param)
{
    // The type of the parameter selects the overload. Like the other plain forwards below, it does
    // nothing but emit, so it can be called on any thread that the observed object uses.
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

/// On the login manager's thread, which touches no widget: what is not handed to the GUI thread as it is only
/// formats text and emits signals.
void CCenterContainer::NotifyLoginState(const ILoginManagerObserver::Param& param)
{
    if (IsForwarded(param.eKind))
        return emit SignalNotifyLoginState(param);

    switch (param.eKind) {
    case LoginNotice_e::LoginResult:
        // A failed login attaches no group observer and starts nothing here; the notice simply
        // ends.
        if (param.iResult == 0)
            HandleLoggedIn();
        return;
    case LoginNotice_e::ReloginNeedsVerify:
        return emit SignalReloginNeedVerify(param);
    case LoginNotice_e::UserIdAssigned:
        return HandleUserIdNotify(param.strText);
    case LoginNotice_e::DiskAlarm:
        return HandleDiskAlarmEvent(param);
    case LoginNotice_e::SystemInfoWarning:
        return HandleSystemInfoWarningNotify(param);
    case LoginNotice_e::SystemDetectWarning:
        return HandleSystemDetectWarningNotify(param);
    case LoginNotice_e::TextControlResult:
        KLOG_INFO("TextControlResultNotify");
        return HandleTextControlResultNotify(param);
    case LoginNotice_e::TablesCorrupted:
        return HandleDatabaseTablesCorrupted(param);
    case LoginNotice_e::InspectionTask:
        return HandleInspectionTaskNotify(param);
    case LoginNotice_e::DaylightSavingAbnormal:
        return HandleDaylightMultiZoneCfgAbnormalNotify(param);
    case LoginNotice_e::DiskWarning:
        return HandleNotifyDiskWarning(param);
    case LoginNotice_e::PluginInitStatus:
        return HandlePluginInitStatusNotify(param);
    case LoginNotice_e::SubServerStatus:
        return HandleSubServerStatusChangedNotify(param);
    case LoginNotice_e::MailServerDisconnected:
        return HandleMailServerDisconnected();
    default:
        return;
    }
}

void CCenterContainer::OnNotify(const IUserManagerObserve::Param& param)
{
    // Sent for each new login manager, whichever session it belongs to; the handler filters by
    // session id.
    if (param.eKind == UserManagerNotice_e::NewLoginManager)
        HandleCreateNewLoginManager(param.iSessionId);
}

void CCenterContainer::OnNotify(const IGroupObserver::Param& param)
{
    // Only these kinds concern the shell; the rest is dropped on the logic thread.
    switch (param.eKind) {
    // The five kinds share one signal, so the slot on the GUI thread has to tell them apart by
    // eKind again.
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
    // Filtered before the emit, so that other storage notices do not cost a queued call to the GUI
    // thread.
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
    // Login managers of other sessions are ignored, since observing them would mix their notices
    // with those of the shell's own session.
    if (!UserManager() || iSessionId != UserManager()->GetSessionId())
        return;
    if (const auto pLoginManager = LoginManager())
        pLoginManager->AddObserver(this);
    else
        KLOG_ERROR("LoginManager is NULL!");
    // Independent of the login manager above: function control is observed even when that one was
    // missing and the error was logged.
    if (const auto pFunctionControl = FunctionControl())
        pFunctionControl->AddObserver(this);
}

void CCenterContainer::HandleLoggedIn()
{
    // Runs on the login manager's thread, from the LoginResult case. The group is null when the
    // session has none, and then only the step for the GUI thread is taken.
    if (const auto pGroup = Vicore::GetGroup(m_pInterfaceSetManager.get())) {
        KLOG_INFO("pGroup->RegisterObserver");
        pGroup->AddObserver(this);
    }
    // The manager's facade is read on the GUI thread, so it is handed over there.
    QMetaObject::invokeMethod(
        this, [this] { Vicore::CDeviceCommunicationManager::GetInstance().Init(m_pInterfaceSetManager.get()); },
        Qt::QueuedConnection);
}

// The session's objects

IUserManager* CCenterContainer::UserManager() const
{
    // The other user related accessors go through this one, so the check for a missing interface
    // set sits in a single place. Callers still have to test the result, which is null before a
    // session is set up.
    return m_pInterfaceSetManager ? m_pInterfaceSetManager->GetUserManager() : nullptr;
}

// The shared pointer keeps the login manager alive while the caller holds it, even if the session
// drops it meanwhile. Keep it in a local variable, as LoginInfo does, when it is used more than
// once.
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
    // A result of 0 means success. A missing login manager and a failed query both give an empty
    // optional, so callers cannot tell these two apart and never see a half filled record.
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
    // The manager is checked separately from the interface set, because either can be null. The
    // same two steps serve StorageManager, and both ask for the objects of the current session.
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
    // Without a main window the result is a null rectangle, which callers can detect with isNull
    // before they place something by it.
    return m_pMainContainer ? m_pMainContainer->geometry() : QRect();
}

} // namespace Corvane
