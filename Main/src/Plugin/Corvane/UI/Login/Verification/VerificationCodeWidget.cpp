#include "Corvane/Login/Verification/VerificationCodeWidget.h"

#include "Corvane/Login/LoginErrorText.h"
#include "Corvane/Login/Verification/QRCode.h"
#include "Corvane/Login/Verification/VerificationCodeForm.h"
#include "Corvane/Login/Widgets/FormParts.h"
#include "api/ResultCode.h"
#include "base/Log.h"
#include "facade/ErrorCode.h"
#include "facade/UserAccess.h"
#include "widgets/Skin.h"
#include "widgets/WyMessageBox.h"

#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <algorithm>

using namespace UserLogical;
using Vicore::CErrorCode;

namespace Corvane {

namespace {

/// The fixed sizes of a page: the page area, and the dialog around it.
struct PageSizes_t
{
    QSize page;
    QSize dialog;

    PageSizes_t operator+(QSize extra) const { return {page + extra, dialog + extra}; }
};

constexpr PageSizes_t MailPageSizes{{444, 191}, {444, 300}};
constexpr PageSizes_t AuthenticatorPageSizes{{444, 199}, {444, 308}};
constexpr QSize UnableToVerifyRow(0, 40);
constexpr PageSizes_t QuestionPageSizes{{444, 307}, {444, 416}};
constexpr PageSizes_t EnrolmentPageSizes{{364, 602}, {364, 740}};

void SetMessageLine(const VerificationCodeDlg::MessageLine_t& line, bool bShow, const QString& text)
{
    line.icon->setStyleSheet(bShow ? "image: url(:/Icon/20_alert_error.svg);background:transparent" : "");
    FormParts::SetTextAndTip(line.text, bShow ? text : QString());
    line.text->setStyleSheet(bShow ? "color: rgba(236, 111, 115, 1);" : "");
}

} // namespace

VerificationCodeWidget::VerificationCodeWidget(QWidget* parent)
    : WyCustomDialog(OkCancel, parent), m_pForm(std::make_unique<VerificationCodeDlg>(GetCentralWidget()))
{
    RetranslateUi();

    const VerificationCodeDlg& form = *m_pForm;
    connect(form.btnVerificationCode, &QPushButton::clicked, this, &VerificationCodeWidget::OnSendVerifyCodeClicked);
    connect(form.btnUnableVer, &QPushButton::clicked, this, &VerificationCodeWidget::ShowTwoFactorPage);
    connect(form.edtVerificationCode, &QLineEdit::textChanged, this, &VerificationCodeWidget::OnVerifyCodeTextChanged);
    connect(form.edtVerificationCode, &WYGUI::WyLineEdit::SignalClearBtnClicked, this,
            &VerificationCodeWidget::OnVerifyCodeTextChanged);
    connect(this, &WyCustomDialog::SignalOkButtonClicked, this, &VerificationCodeWidget::OnOkClicked);
    connect(this, &WyCustomDialog::SignalCancelButtonClicked, this, &VerificationCodeWidget::OnCloseBtmClicked);

    qRegisterMetaType<IUserManagerObserve::Param>();
    qRegisterMetaType<ILoginManagerObserver::Param>();
    connect(this, &VerificationCodeWidget::SignalNotifyUserManagerState, this,
            &VerificationCodeWidget::OnHandleUserManagerState, Qt::QueuedConnection);
    connect(this, &VerificationCodeWidget::SignalNotifyLoginManagerState, this,
            &VerificationCodeWidget::OnHandleLoginManagerState, Qt::QueuedConnection);

    for (QWidget* page : {form.pageVerification, form.pageQuestion, form.pageBindAuthenticator})
        page->installEventFilter(this);

    setWindowModality(Qt::ApplicationModal);
    activateWindow();
    setObjectName("CVerificationCodeWidget");
    RMX::ApplyStyleSheet(this, "Corvane");
}

VerificationCodeWidget::~VerificationCodeWidget() = default;

void VerificationCodeWidget::Init(Vicore::CInterfaceSetManager* pManager)
{
    if (m_pInterfaceSetManager)
        return;
    m_pInterfaceSetManager = pManager;
    m_registration.AttachObserver(UserManager(), this);
    m_registration.AttachObserver(Vicore::GetLoginManager(pManager), this);
}

void VerificationCodeWidget::UnInit()
{
    m_pForm->countdown->Halt();
    m_registration.DetachObservers();
    m_pInterfaceSetManager = nullptr;
}

IUserManager* VerificationCodeWidget::UserManager() const
{
    return Vicore::GetUserManager(m_pInterfaceSetManager);
}

ServerAddress_t VerificationCodeWidget::Server() const
{
    return {m_strServerAddress.toStdString(), m_iPort};
}

void VerificationCodeWidget::OnNotify(const IUserManagerObserve::Param& param)
{
    emit SignalNotifyUserManagerState(param);
}

void VerificationCodeWidget::OnNotify(const ILoginManagerObserver::Param& param)
{
    emit SignalNotifyLoginManagerState(param);
}

// Pages

void VerificationCodeWidget::SetVerifyMode(const QString& userName, const QString& serverAddress, int port,
                                           int verifyMode, bool bMainLogin)
{
    m_strUserName = userName;
    m_strServerAddress = serverAddress;
    m_iPort = port;
    m_iVerifyMode = verifyMode;
    m_bMainLogin = bMainLogin;
    ShowCodePage();
}

void VerificationCodeWidget::SetUserName(const QString& mailAddress)
{
    FormParts::SetTextAndTip(m_pForm->edtEmailContent, mailAddress);
}

void VerificationCodeWidget::ShowCodePage()
{
    const VerificationCodeDlg& form = *m_pForm;
    const bool byMail = m_iVerifyMode == VerifyByMail;
    const bool offersQuestions = m_bAllowQuestion && m_strUserName == AdministratorName;
    if (m_iVerifyMode == VerifyByAuthenticator)
        form.widgetAlert->SetTipContent(tr("Use the Google or Microsoft authenticator to get a verification code."));
    form.widgetAlertTip->setVisible(!byMail);
    form.widgetEmail->setVisible(byMail);
    form.widgetUnableVer->setVisible(offersQuestions);

    // The secret key is on the screen no longer than it must be.
    form.lbSecretText->clear();
    form.lbQRenCodePix->clear();
    form.lbQRenCodePix->setFixedSize(0, 0);

    const PageSizes_t sizes =
        (byMail ? MailPageSizes : AuthenticatorPageSizes) + (offersQuestions ? UnableToVerifyRow : QSize(0, 0));
    ShowPage(form.pageVerification, tr("Two-Factor Authentication"), sizes.page, sizes.dialog);
}

void VerificationCodeWidget::SetBindSecretKey(const QString& secretKey, const QString& enrolmentAddress)
{
    constexpr int Size = VerificationCodeDlg::QRCodeSize;
    const QString address =
        enrolmentAddress.isEmpty() ? MakeEnrolmentAddress(m_strUserName, secretKey) : enrolmentAddress;
    m_pForm->lbSecretText->setText(secretKey);
    m_pForm->lbQRenCodePix->setFixedSize(Size, Size);
    m_pForm->lbQRenCodePix->setPixmap(CreateQRCodePixmap(address, Size));
    ShowPage(m_pForm->pageBindAuthenticator, tr("Bind Authenticator Secret Key"), EnrolmentPageSizes.page,
             EnrolmentPageSizes.dialog);
}

void VerificationCodeWidget::ShowTwoFactorPage()
{
    ShowPage(m_pForm->pageQuestion, tr("Two-Factor Authentication"), QuestionPageSizes.page, QuestionPageSizes.dialog);
    if (!UserManager())
        return;
    m_struGuide.strUserName = m_strUserName.toStdString();
    if (!m_struGuide.strUserName.empty())
        UserManager()->RequestForgetPasswordGuide(Server(), m_struGuide.strUserName);
}

void VerificationCodeWidget::ShowPage(QWidget* page, const QString& title, QSize pageSize, QSize dialogSize)
{
    SetTitle(title);
    SetTitleTip(title);
    m_pForm->stackedWidget->setCurrentWidget(page);
    (page->focusProxy() ? page : GetButton(Ok))->setFocus();

    m_pageSize = pageSize;
    m_dialogSize = dialogSize;
    FitPage();
    CentreOverOwner();
}

/// A message longer than a line makes the page area and the dialog taller by what it needs, rather than being cut off.
/// A page learns what its rows need only once their own layouts have run, so this runs again at each of its layout
/// requests.
void VerificationCodeWidget::FitPage()
{
    const QLayout* layout = m_pForm->stackedWidget->currentWidget()->layout();
    const int need = layout->hasHeightForWidth() ? layout->totalHeightForWidth(m_pageSize.width())
                                                 : layout->totalMinimumSize().height();
    const QSize extra(0, std::max(0, need - m_pageSize.height()));
    m_pForm->stackedWidget->setFixedSize(m_pageSize + extra);
    setFixedSize(m_dialogSize + extra);
}

/// The enrolment page is taller than the login dialog, so the screen's edges count too.
void VerificationCodeWidget::CentreOverOwner()
{
    const QWidget* owner = parentWidget() ? parentWidget()->window() : this;
    const QRect desktop = owner->screen()->availableGeometry();
    move(PlaceDialogOnScreen(owner != this && owner->isVisible() ? owner->geometry() : desktop, desktop, size()));
}

QPoint PlaceDialogOnScreen(const QRect& owner, const QRect& screen, const QSize& size)
{
    static constexpr int EdgeMargin = 40;
    const auto place = [](int ownerStart, int ownerLength, int screenStart, int screenLength, int length) {
        const int margin = std::clamp((screenLength - length) / 2, 0, EdgeMargin);
        const int centred = ownerStart + (ownerLength - length) / 2;
        const int first = screenStart + margin;
        return std::clamp(centred, first, std::max(first, screenStart + screenLength - length - margin));
    };
    return {place(owner.left(), owner.width(), screen.left(), screen.width(), size.width()),
            place(owner.top(), owner.height(), screen.top(), screen.height(), size.height())};
}

void VerificationCodeWidget::ResetUI()
{
    const VerificationCodeDlg& form = *m_pForm;
    form.widgetQuestion->ClearAnswers();
    form.widgetQuestion->SetQuestions({});
    form.edtEmailContent->clear();
    form.edtVerificationCode->clear();
    form.edtVerificationCode->hideErrorHint();
    SetButtonEnable(Ok, true);
    ShowCodePage();
    // The question page's line too, so that a later visit does not find an old refusal there.
    SetMessageLine(form.message, false, {});
    SetMessageLine(form.message_2, false, {});
}

void VerificationCodeWidget::RetranslateUi()
{
    m_pForm->RetranslateUi();
    SetButtonText(Ok, tr("OK"));
    SetButtonText(Cancel, tr("Cancel"));
    ResetUI();
}

bool VerificationCodeWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest && watched == m_pForm->stackedWidget->currentWidget())
        FitPage();
    return WyCustomDialog::eventFilter(watched, event);
}

