/*
 * Works as a mask and as its own sleep-state listener. Entering Countdown shows the mask and
 * starts a one-second timer; any other state stops the timer and hides it. When the count reaches
 * zero, the mask sets itself to Awake, announces that state and then sends the message that the
 * device goes to sleep. The button slots send a request and leave the state alone until an answer
 * arrives.
 */
#pragma once

#include "WindowModule/Sleep/SleepMask.h"

class QLabel;
class QTimer;

namespace WYGUI {
class WyCheckBox;
class WyComboBox;
class WySubPushButton;
} // namespace WYGUI

namespace WindowModule {

/// Counts down the last seconds before a battery camera goes to sleep, and offers to keep it awake.
class CWillSleepMask : public CSleepMask, public ISleepDeviceListener
{
    Q_OBJECT

public:
    explicit CWillSleepMask(QWidget* pParent = nullptr);

    CoverType_e GetCoverType() const override { return CoverType_WillSleepMask; }
    bool IsMaskActive() const override { return m_iState == SleepState_Countdown; }
    void EnableAction(bool bEnable) override;
    void ResetChannel() override { CSleepMask::ResetChannel(); }

    void OnSleepStateChanged(int iState) override;
    // Takes the same path as a notice, so setting Countdown again restarts the count at 10.
    void SetSleepState(int iState) override { OnSleepStateChanged(iState); }
    int GetSleepState() const override { return m_iState; }
    void StartWakeUp() override {}
    void OnDeviceStatus(int iStatus) override;

    int GetSecondsLeft() const { return m_iSecondsLeft; }

public slots:
    void OnClickCancelBtn();
    void OnClickSureBtn();
    // Its notices may destroy the mask, so a QPointer is checked before members are used again.
    void OnHandleTimer();

protected:
    void resizeEvent(QResizeEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

private:
    void PlaceControls();

    int m_iState = SleepState_Awake;
    WYGUI::WyCheckBox* const m_pRemindCheck;
    WYGUI::WyComboBox* const m_pMinuteList;
    WYGUI::WySubPushButton* const m_pContinueBtn;
    WYGUI::WySubPushButton* const m_pNoBtn;
    QTimer* const m_pCountdownTimer;
    // Runs from 10 down to 0; every layout pass writes it into the label.
    int m_iSecondsLeft = 10;
    QLabel* const m_pText;
    QLabel* const m_pIcon;
};

} // namespace WindowModule
