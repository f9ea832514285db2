#pragma once

#include "Corvane/Login/Widgets/AnswerWait.h"
#include "api/user/AccountRecords.h"
#include "api/user/LoginManager.h"
#include "widgets/WyCustomDialog.h"

namespace Vicore {
class CInterfaceSetManager;
class CVerifyPasswordManager;
} // namespace Vicore
namespace WYGUI {
class WyPasswordEdit;
}

namespace Corvane {

class CNewPasswordFields;

/// Lets the user who is logged in change the password. Accepted once the server has taken the new one.
class CInputNewPasswdDlg : public WYGUI::WyCustomDialog, public UserLogical::ILoginManagerObserver
{
    Q_OBJECT

public:
    CInputNewPasswdDlg(QWidget* parent, Vicore::CInterfaceSetManager* pManager);
    ~CInputNewPasswdDlg() override;

    void OnNotify(const UserLogical::ILoginManagerObserver::Param& param) override;

signals:
    void sgnCloseEvent();
    void sgnChangePswCallBack(UserLogical::ILoginManagerObserver::Param struParam);

public slots:
    void OnCloseBtmClicked() override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildForm();
    void ShowMessage(const QString& text);
    void RefuseOldPassword(const QString& text);
    void SetInputEnabled(bool enabled);
    void SetButtonsEnabled(bool enabled);
    void Wipe();

    void OnBtnOKClicked();
    void OnBtnCancelClicked();
    void OnPasswordChanged();

    // The check of the old password
    bool TakeOwnAnswer();
    void OnChekcPwdFailed(int iResult);
    void OnErrorTimeChange(int iRemainTime);
    void OnUpdateErrorTime(int iErrorTimes, int iRelockTime);

    // The change
    void RequestChange();
    void OnChangePswCallBack(const UserLogical::ILoginManagerObserver::Param& param);

    WYGUI::WyPasswordEdit* m_pOldPassword;
    CNewPasswordFields* m_pNewPassword;
    QLabel* m_pMessage;

    Vicore::CInterfaceSetManager* m_pInterfaceSetManager;
    Vicore::CVerifyPasswordManager* m_pVerifier;
    bool m_bChecking = false;
    /// Seconds, as the verifier last reported them.
    int m_iRemainLockTime = UserLogical::AccountLockSeconds;
    CAnswerWait m_wait;
    WyPluginAPI::CObserverRegistration m_registration;
};

} // namespace Corvane
