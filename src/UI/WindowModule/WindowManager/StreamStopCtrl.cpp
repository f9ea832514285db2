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

bool IsRunning(const CPlaybackControl* pControl)
{
    return pControl
           && (pControl->GetPlayState() == PlayState_Playing || pControl->GetPlayState() == PlayState_FrameStep);
}

/// Whether the stream serves something besides the picture, or could not be brought back as it is.
bool MustKeepStream(const CPreviewWnd& wnd, const CPreviewControl& control)
{
    return wnd.IsLocalRecording() || wnd.IsANPRPictureMode() || wnd.GetStreamStopState() || control.IsTalking()
           || control.IsAudioOpen() || control.IsRemoteRecord() || control.GetFisheyeState();
}

} // namespace

CStreamStopCtrl::CStreamStopCtrl(QObject* pParent) : QObject(pParent)
{
    ReadStopStreamTime();
    connect(&m_hideTimer, &QTimer::timeout, this, &CStreamStopCtrl::OnHandleWndHideStopStream);
    connect(&m_splitTimer, &QTimer::timeout, this, &CStreamStopCtrl::OnHandleWndSplitStopStreamTimer);
    connect(&m_singleWndTimer, &QTimer::timeout, this, &CStreamStopCtrl::HandleSingleWndHide);
}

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
    const int iDelay = value.isValid() ? std::max(value.toInt(), 0) : DefaultDelayMs;
    for (QTimer* pTimer : {&m_hideTimer, &m_splitTimer, &m_singleWndTimer}) {
        pTimer->setSingleShot(true);
        pTimer->setInterval(iDelay);
    }
    return iDelay;
}

// Which windows

std::vector<int> CStreamStopCtrl::Indexes(const std::function<bool(int)>& filter) const
{
    std::vector<int> indexes = IsBound() ? m_pManager->GetWndIndexes() : std::vector<int>();
    if (filter)
        indexes.erase(std::remove_if(indexes.begin(), indexes.end(), std::not_fn(filter)), indexes.end());
    return indexes;
}

std::vector<int> CStreamStopCtrl::IndexesInSplit() const
{
    return Indexes([this](int iWndIndex) { return iWndIndex < m_pContain->GetWndCount(); });
}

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

void CStreamStopCtrl::ChangePlayStatus(int iFrom, int iTo)
{
    for (const int iWndIndex : IndexesInSplit()) {
        CPreviewWnd* pWnd = m_pManager->GetPreviewWnd(iWndIndex);
        const CPreviewControl* pControl = m_pManager->GetPreviewControl(iWndIndex);
        if (pWnd && pControl && pControl->IsInUse() && !pWnd->IsANPRPictureMode()
            && pWnd->GetCell()->GetPlayStatus() == iFrom)
            pWnd->SetVideoState(iTo);
    }
}

void CStreamStopCtrl::OnHandleWndHideStopStream()
{
    if (!IsBound() || !m_pManager->IsAnyVideoShown())
        return;
    if (!m_pManager->IsTouring())
        return Suspend(Indexes());

    if (m_pManager->GetTourControl()->IsTourActive()) {
        m_pManager->GetTourControl()->PauseTour();
        m_bTourPaused = true;
    }
    for (const int iWndIndex : Indexes())
        StopLive(iWndIndex);
}

void CStreamStopCtrl::RestoreHiddenStreams()
{
    m_hideTimer.stop();
    Restore(IndexesInSplit());
    if (std::exchange(m_bTourPaused, false) && IsBound())
        m_pManager->GetTourControl()->ResumeTour();
    // The windows beside an enlarged one are still out of sight.
    if (IsBound() && m_pContain->GetShowModeValue() == ShowMode_Single)
        StartSingleWndHideTimer();
}

// The split

void CStreamStopCtrl::StopHiddenWndStreams()
{
    Restore(IndexesInSplit());
    if (HasBusyLiveBeyondSplit() || HasPlayingPlaybackBeyondSplit())
        m_splitTimer.start();
}

void CStreamStopCtrl::OnHandleWndSplitStopStreamTimer()
{
    Suspend(IndexesBeyondSplit());
}

// One enlarged window

void CStreamStopCtrl::HandleSingleWndHide()
{
    // A change of the split also ends the enlarged view, without the host saying so.
    if (IsBound() && m_pContain->GetShowModeValue() == ShowMode_Single && !m_pManager->IsSyncPlayback())
        Suspend(Indexes([this](int iWndIndex) { return iWndIndex != m_pContain->GetCurWndIndex(); }));
}

void CStreamStopCtrl::RestoreSingleWndHide()
{
    m_singleWndTimer.stop();
    Restore(IndexesInSplit());
}

// One window

void CStreamStopCtrl::Suspend(const std::vector<int>& indexes)
{
    for (const int iWndIndex : indexes) {
        StopLive(iWndIndex);
        PausePlayback(iWndIndex);
    }
}

void CStreamStopCtrl::Restore(const std::vector<int>& indexes)
{
    for (const int iWndIndex : indexes) {
        RestartLive(iWndIndex);
        ResumePlayback(iWndIndex);
    }
}

void CStreamStopCtrl::StopLive(int iWndIndex)
{
    CPreviewWnd* pWnd = m_pManager->GetPreviewWnd(iWndIndex);
    const CPreviewControl* pControl = m_pManager->GetPreviewControl(iWndIndex);
    if (!pWnd || !pControl || !pControl->IsInUse() || pWnd->IsStreamStoppedByHide() || MustKeepStream(*pWnd, *pControl))
        return;
    pWnd->CloseVideo(true, false);
    pWnd->SetStreamStoppedByHide(true);
}

void CStreamStopCtrl::RestartLive(int iWndIndex)
{
    CPreviewWnd* pWnd = m_pManager->GetPreviewWnd(iWndIndex);
    const CPreviewControl* pControl = m_pManager->GetPreviewControl(iWndIndex);
    if (!pWnd || !pControl || pControl->IsInUse() || !pWnd->IsStreamStoppedByHide())
        return;
    const ReopenInfo_t& info = pWnd->GetStreamStopInfo();
    const int iResult = pWnd->GetOpenMode() == OpenMode_Reopened
                            ? pWnd->ReopenVideo(info, info.iStreamType, info.iChannelNumber)
                            : pWnd->StartVideo(true);
    if (iResult == WndResult_DeviceOffline)
        pWnd->SetVideoState(PlayStatus_Failed);
    pWnd->SetStreamStoppedByHide(false);
}

void CStreamStopCtrl::PausePlayback(int iWndIndex)
{
    CPlaybackControl* pControl = m_pManager->GetPlaybackControl(iWndIndex);
    if (!IsRunning(pControl) || pControl->IsDecodingToWall() || m_pManager->GetPlaybackWnd(iWndIndex)->IsWndPlaying())
        return;
    pControl->PausePlayback();
    pControl->SetHidePauseFlag(true);
}

void CStreamStopCtrl::ResumePlayback(int iWndIndex)
{
    CPlaybackControl* pControl = m_pManager->GetPlaybackControl(iWndIndex);
    if (!pControl || !pControl->GetHidePauseFlag())
        return;
    pControl->SetHidePauseFlag(false);
    if (pControl->GetPlayState() == PlayState_Paused)
        pControl->ResumePlayback();
}

} // namespace WindowModule