void VerificationCodeWidget::showEvent(QShowEvent* event)
{
    setObjectName("CVerificationCodeWidget");
    RMX::ApplyStyleSheet(this, "Corvane");
    // Owners may have cleared m_bAllowQuestion after SetVerifyMode.
    if (m_pForm->stackedWidget->currentWidget() == m_pForm->pageVerification)
        ShowCodePage();
    WyCustomDialog::showEvent(event);
}

void VerificationCodeWidget::hideEvent(QHideEvent* event)
{
    // Not when the window is only minimised, as it may be while the user looks for the mail.
    if (!event->spontaneous())
        ResetUI();
    WyCustomDialog::hideEvent(event);
}

void VerificationCodeWidget::OnCloseBtmClicked()
{
    ResetUI();
    emit SignalClose();
    reject();
}

void VerificationCodeWidget::OnVerifyCodeTextChanged()
{
    ShowMessageTip(false, {});
    m_pForm->edtVerificationCode->hideErrorHint();
}

/// The line of the page on screen; the enrolment page has none.
void VerificationCodeWidget::ShowMessageTip(bool bShow, const QString& text)
{
    const VerificationCodeDlg& form = *m_pForm;
    const QWidget* page = form.stackedWidget->currentWidget();
    if (page == form.pageBindAuthenticator)
        return;
    SetMessageLine(page == form.pageQuestion ? form.message_2 : form.message, bShow, text);
}

