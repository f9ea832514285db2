#pragma once

#include "Corvane/Login/Widgets/AnswerWait.h"
#include "api/user/UserManager.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace Vicore {
class CInterfaceSetManager;
}

namespace Corvane {

class CMessageArea;
class CNewPasswordFields;

/// The page of the login dialog on which a user replaces a password that the server no longer lets in.
class CResetPasswordWidget : public QWidget, public UserLogical::IUserManagerObserve
{
    Q_OBJECT

public:
    explicit CResetPasswordWidget(QWidget* parent = nullptr);
    ~CResetPasswordWidget() override;

    // Call both, in this order, at every visit.
    void InitResetPage(Vicore::CInterfaceSetManager* pManager, const QString& address, const QString& port);
    void SetLoginInfo(const QString& userName, const QString& currentPassword);

    /// Wipes every password that the page holds.
    void ClearPassword();
    void RetranslateUi();
    void UnInit();

    void OnNotify(const UserLogical::IUserManagerObserve::Param& param) override;

protected:
    void showEvent(QShowEvent* event) override;

signals:
    /// The password was changed. `strPassword` is always empty.
    void SignalLogin(QString strUserName, QString strPassword);
    void SignalResetCancel();

    void SignalShowNotify();
    void SignalNotifyUserManagerState(UserLogical::IUserManagerObserve::Param struParam);

private:
    void BuildForm();
    void ShowMessage(const QString& text);
    void SetInputEnabled(bool enabled);
    void OnOkClicked();
    void ModifyPassword();
    void WaitForResult();
    void OnShowNotify();
    void OnHandleUserManagerState(const UserLogical::IUserManagerObserve::Param& param);
    void HandleModifyPasswordResult(int result);

    QWidget* m_pRoot = nullptr;
    QLabel* m_pHeading;
    QLabel* m_pUserTitle;
    QLineEdit* m_pUserName;
    CNewPasswordFields* m_pPasswords;
    CMessageArea* m_pMessage;
    QPushButton* m_pBtnRelogin;
    QPushButton* m_pBtnOk;
    QPushButton* m_pBtnReturn;

    Vicore::CInterfaceSetManager* m_pInterfaceSetManager = nullptr;
    QString m_strServerAddress;
    QString m_strUserName = UserLogical::AdministratorName;
    QString m_strOldPassword;
    int m_iPort = 0;
    /// Not waiting while no change request waits for its answer.
    CAnswerWait m_bRequestDone;
    WyPluginAPI::CObserverRegistration m_registration;
};

} // namespace Corvane
