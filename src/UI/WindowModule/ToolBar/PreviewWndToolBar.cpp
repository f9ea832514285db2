/*
 * Runs the tool bar of live windows, from the choice of buttons to their states. GetBtnList picks
 * the ids for a kind of area and CreateButton builds them from a table, hanging a volume pop-over
 * under some. UpdateBtnState and ResetBtnState then apply a state snapshot handed in by the
 * caller: the first sets enabling and check marks, the second decides which buttons show at all.
 * AdjustChildSize fits the pop-overs to the window.
 */
#include "WindowModule/ToolBar/PreviewWndToolBar.h"

#include "WindowModule/Audio/VolumeSettingDialog.h"
#include "widgets/WyButtons.h"

#include <set>

namespace WindowModule {

namespace {

// The shares are fractions of the window's width and height, used by AdjustChildSize.
constexpr double PopOverWidthShare = 0.523;
constexpr double PopOverHeightShare = 0.279;
constexpr QSize PopOverSize(344, 123);
// Takes effect for windows narrower than about 440 pixels, where 0.523 of the width falls below
// 230. The height has no such lower bound.
constexpr int MinPopOverWidth = 230;

constexpr int Close = LiveBtn_Close;
constexpr int Snapshot = LiveBtn_Snapshot;
constexpr int Record = LiveBtn_LocalRecord;
constexpr int Talk = LiveBtn_Talk;
constexpr int Audio = LiveBtn_Audio;

// By the kind of use of the window's area.
const std::map<int, std::vector<int>> BtnLists = {
    {0, {Close}},
    {1,
     {Close, Snapshot, Record, LiveBtn_PtzControl, Talk, Audio, LiveBtn_InstantPlayback, LiveBtn_VisualTrack,
      LiveBtn_TrackNext, LiveBtn_TrackPrevious, LiveBtn_CenterCalibration, LiveBtn_HomePosition}},
    {2, {Close, Audio}},
    {3, {Close, Snapshot, Record, Talk, Audio, LiveBtn_PtzControl}},
    {4, {Close, Snapshot, Record, Talk, Audio}},
    {6, {Audio, Snapshot, Record}},
    {8, {Close, Audio, Record, Snapshot, Talk}},
    {9, {Close, Audio, Record, Snapshot, Talk}},
    {10, {Close, Snapshot, Record, Talk, Audio}},
    {11, {Close, Snapshot}},
    {12, {Close, LiveBtn_FullScreen, LiveBtn_LocatePreset, Snapshot, Record, Talk, Audio}},
    {13, {Close, Audio, Record, Snapshot, Talk}},
    {14, {LiveBtn_PtzMouse}},
    {15, {Close, Snapshot, Record, LiveBtn_VisualTrack, LiveBtn_InstantPlayback}},
    {16, {Close, Snapshot, Record, Talk, Audio, LiveBtn_InstantPlayback, LiveBtn_PtzControl, LiveBtn_LaserRanging}},
    {17, {Close, Snapshot, Record}},
};

} // namespace

CPreviewWndToolBar::CPreviewWndToolBar(QWidget* pParent) : CVideoWndToolBar("CSingleWndToolBar", pParent)
{
    setMouseTracking(true);
}

std::vector<int> CPreviewWndToolBar::GetBtnList(int iKind) const
{
    const auto list = BtnLists.find(iKind);
    // Kinds that the map does not name, such as 5 and 7, get no buttons.
    return list == BtnLists.end() ? std::vector<int>() : list->second;
}

void CPreviewWndToolBar::CreateButton(int iId)
{
    constexpr auto Toggle = BarButtonRow_t::Toggle;
    // clang-format off
    static constexpr BarButtonRow_t Rows[] = {
        {LiveBtn_Close, "BTN_CLOSE", QT_TR_NOOP("Close"), "20_general_cross.svg"},
        {LiveBtn_FullScreen, "BTN_FULLSCREEN_NAME", QT_TR_NOOP("Full Screen"), "20_general_fullscreen.svg"},
        {LiveBtn_LocatePreset, "BTN_LOCATEPRESET", QT_TR_NOOP("Return to the preset of the current point"),
         "20_general_flag.svg"},
        {LiveBtn_Snapshot, "BTN_PIC", QT_TR_NOOP("Snapshot"), "20_general_camera.svg"},
        {LiveBtn_LocalRecord, "BTN_RECORD", QT_TR_NOOP("Local Recording"), "20_general_video.svg", Toggle,
         "20_general_video2.svg"},
        {LiveBtn_StopAudio, "BTN_STOP_AUDIO", QT_TR_NOOP("StopAudio"), "20_general_stop.svg"},
        {LiveBtn_PlayAudio, "BTN_PLAY_AUDIO", QT_TR_NOOP("PlayAudio"), "20_general_play.svg"},
        {LiveBtn_Broadcast, "BTN_BROADCAST", QT_TR_NOOP("Broadcast"), "20_general_broadcast.svg", Toggle},
        {LiveBtn_Talk, "BTN_TALK", QT_TR_NOOP("Intercom"), "20_general_microphone.svg", Toggle},
        {LiveBtn_Audio, "BTN_VOICE", QT_TR_NOOP("Audio"), "20_general_audio_off.svg", Toggle,
         "20_general_audio_on.svg"},
        {LiveBtn_InstantPlayback, "BTN_QUICKPLAY", QT_TR_NOOP("Instant Playback"), "20_general_playback.svg", Toggle},
        {LiveBtn_OpenDoor, "BTN_OPENDOOR", QT_TR_NOOP("Open Door"), "20_general_door_open.svg"},
        {LiveBtn_CloseDoor, "BTN_CLOSEDOOR", QT_TR_NOOP("Close Door"), "20_general_door_close.svg"},
        {LiveBtn_PtzMouse, "BTN_PTZMOUSE_NAME", QT_TR_NOOP("Mouse Simulator"), "20_video_mouse.svg", Toggle},
        {LiveBtn_VisualTrack, "BTN_VISUALTRACK", QT_TR_NOOP("Visual Tracking"), "20_general_visualtrack.svg", Toggle},
        {LiveBtn_TrackNext, "BTN_VISUALTRACK_FORWARD", QT_TR_NOOP("Next"), "20_general_rodarrow_right.svg"},
        {LiveBtn_TrackPrevious, "BTN_VISUALTRACK_BACKWARD", QT_TR_NOOP("Previous"), "20_general_rodarrow_left.svg"},
        {LiveBtn_CenterCalibration, "BTN_THIRDWAY_FISHEYEPOPCONFIG", QT_TR_NOOP("Center Calibration"),
         "20_general_fisheyecorrect.svg"},
        {LiveBtn_Spray, "BTN_SPRAY", "", "20_general_spray.svg"},
        {LiveBtn_Wiper, "BTN_WIPER_NAME", QT_TR_NOOP("Wiper"), "20_general_wiper.svg", Toggle},
        {LiveBtn_PtzControl, "BTN_PTZ_CONTROL_NAME", QT_TR_NOOP("PTZ Control"), "20_general_ptz.svg", Toggle},
        {LiveBtn_HomePosition, "BTN_HOME_POSITION_NAME", QT_TR_NOOP("Home Position"), "20_general_centerdot.svg"},
        {LiveBtn_LaserRanging, "BTN_LASER_RANGING_NAME", QT_TR_NOOP("Laser Ranging"), "20_general_laser.svg"},
    };
    // clang-format on

    const BarButtonRow_t* pRow = FindButtonRow(Rows, iId);
    // An id without a table row leaves the bar as it was.
    if (!pRow)
        return;
    QAbstractButton* pButton = AddButton(*pRow);
    // The pop-over belongs to the button just made, so it can only be added after AddButton.
    if (iId == LiveBtn_PlayAudio || iId == LiveBtn_Broadcast)
        AddVolumePopOver(pButton);
}

bool CPreviewWndToolBar::TakesIconSize(int iId) const
{
    // These keep one size in either mode.
    static const std::set<int> FixedSize = {Close,         LiveBtn_FullScreen, LiveBtn_LocatePreset,
                                            Snapshot,      LiveBtn_OpenDoor,   LiveBtn_CloseDoor,
                                            LiveBtn_Wiper, LiveBtn_PtzControl};
    // Talk and audio are not in the set and follow the icon size, for example, whereas snapshot is
    // and does not.
    return !FixedSize.count(iId);
}

// States

void CPreviewWndToolBar::UpdateBtnState(const ToolBarState_t& state)
{
    SetBtnVisible(LiveBtn_InstantPlayback, state.bInstantPlaybackAvailable);
    // Availability decides whether the button shows, and a restriction merely greys it out:
    // available and restricted means visible but disabled.
    SetBtnEnabled(LiveBtn_InstantPlayback, state.bInstantPlaybackAvailable && !state.bRestricted);
    // An update also clears the check mark, whatever it was before.
    SetInstantPlaybackChecked(LiveBtn_InstantPlayback, false);
    SetBtnEnabled(Talk, state.bTalkAvailable && !state.bRestricted);
    // Snapshot stays usable under a restriction, unlike talk, recording and audio.
    SetBtnEnabled(Snapshot, true);
    if (state.bRestricted) {
        SetBtnEnabled(Record, false);
        SetBtnEnabled(Audio, false);
    }

    // The check marks follow the state independently of the enabling above, so a running talk is
    // still marked on a disabled button.
    SetBtnChecked(Talk, state.bTalking);
    SetBtnChecked(Record, state.bLocalRecording);
    SetBtnChecked(Audio, state.bAudioOpen);
    SetBtnChecked(LiveBtn_PtzControl, state.bPtzControlOn);
    SetBtnChecked(LiveBtn_PtzMouse, state.bPtzMouseOn);
    SetBtnChecked(LiveBtn_Wiper, state.bWiperOn);
}

// Builds the full set of ids to show first and applies it in one pass over the existing buttons.
// Buttons outside the set are hidden, so while playing, instant playback disappears until
// UpdateBtnState shows it again; call that one afterwards if both are needed.
void CPreviewWndToolBar::ResetBtnState(const ToolBarState_t& state)
{
    // Close is in the set whether or not something plays, so an idle window can still be closed.
    std::vector<int> shown = {Close};
    if (state.bPlaying) {
        shown = {Close, Snapshot, Record, Audio, Talk, LiveBtn_PtzControl};
        SetBtnChecked(Record, state.bLocalRecording);
        SetBtnChecked(Audio, state.bAudioOpen);
        SetBtnChecked(Talk, state.bTalking);
        SetBtnChecked(LiveBtn_PtzControl, state.bPtzControlOn);
        // Visual tracking joins the set only while playing; for an idle window the flag is not
        // looked at.
        if (state.bVisualTrackAvailable)
            shown.push_back(LiveBtn_VisualTrack);
    } else {
        SetText({}, {});
    }

    // A button that stays is never hidden in between, which would end a press on it.
    for (const auto& entry : Buttons())
        SetBtnVisible(entry.first, std::count(shown.begin(), shown.end(), entry.first) > 0);
    // Runs after the visibility pass, so the reset leaves close enabled even if it was disabled
    // before.
    SetBtnEnabled(Close, true);
}

// Volume pop-overs

void CPreviewWndToolBar::AddVolumePopOver(QAbstractButton* pButton)
{
    // The button is the parent, so Qt deletes the pop-over along with it.
    auto* pPopOver = new CVolumeSettingDialog(pButton);
    pPopOver->SetTriggerAction(WYGUI::WyPopOver::Trigger_e::Hover);
    // This size holds until AdjustChildSize next runs and replaces it with one derived from the
    // window.
    pPopOver->resize(PopOverSize);
    // The manager and the device id are taken as they stand when the button is created, so they
    // should be set before that. This method does not pass on later changes.
    pPopOver->SetInterfaceSetManager(m_pInterfaceSetManager);
    pPopOver->SetDeviceInfo(m_strTalkDeviceId, -1);
}

void CPreviewWndToolBar::HidePopOvers()
{
    // The search goes through all levels of children, which it must, as the pop-overs are children
    // of buttons and not of the bar itself.
    for (auto* pPopOver : findChildren<WYGUI::WyPopOver*>())
        pPopOver->HidePopOver();
}

void CPreviewWndToolBar::AdjustChildSize(const QSize& windowSize)
{
    m_windowSize = windowSize;
    // The products are cut to whole pixels. A window of 1000 by 600 gives 523 by 167; one of 400
    // by 300 gives 209, raised to 230, by 83.
    const QSize size(std::max(int(PopOverWidthShare * windowSize.width()), MinPopOverWidth),
                     int(PopOverHeightShare * windowSize.height()));
    // Reaches just the pop-overs that exist now; one created later starts with PopOverSize.
    for (auto* pPopOver : findChildren<WYGUI::WyPopOver*>())
        pPopOver->resize(size);
}

} // namespace WindowModule
