#pragma once

#include "WindowModule/Sleep/SleepMask.h"

class QLabel;
class QMovie;
class QPainter;
class QTimer;

namespace WYGUI {
class WyGhostButton;
}

namespace WindowModule {

/// Where the device-asleep mask puts its text, and how: the parts that need no widget.
struct SleepTextLayout_t
{
    enum Fit_e { Hidden, Elided, Whole };
    Fit_e eFit = Hidden;
    int iFontPx = 0;
};
/// Wide enough for the whole text in the large font, for one shortened line in the small one, or for none.
SleepTextLayout_t FitSleepText(int iTextWidth);

/// The shade over a battery camera that is running out of power, asleep or waking up.
class CSleepDeviceMask : public CSleepMask, public ISleepDeviceListener
{
    Q_OBJECT

public:
    explicit CSleepDeviceMask(QWidget* pParent = nullptr);

    CoverType_e GetCoverType() const override { return CoverType_SleepDeviceMask; }
    bool IsMaskActive() const override;
    bool IsDeviceAsleep() const override;
    void EnableAction(bool bEnable) override;
    void ResetChannel() override { CSleepMask::ResetChannel(); }

    void OnSleepStateChanged(int iState) override;
    void SetSleepState(int iState) override { OnSleepStateChanged(iState); }
    int GetSleepState() const override { return m_iState; }
    void StartWakeUp() override;
    void OnDeviceStatus(int iStatus) override;

    /// The text of the state, whole.
    QString GetStateText() const;
    bool IsWakingTimerActive() const;
    bool IsForceSleepTimerActive() const;

public slots:
    void OnClickWakeUpBtn();
    void OnWakeUpingTimer();
    void OnForceSleepTimer();

protected:
    void resizeEvent(QResizeEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;

private:
    void PlaceControls();
    void PaintStateText(QPainter& painter);
    void PaintLowPowerWarning(QPainter& painter);
    /// What of the text fits; sets the painter's font and the tool tip.
    QString FitText(QPainter& painter, const QString& strWhole, int iWidth);
    void SetTip(const QString& strTip);

    WYGUI::WyGhostButton* const m_pWakeUpBtn;
    QLabel* const m_pWakingLabel;
    int m_iState = SleepState_Awake;
    QPixmap m_warningPixmap;
    QMovie* const m_pWakingMovie;
    QTimer* m_pWakingTimer = nullptr;
    QTimer* m_pForceSleepTimer = nullptr;
    QString m_strToolTip;
};

} // namespace WindowModule
