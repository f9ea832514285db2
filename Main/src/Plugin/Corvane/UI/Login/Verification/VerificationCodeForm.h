#pragma once

#include "Corvane/Login/Widgets/AnswerFields.h"
#include "Corvane/Login/Widgets/ResendCountdown.h"
#include "widgets/WyButtons.h"

#include <QStackedWidget>

namespace Corvane {

/// The widgets of the two-factor dialog, each under its object name. The dialog owns them.
struct VerificationCodeDlg
{
    static constexpr int QRCodeSize = 300;

    explicit VerificationCodeDlg(QWidget* central);

    void RetranslateUi();

    QStackedWidget* stackedWidget;

    /// The icon and the text of the line in which a page reports.
    struct MessageLine_t
    {
        QWidget* widget = nullptr;
        QLabel* icon = nullptr;
        QLabel* text = nullptr;
    };

    QWidget* pageVerification;
    QWidget* widgetAlertTip;
    WYGUI::WyAlertTip* widgetAlert;
    QWidget* widgetEmail;
    QLabel* lbEmail;
    WYGUI::WyLineEdit* edtEmailContent;
    WYGUI::WyPushButton* btnVerificationCode;
    CResendCountdown* countdown;
    QLabel* VerificationCodeLab;
    WYGUI::WyLineEdit* edtVerificationCode;
    MessageLine_t message;
    QWidget* widgetUnableVer;
    WYGUI::WyTextPushButton* btnUnableVer;

    QWidget* pageQuestion;
    CAnswerFields* widgetQuestion;
    MessageLine_t message_2;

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
    void ApplyInlineLooks(QFrame* line);
};

} // namespace Corvane
