#pragma once

#include "api/user/UserManager.h"
#include "facade/OperSequence.h"

#include <QWidget>

#include <memory>

namespace Vicore {
class CInterfaceSetManager;
}
namespace WYGUI {
class WyLineEdit;
}

namespace Corvane {

struct ForgotPasswordForm_t;

/// "someone@example.com" becomes "so***@example.com".
QString MaskEmailAddress(const QString& address);

/// The page of the login dialog on which users who have forgotten their password prove who they are, by a mailed
/// code or by security answers, and set a new one.
class CForgotPasswordWidget : public QWidget, public UserLogical::IUserManagerObserve
{
    Q_OBJECT

public:
    explicit CForgotPasswordWidget(QWidget* parent = nullptr);
    ~CForgotPasswordWidget() override;

    /// Starts again with the account. The page hears of answers from now until UnInit.
    void SetServerInfo(Vicore::CInterfaceSetManager* pManager, const QString& address, const QString& port);
    /// Looks the account up in the background.
    void SetUserName(const QString& name);
    void RefreshLanguage();
    void UnInit();

    void OnNotify(const UserLogical::IUserManagerObserve::Param& param) override;

signals:
    void SignalLogin(QString strUserName, QString strPassword);
    void SignalResetCancel();
    void SignalNotifyUserManagerState(UserLogical::IUserManagerObserve::Param struParam);

protected:
    void showEvent(QShowEvent* event) override;

private:
    UserLogical::IUserManager* UserManager() const;
    void ResetUI();
    void ShowPage(QWidget* page);
    WYGUI::WyLineEdit* HintField() const;
    void ShowHint(const QString& text);
    void ShowError(int code, const QString& fallback);
    void ClearHint();

    // What the user does
    void OnNextStepClicked();
    void UserNextStep();
    void VerifyNextStep();
    void HandleCodeStateResult(bool bCodeSent);
    void PasswordNextStep();
    void OnPageSwitch();
    void OnGetVeritifyCode();
    void OnGotoLogin();

    // What the server answers
    void OnHandleUserManagerState(const UserLogical::IUserManagerObserve::Param& param);
    void HandleForgetPasswordGuide(int result);
    void HandleQueryQuestionResult(int result);
    void EnterVerification();
    void HandleSendCodeResult(int result);
    void HandleCheckCodeResult(int result);
    void HandleAnswerResult(int result);
    void HandleResetResult(int result);

    std::unique_ptr<ForgotPasswordForm_t> m_pForm;
    Vicore::CInterfaceSetManager* m_pInterfaceSetManager = nullptr;
    UserLogical::ServerAddress_t m_server;
    UserLogical::ForgetPasswordGuide_t m_guide;
    std::string m_strLastCodeUser;
    bool m_bByAnswers = false;
    bool m_bCodeSent = false;
    /// The name that the login dialog hands over is looked up without leaving the account page.
    bool m_bStayOnAccount = true;
    Vicore::COperSequence m_operSequence;
    WyPluginAPI::CObserverRegistration m_registration;
};

} // namespace Corvane
