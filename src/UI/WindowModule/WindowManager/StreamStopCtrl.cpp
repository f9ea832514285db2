/*
 * Takes live streams and playbacks out of play when their windows can't be seen, and puts them
 * back when they can. Three single-shot timers cover a hidden area, windows beyond the split and
 * windows beside an enlarged one; each slot checks the area again when its timer fires. Every
 * window stopped or paused here carries a mark, and the restoring methods touch only marked
 * windows. The area-wide flag additionally decides whether showing the area restores anything.
 * Until SetManager has bound both objects, the timers may run but their slots do nothing.
 */
#include "WindowModule/WindowManager/StreamStopCtrl.h"

#include "WindowModule/Cell/SingleWnd.h"
#include "WindowModule/Container/WindowContain.h"
#include "WindowModule/Control/PlaybackControl.h"
#include "WindowModule/Control/PreviewControl.h"
#include "WindowModule/Control/PreviewTourControl.h"
#include "WindowModule/Window/PlaybackWnd.h"
#include "WindowModule/Window/PreviewWnd.h"
#include "WindowModule/WindowManager/WindowManager.h"
#include "facade/LocalIniFile.h"

namespace WindowModule {

namespace {

constexpr int DefaultDelayMs = 5000;

// Null counts as not running, so callers can pass a look-up's result unchecked. PausePlayback
// relies on this before it uses the control.
bool IsRunning(const CPlaybackControl* pControl)
{
    return pControl
           && (pControl->GetPlayState() == PlayState_Playing || pControl->GetPlayState() == PlayState_FrameStep);
}

/// Whether the stream serves something besides the picture, or could not be brought back as it is.
bool MustKeepStream(const CPreviewWnd& wnd, const CPreviewControl& control)
{
    // One reason is enough to keep the stream, so a hidden window that is being recorded or talked
    // through goes on running.
    return control.GetRecordTime() != 0 || wnd.IsLocalRecording() || wnd.IsANPRPictureMode() || wnd.GetStreamStopState()
           || control.IsTalking() || control.IsAudioOpen() || control.IsRemoteRecord() || control.IsFisheyeStream();
}

} // namespace

CStreamStopCtrl::CStreamStopCtrl(QObject* pParent) : QObject(pParent)
{
    ReadStopStreamTime();
    connect(&m_hideTimer, &QTimer::timeout, this, &CStreamStopCtrl::OnHandleWndHideStopStream);
    connect(&m_splitTimer, &QTimer::timeout, this, &CStreamStopCtrl::OnHandleWndSplitStopStreamTimer);
    connect(&m_singleWndTimer, &QTimer::timeout, this, &CStreamStopCtrl::HandleSingleWndHide);
}

// A null argument leaves the earlier binding as it was. Both pointers are guarded, so IsBound
// turns false by itself once either object is destroyed.
void CStreamStopCtrl::SetManager(CWindowManager* pManager, CWindowContain* pContain)
{
    if (!pManager || !pContain)
        return;
    m_pManager = pManager;
    m_pContain = pContain;
}

int CStreamStopCtrl::ReadStopStreamTime()
{
    const QVariant value = Vicore::CLocalIniFile::ReadValue("time", "StopVideoStreamTime");
    // No stored value gives 5000, "3000" gives 3000, and "-200" or a text that is no number gives
    // 0, which lets the timers fire at the next pass of the event loop.
    const int iDelay = value.isValid() ? std::max(value.toInt(), 0) : DefaultDelayMs;
    // One delay serves all three timers. A timer that is already running starts its wait again
    // with the new interval.
    for (QTimer* pTimer : {&m_hideTimer, &m_splitTimer, &m_singleWndTimer}) {
        pTimer->setSingleShot(true);
        pTimer->setInterval(iDelay);
    }
    return iDelay;
}

// Which windows

std::vector<int> CStreamStopCtrl::Indexes(const std::function<bool(int)>& filter) const
{
    // Unbound, the list is empty, so the filters that use the container are never called.
    std::vector<int> indexes = IsBound() ? m_pManager->GetWndIndexes() : std::vector<int>();
    // The filter names the indexes to keep, hence its negation here. An empty filter keeps them
    // all.
    if (filter)
        indexes.erase(std::remove_if(indexes.begin(), indexes.end(), std::not_fn(filter)), indexes.end());
    return indexes;
}

std::vector<int> CStreamStopCtrl::IndexesInSplit() const
{
    return Indexes([this](int iWndIndex) { return iWndIndex < m_pContain->GetWndCount(); });
}

// The complement of IndexesInSplit: in a split of 4, registered windows 0 to 3 are inside it, and
// 4 and up are beyond it.
std::vector<int> CStreamStopCtrl::IndexesBeyondSplit() const
{
    return Indexes([this](int iWndIndex) { return iWndIndex >= m_pContain->GetWndCount(); });
}

bool CStreamStopCtrl::HasPlayingPlaybackBeyondSplit() const
{
    const std::vector<int> indexes = IndexesBeyondSplit();
    return std::any_of(indexes.begin(), indexes.end(),
                       [this](int i) { return IsRunning(m_pManager->GetPlaybackControl(i)); });
}

bool CStreamStopCtrl::HasBusyLiveBeyondSplit() const
{
    const std::vector<int> indexes = IndexesBeyondSplit();
    return std::any_of(indexes.begin(), indexes.end(),
                       [this](int i) { return m_pManager->GetPreviewWnd(i) && m_pManager->IsWndBusy(i, false); });
}

// The whole area

void CStreamStopCtrl::MarkHiddenPlayStatus()
{
    ChangePlayStatus(PlayStatus_Playing, PlayStatus_Frozen);
}

void CStreamStopCtrl::RestorePlayStatus()
{
    ChangePlayStatus(PlayStatus_Frozen, PlayStatus_Playing);
}

// Only a window whose status is exactly iFrom changes, so a failed one keeps its status through
// hiding and showing. This changes the status alone; closing the stream is left to the timers'
// slots.
void CStreamStopCtrl::ChangePlayStatus(int iFrom, int iTo)
{
    for (const int iWndIndex : IndexesInSplit()) {
        CPreviewWnd* pWnd = m_pManager->GetPreviewWnd(iWndIndex);
        const CPreviewControl* pControl = m_pManager->GetPreviewControl(iWndIndex);
        if (pWnd && pControl && pControl->IsInUse() && !pWnd->IsANPRPictureMode() && pWnd->GetPlayStatus() == iFrom)
            pWnd->SetVideoState(iTo);
    }
}

void CStreamStopCtrl::OnHandleWndHideStopStream()
{
    if (!IsBound() || !m_pManager->IsAnyVideoShown())
        return;
    if (!m_pManager->IsTouring()) {
        Suspend(Indexes(), true);
        return;
    }

    // The tour would go on opening what nobody sees; playback windows are not its business.
    m_pManager->GetTourControl()->PauseTour();
    // The compound assignment calls StopLive for every window. A short-circuiting "or" would leave
    // the rest running after the first one stopped.
    for (const int iWndIndex : Indexes())
        m_bStopped |= StopLive(iWndIndex);
}

void CStreamStopCtrl::RestoreHiddenStreams()
{
    // Stopped before the early return below: an area shown again within the delay must not lose
    // its streams afterwards.
    m_hideTimer.stop();
    m_splitTimer.stop();
    if (!IsBound() || !m_bStopped)
        return;

    // Live windows beyond the split stay stopped and marked until the split grows to reach them.
    for (const int iWndIndex : IndexesInSplit()) {
        if (RestartLive(iWndIndex, true))
            m_bStopped = false;
    }
    // A playback window paused beyond the split is resumed too: nothing else would ever resume it.
    ResumeAllPlayback();
    // The flag is set again so that the next show gets past the check at the top and resumes the
    // tour.
    if (m_pManager->IsTouring()) {
        m_pManager->GetTourControl()->ResumeTour();
        m_bStopped = true;
    }
    // The windows beside an enlarged one are still out of sight.
    if (m_pContain->GetShowModeValue() == ShowMode_Single)
        StartSingleWndHideTimer();
}

// The split

void CStreamStopCtrl::StopHiddenWndStreams()
{
    if (!IsBound() || !m_pManager->IsAnyVideoShown())
        return;
    // What has come into the split is brought back at once, while what has left it gets the delay.
    // Going from 4 windows to 9 restarts marked windows 4 to 8; going back to 4 arms the timer for
    // them.
    for (const int iWndIndex : IndexesInSplit()) {
        RestartLive(iWndIndex);
        ResumePlayback(iWndIndex);
    }
    if (HasBusyLiveBeyondSplit() || HasPlayingPlaybackBeyondSplit())
        m_splitTimer.start();
}

void CStreamStopCtrl::OnHandleWndSplitStopStreamTimer()
{
    // The indexes are taken now, not when the timer was started, so a split changed in between
    // counts. The flag is not set, since showing the area does not restart live windows beyond the
    // split; StopHiddenWndStreams does that.
    if (IsBound() && m_pManager->IsAnyVideoShown())
        Suspend(IndexesBeyondSplit(), false);
}

// One enlarged window

void CStreamStopCtrl::HandleSingleWndHide()
{
    // A change of the split also ends the enlarged view, without the host saying so.
    if (!IsBound() || m_pContain->GetShowModeValue() != ShowMode_Single || !m_pManager->IsAnyVideoShown()
        || m_pManager->IsSyncPlayback())
        return;
    // With window 2 enlarged, every registered window but 2 is suspended, including those beyond
    // the split.
    Suspend(Indexes([this](int iWndIndex) { return iWndIndex != m_pContain->GetCurWndIndex(); }), true);
}

void CStreamStopCtrl::RestoreSingleWndHide()
{
    m_singleWndTimer.stop();
    if (!IsBound())
        return;
    const int iFocused = m_pContain->GetCurWndIndex();
    // The focused window was the one left running, so it is skipped. Plate pictures are not asked
    // for here, so a marked window gets its video.
    for (const int iWndIndex : IndexesInSplit()) {
        if (iWndIndex != iFocused && RestartLive(iWndIndex))
            m_bStopped = false;
    }
    ResumeAllPlayback();
}

// One window

void CStreamStopCtrl::Suspend(const std::vector<int>& indexes, bool bNoteStopped)
{
    for (const int iWndIndex : indexes) {
        // Both results are stored first, so that a stopped live stream does not keep the playback
        // call from running.
        const bool bLiveStopped = StopLive(iWndIndex);
        const bool bPaused = PausePlayback(iWndIndex);
        if (bNoteStopped && (bLiveStopped || bPaused))
            m_bStopped = true;
    }
}

void CStreamStopCtrl::ResumeAllPlayback()
{
    // A resumed playback sets the flag again, even if the caller has just cleared it, so the next
    // show goes through the whole restore once more.
    for (const int iWndIndex : Indexes())
        m_bStopped |= ResumePlayback(iWndIndex);
}

// Acts on a live window in use that is not yet marked and has no reason to keep its stream. The
// mark is what RestartLive looks for; a window closed without it would stay closed.
bool CStreamStopCtrl::StopLive(int iWndIndex)
{
    CPreviewWnd* pWnd = m_pManager->GetPreviewWnd(iWndIndex);
    const CPreviewControl* pControl = m_pManager->GetPreviewControl(iWndIndex);
    if (!pWnd || !pControl || !pControl->IsInUse() || pWnd->IsStreamStoppedByHide() || MustKeepStream(*pWnd, *pControl))
        return false;
    pWnd->CloseVideo(true, false);
    pWnd->SetStreamStoppedByHide(true);
    return true;
}

// Needs a marked window that is not in use, so one closed by other means is never opened here.
// True means that a restart was tried, not that it succeeded: the mark goes whatever the result,
// and later restores don't try again.
bool CStreamStopCtrl::RestartLive(int iWndIndex, bool bAnprView)
{
    CPreviewWnd* pWnd = m_pManager->GetPreviewWnd(iWndIndex);
    const CPreviewControl* pControl = m_pManager->GetPreviewControl(iWndIndex);
    if (!pWnd || !pControl || pControl->IsInUse() || !pWnd->IsStreamStoppedByHide())
        return false;
    if (bAnprView && pWnd->GetOpenMode() == OpenMode_AnprMonitor
        && !pWnd->GetStreamStopRecord().strChannelId.isEmpty()) {
        const SiteChannelInfo_t key = pWnd->GetStreamStopRecord();
        pWnd->OpenANPRMonitor(key, true);
        pWnd->SetStreamStoppedByHide(false);
        return true;
    }
    // Only a window that was opened again by its record has one; any other open empties it.
    const ReopenInfo_t info = pWnd->GetStreamStopInfo();
    // Reopening needs all three values. With a channel id but a stream type of -1, for example,
    // the window falls back to StartVideo.
    const bool bReopen = !info.strChannelId.isEmpty() && info.iStreamType != -1 && info.iChannelNumber != -1;
    const int iResult =
        bReopen ? pWnd->ReopenVideo(info, info.iStreamType, info.iChannelNumber) : pWnd->StartVideo(true, false);
    if (iResult == WndResult_DeviceOffline)
        pWnd->SetVideoState(PlayStatus_Failed);
    pWnd->SetStreamStoppedByHide(false);
    return true;
}

bool CStreamStopCtrl::PausePlayback(int iWndIndex)
{
    CPlaybackControl* pControl = m_pManager->GetPlaybackControl(iWndIndex);
    // Playback that goes to a video wall is still being watched there, so it is not paused when
    // its window is hidden.
    if (!IsRunning(pControl) || pControl->IsDecodingToWall() || m_pManager->GetPlaybackWnd(iWndIndex)->IsWndPlaying())
        return false;
    pControl->PausePlayback();
    pControl->SetHidePauseFlag(true);
    return true;
}

bool CStreamStopCtrl::ResumePlayback(int iWndIndex)
{
    CPlaybackControl* pControl = m_pManager->GetPlaybackControl(iWndIndex);
    if (!pControl || !pControl->GetHidePauseFlag())
        return false;
    // A mark left on a window that the user has resumed or stopped since would later resume his own pause.
    pControl->SetHidePauseFlag(false);
    // The mark is already gone here, so a window that plays again or was stopped meanwhile keeps
    // its state and is not touched by later restores.
    if (pControl->GetPlayState() != PlayState_Paused)
        return false;
    pControl->ResumePlayback();
    return true;
}

} // namespace WindowModule
