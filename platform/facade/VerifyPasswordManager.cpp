#include "facade/VerifyPasswordManager.h"

#include "api/ResultCode.h"
#include "base/PasswordGuard.h"
#include "base/QueuedCall.h"
#include "facade/SecureString.h"
#include "facade/UserAccess.h"

#include <QCoreApplication>

using namespace std::chrono;
using namespace UserLogical;

namespace Vicore {

CVerifyPasswordManager::CVerifyPasswordManager(QObject* pParent) : QObject(pParent)
{
    m_lockTicks.setInterval(1s);
    connect(&m_lockTicks, &QTimer::timeout, this, &CVerifyPasswordManager::OnLockTick);
}

void CVerifyPasswordManager::SetInterfaceSetManager(CInterfaceSetManager* pFacade)
{
    if (std::exchange(m_pFacade, pFacade) == pFacade)
        return;
    m_registration.DetachObservers();
    m_lockTicks.stop();
    m_lockEnd = {};
}

void CVerifyPasswordManager::StopListening()
{
    m_registration.DetachObservers();
}

bool CVerifyPasswordManager::CheckPasswordValid(const QString& strPassword, int iSessionId)
{
    const auto pLoginManager = GetLoginManager(m_pFacade, iSessionId);
    if (!pLoginManager)
        return false;

    m_registration.DetachObservers();
    m_registration.AttachObserver(pLoginManager, static_cast<ILoginManagerObserver*>(this));

    const SecureString password(strPassword);
    const char cKey = Common::PasswordGuardTool::GeneralKey(password.Text());
    pLoginManager->VerifyPassword(Common::PwdEntryptGuarder::EncryptStr(password.Text(), cKey), cKey);
    return true;
}

int CVerifyPasswordManager::GetLockTimes() const
{
    const auto left = ceil<seconds>(m_lockEnd.remainingTimeAsDuration());
    return std::min(static_cast<int>(left.count()), LockOver - 1);
}

QString CVerifyPasswordManager::WrongPasswordText(int iErrorTimes, int iLockMinutes)
{
    return tr("Incorrect username or password. %1 attempts left before the account locks for %2 minutes.")
        .arg(MaxFailedAttempts - iErrorTimes)
        .arg(iLockMinutes);
}

QString CVerifyPasswordManager::LockedText(int iSecondsLeft)
{
    return tr("You have entered wrong password too many times.") + ' '
           + tr("The client will be locked for %1 sec.").arg(iSecondsLeft);
}

void CVerifyPasswordManager::OnNotify(const Param& param)
{
    if (param.eKind == LoginNotice_e::PasswordVerified)
        Common::QueueCall(this, [this, param] { OnAnswer(param); });
}

void CVerifyPasswordManager::OnAnswer(const Param& answer)
{
    switch (answer.iResult) {
    case ResultCode::Success:
        emit SignalUpdateErrorTime(0, answer.iLockMinutes);
        break;
    case ResultCode::WrongPassword:
        emit SignalUpdateErrorTime(MaxFailedAttempts - answer.iAttemptsOrSeconds, answer.iLockMinutes);
        break;
    case ResultCode::AccountLocked:
        m_lockEnd.setRemainingTime(seconds(answer.iAttemptsOrSeconds));
        m_lockTicks.start();
        emit SignalUpdateErrorTime(MaxFailedAttempts, answer.iLockMinutes);
        break;
    default:
        emit SignalChekcPwdFailed(answer.iResult);
    }
}

void CVerifyPasswordManager::OnLockTick()
{
    const int iSecondsLeft = GetLockTimes();
    if (iSecondsLeft == 0)
        m_lockTicks.stop();
    emit SignalErrorTimeChange(iSecondsLeft > 0 ? iSecondsLeft : LockOver);
}

CGlobalVerifyPwdManager& CGlobalVerifyPwdManager::Instance()
{
    static CGlobalVerifyPwdManager instance;
    return instance;
}

void CGlobalVerifyPwdManager::SetInterfaceSetManager(CInterfaceSetManager* pFacade)
{
    GetVerifyPasswordManager()->SetInterfaceSetManager(pFacade);
}

void CGlobalVerifyPwdManager::Init()
{
    GetVerifyPasswordManager();
    ++m_iUsers;
}

void CGlobalVerifyPwdManager::Uninit()
{
    if (m_iUsers > 0 && --m_iUsers == 0 && m_pManager)
        m_pManager->StopListening();
}

CVerifyPasswordManager* CGlobalVerifyPwdManager::GetVerifyPasswordManager()
{
    // The application owns it, as its timer must not outlive the event loop.
    if (!m_pManager)
        m_pManager = new CVerifyPasswordManager(QCoreApplication::instance());
    return m_pManager;
}

} // namespace Vicore
