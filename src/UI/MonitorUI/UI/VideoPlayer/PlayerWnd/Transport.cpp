/*
 * Turns the control bar's button events into commands for the window manager and then redraws the
 * bar from the window's state. OnPlayerCtrlBarClicked picks a handler; the handler takes the
 * focused window's Control and WndInfo, chooses time, direction and speed, and passes a request to
 * m_pManager. The play, rewind and frame-step handlers write the user's wish into
 * eAfterQueryPlayState before they ask the manager to play, pause or step. The panel can be
 * deleted while a question box is open, so code after a box checks a QPointer before it touches a
 * member.
 */
#include "MonitorUI/UI/VideoPlayer/PlayerWnd.h"

#include "MonitorUI/UI/VideoPlayer/LocalProgress.h"
#include "WindowModule/Control/PlaybackControl.h"
#include "WindowModule/Playback/DragQueryRecordControl.h"
#include "WindowModule/Window/PlaybackWnd.h"
#include "WindowModule/Window/PreviewWnd.h"
#include "WindowModule/WindowManager/WindowManager.h"
#include "facade/LocalSettings.h"
#include "facade/UIPluginMessage.h"
#include "facade/playback/PlaybackProgressModule.h"
#include "widgets/WyMessageBox.h"

// The control bar's commands. The panel chooses window, time, direction and speed; the manager does the work.

