#include "WindowModule/Window/PreviewWnd.h"

#include "WindowModule/Cell/SingleWnd.h"
#include "WindowModule/Control/PreviewControl.h"
#include "WindowModule/ToolBar/PreviewWndToolBar.h"
#include "api/ResultCode.h"
#include "base/Log.h"

#include <QJsonArray>
#include <QTimer>

namespace WindowModule {

using namespace std::chrono_literals;

namespace {

constexpr auto SplitRestoreDelay = 2s;
/// The cell lays the picture out again once the stream of a high-resolution or multi-lens picture has settled.
constexpr auto ScaleRefreshDelay = 100ms;

/// The stream's reports that the manager hears too, once the window has acted on them.
constexpr std::pair<GeneralPreviewEvent_e, Wnd_GeneralEvent_e> RelayedEvents[] = {
    {PreviewEvent_StreamResult, WndEvent_StreamResult},     {PreviewEvent_FirstStream, WndEvent_FirstStream},
    {PreviewEvent_FirstFrame, WndEvent_FirstFrame},         {PreviewEvent_DecodeStarted, WndEvent_DecodeStarted},
    {PreviewEvent_StreamEnded, WndEvent_StreamStopped},     {PreviewEvent_StreamClosed, WndEvent_StreamClosed},
    {PreviewEvent_RecordFinished, WndEvent_RecordFinished},
};

} // namespace

void CPreviewWnd::OnGeneralPreviewEvent(GeneralPreviewEvent_e eEvent, const QVariant& param1, const QVariant& param2)
{
    // A tag opens a dialog, which this window may not outlive.
    if (eEvent == PreviewEvent_TagRequest)
        return HandleTagRequest(param1.toBool());

    if (!HandleStreamEvent(eEvent, param1, param2))
        HandleFeatureEvent(eEvent, param1, param2);
    if (eEvent == PreviewEvent_TalkStartResult || eEvent == PreviewEvent_TalkStopResult
        || eEvent == PreviewEvent_TalkError)
        UpdateAudioState(true);
    for (const auto& [eOwn, eRelayed] : RelayedEvents) {
        if (eOwn == eEvent)
            EmitWndGeneralEvent(eRelayed, param1, param2);
    }
}

bool CPreviewWnd::HandleStreamEvent(GeneralPreviewEvent_e eEvent, const QVariant& param1, const QVariant& param2)
{
    switch (eEvent) {
    case PreviewEvent_StreamRequested:
        if (ChannelId().isEmpty())
            break;
        ShowTip({});
        ShowPlayStatus(PlayStatus_Opening);
        break;
    case PreviewEvent_StreamResult:
        OnDealWithStreamResult(param1.toInt());
        break;
    case PreviewEvent_FirstStream:
        OnRealFirstStreamOccour();
        break;
    case PreviewEvent_Resolution:
        if (!GetCell()->IsFisheyeMode())
            GetCell()->ApplyVideoResolution(param1.toInt(), param2.toInt());
        break;
    case PreviewEvent_FirstFrame:
        OnNotifyFirstStreamParse(param1.toInt());
        break;
    case PreviewEvent_DecodeStarted:
        OnWndStateChanged(false);
        RestoreDisplayRect();
        break;
    case PreviewEvent_StreamSwitched:
        HandleSwitchStreamResult(param2.toInt());
        break;
    case PreviewEvent_DataTimeout:
        ShowStreamLost(PlayStatus_TimedOut, tr("Request video data timed out"));
        break;
    case PreviewEvent_DeviceTimeout:
        // A dial-up camera is still being called: the window goes on waiting for it.
        ShowTip(tr("Device connection timed out."));
        break;
    case PreviewEvent_StreamEnded:
        OnNotifyStreamRunState(param1.toInt());
        break;
    case PreviewEvent_StreamStopped:
        m_pControl->SuspendFisheye();
        ResetPicture();
        break;
    case PreviewEvent_StreamClosed:
        OnNotifyCloseStream(param1.toInt());
        break;
    case PreviewEvent_NoRight:
        CloseWnd();
        ShowTip(tr("No permission to operate"));
        break;
    case PreviewEvent_PeriodRight:
        HandlePeriodRight(param1.toBool());
        break;
    case PreviewEvent_Reopen:
        OpenAgain();
        break;
    default:
        return false;
    }
    return true;
}

void CPreviewWnd::HandleFeatureEvent(GeneralPreviewEvent_e eEvent, const QVariant& param1, const QVariant& param2)
{
    switch (eEvent) {
    case PreviewEvent_TalkMediaRequired:
        return ShowTalkMediaNotice(param1.toJsonArray());
    case PreviewEvent_TalkStartResult:
        NoteTalkResult(param1.toJsonArray().at(1).toInt());
        return ShowTalkError(tr("Failed to enable talk"), param1.toJsonArray().at(1).toInt());
    case PreviewEvent_TalkError:
        return ShowTalkError(tr("Failed to enable talk"), param1.toJsonArray().at(1).toInt());
    case PreviewEvent_TalkStopResult:
        return ShowTalkError(tr("Failed to stop audio talk"), param1.toJsonArray().at(1).toInt());
    case PreviewEvent_AudioFailed:
        return emit sgnShowNotify(ErrorText(tr("Failed to open audio"), param1.toInt()));
    case PreviewEvent_RecordFinished:
        return OnRecordFinished(param1);
    case PreviewEvent_RecordStartResult:
    case PreviewEvent_RecordStopResult:
        return ShowRecordFailure(eEvent == PreviewEvent_RecordStartResult, param1.toInt());
    case PreviewEvent_RecordFileFailed:
        return emit sgnShowNotify(tr("Failed to create video file."));
    case PreviewEvent_FisheyeInfo:
        return HandleFisheyeEvent(FisheyeEvent_e::Info, param1);
    case PreviewEvent_FisheyeSurface:
        return HandleFisheyeEvent(FisheyeEvent_e::Surface, param1);
    case PreviewEvent_FisheyeSize:
        return ApplyVideoResolutionChange(param1.toInt(), param2.toInt());
    case PreviewEvent_FisheyeEnabled:
        HandleFisheyeEvent(FisheyeEvent_e::Enabled, param1);
        return ReportFisheyeTrackState(param1.toBool());
    case PreviewEvent_CustomButtons:
        return HandleCustomButtons(param1.toInt(), param2.toInt());
    case PreviewEvent_PtzStatus:
        return UpdatePtzStatusButton();
    case PreviewEvent_OnMap:
        m_bOnMap = true;
        return;
    case PreviewEvent_VisualTrackAvailable:
        return OnCruiseOrTrackStatusChange(param1.toBool());
    case PreviewEvent_OverlayReloaded:
        OnNotifyQueryChannelRight();
        return LoadImageOverlaySwitch();
    default:
        return;
    }
}

// The stream

void CPreviewWnd::OnDealWithStreamResult(int iResult)
{
    if (iResult == WndResult_Ok)
        return;

    QString strTip = ErrorText({}, iResult, false);
    if (iResult == ResultCode::DeviceOverloaded) {
        strTip = tr("Insufficient device performance capacity. Please try again later.");
    } else if (iResult == ResultCode::DeviceOffline || iResult == ResultCode::ChannelOffline) {
        const auto device = m_pControl->FindDevice();
        strTip =
            device && device->IsSleepDevice()
                ? tr("The device is offline. This might be because the battery is too low or there is no mobile "
                     "data traffic.")
                : tr("Channel %1 is offline").arg(QString::fromStdString(m_pControl->GetWndInfo()->strChannelName));
    }
    ShowStreamLost(PlayStatus_Failed, strTip);
}

void CPreviewWnd::OnNotifyStreamRunState(int iResult)
{
    OnWndStateChanged(true);
    ReleaseANPRPreview();
    ShowStreamLost(PlayStatus_Failed, ErrorText({}, iResult, false));
}

void CPreviewWnd::OnNotifyCloseStream(int)
{
    // The failure that ended the session has already taken the picture down.
    if (!m_pControl->IsOpened())
        return;
    GetCell()->SetCornerToggleEnabled(false);
    OnWndStateChanged(true);
    SetCellWaitFlag(false);
}

void CPreviewWnd::OnNotifyQueryChannelRight()
{
    m_pControl->EnableIvsData(GetCell()->IsRectSelectMode() || m_pControl->NeedsVideoData());
}

void CPreviewWnd::ApplyVideoResolutionChange(int iWidth, int iHeight)
{
    const QRect before = GetCell()->GetVideoRect();
    GetCell()->SetProportionMode(Proportion_Unset);
    GetCell()->ApplyVideoResolution(iWidth, iHeight);
    if (GetCell()->GetVideoRect() != before)
        UpdateSurfaceInfo();
}

void CPreviewWnd::OnCruiseOrTrackStatusChange(bool bOn)
{
    m_bCruiseOrTrack = bOn;
    // The answer may come while the bar is shown.
    if (m_pToolBar && m_pToolBar->isVisible())
        UpdateToolBarStatus();
}

void CPreviewWnd::ShowStreamLost(int iStatus, const QString& strTip)
{
    m_splitRestoreTimer.stop();
    m_bContinuousSnapshot = false;
    m_pControl->SuspendFisheye();
    m_pControl->ResetSplitMode();
    ResetPicture();
    ShowPlayStatus(iStatus);
    ShowTip(strTip);
}

void CPreviewWnd::OnRealFirstStreamOccour()
{
    SetCellWaitFlag(m_pControl->IsSpecialDevice());
    OpenANPRPreview();
    ShowStateCover(m_pControl->GetStreamState());
    if (GetWndVideoRecord().bLinkedVideo)
        ShowSwitchVideoButton();
    EmitWndGeneralEvent(WndEvent_Selected, 0, 0);
}

void CPreviewWnd::OnNotifyFirstStreamParse(int iResult)
{
    if (ChannelId().isEmpty())
        return;
    ShowPlayStatus(PlayStatus_Playing);
    if (m_pControl->GetWndInfo()->GetPresetText().toInt() > 0)
        LocatePreset();
    if (m_pControl->NeedsHighResRefresh())
        m_splitRestoreTimer.start(SplitRestoreDelay);
    UpdateIvsData();
    if (iResult != WndResult_Ok)
        return SetCenterPixmap();

    RegisterZoom();
    ShowTip({});
    RefreshScaleWhenNeed();
    OnWndStateChanged(false);
    OnvifRestoreFisheyeState();
    m_pControl->ApplyWatermark();
}

void CPreviewWnd::RefreshScaleWhenNeed()
{
    if (!GetCell()->IsMultiChannelMode() && m_pControl->GetPriorityMode() != PriorityMode_Partner)
        return;
    KLOG_INFO("windows index = %d", GetWndIndex());
    QTimer::singleShot(ScaleRefreshDelay, this,
                       [this] { GetCell()->SetProportionMode(GetCell()->GetProportionMode()); });
}

void CPreviewWnd::LocatePreset()
{
    EmitWndGeneralEvent(WndEvent_LocatePreset, ChannelId(), m_pControl->GetWndInfo()->GetPresetText());
}

void CPreviewWnd::HandlePeriodRight(bool bRight)
{
    // The start is refused unless another period has begun meanwhile.
    if (!bRight && StartVideo() != WndResult_Ok)
        ShowTip(tr("Failed to play the video. It is not within the valid time period."));
}

// Features

// The channel that stands for the window's source: its terminal, else its second or first linked channel.
std::string CPreviewWnd::LinkedChannelId() const
{
    for (const QString* pId :
         {&m_stuPreviewParam.strCallbackId10, &m_stuPreviewParam.strAuxId, &m_stuPreviewParam.strAccessChannelId}) {
        if (!pId->isEmpty())
            return pId->toStdString();
    }
    return m_pControl->GetChannelId();
}

void CPreviewWnd::HandleCustomButtons(int iResult, int iSequence)
{
    m_customButtons.clear();
    if (iResult == WndResult_Ok)
        m_pControl->GetCustomButtons(iSequence, m_customButtons);
    UpdateCustomButtons();

    // Devices that are carried about report their own position.
    const int iDeviceType = m_pControl->GetWndInfo()->iDeviceType;
    m_bOnMap = iDeviceType == GroupLogical::DeviceType::Mobile || iDeviceType == GroupLogical::DeviceType::BodyCamera;
    if (!m_bOnMap)
        m_pControl->RequestMapLocation(LinkedChannelId());
    if (m_pControl->GetWndInfo()->HasDeviceFlag(DeviceFlag_Ptz))
        m_pControl->RequestPtzStatus(m_pControl->GetChannelId());
    emit sgnQuerySoftTriggerResult();
}

void CPreviewWnd::OnvifRestoreFisheyeState()
{
    if (!m_pControl || !m_pControl->IsOnvifFisheye())
        return;
    // Such a stream does not tell where its circle lies.
    FisheyeRecord_t info;
    VideoLogical::FisheyeCircle_t circle;
    ReadOnvifFisheyeRecord(ChannelId(), info, circle);
    if (!circle.IsValid())
        return;
    m_pControl->SetFisheyeCircle(circle);
    RestoreFisheyeState(true);
    // The cell dewarps only once the view was set; a refused view is not followed.
    if (GetCell()->IsFisheyeMode() && m_pControl->GetFisheyeState() && !m_onvifDetectTimer.isActive())
        m_onvifDetectTimer.start();
}

void CPreviewWnd::ReportFisheyeTrackState(bool bOn)
{
    if (HasWndOption(WndOption_HostSmartTrack))
        EmitWndGeneralEvent(WndEvent_FisheyeTrackState, bOn, 0);
}

} // namespace WindowModule
