/*
 * Ties a mask to one device and turns site notices into calls on the mask's listener. AttachSite
 * registers the mask as three kinds of observer and has to come before InitChannel, which looks
 * the device up through the manager that AttachSite stored. A notice enters through an OnNotify
 * overload on a logic thread, is filtered there, and crosses by signal to the matching slot on the
 * GUI thread. Requests store the number they get back, and a later result is acted on only if its
 * sequence matches. DetachSite clears the manager, which the slots test before anything else.
 */
#include "WindowModule/Sleep/SleepMask.h"

#include "api/config/RemoteConfigManager.h"
#include "api/group/ChannelId.h"
#include "api/group/GroupManager.h"
#include "api/user/LoginManager.h"
#include "api/user/UserManager.h"
#include "facade/InterfaceSetManager.h"
#include "widgets/WyMessageNotify.h"

namespace WindowModule {

using namespace GroupLogical;
using namespace RemoteConfigLogical;
using UserLogical::ILoginManagerObserver;
using UserLogical::LoginNotice_e;

// The connections are of Qt's automatic kind: a signal emitted on another thread is queued to the
// mask's own thread with its arguments copied. Qt can queue only argument types that it has
// registered, hence the three registrations.
CSleepMask::CSleepMask(QWidget* pParent) : CSleepMaskBase(pParent)
{
    qRegisterMetaType<ILoginManagerObserver::Param>();
    qRegisterMetaType<IGroupObserver::Param>();
    qRegisterMetaType<IRemoteDeviceObserver::Param>();
    connect(this, &CSleepMask::SignalNotifyLoginState, this, &CSleepMask::OnNotifyLoginState);
    connect(this, &CSleepMask::SignalNotifyGroupManagerState, this, &CSleepMask::OnNotifyGroupManagerState);
    connect(this, &CSleepMask::SignalNotifyRemoteDeviceState, this, &CSleepMask::OnNotifyRemoteDeviceState);
}

CSleepMask::~CSleepMask()
{
    // Detaching has to happen before m_registration and the other members are destroyed, since a
    // logic thread could otherwise still call OnNotify. A virtual call made in a destructor stays
    // in this class, so no override of DetachSite runs here.
    DetachSite();
}

// The device

void CSleepMask::InitChannel(const QString& strChannelId, int iSessionId)
{
    m_iSessionId = iSessionId;
    UserLogical::IUserManager* pUsers = m_pManager ? m_pManager->GetUserManager() : nullptr;
    if (!pUsers)
        return;
    // Any id below 1, so 0 as well as -1, is replaced by the session that the user manager
    // reports; an id of 3 stays 3.
    if (iSessionId < 1)
        m_iSessionId = pUsers->GetSessionId();

    const std::string strId = strChannelId.toStdString();
    const auto pGroup = Vicore::GetGroup(m_pManager, m_iSessionId);
    DeviceInfo_t device;
    // The id is tried first as a channel, and the key becomes the id of the device found. If the
    // group knows only the device part of the id, the whole channel id serves as the key. With no
    // match the key is emptied, and status and sleep notices are then ignored.
    if (pGroup && pGroup->GetDevInfoByChnID(strId, device))
        m_strDeviceKey = QString::fromStdString(device.strId);
    else if (pGroup && pGroup->GetDevInfoByCode(DeviceIdOfChannel(strId), device))
        m_strDeviceKey = strChannelId;
    else
        m_strDeviceKey.clear();
    m_strChannelId = strChannelId;
}

void CSleepMask::SetChannel(const QString& strDeviceKey, int iSessionId)
{
    m_strDeviceKey = strDeviceKey;
    m_iSessionId = iSessionId;
}

void CSleepMask::ResetChannel()
{
    m_iSessionId = 0;
    m_strDeviceKey.clear();
}

void CSleepMask::GetMaskInfo(SleepMaskInfo_t& info) const
{
    info.iSessionId = m_iSessionId;
    // The state is held by the listener, not here; without a listener the mask reports Awake.
    info.iState = m_pListener ? m_pListener->GetSleepState() : SleepState_Awake;
    info.bIgnoreGroupNotify = m_bIgnoreGroupNotify;
    info.strDeviceKey = m_strDeviceKey;
    info.strChannelId = m_strChannelId;
}

// The site

void CSleepMask::AttachSite(Vicore::CInterfaceSetManager* pManager, int iSessionId)
{
    if (!pManager)
        return;
    // The pointer is not owned and has to stay valid until DetachSite clears it. The attached
    // session is kept apart from m_iSessionId: requests go out through the attached one, while
    // group notices are matched against the other.
    m_pManager = pManager;
    m_iAttachedSessionId = iSessionId;

    UserLogical::IUserManager* pUsers = pManager->GetUserManager();
    if (!pUsers)
        return;
    m_registration.AttachObserver(pUsers->GetLoginManager(iSessionId), static_cast<ILoginManagerObserver*>(this));
    IGroupManager* pGroups = pManager->GetGroupManager();
    if (!pGroups)
        return;
    m_registration.AttachObserver(pGroups->GetGroup(iSessionId), static_cast<IGroupObserver*>(this));
    m_registration.AttachObserver(RemoteDevice(iSessionId), static_cast<IRemoteDeviceObserver*>(this));
}

void CSleepMask::DetachSite()
{
    // Once this returns, no observer of this mask is called again.
    m_registration.DetachObservers();
    m_pManager = nullptr;
}

std::shared_ptr<IRemoteDevice> CSleepMask::RemoteDevice(int iSessionId) const
{
    IRemoteConfigManager* pRemote = m_pManager ? m_pManager->GetRemoteConfigManager() : nullptr;
    // The result is null without a manager or a remote configuration, so callers that use the
    // device test it first.
    return pRemote ? pRemote->GetRemoteDevice(iSessionId) : nullptr;
}

std::optional<QString> CSleepMask::FindDeviceName(const std::string& strKey, int iSessionId) const
{
    DeviceInfo_t device;
    const auto pGroup = Vicore::GetGroup(m_pManager, iSessionId);
    if (!pGroup || !pGroup->GetDevInfoByCode(DeviceIdOfChannel(strKey), device))
        return std::nullopt;
    return QString::fromStdString(device.strName);
}

// Requests

void CSleepMask::SendWakeUp()
{
    if (m_iSessionId == -1 || !m_pManager || !m_pManager->GetUserManager())
        return;
    // The new number replaces that of an earlier request, so only the latest is followed up: after
    // requests 7 and 8, a result for 7 is ignored.
    if (const auto pRemote = RemoteDevice(m_iAttachedSessionId))
        m_iWakeUpRequest = pRemote->WakeUpDevices({m_strDeviceKey.toStdString()});
}

void CSleepMask::SendSleepControl(int iKind, int iMinutes)
{
    if (m_iSessionId == -1 || !m_pManager || !m_pManager->GetUserManager())
        return;
    if (const auto pRemote = RemoteDevice(m_iAttachedSessionId))
        m_iSleepControlRequest = pRemote->SetSleepControl(
            {m_strDeviceKey.toStdString(), SleepControl_e(iKind), iMinutes, m_strNoticeText});
}

void CSleepMask::NotifyState(int iValue)
{
    NotifyMessage(SleepMessage_State, iValue);
}

void CSleepMask::NotifyMessage(int iMsgType, int iValue)
{
    emit SignalNotifyDeviceControll({m_strDeviceKey, m_iSessionId, iMsgType, iValue});
}

// Notices, first on a logic thread

void CSleepMask::OnNotify(const ILoginManagerObserver::Param& param)
{
    // Filtering before the signal keeps the other notices out of the GUI thread's event queue.
    if (param.eKind == LoginNotice_e::Reconnected || param.eKind == LoginNotice_e::ServerOffline)
        emit SignalNotifyLoginState(param);
}

void CSleepMask::OnNotify(const IGroupObserver::Param& param)
{
    if (param.eKind == GroupNotice_e::DeviceStatus || param.eKind == GroupNotice_e::DeviceSleep)
        emit SignalNotifyGroupManagerState(param);
}

void CSleepMask::OnNotify(const IRemoteDeviceObserver::Param& param)
{
    if (param.eKind == RemoteDeviceNotice_e::WakeUpResult || param.eKind == RemoteDeviceNotice_e::SleepControlResult)
        emit SignalNotifyRemoteDeviceState(param);
}

// ... then on the GUI thread

// A notice may still be queued for a mask that has left its site, such as one that its window is rebuilding: the
// mask that takes its place hears it too.

void CSleepMask::OnNotifyLoginState(const ILoginManagerObserver::Param& param)
{
    if (!m_pManager)
        return;
    // OnNotify lets two kinds through, so a notice other than Reconnected is ServerOffline here
    // and disables the action.
    EnableAction(param.eKind == LoginNotice_e::Reconnected);
}

void CSleepMask::OnNotifyGroupManagerState(const IGroupObserver::Param& param)
{
    if (!m_pManager || m_bIgnoreGroupNotify || param.iSessionId != m_iSessionId)
        return;
    if (param.eKind == GroupNotice_e::DeviceStatus)
        OnChannelStatusNotice(param);
    else if (param.eKind == GroupNotice_e::DeviceSleep)
        OnSleepNotice(param.stuSleep);
}

void CSleepMask::OnChannelStatusNotice(const IGroupObserver::Param& param)
{
    const std::string strKey = m_strDeviceKey.toStdString();
    const auto it = std::find_if(param.vecStatus.begin(), param.vecStatus.end(),
                                 [&](const Notify_Status_t& status) { return status.strId == strKey; });
    // The name itself is not used; looking it up checks that the group still knows the device.
    if (strKey.empty() || it == param.vecStatus.end() || !m_pListener || !FindDeviceName(strKey, m_iSessionId))
        return;

    // The window may close its video on the way, which also sends the masks elsewhere.
    const QPointer<CSleepMask> self(this);
    const int iStatus = int(it->eStatus);
    // The raw status goes first, then the sleep state drawn from it: Asleep gives
    // SleepState_Asleep, every other status SleepState_Awake. If the first call destroys the mask,
    // self turns null, so it has to be tested before m_pListener is read again.
    m_pListener->OnDeviceStatus(iStatus);
    if (self && m_pListener)
        m_pListener->OnSleepStateChanged(iStatus == int(DeviceStatus_e::Asleep) ? SleepState_Asleep : SleepState_Awake);
}

void CSleepMask::OnSleepNotice(const IGroupObserver::Sleep_t& notice)
{
    if (m_strDeviceKey.isEmpty() || notice.strDeviceId != m_strDeviceKey.toStdString() || !m_pListener)
        return;
    const int iState = m_pListener->GetSleepState();
    // The token is stored even when the notice leaves the state alone, because SendSleepControl
    // sends back the latest one.
    m_strNoticeText = notice.strToken;
    // Asleep outranks LowPower, and LowPower outranks Countdown. A LowPower notice during a
    // countdown changes the state, but a Countdown notice during low power does not. A countdown
    // also gives way to a tip that the window is already showing.
    if (notice.eKind == SleepNotice_e::Countdown) {
        if (GetWndTip().isEmpty() && iState != SleepState_LowPower && iState != SleepState_Asleep)
            m_pListener->OnSleepStateChanged(SleepState_Countdown);
    } else if (notice.eKind == SleepNotice_e::LowPower && iState != SleepState_Asleep) {
        m_pListener->OnSleepStateChanged(SleepState_LowPower);
    }
}

void CSleepMask::OnNotifyRemoteDeviceState(const IRemoteDeviceObserver::Param& param)
{
    if (!m_pManager || param.iResult != 0)
        return;
    if (param.eKind == RemoteDeviceNotice_e::WakeUpResult && param.iSequence == m_iWakeUpRequest)
        return OnWakeUpResult();
    if (param.eKind == RemoteDeviceNotice_e::SleepControlResult && param.iSequence == m_iSleepControlRequest
        && m_pListener) {
        // The mask's own listener takes the state first; the signal then carries it to the window
        // together with the device key and session.
        m_pListener->SetSleepState(SleepState_Awake);
        NotifyState(SleepState_Awake);
    }
}

void CSleepMask::OnWakeUpResult()
{
    const auto pRemote = RemoteDevice(m_iAttachedSessionId);
    if (!pRemote || !m_pListener)
        return;
    const std::string strKey = m_strDeviceKey.toStdString();
    // The notice carries only the sequence, so the outcome for each device is fetched here. A
    // request that succeeded as a whole can still hold a device that is not waking, which is why
    // bWaking is tested separately. The first entry for this mask's device decides, and the rest
    // are not read.
    for (const WakeUpResult_t& result : pRemote->GetWakeUpResults(m_iWakeUpRequest)) {
        if (result.strDeviceId != strKey)
            continue;
        if (result.bWaking)
            return m_pListener->StartWakeUp();
        if (const auto strName = FindDeviceName(strKey, m_iAttachedSessionId))
            WYGUI::WyMessageNotify::Instance().AddTextNotification(tr("Failed to wake up device %1.").arg(*strName));
        return;
    }
}

} // namespace WindowModule
