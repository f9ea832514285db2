/*
 * Turns what the video windows, the playback controls, the window manager and the keyboard report
 * into actions of the panel. Window events come in at OnWndGeneralEvent, where HandleWndEvent acts
 * first and its result decides whether the host hears of them too. Control events are sorted by
 * one switch that either ends them here or passes them on, while manager events end in the panel.
 * Both key entries lead to HandleKey, which sends the keys of a running playback through the same
 * buttons as the control bar. Most actions end by bringing the single control bar in line with the
 * focused window.
 */
#include "MonitorUI/UI/VideoPlayer/PlayerWnd.h"

#include "MonitorUI/UI/FyndraSearch/FyndraControl.h"
#include "WindowModule/Container/WindowContain.h"
#include "WindowModule/Control/PlaybackControl.h"
#include "WindowModule/Control/PreviewControl.h"
#include "WindowModule/Playback/DragQueryRecordControl.h"
#include "WindowModule/Window/PlaybackWnd.h"
#include "WindowModule/Window/PreviewWnd.h"
#include "WindowModule/WindowManager/StreamStopCtrl.h"
#include "WindowModule/WindowManager/WindowManager.h"
#include "facade/GlobalInfo.h"
#include "facade/playback/PlaybackProgressModule.h"
#include "widgets/WyMessageNotify.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace MonitorUI {

using namespace WindowModule;

namespace {

/// The first value of WndEvent_PtzState.
enum PtzStateCommand_e : int { Positioning_On = 1, Positioning_Off = 2, Steering_On = 3, Steering_Off = 4 };

// Both states show a standing picture, so a search need not pause such a window again, and leaving
// the search sets it going.
bool IsHeld(PlayState_e eState)
{
    return eState == PlayState_Paused || eState == PlayState_FrameStep;
}

} // namespace

// Window events

void CPlayerWnd::OnWndGeneralEvent(int iWndIndex, Wnd_GeneralEvent_e eEvent, const QVariant& param1,
                                   const QVariant& param2)
{
    // The panel acts before the host hears anything, so a host that looks at the panel in its slot
    // finds the event already dealt with.
    if (HandleWndEvent(iWndIndex, eEvent, param1, param2))
        return;

    // A slot of the host may delete the panel during the emit. The guarded pointer is null then,
    // and the members are not touched any more.
    const QPointer<CPlayerWnd> self(this);
    emit SignalWndGeneralEvent(iWndIndex, eEvent, param1, param2);
    if (self && eEvent == WndEvent_FirstStream)
        ReportLiveChannel(PlayerEvent_LiveStarted, iWndIndex);
}

