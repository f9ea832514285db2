#include "MonitorUI/UI/VideoPlayer/PlayerWnd.h"

#include "WindowModule/Control/PlaybackControl.h"
#include "WindowModule/Window/PlaybackWnd.h"
#include "WindowModule/WindowManager/WindowManager.h"
#include "api/ResultCode.h"
#include "base/Log.h"
#include "facade/ErrorCode.h"
#include "facade/SnapHelper.h"

#include <utility>

// What the panel does when a playback reports on itself.

namespace MonitorUI {

using namespace std::chrono_literals;
using namespace WindowModule;
using PlaybackLogical::PlaybackNotice_e;

namespace {
constexpr auto AutoPauseDelay = 500ms;

bool IsOfflineError(int iError)
{
    return iError == ResultCode::DeviceOffline || iError == ResultCode::ChannelOffline;
}
} // namespace

void CPlayerWnd::OnHandlePlaybackState(int iWndIndex, PlaybackNotice_e eState, int iValue)
{
    WndInfo* pInfo = InfoAt(iWndIndex);
    if (!pInfo)
        return;
    const QString strChannelId = QString::fromStdString(pInfo->strChannelId);

    switch (eState) {
    case PlaybackNotice_e::RenderOver:
        KLOG_INFO("STATE_PLAYBACK_RENDER_OVER");
        return EndPlayback(iWndIndex, iValue);
    case PlaybackNotice_e::Disconnected:
        KLOG_INFO("STATE_PLAYBACK_RTSP_DISCONNECT");
        return EndPlayback(iWndIndex, iValue);
    case PlaybackNotice_e::Opened:
    case PlaybackNotice_e::SeekDone:
    case PlaybackNotice_e::ResumeResult:
    case PlaybackNotice_e::SpeedResult:
        StopOnError(iWndIndex, iValue);
        emit SignalPlayerWndEvent(PlayerEvent_PlaybackResult, NoWndIndex, strChannelId);
        return;
    case PlaybackNotice_e::StopResult:
        emit SignalPlayerWndEvent(PlayerEvent_PlaybackClosed, NoWndIndex, strChannelId);
        return;
    case PlaybackNotice_e::NextFile:
        if (!ControlAt(iWndIndex)->IsPlaying() || iValue == ResultCode::Success)
            return;
        m_pManager->StopPlaybackInWndKeepSync(iWndIndex, false, false);
        CheckProgressTimer();
        UpdatePlayCtrlBar();
        return ShowErrorText(iWndIndex, iValue);
    case PlaybackNotice_e::FirstFrame:
        // It stood still before its stream was changed. That state is spent once the new stream shows: the next
        // restart of a stopped window would otherwise find it and step the window again.
        if (const PlayState_e eBefore = std::exchange(pInfo->eSavedPlayState, PlayState_Stopped);
            eBefore == PlayState_Paused || eBefore == PlayState_FrameStep)
            m_pManager->StepFrameInWnd(iWndIndex);
        return UpdatePlayCtrlBar();
    case PlaybackNotice_e::FirstPicture:
        return AutoPause(iWndIndex);
    case PlaybackNotice_e::LocalFileOpened:
        // Until it is started, the file shows its first picture.
        if (iValue == ResultCode::Success && pInfo->bLocalFile && m_pSnapHelper)
            m_pSnapHelper->GetThumbnailImageLocal(QString::fromStdString(pInfo->strFilePath));
        StopOnError(iWndIndex, iValue);
        OnUpdateToolBarBtnStatus(iWndIndex);
        UpdatePlayCtrlBar();
        emit SignalPlayerWndEvent(PlayerEvent_LocalFileOpened, NoWndIndex);
        return;
    case PlaybackNotice_e::FileChecked:
        return UpdatePlayCtrlBar();
    case PlaybackNotice_e::FileEnded:
        return OnFileEnded(iWndIndex);
    case PlaybackNotice_e::FileLengthKnown:
        return OnFileRangeKnown(iWndIndex);
    case PlaybackNotice_e::Playing:
        // A window that was started anew on its own takes a synchronous group's speed only now, as it joins the
        // group; until then the bar showed the speed of its start.
        if (m_pManager->IsSyncPlayback())
            UpdatePlayCtrlBar();
        return OnFileDurationKnown(iWndIndex);
    default:
        return;
    }
}

void CPlayerWnd::EndPlayback(int iWndIndex, int iError)
{
    if (!ControlAt(iWndIndex)->IsPlaying())
        return;
    m_tCloudBase = 0;
    m_pManager->StopPlaybackInWndKeepSync(iWndIndex, false, false);
    OnUpdateTimeProgress(iWndIndex, InfoAt(iWndIndex)->tRangeBegin);
    CheckProgressTimer();
    UpdatePlayCtrlBar();
    // No channel went offline that an ended playback could name; its window only shows that it failed.
    if (IsOfflineError(iError))
        ShowErrorTip(iWndIndex, {});
    else if (iError != ResultCode::Success)
        ShowErrorText(iWndIndex, iError);

    if (IsDriverMonitor())
        emit SignalDriverPlaybackFinishStatus(iWndIndex, true);
    ReportSpeed(iWndIndex);
}

void CPlayerWnd::StopOnError(int iWndIndex, int iError)
{
    if (!ControlAt(iWndIndex)->IsPlaying())
        return;
    if (iError != ResultCode::Success) {
        m_pManager->StopPlaybackInWndKeepSync(iWndIndex, false, false);
        ShowErrorText(iWndIndex, iError);
    }
    UpdatePlayCtrlBar();
    CheckProgressTimer();
}

void CPlayerWnd::ShowErrorText(int iWndIndex, int iError)
{
    const WndInfo* pInfo = InfoAt(iWndIndex);
    if (!pInfo)
        return;

    QString strText;
    if (IsOfflineError(iError))
        strText = tr("Channel %1 is offline").arg(QString::fromStdString(pInfo->strChannelName));
    else if (iError == ResultCode::WrongFileKey)
        strText = tr("Failed to play. The secret key for file encryption does not match.");
    else
        strText = Vicore::CErrorCode::GetErroCodeInfor({}, iError, true, pInfo->iSessionId);
    ShowErrorTip(iWndIndex, strText);
}

void CPlayerWnd::ShowErrorTip(int iWndIndex, const QString& strText)
{
    CPlaybackWnd* pWnd = m_pManager->GetPlaybackWnd(iWndIndex);
    if (!pWnd || !InfoAt(iWndIndex))
        return;
    pWnd->UpdateBarsVisible(false);
    pWnd->SetPlayStatus(PlayStatus_Failed);
    pWnd->ShowWndTip(strText);
}

/// A window that was started only to show a picture pauses on it.
void CPlayerWnd::AutoPause(int iWndIndex)
{
    const auto isOnlyShowing = [this](const Control* pControl) {
        return pControl && !m_bExternalPlay && pControl->GetWndInfo()->eAfterQueryPlayState != PlayState_Playing;
    };
    const QPointer<Control> pControl = ControlAt(iWndIndex);
    if (!isOnlyShowing(pControl))
        return;

    // By then the user may have pressed Play or Stop, or moved the window. A window that plays backward is
    // turned forward as it is paused, as a Play would turn it.
    QTimer::singleShot(AutoPauseDelay, this, [this, pControl, isOnlyShowing] {
        if (isOnlyShowing(pControl) && pControl->IsPlaying())
            PausePlayRecord(pControl->GetWndIndex());
    });
}

} // namespace MonitorUI