void VerificationCodeWidget::CloseWithMessage(const QString& text)
{
    using WYGUI::WyMessageBox;
    const QPointer<VerificationCodeWidget> self(this);
    WyMessageBox::ShowInformation(this, WyMessageBox::Icon_e::Warning, QObject::tr("Prompt Message"), text,
                                  WyMessageBox::OkCancel);
    if (self)
        OnCloseBtmClicked();
}

QString VerificationCodeWidget::MailUnavailableText()
{
    return tr("Unable to verify the email. The email server is not configured, or the user has not set up an email "
              "address.");
}

QString VerificationCodeWidget::TimedOutText()
{
    return tr("Timed out performing authentication. Please log in again to authenticate.");
}

// What the user does

void VerificationCodeWidget::OnSendVerifyCodeClicked()
{
    if (!UserManager())
        return;

    m_pForm->countdown->Start();
    m_pForm->edtVerificationCode->setFocus();
    if (m_bMainLogin)
        UserManager()->SendVerifyCodeByMail(UserManager()->GetSessionId());
    else
        emit SignSendVerifyCodeByMail();
}

void VerificationCodeWidget::OnOkClicked()
{
    if (!UserManager())
        return;

    const VerificationCodeDlg& form = *m_pForm;
    const QWidget* page = form.stackedWidget->currentWidget();
    if (page == form.pageBindAuthenticator)
        ShowCodePage();
    else if (page == form.pageQuestion && form.widgetQuestion->Check())
        SendAnswer({{}, form.widgetQuestion->Answers(), VerifyByAnswers, m_bMainLogin, false});
    else if (page == form.pageVerification && CheckCode())
        SendAnswer({form.edtVerificationCode->text().toStdString(), {}, m_iVerifyMode, m_bMainLogin, m_bReLogin});
}

