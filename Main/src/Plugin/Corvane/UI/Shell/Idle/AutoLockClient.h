#pragma once

#include "Corvane/Shell/Idle/IdleClient.h"

namespace Corvane {

/// Asks for the client to be locked after some minutes without input.
class CAutoLockClient : public CIdleClient
{
    Q_OBJECT

public:
    explicit CAutoLockClient(QObject* pParent = nullptr);

    /// Nothing is counted while the client is locked.
    void SetLocked(bool bLocked);

signals:
    void SignalLockedApp();

private:
    void StartCountdown(int iMinutes) override;
    bool IsPaused() const override { return m_bPaused; }
    void OnNotifyLoginState(const UserLogical::ILoginManagerObserver::Param& struParam) override;

    bool m_bPaused = false;
};

} // namespace Corvane
