#pragma once

#include "WindowModule/Sleep/SleepMaskBase.h"

class QLabel;
class QMovie;

namespace WYGUI {
class WyGhostButton;
}

namespace WindowModule {

/// The shade over a battery camera that is running out of power, asleep or waking up.
class CSleepDeviceMask : public CSleepMaskBase
{
    Q_OBJECT

public:
    explicit CSleepDeviceMask(QWidget* pParent = nullptr);

    CoverType_e GetCoverType() const override { return CoverType_SleepDeviceMask; }
    bool IsMaskActive() const override { return GetSleepState() >= SleepState_e::LowPower; }
    void EnableAction(bool bEnable) override;
    /// Whole, however much of it fits.
    QString GetStateText() const;

signals:
    void SignalWakeUpClicked();

protected:
    void OnSleepStateChanged() override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;

private:
    /// Sets the font that suits the width and returns what is to be drawn.
    QString FitText(QPainter& painter, int iWidth);
    void PaintStateText(QPainter& painter);
    void PaintLowPowerWarning(QPainter& painter);

    WYGUI::WyGhostButton* const m_pWakeUpBtn;
    QLabel* const m_pWakingLabel;
    QMovie* const m_pWakingMovie;
};

} // namespace WindowModule