/// True for the events that the host does not hear of.
bool CPlayerWnd::HandleWndEvent(int iWndIndex, Wnd_GeneralEvent_e eEvent, const QVariant& param1,
                                const QVariant& param2)
{
    // Runs for each event before the switch, whether or not the host is told of it later.
    HandleFyndraEvent(iWndIndex, eEvent, param1);
    switch (eEvent) {
    case WndEvent_CloseWnd:
        HandleCloseRequest(iWndIndex, param2.toString());
        return true;
    case WndEvent_CloseAll:
        // The windows themselves are kept, while their time ranges are cleared from the progress
        // row.
        StopAllWindows(false, false);
        return true;
    case WndEvent_FullScreen:
        // The switch itself runs later, in OnDoFullScreen, because ConnectArea queues this signal.
        emit SignalWndFullScreen();
        return true;
    case WndEvent_MouseEnter:
        return true;
    case WndEvent_ExchangeWnd:
        // The two windows come in the parameters; the index of the reporting window plays no part.
        ExchangeWnds(param1.toInt(), param2.toInt());
        return true;
    case WndEvent_MattingExit:
    case WndEvent_FyndraLeft:
        m_pCtrlBar->SetFyndraEnabled(true);
        ResumeAfterSearch(iWndIndex);
        return true;
    case WndEvent_PtzState:
        // The index may be NoWndIndex, which OnPtzStatusEx replaces with the focused window.
        OnPtzStatusEx(param1.toInt(), iWndIndex, param2.toString().toStdString());
        return true;
    case WndEvent_PlayRequested:
        OnPlayBtnClicked();
        return true;
    case WndEvent_FrameSearch:
        // With no playback in the focused window there is nothing to search, and the buttons stay
        // as they are.
        if (const WndInfo* pInfo = PauseForSearch()) {
            m_pCtrlBar->SetFyndraBtnEnabled(false);
            // The mark is set by WndEvent_ThumbnailSearch and lasts until ResumeAfterSearch clears
            // it. While it stands, the draw button is locked along with the search button.
            if (pInfo->bFyndraCapturePending)
                m_pCtrlBar->SetFyndraDrawBtnEnabled(false);
        }
        return true;
    case WndEvent_FyndraCaptureRequest:
        // The picture is taken of the paused video.
        if (PauseForSearch())
            m_pCtrlBar->SwitchFyndraState(true);
        // Goes by the focused window, which is the one that PauseForSearch has just held, and not
        // by the window that reported the event.
        OnCapFyndraPlaybackPauseFrame(FocusedIndex());
        return true;
    case WndEvent_ThumbnailSearch:
        // Only leaves a mark; a WndEvent_FrameSearch that comes later reads it.
        if (WndInfo* pInfo = InfoAt(FocusedIndex()))
            pInfo->bFyndraCapturePending = true;
        return true;
    case WndEvent_PlaybackStreamChange:
        OnPlaybackStreamChange(iWndIndex, param1.toInt());
        return true;
    case WndEvent_PageCall:
        OnMainCall(iWndIndex, param1.toString(), param2.toString());
        return true;
    case WndEvent_PageReady:
        OnEmapInitComplete();
        return true;
    case WndEvent_DeviceTalk:
        OnDeviceTalk(param1.toString());
        return true;

    case WndEvent_MouseRelease:
    case WndEvent_Selected:
        // A window also selects itself when its video arrives, which does not give it the focus.
        UpdateBarForWnd(IsDriverMonitor() ? iWndIndex : FocusedIndex());
        m_pManager->StopCurWndSound();
        // False, so the host hears of the selection as well, after the bar has been updated.
        return false;
    case WndEvent_DoubleClick:
        HandleShowModeChange(iWndIndex);
        return false;
    case WndEvent_StreamStopped:
    case WndEvent_StreamClosed:
        // Told before the host gets the stop event itself, whereas the start of a live channel is
        // told after its event.
        ReportLiveChannel(PlayerEvent_LiveStopped, iWndIndex);
        return false;
    case WndEvent_FirstStream:
        // Starting a QTimer that runs would begin its interval anew, so streams that arrive in
        // quick succession would keep putting off the next tick.
        if (!m_progressTimer.isActive())
            m_progressTimer.start();
        return false;
    case WndEvent_PlaybackChannel:
        if (const WndInfo* pInfo = InfoAt(iWndIndex))
            emit SignalPlayerWndEvent(PlayerEvent_PlaybackChannel, iWndIndex,
                                      QString::fromStdString(pInfo->strChannelId));
        return false;
    default:
        return false;
    }
}

// With CloseFlag_StopOnly the playback is stopped and its place on the time axis is kept.
// Otherwise it is closed, and the channel id from the event serves when the window's own info no
// longer has one. A driver monitor's host is told in both cases, after the work is done.
void CPlayerWnd::HandleCloseRequest(int iWndIndex, const QString& strClosedChannelId)
{
    if (Config().HasCloseFlag(CloseFlag_StopOnly))
        StopPlayback();
    else
        ClosePlaybackInWnd(iWndIndex, strClosedChannelId);
    if (IsDriverMonitor())
        emit SignalDriverMonitorPlaybackWndClose(iWndIndex);
}

