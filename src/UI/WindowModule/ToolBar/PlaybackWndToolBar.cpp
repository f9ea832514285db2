/*
 * Supplies playback windows with their buttons: GetBtnList turns a bar kind into a list of button
 * ids, and CreateButton builds the button for one id from a table. The two are tied only by the
 * ids, so a new button needs an id, a place in a list and a table row. TakesIconSize then decides
 * which buttons follow a change of icon size.
 */
#include "WindowModule/ToolBar/PlaybackWndToolBar.h"

#include "widgets/WyButtons.h"

namespace WindowModule {

namespace {
constexpr int SmallBtnSize = 10;
/// The list without audio names it, but no playback button has it.
constexpr int UnbuiltBtn = 1;
} // namespace

CPlaybackWndToolBar::CPlaybackWndToolBar(QWidget* pParent) : CVideoWndToolBar("VideoWndToolBar", pParent)
{
    setMouseTracking(true);
    SetSmallBtnSize(SmallBtnSize);
}

std::vector<int> CPlaybackWndToolBar::GetBtnList(int iKind) const
{
    switch (iKind) {
    case PlaybackBarKind_Standard:
        return {PlaybackBtn_Close,     PlaybackBtn_Snapshot,        PlaybackBtn_LocalRecord,
                PlaybackBtn_Audio,     PlaybackBtn_InstantPlayback, PlaybackBtn_VisualTrack,
                PlaybackBtn_TrackNext, PlaybackBtn_TrackPrevious};
    case PlaybackBarKind_CloseOnly:
        return {PlaybackBtn_Close};
    case PlaybackBarKind_Basic:
        return {PlaybackBtn_Close, PlaybackBtn_Snapshot, PlaybackBtn_LocalRecord, PlaybackBtn_Audio};
    case PlaybackBarKind_NoAudio:
        return {PlaybackBtn_Close, PlaybackBtn_Snapshot, PlaybackBtn_LocalRecord, UnbuiltBtn};
    // PlaybackBarKind_NoButtons ends here too, as does an unknown kind, and both give an empty
    // bar.
    default:
        return {};
    }
}

void CPlaybackWndToolBar::CreateButton(int iId)
{
    constexpr auto Toggle = BarButtonRow_t::Toggle;
    // clang-format off
    static constexpr BarButtonRow_t Rows[] = {
        {PlaybackBtn_Close, "BTN_CLOSE", QT_TR_NOOP("Close"), "20_general_cross.svg"},
        {PlaybackBtn_Snapshot, "BTN_PIC", QT_TR_NOOP("Snapshot"), "20_general_camera.svg"},
        {PlaybackBtn_LocalRecord, "BTN_RECORD", QT_TR_NOOP("Local Recording"), "20_general_video.svg", Toggle,
         "20_general_video2.svg"},
        {PlaybackBtn_Audio, "BTN_VOICE", QT_TR_NOOP("Audio"), "20_general_audio_off.svg", Toggle,
         "20_general_audio_on.svg"},
        {PlaybackBtn_InstantPlayback, "BTN_QUICKPLAY", QT_TR_NOOP("Instant Playback"), "20_general_playback.svg",
         Toggle},
        {PlaybackBtn_VisualTrack, "BTN_VISUALTRACK", QT_TR_NOOP("Visual Tracking"), "20_general_visualtrack.svg",
         Toggle},
        {PlaybackBtn_TrackNext, "BTN_VISUALTRACK_FORWARD", QT_TR_NOOP("Next"), "20_general_rodarrow_right.svg"},
        {PlaybackBtn_TrackPrevious, "BTN_VISUALTRACK_BACKWARD", QT_TR_NOOP("Previous"), "20_general_rodarrow_left.svg"},
    };
    // clang-format on

    const BarButtonRow_t* pRow = FindButtonRow(Rows, iId);
    // An id without a row adds nothing; UnbuiltBtn from the list without audio takes this way out.
    if (!pRow)
        return;
    WYGUI::WyGhostButton* pButton = AddButton(*pRow);
    // Instant playback starts out checked and the others unchecked. Its row carries Toggle, since
    // Qt ignores setChecked on a button that is not checkable.
    pButton->setChecked(iId == PlaybackBtn_InstantPlayback);
    if (iId == PlaybackBtn_Audio)
        pButton->SetNoCheckedStyle();
}

bool CPlaybackWndToolBar::TakesIconSize(int iId) const
{
    // These keep one size in either mode.
    return iId != PlaybackBtn_Close && iId != PlaybackBtn_Snapshot;
}

} // namespace WindowModule
