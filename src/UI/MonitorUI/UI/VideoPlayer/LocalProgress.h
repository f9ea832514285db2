#pragma once

#include <QTimer>
#include <QWidget>

class QLabel;

namespace MonitorUI {

class CLocalSlider;

/// The progress row for a window that plays a file: elapsed time, a slider, total time. It asks for the position once
/// a second. A position is a fraction of the range.
class CLocalProgress : public QWidget
{
    Q_OBJECT

public:
    explicit CLocalProgress(QWidget* pParent = nullptr);

    void ResetLocalProgress(int iWndIndex);
    void SetTimeRange(int iWndIndex, unsigned uStart, unsigned uEnd);
    /// Does nothing for the window that is shown already.
    void SelectWnd(int iWndIndex, unsigned uStart, unsigned uEnd, float fPos);
    /// Does nothing for another window.
    void UpdatePos(int iWndIndex, float fPos);
    void StartPoll() { m_pollTimer.start(); }

signals:
    void SignalGetCurPlayTime(int iIndex);
    /// Part of the bar's interface for its hosts; the bar itself never raises it.
    void SignalSetCurPlayTime(int iIndex, unsigned iCurPlayTime);
    void SignalSetCurPlayPos(int iIndex, float fPos);
    void SignalSliderPress(int iIndex);
    /// fPos is the elapsed time in seconds.
    void SignalOssSeekPlayByPos(int iIndex, float fPos);

public slots:
    void OnValueChanged(int iSliderPos, bool bUpdateVideo = true);
    void OnSliderMousePress() { emit SignalSliderPress(m_iWndIndex); }
    void OnTimeOut();

private:
    unsigned Duration() const { return m_uEnd - m_uStart; }

    QLabel* const m_pElapsed;
    CLocalSlider* const m_pSlider;
    QLabel* const m_pTotal;
    QTimer m_pollTimer;

    unsigned m_uStart = 0;
    unsigned m_uEnd = 0;
    int m_iWndIndex = -1;
    bool m_bActive = false;
    bool m_bPercentScale = false; // a short file would move the slider in visible jumps
};

} // namespace MonitorUI
