#include "Corvane/Login/Verification/VerificationCodeForm.h"

#include "Corvane/Login/Verification/VerificationCodeWidget.h"
#include "Corvane/Login/Widgets/FormParts.h"

using namespace WYGUI;

namespace Corvane {

using namespace FormParts;

namespace {

constexpr QMargins PageMargins(32, 20, 32, 0);

WyAlterLabel* CreateMessageLine(QWidget* page, const QString& name)
{
    auto* line = Create<WyAlterLabel>(page, name);
    line->hide();
    return line;
}

} // namespace

VerificationCodeForm_t::VerificationCodeForm_t(QWidget* central)
{
    stackedWidget = Create<QStackedWidget>(central, "stackedWidget");
    BuildCodePage();
    BuildQuestionPage();
    BuildEnrolmentPage();

    // The dialog sets a size for each page, whatever the other pages would need.
    stackedWidget->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    Column(central, 0, {stackedWidget});
}

void VerificationCodeForm_t::BuildCodePage()
{
    QWidget* page = pageVerification = Create(stackedWidget, "pageVerification");
    widgetAlert = Create<WyAlertTip>(page, "widgetAlert");
    widgetAlert->SetTipType(Severity_e::Info);

    lbEmail = CreateText(page, "lbEmail", "caption");
    edtEmailContent = Create<WyLineEdit>(page, "edtEmailContent", {0, FieldHeight});
    edtEmailContent->setReadOnly(true);
    btnVerificationCode = Create<WyPushButton>(page, "btnVerificationCode", {170, FieldHeight});
    countdown = new CResendCountdown(btnVerificationCode);
    widgetEmail = Titled(lbEmail, Row(new QWidget(page), 8, {edtEmailContent, btnVerificationCode}));
    widgetEmail->setObjectName("widgetEmail");

    VerificationCodeLab = Create<WyTitleLabel>(page, "VerificationCodeLab", TitleSize);
    edtVerificationCode = CreateCodeField(page, "edtVerificationCode", UserLogical::VerifyCodeLength);
    lbmessage = CreateMessageLine(page, "lbmessage");
    btnUnableVer = Create<WyTextPushButton>(page, "btnUnableVer", TitleSize);
    widgetUnableVer = Row(Create(page, "widgetUnableVer"), 0, {Stretch, btnUnableVer}, {0, 0, 0, 12});

    QWidget* code = Column(Create(page, "widgetVerCode"), 4, {VerificationCodeLab, edtVerificationCode, lbmessage});
    QWidget* fields = Column(new QWidget(page), 16, {widgetAlert, widgetEmail, code});
    page->setFocusProxy(edtVerificationCode);
    stackedWidget->addWidget(Column(page, 0, {fields, Stretch, widgetUnableVer}, PageMargins));
}

void VerificationCodeForm_t::BuildQuestionPage()
{
    QWidget* page = pageQuestion = Create(stackedWidget, "pageQuestion");
    widgetQuestion = new CAnswerFields(page, "edtAnswer");
    lbmessage_2 = CreateMessageLine(page, "lbmessage_2");
    page->setFocusProxy(widgetQuestion);
    stackedWidget->addWidget(Column(page, 12, {widgetQuestion, lbmessage_2, Stretch}, PageMargins));
}

void VerificationCodeForm_t::BuildEnrolmentPage()
{
    QWidget* page = pageBindAuthenticator = Create(stackedWidget, "pageBindAuthenticator");
    lbStep1 = CreateText(page, "lbStep1", "title");
    lbTip1 = CreateText(page, "lbTip1", "caption");
    lbStep2 = CreateText(page, "lbStep2", "title");
    lbTip2 = CreateText(page, "lbTip2", "caption");
    lbSecret = CreateText(page, "lbSecret", "caption");
    lbSecretText = Create<QLabel>(page, "lbSecretText");
    lbSecretText->setTextFormat(Qt::PlainText);
    lbSecretText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lbQRCode = CreateText(page, "lbQRCode", "caption");
    lbQRenCodePix = Create<QLabel>(page, "lbQRenCodePix");

    stackedWidget->addWidget(
        Column(page, 24,
               {Titled(lbStep1, lbTip1), Create<QFrame>(page, "line", {0, 1}), Titled(lbStep2, lbTip2),
                Titled(lbSecret, lbSecretText), Titled(lbQRCode, lbQRenCodePix), Stretch},
               PageMargins));
}

void VerificationCodeForm_t::RetranslateUi()
{
    lbEmail->setText(VerificationCodeWidget::tr("E-mail Address"));
    countdown->ShowSendText();
    VerificationCodeLab->setText(VerificationCodeWidget::tr("Verification Code"));
    btnUnableVer->setText(VerificationCodeWidget::tr("Unable to Verify"));

    lbStep1->setText(VerificationCodeWidget::tr("Step 1: Install the App"));
    lbTip1->setText(
        VerificationCodeWidget::tr("Install Microsoft Authenticator or Google Authenticator on your phone."));
    lbStep2->setText(VerificationCodeWidget::tr("Step 2: Link the Secret Key"));
    lbTip2->setText(VerificationCodeWidget::tr(
        "Scan the QR code with your authenticator app to link your account, or enter the secret key manually."));
    lbSecret->setText(VerificationCodeWidget::tr("Secret Key"));
    lbQRCode->setText(VerificationCodeWidget::tr("Secret Key QR Code"));
}

} // namespace Corvane
