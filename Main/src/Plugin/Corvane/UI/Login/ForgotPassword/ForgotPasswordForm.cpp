#include "Corvane/Login/ForgotPassword/ForgotPasswordForm.h"

#include "Corvane/Login/ForgotPassword/ForgotPasswordWidget.h"
#include "Corvane/Login/Widgets/FormParts.h"

#include <QLayout>

using namespace WYGUI;

namespace Corvane {

using namespace FormParts;

namespace {
constexpr int ButtonBarBottomMargin = 44;
} // namespace

ForgotPasswordForm_t::ForgotPasswordForm_t(QWidget* owner)
{
    stackedWidget = Create<QStackedWidget>(owner, "stackedWidget");
    BuildAccountPage();
    BuildVerificationPage();
    BuildPasswordPage();
    BuildSuccessPage();

    widgetSure = Create(owner, "widgetSure");
    QWidget* wgtButton = Create(widgetSure, "wgtButton", {ColumnWidth, 0});
    nextBtn = Create<WyPushButton>(wgtButton, "nextBtn", MainButtonSize);
    CancelBtn = Create<WySubPushButton>(wgtButton, "CancelBtn", SideButtonSize);
    Row(wgtButton, ButtonSpacing, {nextBtn, CancelBtn});
    Column(widgetSure, 0, {wgtButton}, {0, 0, 0, ButtonBarBottomMargin});

    Centre(owner, Column(new QWidget(owner), 0, {stackedWidget, widgetSure}), {0, 60, 0, 0});
    RetranslateUi();
}

void ForgotPasswordForm_t::BuildAccountPage()
{
    pageUserName = Create(stackedWidget, "pageUserName");
    lbUserNameTitle = CreateHeading(pageUserName, "lbUserNameTitle");
    userNameLab = Create<WyTitleLabel>(pageUserName, "userNameLab", TitleSize);
    UserNameLineEdit = Create<WyLineEdit>(pageUserName, "UserNameLineEdit", FieldSize);
    pageUserName->setFocusProxy(UserNameLineEdit);
    stackedWidget->addWidget(
        Column(pageUserName, FieldSpacing, {lbUserNameTitle, Titled(userNameLab, UserNameLineEdit), Stretch}));
}

void ForgotPasswordForm_t::BuildVerificationPage()
{
    pageVerification = Create(stackedWidget, "pageVerification");
    lbVerificationTitle = CreateHeading(pageVerification, "lbVerificationTitle");

    widgetMode = Create(pageVerification, "widgetMode");
    modeTitle = Create<QLabel>(widgetMode, "label_3");
    modeTitle->setProperty("role", "caption");
    btnSecurity = Create<WyRadioButton>(widgetMode, "btnSecurity");
    btnEmail = Create<WyRadioButton>(widgetMode, "btnEmail");
    Row(widgetMode, 16, {modeTitle, btnSecurity, btnEmail, Stretch});

    widgetQuestion = new CAnswerFields(pageVerification, "EditAnswer");
    BuildEmailArea();
    stackedWidget->addWidget(
        Column(pageVerification, FieldSpacing,
               {lbVerificationTitle, widgetMode, widgetQuestion, widgetEmailVerification, Stretch}));
}

void ForgotPasswordForm_t::BuildEmailArea()
{
    widgetEmailVerification = Create(pageVerification, "widgetEmailVerification");
    widgetDefault = Create<WyAlertTip>(widgetEmailVerification, "widgetDefault");
    widgetDefault->SetTipType(Severity_e::Warning);
    widgetDefault->GetIconLabel()->setObjectName("TipLab");
    widgetDefault->GetIconLabel()->setFixedSize(16, 16);
    widgetDefault->GetTextLabel()->setObjectName("tipTextLab");
    widgetDefault->GetTextLabel()->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    wgtEmail = Create(widgetEmailVerification, "wgtEmail");
    EmailLab = Create<WyTitleLabel>(wgtEmail, "EmailLab", TitleSize);
    EmailLab->SetRequiredVisible(false);
    edtEmailContent = Create<WyLineEdit>(wgtEmail, "edtEmailContent", {0, FieldHeight});
    edtEmailContent->setReadOnly(true);
    VerificationCodeBtn = Create<WyPushButton>(wgtEmail, "VerificationCodeBtn", {170, FieldHeight});
    countdown = new CResendCountdown(VerificationCodeBtn);
    VerificationCodeLab = Create<WyTitleLabel>(wgtEmail, "VerificationCodeLab", TitleSize);
    VerificationCodeLineEdit = CreateCodeField(wgtEmail, "VerificationCodeLineEdit", UserLogical::VerifyCodeLength);
    EmailLab->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    VerificationCodeLab->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    QWidget* addressRow = Row(new QWidget(wgtEmail), 8, {edtEmailContent, VerificationCodeBtn});
    Column(wgtEmail, FieldSpacing,
           {Titled(EmailLab, addressRow), Titled(VerificationCodeLab, VerificationCodeLineEdit)});
    Column(widgetEmailVerification, 0, {widgetDefault, wgtEmail});
}

void ForgotPasswordForm_t::BuildPasswordPage()
{
    pageChangePwd = Create(stackedWidget, "pageChangePwd");
    lbPwdTitle = CreateHeading(pageChangePwd, "lbPwdTitle");
    passwords = new CNewPasswordFields(pageChangePwd, {});
    pageChangePwd->setFocusProxy(passwords);
    stackedWidget->addWidget(Column(pageChangePwd, FieldSpacing, {lbPwdTitle, passwords, Stretch}));
}

void ForgotPasswordForm_t::BuildSuccessPage()
{
    pagePwdSuccess = Create(stackedWidget, "pagePwdSuccess");
    auto* icon = Create<QLabel>(pagePwdSuccess, "SuccessIconLab", {48, 48});
    icon->setScaledContents(true);
    SuccessTextContentLab = CreateHeading(pagePwdSuccess, "SuccessTextContentLab");
    SuccessTextContentLab->setAlignment(Qt::AlignCenter);
    lbSuccessTip = CreateText(pagePwdSuccess, "lbSuccessTip", "caption");
    lbSuccessTip->setAlignment(Qt::AlignCenter);
    btnGotoLogin = Create<WyPushButton>(pagePwdSuccess, "btnGotoLogin", FieldSize);
    pagePwdSuccess->setFocusProxy(btnGotoLogin);

    stackedWidget->addWidget(
        Column(pagePwdSuccess, 12, {Stretch, icon, SuccessTextContentLab, lbSuccessTip, Stretch, btnGotoLogin}));
    pagePwdSuccess->layout()->setAlignment(icon, Qt::AlignHCenter);
}

QString ForgotPasswordForm_t::UserNameLengthHint()
{
    return CForgotPasswordWidget::tr("Username must not exceed %1 characters.").arg(MaxUserNameLength);
}

void ForgotPasswordForm_t::RetranslateUi()
{
    SetTextAndTip(nextBtn, CForgotPasswordWidget::tr("Next Step"));
    CancelBtn->setText(CForgotPasswordWidget::tr("Cancel"));
    CancelBtn->setToolTip(CForgotPasswordWidget::tr("Previous Step"));

    lbUserNameTitle->setText(CForgotPasswordWidget::tr("Enter Account"));
    userNameLab->setText(CForgotPasswordWidget::tr("Account"));
    UserNameLineEdit->setPlaceholderText(CForgotPasswordWidget::tr("Username"));
    UserNameLineEdit->setLimitText(MaxUserNameLength, UserNameLengthHint());

    lbVerificationTitle->setText(CForgotPasswordWidget::tr("Security Verification"));
    modeTitle->setText(CForgotPasswordWidget::tr("Verification Mode"));
    btnSecurity->setText(CForgotPasswordWidget::tr("Security Question"));
    btnEmail->setText(CForgotPasswordWidget::tr("Email"));
    SetTextAndTip(widgetDefault->GetTextLabel(),
                  CForgotPasswordWidget::tr("The user does not exist, or is not currently bound to an email, or has "
                                            "not configured their email server. For details, please contact the "
                                            "administrator."));
    EmailLab->setText(CForgotPasswordWidget::tr("Email Address"));
    countdown->ShowSendText();
    VerificationCodeLab->setText(CForgotPasswordWidget::tr("Verification code"));
    VerificationCodeLineEdit->setRegExpValidatorUtf16("^[A-Za-z0-9]*$",
                                                      CForgotPasswordWidget::tr("Incorrect verification code."));

    lbPwdTitle->setText(CForgotPasswordWidget::tr("Reset Password"));
    passwords->SetTitles(CForgotPasswordWidget::tr("New Password"), CForgotPasswordWidget::tr("Confirm Password"));

    SuccessTextContentLab->setText(CForgotPasswordWidget::tr("Successfully reset the password."));
    lbSuccessTip->setText(CForgotPasswordWidget::tr("You can log in with the new password now."));
    SetTextAndTip(btnGotoLogin, CForgotPasswordWidget::tr("Log In Now"));
}

} // namespace Corvane
