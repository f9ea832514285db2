#include "Corvane/Shell/Idle/AutoLockClient.h"

using UserLogical::LoginNotice_e;

namespace Corvane {

CAutoLockClient::CAutoLockClient(QObject* pParent) : CIdleClient(LocalConfigLogical::IdleAction_e::Lock, pParent)
{
    // A coarse timer may be off by a twentieth, which is minutes here.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &CAutoLockClient::SignalLockedApp);
}

void CAutoLockClient::SetLocked(bool bLocked)
{
    m_bPaused = bLocked;
    Restart();
}

void CAutoLockClient::StartCountdown(int iMinutes)
{
    constexpr std::chrono::milliseconds LongestInterval(std::numeric_limits<int>::max());
    m_timer.start(std::min<std::chrono::milliseconds>(std::chrono::minutes(iMinutes), LongestInterval));
}

void CAutoLockClient::OnNotifyLoginState(const UserLogical::ILoginManagerObserver::Param& struParam)
{
    if (struParam.eKind == LoginNotice_e::LoggedOut || struParam.eKind == LoginNotice_e::ServerOffline)
        StopCountdown();
    else if (struParam.eKind == LoginNotice_e::Reconnected)
        Restart();
}

} // namespace Corvane
