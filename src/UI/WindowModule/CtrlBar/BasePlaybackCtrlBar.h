#pragma once

#include "WindowModule/Playback/PlaybackWndInfo.h"

#include <QTimer>
#include <QWidget>

#include <map>

class QAbstractButton;
class QLabel;
class QSpacerItem;

namespace WindowModule {

enum CtrlBtn_e : int {
    CtrlBtn_Sync = 6,
    CtrlBtn_Play = 7,
    CtrlBtn_Rewind = 8,
    CtrlBtn_Stop = 9,
    CtrlBtn_NextFrame = 10,
    CtrlBtn_PreviousFrame = 11,
    CtrlBtn_SlowDown = 12,
    CtrlBtn_SpeedUp = 13,
    CtrlBtn_PreviousSection = 28,
    CtrlBtn_NextSection = 29,
};

// Each step doubles the speed.
inline constexpr int SlowestSpeedStep = 1;
inline constexpr int NormalSpeedStep = 7;
inline constexpr int FastestSpeedStep = 13;

/// The speed of a step, in the units of NormalSpeed.
constexpr int SpeedOfStep(int iStep)
{
    return iStep >= NormalSpeedStep ? NormalSpeed << (iStep - NormalSpeedStep)
                                    : NormalSpeed >> (NormalSpeedStep - iStep);
}

/// The playback that the control bar stands for.
struct CtrlBarState_t
{
    // How the owner uses the bar. Like 2, the modes 3 and 5 have no playback at all.
    enum Mode_e : int { Mode_Normal = 0, Mode_NoPlayback = 2, Mode_NoSync = 4 };

    PlayState_e ePlayState = PlayState_Stopped;
    /// For a stopped window: 0 nothing to play, above 0 records to play, below 0 leave play, rewind and sync as they
    /// are.
    int iCanPlay = 0;
    int iSpeed = NormalSpeed;
    bool bSync = false;
    bool bBackward = false;
    bool bCanRewind = true;
    bool bCanStepBack = true;
    int iMode = Mode_Normal;
    bool bDisableAll = false;
};

/// The row of playback buttons under a player area. A click only reports its button; the owner answers with the state.
class CBasePlaybackCtrlBar : public QWidget
{
    Q_OBJECT

public:
    enum SpeedStyle_e { SpeedStyle_Normal = 0, SpeedStyle_Repeating = 1 };

    explicit CBasePlaybackCtrlBar(QWidget* pParent = nullptr);

    // The state
    void UpdatePlayButtons(const CtrlBarState_t& state);
    /// For an owner without sync and sections, such as the player of local files.
    void UpdatePlayState(PlayState_e ePlayState, int iSpeed, bool bBackward);
    /// The look of a window without playback.
    void ResetPlayState();
    void DisableCtrlBtns();
    void SetSyncState(bool bSync);

    // Single buttons. An id without one is ignored.
    bool IsBtnEnabled(int iId) const;
    void SetBtnChecked(int iId, bool bChecked);
    void SetBtnEnabled(int iId, bool bEnabled) { EnableBtns({iId}, bEnabled); }
    void SetBtnVisible(int iId, bool bVisible);
    void SetAllBtnEnabled(bool bEnabled);
    void SetAllBtnVisible(bool bVisible);

    // Modes
    void SetSectionBtnVisible(bool bVisible);
    /// For good: only play, pause and stop remain.
    void SetLimitedMode() { m_bLimited = true; }
    bool IsLimitedMode() const { return m_bLimited; }
    /// Makes every state update end with DriverMonitorPlaybackBtnStatus.
    void SetDriverMonitorMode(bool bOn) { m_bReportStatus = bOn; }

    // The speed
    void SpeedUp(bool bLimit8x);
    void SpeedDown();
    void ResetSpeed();
    /// "1/4x", "1x", "8x".
    QString GetBarText() const { return m_strSpeedText; }
    void HideSpeedCtrls();
    /// In the repeating style the speed controls stand apart, and a button that is held goes on changing the speed.
    void SetSpeedStyle(int iStyle);
    void ReleaseSpeedBtns();
    void StopSpeedTimer();

signals:
    /// iSpeed is the new step for the two speed buttons, and otherwise 0.
    void sgnCtrlBtnClicked(int iBtnType, int iSpeed = 0);
    void sgnKeyPressed(QKeyEvent* event);
    void DriverMonitorPlaybackBtnStatus(int stopButton, int playButton, int oneAheadButton, int nextSectionButton,
                                        int playButton_isEnable);

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

protected slots:
    void OnBnClicked();
    void OnBnPressed();
    void OnBnReleaseed();
    void OnSpeedTimerTimeout();

private:
    void CreateForm();
    void StyleButtons();
    int IdOfSender() const;
    void EnableBtns(std::initializer_list<int> ids, bool bEnabled);
    void ShowPlay(bool bPause);
    void ShowRewind(bool bPauseBackward);
    void ShowSync(bool bSync);
    void ShowSpeedOf(int iSpeed, int iFastStepBtn, bool bKeepText);
    void NotifyBtnStatus();

    void StepSpeed(int iBtnId);
    void UpdateSpeedLabel(int iStep);
    void RenderSpeedPictures(const char* szSuffix);
    QPixmap SpeedPicture(const QString& strText);

    std::map<int, QAbstractButton*> m_buttons;
    QLabel* m_pSpeedLabel = nullptr;
    QSpacerItem* m_pSpacer = nullptr;
    int m_iSpeedStep = NormalSpeedStep;
    bool m_bLimited = false;
    bool m_bSections = false;
    std::map<QString, QPixmap> m_speedPictures;
    QString m_strSpeedText = QStringLiteral("1x");
    bool m_bReportStatus = false;
    QTimer m_speedTimer;
    bool m_bSpeedUpHeld = false;
    bool m_bSlowDownHeld = false;
    int m_iSpeedStyle = SpeedStyle_Normal;
};

} // namespace WindowModule
