#pragma once

#include "api/user/LoginManager.h"

#include <QDeadlineTimer>
#include <QPointer>
#include <QTimer>

namespace Vicore {

class CInterfaceSetManager;

/// Has the server check the password of the user who is logged in, and counts down a lock-out. For the GUI thread.
class CVerifyPasswordManager : public QObject, private UserLogical::ILoginManagerObserver
{
    Q_OBJECT

public:
    /// What SignalErrorTimeChange reports when a lock has ended. While it lasts, the seconds left are fewer.
    static constexpr int LockOver = UserLogical::AccountLockSeconds;

    explicit CVerifyPasswordManager(QObject* pParent = nullptr);

    void SetInterfaceSetManager(CInterfaceSetManager* pFacade);
    /// Stops listening for the answer to a check; a lock keeps counting down.
    void StopListening();

    /// One of the signals answers. False when there is no session to ask.
    bool CheckPasswordValid(const QString& strPassword, int iSessionId);
    /// The seconds left of a lock, or 0.
    int GetLockTimes() const;

    static QString WrongPasswordText(int iErrorTimes, int iLockMinutes);
    static QString LockedText(int iSecondsLeft);

signals:
    /// How often in a row the password was wrong, so 0 for a right one, and how many minutes a lock would last.
    void SignalUpdateErrorTime(int iErrorTimes, int iRelockTime);
    /// Every second of a lock.
    void SignalErrorTimeChange(int iRemainTime);
    /// The password could not be checked.
    void SignalChekcPwdFailed(int iResult);

private:
    void OnNotify(const Param& param) override;
    void OnAnswer(const Param& answer);
    void OnLockTick();

    CInterfaceSetManager* m_pFacade = nullptr;
    QDeadlineTimer m_lockEnd;
    QTimer m_lockTicks;
    WyPluginAPI::CObserverRegistration m_registration;
};

/// Holds the verifier that all password dialogs share, so that a lock in one holds in the others.
class CGlobalVerifyPwdManager
{
public:
    static CGlobalVerifyPwdManager& Instance();

    /// Null before the facade is deleted.
    void SetInterfaceSetManager(CInterfaceSetManager* pFacade);
    /// A dialog that uses the verifier calls Init when it is made and Uninit when it goes. Once the last has gone,
    /// the verifier no longer watches the session it asked.
    void Init();
    void Uninit();
    /// Never null.
    CVerifyPasswordManager* GetVerifyPasswordManager();

private:
    QPointer<CVerifyPasswordManager> m_pManager;
    int m_iUsers = 0;
};

} // namespace Vicore
