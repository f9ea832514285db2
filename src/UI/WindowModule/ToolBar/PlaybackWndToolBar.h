/*
 * Declares the button ids and bar kinds of playback windows, and the bar that overrides the base
 * class's hooks to list, create and size those buttons.
 */
#pragma once

#include "WindowModule/ToolBar/VideoWndToolBar.h"

namespace WindowModule {

// The ids have gaps at 1 and 6, so they cannot serve as consecutive indexes.
enum PlaybackBtn_e : int {
    PlaybackBtn_Close = 0,
    PlaybackBtn_Snapshot = 2,
    PlaybackBtn_LocalRecord = 3,
    PlaybackBtn_Audio = 4,
    PlaybackBtn_InstantPlayback = 5,
    PlaybackBtn_VisualTrack = 7,
    PlaybackBtn_TrackNext = 8,
    PlaybackBtn_TrackPrevious = 9,
};

enum PlaybackBarKind_e : int {
    PlaybackBarKind_Standard = 0,
    PlaybackBarKind_CloseOnly = 1,
    PlaybackBarKind_Basic = 2,
    // Has no case of its own in GetBtnList and gets the empty default list.
    PlaybackBarKind_NoButtons = 3,
    PlaybackBarKind_NoAudio = 4,
};

/// The tool bar of playback and local-file windows.
class CPlaybackWndToolBar : public CVideoWndToolBar
{
    Q_OBJECT

public:
    explicit CPlaybackWndToolBar(QWidget* pParent = nullptr);

    /// Takes a PlaybackBarKind_e.
    std::vector<int> GetBtnList(int iKind) const override;
    void InitStyle() override { ApplyNamedStyle("VideoWndToolBar"); }

protected:
    bool KeepsEarlierButtons() const override { return true; }
    void CreateButton(int iId) override;
    bool TakesIconSize(int iId) const override;
};

} // namespace WindowModule