void CPlayerWnd::HandleShowModeChange(int iWndIndex)
{
    // Passes on whether all windows are in view at this moment. The change of mode that follows
    // comes back through OnShowModeChanged, which takes care of the streams.
    m_pManager->SetShowAllWnd(iWndIndex, m_pContain->GetShowModeValue() == ShowMode_All);
}

void CPlayerWnd::OnShowModeChanged(ShowMode_e eMode)
{
    // The windows beside an enlarged one are out of sight; those that stopped play again when they are shown.
    if (eMode == ShowMode_All)
        m_pStreamStop->RestoreSingleWndHide();
    else
        m_pStreamStop->StartSingleWndHideTimer();
}

void CPlayerWnd::ExchangeWnds(int iFrom, int iTo)
{
    // If the manager refuses the exchange, nothing has moved, and the rows of the progress module
    // must stay in their order too.
    if (m_pManager->ExchangeWnd(iFrom, iTo) != WndResult_Ok)
        return;
    // Drag queries are kept by window index, and both indexes now hold other content, so a late
    // answer would land in the wrong window.
    for (const int iWndIndex : {iFrom, iTo})
        ForgetDragQuery(iWndIndex);
    if (m_pProgress) {
        // The rows follow their videos: after window 0 was dragged onto window 2, rows 0 and 2
        // have changed places and row 2 is the selected one.
        m_pProgress->Exchange(iFrom, iTo);
        m_pProgress->SetCurSel(iTo);
    }
    if (InfoAt(iTo))
        UpdatePlayCtrlBar();
}

void CPlayerWnd::ReportLiveChannel(PlayerWnd_Event_e eEvent, int iWndIndex)
{
    // A window without a live picture has no preview info, and then nothing is reported.
    if (const PreviewWndInfo_t* pInfo = m_pManager->GetPreviewWndInfo(iWndIndex))
        emit SignalPlayerWndEvent(eEvent, iWndIndex, QString::fromStdString(pInfo->strChannelId));
}

// A search on the picture holds the playback still until its cover is left.

const CPlayerWnd::WndInfo* CPlayerWnd::PauseForSearch()
{
    const WndInfo* pInfo = InfoAt(FocusedIndex());
    if (!pInfo)
        return nullptr;
    // A playback that is paused or stepping already shows the picture to search in and is left
    // alone.
    if (!IsHeld(pInfo->ePlayState))
        PausePlayBack(FocusedIndex());
    // The way back to the event video and the play buttons would change the picture under the
    // search. ResumeAfterSearch unlocks the button again.
    m_pBackButton->setEnabled(false);
    m_pCtrlBar->DisablePlayButtons();
    // Looked up anew rather than reusing the pointer from before the pause. Null tells the caller
    // that there is nothing to search in.
    return InfoAt(FocusedIndex());
}

void CPlayerWnd::ResumeAfterSearch(int iWndIndex)
{
    // Comes before the check for a playback, so the button works again even if the video was
    // closed during the search.
    m_pBackButton->setEnabled(true);
    WndInfo* pInfo = InfoAt(iWndIndex);
    if (!pInfo)
        return;
    pInfo->bFyndraCapturePending = false;
    if (m_pProgress)
        m_pProgress->setEnabled(true);
    // A window that is playing, has stopped or has ended is not started from here.
    if (IsHeld(pInfo->ePlayState))
        ContinuePlayBack(iWndIndex);
}

