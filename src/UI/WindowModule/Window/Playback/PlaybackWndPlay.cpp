#include "WindowModule/Window/PlaybackWnd.h"

#include "WindowModule/BottomBar/PlaybackWndBottomBar.h"
#include "WindowModule/Cell/SingleWnd.h"
#include "WindowModule/Control/PlaybackControl.h"
#include "WindowModule/Sleep/SleepDeviceControll.h"
#include "WindowModule/Window/FyndraWnd.h"
#include "WindowModule/Window/VisualTrackCheck.h"
#include "WindowModule/WindowConfig.h"
#include "api/ResultCode.h"
#include "facade/ErrorCode.h"
#include "facade/LocalSettings.h"
#include "facade/ProcessMemoryMonitor.h"
#include "widgets/Skin.h"

#include <QFileInfo>

namespace WindowModule {

using PlaybackLogical::RecordQueryParam_t;
using PlaybackLogical::RecordSource_e;

// Finding records

int CPlaybackWnd::QueryRecord(RecordQueryParam_t& param, bool bQueryTagLock, int64_t tPlayTime)
{
    if (!m_pControl)
        return WndResult_InvalidWnd;
    if (!m_pControl->CanQueryChannelRecord(param.strChannelId)) {
        SetSurfaceVisible(false);
        ShowWndTip(tr("Failed to search for Bodra videos. Please go to the Sondra module to view the videos."));
        return WndResult_Failed;
    }

    const bool bNewQuery = !param.bContinue;
    PrepareQuery(param);
    const int iResult = m_pControl->QueryRecord(param, bQueryTagLock, tPlayTime);
    if (FollowDeviceSleep(param.eSource))
        return WndResult_Ok;

    if (iResult == PlaybackResult_NoDeviceRecords) {
        const bool bSleeps = GetSleepDeviceControl()->CheckSleepDevice(
            QString::fromStdString(m_pControl->GetChannelId()), GetSessionId());
        ShowWndTip(bSleeps ? DrainedDeviceText()
                           : tr("Channel Name:") + QString::fromStdString(m_pControl->GetWndInfo()->strChannelName)
                                 + '\n' + tr("Offline"));
    } else if (iResult == WndResult_Ok && bNewQuery && !param.bKeepPlayback) {
        m_bOnMap = m_bVisualTrackAvailable = false;
        m_pControl->RequestChannelLocation();
        m_pControl->RequestLinkedChannelInfo();
    }
    return iResult;
}

void CPlaybackWnd::PrepareQuery(const RecordQueryParam_t& param)
{
    // A cloud file that the window held before must not pass its freedom from rights on to a channel.
    m_pControl->SetRightsGranted(m_bLocalFile);
    if (!param.bDrag && m_pControl->GetPlayState() != PlayState_Playing)
        SetSurfaceVisible(false);
    if (!param.bContinue) {
        ClearWndTip();
        SetThumbnail({});
    }

    // After the empty thumbnail, which would put the default picture in its place.
    SetNoRecordPictureFlag(m_pControl->IsRadarChannel(param.strChannelId));
    if (m_bNoRecordPicture) {
        SetCenterPixmap(WYGUI::SkinPixmap(RMX::GetSkinPath("WindowModule", "RadarChannel-default.png")));
        SetSurfaceVisible(false);
    }
}

/// True when the device is asleep. The server's records do not need it.
bool CPlaybackWnd::FollowDeviceSleep(RecordSource_e eSource)
{
    if (eSource != RecordSource_e::Device) {
        GetSleepDeviceControl()->SetIgnoreGroupNotify(true);
        GetSleepDeviceControl()->ResetSleepState(true);
        return false;
    }

    m_pControl->SetRecordSource(eSource);
    if (!InitSleepMask()) {
        // A camera that sleeps keeps following its device; any other lets go of it.
        const QString strChannelId = QString::fromStdString(m_pControl->GetChannelId());
        GetSleepDeviceControl()->ResetSleepState(
            !GetSleepDeviceControl()->CheckSleepDevice(strChannelId, GetSessionId()));
        return false;
    }
    SetPlayStatus(PlayStatus_Failed);
    ClearWndTip();
    return true;
}

int CPlaybackWnd::QueryOssFileExist(const SyncPlaybackItem& file)
{
    if (!m_pControl)
        return WndResult_InvalidWnd;
    m_pControl->SetRightsGranted(true);
    return m_pControl->QueryOssFileExist(file);
}

int CPlaybackWnd::SetOSSFilePlaybackInfo(const SyncPlaybackItem& file)
{
    return m_pControl ? m_pControl->SetPlayRecordFile(file) : WndResult_InvalidWnd;
}

int CPlaybackWnd::SetRecordList(const std::string& strChannelId,
                                const std::vector<PlaybackLogical::Record_Info>& vecRecords)
{
    if (!m_pControl)
        return WndResult_Failed;
    if (vecRecords.empty()) {
        ShowFailure(tr("No videos"), PlayStatus_None);
        return WndResult_Failed;
    }
    const int iResult = m_pControl->SetRecordFileList(strChannelId, vecRecords);
    SetPlayStatus(PlayStatus_Stopped);
    return iResult;
}

int CPlaybackWnd::PlayByRecordList(const std::vector<PlaybackLogical::Record_Info>& vecRecords)
{
    if (!m_pControl)
        return WndResult_InvalidWnd;
    SetSurfaceVisible(false);
    if (vecRecords.empty())
        return WndResult_Failed;
    if (const int iResult = m_pControl->SetRecordFileList(vecRecords.front().strChannelId, vecRecords);
        iResult != WndResult_Ok)
        return iResult;
    PlayParam_t param;
    param.tPlayTime = vecRecords.front().tBegin;
    return StartPlayback(param);
}

// Linked channels

void CPlaybackWnd::SetLinkChannels(const std::vector<std::string>& vecChannelIds, int iShown)
{
    m_vecLinkChannels = vecChannelIds;
    m_iLinkChannel = iShown;
    if (BottomBar())
        FillLinkChannels(BottomBar(), m_vecLinkChannels, m_iLinkChannel);
    CreateLinkChannelList();
}

void CPlaybackWnd::OnLinkChannelSelect(const QString& strChannelId)
{
    if (!m_pControl || strChannelId.toStdString() == m_pControl->GetChannelId())
        return;
    // A switch of channel asks for the time last asked for, or else the time the host last showed.
    SwitchLinkChannelByCode(strChannelId.toStdString(), m_pControl->GetRecordQueryParam(),
                            m_pControl->GetWndInfo()->tRequestedPlayTime);
}

void CPlaybackWnd::SwitchLinkChannelByCode(const std::string& strChannelId, RecordQueryParam_t param, int64_t tPlayTime)
{
    if (!m_pControl)
        return;
    if (tPlayTime == 0)
        tPlayTime = m_pControl->GetWndInfo()->tCurrentTime;
    param.strChannelId = strChannelId;

    UpdatePlayState(true);
    RecordQueryParam_t firstSegment = param;
    QueryRecord(firstSegment, false, tPlayTime);

    EmitWndGeneralEvent(WndEvent_PlaybackLinkSwitched, QVariant::fromValue(param));
    const auto chosen = std::find(m_vecLinkChannels.begin(), m_vecLinkChannels.end(), strChannelId);
    SetLinkChannels(m_vecLinkChannels,
                    chosen != m_vecLinkChannels.end() ? int(chosen - m_vecLinkChannels.begin()) : m_iLinkChannel);
}

// Starting

int CPlaybackWnd::StartPlayback(const PlayParam_t& requested, bool bSync, bool bKeep, int64_t tPlayTime)
{
    if (!m_pControl)
        return WndResult_InvalidWnd;
    if (Vicore::CProcessMemoryMonitor::Instance().IsMemoryExceedLimit()) {
        emit sgnShowNotify(tr("Out of memory. Cannot play back video."));
        return WndResult_Failed;
    }
    if (m_pControl->GetRecordSource() == RecordSource_e::Device && m_pControl->IsPlaybackRestricted()) {
        ShowFailure(QString::fromStdString(m_pControl->GetWndInfo()->strChannelName) + '\n'
                    + Vicore::CErrorCode::GetErroCodeInfor({}, ResultCode::NoPermission, true, GetSessionId()));
        return WndResult_InvalidWnd;
    }
    PlayParam_t param = requested;
    if (tPlayTime != 0)
        param.tPlayTime = tPlayTime;

    // Only a restart for a change of stream still needs to know the stream it left.
    if (!bSync)
        m_pControl->GetWndInfo()->ePreviousStreamType = VideoLogical::StreamType_e::Any;
    if (!m_pControl->HasRecordAtTime(param.tPlayTime, param.bBackward)) {
        if (m_pControl->IsPlaying())
            StopPlayback(false);
        return ResultCode::NoRecords;
    }
    if (!bSync && m_pControl->CanSeekTo(param))
        return SeekWithin(param);

    if (!param.bKeepPicture)
        ShowOpening();
    const int iResult = m_pControl->StartPlayback(param, GetCell()->GetSurfaceRect(), bSync, bKeep);
    FinishStart(iResult);
    if (!bSync && GetWndStateRecord().bAudioOpen)
        m_pControl->SetAudioRestore(true);
    return iResult;
}

// A stepped picture goes on before it is moved backward.
int CPlaybackWnd::SeekWithin(const PlayParam_t& param)
{
    const PlaybackWndInfo_t& info = *m_pControl->GetWndInfo();
    if (info.eSource == RecordSource_e::Centre && !info.bBackward && param.bBackward
        && info.ePlayState == PlayState_FrameStep) {
        SetPlayStatus(m_bStreamShown ? PlayStatus_Playing : PlayStatus_Opening);
        m_pControl->ResumePlayback();
    }
    return SeekTo(param.tPlayTime, param.bBackward);
}

int CPlaybackWnd::OpenPlayback(const SyncPlaybackItem& file)
{
    if (!m_pControl)
        return WndResult_InvalidWnd;
    ClearWndTip();
    SetPlayStatus(PlayStatus_Opening);
    return FinishStart(m_pControl->StartFilePlayback(GetCell()->GetSurfaceRect(), file));
}

int CPlaybackWnd::OpenLocalFile(const QString& strPath)
{
    if (!m_pControl)
        return WndResult_InvalidWnd;
    // Nothing that the cell showed of the last video, nor its records, belongs to the file.
    GetCell()->SetPlayStatusLocalFileFlag();
    GetCell()->SetPlayStatusFirstFrame({});
    m_pControl->ClearQueryInfo();

    if (const QFileInfo file(strPath); !file.isFile() || file.size() == 0) {
        // What played before would go on unseen behind the failure.
        UpdatePlayState(true);
        ShowFailure(tr("Invalid file"));
        // The bar stays in reach, also without the pointer over the window, so that the window can be closed.
        ShowExplainingToolBar();
        return WndResult_NoChannelDetail;
    }
    ShowOpening();
    return FinishStart(m_pControl->OpenLocalFile(GetCell()->GetSurfaceRect(), strPath));
}

void CPlaybackWnd::ShowOpening()
{
    ClearCenterPixmap();
    ClearWndTip();
    SetPlayStatus(PlayStatus_Opening);
}

// A new play object knows nothing of how the last one was looked at.
int CPlaybackWnd::FinishStart(int iResult)
{
    if (iResult != WndResult_Ok || !m_pControl)
        return iResult;
    m_bStreamShown = false;
    LeaveFisheye();
    RegisterZoom();
    m_pControl->AddFisheyePlayInfo(GetCell()->GetVideoSize());
    return WndResult_Ok;
}

// Stopping

int CPlaybackWnd::StopPlayback(bool bKeepPicture, bool bResetSleep, bool bKeepData)
{
    if (!m_pControl)
        return WndResult_InvalidWnd;

    GetSleepDeviceControl()->ResetSleepState(bResetSleep);
    GetVisualTrackCheck()->StopCheck(TrackItem_All);
    EndSearchOnFrame();
    // The control keeps the dewarped view of the channel while it stops, so the cell lets go of it only afterwards.
    // A stop that keeps the window's data is no news for the host.
    m_pControl->StopPlayback(bKeepPicture, !bKeepData);
    if (GetCell()->IsFisheyeMode())
        SetCellFisheyeFlag(false);
    // A dewarped view left the cell without its proportion; the next picture size would not be taken without it.
    RestoreProportion();

    if (!bKeepPicture) {
        ClearWndTip();
        ShowCenterPicture(true);
        SetPlayStatus(PlayStatus_Stopped);
        GetCell()->SetCornerToggleEnabled(false);
    }
    UnregisterZoom();
    m_iTempCaptureId = -1;
    m_bStreamShown = false;
    return WndResult_Ok;
}

// A search on the picture has nothing left to search once the video has gone; the host hears of it so that it
// gives back what it held while the search ran.
void CPlaybackWnd::EndSearchOnFrame()
{
    if (IsFyndraSearchEnabled()) {
        GetFyndraWnd()->ResetSearch();
        EmitWndGeneralEvent(WndEvent_FyndraAborted);
    }
    if (IsMattingActive()) {
        ExitFrameMatting();
        EmitWndGeneralEvent(WndEvent_FyndraAborted);
    }
    ShowFyndraWnd(false);
}

int CPlaybackWnd::UpdatePlayState(bool bReset)
{
    if (bReset && m_pControl)
        m_pControl->ClearQueryInfo();
    StopPlayback(false, bReset);
    m_bNoRecordPicture = false;
    UpdateBarsVisible(false);
    SetOverlayVisible(false);
    SetPlayStatus(PlayStatus_None);
    if (bReset && m_pControl) {
        m_pControl->ResetWndInfo();
        GetCell()->SetPlayStatusFirstFrame({});
        SetWndVideoRecord({});
    }
    return WndResult_Ok;
}

// Playing

int CPlaybackWnd::PausePlayback(bool bShowStill)
{
    if (!m_pControl)
        return WndResult_InvalidWnd;

    if (IsMattingActive() || IsFyndraSearchEnabled()) {
        // The search marks the live picture.
        if (m_bStreamShown)
            SetPlayStatus(PlayStatus_Playing);
    } else if (bShowStill && m_pControl->IsPlaying()) {
        // A stopped window has no picture to hold.
        GetCell()->SetPlayStatusZoomRect(GetZoomManager().GetZoomRect(GetCell()->GetVideoWndId()));
        SetPlayStatus(PlayStatus_Paused);
        if (m_pControl->GetSmartSearchState() == SmartSearch_Selecting)
            CapturePausedFrame();
    }
    return m_pControl->PausePlayback();
}

int CPlaybackWnd::ResumePlayback()
{
    if (!HasPlayObject())
        return m_pControl ? WndResult_Failed : WndResult_InvalidWnd;
    SetPlayStatus(m_bStreamShown ? PlayStatus_Playing : PlayStatus_Opening);
    return m_pControl->ResumePlayback();
}

int CPlaybackWnd::StepFrame()
{
    return m_pControl ? ShowVideoIfDone(m_pControl->StepFrame()) : WndResult_InvalidWnd;
}

int CPlaybackWnd::SeekTo(int64_t tTime, bool bBackward)
{
    return m_pControl ? ShowVideoIfDone(m_pControl->SeekPlayback(tTime, bBackward)) : WndResult_InvalidWnd;
}

bool CPlaybackWnd::FindNextRecord(int64_t tTime, int64_t& tBegin, int64_t& tEnd) const
{
    return m_pControl && m_pControl->GetNextRecordSection(tTime, tBegin, tEnd);
}

bool CPlaybackWnd::FindPreviousRecord(int64_t tTime, int64_t& tBegin, int64_t& tEnd) const
{
    return m_pControl && m_pControl->GetPrevRecordSection(tTime, tBegin, tEnd);
}

int CPlaybackWnd::ShowVideoIfDone(int iResult)
{
    if (iResult == WndResult_Ok)
        SetPlayStatus(PlayStatus_Playing);
    return iResult;
}

int CPlaybackWnd::SeekPlayPos(float fPos)
{
    return m_pControl ? m_pControl->SetPlayPos(fPos) : WndResult_InvalidWnd;
}

int CPlaybackWnd::SetLocalPlayPos(int64_t tTime)
{
    return m_pControl ? m_pControl->SetLocalPlayPos(tTime) : WndResult_InvalidWnd;
}

int CPlaybackWnd::SetPlayDirection(bool bBackward)
{
    return m_pControl ? m_pControl->SetPlayDirection(bBackward) : WndResult_InvalidWnd;
}

int CPlaybackWnd::SetPlayOption(int iSpeed)
{
    return m_pControl ? m_pControl->SetPlaySpeed(iSpeed) : WndResult_InvalidWnd;
}

int CPlaybackWnd::SwitchPlayMode(int iQuarterTurns)
{
    return m_pControl ? m_pControl->SwitchPlayMode(iQuarterTurns) : WndResult_InvalidWnd;
}

int CPlaybackWnd::ApplyPlayConfigMode(int iMode)
{
    return m_pControl ? m_pControl->ApplyPlayConfigMode(iMode) : WndResult_InvalidWnd;
}

int CPlaybackWnd::ApplyLocalConfigMode(bool bUseKept)
{
    return m_pControl ? m_pControl->ApplyAutoPlayConfigMode(bUseKept) : WndResult_InvalidWnd;
}

int CPlaybackWnd::InvokePlayObjectCommand()
{
    return m_pControl ? m_pControl->DoPlayActionE() : WndResult_InvalidWnd;
}

void CPlaybackWnd::ContinueRecordSearch()
{
    if (m_pControl)
        m_pControl->ContinueRecordSearch();
}

int CPlaybackWnd::GetPlayPos(float& fPos) const
{
    return m_pControl ? m_pControl->GetPlayPos(fPos) : WndResult_InvalidWnd;
}

int CPlaybackWnd::GetPlayTimeInRange(int64_t& tTime) const
{
    return m_pControl ? m_pControl->GetPlayTimeInRange(tTime) : WndResult_InvalidWnd;
}

bool CPlaybackWnd::HasPlayObject() const
{
    return m_pControl && m_pControl->HasPlayObject();
}

std::vector<PlaybackLogical::Record_Info> CPlaybackWnd::GetRecordsAtPlayTime() const
{
    return m_pControl ? m_pControl->GetRecordsAtPlayTime() : std::vector<PlaybackLogical::Record_Info>();
}

int64_t CPlaybackWnd::GetFirstFrameTime() const
{
    return m_pControl ? m_pControl->GetPlayStartTime() : 0;
}

bool CPlaybackWnd::IsAudioOn() const
{
    return m_pControl && m_pControl->IsAudioOn();
}

bool CPlaybackWnd::GetLocalVideoConfigFlag() const
{
    return m_pControl && Vicore::ReadVideoConfig(m_pControl->GetInterfaceSetManager()).bSmallBar;
}

bool CPlaybackWnd::IsWndPlaying() const
{
    return m_pControl && GetWindowConfig() && GetWindowConfig()->HasCloseFlag(CloseFlag_KeepPlaybackRunning)
           && !m_pControl->GetWndInfo()->bLocalFile && m_pControl->GetWndInfo()->bInstantPlayback;
}

void CPlaybackWnd::SetInstantPlayback()
{
    GetCell()->SetPlayStatusPlaybackFlag();
    if (m_pControl)
        m_pControl->GetWndInfo()->bInstantPlayback = true;
}

void CPlaybackWnd::UpdateWndInfo(int iStreamType, bool bKeepPrevious)
{
    // The host restarts on the new stream; the control itself keeps how the stream stood before the restart.
    if (m_pControl && bKeepPrevious)
        m_pControl->GetWndInfo()->ePreviousStreamType = m_pControl->GetStreamType();
    EmitWndGeneralEvent(WndEvent_PlaybackStreamChange, iStreamType);
}

} // namespace WindowModule
