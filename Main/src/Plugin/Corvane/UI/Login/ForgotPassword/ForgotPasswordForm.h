#pragma once

#include "Corvane/Login/Widgets/AnswerFields.h"
#include "Corvane/Login/Widgets/NewPasswordFields.h"
#include "Corvane/Login/Widgets/ResendCountdown.h"
#include "widgets/WyButtons.h"

#include <QStackedWidget>

namespace Corvane {

/// The widgets of the forgotten-password page, each under its object name. The page owns them.
struct ForgotPasswordForm_t
{
    static constexpr int MaxUserNameLength = 50;

    explicit ForgotPasswordForm_t(QWidget* owner);

    void RetranslateUi();
    static QString UserNameLengthHint();

    QStackedWidget* stackedWidget;
    QWidget* widgetSure;
    WYGUI::WyPushButton* nextBtn;
    WYGUI::WySubPushButton* CancelBtn;

    QWidget* pageUserName;
    QLabel* lbUserNameTitle;
    QLabel* userNameLab;
    WYGUI::WyLineEdit* UserNameLineEdit;

    QWidget* pageVerification;
    QLabel* lbVerificationTitle;
    QWidget* widgetMode;
    QLabel* modeTitle;
    WYGUI::WyRadioButton* btnSecurity;
    WYGUI::WyRadioButton* btnEmail;
    CAnswerFields* widgetQuestion;
    QWidget* widgetEmailVerification;
    WYGUI::WyAlertTip* widgetDefault;
    QWidget* wgtEmail;
    WYGUI::WyTitleLabel* EmailLab;
    WYGUI::WyLineEdit* edtEmailContent;
    WYGUI::WyPushButton* VerificationCodeBtn;
    CResendCountdown* countdown;
    QLabel* VerificationCodeLab;
    WYGUI::WyLineEdit* VerificationCodeLineEdit;

    QWidget* pageChangePwd;
    QLabel* lbPwdTitle;
    CNewPasswordFields* passwords;

    QWidget* pagePwdSuccess;
    QLabel* SuccessTextContentLab;
    QLabel* lbSuccessTip;
    WYGUI::WyPushButton* btnGotoLogin;

private:
    void BuildAccountPage();
    void BuildVerificationPage();
    void BuildEmailArea();
    void BuildPasswordPage();
    void BuildSuccessPage();
};

} // namespace Corvane
