/*
 * Builds, fills, shows and hides the bars of a live view window and carries out the clicks on its
 * tool bar. UpdateToolBarStatus is the centre: it decides whether the window may have a bar,
 * creates it when needed, sets the buttons from the state of m_pControl and the track record, and
 * shows it last through UpdateToolBarState. A click enters at OnWndToolBarBtnClicked, runs through
 * RunToolBarCommand, and ends with another status update, so the buttons follow the real state and
 * not the click. Many commands just send an event to the window's host, which does the work.
 */
#include "WindowModule/Window/PreviewWnd.h"

#include "WindowModule/BottomBar/PreviewWndBottomBar.h"
#include "WindowModule/Cell/SingleWnd.h"
#include "WindowModule/Control/PreviewControl.h"
#include "WindowModule/IPSpeaker/AudioStateWgt.h"
#include "WindowModule/RightBar/WndRightBar.h"
#include "WindowModule/ToolBar/PreviewWndToolBar.h"
#include "base/GlobalDataCenter.h"
#include "base/Log.h"
#include "facade/GlobalPtzInfo.h"
#include "facade/LocalSettings.h"

namespace WindowModule {

using Vicore::CGlobalPtzInfo;
using Vicore::PtzUIStatus_e;
namespace DeviceType = GroupLogical::DeviceType;

namespace {

/// The panel's own controls do the rest.
constexpr int PlainBarPanelMode = 2;

// The numbers travel to the host as the direction argument of the step event, so they are part of
// what the receiver has to understand.
enum TrackStep_e : int { TrackStep_Next = 1, TrackStep_Previous = 2 };

// Read from the application-wide data, so the answer is the same for all windows at a given
// moment.
bool IsPanoramaSpliced()
{
    return Common::CGlobalDataCenter::GetInstance()->GetPanoramaInfo().iType == Common::PanoramaInfo_t::Spliced;
}

} // namespace

// All bars

void CPreviewWnd::ShowWndBars(bool bShow)
{
    if (bShow) {
        UpdateToolBarStatus();
        UpdateBottomBarStatus();
    } else {
        UpdateToolBarState(false);
        UpdateBottomBarVisible(false);
    }
    UpdateSideBarVisible(bShow);
    UpdateAudioState(!bShow);
    PlaceExchangeStreamCover();
}

void CPreviewWnd::HideBarsWhenLeft()
{
    // The pointer has not gone while it is over one of the bars' pop-ups.
    const CPreviewWndBottomBar* pBottomBar = GetPreviewBottomBar();
    const CWndRightBar* pSideBar = GetSideBar();
    const CIPSpeakerOperationWgt* pSpeakerList = m_pSpeakerOperations;
    // The bars stay or go together: one pop-up in use holds them all. A bar that does not exist
    // holds nothing.
    if (!(pBottomBar && pBottomBar->IsPopupVisible())
        && !(pSideBar && (pSideBar->IsZooming() || pSideBar->IsCursorInPtzTable()))
        && !(pSpeakerList && pSpeakerList->IsInUse()))
        ShowWndBars(false);
}

bool CPreviewWnd::IsToolBarPressed() const
{
    if (!m_pToolBar)
        return false;
    // findChildren searches the whole tree below the bar, so buttons nested in inner widgets count
    // as well.
    const auto buttons = m_pToolBar->findChildren<QAbstractButton*>();
    return std::any_of(buttons.begin(), buttons.end(),
                       [](const QAbstractButton* pButton) { return pButton->isDown(); });
}

// Read from the configuration at each call, which is how UpdateToolBarStatus notices a changed
// setting. Needs a control.
bool CPreviewWnd::IsSmallBar() const
{
    return Vicore::ReadVideoConfig(m_pControl->GetInterfaceSetManager()).bSmallBar;
}

void CPreviewWnd::PlaceBars()
{
    if (m_pToolBar) {
        GetCell()->SetCoverRect(m_pToolBar, {0, 0, width(), m_pToolBar->GetThickness()});
        m_pToolBar->AdjustChildSize(size());
    }
    // The bottom bar is laid from the lower edge up: in a window 480 high, a bar 32 thick starts
    // at y = 448. If it is not hidden, it is updated again for the new size.
    if (CPreviewWndBottomBar* pBar = GetPreviewBottomBar()) {
        GetCell()->SetCoverRect(pBar, {0, height() - pBar->GetThickness(), width(), pBar->GetThickness()});
        if (!pBar->isHidden())
            UpdateBottomBarVisible(true);
    }
    if (m_pSideBar && !m_pSideBar->isHidden())
        UpdateSideBarVisible(true);
}

void CPreviewWnd::RefreshShownBars()
{
    // A bar that shows is brought up to date with the window's state; a hidden one stays hidden.
    if (m_pToolBar && m_pToolBar->isVisible())
        UpdateToolBarStatus();
    PlaceBars();
}

// Building and showing

void CPreviewWnd::CreateToolBar()
{
    if (m_pToolBar || !m_pControl || m_pControl->GetSplitPos() == ToolBarKind_NoButtons)
        return;

    m_pToolBar = new CPreviewWndToolBar;
    // An explicit hide keeps Qt from showing the bar along with its parent, and UpdateToolBarState
    // takes isHidden as the bar's current state.
    m_pToolBar->hide();
    m_pToolBar->SetWndIndex(GetWndIndex());
    m_pToolBar->SetInterfaceSetManager(m_pControl->GetInterfaceSetManager());
    connect(m_pToolBar, &CWndBar::SignalBtnClicked, this, &CPreviewWnd::OnWndToolBarBtnClicked);
    AddCover({}, m_pToolBar);
    // Has to come before the calibration button is switched off below, because the buttons are set
    // up in here.
    RefreshToolBarButtons();
    // The calibration is offered once the stream has shown that the camera needs it.
    m_pToolBar->SetBtnVisible(LiveBtn_CenterCalibration, false);
    m_pToolBar->SetBtnEnabled(LiveBtn_CenterCalibration, false);
}

// Hiding first closes the pop-overs and takes the device communication off the bar while the bar
// still exists.
void CPreviewWnd::DestroyToolBar()
{
    UpdateToolBarState(false);
    DestroyCover(m_pToolBar);
}

// Sets up the buttons again from the list for the window's kind, less those that make no sense
// here: Talk on an intercom channel and laser ranging in a spliced panorama.
void CPreviewWnd::RefreshToolBarButtons()
{
    if (!m_pToolBar || !m_pControl)
        return;

    std::vector<int> ids = m_pToolBar->GetBtnList(m_pControl->GetSplitPos());
    const auto drop = [&ids](int iId) { ids.erase(std::remove(ids.begin(), ids.end(), iId), ids.end()); };
    if (m_pControl->IsIntercomChannel(m_stuPreviewParam))
        drop(LiveBtn_Talk);
    if (IsPanoramaSpliced())
        drop(LiveBtn_LaserRanging);

    std::string strTalkDevice;
    const bool bTalkBound = m_pControl->IsBindChannelTalk(m_pControl->GetChannelId(), strTalkDevice);
    m_pToolBar->SetTalkDeviceInfo(bTalkBound, strTalkDevice);
    m_pToolBar->SetSmallMode(IsSmallBar());
    m_pToolBar->InitButtons(ids);
    m_pToolBar->InitStyle();
    PlaceBars();
    // New buttons carry no state yet, so a bar on show needs a status update. During CreateToolBar
    // the bar is still hidden, which keeps this from calling back into UpdateToolBarStatus.
    if (!m_pToolBar->isHidden())
        UpdateToolBarStatus();
}

void CPreviewWnd::UpdateToolBarState(bool bShow)
{
    if (bShow)
        CreateToolBar();
    else if (m_pSpeakerOperations)
        m_pSpeakerOperations->hide(); // opened from the bar's Intercom button, and hanging under the bar
    // Equal values mean there is work to do: bShow true with isHidden true is a bar to bring up.
    // bShow true with isHidden false is a bar already up, so nothing is repeated.
    if (!m_pToolBar || bShow != m_pToolBar->isHidden())
        return;

    if (bShow) {
        ShowDeviceCommunication(m_pToolBar);
        m_pToolBar->raise();
    } else {
        HideDeviceCommunication(m_pToolBar);
        m_pToolBar->HidePopOvers();
    }
    m_pToolBar->setVisible(bShow);
}

// The buttons' states

void CPreviewWnd::UpdateToolBarTitle()
{
    // The bar cuts the title to its room and keeps the whole text as the tip.
    if (m_pToolBar && m_pControl) {
        const QString strStream = m_pControl->GetStreamInfoText();
        m_pToolBar->SetText(strStream, strStream);
    }
}

// The bar is taken away for a bare window, for a kind that hides it, and for a cell that is
// neither in use nor showing a tip. Otherwise it is created, filled and shown.
void CPreviewWnd::UpdateToolBarStatus()
{
    const CWindowConfig* pConfig = GetWindowConfig();
    if (!m_pControl || m_pControl->GetPriorityMode() == PriorityMode_Bare
        || m_pControl->GetSplitPos() == ToolBarKind_Hidden || (!m_pControl->IsInUse() && GetWndTip().isEmpty()))
        return UpdateToolBarState(false);

    // The small mode is applied when the buttons are set up, so a changed setting means a new bar.
    if (m_pToolBar && m_pToolBar->IsSmallMode() != IsSmallBar())
        DestroyToolBar();
    CreateToolBar();
    if (!m_pToolBar)
        return;

    UpdateToolBarTitle();
    m_pToolBar->SetAlarmState(m_pControl->GetAlarmInfo()->bActive);

    const WndStateRecord track = GetWndStateRecord();
    const bool bPlainBar = pConfig && pConfig->GetPanelMode() == PlainBarPanelMode;
    // Three cases: a plain panel bar or a window that is not playing gets the standard set for its
    // state; a follow track with its cover suppressed gets the set for an empty state; the rest
    // choose button by button.
    if (bPlainBar || !m_pControl->IsPlaying())
        m_pToolBar->ResetBtnState(GetToolBarState());
    else if (track.iTrackMode == TrackMode_Follow && track.bCoverSuppressed)
        m_pToolBar->ResetBtnState({});
    else
        ShowPlayingButtons();

    // Comes after the choice above, which would otherwise make these two buttons visible again.
    if (pConfig && !pConfig->IsTargetTypeBtnEnabled() && pConfig->IsLiveCloseHidden()) {
        m_pToolBar->SetBtnVisible(LiveBtn_Close, false);
        m_pToolBar->SetBtnVisible(LiveBtn_InstantPlayback, false);
    }
    // Positions depend on which buttons are visible, so they are worked out after the last
    // visibility change and before the bar shows.
    m_pToolBar->UpdateBtnPos();
    UpdateToolBarState(true);
}

// A snapshot taken from the control, the cell and the window at the time of the call; nothing here
// is kept. Needs a control.
ToolBarState_t CPreviewWnd::GetToolBarState() const
{
    ToolBarState_t state;
    state.bPlaying = m_pControl->IsPlaying();
    state.bInstantPlaybackAvailable =
        m_pControl->GetToolBarFlag() && m_pControl->GetWndInfo()->iDeviceType != DeviceType::BodyCamera;
    state.bTalkAvailable = state.bPlaying;
    state.bTalking = m_pControl->IsTalking();
    state.bLocalRecording = m_pControl->IsLocalRecording();
    state.bAudioOpen = m_pControl->IsAudioOpen();
    state.bRestricted = m_pControl->GetPriorityMode() == PriorityMode_FishDome;
    state.bPtzMouseOn = GetCell()->IsPtzMouseMode();
    state.bWiperOn = m_pControl->IsWiperOn();
    state.bPtzControlOn = IsPtzControlOn();
    state.bVisualTrackAvailable = m_bCruiseOrTrack;
    return state;
}

// The state is kept by channel and not by window, so two windows on the same channel read the same
// value.
bool CPreviewWnd::IsPtzControlOn() const
{
    return CGlobalPtzInfo::Instance().GetPtzUIStatus(m_pControl->GetChannelId()) == PtzUIStatus_e::On;
}

void CPreviewWnd::ShowPlayingButtons()
{
    using namespace GroupLogical::ChannelCapability;
    const PreviewWndInfo_t& info = *m_pControl->GetWndInfo();
    const WndStateRecord track = GetWndStateRecord();
    const bool bPtz = info.HasDeviceFlag(DeviceFlag_Ptz);
    const bool bOnTrack = track.ShowsTrackCover();
    const bool bCanTrack = m_pControl->GetPriorityMode() == PriorityMode_Normal;
    const ToolBarState_t state = GetToolBarState();

    // A button that is not named here shows whenever the others do.
    const QMap<int, bool> shown = {
        {LiveBtn_LocatePreset, !info.GetPresetText().isEmpty()},
        {LiveBtn_Talk, info.iDeviceType != DeviceType::VideoServer},
        {LiveBtn_InstantPlayback, state.bInstantPlaybackAvailable},
        {LiveBtn_CenterCalibration,
         m_pControl->IsOnvifFisheye() && IsChannelSupported() && !m_pControl->GetFisheyeState()},
        {LiveBtn_Wiper, bPtz},
        {LiveBtn_HomePosition, bPtz},
        {LiveBtn_PtzControl, bPtz ? m_bPtzMarks : m_pControl->HasChannelCapability(AutoTracking | ManualTracking)},
        {LiveBtn_VisualTrack, bOnTrack ? track.bNavigationShown : m_bCruiseOrTrack},
        {LiveBtn_TrackNext, bOnTrack && track.bNavigationShown},
        {LiveBtn_TrackPrevious, bOnTrack && track.bNavigationShown},
    };
    // Enables everything first; the lines after the loop then disable the exceptions. In the other
    // order they would be enabled again.
    m_pToolBar->SetAllBtnEnabled(true);
    m_pToolBar->UpdateBtnState(state);
    // The loop relies on the order of the enumerators: a button outside Close to LaserRanging is
    // not handled, and the track buttons must stay next to each other. On a track that is not
    // stepping, Snapshot is refused by bAllowed although it is missing from the map, while Close
    // stays.
    for (int iId = LiveBtn_Close; iId <= LiveBtn_LaserRanging; ++iId) {
        const bool bTrackButton = iId >= LiveBtn_VisualTrack && iId <= LiveBtn_TrackPrevious;
        const bool bAllowed = !bOnTrack || track.bStepping || bTrackButton || iId == LiveBtn_Close;
        m_pToolBar->SetBtnVisible(iId, bAllowed && shown.value(iId, true));
    }

    if (bOnTrack)
        m_pToolBar->SetBtnEnabled(LiveBtn_InstantPlayback, false);
    // The preset's text must be a number above 0. The text "12" enables the button; "Gate"
    // converts to 0, so the button is visible but disabled.
    m_pToolBar->SetBtnEnabled(LiveBtn_LocatePreset, info.GetPresetText().toInt() > 0);
    m_pToolBar->SetBtnChecked(LiveBtn_VisualTrack, track.bTracking);
    m_pToolBar->SetBtnEnabled(LiveBtn_VisualTrack, bCanTrack);
    // The step buttons follow the track's history: with nothing behind or ahead, the matching one
    // is disabled.
    m_pToolBar->SetBtnEnabled(LiveBtn_TrackPrevious, bCanTrack && !IsBackHistoryEmpty());
    m_pToolBar->SetBtnEnabled(LiveBtn_TrackNext, bCanTrack && !IsForwardHistoryEmpty());
}

// Clicks

void CPreviewWnd::OnWndToolBarBtnClicked(int, int nBtnIndex)
{
    if (!m_pControl)
        return;

    // Dialogs and web requests run their own event loops.
    const QPointer<CPreviewWnd> self(this);
    RunToolBarCommand(nBtnIndex);
    if (!self)
        return;

    // A toggle that was refused springs back.
    if (m_pToolBar && !m_pToolBar->isHidden())
        UpdateToolBarStatus();
    // These four commands also make the window the selected one. It is told after the command has
    // run, and not at all if the window was destroyed meanwhile.
    if (nBtnIndex == LiveBtn_LocalRecord || nBtnIndex == LiveBtn_Talk || nBtnIndex == LiveBtn_Audio
        || nBtnIndex == LiveBtn_PtzControl)
        EmitWndGeneralEvent(WndEvent_Selected);
}

// Sends the opposite of the present mouse mode as a request; the cell's mode is not changed here.
void CPreviewWnd::OnMouseSimulatorButton()
{
    if (m_pControl)
        EmitWndGeneralEvent(WndEvent_MouseSimulator, QVariantList{!GetCell()->IsPtzMouseMode(), ChannelId()});
}

// The bar is refreshed right after the event, so the checked state comes from the track record as
// it stands then.
void CPreviewWnd::OnVisualTrackButton()
{
    if (!m_pControl)
        return;
    EmitWndGeneralEvent(WndEvent_VisualTrack,
                        Vicore::ReadVideoConfig(m_pControl->GetInterfaceSetManager()).iVisualTrackMode, ChannelId());
    UpdateToolBarStatus();
}

void CPreviewWnd::OnVisualTrackStep(int iDirection)
{
    EmitWndGeneralEvent(WndEvent_VisualTrackStep, GetWndStateRecord().iTrackMode, iDirection);
}

// Expects a control, since Spray and HomePosition use it without asking; OnWndToolBarBtnClicked
// has checked it. An id without a case does nothing. The window may be destroyed during a command,
// so nothing may follow the switch that touches members.
void CPreviewWnd::RunToolBarCommand(int iBtnId)
{
    switch (iBtnId) {
    case LiveBtn_Close:
        return OnCloseBtnClicked();
    case LiveBtn_FullScreen:
        return EmitWndGeneralEvent(WndEvent_FullScreen);
    case LiveBtn_LocatePreset:
        return LocatePreset();
    case LiveBtn_Snapshot:
        SnapPictureDefault();
        return;
    case LiveBtn_LocalRecord:
        return ToggleLocalRecord();
    case LiveBtn_StopAudio:
        return StopIPSpeakerAudio();
    case LiveBtn_PlayAudio:
        return PlayIPSpeakerAudio();
    case LiveBtn_Talk:
        return OnIntercomButton();
    case LiveBtn_Audio:
        return OnSoundCommand();
    case LiveBtn_InstantPlayback:
        return EmitWndGeneralEvent(WndEvent_InstantPlayback, GetWndIndex(), iBtnId);
    case LiveBtn_PtzMouse:
        return OnMouseSimulatorButton();
    case LiveBtn_VisualTrack:
        return OnVisualTrackButton();
    case LiveBtn_TrackNext:
        return OnVisualTrackStep(TrackStep_Next);
    case LiveBtn_TrackPrevious:
        return OnVisualTrackStep(TrackStep_Previous);
    case LiveBtn_CenterCalibration:
        return CaptureOnvifFisheyePicture();
    case LiveBtn_Spray:
        m_pControl->WashOpen();
        return;
    case LiveBtn_Wiper:
        return OnWiperCommand();
    case LiveBtn_PtzControl:
        return OnPtzControlButton();
    case LiveBtn_HomePosition:
        m_pControl->HomePosition();
        return;
    case LiveBtn_LaserRanging:
        return EmitWndGeneralEvent(WndEvent_LaserRanging, GetWndIndex(), iBtnId);
    }
}

void CPreviewWnd::OnCloseBtnClicked()
{
    KLOG_INFO("Cloe Video: iWndIndex = %d", GetWndIndex());
    if (!m_pControl)
        return;
    // An alarm video is closed by the host as a whole, so none of the window's own closing steps
    // below are run.
    if (m_pControl->GetAlarmInfo()->bActive)
        return EmitWndGeneralEvent(WndEvent_CloseAlarmVideo, 0, 0);

    // The origin window of a track ends the tracking first, while its record still says that it is
    // tracking; the closing event follows.
    if (const WndStateRecord track = GetWndStateRecord(); track.bTracking && track.iTrackMode == TrackMode_Origin)
        EmitWndGeneralEvent(WndEvent_VisualTrackClosed, 0, 0);
    EmitWndGeneralEvent(WndEvent_CloseWnd, true, 0);
    EmitWndGeneralEvent(WndEvent_CloseBtnClicked, 0, 0);
    ShowWndBars(false);
    if (KeepsVideoOnClose())
        ShowPlayStatus(PlayStatus_Stopped);
}

// Brings the shared PTZ state, the side bar, the mouse mode and the stored camera record to the
// button's new position. If the button's state cannot be read, nothing is changed.
void CPreviewWnd::OnPtzControlButton()
{
    EmitWndGeneralEvent(WndEvent_SetFocus);
    bool bOn = false;
    if (!m_pToolBar || m_pToolBar->GetBtnChecked(LiveBtn_PtzControl, &bOn) != WndResult_Ok)
        return;
    m_pToolBar->SetBtnChecked(LiveBtn_PtzControl, bOn);
    const QString strChannelId = ChannelId();
    const std::string strId = strChannelId.toStdString();
    CGlobalPtzInfo& ptzInfo = CGlobalPtzInfo::Instance();
    // Set before the rest, because IsPtzControlOn reads it when the bar is refreshed after the
    // click.
    ptzInfo.UpdatePtzUIStatus(strId, bOn ? PtzUIStatus_e::On : PtzUIStatus_e::Off);

    Vicore::CAMERAPTZ_INFO camera;
    ptzInfo.GetPtzInfo(GetSessionId(), strId, camera);
    UpdateSideBarVisible(bOn);
    // The live view page answers no PTZ state event, so the window puts the mouse to the camera itself; the player
    // panel's answer does the same again.
    SetWndPtz3DSite(false);
    SetWndPtzMouseSim(bOn);
    // 3D positioning goes off in both directions, on or off, so it is not left active beside mouse
    // control. The record's other fields go back as they were read.
    camera.b3DPosition = false;
    camera.bMouseControl = bOn;
    if (bOn)
        EmitWndGeneralEvent(WndEvent_PtzState, int(PtzMouseUse_Steer), strChannelId);
    else
        EmitWndGeneralEvent(WndEvent_PtzModeOff, strChannelId);
    ptzInfo.UpdatePtzInfo(GetSessionId(), strId, camera);
    if (bOn && !strChannelId.isEmpty())
        EmitWndGeneralEvent(WndEvent_PtzControlOpened, strChannelId);
}

} // namespace WindowModule