namespace MonitorUI {

using namespace WindowModule;
using PlaybackLogical::RecordSource_e;
using VideoLogical::StreamType_e;

namespace {
// The limit on synchronous play: so many windows may run at up to 8x, and more only at 1x.
constexpr int SyncWndsAtSpeed = 4;
// Levels are steps of the bar, not speed factors. Up to level 10 the question depends on how many
// windows play; from 11 on it is asked even for a single one.
constexpr int FirstLevelAbove8x = 11;
} // namespace

// iValue has two meanings: for toggle buttons non-zero means switched on, for the speed buttons it
// is the level itself. A button type without a case does nothing.
void CPlayerWnd::OnPlayerCtrlBarClicked(int iBtnType, int iValue)
{
    const bool bOn = iValue != 0;
    switch (iBtnType) {
    case BTN_FULLSCREEN:
        return ToggleFullScreen();
    case BTN_SPLITSCREEN:
        return ShowSplitChooser();
    case BTN_SPLIT_4:
    case BTN_SPLIT_9:
    case BTN_SPLIT_16:
        SetSplitCount(iBtnType == BTN_SPLIT_4 ? 4 : iBtnType == BTN_SPLIT_9 ? 9 : 16, true);
        return;
    case BTN_SYNC:
        return SwitchSyncPlayback();
    case BTN_PLAY:
        return OnPlayBtnClicked();
    case BTN_BACK:
        return PlayBackward();
    case BTN_STOP:
        return StopPlayback();
    case BTN_ONEAHEAD:
    case BTN_ONEBACK:
        return StepFrame(iBtnType == BTN_ONEBACK);
    // The value is the level to reach, so both buttons share one handler and the direction is not
    // looked at.
    case BTN_SPEEDDEC:
    case BTN_SPEEDINC:
        return SetPlaySpeed(iValue);
    case BTN_PREVSECTION:
    case BTN_NEXTSECTION:
        return GoToSection(iBtnType == BTN_NEXTSECTION);
    case BTN_ROTATE:
        return RotatePicture();
    case BTN_LOCK:
        if (m_pProgress)
            m_pProgress->EnterLockMode(bOn);
        return;
    // All three buttons switch the same selection mode. The clip flag is written for each of them,
    // so an ordinary cut after an incident clip clears it.
    case BTN_CUT:
    case BTN_FACE_CUT:
    case BTN_INCIDENTADD:
        if (m_pProgress) {
            m_pProgress->EnterSelectMode(bOn);
            m_pProgress->SetIncidentAddClip(bOn && iBtnType == BTN_INCIDENTADD);
        }
        return;
    case BTN_DOWNLOAD:
        return Download();
    case BIN_RETURN:
        emit SignalReturnClicked();
        return;
    case BTN_PAUSE_PLAY:
        // Meant for live pictures: without a preview window in focus the click is dropped.
        if (m_pManager->GetPreviewWnd(FocusedIndex()))
            emit SignalPausePreview(bOn);
        return;
    case BTN_AUTO_PAUSE:
        emit SignalAutoPause(bOn);
        return;
    }
}

void CPlayerWnd::UpdatePlayCtrlBar()
{
    UpdatePlayCtrlBar(FocusedIndex());
}

// The synchronous state goes to the time axis first, even for a window whose search mode then ends
// the update early. In that case the bar keeps what it shows and SignalCtrlBarUpdated is not sent.
// An index without a Control still updates the bar, with a null pointer.
void CPlayerWnd::UpdatePlayCtrlBar(int iWndIndex)
{
    if (m_pProgress)
        m_pProgress->SetSyncPlayBackStatus(m_pManager->IsSyncPlayback());
    if (const CBaseWnd* pWnd = m_pManager->GetWnd(iWndIndex); pWnd && pWnd->IsFyndraSearchEnabled())
        return;

    UpdateFyndraTarget(iWndIndex);
    const Control* pControl = ControlAt(iWndIndex);
    if (pControl && pControl->GetWndInfo()->bLocalFile)
        m_pCtrlBar->UpdateForLocalFile(*pControl->GetWndInfo());
    else
        m_pCtrlBar->UpdateByPlaybackInfo(pControl, m_pManager->IsSyncPlayback());
    if (pControl)
        m_pCtrlBar->SetRotateAngle(pControl->GetPlayMode());
    emit SignalCtrlBarUpdated();
}

void CPlayerWnd::OnClearCtrlBarStatus()
{
    m_pCtrlBar->ResetCtrlBar();
    emit SignalCtrlBarUpdated();
}

void CPlayerWnd::OnUpdateToolBarBtnStatus(int iWndIndex)
{
    if (CBaseVideoWnd* pWnd = m_pManager->GetVideoWnd(iWndIndex))
        pWnd->UpdateToolBarStatus();
}

// Play and pause

void CPlayerWnd::OnPlayBtnClicked()
{
    const int iWndIndex = FocusedIndex();
    // A live window has no pause here: depending on the close flag the button refreshes its
    // picture or closes it, and nothing below runs.
    if (CPreviewWnd* pLive = m_pManager->GetPreviewWnd(iWndIndex)) {
        if (Config().HasCloseFlag(CloseFlag_StopOnly))
            pLive->RefreshVideo();
        else
            pLive->OnCloseBtnClicked();
        return;
    }
    Control* pControl = ControlAt(iWndIndex);
    if (!pControl)
        return;

    WndInfo& info = *pControl->GetWndInfo();
    // Pause applies to forward play alone. While the window plays backward the same button means
    // turn round: Playing with bBackward set gives bPause false and ends in TurnTo.
    const bool bPause = info.ePlayState == PlayState_Playing && !info.bBackward;
    // Written before the manager is called, so that whatever the call sets off already finds the
    // new wish.
    info.eAfterQueryPlayState = bPause ? PlayState_Paused : PlayState_Playing;
    // The order counts. Ended comes first because Replay handles both directions. Backward comes
    // before Stopped, so a stopped window that last ran backward starts through TurnTo and not
    // through StartForward. What is left, such as a window paused in forward play, is resumed.
    if (bPause)
        m_pManager->PausePlayback(iWndIndex, true);
    else if (info.ePlayState == PlayState_Ended)
        Replay(*pControl);
    else if (info.bBackward)
        TurnTo(*pControl, false, true);
    else if (info.ePlayState == PlayState_Stopped)
        StartForward(*pControl);
    else
        m_pManager->ResumePlayback(iWndIndex);
    UpdatePlayCtrlBar();
}

// Leaves the window paused in forward direction. It takes the same ways into play as the play
// button and then pauses; a window already playing forward or paused there skips them. If TurnTo
// or StartForward fails, there is nothing to pause.
void CPlayerWnd::PausePlayRecord(int iWndIndex)
{
    Control* pControl = ControlAt(iWndIndex);
    if (!pControl)
        return;

    const WndInfo& info = *pControl->GetWndInfo();
    bool bRunning = true;
    if (info.ePlayState == PlayState_Ended)
        Replay(*pControl);
    else if (info.bBackward)
        bRunning = TurnTo(*pControl, false, false);
    else if (info.ePlayState == PlayState_Stopped)
        bRunning = StartForward(*pControl);
    if (bRunning)
        m_pManager->PausePlayback(iWndIndex, true);
    UpdatePlayCtrlBar();
}

// Pauses the given window, but the bar is redrawn for the focused one, and only when the manager
// reports success.
void CPlayerWnd::PausePlayBack(int iWndIndex)
{
    if (ControlAt(iWndIndex) && m_pManager->PausePlayback(iWndIndex, true) == WndResult_Ok)
        UpdatePlayCtrlBar();
}

// Like PausePlayBack it leaves eAfterQueryPlayState alone, unlike the play button, which records
// the new wish.
void CPlayerWnd::ContinuePlayBack(int iWndIndex)
{
    if (ControlAt(iWndIndex) && m_pManager->ResumePlayback(iWndIndex) == WndResult_Ok)
        UpdatePlayCtrlBar();
}

/// Starts a stopped window: where it was asked to, or else where its time axis stands.
bool CPlayerWnd::StartForward(Control& control)
{
    const int iWndIndex = control.GetWndIndex();
    // A copy on purpose: after OpenLocalVideo the window's info is looked up anew, and the
    // auto-start flag and the wished state from before the opening are written back into it.
    const WndInfo info = *control.GetWndInfo();
    if (info.bLocalFile) {
        int iResult = m_pManager->OpenLocalVideo(iWndIndex, QString::fromStdString(info.strFilePath));
        if (WndInfo* pReopened = InfoAt(iWndIndex)) {
            pReopened->bAutoStart = info.bAutoStart;
            pReopened->eAfterQueryPlayState = info.eAfterQueryPlayState;
        }
        if (iResult == WndResult_Ok && info.bAutoStart)
            iResult = m_pManager->StartLocalFileInWnd(iWndIndex);
        return iResult == WndResult_Ok;
    }
    // Refuses only when the records are known to be missing. While they are still unknown it goes
    // on and leaves the outcome to the manager.
    if (!control.HasRecord() && info.bRecordsKnown) {
        OnShowNotifyDialog(tr("No videos"));
        return false;
    }

    int64_t tTime = info.tPlayBegin;
    // The time asked for wins; a value below 1 means that none was given. Next comes the nearest
    // record, searched forward from the indicator, and last the begin of the range. With
    // tPlayBegin 0 and a record found at 5000, tTime becomes 5000.
    if (tTime < 1 && !control.FindNearestRecordTime(IndicatorTime(iWndIndex), tTime, false))
        tTime = info.tRangeBegin;
    OnUpdateTimeProgress(iWndIndex, tTime);

    // A file source is opened by its path and starts at tPlayBegin or tRangeBegin; for it, the
    // time found above merely places the axis.
    if (info.IsFileSource()) {
        SyncPlaybackItem file;
        file.strChannelId = info.strChannelId;
        file.strFilePath = info.strFilePath;
        file.tStartTime = info.tPlayBegin > 0 ? info.tPlayBegin : info.tRangeBegin;
        file.iSessionId = info.iSessionId;
        file.bContinue = true;
        return m_pManager->OpenPlayback(iWndIndex, file) == WndResult_Ok;
    }
    PlayParam_t request;
    request.tPlayTime = tTime;
    return m_pManager->StartPlaybackInWnd(iWndIndex, request, info.bStreamSwitch) == WndResult_Ok;
}

/// Plays on from the present picture in the given direction. From a gap it goes to the nearest record.
bool CPlayerWnd::TurnTo(Control& control, bool bBackward, bool bSearchBackward)
{
    const int iWndIndex = control.GetWndIndex();
    const WndInfo& info = *control.GetWndInfo();
    // An open file just changes direction and runs on; it needs neither a record search nor a new
    // request.
    if (info.bLocalFile) {
        const bool bTurned = m_pManager->SetPlayDirectionInWnd(iWndIndex, bBackward) == WndResult_Ok;
        if (bTurned)
            ResumeFile(control);
        return bTurned;
    }

    PlayParam_t request;
    request.bBackward = bBackward;
    request.bKeepPicture = control.IsPlaying();
    request.iSpeed = info.iSpeed;
    if (control.IsPlaying()) {
        // A play time of 0 or less is no position, so the window's current time stands in for it.
        const int64_t tNow = control.GetPlayTime() > 0 ? control.GetPlayTime() : info.tCurrentTime;
        // Two searches: first on the side that the caller prefers, then on the side that play is
        // heading for. The play button looks back first, PausePlayRecord looks forward, and for
        // rewinding both searches go back. If neither finds a record, no request is sent.
        if (!control.FindNearestRecordTime(tNow, request.tPlayTime, bSearchBackward)
            && !control.FindNearestRecordTime(tNow, request.tPlayTime, bBackward)) {
            OnShowNotifyDialog(tr("No videos"));
            return false;
        }
    } else if (!bBackward) {
        // A stopped window that last played backward starts forward where it was asked to, else at its first record.
        request.tPlayTime = info.tPlayBegin >= 1 ? info.tPlayBegin : info.tRangeBegin;
    } else if (!control.FindNearestRecordTime(info.tPlayBegin > 0 ? info.tPlayBegin : IndicatorTime(iWndIndex),
                                              request.tPlayTime, true)) {
        // Nothing was found looking back, so rewinding begins at the end of the known range.
        request.tPlayTime = info.tRangeEnd;
    }
    return m_pManager->StartPlaybackOrSync(iWndIndex, request) == WndResult_Ok;
}

// Runs an ended window again from the begin of its range, forward and at normal speed. One that
// ended backward needs just a change of direction; one that ended forward is sent back to position
// 0. Without a record at the begin of the range the user is told and the state stays Ended.
void CPlayerWnd::Replay(Control& control)
{
    const int iWndIndex = control.GetWndIndex();
    const WndInfo& info = *control.GetWndInfo();
    if (!control.HasRecordAtTime(info.tRangeBegin))
        return OnShowNotifyDialog(tr("No videos"));

    // A file that ran out backward stands at its begin already.
    control.GetWndInfo()->ePlayState = PlayState_Paused;
    if (info.bBackward)
        m_pManager->SetPlayDirectionInWnd(iWndIndex, false);
    else
        m_pManager->SeekPlayPosInWnd(iWndIndex, 0);
    // Set before ResumeFile, so the new run does not start at the speed of the last one.
    m_pManager->GetPlaybackWnd(iWndIndex)->SetPlayOption(NormalSpeed);
    ResumeFile(control);
}

void CPlayerWnd::PlayBackward()
{
    const int iWndIndex = FocusedIndex();
    Control* pControl = ControlAt(iWndIndex);
    // When rewinding is not possible the button must not stay pressed, so it is released before
    // leaving.
    if (!pControl || !CanRewind(*pControl->GetWndInfo()))
        return m_pCtrlBar->SetRewindChecked(false);

    WndInfo& info = *pControl->GetWndInfo();
    const bool bPause = info.bBackward && info.ePlayState == PlayState_Playing;
    info.eAfterQueryPlayState = bPause ? PlayState_Paused : PlayState_Playing;
    // Four cases: playing backward is paused; backward and merely held is resumed; a stopped
    // window that last ran backward goes to StartBackward, unless it shows a local file; the rest,
    // above all forward play, is turned round by TurnTo.
    if (bPause)
        m_pManager->PausePlayback(iWndIndex, true);
    else if (info.bBackward && pControl->IsPlaying())
        m_pManager->ResumePlayback(iWndIndex);
    else if (info.bBackward && !info.bLocalFile)
        StartBackward(*pControl);
    else
        TurnTo(*pControl, true, true);
    UpdatePlayCtrlBar();
}

/// A stopped window that was playing backward starts again where it was asked to, else at the time axis
/// indicator when a record lies there, else at the end of its records; alone, even in synchronous play.
void CPlayerWnd::StartBackward(Control& control)
{
    const int iWndIndex = control.GetWndIndex();
    const WndInfo& info = *control.GetWndInfo();
    PlayParam_t request;
    request.bBackward = true;
    request.iSpeed = info.iSpeed;
    if (info.tPlayBegin >= 1)
        request.tPlayTime = info.tPlayBegin;
    else if (const int64_t tIndicator = IndicatorTime(iWndIndex); control.HasRecordAtTime(tIndicator, true))
        request.tPlayTime = tIndicator;
    else
        request.tPlayTime = info.tRangeEnd;
    m_pManager->StartPlaybackInWnd(iWndIndex, request);
}

// Sources other than a device can be played backward without a check. A device that cannot be
// found is refused silently, an Onvif device with a message.
bool CPlayerWnd::CanRewind(const WndInfo& info)
{
    if (info.eSource != RecordSource_e::Device)
        return true;
    GroupLogical::DeviceInfo_t device;
    if (!m_pManager->GetDeviceRecord(QString::fromStdString(info.strChannelId), device, info.iSessionId))
        return false;
    if (device.IsOnvif())
        OnShowNotifyDialog(
            tr("If the device is accessed through Onvif protocol, videos cannot be rewound on the platform."));
    return !device.IsOnvif();
}

void CPlayerWnd::StopPlayback()
{
    const int iWndIndex = FocusedIndex();
    // In synchronous play the button stops the group, otherwise the focused window alone.
    if (m_pManager->IsSyncPlayback())
        m_pManager->StopSyncPlayback(false, true);
    else
        m_pManager->StopPlaybackInWnd(iWndIndex, false);
    // Looked up after the stop, so a window that no longer has a Control ends here. The rest puts
    // the window back to its start: no pending drag query, the axis at the begin of the range, the
    // local progress at 0.
    Control* pControl = ControlAt(iWndIndex);
    if (!pControl)
        return;

    WndInfo& info = *pControl->GetWndInfo();
    info.eAfterQueryPlayState = PlayState_Stopped;
    // How it played before a change of stream is kept for that stream's first picture; after a stop the user has
    // asked for nothing more.
    info.eSavedPlayState = PlayState_Stopped;
    ForgetDragQuery(iWndIndex);
    OnUpdateTimeProgress(iWndIndex, info.tRangeBegin);
    m_pLocalProgress->UpdatePos(iWndIndex, 0);
    CheckProgressTimer();
    UpdatePlayCtrlBar();

    // The ternary yields the condition, not the call: a file source must have records, while for
    // other sources the panel must not be in external play.
    if (info.IsFileSource() ? pControl->HasRecord() : !m_bExternalPlay)
        pControl->GetRecordAtTime(info.tRangeBegin, info.IsFileSource());
    if (IsDriverMonitor())
        emit SignalDriverPlaybackFinishStatus(iWndIndex, false);
    ReportSpeed(iWndIndex);
}

void CPlayerWnd::StepFrame(bool bBackward)
{
    const int iWndIndex = FocusedIndex();
    Control* pControl = ControlAt(iWndIndex);
    if (!pControl)
        return;

    WndInfo& info = *pControl->GetWndInfo();
    // StepFrameInWnd takes no direction, so a local file has to be turned before the step.
    if (info.bLocalFile && info.bBackward != bBackward)
        m_pManager->SetPlayDirectionInWnd(iWndIndex, bBackward);
    info.eAfterQueryPlayState = PlayState_Paused;
    m_pManager->StepFrameInWnd(iWndIndex);
    UpdatePlayCtrlBar();
    if (IsDriverMonitor() && !bBackward)
        emit SignalDriverMonitorPlayTime(iWndIndex, pControl->GetPlayTime());
}

void CPlayerWnd::GoToSection(bool bNext)
{
    const int iWndIndex = FocusedIndex();
    const WndInfo* pInfo = InfoAt(iWndIndex);
    if (!m_pProgress || !pInfo)
        return;
    int64_t tBegin = 0;
    int64_t tEnd = 0;
    const int64_t tIndicator = IndicatorTime(iWndIndex);
    // Both searches start at the axis indicator, not at the play time, and fill in the begin and
    // end of the section they find.
    if (!(bNext ? m_pManager->FindRecordNear(iWndIndex, tIndicator, tBegin, tEnd)
                : m_pManager->FindRecordNearB(iWndIndex, tIndicator, tBegin, tEnd)))
        return OnShowNotifyDialog(tr("No more videos."));

    // As if the axis had been dragged there.
    const int64_t tTarget = pInfo->bBackward ? tEnd : tBegin;
    // One unit short of the target gives the imitated drag its direction: for a next section at
    // 5000 the press lies at 4999, for a previous one at 5001. In backward play the target is the
    // section's end, because play enters it from there.
    m_tPressed = bNext ? tTarget - 1 : tTarget + 1;
    m_pManager->ResumePlayback(iWndIndex);
    OnPlayProgressMouseDragMove(iWndIndex, tTarget);
    OnPlayProgressVideoSeek(iWndIndex, tTarget);
}

void CPlayerWnd::RotatePicture()
{
    CPlaybackWnd* pWnd = m_pManager->GetPlaybackWnd(FocusedIndex());
    // The bar takes over the angle only when the switch worked; after a failure it keeps showing
    // the one in use.
    if (pWnd && pWnd->SwitchPlayMode(-1) == WndResult_Ok)
        m_pCtrlBar->SetRotateAngle(FocusedControl()->GetPlayMode());
}

// Speed and synchronous play

void CPlayerWnd::SwitchSyncPlayback()
{
    if (m_pManager->IsSyncPlayback())
        m_pManager->StopSyncPlayback(true, false);
    else
        m_pManager->StartSyncPlaybackInWnd(NoWndIndex, 0, NormalSpeed);

    // Or the windows that the group has started would pause on their first picture, and the group with them.
    for (const int iWndIndex : m_pManager->GetWndIndexes()) {
        // Synchronous play is asked for again after the switch: when the group was left, or did
        // not start, no window is changed.
        if (WndInfo* pInfo = InfoAt(iWndIndex); pInfo && m_pManager->IsSyncPlayback())
            pInfo->eAfterQueryPlayState = PlayState_Playing;
    }
    UpdatePlayCtrlBar();
}

void CPlayerWnd::SetPlaySpeed(int iLevel)
{
    // The range is tested first, so that no question appears for an invalid level. A false from
    // ConfirmSyncSpeed can mean that this object is gone, so nothing but the return may follow.
    if (iLevel < 0 || iLevel > FastestSpeedStep || !ConfirmSyncSpeed(iLevel))
        return;
    if (WndInfo* pInfo = InfoAt(FocusedIndex()))
        PauseFrameStepping(*pInfo);
    m_pManager->SetPlaySpeedLevel(iLevel, NoWndIndex);
    // ReportSpeed sends the bar's own text, so the bar must be up to date before it.
    UpdatePlayCtrlBar();
    ReportSpeed(FocusedIndex());
}

/// False also when the panel was deleted while the question stood.
bool CPlayerWnd::ConfirmSyncSpeed(int iLevel)
{
    // With 5 playing windows any level above NormalSpeedStep is over the limit. With 4 it is not,
    // since 4 > 4 fails, until the level reaches 11.
    const bool bAboveLimit =
        iLevel >= FirstLevelAbove8x
        || (iLevel > NormalSpeedStep && m_pManager->GetPlayingPlaybackWndCount() > SyncWndsAtSpeed);
    // The limit binds only in synchronous play and while the local setting is on; otherwise the
    // level passes without a question.
    if (!bAboveLimit || !m_pManager->IsSyncPlayback() || !Vicore::ReadVideoConfig(m_pFacade).bLimitSyncSpeed)
        return true;

    // The bar stands one step back until the limit is lifted; the panel itself asked for none of these steps.
    StepBarSpeedQuietly(false);
    // Other events can delete the panel while the box waits. self must be tested before m_pFacade,
    // which is a member of the panel. After a refusal the bar stays one step back.
    const QPointer<CPlayerWnd> self(this);
    if (!Confirm(tr("For synchronous play, videos on 4 channels are played at 8x speed, and for situations with more "
                    "than 4 channels, videos are played at 1x speed. If you continue, this limit will be removed, "
                    "which might affect the quality of playing videos. Continue?"))
        || !self || !m_pFacade)
        return false;

    // Gives back the step taken above, so that the bar shows the level the user asked for.
    StepBarSpeedQuietly(true);
    // Stored before the event goes out, so a receiver that reads the setting again finds the limit
    // lifted. While it stays off, later speed changes raise no question.
    m_pFacade->GetLocalConfig()->GetVideoConfig()->Set(&LocalConfigLogical::VideoConfig_t::bLimitSyncSpeed, false);
    Vicore::CUIPluginMessage::Instance().PostEvent({Vicore::PluginEvent::VideoConfigChanged});
    return true;
}

void CPlayerWnd::StepBarSpeedQuietly(bool bUp)
{
    // Holds back the bar's signals until the function returns. Otherwise a step could come back as
    // a speed command and raise the question again.
    const QSignalBlocker quiet(m_pCtrlBar);
    if (bUp)
        m_pCtrlBar->SpeedUp(true);
    else
        m_pCtrlBar->SpeedDown();
}

// In full screen the bar lies in the grid's own window, above which the box must stand.
bool CPlayerWnd::Confirm(const QString& strQuestion)
{
    using WYGUI::WyMessageBox;
    // Any answer but Ok counts as a no. Callers that go on to use the panel hold a QPointer to it
    // across this call.
    return WyMessageBox::ShowInformation(m_pCtrlBar->window(), tr("Prompt Message"), strQuestion,
                                         WyMessageBox::OkCancel)
           == WyMessageBox::Ok;
}

// A stream that is being stepped through takes neither a new speed nor a new time.
void CPlayerWnd::PauseFrameStepping(WndInfo& info)
{
    if (m_bExternalPlay || info.ePlayState != PlayState_FrameStep)
        return;
    // Set to Playing first, so that PausePlayback meets a running window and not one in single
    // steps. Paused is then noted as the state to come back to.
    info.ePlayState = PlayState_Playing;
    m_pManager->PausePlayback(info.iWndIndex, true);
    m_eRememberedState = info.eAfterQueryPlayState = PlayState_Paused;
}

void CPlayerWnd::ReportSpeed(int iWndIndex)
{
    if (IsDriverMonitor())
        emit SignalDriverMonitorTypeSpeedChanged(iWndIndex, m_pCtrlBar->GetSpeedText());
}

// Another stream

void CPlayerWnd::OnPlaybackStreamChange(int nIndex, int iStreamType)
{
    if (WndInfo* pInfo = InfoAt(nIndex))
        pInfo->eStreamType = StreamType_e(iStreamType);
    // A single window cannot change its stream within the group, so synchronous play is left
    // first, if the user agrees.
    if (ControlAt(nIndex) && m_pManager->IsSyncPlayback()) {
        const QPointer<CPlayerWnd> self(this);
        if (!Confirm(tr("If you perform this operation, you will exit synchronous play mode. Continue?")) || !self)
            return;
        m_pManager->StopSyncPlayback(false, false);
    }
    // Fetched only now, because leaving synchronous play may have changed the window's state.
    Control* pControl = ControlAt(nIndex);
    if (!pControl)
        return;

    WndInfo& info = *pControl->GetWndInfo();
    // The sections and locks belong to the old stream; only a restart on known records shows the sections again.
    if (m_pProgress) {
        m_pProgress->ClearTimeSection(nIndex);
        m_pProgress->ClearAllRecordLock(nIndex);
    }
    // The stream has to be set before the time range is worked out again. Only then does a
    // tRangeEnd of 0 further down mean that the new stream has no records.
    pControl->SetRecordQueryOption(StreamType_e(iStreamType));
    pControl->UpdateRecordTimeRange();

    // Three ways on: query again when the known records may lack the stream, restart at once when
    // they hold it, or show that it is missing.
    if (NeedsNewQuery(info)) {
        RecordQueryParam_t param = pControl->GetRecordQueryParam();
        param.bStreamOption = true;
        // Read before the query goes out and used after it, so the choice of link channel does not
        // depend on what the query leaves in the window.
        const auto vecLinks = m_pManager->GetPlaybackWnd(nIndex)->GetLinkChannels();
        m_pManager->QueryRecord(nIndex, param, false, info.tCurrentTime);
        SelectLinkChannel(nIndex, vecLinks, param.strChannelId);
    } else if (info.tRangeEnd != 0) {
        ShowRecordSections(*pControl);
        RestartOnStream(*pControl);
    } else {
        ShowStreamMissing(*pControl);
    }
    UpdatePlayCtrlBar();
}

/// Whether the records that are known may lack the window's new stream.
bool CPlayerWnd::NeedsNewQuery(const WndInfo& info) const
{
    if (info.bStreamSwitch)
        return true;
    const StreamType_e eNew = info.eStreamType;
    // The setting tells which stream the known records were asked for. With Sub, a change to Main
    // or Third needs a query; with Any, only Third does. The int comparisons rely on the order of
    // the values in StreamType_e, so reordering that enum would change the answers.
    switch (Vicore::ReadVideoConfig(m_pFacade).ePlaybackStream) {
    case StreamType_e::Any:
        return eNew == StreamType_e::Third;
    case StreamType_e::Main:
        return int(eNew) > int(StreamType_e::Main);
    case StreamType_e::Sub:
        return eNew == StreamType_e::Main || eNew == StreamType_e::Third;
    case StreamType_e::Third:
        return int(eNew) < int(StreamType_e::Third);
    }
    return false; // a mode that this client does not know
}

void CPlayerWnd::RestartOnStream(Control& control)
{
    const WndInfo& info = *control.GetWndInfo();
    PlayParam_t request;
    // A time of 0 means not set, and the known range fills in. With tPlayBegin 0, tRangeBegin 1000
    // and tCurrentTime 1500 the request begins at 1000 and plays from 1500; with tCurrentTime 0 it
    // plays from 1000.
    request.tBegin = info.tPlayBegin > 0 ? info.tPlayBegin : info.tRangeBegin;
    request.tEnd = info.tPlayEnd > 0 ? info.tPlayEnd : info.tRangeEnd;
    request.tPlayTime = info.tCurrentTime > 0 ? info.tCurrentTime : request.tBegin;
    request.bBackward = info.bBackward;
    request.bKeepPicture = true;
    m_pManager->StartPlaybackInWnd(control.GetWndIndex(), request, true);
}

// The window remembers how it played, for the change back.
void CPlayerWnd::ShowStreamMissing(Control& control)
{
    const int iWndIndex = control.GetWndIndex();
    WndInfo& info = *control.GetWndInfo();
    // A copy, because the stop and the axis update below can overwrite the live values.
    const WndInfo before = info;
    if (m_pProgress)
        m_pProgress->ClearNowTime(iWndIndex);
    m_pManager->StopPlaybackInWnd(iWndIndex, false);
    OnUpdateTimeProgress(iWndIndex, before.tRangeBegin);
    ShowNoVideos(iWndIndex);

    // Must come after the stop, or the stop could undo it. The play state is taken from the copy
    // too, since the live one no longer tells how the window played.
    info.bBackward = before.bBackward;
    info.tCurrentTime = before.tCurrentTime;
    info.eStreamType = before.eStreamType;
    info.eSavedPlayState = before.ePlayState;
    info.bRestarted = true;
}

} // namespace MonitorUI
