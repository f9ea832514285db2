#include "Corvane/Login/LoginUI/LoginForm.h"

#include "Corvane/Login/Widgets/FormParts.h"
#include "api/user/PasswordRules.h"
#include "widgets/Skin.h"

#include <QCoreApplication>
#include <QLayout>
#include <QRegExpValidator>

using namespace WYGUI;

namespace Corvane {

using namespace FormParts;

namespace {

constexpr QSize DialogSize(800, 500);
constexpr QMargins ContentMargins(0, 84, 0, 64);
constexpr QMargins ContentMarginsWithCode(0, 58, 0, 38);
constexpr int RowSpacing = 12;

constexpr int CertificateAreaHeight = 20;
constexpr int ExpandedCertificateAreaHeight = 64;

constexpr int MaxServerRows = 9;
constexpr int MaxUserNameLength = 50;
constexpr int GraphicCodeLength = 4;
constexpr auto HostNamePattern = R"(^[a-zA-Z0-9\.][a-zA-Z0-9\.-]{0,61}[a-zA-Z0-9\.]$)";
constexpr auto PortPattern = R"(([1-9]\d{0,3}|[1-5]\d{4}|6[0-4]\d{3}|65[0-4]\d{2}|655[0-2]\d|6553[0-5]))";

constexpr int IconSize = 20;
constexpr int IconLeft = 8;
/// The text begins beyond the icon and ends short of the field's right edge.
constexpr QMargins FieldTextMargins(36, 0, 20, 0);
constexpr QMargins AddressTextMargins(28, 0, 20, 0);

/// The icon stands inside the field, vertically centred; the fields' own padding is left to the text margins.
NoticeFrame* AddIcon(QLineEdit* edit, const char* name, QPoint position, QMargins textMargins)
{
    auto* icon = Create<NoticeFrame>(edit, name);
    icon->move(position);
    edit->setTextMargins(textMargins);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    edit->setAcceptDrops(false);
    return icon;
}

NoticeFrame* AddIcon(QLineEdit* edit, const char* name)
{
    return AddIcon(edit, name, {IconLeft, (edit->height() - IconSize) / 2}, FieldTextMargins);
}

} // namespace

LoginForm_t::LoginForm_t(QWidget* dialog)
{
    dialog->setFixedSize(DialogSize);
    wgtBackground = Create(dialog, "wgtBackground", DialogSize);
    wgtBackUI = Create(wgtBackground, "wgtBackUI", DialogSize);

    // The pages slide in from beneath the left column.
    BuildPages();
    BuildLeftColumn();
    BuildCorner();

    const QWidgetList tabOrder = {wgtMode,     cbxServerIP,   leServerPort, leUserName,      leUserPwd,
                                  leVerCode,   cbMemorizePwd, cbAutoLogin,  m_pBtnForgetPwd, chNotShowAgain,
                                  btnContinue, btnCancel,     btnLogin};
    for (int i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);

    ShowVerification(false);
    ExpandCertificateArea(false);
    RetranslateUi();
}

void LoginForm_t::BuildLeftColumn()
{
    QWidget* left = Create(wgtBackUI, "wgtLeft", {LeftColumnWidth, DialogSize.height()});
    logoLabel = Create<QLabel>(left, "logoLabel", {180, 96});
    logoLabel->move((LeftColumnWidth - logoLabel->width()) / 2, ContentMargins.top());
    BuildCertificateArea(left);
}

void LoginForm_t::BuildCertificateArea(QWidget* parent)
{
    wgtCA = Create(parent, "wgtCA", {LeftColumnWidth, 0});
    btnArrow = Create<WyGhostButton>(wgtCA, "btnArrow", {LeftColumnWidth, CertificateAreaHeight});
    btnArrow->setCheckable(true);
    btnArrow->SetNoCheckedStyle();
    btnArrow->SetBackgroundImage(RMX::IconPath("16_control_up.svg"));
    btnArrow->SetBackgroundCheckedImage(RMX::IconPath("16_control_down.svg"));

    cbCAEnable = Create<WyCheckBox>(wgtCA, "cbCAEnable", TitleSize);
    btnUploadCert = Create<WyTextPushButton>(wgtCA, "btnUploadCert", TitleSize);
    QWidget* uploadRow = Row(new QWidget(wgtCA), 0, {btnUploadCert, Stretch}, {20, 0, 0, 0});
    wgtCheckBox = Column(Create(wgtCA, "wgtCheckBox"), 0, {cbCAEnable, uploadRow}, {12, 0, 0, 4});
    Column(wgtCA, 0, {btnArrow, wgtCheckBox});
}

void LoginForm_t::BuildCorner()
{
    QWidget* corner = Create(wgtBackUI, "wgtLan", {156, 24});
    cbLanguage = Create<WyComboBox>(corner, "cbLanguage", {120, 24});
    btnQuit = Create<WyGhostButton>(corner, "btnQuit", {24, 24});
    btnQuit->setFocusPolicy(Qt::NoFocus);
    btnQuit->SetBackgroundImage(RMX::IconPath("16_navi_close.svg"));
    Row(corner, 12, {Stretch, cbLanguage, btnQuit})->move(DialogSize.width() - corner->width() - 12, 12);
}

void LoginForm_t::BuildPages()
{
    wgtAnimation = Create(wgtBackUI, "wgtAnimation");
    wgtAnimation->setGeometry(LeftColumnWidth, 0, DialogSize.width() - LeftColumnWidth, DialogSize.height());
    stackedWidget = Create<QStackedWidget>(wgtAnimation, "stackedWidget");
    Column(wgtAnimation, 0, {stackedWidget});

    pageInit = Create(stackedWidget, "pageInit");
    m_pInitService = new CInitializationServiceUI(pageInit);
    stackedWidget->addWidget(Column(pageInit, 0, {m_pInitService}));

    pageLogin = Create(stackedWidget, "pageLogin");
    BuildLoginPage();
    stackedWidget->addWidget(pageLogin);

    pageForgotPassword = Create(stackedWidget, "pageForgotPassword");
    wgtForgotPassword = new CForgotPasswordWidget(pageForgotPassword);
    stackedWidget->addWidget(Column(pageForgotPassword, 0, {wgtForgotPassword}));

    pageResetPwd = Create(stackedWidget, "pageResetPwd");
    wgtResetPwd = new CResetPasswordWidget(pageResetPwd);
    stackedWidget->addWidget(Column(pageResetPwd, 0, {wgtResetPwd}));
}

void LoginForm_t::BuildLoginPage()
{
    wgtMode = Create<WyTitleTabBar>(pageLogin, "wgtMode", FieldSize);
    wgtMode->SetIsLogin(true);
    wgtMode->SetTabSpace(20);
    wgtMode->addTab({});
    wgtMode->addTab({});

    QWidget* serverRow = BuildServerRow();
    BuildAccountFields();
    BuildVerificationRow();
    BuildMessageArea();
    btnLogin = Create<WyPushButton>(pageLogin, "btnLogin", FieldSize);
    // A click on Log In leaves the address field, so that a server met for the first time is asked whether it is set
    // up yet, and a new one leads to its first-start page.
    btnLogin->setFocusPolicy(Qt::StrongFocus);

    QWidget* fields = Column(new QWidget(pageLogin), FieldSpacing,
                             {wgtMode, serverRow, leUserName, leUserPwd, wgtVerification, BuildOptions()});
    Centre(pageLogin, Column(new QWidget(pageLogin), 8, {fields, Stretch, msgWidget, btnLogin}));
}

QWidget* LoginForm_t::BuildServerRow()
{
    cbxServerIP = new CServerIPComboBox(pageLogin);
    cbxServerIP->setObjectName("cbxServerIP");
    cbxServerIP->setFixedSize(220, FieldHeight);
    cbxServerIP->setMaxVisibleItems(MaxServerRows);
    cbxServerIP->setContextMenuPolicy(Qt::NoContextMenu);
    cbxServerIP->setValidator(new QRegExpValidator(QRegExp(HostNamePattern), cbxServerIP));
    AddIcon(cbxServerIP->lineEdit(), "LAB_ADDRESS", {0, (cbxServerIP->height() - IconSize) / 2 - 2},
            AddressTextMargins);

    leServerPort = Create<WyLineEdit>(pageLogin, "leServerPort", {148, FieldHeight});
    leServerPort->setValidator(new QRegExpValidator(QRegExp(PortPattern), leServerPort));
    AddIcon(leServerPort, "frPort");
    return Row(new QWidget(pageLogin), RowSpacing, {cbxServerIP, leServerPort});
}

void LoginForm_t::BuildAccountFields()
{
    leUserName = Create<WyLineEdit>(pageLogin, "leUserName", FieldSize);
    leUserName->setMaxLength(MaxUserNameLength);
    userIcon = AddIcon(leUserName, "LAB_USER");

    // No button reveals this password: it may be a remembered one.
    leUserPwd = Create<WyLineEdit>(pageLogin, "leUserPwd", FieldSize);
    leUserPwd->setEchoMode(QLineEdit::Password);
    leUserPwd->setMaxLength(UserLogical::MaxPasswordLength);
    leUserPwd->setAttribute(Qt::WA_InputMethodEnabled, false);
    passwordIcon = AddIcon(leUserPwd, "LAB_PASSWORD");
}

void LoginForm_t::BuildVerificationRow()
{
    wgtVerification = Create(pageLogin, "wgtVerification", FieldSize);
    leVerCode = CreateCodeField(wgtVerification, "leVerCode", GraphicCodeLength);
    verificationIcon = AddIcon(leVerCode, "LAB_VERIFICATION");

    stackedImage = Create<QStackedWidget>(wgtVerification, "stackedImage", {120, FieldHeight});
    labCodeImage = Create<VerCodeLabel>(stackedImage, "labCodeImage");
    labCodeImage->setScaledContents(true);
    labCodeImage->setCursor(Qt::PointingHandCursor);
    btnCodeImage = Create<WyIconPushButton>(stackedImage, "btnCodeImage");
    btnCodeImage->SetBackgroundImage(RMX::IconPath("16_input_refresh.svg"));
    stackedImage->addWidget(labCodeImage);
    stackedImage->addWidget(btnCodeImage);
    Row(wgtVerification, RowSpacing, {leVerCode, stackedImage});
}

QWidget* LoginForm_t::BuildOptions()
{
    QWidget* options = new QWidget(pageLogin);
    cbMemorizePwd = Create<WyCheckBox>(options, "cbMemorizePwd", TitleSize);
    cbAutoLogin = Create<WyCheckBox>(options, "cbAutoLogin", TitleSize);
    m_pBtnForgetPwd = Create<WyTextPushButton>(options, "m_pBtnForgetPwd", TitleSize);
    for (QWidget* option : QWidgetList{cbMemorizePwd, cbAutoLogin, m_pBtnForgetPwd})
        option->setFocusPolicy(Qt::TabFocus);
    return Row(options, RowSpacing, {cbMemorizePwd, cbAutoLogin, Stretch, m_pBtnForgetPwd});
}

void LoginForm_t::BuildMessageArea()
{
    constexpr QSize PromptSize(0, 24);
    msgWidget = new CMessageArea(pageLogin);
    chNotShowAgain = Create<WyCheckBox>(msgWidget, "chNotShowAgain", PromptSize);
    btnContinue = Create<WySubPushButton>(msgWidget, "btnContinue", PromptSize);
    btnCancel = Create<WySubPushButton>(msgWidget, "btnCancel", PromptSize);
    for (QWidget* button : QWidgetList{chNotShowAgain, btnContinue, btnCancel})
        msgWidget->AddButton(button);
}

void LoginForm_t::RetranslateUi()
{
    wgtMode->setTabText(0, QCoreApplication::translate("CLoginUI", "Normal User"));
    wgtMode->setTabText(1, QCoreApplication::translate("CLoginUI", "Domain User"));
    wgtMode->setCurrentIndex(0);

    cbxServerIP->lineEdit()->setPlaceholderText(QCoreApplication::translate("CLoginUI", "Server Address"));
    leServerPort->setPlaceholderText(QCoreApplication::translate("CLoginUI", "Port No."));
    leUserName->setPlaceholderText(QCoreApplication::translate("CLoginUI", "Username"));
    leUserPwd->setPlaceholderText(QCoreApplication::translate("CLoginUI", "Password"));
    leVerCode->setPlaceholderText(QCoreApplication::translate("CLoginUI", "Verification code"));
    labCodeImage->setToolTip(QCoreApplication::translate("CLoginUI", "Click to refresh the verification code."));
    SetTextAndTip(btnCodeImage, QCoreApplication::translate("CLoginUI", "Get Again"));

    cbMemorizePwd->setText(QCoreApplication::translate("CLoginUI", "Remember Password"));
    cbAutoLogin->setText(QCoreApplication::translate("CLoginUI", "Auto Login"));
    m_pBtnForgetPwd->setText(ForgotPasswordText());
    btnLogin->setText(QCoreApplication::translate("CLoginUI", "Log In"));

    SetTextAndTip(cbCAEnable, QCoreApplication::translate("CLoginUI", "CA Certificate Authentication"));
    btnArrow->setToolTip(cbCAEnable->text());
    SetTextAndTip(btnUploadCert, QCoreApplication::translate("CLoginUI", "Upload"));
}

QString LoginForm_t::ForgotPasswordText()
{
    return QCoreApplication::translate("CLoginUI", "Forgot password?");
}

void LoginForm_t::RemoveDomainTab()
{
    wgtMode->removeTab(1);
}

void LoginForm_t::ShowVerification(bool show)
{
    if (!show)
        leVerCode->clear();
    wgtVerification->setVisible(show);
    pageLogin->layout()->setContentsMargins(show ? ContentMarginsWithCode : ContentMargins);
}

void LoginForm_t::ShowNotShowAgain(bool show)
{
    // What the icon, the box's own mark and the gaps take of the message area's width
    constexpr int Reserved = 72;
    const int room = ColumnWidth - Reserved - btnContinue->sizeHint().width() - btnCancel->sizeHint().width();
    const QString text = QCoreApplication::translate("CLoginUI", "Don't show again");
    chNotShowAgain->setText(chNotShowAgain->fontMetrics().elidedText(text, Qt::ElideRight, room));
    chNotShowAgain->setToolTip(text);
    chNotShowAgain->setVisible(show);
}

void LoginForm_t::ApplyLogoStyle()
{
    logoLabel->setStyleSheet(QStringLiteral("QLabel{background-image:url(%1);background-repeat:none;}")
                                 .arg(RMX::IconPath("login_logo.png")));
}

void LoginForm_t::ExpandCertificateArea(bool expand)
{
    wgtCheckBox->setVisible(expand);
    wgtCA->setFixedHeight(expand ? ExpandedCertificateAreaHeight : CertificateAreaHeight);
    wgtCA->move(0, DialogSize.height() - wgtCA->height());
}

} // namespace Corvane
