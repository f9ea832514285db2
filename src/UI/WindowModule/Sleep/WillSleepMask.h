#pragma once

#include "WindowModule/Sleep/SleepMaskBase.h"

#include <QTimer>

class QFrame;
class QLabel;
class QPushButton;

namespace WindowModule {

/// Counts down the last seconds before a battery camera goes to sleep, and offers to keep it awake.
class CWillSleepMask : public CSleepMaskBase
{
    Q_OBJECT

public:
    explicit CWillSleepMask(QWidget* pParent = nullptr);

    CoverType_e GetCoverType() const override { return CoverType_WillSleepMask; }
    bool IsMaskActive() const override { return GetSleepState() == SleepState_e::Countdown; }
    void EnableAction(bool bEnable) override;

signals:
    void SignalContinueClicked();
    void SignalCountdownEnded();

protected:
    void OnSleepStateChanged() override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    void OnHandleTimer();
    void ShowSecondsLeft();
    void PlacePlate();

    QFrame* const m_pPlate;
    QLabel* const m_pIcon;
    QLabel* const m_pText;
    QPushButton* const m_pContinueBtn;
    QTimer m_timer;
    int m_iSecondsLeft = 0;
};

} // namespace WindowModule
