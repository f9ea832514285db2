#pragma once

#include <QTimer>

class QAbstractButton;

namespace Corvane {

/// Runs a "Send Verification Code" button: after a click it counts down the minute until the next code may be sent.
class CResendCountdown : public QObject
{
    Q_OBJECT

public:
    /// The countdown becomes a child of the button.
    explicit CResendCountdown(QAbstractButton* button);

    /// The button changes with the first tick.
    void Start();
    /// Ends a countdown and gives the button back.
    void Stop();
    /// Also stops the timer, for an owner that lets go of its manager.
    void Halt();

    /// Until the next tick, if a countdown runs.
    void ShowSendText();

private:
    void OnResendTimeout();

    QAbstractButton* m_pButton;
    QTimer* m_pResendTimer;
    int m_iResendCount = 0;
};

} // namespace Corvane
