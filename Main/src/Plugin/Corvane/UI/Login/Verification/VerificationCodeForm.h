#pragma once

#include "Corvane/Login/Widgets/AnswerFields.h"
#include "Corvane/Login/Widgets/ResendCountdown.h"
#include "widgets/WyButtons.h"

#include <QStackedWidget>

namespace Corvane {

/// The widgets of the two-factor dialog, each under its object name. The dialog owns them.
struct VerificationCodeForm_t
{
    static constexpr int QRCodeSize = 300;

    explicit VerificationCodeForm_t(QWidget* central);

    void RetranslateUi();

    QStackedWidget* stackedWidget;

    QWidget* pageVerification;
    WYGUI::WyAlertTip* widgetAlert;
    QWidget* widgetEmail;
    QLabel* lbEmail;
    WYGUI::WyLineEdit* edtEmailContent;
    WYGUI::WyPushButton* btnVerificationCode;
    CResendCountdown* countdown;
    QLabel* VerificationCodeLab;
    WYGUI::WyLineEdit* edtVerificationCode;
    WYGUI::WyAlterLabel* lbmessage;
    QWidget* widgetUnableVer;
    WYGUI::WyTextPushButton* btnUnableVer;

    QWidget* pageQuestion;
    CAnswerFields* widgetQuestion;
    WYGUI::WyAlterLabel* lbmessage_2;

    QWidget* pageBindAuthenticator;
    QLabel* lbStep1;
    QLabel* lbTip1;
    QLabel* lbStep2;
    QLabel* lbTip2;
    QLabel* lbSecret;
    QLabel* lbSecretText;
    QLabel* lbQRCode;
    QLabel* lbQRenCodePix;

private:
    void BuildCodePage();
    void BuildQuestionPage();
    void BuildEnrolmentPage();
};

} // namespace Corvane
