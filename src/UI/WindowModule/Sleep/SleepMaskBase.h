#pragma once

#include "WindowModule/Cover/WndCover.h"

#include <QPointer>
#include <QTimer>

namespace WindowModule {

enum class SleepState_e { Awake = 0, Countdown = 1, LowPower = 2, Asleep = 3, Waking = 4 };

/// A cover that shows a battery camera's sleep state. It takes no input but that of its button, so the window under
/// it is still selected, dragged and dropped on as usual.
class CSleepMaskBase : public CWndCover
{
    Q_OBJECT

public:
    explicit CSleepMaskBase(QWidget* pParent = nullptr);

    /// Shows the mask, under the window's bars, in the states that it stands for, and hides it in the others.
    void SetSleepState(SleepState_e eState);
    SleepState_e GetSleepState() const { return m_eState; }
    virtual bool IsMaskActive() const = 0;
    /// Enables the button, whose request needs the server.
    virtual void EnableAction(bool bEnable) = 0;

    // What the window reports. A mask comes on screen only while its state asks for it, its owner wants it and the
    // window is shown, and then a little later, over a window that has settled.
    /// The window that the mask lies over; it takes the focus back when the area leaves full screen.
    void SetVideoWnd(QWidget* pWnd) { m_pVideoWnd = pWnd; }
    /// `bFromState`: the mask's own state asks for it, rather than the window's being shown or hidden.
    void SetMaskShow(bool bShow, bool bFromState);
    void SetWndVisible(bool bVisible);
    bool IsWndVisible() const { return m_bWndVisible; }
    void OnFullScreenChanged(bool bFullScreen);
    void StartShowTimer();

    static constexpr int ShowDelayMs = 500;
    static constexpr int FullScreenDelayMs = 1000;

protected:
    virtual void OnSleepStateChanged() = 0;

private:
    void OnShowTimeOut();
    void OnFullScreenTimeOut();
    bool MayShow() const { return m_bWndVisible && IsMaskActive(); }
    /// Over the picture, and under the window's bars.
    void ShowNow();

    SleepState_e m_eState = SleepState_e::Awake;
    QPointer<QWidget> m_pVideoWnd;
    bool m_bMaskShow = false;
    bool m_bWndVisible = true;
    QTimer m_showTimer;
    QTimer m_fullScreenTimer;
};

} // namespace WindowModule
