#pragma once

#include "WindowModule/ToolBar/VideoWndToolBar.h"

#include <string>

namespace Vicore {
class CInterfaceSetManager;
}

namespace WindowModule {

/// The lowest id stands at the right end.
enum LiveBtn_e : int {
    LiveBtn_Close = 0,
    LiveBtn_FullScreen = 2,
    LiveBtn_LocatePreset = 3,
    LiveBtn_Snapshot = 4,
    LiveBtn_LocalRecord = 5,
    LiveBtn_StopAudio = 6,
    LiveBtn_PlayAudio = 7,
    LiveBtn_Broadcast = 8,
    LiveBtn_Talk = 9,
    LiveBtn_Audio = 10,
    LiveBtn_InstantPlayback = 11,
    LiveBtn_OpenDoor = 14,
    LiveBtn_CloseDoor = 15,
    LiveBtn_PtzMouse = 16,
    LiveBtn_VisualTrack = 18,
    LiveBtn_TrackNext = 19,
    LiveBtn_TrackPrevious = 20,
    LiveBtn_CenterCalibration = 21,
    LiveBtn_Spray = 22,
    LiveBtn_Wiper = 23,
    LiveBtn_PtzControl = 24,
    LiveBtn_HomePosition = 25,
    LiveBtn_LaserRanging = 26,
};

/// What a live window's tool bar mirrors.
struct ToolBarState_t
{
    bool bInstantPlaybackAvailable = false;
    bool bTalkAvailable = false;
    bool bTalking = false;
    bool bLocalRecording = false;
    bool bAudioOpen = false;
    bool bRestricted = false;
    bool bPlaying = false;
    bool bPtzMouseOn = false;
    bool bWiperOn = false;
    bool bPtzControlOn = false;
    /// The camera has tracking points, so that the plain bar also offers Visual Tracking.
    bool bVisualTrackAvailable = false;
};

/// The tool bar of live windows. Door, intercom, speaker and scan windows use it with the close button alone.
class CPreviewWndToolBar : public CVideoWndToolBar
{
    Q_OBJECT

public:
    explicit CPreviewWndToolBar(QWidget* pParent = nullptr);

    /// Takes a ToolBarKind_e.
    std::vector<int> GetBtnList(int iKind) const override;
    void InitStyle() override { ApplyNamedStyle("CSingleWndToolBar"); }

    void UpdateBtnState(const ToolBarState_t& state);
    /// Leaves the close button, and while video plays the basic live buttons.
    void ResetBtnState(const ToolBarState_t& state);

    // The volume pop-overs. Both setters hold for the buttons that are built afterwards.
    void SetInterfaceSetManager(Vicore::CInterfaceSetManager* pManager) { m_pInterfaceSetManager = pManager; }
    /// Whether the channel's talk is bound to another device, and that device's id.
    void SetTalkDeviceInfo(bool bBound, const std::string& strDeviceId)
    {
        m_bTalkBound = bBound;
        m_strTalkDeviceId = strDeviceId;
    }
    bool IsTalkBound() const { return m_bTalkBound; }
    void HidePopOvers();
    /// Keeps the window's size and sizes the volume pop-overs for it.
    void AdjustChildSize(const QSize& windowSize);
    QSize GetWindowSize() const { return m_windowSize; }

protected:
    void CreateButton(int iId) override;
    bool TakesIconSize(int iId) const override;

private:
    void AddVolumePopOver(QAbstractButton* pButton);

    Vicore::CInterfaceSetManager* m_pInterfaceSetManager = nullptr;
    std::string m_strTalkDeviceId;
    bool m_bTalkBound = false;
    QSize m_windowSize;
};

} // namespace WindowModule