void CPlayerWnd::OnPtzStatusEx(int nCmd, int nWndNo, const std::string& strId)
{
    // NoWndIndex means that the sender did not name a window.
    const int iWndIndex = nWndNo == NoWndIndex ? FocusedIndex() : nWndNo;
    CPreviewWnd* pWnd = m_pManager->GetPreviewWnd(iWndIndex);
    const CPreviewControl* pControl = GetPreviewControl(iWndIndex);
    if (!pWnd || !pControl)
        return;

    // Both modes want the mouse, so each ends the other, and the digital zoom.
    const int iSessionId = pControl->GetSessionId();
    // Command 1 turns the video callback on and the tool bar mode off; command 3 does the
    // opposite. Both act by session and channel id, while the digital zoom belongs to the one
    // window.
    if (nCmd == Positioning_On) {
        pWnd->ToggleDigitalZoom(true);
        m_pManager->SetVideoCallBackEnableByChannel(true, iSessionId, strId);
        m_pManager->SetToolBarModeByChannel(false, iSessionId, strId);
    } else if (nCmd == Steering_On) {
        pWnd->ToggleDigitalZoom(true);
        m_pManager->SetToolBarModeByChannel(true, iSessionId, strId);
        m_pManager->SetVideoCallBackEnableByChannel(false, iSessionId, strId);
    } else if (nCmd == Positioning_Off) {
        // Ending a mode touches that mode alone: command 2 turns the video callback off, command 4
        // the tool bar mode, and neither brings the digital zoom back.
        m_pManager->SetVideoCallBackEnableByChannel(false, iSessionId, strId);
    } else if (nCmd == Steering_Off) {
        m_pManager->SetToolBarModeByChannel(false, iSessionId, strId);
    }
}

// Control and manager events

void CPlayerWnd::OnControlGeneralEvent(int iWndIndex, Control_GeneralEvent_e eEvent, const QVariant& param1,
                                       const QVariant& param2)
{
    using namespace PlaybackLogical;
    // A case that returns keeps the event inside the panel. A case that breaks, like the default,
    // lets the emit at the end pass it on to the host.
    switch (eEvent) {
    case CtrlEvent_PreviewCount:
    case PlaybackCtrlEvent_Stopped:
        return;
    case PlaybackCtrlEvent_Started:
        // As with the first live stream, a timer that already runs keeps its rhythm.
        if (!m_progressTimer.isActive())
            m_progressTimer.start();
        return;
    case PlaybackCtrlEvent_NotifyPlaybackState:
        return OnHandlePlaybackState(iWndIndex, PlaybackNotice_e(param1.toInt()), param2.toInt());
    case PlaybackCtrlEvent_RecordQueryResult:
        return HandleRecordResult(iWndIndex, param1.value<RecordQueryResultInfo_t>(), param2.toInt());
    case PlaybackCtrlEvent_QueryRecord: {
        auto param = param1.value<RecordQueryParam_t>();
        QueryRecord(iWndIndex, param, param2.toLongLong());
        return;
    }
    case PlaybackCtrlEvent_TrimRecords:
        // The records are trimmed around the time under the indicator, so there must be a progress
        // module as well as a playback.
        if (Control* pControl = ControlAt(iWndIndex); pControl && m_pProgress)
            pControl->DelRecordForInMaxRecordTime(IndicatorTime(iWndIndex));
        return;
    case PlaybackCtrlEvent_LockResult:
        return HandleLockResult(iWndIndex, LockOperation_e(param1.toInt()), param2.value<Lock_Info_t>());
    case PlaybackCtrlEvent_OssFileResult:
        return OnCloudFileAnswer(iWndIndex, param1.toInt(), param2.toInt());
    case PlaybackCtrlEvent_QueryFinished:
        // After the last segment's answer, if one follows: it reports nothing when it is empty.
        QTimer::singleShot(0, this, [this, iWndIndex] {
            // Looked up when the timer fires and not when it is set: closing the window in the
            // meantime erases the entry, and then there is no start time left to go to.
            if (const auto start = m_awaitedStarts.find(iWndIndex); start != m_awaitedStarts.end())
                GoToRequestedTime(iWndIndex, start->second);
        });
        break;
    case PlaybackCtrlEvent_SyncGroupDissolved:
        UpdatePlayCtrlBar();
        break;
    case PlaybackCtrlEvent_HeldForDialog:
        // The control bar shows the state of one window, so a hold in another window does not
        // concern it.
        if (iWndIndex == FocusedIndex())
            UpdatePlayCtrlBar();
        break;
    default:
        break;
    }
    emit SignalControlGeneralEvent(iWndIndex, eEvent, param1, param2);
}

