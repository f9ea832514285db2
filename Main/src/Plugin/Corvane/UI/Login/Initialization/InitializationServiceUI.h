#pragma once

#include "Corvane/Login/Widgets/AnswerWait.h"
#include "api/user/UserManager.h"
#include "facade/OperSequence.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QStackedWidget;

namespace Vicore {
class CInterfaceSetManager;
}
namespace WYGUI {
class WyLineEdit;
class WyTitleLabel;
} // namespace WYGUI

namespace Corvane {

class CMessageArea;
class CNewPasswordFields;
class CQuestionChooser;

/// The page of the login dialog that gives a new server its administrator: password, security questions, e-mail.
class CInitializationServiceUI : public QWidget, public UserLogical::IUserManagerObserve
{
    Q_OBJECT

public:
    explicit CInitializationServiceUI(QWidget* parent = nullptr);

    /// The widget in which the password page shows its field hints; the other pages use this widget itself.
    void SetHintParent(QWidget* pParent);
    void SetInterfaceSetManager(Vicore::CInterfaceSetManager* pManager);
    void UnInit();

    /// Starts again with the password.
    void SetServerInfo(const QString& address, int port);
    /// Puts the keyboard focus into the first field of the step shown.
    void FocusCurrentStep();
    void RefreshLanguage();

    void OnNotify(const UserLogical::IUserManagerObserve::Param& param) override;

signals:
    void SignalNextBtnClicked();
    /// `bInitPage` is false when the user has stepped back out of this page.
    void SignalPreBtnClicked(bool bInitPage);
    void SingalInitFinished(QString strUser, QString strPwd);
    void SignalInitCancel();

    void SignalShowNotify();
    void SignalNotifyUserManagerState(UserLogical::IUserManagerObserve::Param struParam);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    static constexpr int MaxEmailLength = 50;

    /// In the order of the stacked pages.
    enum Step_e { PasswordStep, QuestionStep, EmailStep };

    // The form (InitializationServiceForm.cpp)
    void BuildForm();
    void BuildPasswordPage();
    void BuildQuestionPage();
    void BuildEmailPage();
    void RetranslateUi();

    // Steps
    void ResetUI(bool bPwdPage);
    void ShowStep(Step_e step);
    void OnBtnNextClicked();
    void OnBtnBackClicked();
    void OnBtnOkClicked();
    void CheckPasswordPage();
    void CheckQuestionPage();
    bool CheckEmail();
    QString EmailLengthHint() const;
    QString EmailCharacterHint() const;

    // Answers
    void WaitForResult();
    void OnShowNotify();
    void OnHandleUserManagerState(const UserLogical::IUserManagerObserve::Param& param);
    void HandleQuerySecurityResult(int result);
    void HandleInitResult(int result);
    void HandleTimeout();

    QWidget* m_pMiddle;
    QStackedWidget* m_pPages;
    CMessageArea* m_pMessage;
    QPushButton* m_pBtnOk;
    QPushButton* m_pBtnNext;
    QPushButton* m_pBtnBack;

    QLabel* m_pPasswordHeading;
    QLabel* m_pPasswordTip;
    WYGUI::WyTitleLabel* m_pUserTitle;
    CNewPasswordFields* m_pPasswords;

    QLabel* m_pQuestionHeading;
    QLabel* m_pQuestionTip;
    CQuestionChooser* m_pQuestions;

    QLabel* m_pEmailHeading;
    QLabel* m_pEmailTip;
    WYGUI::WyTitleLabel* m_pEmailTitle;
    WYGUI::WyLineEdit* m_pEmail;

    Vicore::CInterfaceSetManager* m_pInterfaceSetManager = nullptr;
    UserLogical::ServerAddress_t m_server;
    QString m_strPassword;
    bool m_bFailed = false; ///< after a time-out: "Return" then gives the initialisation up
    Vicore::COperSequence m_operSequence;
    CAnswerWait m_wait;
    WyPluginAPI::CObserverRegistration m_registration;
};

} // namespace Corvane
