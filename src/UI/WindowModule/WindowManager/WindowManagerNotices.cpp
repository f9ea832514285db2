#include "WindowModule/WindowManager/WindowManager.h"

#include "api/ResultCode.h"
#include "facade/ErrorCode.h"
#include "facade/GlobalPlayInfo.h"
#include "widgets/WyMessageNotify.h"

#include <QJsonArray>

namespace WindowModule {

using DeviceFuncLogical::IDeviceFunctionObserver;
using Vicore::CGlobalPlayInfo;

namespace {

/// True, once, for the answer to a request that some area of this client has made.
bool TakeRequestMark(const IDeviceFunctionObserver::Param& param, int iMark)
{
    if (!CGlobalPlayInfo::Instance().IsRemoteRecord(param.strChannelId, iMark, param.iSessionId))
        return false;
    CGlobalPlayInfo::Instance().DecreaseRemoteRecord(param.strChannelId, iMark, param.iSessionId);
    return true;
}

void ShowOutcome(const IDeviceFunctionObserver::Param& param, const QString& strSuccess, const QString& strFailure)
{
    WYGUI::WyMessageNotify::Instance().AddTextNotification(
        param.iResult == ResultCode::Success
            ? strSuccess
            : Vicore::CErrorCode::GetErroCodeInfor(strFailure, param.iResult, true, param.iSessionId));
}

} // namespace

// Sessions

void CWindowManager::OnNotifyLoginState(const UserLogical::ILoginManagerObserver::Param& param)
{
    using Notice = UserLogical::LoginNotice_e;
    switch (param.eKind) {
    case Notice::LoggedOut:
    case Notice::UserDeleted:
    case Notice::UserLocked:
    case Notice::PasswordChanged:
    case Notice::PasswordReset:
    case Notice::InvalidUser:
    case Notice::SessionKicked:
        emit sgnManagerEvent(ManagerEvent_StopAll);
        break;
    case Notice::Reconnected:
        if (param.iResult == ResultCode::Success)
            SetServerConnected();
        break;
    case Notice::ServerOffline:
        SetServerDisconnected();
        break;
    case Notice::PermissionsChanged:
        emit sgnManagerEvent(ManagerEvent_LoginNotice12);
        break;
    default:
        break;
    }
}

void CWindowManager::OnNotifySiteManagerState(const UserLogical::ISiteManagerObserver::Param& param)
{
    if (param.eKind == UserLogical::SiteNotice_e::LoggedIn && m_pFacade)
        AttachSession(param.iSessionId);
    else if (param.eKind == UserLogical::SiteNotice_e::SessionEnded)
        DetachSession(param.iSessionId);
}

// Devices and channels

void CWindowManager::OnNotifyGroupManagerState(const GroupLogical::IGroupObserver::Param& param)
{
    using Notice = GroupLogical::GroupNotice_e;
    switch (param.eKind) {
    case Notice::RightsChanged:
    case Notice::RoleChanged:
        RecheckChannelRights();
        emit sgnManagerEvent(ManagerEvent_ResourceChanged);
        break;
    case Notice::OrganizationChanged:
    case Notice::OrganizationDeleted:
        RecheckChannelRights();
        break;
    case Notice::DeviceStatus:
    case Notice::ChannelStatus:
        // A speaker's windows hear of their device on the way to the pages.
        for (const auto& status : param.vecStatus) {
            NotifyEmapDevStateChange(param.eKind == Notice::DeviceStatus ? EmapNode_Device : EmapNode_Channel,
                                     QString::fromStdString(status.strId));
        }
        break;
    case Notice::DevicesLoaded:
        ApplyChangedDevices(param.vecDeviceIds, EmapChange_Added, param.iSessionId);
        break;
    case Notice::DevicesAdded:
    case Notice::DevicesModified:
        ApplyChangedDevices(param.vecDeviceIds,
                            param.eKind == Notice::DevicesAdded ? EmapChange_Added : EmapChange_Modified,
                            param.iSessionId);
        emit sgnManagerEvent(ManagerEvent_DevicesChanged);
        break;
    case Notice::DevicesDeleted:
        // The map pages hear of the devices first; the rights of the windows are checked again there too.
        NotifyEmapDevInfoModified(param.vecDeleted);
        emit sgnManagerEvent(ManagerEvent_DeviceInfoChanged);
        break;
    default:
        break;
    }
}

void CWindowManager::ApplyChangedDevices(const std::vector<std::string>& deviceIds, EmapChange_e eChange,
                                         int iSessionId)
{
    if (!GetWindowContain())
        return;
    for (const std::string& strDeviceId : deviceIds) {
        NotifyEmapDevInfoChange(eChange, strDeviceId);
        if (eChange == EmapChange_Modified && ResolveSession(iSessionId))
            RefreshWndsOfDevice(strDeviceId, iSessionId);
    }
    UpdateAfterClose();
}

// Device functions

void CWindowManager::OnNotifyDeviceFunctionState(const IDeviceFunctionObserver::Param& param)
{
    using Notice = DeviceFuncLogical::DeviceNotice_e;
    switch (param.eKind) {
    case Notice::RemoteRecordStarted:
        return HandleRemoteRecordStarted(param);
    case Notice::RemoteRecordStopped:
        return HandleRemoteRecordStopped(param);
    case Notice::TalkReported:
        emit sgnManagerEvent(ManagerEvent_DeviceNotice11, param.iResult, param.bOn);
        return;
    case Notice::TrackingPoint:
        return ForwardTrackingPoint(param);
    case Notice::AutoTracking:
        return HandleAutoTrackingResult(param);
    case Notice::DevicesChanged:
        return NotifyEmapDevInfoChanges(param.vecDeviceIds);
    case Notice::DeviceLocations:
        return NotifyEmapDevMarkerUpdate(param.vecDeviceLocations);
    case Notice::ChannelLocations:
        return NotifyEmapChnMarkerUpdate(param.vecChannelLocations);
    default:
        return;
    }
}

void CWindowManager::HandleRemoteRecordStarted(const IDeviceFunctionObserver::Param& param)
{
    if (TakeRequestMark(param, CGlobalPlayInfo::StartRequested)) {
        if (param.iResult == ResultCode::Success)
            CGlobalPlayInfo::Instance().IncreaseRemoteRecord(param.strChannelId, param.iStreamType, param.iSessionId);
        ShowOutcome(param, tr("Start Remote Recording"), tr("Failed to start remote recording"));
    }
    RefreshRemoteRecordCallback();
}

void CWindowManager::HandleRemoteRecordStopped(const IDeviceFunctionObserver::Param& param)
{
    if (!TakeRequestMark(param, CGlobalPlayInfo::StopRequested))
        return;
    if (param.iResult == ResultCode::Success || param.iResult == ResultCode::RemoteRecordNotRunning)
        CGlobalPlayInfo::Instance().DecreaseRemoteRecord(param.strChannelId, param.iStreamType, param.iSessionId);
    ShowOutcome(param, tr("Stop Remote Recording"), tr("Failed to stop remote recording"));
}

void CWindowManager::HandleAutoTrackingResult(const IDeviceFunctionObserver::Param& param)
{
    if (!std::exchange(m_wndParam.bAutoTrackingPending, false))
        return;
    const QJsonArray result = {param.iResult, int(param.bOn), QString::fromStdString(param.strChannelId),
                               param.vecDeviceIds.empty() ? "" : QString::fromStdString(param.vecDeviceIds.front())};
    emit sgnManagerEvent(ManagerEvent_AutoTrackingResult, result, param.iSessionId);
}

// PTZ, fish-dome links and alarms

void CWindowManager::OnNotifyPtzState(const DeviceFuncLogical::IPtzObserver::Param& param)
{
    if (param.eKind == DeviceFuncLogical::PtzNotice_e::Locked) {
        emit sgnManagerEvent(ManagerEvent_PtzNotice, int(param.eRefused), QString::fromStdString(param.strChannelId));
    } else if (param.eKind == DeviceFuncLogical::PtzNotice_e::DeviceLock) {
        if (param.bLockedOnDevice) {
            WYGUI::WyMessageNotify::Instance().AddTextNotification(
                tr("The PTZ is locked on the device and the control might be limited. Please unlock it first."), true);
        }
        m_ptzObserver.DetachObservers();
    }
}

void CWindowManager::OnNotifyFishDomeState(const FishDomeLogical::IFishDomeObserver::Param& param)
{
    // Every area hears it; the first one tells its host.
    if (param.eKind == FishDomeLogical::FishDomeNotice_e::LinkRemoved && m_iAreaNumber == 1) {
        emit sgnManagerEvent(ManagerEvent_FishDomeNotice, QString::fromStdString(param.strChannelId),
                             qint64(param.llLinkId));
    }
}

void CWindowManager::OnNotifyAlarmFunctionState(const AlarmLogical::IAlarmFunctionObserver::Param& param)
{
    const auto pAlarms = AlarmFunction(param.iSessionId);
    if (!pAlarms || pAlarms->GetObjectId() != param.iObjectId)
        return;

    using Notice = AlarmLogical::AlarmNotice_e;
    if (param.eKind == Notice::ManualAlarmResult)
        return NotifyOperationDone(param.iSessionId, param.iResult, param.iSequence);

    // Only one client may talk to a camera, and another one has begun to.
    const bool bTalkNotice = param.eKind == Notice::TalkersChanged
                             || (param.eKind == Notice::TalkStarted && param.iResult == ResultCode::Success);
    const QString strClient = QString::fromStdString(param.strTalkerClient);
    if (bTalkNotice && (param.uTalkerCount > 1 || (!strClient.isEmpty() && strClient != m_wndParam.strClientText)))
        StopTalkByCamera(QString::fromStdString(param.strChannelId));
}

void CWindowManager::NotifyOperationDone(int iSessionId, int iResult, int iSequence)
{
    if (m_operations.ClearSeq(iSequence) && iSequence == m_iPendingOperation && iResult == ResultCode::Success)
        emit sgnManagerEvent(ManagerEvent_OperationDone, iSessionId);
}

} // namespace WindowModule