void CPlayerWnd::OnManagerEvent(Wnd_ManagerEvent_e eEvent, const QVariant& param1, const QVariant& param2)
{
    // Nothing is passed on as it came: what the host needs to know goes out as a player event.
    switch (eEvent) {
    case ManagerEvent_ServerConnection:
        return OnCmsStatusChanged(param1.toBool());
    case ManagerEvent_StopAll:
        return StopAllWindows(false, false);
    case ManagerEvent_ChannelOffline:
        // The channel is in the first parameter and the window in the second. The full stop is
        // added outside the translated text.
        ShowWndTip(param2.toInt(), tr("Channel %1 is offline").arg(param1.toString()) + tr("."));
        return;
    case ManagerEvent_AddToFavorites:
        emit SignalPlayerWndEvent(PlayerEvent_AddToFavorites, NoWndIndex, param1);
        return;
    case ManagerEvent_OperationDone:
        return OnAlarmLinkRecords(param1.toInt());
    case ManagerEvent_MapNotFound:
        ShowWndTip(param1.toInt(), tr("Cannot find the map"));
        return;
    default:
        return;
    }
}

void CPlayerWnd::OnScreenFoucsChanged(int, int nNewWnd)
{
    UpdateBarForWnd(nNewWnd);
    UpdateFyndraTarget(nNewWnd);
    m_pManager->StopCurWndSound();
    // The container moves its focus once this has been told.
    if (InfoAt(nNewWnd))
        UpdatePlayCtrlBar(nNewWnd);
    else
        OnClearCtrlBarStatus();
    // Comes last, so the host finds the bar already showing the newly focused window.
    emit SignalPlayerWndEvent(PlayerEvent_FocusChanged, nNewWnd);
}

void CPlayerWnd::OnCmsStatusChanged(bool bOnline)
{
    m_bServerOnline = bOnline;
    // Coming online is not enough: with an empty window in focus there is nothing to control, and
    // the bar is cleared just as it is offline.
    if (m_bServerOnline && InfoAt(FocusedIndex()))
        UpdatePlayCtrlBar();
    else
        OnClearCtrlBarStatus();
}

void CPlayerWnd::OnShowNotifyDialog(const QString& strNotify, Notify_Type_e eNotifyType, const QString& strPath)
{
    // A plain text needs no path. The other kinds point to a file and are dropped without one.
    if (strNotify.isEmpty() || (eNotifyType != NotifyType_Text && strPath.isEmpty()))
        return;
    WYGUI::WyMessageNotify& notifier = WYGUI::WyMessageNotify::Instance();
    // Whatever is neither text nor picture ends in the last two branches: an embedded process
    // shows it as a text file, others as a recording.
    if (eNotifyType == NotifyType_Text)
        notifier.AddTextNotification(strNotify);
    else if (eNotifyType == NotifyType_Picture)
        notifier.AddPictureNotification(strNotify, strPath);
    else if (Vicore::CGlobalInfo::Instance().GetProcessType() == Vicore::ProcessType::Embedded)
        notifier.AddTextFileNotification(strNotify, strPath);
    else
        notifier.AddRecordNotification(strNotify, strPath);
}

// Keys

void CPlayerWnd::keyPressEvent(QKeyEvent* pEvent)
{
    // Whatever ends full screen must not also close the dialog that hosts the panel.
    const bool bEndsSomething = pEvent->key() == Qt::Key_Escape && (IsFullScreen() || IsFyndraOpen());
    // Comes after the test above, because handling Escape ends the full screen or the search and
    // would make that test false.
    HandleKey(pEvent->key());
    // A key event that is not accepted goes on to the parent widget, so Escape still closes the
    // dialog when it had nothing to end here.
    pEvent->setAccepted(bEndsSomething);
}

