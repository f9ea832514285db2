#include "WindowModule/Control/PreviewControl.h"

#include "api/group/GroupManager.h"
#include "base/Log.h"
#include "facade/GlobalInfo.h"
#include "facade/GlobalPlayInfo.h"
#include "facade/InterfaceSetManager.h"
#include "facade/ProcessMemoryMonitor.h"

namespace WindowModule {

using namespace PreviewLogical;
using Vicore::CGlobalPlayInfo;
using VideoLogical::StreamType_e;
using VideoLogical::VideoCallback_e;

namespace {

constexpr auto PreviewLogCode = "134";

/// Notices that concern the window whichever of its streams sent them; every other kind only for its current one.
constexpr PreviewNotice_e AnyHandleNotices[] = {
    PreviewNotice_e::Closed,       PreviewNotice_e::Reconnecting,           PreviewNotice_e::FirstData,
    PreviewNotice_e::SoundResult,  PreviewNotice_e::HandleChanged,          PreviewNotice_e::FirstFrame,
    PreviewNotice_e::CrowdMapData, PreviewNotice_e::OverlaySettingsChanged, PreviewNotice_e::PeriodRight,
};

} // namespace

// Opening

int CPreviewControl::OpenVideo(const PreviewOpenReq_t& request, const QRect& rcVideo)
{
    if (const int iResult = PrepareOpen(request.iSessionID); iResult != WndResult_Ok)
        return iResult;

    m_info.request = request;
    m_info.iStreamType = std::max(request.iStreamType, int(StreamType_e::Main));
    m_info.iKeptStreamType = request.iReqStreamType;
    HoldChannel(request);
    RegisterSessionObservers();

    if (const int iResult = StartStream(rcVideo); iResult != WndResult_Ok) {
        // A failed open leaves nothing of the window's former events.
        ResetAfterClose(false);
        return iResult;
    }
    m_info.strWatchedTillId = m_info.HasPosSource() ? QString() : FindWatchedTill();
    SetSourceId(m_info.PosChannelId());
    const CWindowConfig* pConfig = GetWindowConfig();
    const quint64 uCapabilities = FindChannel().value_or(GroupLogical::ChannelInfo_t()).ullCapabilities;
    if (pConfig)
        m_iStreamState = m_info.DeriveStreamState(*pConfig, uCapabilities);
    if (m_alarm.bActive)
        ApplyAlarmOverlay();
    if (pConfig && m_iBottomBarMask != CallBackType_None && pConfig->HasWndOption(WndOption_AlarmLinkData))
        m_iBottomBarMask = m_info.DeriveBottomBarMask(uCapabilities, GetStreamFlag());
    return WndResult_Ok;
}

int CPreviewControl::PrepareOpen(int iSessionId)
{
    const Vicore::CInterfaceSetManager* pFacade = GetInterfaceSetManager();
    if (!pFacade || !pFacade->GetUserManager() || !Vicore::GetGroup(pFacade, iSessionId))
        return WndResult_InvalidWnd;
    if (Vicore::CProcessMemoryMonitor::Instance().IsMemoryExceedLimit())
        return VideoResult_OutOfMemory;
    if (IsOpened())
        CloseVideo();
    return WndResult_Ok;
}

int CPreviewControl::StartStream(const QRect& rcVideo)
{
    const auto channel = FindChannel();
    if (!channel && Vicore::CGlobalInfo::Instance().IsBigData())
        m_requests.InsertSeq(Group()->RequestDeviceInfo({GroupLogical::DeviceIdOfChannel(m_info.strChannelId)}));
    if (channel && channel->eStatus == GroupLogical::DeviceStatus_e::Asleep)
        return VideoResult_DeviceAsleep;
    if (!CreatePlayObject(GetSessionId()))
        return VideoResult_PluginMissing;
    m_info.iObjectHandle = m_pPreview->GetObjectHandle();

    m_pPreview->SetPlayParam(m_info.strChannelId, StreamType_e(m_info.iStreamType), m_videoWndId);
    m_pPreview->SetDeviceType(m_info.iDeviceType);
    m_pPreview->SetRenderSize(rcVideo.width(), rcVideo.height());
    m_pPreview->SetPrivacyMaskRemoved(IsPrivacyMaskRemoved());
    m_pPreview->SetVideoCallbackFlag(m_info.request.bCtrlState);
    const bool bStarted = m_pPreview->StartPlay() >= 0;
    m_pPreview->PrepareStreamStart();
    if (!m_info.request.strParam1.isEmpty())
        WritePreviewLog(false, bStarted);
    return bStarted ? WndResult_Ok : WndResult_Failed;
}

int CPreviewControl::ReopenVideo(const SiteChannelInfo_t& key, int iStreamType, int iChannelNumber)
{
    const auto pGroup = Vicore::GetGroup(GetInterfaceSetManager(), key.iSessionID);
    GroupLogical::DeviceInfo_t device;
    if (pGroup && !pGroup->GetDevInfoByCode(key.strChannelId.toStdString(), device))
        return WndResult_Failed;
    if (const int iResult = PrepareOpen(key.iSessionID); iResult != WndResult_Ok)
        return iResult;

    // The window takes the channel only once its stream has been asked for, so a refused one leaves it closed.
    if (!CreatePlayObject(Vicore::CGlobalInfo::Instance().ResolveSessionId(key.iSessionID)))
        return VideoResult_PluginMissing;
    m_pPreview->SetPlayParamEx(device.strId, m_videoWndId, iChannelNumber, StreamType_e(iStreamType));
    if (m_pPreview->StartPlay() < 0) {
        ReleasePlayObject();
        return WndResult_Failed;
    }

    HoldChannel(key);
    m_info.iObjectHandle = m_pPreview->GetObjectHandle();
    m_info.SetDevice(device);
    m_info.bReopened = true;
    m_info.iStreamType = iStreamType;
    m_info.iReopenChannel = m_info.iChannelNumber = iChannelNumber;
    return WndResult_Ok;
}

bool CPreviewControl::CreatePlayObject(int iSessionId)
{
    IPreviewManager* pManager = GetInterfaceSetManager()->GetPreviewManager();
    m_pPreview = pManager ? pManager->CreatePreview(iSessionId) : nullptr;
    if (!m_pPreview)
        return false;

    m_pPreview->AddObserver(this);
    m_pPreview->SetUserContext(m_pUserContext, m_pUserContext2);
    return true;
}

void CPreviewControl::SetSourceId(const QString& strSourceId)
{
    if (strSourceId.isEmpty() || !m_pPreview)
        return;
    m_pPreview->SetSourceId(strSourceId.toStdString());
    EnableIvsData();
}

// Closing

int CPreviewControl::CloseVideo()
{
    ReleasePreviewCount();
    if (m_info.bTalking)
        StartTalk(false);
    if (m_ePtzDirection != DeviceFuncLogical::PtzDirection_e::None)
        PtzMove(m_ePtzDirection, false, m_iPtzSpeed);
    if (IsFisheyeEnabled())
        ResetFisheyeDisplay();

    if (m_pPreview) {
        // An ONVIF fisheye gets its entry in the fisheye file here, which keeps its centre calibration; a stored
        // view is not overwritten.
        if (IsPlaying() && IsOnvifFisheye() && !GetFisheyeState() && !HasFisheyeRecord())
            SaveFisheyeInfo({});
        ReleasePlayerState();
        m_pPreview->StopLocalRecord();
        WritePreviewLog(false, m_pPreview->StopPlay() >= 0);
    }

    // Announced once the control is closed, so that a listener may open the window again at once.
    const QStringList channel = ChannelInfoToList({m_info.request.strChannelId, GetSessionId()});
    ResetAfterClose(true);
    EmitControlEvent(GetWndIndex(), CtrlEvent_SourceClosed, channel, 1);
    return WndResult_Ok;
}

void CPreviewControl::ReleasePlayObject()
{
    if (!m_pPreview)
        return;
    m_pPreview->RemoveObserver(this);
    GetInterfaceSetManager()->GetPreviewManager()->ReleasePreview(m_pPreview);
}

void CPreviewControl::ResetAfterClose(bool bKeepAnprPictures)
{
    ReleasePlayObject();
    UnregisterSessionObservers();
    m_requests.Clear();
    m_iButtonsRequest = m_iLinkedChannelsRequest = NoRequest;
    m_ptzRepeatTimer.stop();
    m_talkStopTimer.stop();
    ResetWndInfo();

    m_bFisheyePreset = false;
    m_bWiperOn = false;
    m_iBottomBarMask = CallBackType_Camera;
    m_iRightMask = 0;
    // The picture stream takes the video's place, and its events stay.
    if (!bKeepAnprPictures || m_eAnprMode != AnprMode_Pictures || !HasStreamState(StreamState_Anpr)) {
        m_iStreamState = 0;
        m_eAnprMode = AnprMode_None;
    }
}

void CPreviewControl::ReleasePreviewCount()
{
    const std::string strId = m_info.GetCountId();
    if (std::exchange(m_bCounted, false)) {
        CGlobalPlayInfo::Instance().DecreasePreviewCount(strId, GetSessionId());
        EmitControlEvent(GetWndIndex(), CtrlEvent_PreviewCount, QString::fromStdString(strId), false);
    }
    if (!CGlobalPlayInfo::Instance().IsRunningPreview(strId, GetSessionId()))
        EmitControlEvent(GetWndIndex(), CtrlEvent_RemoteRecord, false);
    m_receipt.Clear();
}

// Switching

int CPreviewControl::SwitchStream(int iStreamType, bool bKeepType)
{
    if (!GetInterfaceSetManager() || !GetInterfaceSetManager()->GetGroupManager() || !m_pPreview)
        return WndResult_InvalidWnd;
    if (!IsPlaying() || m_pPreview->SwitchStreamType(StreamType_e(iStreamType)) < 0)
        return VideoResult_Refused;

    m_info.iPendingStreamType = iStreamType;
    m_info.iKeptStreamType = bKeepType ? m_info.iStreamType : iStreamType;
    return WndResult_Ok;
}

void CPreviewControl::NotifyStreamSwitched(const IPreviewObserver::Param& param)
{
    m_info.iPendingStreamType = 0;
    if (param.iResult == WndResult_Ok) {
        SuspendFisheye();
        // The recording on the server was asked for under the old stream type.
        EmitControlEvent(GetWndIndex(), CtrlEvent_RemoteRecord, false);
        m_info.iStreamType = int(param.eStreamType);
    }
    emit sgnGeneralPreviewEvent(PreviewEvent_StreamSwitched, param.iObjectHandle, param.iResult);
}

// The play object's notices

bool CPreviewControl::ConcernsWindow(const IPreviewObserver::Param& param) const
{
    switch (param.eKind) {
    case PreviewNotice_e::StreamResult:
    case PreviewNotice_e::TagResult:
        return m_pPreview && param.iObjectHandle == m_pPreview->GetObjectHandle();
    default:
        break;
    }
    const auto& kinds = AnyHandleNotices;
    return std::find(std::begin(kinds), std::end(kinds), param.eKind) != std::end(kinds)
           || param.iObjectHandle == m_info.iObjectHandle;
}

void CPreviewControl::OnNotifyPreviewState(const IPreviewObserver::Param& param)
{
    if (ConcernsWindow(param))
        HandleStreamNotice(param);
}

void CPreviewControl::HandleStreamNotice(const IPreviewObserver::Param& param)
{
    const int iResult = param.iResult;
    const int iHandle = param.iObjectHandle;
    const auto raiseFailure = [this, iResult](GeneralPreviewEvent_e eEvent) {
        if (iResult != WndResult_Ok)
            emit sgnGeneralPreviewEvent(eEvent, iResult);
    };

    switch (param.eKind) {
    case PreviewNotice_e::StreamResult:
        return NotifyGetStreamResult(iResult);
    case PreviewNotice_e::FirstData:
        KLOG_INFO("NotifyFirstStreamOccur result:%d iObjectHandle:%d", iResult, iHandle);
        if (iResult == WndResult_Ok) {
            m_info.bTimedOut = false;
            UpdateVideoState();
        }
        return emit sgnGeneralPreviewEvent(PreviewEvent_FirstStream, iResult, iHandle);
    case PreviewNotice_e::Resolution:
        return emit sgnGeneralPreviewEvent(PreviewEvent_Resolution, param.iWidth, param.iHeight);
    case PreviewNotice_e::FirstFrame:
        return NotifyFirstStreamParse(iResult, iHandle);
    case PreviewNotice_e::FisheyeInfo:
        return HandleFisheyeInfo(param.fisheye);
    case PreviewNotice_e::PictureReady:
        if (m_pPreview) {
            for (const auto eType :
                 {VideoCallback_e::FirstPicture, VideoCallback_e::PictureSize, VideoCallback_e::PictureRate})
                m_pPreview->EnableVideoCallback(eType, false);
        }
        return emit sgnGeneralPreviewEvent(PreviewEvent_DecodeStarted, iHandle);
    case PreviewNotice_e::StreamSwitched:
        return NotifyStreamSwitched(param);
    case PreviewNotice_e::StreamEnded:
        return NotifyStreamRunState(iResult);
    case PreviewNotice_e::DataTimeout:
        return NotifyDataTimeout();
    case PreviewNotice_e::Reconnecting:
        // The stream that comes back may carry a handle of its own.
        m_info.iObjectHandle = iHandle;
        SetSourceId(m_info.PosChannelId());
        return emit sgnGeneralPreviewEvent(PreviewEvent_StreamRequested);
    case PreviewNotice_e::HandleChanged:
        m_info.iObjectHandle = iHandle;
        return;
    case PreviewNotice_e::StreamStopped:
        if (m_info.bTalking)
            StartTalk(false);
        m_info.bTalking = false;
        m_info.eVideoState = VideoState_None;
        return emit sgnGeneralPreviewEvent(PreviewEvent_StreamStopped);
    case PreviewNotice_e::Closed:
        return emit sgnGeneralPreviewEvent(PreviewEvent_StreamClosed, iResult, iHandle);
    case PreviewNotice_e::NoRight:
        return emit sgnGeneralPreviewEvent(PreviewEvent_NoRight);
    case PreviewNotice_e::PeriodRight:
        return emit sgnGeneralPreviewEvent(PreviewEvent_PeriodRight, iResult);
    case PreviewNotice_e::ReopenNeeded:
        if (!m_info.strChannelId.empty() && Group() && !IsChannelMissing())
            emit sgnGeneralPreviewEvent(PreviewEvent_Reopen);
        return;
    case PreviewNotice_e::SoundResult:
        return raiseFailure(PreviewEvent_AudioFailed);
    case PreviewNotice_e::RecordStartResult:
        return raiseFailure(PreviewEvent_RecordStartResult);
    case PreviewNotice_e::RecordStopResult:
        return raiseFailure(PreviewEvent_RecordStopResult);
    case PreviewNotice_e::RecordFileFailed:
        if (m_pPreview)
            m_pPreview->StopLocalRecord();
        return emit sgnGeneralPreviewEvent(PreviewEvent_RecordFileFailed);
    case PreviewNotice_e::TagResult:
        return HandleTagResult(iResult);
    case PreviewNotice_e::CrowdMapData:
        return emit sgnNotifyCrowdMapData(param);
    case PreviewNotice_e::OverlaySettingsChanged:
        GetLocalIvsOverlayInfo();
        return emit sgnGeneralPreviewEvent(PreviewEvent_OverlayReloaded);
    default:
        return;
    }
}

void CPreviewControl::NotifyGetStreamResult(int iResult)
{
    const int iHandle = m_info.iObjectHandle;
    if (iResult == WndResult_Ok) {
        KLOG_INFO("NotifyGetStreamResult VideoState:OpenVideo_Result_Succeed,iObjectHandle:%d", iHandle);
        // Counted once per stream, so that the one release at its end balances it.
        if (!std::exchange(m_bCounted, true)) {
            CGlobalPlayInfo::Instance().IncreasePreviewCount(m_info.GetCountId(), GetSessionId());
            EmitControlEvent(GetWndIndex(), CtrlEvent_PreviewCount, QString::fromStdString(m_info.GetCountId()), true);
        }
        UpdateVideoState();
    } else {
        KLOG_ERROR("NotifyGetStreamResult VideoState OpenVideo_Result_Failed,iObjectHandle:%d, iResult: %d", iHandle,
                   iResult);
        m_info.eVideoState = VideoState_None;
        // A stream that was counted and then failed would otherwise stay counted for good.
        if (m_bCounted)
            ReleasePreviewCount();
    }
    // Without the managers of the session nobody could act on the answer.
    const Vicore::CInterfaceSetManager* pFacade = GetInterfaceSetManager();
    if (!pFacade || !pFacade->GetUserManager() || !pFacade->GetGroupManager())
        return;
    WritePreviewLog(true, iResult == WndResult_Ok);
    emit sgnGeneralPreviewEvent(PreviewEvent_StreamResult, iResult, iHandle);
}

void CPreviewControl::NotifyFirstStreamParse(int iResult, int iHandle)
{
    KLOG_INFO("NotifyFirstStreamParse result:%d iObjectHandle:%d", iResult, iHandle);
    GetLocalAudioInputSelection();
    GetLocalFacePrivacyInfo();
    LoadSplitMode();
    if (m_info.bLinkageTracking)
        SetLinkageTracking(true);
    GetLocalIvsOverlayInfo();
    if (m_ePriority)
        SetPlayPriority(*m_ePriority);
    if (m_color)
        SetColor(*m_color);
    emit sgnGeneralPreviewEvent(PreviewEvent_FirstFrame, iResult, iHandle);
}

void CPreviewControl::NotifyStreamRunState(int iResult)
{
    KLOG_INFO("NotifyStreamRunState result:%d iObjectHandle:%d", iResult, m_info.iObjectHandle);
    ReleasePreviewCount();
    ResetImageSettings();
    m_info.eVideoState = VideoState_None;
    m_info.iPendingStreamType = 0;
    // Left running, the talk would have no window from which to stop it.
    if (m_info.bTalking)
        StartTalk(false);
    CBaseVideoControl::OpenAudio(false);
    emit sgnGeneralPreviewEvent(PreviewEvent_StreamEnded, iResult, m_info.iObjectHandle);
}

void CPreviewControl::NotifyDataTimeout()
{
    ReleasePreviewCount();
    ResetImageSettings();
    // Only a channel that the window could name is marked as timed out.
    if (!m_info.strChannelName.empty())
        m_info.bTimedOut = true;
    m_info.iPendingStreamType = 0;
    emit sgnGeneralPreviewEvent(m_info.iDeviceType == GroupLogical::DeviceType::DialUpCamera
                                    ? PreviewEvent_DeviceTimeout
                                    : PreviewEvent_DataTimeout);
}

void CPreviewControl::WritePreviewLog(bool bStarted, bool bSuccess) const
{
    const Vicore::CInterfaceSetManager* pFacade = GetInterfaceSetManager();
    if (m_bOperateLogOff || !pFacade || !pFacade->GetUserManager() || !pFacade->GetGroupManager())
        return;

    QString strText = tr("Started Preview: Device Name[%1]; Device IP[%2]; Channel Name[%3]; Channel No.[%4]");
    if (!bStarted) {
        strText =
            IsRadarDevice()
                ? tr("Ended radar live view: Device name [%1]; device IP [%2]; channel name [%3]; channel number [%4]")
                : tr("Stopped Preview: Device Name[%1]; Device IP[%2]; Channel Name[%3]; Channel No.[%4]");
    }
    const std::string strIp = FindDevice().value_or(GroupLogical::DeviceInfo_t()).strIp;
    WriteOperateLog(GetSessionId(), PreviewLogCode,
                    strText.arg(QString::fromStdString(m_info.strDeviceName), QString::fromStdString(strIp),
                                QString::fromStdString(m_info.strChannelName),
                                QString::number(m_info.iChannelNumber + 1)),
                    bSuccess);
}

} // namespace WindowModule
