#include "WindowModule/Control/PlaybackControl.h"

#include "WindowModule/Menu/VideoMenuInfo.h"
#include "api/ResultCode.h"
#include "api/config/RemoteConfigManager.h"
#include "api/device/DeviceFunctionManager.h"
#include "api/group/GroupManager.h"
#include "base/Log.h"
#include "facade/GlobalPlayInfo.h"
#include "facade/LocalSettings.h"

namespace WindowModule {

using namespace GroupLogical;

namespace {

std::shared_ptr<DeviceFuncLogical::IDeviceFunction> DeviceFunction(const CPlaybackControl& control)
{
    const auto* pFacade = control.GetInterfaceSetManager();
    auto* pManager = pFacade ? pFacade->GetDeviceFunctionManager() : nullptr;
    return pManager ? pManager->GetDeviceFunction(control.GetSessionId()) : nullptr;
}

template <class Config>
std::shared_ptr<Config> RemoteConfig(const CPlaybackControl& control,
                                     std::shared_ptr<Config> (RemoteConfigLogical::IRemoteConfigManager::*part)(int))
{
    const auto* pFacade = control.GetInterfaceSetManager();
    auto* pManager = pFacade ? pFacade->GetRemoteConfigManager() : nullptr;
    return pManager ? (pManager->*part)(control.GetSessionId()) : nullptr;
}

} // namespace

// What the device tree says

void CPlaybackControl::RefreshChannelInfo()
{
    if (const auto device = FindDevice()) {
        m_info.strDeviceName = device->strName;
        m_info.iDeviceType = device->iType;
        m_info.iAccessType = device->iAccessType;
        m_info.eRecordLocation = device->eRecordLocation;
    }
    const ChannelInfo_t channel = FindChannel().value_or(ChannelInfo_t());
    m_info.strChannelName = channel.strName;
    m_info.ullCapabilities = channel.ullCapabilities;
}

bool CPlaybackControl::GetDeviceInfoByChannel(const std::string& strChannelId, ChannelInfo_t& channel) const
{
    const auto pGroup = Group();
    return pGroup && pGroup->GetChannelInfoByCode(strChannelId, channel);
}

bool CPlaybackControl::GetChannelInfo(DeviceInfo_t& device) const
{
    const auto pGroup = Group();
    return pGroup && pGroup->GetDevInfoByChnID(m_info.strChannelId, device);
}

bool CPlaybackControl::IsChannelMissing() const
{
    ChannelInfo_t channel;
    return Group() && !m_info.strChannelId.empty() && !GetDeviceInfoByChannel(m_info.strChannelId, channel);
}

bool CPlaybackControl::IsDeviceKind4303() const
{
    DeviceInfo_t device;
    return GetChannelInfo(device) && device.iType == DeviceType::RadarCamera;
}

void CPlaybackControl::CheckFisheyeModeSupport(PlaybackMenuInfo_t& menu) const
{
    ChannelInfo_t channel;
    if (GetDeviceInfoByChannel(m_info.strChannelId, channel) && GetWndIntA() != 0
        && !channel.HasCapability(ChannelCapability::Fisheye))
        menu.bFisheyeModeUnsupported = true;
}

// Only the play object's answer matters to it, which the menu reads afterwards.
void CPlaybackControl::ApplyStreamSwitchA() const
{
    ChannelInfo_t channel;
    if (GetDeviceInfoByChannel(m_info.strChannelId, channel) && channel.HasCapability(ChannelCapability::CrowdMap)
        && m_pPlayback)
        m_pPlayback->IsStreamSwitchA();
}

void CPlaybackControl::ApplyStreamSwitchB() const
{
    ChannelInfo_t channel;
    if (GetDeviceInfoByChannel(m_info.strChannelId, channel) && channel.HasCapability(ChannelCapability::VehicleDensity)
        && m_pPlayback)
        m_pPlayback->IsStreamSwitchB();
}

bool CPlaybackControl::GetRecordAtTimeByKind(int64_t tTime, VideoLogical::StreamType_e eStreamType,
                                             PlaybackLogical::QueryRecFileSet& set, bool bBackward) const
{
    if (!m_pRecordQuery)
        return false;
    if (eStreamType >= VideoLogical::StreamType_e::Main && eStreamType <= VideoLogical::StreamType_e::Third)
        return m_pRecordQuery->GetRecordAtTimeEx(tTime, eStreamType, set, bBackward);
    return m_pRecordQuery->GetRecordAtTime(tTime, set, bBackward);
}

// What the window keeps with its control

int CPlaybackControl::MarkWndFlag()
{
    m_info.bMarked = true;
    return WndResult_Ok;
}

void CPlaybackControl::SetPlayOptionC(bool bOn)
{
    if (m_pPlayback)
        m_pPlayback->SetStreamSwitchC(bOn);
}

int CPlaybackControl::GetPlayOptionCValue() const
{
    return m_pPlayback ? int(m_pPlayback->IsStreamSwitchC()) : WndResult_InvalidWnd;
}

void CPlaybackControl::SetPlayObjectTextA(const QString& strText)
{
    if (m_pPlayback)
        m_pPlayback->SetAlarmOverlayText(strText.toLocal8Bit().toStdString());
}

void CPlaybackControl::SetPlayObjectTextB(const QString& strText)
{
    if (m_pPlayback)
        m_pPlayback->SetSourceId(strText.toLocal8Bit().toStdString());
}

int CPlaybackControl::GetPlayValueD() const
{
    return m_pPlayback ? m_pPlayback->GetPlayTimeDst() : WndResult_InvalidWnd;
}

int CPlaybackControl::DoPlayActionE()
{
    if (!m_pPlayback)
        return PlaybackResult_NoPlayObject;
    m_pPlayback->OnWindowClosed();
    return WndResult_Ok;
}

int CPlaybackControl::SetVideoColor(const VideoLogical::VideoColor_t& color)
{
    return m_pPlayback ? m_pPlayback->SetColor(color) : WndResult_InvalidWnd;
}

bool CPlaybackControl::IsRadarChannel(const std::string& strChannelId) const
{
    const auto channel = FindChannel(strChannelId);
    return channel && channel->IsRadar();
}

bool CPlaybackControl::CanQueryChannelRecord(const std::string& strChannelId) const
{
    const auto device = FindDevice(strChannelId);
    return !device || device->iType != DeviceType::BodyCamera;
}

bool CPlaybackControl::HasSearchCapability() const
{
    const auto device = FindDevice();
    return device && device->HasCapability(DeviceCapability::SmartSearch);
}

bool CPlaybackControl::HasEncryptedRecords() const
{
    const auto device = FindDevice();
    return device && device->HasEncryptedRecords();
}

bool CPlaybackControl::IsPlaybackRestricted() const
{
    return !Vicore::CGlobalPlayInfo::Instance().HaveUserFunction(UserLogical::UserFunction_e::RestrictedPlayback)
           && Vicore::ReadVideoConfig(GetInterfaceSetManager()).bRestrictPlayback;
}

QString CPlaybackControl::GetChannelNameText() const
{
    if (m_info.strChannelName.empty())
        return {};
    return tr("Channel Name:") + QString::fromStdString(m_info.strChannelName) + '\n';
}

QString CPlaybackControl::UnderChannelName(const QString& strText) const
{
    return GetChannelNameText() + strText;
}

// Questions to the site

void CPlaybackControl::RequestChannelLocation()
{
    if (const auto pDevices = DeviceFunction(*this); pDevices && !m_info.strChannelId.empty())
        m_locationSequences.InsertSeq(pDevices->RequestChannelLocations({m_info.strChannelId}));
}

void CPlaybackControl::OnNotifyDeviceFunctionState(const DeviceNotice& notice)
{
    if (notice.eKind != DeviceFuncLogical::DeviceNotice_e::ChannelQuery
        || !m_locationSequences.HasSeqIn(notice.iSequence) || notice.iResult != ResultCode::Success)
        return;
    if (const auto pDevices = DeviceFunction(*this);
        pDevices && !pDevices->GetChannelLocations(notice.iSequence).empty())
        emit SignalGeneralPlaybackEvent(PlaybackEvent_OnMap, true);
}

void CPlaybackControl::RequestRecordPlan()
{
    const auto pConfig = RemoteConfig(*this, &RemoteConfigLogical::IRemoteConfigManager::GetRecordConfig);
    if (pConfig && !m_info.strChannelId.empty())
        m_planSequences.InsertSeq(pConfig->RequestRecordPlan(m_info.strChannelId));
}

void CPlaybackControl::OnNotifyRecordConfigState(const PlanNotice& notice)
{
    const auto pConfig = RemoteConfig(*this, &RemoteConfigLogical::IRemoteConfigManager::GetRecordConfig);
    if (!pConfig || notice.eKind != RemoteConfigLogical::RecordConfigNotice_e::RecordPlan
        || !m_planSequences.ClearSeq(notice.iSequence))
        return;

    const auto plans = pConfig->GetRecordPlan(notice.strChannelId);
    const bool bRecorded = std::any_of(plans.begin(), plans.end(), [](const auto& plan) { return plan.bEnabled; });
    emit SignalGeneralPlaybackEvent(PlaybackEvent_AddTag, bRecorded);
}

void CPlaybackControl::RequestLinkedChannelInfo()
{
    const auto pConfig = RemoteConfig(*this, &RemoteConfigLogical::IRemoteConfigManager::GetSystemConfig);
    if (pConfig && !m_info.strChannelId.empty())
        m_iTrackingSequence = pConfig->RequestLinkedChannelInfo(m_info.strChannelId);
}

void CPlaybackControl::OnNotifySystemConfigState(const SystemNotice& notice)
{
    if (notice.eKind != RemoteConfigLogical::SystemConfigNotice_e::TrackingPoints
        || notice.iSequence != m_iTrackingSequence)
        return;

    const bool bSuccess = notice.iResult == ResultCode::Success;
    if (!bSuccess) {
        KLOG_ERROR("Failed to update cover Info.");
        ShowErrorNotice(tr("Failed to obtain the linked channel"), notice.iResult);
    }
    emit SignalGeneralPlaybackEvent(PlaybackEvent_VisualTrackAvailable, bSuccess && !notice.vecTrackingPoints.empty());
}

// The channel's kept switches

int CPlaybackControl::SwitchFacePrivacy(bool bPrivacy)
{
    const int iResult = SetFacePrivacyInfo(bPrivacy);
    if (iResult == VideoResult_NoPrivacyMask)
        ShowMessage(tr("The device does not support removal of privacy mask."));
    else if (iResult == VideoResult_NoPrivacyRight)
        ShowMessage(tr("No permissions."));
    return iResult;
}

int CPlaybackControl::SwitchIvsOverlayInfo(bool bOn, int iType)
{
    const auto eType = VideoLogical::IvsOverlay_e(iType);
    const bool bWasOn = IsIvsOverlayOn(eType);
    SetOverlayFlag(eType, bOn);
    if (!ApplyIvsOverlay(eType, bOn)) {
        SetOverlayFlag(eType, bWasOn);
        const bool bMovix = eType == VideoLogical::IvsOverlay_e::MovixBox;
        KLOG_ERROR("%s", bMovix ? "Set Movix failed." : "SetIVSInfo failed.");
        ShowMessage(bMovix ? tr("Failed to switch to Movix overlay.") : tr("Failed to switch to AI overlay."));
        return WndResult_Failed;
    }
    SaveIvsOverlaySwitch(eType, bOn);
    return WndResult_Ok;
}

} // namespace WindowModule
