#include "WindowModule/Window/PlaybackWnd.h"

#include "MonitorUI/UI/VisualTrack/VisualTrackCover.h"
#include "WindowModule/BottomBar/PlaybackWndBottomBar.h"
#include "WindowModule/Cell/SingleWnd.h"
#include "WindowModule/Control/PlaybackControl.h"
#include "WindowModule/Factory/PlaybackWindowFactory.h"
#include "WindowModule/Sleep/SleepDeviceControll.h"
#include "WindowModule/ToolBar/PlaybackWndToolBar.h"
#include "WindowModule/Window/FyndraWnd.h"
#include "api/preview/PreviewManager.h"
#include "base/Log.h"
#include "facade/WatermarkInfo.h"

#include <QFile>
#include <QThread>
#include <QTimer>

namespace WindowModule {

namespace {
constexpr unsigned long FisheyeSettleMs = 500;
} // namespace

CPlaybackWnd::CPlaybackWnd(QWidget* pParent) : CBaseVideoWnd(pParent)
{
    // A click that comes from elsewhere, such as the area's own, is handled as one on the picture.
    connect(this, &CBaseWnd::sgnClick, this, &CPlaybackWnd::OnVideoWndClick);
}

CPlaybackWnd::~CPlaybackWnd()
{
    KLOG_INFO("PlaybackWnd Destroy");
    // The bars are the cell's covers, and the cell outlives this part of the window.
    DestroyToolBar();
    DestroyBottomBar();
    RemoveSearchCoversFromToolList();
    ReleaseSleepDeviceControl();
    if (m_pControl)
        m_pControl->SetShowIvsRule(nullptr);
}

// Set-up

int CPlaybackWnd::SetPlaybackControl(CPlaybackControl* pControl)
{
    ReleaseControl(m_pControl);
    m_pControl = pControl;
    if (!pControl)
        return WndResult_Ok;

    GetCell()->SetWndIndex(pControl->GetWndIndex());
    pControl->SetNativeWindowId(GetCell()->GetVideoWndId());
    pControl->SetRightsGranted(m_bLocalFile);
    pControl->SetShowIvsRule(this);
    connect(pControl, &CPlaybackControl::SignalGeneralPlaybackEvent, this, &CPlaybackWnd::OnGeneralPlaybackEvent);
    GetSleepDeviceControl()->SetInterfaceSetManager(pControl->GetInterfaceSetManager());
    return WndResult_Ok;
}

CPlaybackControl* CPlaybackWnd::GetPlaybackControl() const
{
    return m_pControl;
}

CBaseVideoControl* CPlaybackWnd::GetVideoControl() const
{
    return m_pControl;
}

CBaseWindowFactory* CPlaybackWnd::GetWindowFactory() const
{
    return &CPlaybackWindowFactory::Instance();
}

int CPlaybackWnd::GetSessionId() const
{
    return m_pControl ? m_pControl->GetSessionId() : -1;
}

void CPlaybackWnd::SetWndIndex(int iWndIndex)
{
    if (m_pControl)
        m_pControl->SetWndIndex(iWndIndex);
    for (CWndBar* pBar : Bars())
        pBar->SetWndIndex(iWndIndex);
    // What the search and the tracking report must name the cell the window has moved to.
    if (CFyndraWnd* pFyndraWnd = GetFyndraWnd())
        pFyndraWnd->SetWndIndex(iWndIndex);
    if (MonitorUI::CVisualTrackCover* pTrackCover = GetVisualTrackCover())
        pTrackCover->SetWndIndex(iWndIndex);
    // The overlay, the cell and the window itself.
    CBaseVideoWnd::SetWndIndex(iWndIndex);
}

int CPlaybackWnd::CloseWnd()
{
    HideSleepDeviceMask();
    HideWillSleepMask();
    // The host ends a visual track that began in this window.
    if (GetVisualTrackCover() && GetWndStateRecord().iTrackMode == TrackMode_Origin)
        EmitWndGeneralEvent(WndEvent_VisualTrackClosed);
    const int iResult = StopPlayback(false);
    // The stop tells the host that a search on the picture ended, which it cannot once the search window is gone.
    DestroyFyndraWnd();
    SetPlaybackControl(nullptr);
    return iResult;
}

// The channel has changed

bool CPlaybackWnd::CheckResourceAccess()
{
    if (!m_pControl || !m_pControl->IsChannelMissing())
        return false;
    UpdatePlayState(true);
    ShowCenterPicture(false);
    ShowWndTip(
        tr("The corresponding resource could not be found or you do not have permission to access the resource."));
    return true;
}

bool CPlaybackWnd::OnWndInfoChanged(const PtzMarks_t& marks)
{
    if (marks.bPositioningCleared)
        SetSelectMode(false, SelectKind_PtzPosition);
    if (marks.bChannelMatched && m_pControl)
        m_pControl->RefreshChannelInfo();
    return true;
}

void CPlaybackWnd::ApplyChannelAndFisheye(const QString& strId)
{
    const std::string strChannelId = m_pControl ? m_pControl->GetChannelId() : std::string();
    if (strChannelId.empty()
        || GroupLogical::DeviceIdOfChannel(strId.toStdString()) != GroupLogical::DeviceIdOfChannel(strChannelId))
        return;

    m_pControl->RefreshChannelInfo();
    // Choosing the mount that is in use switches dewarping off.
    if (m_pControl->GetFisheyeMode().IsOn() && !m_pControl->IsFisheyeChannel())
        OnMenuInstallMode(int(m_pControl->GetFisheyeMode().eMount));
}

// Fisheye

void CPlaybackWnd::SetCellFisheyeFlag(bool bOn)
{
    GetCell()->SetFisheyeMode(bOn);
    if (!bOn && m_pControl)
        m_pControl->ClearFisheyeMount();
}

bool CPlaybackWnd::EnableFisheyeWithCell(bool bOn)
{
    // A failed stop leaves nothing to undo: the dewarping is forgotten either way.
    return CBaseVideoWnd::EnableFisheye(bOn) || (m_pControl && !bOn);
}

void CPlaybackWnd::ApplyFisheyePictureSize()
{
    if (!m_pControl || !m_pControl->IsPlaying() || !m_pControl->GetFisheyeState())
        return;
    const QSize picture = m_pControl->GetPictureSize();
    ResizeFisheyeView(picture.width(), picture.height());
}

void CPlaybackWnd::OnFisheyeViewChosen()
{
    if (!m_pControl)
        return;
    if (GetCell()->IsFisheyeMode()) {
        // The engine needs a moment on the new mount before it reports the dewarped picture.
        QThread::msleep(FisheyeSettleMs);
        ApplyFisheyePictureSize();
    }
    m_pControl->ReapplyIvsOverlay();
}

// Another view of the same mount: the engine settles, and the overlays stay as they are.
void CPlaybackWnd::OnMenuFishShowModel(int iShowMode, int iViewMode)
{
    if (!ChangeFisheyeView(iShowMode, iViewMode))
        return;
    QThread::msleep(FisheyeSettleMs);
    ApplyFisheyePictureSize();
}

void CPlaybackWnd::RestoreFisheyeState()
{
    if (!m_pControl || m_pControl->GetFisheyeState())
        return;
    const auto saved = m_pControl->GetFisheyeRestoreInfo();
    if (!saved)
        return;

    // A refused start takes the cell's flag back.
    SetCellFisheyeFlag(true);
    if (!EnableFisheye(true))
        return;
    QThread::msleep(FisheyeSettleMs);
    if (m_pControl->SetFisheyeMode(saved->mode, saved->vecEptz)) {
        ApplyFisheyePictureSize();
        if (!saved->vecEptz.empty() && !m_pControl->SetFisheyeEptzUpdateParams(saved->vecEptz)) {
            KLOG_ERROR("SetFisheyeEptzUpdateParams error");
            // The panes are for this stream only.
            QTimer::singleShot(FisheyeSettleMs, m_pControl,
                               [pControl = m_pControl, vecEptz = saved->vecEptz, iHandle = m_pControl->GetPlayHandle()] {
                                   if (iHandle == pControl->GetPlayHandle()
                                       && !pControl->SetFisheyeEptzUpdateParams(vecEptz))
                                       KLOG_ERROR("SetFisheyeEptzUpdateParams error");
                               });
        }
    }
    m_pControl->ReapplyIvsOverlay();
}

void CPlaybackWnd::ResizeFisheyeView(int nWidth, int nHeight)
{
    if (!m_pControl)
        return;
    const QSize surface = GetCell()->GetSurfaceRect().size();
    const QSize video = GetCell()->GetVideoSize();
    GetCell()->SetProportionMode(Proportion_Unset);
    GetCell()->ApplyVideoResolution(nWidth, nHeight);
    if (GetCell()->GetSurfaceRect().size() != surface || GetCell()->GetVideoSize() != video)
        m_pControl->SetFisheyeWndSize(GetCell()->GetVideoSize());
}

// Battery cameras

/// True when the device is asleep.
bool CPlaybackWnd::InitSleepMask()
{
    GetSleepDeviceControl()->SetIgnoreGroupNotify(false);
    return GetSleepDeviceControl()->InitSleepMask(QString::fromStdString(m_pControl->GetChannelId()), GetSessionId());
}

void CPlaybackWnd::OnSleepMessage(SleepMessage_e eMessage)
{
    if (eMessage == SleepMessage_GoesToSleep)
        UpdatePlayState(false);
    else if (eMessage == SleepMessage_WokeUp && m_pControl && !m_pControl->IsPlaying())
        ShowWakeUpTip();
    else if (eMessage == SleepMessage_WentOffline)
        ShowSleepEndTip(DrainedDeviceText());
}

void CPlaybackWnd::ShowWakeUpTip()
{
    ShowSleepEndTip(tr("The device woke up. You can search for videos again."));
}

// The masks hear of the device's new status only after this message, and would keep the tip away meanwhile.
void CPlaybackWnd::ShowSleepEndTip(const QString& strTip)
{
    GetSleepDeviceControl()->ResetSleepState(false);
    ShowWndTip(strTip);
}

QString CPlaybackWnd::DrainedDeviceText()
{
    return tr(
        "The device is offline. This might be because the battery is too low or there is no mobile data traffic.");
}

// What the cell shows

void CPlaybackWnd::SetPlayStatus(int iStatus)
{
    if (iStatus != PlayStatus_Paused)
        SetSurfaceVisible(iStatus == PlayStatus_Playing);
    GetCell()->SetPlayStatus(iStatus);
    if (iStatus == PlayStatus_Frozen || iStatus == PlayStatus_Ended)
        CapturePausedFrame();
}

void CPlaybackWnd::HidePlayStatus()
{
    GetCell()->HidePlayStatus();
}

void CPlaybackWnd::CapturePausedFrame()
{
    if (const int iCaptureId = m_pControl ? m_pControl->SnapPic(true, false) : -1; iCaptureId >= 0)
        m_iTempCaptureId = iCaptureId;
}

void CPlaybackWnd::OnPauseFrameCaptured(int iResult, const QString& strPath)
{
    if (std::exchange(m_iTempCaptureId, -1) < 0)
        return;
    const QPixmap picture = iResult == WndResult_Ok ? QPixmap::fromImage(QImage(strPath)) : QPixmap();
    if (iResult == WndResult_Ok)
        QFile::remove(strPath);

    // The video may have gone on while the picture was written.
    if (GetCell()->GetPlayStatus() == PlayStatus_Playing)
        return;
    GetCell()->GrabLastFrame(picture);
    SetSurfaceVisible(false);
}

void CPlaybackWnd::ShowWndTip(const QString& strTip)
{
    // The mask says why there is no video.
    if (!strTip.isEmpty() && GetSleepDeviceControl()->IsSleepMaskActive())
        return;

    const auto device = !strTip.isEmpty() && m_pControl ? m_pControl->FindDevice() : std::nullopt;
    if (device && device->iType == GroupLogical::DeviceType::Camera)
        return emit sgnShowNotify(strTip);

    SetWndTip(strTip);
    if (!strTip.isEmpty() && !m_bNoRecordPicture)
        ClearCenterPixmap();
}

void CPlaybackWnd::ShowFailure(const QString& strTip, int iStatus)
{
    ClearCenterPixmap();
    if (!strTip.isEmpty())
        ShowWndTip(strTip);
    SetPlayStatus(iStatus);
}

void CPlaybackWnd::SetProportionMode(int iMode)
{
    // Without a control there is no picture whose proportion could be kept.
    if (!m_pControl)
        return;
    const int iBefore = GetCell()->GetProportionMode();
    // In the original proportion the cell first takes the control's picture size.
    SetDisplayScale(iMode);
    if (iBefore != iMode && IsMattingActive())
        ExitFrameMatting();
}

void CPlaybackWnd::SetControlConfigValue(int iValue)
{
    if (m_pControl)
        m_pControl->SetVideoMode(iValue);
}

int CPlaybackWnd::StorePictureSize()
{
    if (!m_pControl)
        return WndResult_Failed;
    if (GetCell()->GetProportionMode() == Proportion_Original) {
        const QSize picture = m_pControl->GetPictureSize();
        GetCell()->StoreVideoResolution(picture.width(), picture.height());
    }
    return WndResult_Ok;
}

void CPlaybackWnd::ResetProportion()
{
    GetCell()->SetProportionMode(-1);
    if (m_pControl)
        m_pControl->GetWndInfo()->bProportionReset = true;
}

void CPlaybackWnd::ShowCenterPicture(bool bShow)
{
    if (bShow)
        SetCenterPixmap();
    else
        ClearCenterPixmap();
}

void CPlaybackWnd::SetThumbnail(const QPixmap& picture)
{
    if (!m_pControl)
        return;
    GetCell()->SetPlayStatusFirstFrame(picture);
    // A thumbnail that comes after the first picture must not move the video.
    if (m_bStreamShown)
        return;

    const bool bOwnProportion =
        GetCell()->GetProportionMode() == Proportion_Original && !m_pControl->IsFisheyeChannel();
    GetCell()->ApplyVideoResolution(bOwnProportion ? picture.width() : 0, bOwnProportion ? picture.height() : 0);
    ClearCenterPixmap();
    SetCenterPixmap();
}

// The control's events

void CPlaybackWnd::OnGeneralPlaybackEvent(GeneralPlaybackEvent_e eEvent, const QVariant& param1, const QVariant& param2)
{
    switch (eEvent) {
    // The stream
    case PlaybackEvent_FirstPicture:
        return OnFirstPicture();
    case PlaybackEvent_Resolution:
        if (GetCell()->GetProportionMode() == Proportion_Original)
            GetCell()->ApplyVideoResolution(param1.toInt(), param2.toInt());
        return;
    case PlaybackEvent_Status:
        return OnStatus(param1.toInt(), param2.toString());
    case PlaybackEvent_StoppedWithReason:
        if (m_pControl->GetPlayState() == PlayState_Playing)
            StopPlayback(false, false, true);
        return ShowFailure(param2.toString(), param1.toInt());
    case PlaybackEvent_InvalidFile:
        return ShowFailure(tr("Invalid file"));
    case PlaybackEvent_StateChanged:
        // A pause ended or the stream was lost: neither changes what the bars offer.
        return;
    case PlaybackEvent_Stopped:
        if (!IsWndReleasing())
            UpdateToolBarStatus();
        return;
    case PlaybackEvent_AnalysisDataChanged:
        return EmitWndGeneralEvent(WndEvent_AnalysisDataChanged);

    // Messages
    case PlaybackEvent_Message:
        return param2.toBool() ? ShowWndTip(param1.toString()) : emit sgnShowNotify(param1.toString());
    case PlaybackEvent_HostMessage:
        ShowWndTip(param1.toString());
        return EmitWndGeneralEvent(WndEvent_PlaybackMessage);

    // Pictures and clips
    case PlaybackEvent_Thumbnail:
        SetThumbnail(param1.value<QPixmap>());
        if (param1.value<QPixmap>().isNull())
            ClearWndTip();
        return;
    case PlaybackEvent_SnapshotSaved:
        KLOG_INFO("Picture Notification: param1=%s, param2=%s", qUtf8Printable(param1.toString()),
                  qUtf8Printable(param2.toString()));
        return emit sgnShowPictureNotify(param1.toString(), param2.toString());
    case PlaybackEvent_RecordSaved:
        return OnRecordSaved(param1.toString(), param2);
    case PlaybackEvent_PauseFrameCaptured:
        return OnPauseFrameCaptured(param1.toInt(), param2.toString());
    case PlaybackEvent_SearchCaptured:
        return OnSearchByPicCaptured(param1.toInt(), param2.toString());
    case PlaybackEvent_FyndraCaptured:
        return OnQuickSearchCaptured(param1.toInt(), param2.toString());

    // Dewarping
    case PlaybackEvent_FisheyeInfo:
        return HandleFisheyeEvent(FisheyeEvent_e::Info, param1);
    case PlaybackEvent_FisheyeSurface:
        // The video surface hands the pointer to the cell itself, held button or not, so the cell's own
        // tracking stays as it is.
        return;
    case PlaybackEvent_FisheyeSize:
        return ResizeFisheyeView(param1.toInt(), param2.toInt());
    case PlaybackEvent_FisheyeEnabled:
        if (param1.toBool())
            RestoreFisheyeState();
        return;

    // The channel
    case PlaybackEvent_DeviceAsleep:
    case PlaybackEvent_DeviceAwake:
        InitSleepMask();
        return;
    case PlaybackEvent_OnMap:
        m_bOnMap = true;
        return UpdateBottomBarStatus();
    case PlaybackEvent_AddTag:
        return ShowTagDialog();
    case PlaybackEvent_VisualTrackAvailable:
        m_bVisualTrackAvailable = param1.toBool();
        return;
    default:
        return;
    }
}

void CPlaybackWnd::OnFirstPicture()
{
    if (!m_pControl->HasRecord())
        return;
    m_pControl->GetWndInfo()->bProportionReset = false;
    UpdateToolBarStatus();
    m_bStreamShown = true;
    ClearCenterPixmap();
    SetPlayStatus(PlayStatus_Playing);
    RestoreDisplayRect();
    ApplyPlaybackWatermark();
}

void CPlaybackWnd::ApplyPlaybackWatermark()
{
    const std::shared_ptr<VideoLogical::IVideoPlayer> pPlayer = m_pControl->GetPlayer();
    if (!pPlayer)
        return;
    const VideoLogical::Watermark_t watermark =
        Vicore::CWatermarkInfo::Instance().GetPlaybackWatermarkInfo(m_pControl->GetSessionId());
    if (watermark.bEnabled && watermark.bTiled)
        pPlayer->SetWatermark(watermark);
}

void CPlaybackWnd::OnRecordSaved(const QString& strText, const QVariant& value)
{
    // A clip made while a visual track runs belongs to the track's sequence.
    auto record = value.value<VideoLogical::RecordInfo_t>();
    const WndStateRecord track = GetWndStateRecord();
    if (record.iRecordType == 0 && track.bTracking) {
        record.iRecordType = track.iRecordSequence;
        int iKnownType = 0;
        int iHandle = 0;
        m_pControl->GetLocalRecordParam(iKnownType, iHandle);
        if (track.iTrackMode == TrackMode_Follow && record.iRecordType != 0 && iKnownType == 0)
            m_pControl->SetLocalRecordParam(record.iRecordType, m_pControl->GetPlayHandle());
    }
    if (record.iRecordType != 0)
        return EmitWndGeneralEvent(WndEvent_TrackRecordSaved, QVariant::fromValue(record));
    KLOG_INFO("Record Notification: param1=%s, param2=%s", qUtf8Printable(strText), record.strFile.c_str());
    emit sgnShowRecordNotify(strText, QString::fromStdString(record.strFile));
}

void CPlaybackWnd::OnStatus(int iStatus, const QString& strMessage)
{
    if (!m_bEventStatus) {
        const bool bSaysSo = GetWndTip().contains(tr("No videos"));
        return ShowFailure(strMessage.isEmpty() && !bSaysSo ? tr("No videos") : strMessage, PlayStatus_None);
    }
    if (!strMessage.isEmpty())
        ShowWndTip(strMessage);
    SetPlayStatus(iStatus);
    EmitWndGeneralEvent(WndEvent_Selected);
}

} // namespace WindowModule
