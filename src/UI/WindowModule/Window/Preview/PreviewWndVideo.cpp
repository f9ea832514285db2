/*
 * Opens, re-opens, closes and switches the stream of a live view window. StartVideo uses the
 * request in m_stuPreviewParam, ReopenVideo a site's channel key; OnVideoRequested notes which of
 * them it was in m_eOpenMode, and OpenAgain and RestoreVideo rely on that to repeat it. Closing
 * has two depths: CloseVideo ends the stream, while CloseWnd also forgets the request, the open
 * mode and the window's helpers. Events sent to the host can take the control away from the
 * window, so m_pControl is tested again after several of them.
 */
#include "WindowModule/Window/PreviewWnd.h"

#include "MonitorUI/UI/FyndraSearch/FrameMatting.h"
#include "WindowModule/Cell/SingleWnd.h"
#include "WindowModule/Control/PreviewControl.h"
#include "WindowModule/Detection/DetectionEventControl.h"
#include "WindowModule/IPSpeaker/AudioStateWgt.h"
#include "WindowModule/Sleep/SleepDeviceControll.h"
#include "WindowModule/Window/FyndraWnd.h"
#include "WindowModule/Window/VisualTrackCheck.h"

namespace WindowModule {

// Starting

int CPreviewWnd::StartVideo(bool bKeepState, bool bLift)
{
    if (!m_pControl)
        return WndResult_Failed;

    if (m_pControl->IsOpened())
        CloseVideo();
    else if (!bKeepState)
        ShowEmptyCell();
    // The second test of the control is needed because CloseVideo reports to the host.
    if (!m_pControl || WaitsForSleepingDevice())
        return WndResult_Failed;

    m_pControl->SetStreamFlag(bLift || m_stuPreviewParam.bAccessDevice5001);
    m_stuPreviewParam.bCtrlState = m_pControl->GetCallBackByte();
    // Must come before OpenVideo, which is given the surface rectangle read just after the resize.
    GetCell()->ResizeNativeWindow();
    const int iResult = m_pControl->OpenVideo(m_stuPreviewParam, GetCell()->GetSurfaceRect());
    // Done whatever the result, as the list of buttons depends on the control and the request.
    RefreshToolBarButtons();
    if (iResult == WndResult_Ok) {
        OnVideoRequested(OpenMode_Started);
        if (!bKeepState) {
            ShowTip({});
            ShowPlayStatus(PlayStatus_Opening);
        }
        // Reads the control's stream state to choose the subscriptions, so it follows the opening.
        SubscribeEvents(true);
        LoadImageOverlaySwitch();
    } else {
        ShowErrorNotify(iResult);
    }

    if (GetStartConfigFlag())
        m_pControl->RequestDeviceCommunication();
    m_pControl->RequestEventConfig(m_pControl->GetChannelId());
    // A door's or an intercom's channel counts as shown even when its video cannot start.
    if (iResult == WndResult_Ok || m_pControl->GetStreamState() == StreamState_Access)
        ReportVideoState(true);
    return iResult;
}

// Called after a request was accepted, not when the picture arrives. ReopenVideo stores its record
// just before calling it with OpenMode_Reopened, which is the one mode that keeps the record.
void CPreviewWnd::OnVideoRequested(OpenMode_e eMode)
{
    // The record says how the window was opened again; another open makes it stale.
    if (eMode != OpenMode_Reopened)
        m_reopenInfo = {};
    m_eOpenMode = eMode;
    m_pControl->AddFisheyePlayInfo(GetCell()->GetVideoSize());
    UpdateSurfaceInfo();
}

int CPreviewWnd::ReopenVideo(const SiteChannelInfo_t& key, int iStreamType, int iChannelNumber)
{
    if (!m_pControl)
        return WndResult_Failed;

    // The key may be the window's own record, which closing empties.
    const ReopenInfo_t info{key, iStreamType, iChannelNumber};
    if (m_pControl->IsOpened())
        CloseWnd();
    else
        ShowEmptyCell();

    // If the window was open, CloseWnd has set the mode to Closed by now, so after a failure here
    // RestoreVideo finds nothing to open.
    if (const int iResult = m_pControl->ReopenVideo(info, iStreamType, iChannelNumber); iResult != WndResult_Ok) {
        ShowErrorNotify(iResult);
        return iResult;
    }
    m_reopenInfo = info;
    OnVideoRequested(OpenMode_Reopened);
    ShowTip(tr("Retrieving video..."));
    return WndResult_Ok;
}

int CPreviewWnd::OpenAgain(bool bKeepState)
{
    // A re-open emptied the window's request, so only its own record can open it again.
    if (m_eOpenMode == OpenMode_Reopened)
        return ReopenVideo(m_reopenInfo, m_reopenInfo.iStreamType, m_reopenInfo.iChannelNumber);
    return StartVideo(bKeepState, false);
}

// Refused without a control and for a video that is playing already, so a refresh does not
// interrupt a running picture.
int CPreviewWnd::RefreshVideo()
{
    return !m_pControl || m_pControl->IsPlaying() ? VideoResult_Refused : OpenAgain();
}

// The result is always Ok; a failed opening has shown its own message. A closed window is left
// closed.
int CPreviewWnd::RestoreVideo()
{
    // Opening the plate pictures closes the window first, which empties the window's key.
    if (const SiteChannelInfo_t key = m_anprKey; m_eOpenMode == OpenMode_AnprMonitor)
        OpenANPRMonitor(key, true);
    else if (m_eOpenMode != OpenMode_Closed)
        OpenAgain();
    return WndResult_Ok;
}

// An access channel is reported under the door's or intercom's id, another one under the window's
// channel id. The same details go out on opening and closing, so the host can match the two. Needs
// a control.
void CPreviewWnd::ReportVideoState(bool bOpened)
{
    const PreviewWndInfo_t& info = *m_pControl->GetWndInfo();
    const QString strId =
        m_pControl->HasStreamState(StreamState_Access) ? info.request.strAccessChannelId : ChannelId();
    EmitWndGeneralEvent(bOpened ? WndEvent_ChannelOpened : WndEvent_ChannelClosed,
                        ChannelInfoToList({strId, GetSessionId(), false, QString::fromStdString(info.strChannelName)}),
                        m_pControl->GetStreamState());
}

// Closing

int CPreviewWnd::CloseVideo(bool bReopen, bool bShowStopped)
{
    if (!m_pControl)
        return WndResult_Failed;

    // Kept in a member because CloseLiveStream reads it at its end, to decide whether to show the
    // stopped status.
    m_bShowStopped = bShowStopped;
    CloseANPRStream();
    GetVisualTrackCheck()->StopCheck(TrackItem_All);
    CloseLiveStream(bReopen);
    return WndResult_Ok;
}

// Entries are filed under the window's index. The early return holds for switching on alone, so
// switching off removes an entry in any case.
void CPreviewWnd::SubscribeEvents(bool bOn)
{
    // A door's or an intercom's video shows the events of its own device.
    if (bOn && !m_stuPreviewParam.strAccessChannelId.isEmpty())
        return;
    const int iWndIndex = GetWndIndex();
    if (auto* pDetection = GetDetectionControl(); pDetection && m_pControl->HasStreamState(StreamState_Detection)) {
        if (bOn)
            pDetection->SetWndEntry(iWndIndex, {m_pControl->GetChannelId()});
        else
            pDetection->RemoveWnd(iWndIndex);
    }
    if (auto* pFace = GetFaceControl(); pFace && m_pControl->HasStreamState(StreamState_Face)) {
        if (bOn)
            pFace->SetWndEntry(iWndIndex, m_pControl->GetChannelId());
        else
            pFace->RemoveWnd(iWndIndex);
    }
}

// With bReopen the stream ends but the window keeps its place: the host is told the channel is
// open, and the stream state, priority mode and image settings survive. Without it the window goes
// back to an empty cell.
void CPreviewWnd::CloseLiveStream(bool bReopen)
{
    // Taken before the control closes the video, because the tests below and the bReopen branch
    // need the state from before.
    const int iStreamState = m_pControl->GetStreamState();
    if (iStreamState != 0) {
        HideCaptureWidget();
        SubscribeEvents(false);
    }
    // Plate pictures that still have their stream state are left out of the report. The report
    // reads the control's details, so it goes out before the control closes.
    if (iStreamState != 0 && !(IsANPRPictureMode() && iStreamState & StreamState_Anpr))
        ReportVideoState(bReopen);
    if (!bReopen && m_pControl && m_pControl->GetPriorityMode() == PriorityMode_Partner) {
        SetCellOption(false);
        EmitWndGeneralEvent(WndEvent_AutoTracking, false, 0);
    }
    // The host may have answered a report by taking this window away.
    if (!m_pControl)
        return;

    ReleaseANPRPreview();
    m_pControl->CloseVideo();
    m_splitRestoreTimer.stop();
    m_bContinuousSnapshot = false;
    m_iTempCaptureId = -1;
    ResetPicture();
    ShowWndBars(false);
    DestroyBottomBar();
    DestroySideBar();
    DestroyStreamShades();

    if (bReopen) {
        // Puts back the state read at the start, so the window still counts as having the channel.
        m_pControl->SetStreamState(iStreamState);
        if (m_bShowStopped)
            ShowPlayStatus(PlayStatus_Stopped);
        return;
    }

    m_pControl->ResetImageSettings();
    m_pControl->SetPriorityMode(PriorityMode_Normal);
    SetSelectMode(false, SelectKind_PtzPosition);
    GetCell()->SetPtzMouseMode(false);
    GetCell()->ApplyVideoResolution(0, 0);
    SetWndVideoRecord({});
    ShowEmptyCell();
}

// Also runs after a successful stream switch, while the video goes on. It may therefore undo only
// what belongs to the picture, not the request or the bars.
void CPreviewWnd::ResetPicture()
{
    LeaveFisheye();
    UnregisterZoom();
    RestoreProportion();
    HideExchangeCover();
    HideFishLinkCover();
    RemoveCellClipRegion(-1, true);
    SetCellWaitFlag(false);
    GetCell()->SetSplitMode(0);
    GetCell()->SetCornerToggleEnabled(false);
    GetCell()->ResetCursor();
}

// The full close. Searches end first, then the video, then the request and everything derived from
// it. Returns Ok even when there was no control and just the cell was emptied.
int CPreviewWnd::CloseWnd()
{
    GetSleepDeviceControl()->ResetSleepState(true);
    // A search on the picture ends with the video; the host gives back what it held for it.
    if (GetFyndraWnd() && IsFyndraSearchEnabled()) {
        GetFyndraWnd()->ResetSearch();
        EmitWndGeneralEvent(WndEvent_FyndraAborted, 0, 0);
    }
    if (IsMattingActive()) {
        m_pFrameMatting->ExitMatting();
        EmitWndGeneralEvent(WndEvent_FyndraAborted, 0, 0);
    }
    if (GetFyndraWnd())
        ShowFyndraWnd(false);
    if (CloseVideo() != WndResult_Ok)
        ShowEmptyCell();

    m_stuPreviewParam = {};
    // The manager hands the area's routers again with the next request. The plate pictures keep their control,
    // since opening them closes the window first.
    m_pDetectionControl = nullptr;
    m_pFaceControl = nullptr;
    m_pIntercomControl = nullptr;
    // The door goes with the access channel of the request just reset.
    m_pDoorControl = nullptr;
    m_reopenInfo = {};
    // From here on RestoreVideo does nothing, because there is no request left to repeat.
    m_eOpenMode = OpenMode_Closed;
    m_bStoppedByHide = false;
    m_customButtons.clear();
    m_bOnMap = false;
    m_bCruiseOrTrack = false;
    SetImgOverlayEnabled(true);
    DestroyAudioStateWidget();
    // OnIntercomButton builds a new list on the next click, with the connections and anchor it
    // needs.
    DestroyCover(m_pSpeakerOperations);

    if (m_pControl) {
        m_pControl->ClearAlarmInfo();
        m_pControl->NotifyWindowClosed();
        // In intercom mode the record stays, as the control still belongs to that intercom after
        // the video has closed.
        if (!m_pControl->IsIntercomMode())
            m_pControl->SetIntercomRecord({});
    }
    return WndResult_Ok;
}

// The video stays open: this clears the alarm information and tells the host that the talk has
// stopped.
void CPreviewWnd::CloseForManager()
{
    if (!m_pControl)
        return;
    m_pControl->ClearAlarmInfo();
    EmitWndGeneralEvent(WndEvent_TalkStopped);
}

// The running talk's own kind is passed on for the stop. The event goes out even if no talk was
// on, so the host gets its answer either way.
void CPreviewWnd::StopTalkForManager()
{
    if (!m_pControl)
        return;
    if (m_pControl->IsTalking())
        StartWndTalk(false, m_pControl->GetTalkKind());
    EmitWndGeneralEvent(WndEvent_TalkStopped);
}

// The bars come up only for the focused window with the pointer over it; otherwise they are
// hidden.
int CPreviewWnd::RefreshWndState(bool bFocusedWnd)
{
    ShowWndBars(bFocusedWnd && underMouse());
    return WndResult_Ok;
}

// Changes at the site

bool CPreviewWnd::CheckChannelRight()
{
    if (!m_pControl || !m_pControl->IsOpened() || !m_pControl->IsChannelMissing())
        return false;
    CloseWnd();
    ShowTip(tr("The corresponding resource could not be found or you do not have permission to access the resource."));
    return true;
}

// Without a control the answer is a default ChannelChange_t. When the change asks for a refresh,
// the fisheye mounting is applied again from the mode the control holds.
ChannelChange_t CPreviewWnd::CheckChangedChannel()
{
    const ChannelChange_t change = m_pControl ? m_pControl->CheckDeviceUpdate() : ChannelChange_t();
    if (change.bRefresh)
        RestoreFisheyeMode();
    return change;
}

void CPreviewWnd::RestoreFisheyeMode()
{
    if (m_pControl && m_pControl->IsOpened() && m_pControl->GetFisheyeMode().IsOn())
        SetFisheyeInstallMode(int(m_pControl->GetFisheyeMode().eMount));
}

// Switching the stream

int CPreviewWnd::ShowExchangeStream(int iStreamType, bool bKeepType)
{
    if (!m_pControl || !GetCell())
        return WndResult_Failed;

    // A recording holds on to the stream it was started on.
    if (IsLocalRecording())
        LocalRecord(false, 0);
    m_pControl->SetRenderSize(GetCell()->GetSurfaceRect().size());
    if (IsZoomSelectMode() || IsCellZoomMode())
        ResetDigitalZoom();
    if (const int iResult = m_pControl->SwitchStream(iStreamType, bKeepType); iResult != WndResult_Ok)
        return iResult;

    // Remembered for the failure text, which names the stream that was asked for.
    m_iSwitchStreamType = iStreamType;
    ShowExchangeCover(iStreamType);
    EmitWndGeneralEvent(WndEvent_StreamSwitching, iStreamType);
    return WndResult_Ok;
}

void CPreviewWnd::HandleSwitchStreamResult(int iResult)
{
    if (iResult == WndResult_Ok) {
        // Written back to the request so that OpenAgain starts the stream now shown. On failure
        // the request keeps the old type.
        m_stuPreviewParam.iStreamType = m_pControl->GetStreamType();
        m_pControl->ResetSplitMode();
        ResetPicture();
        // The new stream's first picture gives its size.
        GetCell()->ApplyVideoResolution(0, 0);
    } else {
        // The text names the stream that was asked for; the window stays on the one it had.
        const QStringList failures = {tr("Failed to switch to main stream"), tr("Failed to switch to sub stream 1"),
                                      tr("Failed to switch to sub stream 2")};
        // Stream types count from 1 and the list from 0: a failed switch to type 2 takes entry 1,
        // "Failed to switch to sub stream 1". A type outside the list gives an empty fallback
        // text.
        emit sgnShowNotify(ErrorText(failures.value(m_iSwitchStreamType - 1), iResult));
        HideExchangeCover();
    }

    // Only this window's own sound: a switch may happen without the user, as when the split changes.
    if (m_pControl->IsAudioOpen())
        m_pControl->RefreshAudioState();
}

// Texts

bool CPreviewWnd::ShowErrorNotify(int iResult)
{
    // Begins with a space and ends with a full stop to complete the snapshot texts, as in "Failed
    // to capture snapshot: The installation mode does not support snapshot."
    const QString strFisheyeReason = ' ' + tr("The installation mode does not support snapshot") + '.';
    const QMap<int, QString> texts = {
        {VideoResult_NoOnvifTalk, tr("ONVIF protocol access devices do not support intercom.")},
        {WndResult_ChannelNotFound, tr("Failed to get channel formation.")},
        {VideoResult_ClientBroadcasting, tr("Client is broadcasting")},
        {VideoResult_ClientTalking,
         tr("The client is currently using talk. If you want to use talk, please stop the current one first.")},
        {VideoResult_DeviceTalking, tr("Device is in an audio talk.")},
        {VideoResult_Cascaded, tr("Does not support cascading of devices.")},
        {VideoResult_NoSeriesInFisheye, tr("Failed to take continuous snapshot") + ':' + strFisheyeReason},
        {VideoResult_NoSnapshotInFisheye, tr("Failed to capture snapshot:") + strFisheyeReason},
        {VideoResult_OutOfMemory, tr("Out of memory. Cannot open video.")},
        {VideoResult_PluginMissing, tr("Preview plug-in missing")},
    };
    emit sgnShowNotify(texts.value(iResult));
    return texts.contains(iResult);
}

} // namespace WindowModule
