#pragma once

#include "WindowModule/Cover/WndCover.h"

namespace WindowModule {

enum class SleepState_e { Awake = 0, Countdown = 1, LowPower = 2, Asleep = 3, Waking = 4 };

/// A cover that shows a battery camera's sleep state. It takes no input but that of its button, so the window under
/// it is still selected, dragged and dropped on as usual.
class CSleepMaskBase : public CWndCover
{
    Q_OBJECT

public:
    using CWndCover::CWndCover;

    /// Shows the mask, under the window's bars, in the states that it stands for, and hides it in the others.
    void SetSleepState(SleepState_e eState);
    SleepState_e GetSleepState() const { return m_eState; }
    virtual bool IsMaskActive() const = 0;
    /// Enables the button, whose request needs the server.
    virtual void EnableAction(bool bEnable) = 0;

protected:
    virtual void OnSleepStateChanged() = 0;

private:
    SleepState_e m_eState = SleepState_e::Awake;
};

} // namespace WindowModule
