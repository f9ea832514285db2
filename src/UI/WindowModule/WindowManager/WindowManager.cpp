/*
 * Binds a player area to the logic layer, releases it again, and carries the layer's notices to
 * the area's slots. The facade has to be set before Init, which attaches the manager to the
 * current session and, with the sites feature, to every connected site. Notices arrive in the
 * OnNotify overloads, which filter some kinds and emit signals that are connected back to this
 * object's own slots. Site sessions come and go through AttachSession and DetachSession, which
 * take the area's controls along. UnInit undoes all this and drops the facade, so a new Init needs
 * it set again.
 */
#include "WindowModule/WindowManager/WindowManager.h"

#include "WindowModule/Container/WindowContain.h"
#include "WindowModule/Utils/AudioLightListDlg.h"
#include "api/device/DeviceFunctionManager.h"
#include "facade/InterfaceSetManager.h"
#include "facade/UserAccess.h"

#include <algorithm>

namespace WindowModule {

using namespace std::chrono_literals;

namespace {

constexpr auto HoverRefreshInterval = 1000ms;

using GroupLogical::GroupNotice_e;
using UserLogical::LoginNotice_e;

/// The login notices that the area acts on; the others never cross to the GUI thread.
constexpr LoginNotice_e AreaLoginNotices[] = {
    LoginNotice_e::LoggedOut,          LoginNotice_e::Reconnected,   LoginNotice_e::ServerOffline,
    LoginNotice_e::PermissionsChanged, LoginNotice_e::UserDeleted,   LoginNotice_e::UserLocked,
    LoginNotice_e::PasswordChanged,    LoginNotice_e::PasswordReset, LoginNotice_e::InvalidUser,
    LoginNotice_e::SessionKicked,
};

constexpr GroupNotice_e AreaGroupNotices[] = {
    GroupNotice_e::RightsChanged, GroupNotice_e::DevicesLoaded,       GroupNotice_e::DeviceStatus,
    GroupNotice_e::ChannelStatus, GroupNotice_e::OrganizationChanged, GroupNotice_e::OrganizationDeleted,
    GroupNotice_e::DevicesAdded,  GroupNotice_e::DevicesModified,     GroupNotice_e::DevicesDeleted,
    GroupNotice_e::RoleChanged,
};

// The array's size is deduced, so entries can be added to a list without changing a count
// elsewhere.
template <typename Kind, size_t N>
bool IsOneOf(Kind eKind, const Kind (&kinds)[N])
{
    return std::find(std::begin(kinds), std::end(kinds), eKind) != std::end(kinds);
}

// Connects one of the manager's signals to its own slot. The type must be registered because a
// queued call stores a copy of the parameter, and Qt drops a queued call whose type it does not
// know.
template <typename Param>
void Relay(CWindowManager* pManager, void (CWindowManager::*signal)(const Param&),
           void (CWindowManager::*slot)(const Param&))
{
    qRegisterMetaType<Param>();
    // The default connection type queues the call when the signal is emitted outside the manager's
    // thread, and calls the slot directly otherwise.
    QObject::connect(pManager, signal, pManager, slot);
}

} // namespace

CWindowManager::CWindowManager(QObject* pParent) : QObject(pParent), m_pConfig(std::make_shared<CWindowConfig>())
{
    using Self = CWindowManager;
    Relay(this, &Self::SignalNotifyLoginState, &Self::OnNotifyLoginState);
    Relay(this, &Self::SignalNotifySiteManagerState, &Self::OnNotifySiteManagerState);
    Relay(this, &Self::SignalNotifyGroupManagerState, &Self::OnNotifyGroupManagerState);
    Relay(this, &Self::SignalNotifyDeviceFunctionState, &Self::OnNotifyDeviceFunctionState);
    Relay(this, &Self::SignalNotifyPtzState, &Self::OnNotifyPtzState);
    Relay(this, &Self::SignalNotifyAlarmFunctionState, &Self::OnNotifyAlarmFunctionState);
    Relay(this, &Self::SignalNotifyFishDomeState, &Self::OnNotifyFishDomeState);
    Relay(this, &Self::SignalUpdateVideoConfigState, &Self::OnUpdateVideoConfigState);
    // Needs no registration: int and QString are already known to Qt's meta-type system.
    connect(this, &Self::signalEmapNotify, this, &Self::OnEmapNotify);
    connect(&m_hoverTimer, &QTimer::timeout, this, &Self::OnRefreshTimeOut);
}

// Disconnecting also cuts the manager's relays to itself, so a notice emitted during the tear-down
// no longer reaches a slot. The releases after UnInit are repeated because UnInit returns early
// when there is no facade or user manager.
CWindowManager::~CWindowManager()
{
    // A host that has not run UnInit is half destroyed by now, and must not hear of the windows that close.
    disconnect();
    UnInit();
    // Also unbound: the windows keep pointers to controls that go with the manager.
    ReleaseWindows();
    DeleteDialogs();
}

// The facade is not owned: UnInit only forgets the pointer.
int CWindowManager::SetInterfaceSetManager(Vicore::CInterfaceSetManager* pFacade)
{
    m_pFacade = pFacade;
    return WndResult_Ok;
}

// The container gets a plain pointer to the manager's configuration. That object is never
// replaced, and SetWindowConfig copies into it, so later changes reach the container through the
// same pointer.
void CWindowManager::SetWindowContain(CWindowContain* pContain)
{
    m_pContain = pContain;
    if (pContain)
        pContain->SetWindowConfig(m_pConfig.get());
}

// Null when no container is set or once it has been destroyed, since the member is a guarded
// pointer.
CWindowContain* CWindowManager::GetWindowContain() const
{
    return qobject_cast<CWindowContain*>(m_pContain);
}

int CWindowManager::Init(bool bObservePtz)
{
    // Checked before anything is attached, so a failed Init leaves no registrations behind.
    if (!HasAllManagers())
        return WndResult_Failed;

    const int iSessionId = CurrentSession();
    m_observers.AttachObserver(Group(iSessionId), this);
    m_observers.AttachObserver(m_pFacade->GetLocalConfig()->GetVideoConfig(), this);
    using LocalConfigLogical::VideoChange_e;
    // Runs the handler directly for three settings, so that the area starts from the stored values
    // instead of waiting for a change.
    for (const auto eChange :
         {VideoChange_e::DisplayScale, VideoChange_e::PlayModeWndCount, VideoChange_e::ExternalPlay})
        OnUpdateVideoConfigState({eChange});
    m_observers.AttachObserver(FishDome(iSessionId), this);
    m_observers.AttachObserver(AlarmFunction(iSessionId), this);
    m_observers.AttachObserver(LoginManager(), this);
    // Zero means success; on any other result the client text stays as it was.
    if (UserLogical::CurrentLoginInfo_t login; LoginManager() && LoginManager()->GetCurrentLoginInfo(login) == 0)
        m_wndParam.strClientText = QString::fromStdString(login.strClientAddress);
    m_observers.AttachObserver(DeviceFunction(iSessionId), this);
    // PTZ notices have a registration of their own because only some callers ask for them.
    if (bObservePtz)
        m_ptzObserver.AttachObserver(m_pFacade->GetDeviceFunctionManager()->GetPtzFunction(iSessionId), this);

    if (m_pConfig->HasFeatureFlag(Feature_Sites)) {
        // The sites that are online already are attached here; the observer on the next line
        // reports those that log in later.
        AttachConnectedSites();
        m_observers.AttachObserver(SiteManager(), this);
    }
    CreateDoorControls();
    CreateEventControls();
    if (m_pConfig->GetAreaKind() != AreaKind_NoHoverRefresh)
        m_hoverTimer.start(HoverRefreshInterval);
    return WndResult_Ok;
}

void CWindowManager::UnInit()
{
    m_operations.Clear();
    m_hoverTimer.stop();
    // Unbound, or unbound already: the windows, controls and registrations stay as they are.
    if (!m_pFacade || !m_pFacade->GetUserManager())
        return;

    // Goes first, so that no further site notices come in while the sessions are being detached.
    m_observers.DetachObserver(SiteManager());
    // DetachSession changes the map's entry while this loop walks over it. That works because the
    // key exists already, so nothing is inserted or erased.
    for (const auto& [iSessionId, observers] : m_siteObservers) {
        if (observers.bAttached)
            DetachSession(iSessionId);
    }
    // The windows and their controls close while the area still follows the logic layer.
    ReleaseWindows();
    // The registrations end with the manager in any case.
    if (!HasAllManagers())
        return;
    m_observers.DetachObservers();
    m_ptzObserver.DetachObservers();
    if (m_pAudioLightDlg)
        m_pAudioLightDlg->DetachObserver();
    DeleteDialogs();
    // From here on a second UnInit, such as the destructor's, returns at the facade check.
    m_pFacade = nullptr;
}

// Sessions

void CWindowManager::ObserveSession(WyPluginAPI::CObserverRegistration& registration, int iSessionId)
{
    registration.AttachObserver(Group(iSessionId), this);
    registration.AttachObserver(DeviceFunction(iSessionId), this);
    registration.AttachObserver(AlarmFunction(iSessionId), this);
    registration.AttachObserver(FishDome(iSessionId), this);
}

// Removes the manager from the session's accesses however it came there, also through Init for the current session.
void CWindowManager::ForgetSession(int iSessionId)
{
    // Each access is looked up anew and may be null, for instance when the session is no longer
    // there, so each is tested on its own.
    if (const auto pGroup = Group(iSessionId))
        pGroup->RemoveObserver(this);
    if (const auto pDevice = DeviceFunction(iSessionId))
        pDevice->RemoveObserver(this);
    if (const auto pAlarm = AlarmFunction(iSessionId))
        pAlarm->RemoveObserver(this);
    if (const auto pFishDome = FishDome(iSessionId))
        pFishDome->RemoveObserver(this);
}

// Attaching twice has no effect. A session that was detached before reuses its entry, and the
// area's controls that exist now are attached along with the manager.
void CWindowManager::AttachSession(int iSessionId)
{
    SiteObservers_t& entry = m_siteObservers[iSessionId];
    if (entry.bAttached)
        return;
    entry.bAttached = true;
    ObserveSession(entry.registration, iSessionId);
    for (const AreaControl_t& control : m_areaControls)
        control.pControl->AttachSession(iSessionId);
}

void CWindowManager::DetachSession(int iSessionId)
{
    // A session without an entry still goes through the whole detach, because Init attaches the
    // current session without listing it. If session 7 was never listed, the first call inserts it
    // as detached and carries on, and a second call finds it detached and returns.
    const auto [entry, bNew] = m_siteObservers.try_emplace(iSessionId);
    if (!bNew && !entry->second.bAttached)
        return;
    entry->second.bAttached = false;
    entry->second.registration.DetachObservers();
    ForgetSession(iSessionId);
    for (const AreaControl_t& control : m_areaControls)
        control.pControl->DetachSession(iSessionId);
}

void CWindowManager::AttachConnectedSites()
{
    const auto pSites = SiteManager();
    if (!pSites)
        return;
    // Can be called repeatedly, since AttachSession skips the sessions that are attached already.
    for (const auto& session : Vicore::GetOnlineSiteSessions(*pSites))
        AttachSession(session.first);
}

// The windows close first, while the manager and the controls still follow the session.
void CWindowManager::CloseSessionAndDetach(int iSessionId)
{
    CloseSessionWnds(iSessionId);
    DetachSession(iSessionId);
}

// The observers

void CWindowManager::OnNotify(const UserLogical::ILoginManagerObserver::Param& param)
{
    // The range test relies on the map kinds standing next to each other in the enumeration; a
    // kind inserted between these two would be sent as a map notice. Map notices travel as a plain
    // number and text, and login kinds outside the list are dropped.
    if (param.eKind >= LoginNotice_e::EmapAdded && param.eKind <= LoginNotice_e::EmapStateChanged)
        emit signalEmapNotify(int(param.eKind), QString::fromStdString(param.strText));
    else if (IsOneOf(param.eKind, AreaLoginNotices))
        emit SignalNotifyLoginState(param);
}

void CWindowManager::OnNotify(const UserLogical::ISiteManagerObserver::Param& param)
{
    // Only the start and the end of a site session matter to the area; other site notices stop
    // here.
    if (param.eKind == UserLogical::SiteNotice_e::LoggedIn || param.eKind == UserLogical::SiteNotice_e::SessionEnded)
        emit SignalNotifySiteManagerState(param);
}

void CWindowManager::OnNotify(const GroupLogical::IGroupObserver::Param& param)
{
    if (IsOneOf(param.eKind, AreaGroupNotices))
        emit SignalNotifyGroupManagerState(param);
}

void CWindowManager::OnNotify(const DeviceFuncLogical::IDeviceFunctionObserver::Param& param)
{
    // Passed on unfiltered, as in the overloads below, which leaves any selection to the slots.
    emit SignalNotifyDeviceFunctionState(param);
}

void CWindowManager::OnNotify(const DeviceFuncLogical::IPtzObserver::Param& param)
{
    emit SignalNotifyPtzState(param);
}

void CWindowManager::OnNotify(const AlarmLogical::IAlarmFunctionObserver::Param& param)
{
    emit SignalNotifyAlarmFunctionState(param);
}

void CWindowManager::OnNotify(const FishDomeLogical::IFishDomeObserver::Param& param)
{
    emit SignalNotifyFishDomeState(param);
}

void CWindowManager::OnNotify(const LocalConfigLogical::IVideoConfigObserver::Param& param)
{
    emit SignalUpdateVideoConfigState(param);
}

} // namespace WindowModule
