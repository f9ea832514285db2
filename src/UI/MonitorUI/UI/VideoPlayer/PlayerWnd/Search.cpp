#include "MonitorUI/UI/VideoPlayer/PlayerWnd.h"

#include "MonitorUI/UI/FyndraSearch/FyndraControl.h"
#include "MonitorUI/UI/VideoPlayer/FyndraBar/FyndraBar.h"
#include "WindowModule/Container/WindowContain.h"
#include "WindowModule/Control/BaseVideoControl.h"
#include "WindowModule/SnapSearchInfo.h"
#include "WindowModule/Window/BaseVideoWnd.h"
#include "WindowModule/Window/FyndraWnd.h"
#include "WindowModule/WindowManager/WindowManager.h"
#include "api/group/ChannelId.h"
#include "facade/playback/PlaybackProgressModule.h"

namespace MonitorUI {

using namespace WindowModule;

namespace {

const CBaseVideoControl* VideoControlAt(const CWindowManager* pManager, int iWndIndex)
{
    const CBaseVideoWnd* pWnd = pManager->GetVideoWnd(iWndIndex);
    return pWnd ? pWnd->GetVideoControl() : nullptr;
}

} // namespace

// The bar's buttons go to the control; the windows' events set the bar.

void CPlayerWnd::ConnectFyndra()
{
    connect(m_pCtrlBar, &CPlayerCtrlBar::sgnStartFyndra, this, &CPlayerWnd::OnStartFyndra);
    connect(m_pCtrlBar, &CPlayerCtrlBar::sgnExitFyndra, this, &CPlayerWnd::OnExitFyndra);
    connect(m_pCtrlBar, &CPlayerCtrlBar::sgnManualBtnClicked, this, &CPlayerWnd::OnManualBtnClicked);
    connect(m_pCtrlBar, &CPlayerCtrlBar::sgnFyndraManualBtnClicked, this, &CPlayerWnd::OnFyndraManualBtnClicked);
}

int CPlayerWnd::FocusedSessionId() const
{
    const CBaseVideoControl* pControl = VideoControlAt(m_pManager, FocusedIndex());
    return pControl ? pControl->GetSessionId() : -1;
}

// While a search or a marking runs, a drag on the time bar would move the picture it works on.
void CPlayerWnd::OnStartFyndra(int iFyndraMode, const QString& strDeviceID)
{
    if (m_pProgress)
        m_pProgress->setEnabled(false);
    if (m_pFyndraControl)
        m_pFyndraControl->StartFyndra(iFyndraMode, strDeviceID.toStdString(), FocusedSessionId());
}

void CPlayerWnd::OnExitFyndra(int iPlayMode)
{
    if (m_pProgress)
        m_pProgress->setEnabled(true);
    if (m_pFyndraControl)
        m_pFyndraControl->ExitFyndra(iPlayMode);
}

void CPlayerWnd::OnManualBtnClicked(int iFyndraMode)
{
    if (m_pProgress)
        m_pProgress->setEnabled(false);
    if (m_pFyndraControl)
        m_pFyndraControl->StartManualSearch(iFyndraMode, FocusedSessionId());
}

void CPlayerWnd::OnFyndraManualBtnClicked(int iFyndraMode)
{
    if (m_pFyndraControl)
        m_pFyndraControl->StartFyndraManual(iFyndraMode);
}

void CPlayerWnd::OnCapFyndraPlaybackPauseFrame(int iWndIndex)
{
    if (m_pFyndraControl)
        m_pFyndraControl->ClosePlaybackFyndra(iWndIndex);
}

int CPlayerWnd::FocusedPlayMode() const
{
    return m_pManager->GetPlaybackWnd(FocusedIndex()) ? SnapSource_Playback : SnapSource_Live;
}

void CPlayerWnd::UpdateFyndraTarget(int iWndIndex)
{
    const CBaseVideoControl* pControl = VideoControlAt(m_pManager, iWndIndex);
    m_pCtrlBar->SetSessionID(pControl ? pControl->GetSessionId() : -1);
    m_pCtrlBar->SetDeviceID(pControl ? GroupLogical::DeviceIdOfChannel(pControl->GetChannelId()) : std::string());
}

bool CPlayerWnd::IsFyndraOpen() const
{
    const CBaseVideoWnd* pWnd = m_pManager->GetVideoWnd(FocusedIndex());
    return pWnd && pWnd->GetFyndraWnd() && !pWnd->GetFyndraWnd()->isHidden();
}

// Only while a search is open: leaving one also gives back the split, which must not change otherwise.
void CPlayerWnd::ExitFyndraInCurWnd()
{
    if (m_pProgress)
        m_pProgress->setEnabled(true);
    // A window keeps its search window after the search; leaving one that is not open would resume a playback the
    // user paused, or open a live window's video again.
    if (!m_pFyndraControl || !IsFyndraOpen())
        return;
    // As the bar's own exit button does: a live window tells the bar nothing when its search closes.
    m_pCtrlBar->SwitchFyndraState(false);
    m_pFyndraControl->ExitFyndra(FocusedPlayMode());
}

void CPlayerWnd::HandleFyndraEvent(int iWndIndex, Wnd_GeneralEvent_e eEvent, const QVariant& param1)
{
    CFyndraBar* pBar = m_pCtrlBar->GetFyndraBar();
    switch (eEvent) {
    case WndEvent_FirstStream:
    case WndEvent_PlaybackChannel:
        if (iWndIndex == FocusedIndex())
            UpdateFyndraTarget(iWndIndex);
        return;
    case WndEvent_MattingExit:
        if (pBar->GetFyndraState() == CFyndraBar::State_Drawing)
            pBar->SetManualMode(false);
        if (m_pFyndraControl)
            m_pFyndraControl->ExitManualSearch(ControlAt(iWndIndex) ? SnapSource_Playback : SnapSource_Live,
                                               param1.toInt());
        return;
    case WndEvent_FyndraLeft:
        m_pCtrlBar->SwitchFyndraState(false);
        return;
    case WndEvent_FyndraManualEnabled:
        m_pCtrlBar->SetManualBtnEnabled(true);
        return;
    case WndEvent_FyndraExit:
        m_pCtrlBar->SetFyndraEnabled(true);
        if (m_pProgress)
            m_pProgress->setEnabled(true);
        if (m_pFyndraControl)
            m_pFyndraControl->ExitFyndra(FocusedPlayMode());
        return;
    case WndEvent_FyndraDrawingEnded:
        m_pCtrlBar->SetFyndraState(CFyndraBar::State_Searching);
        return;
    case WndEvent_FyndraCaptureReady:
        m_pCtrlBar->SwitchFyndraState(true);
        return;
    case WndEvent_FyndraCaptureFailed:
        // The search never opened: the window and the split are left as they were before it.
        if (CBaseVideoWnd* pWnd = m_pManager->GetVideoWnd(iWndIndex); pWnd && pWnd->GetFyndraWnd())
            pWnd->GetFyndraWnd()->SetSearchEnabled(false);
        if (m_pFyndraControl)
            m_pFyndraControl->RestoreShowMode();
        m_pCtrlBar->SwitchFyndraState(false);
        if (param1.toInt() == SnapSource_Playback)
            ResumeAfterSearch(iWndIndex);
        return;
    default:
        return;
    }
}

} // namespace MonitorUI