void CPlayerWnd::OnkeyPress(QKeyEvent* pEvent)
{
    // Accepted, or it would come by again on its way up from the cell.
    pEvent->accept();
    HandleKey(pEvent->key());
}

void CPlayerWnd::HandleKey(int iKey)
{
    static const std::map<int, FocusDirection_e> Directions = {
        {Qt::Key_Up, Focus_Up}, {Qt::Key_Down, Focus_Down}, {Qt::Key_Left, Focus_Left}, {Qt::Key_Right, Focus_Right}};

    switch (iKey) {
    case Qt::Key_Escape:
        // One press undoes one thing: in full screen the first Escape leaves it, and a search that
        // is open needs a second press.
        if (IsFullScreen())
            ToggleFullScreen();
        else
            ExitFyndraInCurWnd();
        return;
    case Qt::Key_Control:
        // The key is remembered instead of being read as a modifier, and the next P, F or R uses
        // it up. Ctrl and then P takes pictures of all windows, P alone of the focused one.
        m_bCtrlArmed = true;
        return;
    case Qt::Key_P:
        return SnapWnds(std::exchange(m_bCtrlArmed, false));
    case Qt::Key_F:
        if (std::exchange(m_bCtrlArmed, false))
            ToggleFullScreen();
        return;
    case Qt::Key_R:
        // The exchange stands before the test of the window, so Ctrl is used up even when there is
        // no window to record.
        if (CBaseVideoWnd* pWnd = m_pManager->GetVideoWnd(FocusedIndex()); std::exchange(m_bCtrlArmed, false) && pWnd)
            pWnd->LocalRecord(!pWnd->IsLocalRecording(), 0);
        return;
    }

    // While a playback runs in the focused window, the arrows change speed or step through frames.
    // Otherwise they move the focus between the windows.
    if (const Control* pControl = FocusedControl(); pControl && pControl->IsPlaying())
        HandlePlaybackKey(iKey, *pControl->GetWndInfo());
    else if (const auto direction = Directions.find(iKey); direction != Directions.end())
        m_pContain->MoveFocus(direction->second);
}

void CPlayerWnd::HandlePlaybackKey(int iKey, const WndInfo& info)
{
    // Built on each call and not static, because the space bar depends on the direction: it
    // presses the backward button while the video runs backward.
    const std::map<int, int> buttons = {{Qt::Key_Up, BTN_SPEEDINC},
                                        {Qt::Key_Down, BTN_SPEEDDEC},
                                        {Qt::Key_Left, BTN_ONEBACK},
                                        {Qt::Key_Right, BTN_ONEAHEAD},
                                        {Qt::Key_Space, info.bBackward ? BTN_BACK : BTN_PLAY}};
    const auto button = buttons.find(iKey);
    // A key can do no more than its button, so whatever disables the button silences the key too.
    if (button == buttons.end() || !m_pCtrlBar->IsCtrlBtnEnabled(button->second))
        return;

    if (button->second == BTN_SPEEDINC)
        m_pCtrlBar->SpeedUp(false);
    else if (button->second == BTN_SPEEDDEC)
        m_pCtrlBar->SpeedDown();
    else
        OnPlayerCtrlBarClicked(button->second, 0);
}

void CPlayerWnd::SnapWnds(bool bAll)
{
    // A snapshot may ask for its watermark in an event loop of its own.
    const QPointer<CPlayerWnd> self(this);
    // Read once before the loop, so a focus that moves while a watermark question is open does not
    // redirect the picture to another window.
    const int iFocused = FocusedIndex();
    // The guard is tested before each pass touches the container, and the count is read anew
    // because the split may have changed in the meantime.
    for (int i = 0; self && i < m_pContain->GetWndCount(); ++i) {
        if (CBaseVideoWnd* pWnd = m_pManager->GetVideoWnd(i); pWnd && (bAll || i == iFocused))
            pWnd->SnapPicture(true);
    }
}

} // namespace MonitorUI
