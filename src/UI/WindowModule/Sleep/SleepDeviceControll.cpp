#include "WindowModule/Sleep/SleepDeviceControll.h"

#include "WindowModule/Sleep/SleepDeviceMask.h"
#include "WindowModule/Sleep/WillSleepMask.h"
#include "WindowModule/Window/BaseVideoWnd.h"
#include "api/config/RemoteConfigManager.h"
#include "api/group/GroupManager.h"
#include "api/user/LoginManager.h"
#include "facade/GlobalInfo.h"
#include "facade/InterfaceSetManager.h"
#include "widgets/WyMessageNotify.h"

namespace WindowModule {

using namespace std::chrono_literals;
using namespace GroupLogical;
using namespace RemoteConfigLogical;

namespace {

constexpr auto LowPowerTimeout = 60s;
constexpr auto WakingTimeout = 30s;
constexpr int RemindMinutes = 10;

/// Empty when the site does not know the channel.
DeviceInfo_t FindDevice(const Vicore::CInterfaceSetManager* pFacade, int iSessionId, const std::string& strChannelId)
{
    DeviceInfo_t device;
    if (const auto pGroup = Vicore::GetGroup(pFacade, iSessionId))
        pGroup->GetDevInfoByCode(DeviceIdOfChannel(strChannelId), device);
    return device;
}

} // namespace

CSleepDeviceControll::CSleepDeviceControll(CBaseVideoWnd* pWnd) : QObject(pWnd), m_pWnd(pWnd)
{
    m_stateTimer.setSingleShot(true);
    connect(&m_stateTimer, &QTimer::timeout, this, &CSleepDeviceControll::OnStateTimeout);
}

Vicore::CInterfaceSetManager* CSleepDeviceControll::Facade() const
{
    return m_pFacade ? m_pFacade : Vicore::CGlobalInfo::Instance().GetInterfaceSetManager();
}

std::shared_ptr<IRemoteDevice> CSleepDeviceControll::RemoteDevice() const
{
    IRemoteConfigManager* pManager = Facade() ? Facade()->GetRemoteConfigManager() : nullptr;
    return pManager ? pManager->GetRemoteDevice(m_iAttachedSessionId) : nullptr;
}

// The channel

bool CSleepDeviceControll::CheckSleepDevice(const QString& strChannelId, int iSessionId) const
{
    return FindDevice(Facade(), iSessionId, strChannelId.toStdString()).IsSleepDevice();
}

bool CSleepDeviceControll::InitSleepMask(const QString& strChannelId, int iSessionId)
{
    const DeviceInfo_t device = FindDevice(Facade(), iSessionId, strChannelId.toStdString());
    if (!device.IsSleepDevice()) {
        ResetSleepState(true);
        return false;
    }

    m_device = {device.strId, Vicore::CGlobalInfo::Instance().ResolveSessionId(iSessionId)};
    m_pWnd->ShowSleepDeviceMask(true);
    m_pWnd->ShowWillSleepMask(true);
    AttachSite(m_device.iSessionId);

    const bool bAsleep = device.eStatus == DeviceStatus_e::Asleep;
    SetState(bAsleep ? SleepState_e::Asleep : SleepState_e::Awake);
    return bAsleep;
}

void CSleepDeviceControll::ResetSleepState(bool bClearChannel)
{
    if (bClearChannel) {
        m_device = {};
        m_iWakeUpRequest = m_iSleepControlRequest = -1;
    }
    SetState(SleepState_e::Awake);
}

void CSleepDeviceControll::AttachSite(int iSessionId)
{
    if (std::exchange(m_iAttachedSessionId, iSessionId) == iSessionId)
        return;
    m_registration.DetachObservers();
    m_registration.AttachObserver(Vicore::GetLoginManager(Facade(), iSessionId),
                                  static_cast<ILoginManagerObserver*>(this));
    m_registration.AttachObserver(Vicore::GetGroup(Facade(), iSessionId), static_cast<IGroupObserver*>(this));
    m_registration.AttachObserver(RemoteDevice(), static_cast<IRemoteDeviceObserver*>(this));
    EnableAction(true);
}

// The state

void CSleepDeviceControll::SetState(SleepState_e eState)
{
    const bool bWasAsleep = IsSleepMaskActive();
    m_eState = eState;

    m_stateTimer.stop();
    if (eState == SleepState_e::LowPower)
        m_stateTimer.start(LowPowerTimeout);
    else if (eState == SleepState_e::Waking)
        m_stateTimer.start(WakingTimeout);

    // The mask's button and text stand where the window paints its own picture and tip.
    if (IsSleepMaskActive())
        m_pWnd->ClearWndTip();
    if (IsSleepMaskActive() || bWasAsleep)
        m_pWnd->SetCenterPixmapShown(!IsSleepMaskActive());

    if (CSleepDeviceMask* pMask = m_pWnd->ShowSleepDeviceMask(false))
        pMask->SetSleepState(eState);
    if (CWillSleepMask* pMask = m_pWnd->ShowWillSleepMask(false))
        pMask->SetSleepState(eState);
}

void CSleepDeviceControll::EnableAction(bool bEnable)
{
    m_pWnd->ShowSleepDeviceMask(true)->EnableAction(bEnable);
    m_pWnd->ShowWillSleepMask(true)->EnableAction(bEnable);
}

void CSleepDeviceControll::OnStateTimeout()
{
    SetState(m_eState == SleepState_e::Waking ? SleepState_e::Asleep : SleepState_e::Awake);
}

void CSleepDeviceControll::OnCountdownEnded()
{
    SetState(SleepState_e::Awake);
    TellWindow(SleepMessage_GoesToSleep);
}

/// False when the window is gone afterwards.
bool CSleepDeviceControll::TellWindow(SleepMessage_e eMessage)
{
    // A window that closes its video also resets this control, but the device must be followed until it wakes.
    const QPointer<CSleepDeviceControll> self(this);
    const Device_t device = m_device;
    m_pWnd->OnSleepMessage(eMessage);
    if (self && m_device.strId.empty())
        m_device = device;
    return self;
}

// Requests

void CSleepDeviceControll::SendWakeUp()
{
    if (const auto pRemote = RemoteDevice(); pRemote && !m_device.strId.empty())
        m_iWakeUpRequest = pRemote->WakeUpDevices({m_device.strId});
}

void CSleepDeviceControll::SendStayAwake()
{
    if (const auto pRemote = RemoteDevice(); pRemote && !m_device.strId.empty())
        m_iSleepControlRequest =
            pRemote->SetSleepControl({m_device.strId, SleepControl_e::StayAwake, RemindMinutes, m_strNoticeText});
}

// Notices

void CSleepDeviceControll::OnNotify(const ILoginManagerObserver::Param& param)
{
    const bool bConnected = param.eKind == UserLogical::LoginNotice_e::Reconnected;
    if (bConnected || param.eKind == UserLogical::LoginNotice_e::ServerOffline)
        QMetaObject::invokeMethod(
            this, [this, bConnected] { EnableAction(bConnected); }, Qt::QueuedConnection);
}

void CSleepDeviceControll::OnNotify(const IGroupObserver::Param& param)
{
    if (param.eKind == GroupNotice_e::DeviceStatus || param.eKind == GroupNotice_e::DeviceSleep)
        QMetaObject::invokeMethod(
            this, [this, param] { OnNotifyGroupManagerState(param); }, Qt::QueuedConnection);
}

void CSleepDeviceControll::OnNotify(const IRemoteDeviceObserver::Param& param)
{
    if (param.eKind != RemoteDeviceNotice_e::Communication)
        QMetaObject::invokeMethod(
            this, [this, param] { OnNotifyRemoteDeviceState(param); }, Qt::QueuedConnection);
}

void CSleepDeviceControll::OnNotifyGroupManagerState(const IGroupObserver::Param& param)
{
    if (m_bIgnoreGroupNotify || m_device.strId.empty() || param.iSessionId != m_device.iSessionId)
        return;
    if (param.eKind == GroupNotice_e::DeviceSleep)
        return OnSleepNotice(param.stuSleep);

    for (const Notify_Status_t& status : param.vecStatus) {
        if (status.strId == m_device.strId)
            return OnDeviceStatus(status.eStatus);
    }
}

void CSleepDeviceControll::OnDeviceStatus(DeviceStatus_e eStatus)
{
    if (eStatus == DeviceStatus_e::Asleep) {
        if (TellWindow(SleepMessage_GoesToSleep))
            SetState(SleepState_e::Asleep);
        return;
    }

    const SleepState_e eFormer = m_eState;
    SetState(SleepState_e::Awake);
    const bool bOnline = eStatus == DeviceStatus_e::Online;
    if (!bOnline && eStatus != DeviceStatus_e::Offline)
        return;

    const bool bWasInUse = eFormer == SleepState_e::Countdown || eFormer == SleepState_e::LowPower;
    if (bOnline && !bWasInUse && !TellWindow(SleepMessage_WokeUp))
        return;
    if (!bOnline && eFormer == SleepState_e::Asleep && !TellWindow(SleepMessage_WentOffline))
        return;
    // For a device that is offline, the attempt makes the window say so.
    TellWindow(SleepMessage_Usable);
}

void CSleepDeviceControll::OnSleepNotice(const Sleep_t& notice)
{
    if (notice.strDeviceId != m_device.strId)
        return;
    m_strNoticeText = notice.strToken;
    if (m_eState == SleepState_e::Asleep)
        return;

    if (notice.eKind == SleepNotice_e::LowPower)
        SetState(SleepState_e::LowPower);
    else if (m_eState != SleepState_e::LowPower && m_pWnd->GetWndTip().isEmpty())
        SetState(SleepState_e::Countdown);
}

void CSleepDeviceControll::OnNotifyRemoteDeviceState(const IRemoteDeviceObserver::Param& param)
{
    if (param.iResult != 0)
        return;
    if (param.eKind == RemoteDeviceNotice_e::WakeUpResult && param.iSequence == m_iWakeUpRequest)
        OnWakeUpResult();
    else if (param.eKind == RemoteDeviceNotice_e::SleepControlResult && param.iSequence == m_iSleepControlRequest
             && m_eState == SleepState_e::Countdown)
        SetState(SleepState_e::Awake);
}

void CSleepDeviceControll::OnWakeUpResult()
{
    // A quick device may be online before the answer has come.
    const auto pRemote = RemoteDevice();
    if (!pRemote || m_eState != SleepState_e::Asleep)
        return;

    for (const WakeUpResult_t& result : pRemote->GetWakeUpResults(m_iWakeUpRequest)) {
        if (result.strDeviceId != m_device.strId)
            continue;
        if (result.bWaking)
            return SetState(SleepState_e::Waking);
        const DeviceInfo_t device = FindDevice(Facade(), m_device.iSessionId, m_device.strId);
        return WYGUI::WyMessageNotify::Instance().AddTextNotification(
            tr("Failed to wake up device %1.").arg(QString::fromStdString(device.strName)));
    }
}

} // namespace WindowModule