bool VerificationCodeWidget::CheckCode()
{
    WYGUI::WyLineEdit* field = m_pForm->edtVerificationCode;
    if (field->text().isEmpty())
        return FormParts::Refuse(field, tr("Please enter the verification code."));
    if (field->text().size() != VerifyCodeLength || !field->hasAcceptableInput())
        return FormParts::Refuse(field, tr("The verification code must contain %1 numbers.").arg(VerifyCodeLength));
    return true;
}

void VerificationCodeWidget::SendAnswer(const VerifyLoginInfo& answer)
{
    const auto pLoginManager = UserManager()->GetLoginManager();
    if (m_bMainLogin && !pLoginManager)
        return;

    m_pForm->stackedWidget->currentWidget()->setFocus();
    SetButtonEnable(Ok, false);
    if (m_bMainLogin)
        pLoginManager->LoginByVerify(answer);
    else
        emit SignLoginByVerify(answer);
}

// What the server answers

void VerificationCodeWidget::OnHandleUserManagerState(const IUserManagerObserve::Param& param)
{
    if (!UserManager())
        return;
    // Every owner keeps a dialog of its own, and all of them hear these notices. A hidden one says nothing, but a
    // refused mail must not leave its countdown running.
    if (!isVisible()) {
        if (param.eKind == UserManagerNotice_e::VerifyCodeMailed && param.iResult != ResultCode::Success)
            m_pForm->countdown->Stop();
        return;
    }

    if (param.eKind == UserManagerNotice_e::VerifyCodeMailed)
        HandleSendMailResult(param.iResult);
    else if (param.eKind == UserManagerNotice_e::ForgetPasswordGuide)
        HandleForgetPasswordGuide(param.iResult);
    else if (param.eKind == UserManagerNotice_e::QuestionsReady && m_operSequence.HasSeqIn(param.iSequence))
        HandleUserQuestions(param.iResult);
}

void VerificationCodeWidget::HandleSendMailResult(int result)
{
    if (result == ResultCode::Success)
        return;
    if (result == ResultCode::VerificationTimedOut)
        return CloseWithMessage(TimedOutText());
    if (result == ResultCode::MailUnavailable)
        return CloseWithMessage(MailUnavailableText());
    m_pForm->countdown->Stop();
    ShowMessageTip(true, CErrorCode::GetErroCodeInfor(tr("Failed to send the code"), result));
}

