#include "Corvane/Login/Verification/VerificationCodeForm.h"

#include "Corvane/Login/Verification/VerificationCodeWidget.h"
#include "Corvane/Login/Widgets/FormParts.h"

using namespace WYGUI;

namespace Corvane {

using namespace FormParts;

namespace {

constexpr QMargins PageMargins(32, 20, 32, 20);
constexpr int PageSpacing = 20;

constexpr int MessageIconSize = 16;
constexpr int AlertTipWidth = 380;
constexpr int MailRowHeight = 56;
constexpr int MessageGap = 3;
constexpr QSize SendButtonSize(170, FieldHeight);

VerificationCodeDlg::MessageLine_t CreateMessageLine(QWidget* page, const QString& suffix)
{
    VerificationCodeDlg::MessageLine_t line;
    line.widget = Create(page, "widgetMessage" + suffix);
    // One line high; a longer message makes the page taller.
    line.widget->setMinimumHeight(MessageIconSize);
    line.icon = Create<QLabel>(line.widget, "lbPix" + suffix, {MessageIconSize, MessageIconSize});
    line.text = CreateText(line.widget, "lbmessage" + suffix, "caption");
    Row(line.widget, 4, {line.icon, line.text});
    line.widget->layout()->setAlignment(line.icon, Qt::AlignTop);
    return line;
}

/// A box named for the style sheets, around a title and what it names.
QWidget* Named(const char* name, QWidget* title, QWidget* content)
{
    QWidget* box = Titled(title, content);
    box->setObjectName(name);
    return box;
}

} // namespace

VerificationCodeDlg::VerificationCodeDlg(QWidget* central)
{
    stackedWidget = Create<QStackedWidget>(central, "stackedWidget");
    BuildCodePage();
    BuildQuestionPage();
    BuildEnrolmentPage();

    // The dialog fixes the size of the page area for each page, whatever the other pages would need.
    stackedWidget->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    Column(central, 0, {stackedWidget});
    central->layout()->setAlignment(stackedWidget, Qt::AlignTop | Qt::AlignHCenter);
}

void VerificationCodeDlg::BuildCodePage()
{
    QWidget* page = pageVerification = Create(stackedWidget, "pageVerification");
    widgetAlertTip = Create(page, "widgetAlertTip");
    widgetAlert = Create<WyAlertTip>(widgetAlertTip, "widgetAlert");
    widgetAlert->SetTipType(Severity_e::Info);
    widgetAlert->setMaximumWidth(AlertTipWidth);
    Column(widgetAlertTip, 0, {widgetAlert});

    lbEmail = CreateText(page, "lbEmail", "caption");
    lbEmail->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edtEmailContent = Create<WyLineEdit>(page, "edtEmailContent", {0, FieldHeight});
    edtEmailContent->setReadOnly(true);
    btnVerificationCode = Create<WyPushButton>(page, "btnVerificationCode", SendButtonSize);
    countdown = new CResendCountdown(btnVerificationCode);
    QWidget* mailRow = Row(new QWidget(page), 8, {edtEmailContent, btnVerificationCode});
    mailRow->setMaximumWidth(ColumnWidth);
    widgetEmail = Titled(lbEmail, mailRow);
    widgetEmail->setObjectName("widgetEmail");
    widgetEmail->setFixedHeight(MailRowHeight);

    VerificationCodeLab = Create<WyTitleLabel>(page, "VerificationCodeLab", TitleSize);
    edtVerificationCode = CreateCodeField(page, "edtVerificationCode", UserLogical::VerifyCodeLength);
    edtVerificationCode->setRegExpValidatorUtf16("^[A-Za-z0-9]*$", {});
    message = CreateMessageLine(page, {});
    btnUnableVer = Create<WyTextPushButton>(page, "btnUnableVer", TitleSize);
    widgetUnableVer = Row(Create(page, "widgetUnableVer"), 0, {Stretch, btnUnableVer});

    // The message line sits closer under the field than the page's rows stand apart, so that the page keeps its height.
    QWidget* code = Column(Create(page, "widgetVerCode"), MessageGap,
                           {Titled(VerificationCodeLab, edtVerificationCode), message.widget});
    page->setFocusProxy(edtVerificationCode);
    stackedWidget->addWidget(
        Column(page, PageSpacing, {widgetAlertTip, widgetEmail, code, widgetUnableVer, Stretch}, PageMargins));
}

void VerificationCodeDlg::BuildQuestionPage()
{
    QWidget* page = pageQuestion = Create(stackedWidget, "pageQuestion");
    widgetQuestion = new CAnswerFields(page, "edtAnswer");
    message_2 = CreateMessageLine(page, "_2");
    page->setFocusProxy(widgetQuestion);
    stackedWidget->addWidget(Column(page, PageSpacing, {widgetQuestion, message_2.widget, Stretch}, PageMargins));
}

void VerificationCodeDlg::BuildEnrolmentPage()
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

    auto* line = Create<QFrame>(page, "line", {0, 1});
    QWidget* lineBox = Column(Create(page, "widgetLine", {0, 1}), 0, {line});
    stackedWidget->addWidget(Column(
        page, PageSpacing,
        {Named("widgetTips1", lbStep1, lbTip1), lineBox, Named("widgetTips2", lbStep2, lbTip2),
         Named("widgetSecretKey", lbSecret, lbSecretText), Named("widgetQRCode", lbQRCode, lbQRenCodePix), Stretch},
        PageMargins));
    ApplyInlineLooks(line);
}

/// These captions and the rule keep their own look, whatever the skin gives labels.
void VerificationCodeDlg::ApplyInlineLooks(QFrame* line)
{
    for (QLabel* caption : {lbQRCode, lbEmail, lbSecret})
        caption->setStyleSheet("color: rgba(255,255,255,0.6);font-size:14;");
    for (QLabel* tip : {lbTip1, lbTip2})
        tip->setStyleSheet("color: rgba(255,255,255,0.6);font-size:12;");
    for (QLabel* step : {lbStep1, lbStep2})
        step->setStyleSheet("color: rgba(255,255,255,1);font-size:14;");
    line->setStyleSheet("background-color: rgba(217, 227, 255, 0.16);");
}

void VerificationCodeDlg::RetranslateUi()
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