void VerificationCodeWidget::HandleForgetPasswordGuide(int result)
{
    if (result != ResultCode::Success && result != ResultCode::UserHasNoEmail)
        return ShowMessageTip(true, CErrorCode::GetErroCodeInfor(tr("Operation failed"), result));

    m_struGuide = UserManager()->GetForgetPasswordGuide();
    if (result == ResultCode::Success && m_struGuide.bQueryQuestion)
        m_operSequence.InsertSeq(UserManager()->QueryUserQuestion(Server(), m_struGuide.strUserName));
}

void VerificationCodeWidget::HandleUserQuestions(int result)
{
    if (result != ResultCode::Success)
        return ShowMessageTip(true, tr("The system user was not initialized. Please initialize first."));
    if (SecurityQuestions questions; UserManager()->GetUserQuestions(questions) == ResultCode::Success)
        m_pForm->widgetQuestion->SetQuestions(questions);
}

void VerificationCodeWidget::OnHandleLoginManagerState(const ILoginManagerObserver::Param& param)
{
    SetButtonEnable(Ok, true);
    if (!isVisible())
        return;

    const bool refused = param.iResult != ResultCode::Success;
    switch (param.eKind) {
    case LoginNotice_e::LoginResult:
        if (!refused)
            return hide();
        KLOG_ERROR("main login Fail");
        return HandleLoginFailMsg(param.iResult);
    case LoginNotice_e::AnswersRefused:
        if (refused)
            HandleAnswerFailMsg(param);
        return;
    case LoginNotice_e::VerifyCodeWrong:
    case LoginNotice_e::VerifyCodeExpired:
    case LoginNotice_e::VerifyFailed:
    case LoginNotice_e::VerifyUnavailable:
        if (refused)
            ShowVerifyCodeError(static_cast<int>(param.eKind));
        return;
    default:
        return;
    }
}

void VerificationCodeWidget::ShowVerifyCodeError(int errorKind)
{
    switch (static_cast<LoginNotice_e>(errorKind)) {
    case LoginNotice_e::VerifyCodeWrong:
    case LoginNotice_e::VerifyCodeExpired:
        ShowMessageTip(true, tr("Incorrect verification code."));
        break;
    case LoginNotice_e::VerifyFailed:
        ShowMessageTip(true, CErrorCode::GetErroCodeInfor({}, ResultCode::WrongVerifyCode));
        break;
    case LoginNotice_e::VerifyUnavailable:
        ShowMessageTip(true, CErrorCode::GetErroCodeInfor({}, ResultCode::MailUnavailable));
        break;
    default:
        ShowMessageTip(true, {});
        break;
    }
}

void VerificationCodeWidget::HandleLoginFailMsg(int result)
{
    KLOG_ERROR("HandleLoginFailMsg iErrorID = %d", result);
    // A remote site's owner reports here too, and its user may try again.
    SetButtonEnable(Ok, true);
    if (result == ResultCode::VerificationTimedOut)
        CloseWithMessage(TimedOutText());
    else
        ShowMessageTip(true, GetLoginErrorText(result));
}

void VerificationCodeWidget::HandleAnswerFailMsg(const ILoginManagerObserver::Param& param)
{
    if (param.iResult == ResultCode::AnswersLocked)
        ShowMessageTip(true, CAnswerFields::TooManyAttemptsText(param.iAttemptsOrSeconds));
    else if (param.iResult != ResultCode::WrongAnswers)
        ShowMessageTip(
            true, CErrorCode::GetErroCodeInfor(tr("The answers to security questions are incorrect"), param.iResult));
    else if (param.iAttemptsOrSeconds == 0)
        ShowMessageTip(true, CAnswerFields::TooManyAttemptsText(AccountLockSeconds));
    else
        ShowMessageTip(true,
                       tr("Incorrect verification code. %1 attempts left before the account locks for %2 minutes.")
                           .arg(param.iAttemptsOrSeconds)
                           .arg(param.iLockMinutes));
}

} // namespace Corvane
