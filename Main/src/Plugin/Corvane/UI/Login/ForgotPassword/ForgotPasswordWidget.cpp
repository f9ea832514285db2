#include "Corvane/Login/ForgotPassword/ForgotPasswordWidget.h"

#include "Corvane/Login/ForgotPassword/ForgotPasswordForm.h"
#include "Corvane/Login/LoginErrorText.h"
#include "Corvane/Login/Widgets/FormParts.h"
#include "api/ResultCode.h"
#include "base/Log.h"
#include "facade/ErrorCode.h"
#include "facade/UserAccess.h"
#include "widgets/Skin.h"

using namespace UserLogical;

namespace Corvane {

QString MaskEmailAddress(const QString& address)
{
    constexpr int ShownCharacters = 2;
    if (address.size() <= ShownCharacters)
        return address;
    const int at = address.lastIndexOf('@');
    return address.left(ShownCharacters) + "***" + (at < 0 ? QString() : address.mid(at));
}

CForgotPasswordWidget::CForgotPasswordWidget(QWidget* parent)
    : QWidget(parent), m_pForm(std::make_unique<ForgotPasswordForm_t>(this))
{
    const ForgotPasswordForm_t& form = *m_pForm;
    connect(form.nextBtn, &QAbstractButton::clicked, this, &CForgotPasswordWidget::OnNextStepClicked);
    connect(form.CancelBtn, &QAbstractButton::clicked, this, &CForgotPasswordWidget::SignalResetCancel);
    connect(form.btnSecurity, &QAbstractButton::clicked, this, &CForgotPasswordWidget::OnPageSwitch);
    connect(form.btnEmail, &QAbstractButton::clicked, this, &CForgotPasswordWidget::OnPageSwitch);
    connect(form.VerificationCodeBtn, &QAbstractButton::clicked, this, &CForgotPasswordWidget::OnGetVeritifyCode);
    connect(form.btnGotoLogin, &QAbstractButton::clicked, this, &CForgotPasswordWidget::OnGotoLogin);

    qRegisterMetaType<IUserManagerObserve::Param>();
    connect(this, &CForgotPasswordWidget::SignalNotifyUserManagerState, this,
            &CForgotPasswordWidget::OnHandleUserManagerState, Qt::QueuedConnection);

    setObjectName("CForgotPasswordWidget");
    RMX::ApplyStyleSheet(this, "Corvane");
}

CForgotPasswordWidget::~CForgotPasswordWidget() = default;

void CForgotPasswordWidget::showEvent(QShowEvent* event)
{
    // The skin may have changed while the page was away.
    RMX::ApplyStyleSheet(this, "Corvane");
    QWidget::showEvent(event);
}

void CForgotPasswordWidget::SetServerInfo(Vicore::CInterfaceSetManager* pManager, const QString& address,
                                          const QString& port)
{
    if (!pManager || address.isEmpty() || port.isEmpty())
        return;

    ResetUI();
    ShowPage(m_pForm->pageUserName);
    if (!m_pInterfaceSetManager) {
        m_pInterfaceSetManager = pManager;
        m_registration.AttachObserver(UserManager(), this);
    }
    if (!UserManager())
        return;
    m_server = {address.toStdString(), port.toInt()};
}

void CForgotPasswordWidget::SetUserName(const QString& name)
{
    m_guide.strUserName = name.toStdString();
    m_pForm->UserNameLineEdit->setText(name);
    m_bStayOnAccount = !name.isEmpty();
    if (m_bStayOnAccount && UserManager())
        UserManager()->RequestForgetPasswordGuide(m_server, m_guide.strUserName);
}

void CForgotPasswordWidget::RefreshLanguage()
{
    m_pForm->RetranslateUi();
}

void CForgotPasswordWidget::UnInit()
{
    m_registration.DetachObservers();
    m_pInterfaceSetManager = nullptr;
    ResetUI();
}

void CForgotPasswordWidget::OnNotify(const IUserManagerObserve::Param& param)
{
    emit SignalNotifyUserManagerState(param);
}

IUserManager* CForgotPasswordWidget::UserManager() const
{
    return Vicore::GetUserManager(m_pInterfaceSetManager);
}

void CForgotPasswordWidget::ResetUI()
{
    const ForgotPasswordForm_t& form = *m_pForm;
    for (WYGUI::WyLineEdit* field : {form.UserNameLineEdit, form.edtEmailContent, form.VerificationCodeLineEdit}) {
        field->setText({});
        field->hideErrorHint();
    }
    form.widgetQuestion->ClearAnswers();
    form.passwords->Wipe();
}

void CForgotPasswordWidget::ShowPage(QWidget* page)
{
    const ForgotPasswordForm_t& form = *m_pForm;
    const bool finished = page == form.pagePwdSuccess;
    form.stackedWidget->setCurrentWidget(page);
    page->setFocus();
    form.widgetSure->setVisible(!finished);
    form.nextBtn->setEnabled(true);
    (finished ? form.btnGotoLogin : form.nextBtn)->setDefault(true);
}

/// The field at which the current page reports.
WYGUI::WyLineEdit* CForgotPasswordWidget::HintField() const
{
    const ForgotPasswordForm_t& form = *m_pForm;
    const QWidget* page = form.stackedWidget->currentWidget();
    if (page == form.pageUserName)
        return form.UserNameLineEdit;
    if (page == form.pageVerification)
        return form.btnEmail->isChecked() ? form.VerificationCodeLineEdit : form.widgetQuestion->LastField();
    return page == form.pageChangePwd ? form.passwords->ConfirmationEdit() : nullptr;
}

void CForgotPasswordWidget::ShowHint(const QString& text)
{
    if (WYGUI::WyLineEdit* field = HintField())
        field->showErrorHint(text);
}

void CForgotPasswordWidget::ShowError(int code, const QString& fallback)
{
    ShowHint(Vicore::CErrorCode::GetErroCodeInfor(fallback, code));
}

void CForgotPasswordWidget::ClearHint()
{
    if (WYGUI::WyLineEdit* field = HintField())
        field->hideErrorHint();
}

// What the user does

void CForgotPasswordWidget::OnNextStepClicked()
{
    if (!UserManager())
        return;

    ClearHint();
    const QWidget* page = m_pForm->stackedWidget->currentWidget();
    if (page == m_pForm->pageUserName)
        UserNextStep();
    else if (page == m_pForm->pageVerification)
        VerifyNextStep();
    else if (page == m_pForm->pageChangePwd)
        PasswordNextStep();
}

void CForgotPasswordWidget::UserNextStep()
{
    KLOG_INFO("next step clicked.");
    const QString name = m_pForm->UserNameLineEdit->text();
    if (name.isEmpty())
        return ShowHint(tr("Username must not be empty."));
    if (name.size() > ForgotPasswordForm_t::MaxUserNameLength)
        return ShowHint(ForgotPasswordForm_t::UserNameLengthHint());

    m_guide.strUserName = name.toStdString();
    KLOG_INFO("begin QueryForgotPassswordGuide.");
    UserManager()->RequestForgetPasswordGuide(m_server, m_guide.strUserName);
    if (m_guide.strUserName != m_strLastCodeUser)
        m_pForm->countdown->Stop();
}

void CForgotPasswordWidget::VerifyNextStep()
{
    // The way is the one that was last sent to the server, which a reset must take too.
    if (m_pForm->widgetQuestion->isVisible()) {
        if (!m_pForm->widgetQuestion->Check())
            return;
        m_bByAnswers = true;
        UserManager()->CheckQuestionAnswers(m_server, m_pForm->widgetQuestion->Answers());
        return;
    }

    WYGUI::WyLineEdit* codeField = m_pForm->VerificationCodeLineEdit;
    const QString code = codeField->text();
    const QString fault = code.isEmpty()                              ? tr("Please enter the verification code.")
                          : code.trimmed().size() != VerifyCodeLength ? tr("Incorrect verification code.")
                                                                      : QString();
    if (!fault.isEmpty()) {
        FormParts::Refuse(codeField, fault);
        return;
    }
    m_bByAnswers = false;
    HandleCodeStateResult(m_bCodeSent);
}

void CForgotPasswordWidget::HandleCodeStateResult(bool bCodeSent)
{
    if (!bCodeSent)
        return ShowHint(tr("Incorrect verification code: Verification code not send."));
    UserManager()->CheckVerificationCode(
        m_server, {m_guide.strUserName, m_guide.strEmail, m_pForm->VerificationCodeLineEdit->text().toStdString()});
}

void CForgotPasswordWidget::PasswordNextStep()
{
    const ForgotPasswordForm_t& form = *m_pForm;
    if (!form.passwords->Check(QString::fromStdString(m_guide.strUserName), tr("Please enter new password.")))
        return;

    const std::string password = form.passwords->Password().toStdString();
    if (m_bByAnswers)
        UserManager()->ResetPasswordByQuestion(m_server,
                                               {m_guide.strUserName, password, {}, form.widgetQuestion->Answers()});
    else
        UserManager()->ResetPasswordByCode(m_server, {m_guide.strUserName, m_guide.strEmail,
                                                      form.VerificationCodeLineEdit->text().toStdString(), password});
}

void CForgotPasswordWidget::OnPageSwitch()
{
    const ForgotPasswordForm_t& form = *m_pForm;
    ClearHint();
    form.widgetQuestion->setVisible(form.btnSecurity->isChecked());
    form.widgetEmailVerification->setVisible(form.btnEmail->isChecked());
    form.nextBtn->setEnabled(!form.widgetDefault->isVisible());
}

void CForgotPasswordWidget::OnGetVeritifyCode()
{
    if (!m_guide.strUserName.empty())
        m_strLastCodeUser = m_guide.strUserName;
    if (!UserManager())
        return;

    m_pForm->countdown->Start();
    UserManager()->SendVerificationCode(m_server, {m_guide.strUserName, m_guide.strEmail});
    ClearHint();
    m_pForm->VerificationCodeLineEdit->setFocus();
}

void CForgotPasswordWidget::OnGotoLogin()
{
    emit SignalLogin(QString::fromStdString(m_guide.strUserName), m_pForm->passwords->Password());
}

// What the server answers

void CForgotPasswordWidget::OnHandleUserManagerState(const IUserManagerObserve::Param& param)
{
    if (!UserManager())
        return;

    switch (param.eKind) {
    case UserManagerNotice_e::ForgetPasswordGuide:
        return HandleForgetPasswordGuide(param.iResult);
    case UserManagerNotice_e::QuestionsReady:
        if (m_operSequence.HasSeqIn(param.iSequence))
            HandleQueryQuestionResult(param.iResult);
        return;
    case UserManagerNotice_e::ResetCodeMailed:
        return HandleSendCodeResult(param.iResult);
    case UserManagerNotice_e::ResetCodeChecked:
        return HandleCheckCodeResult(param.iResult);
    case UserManagerNotice_e::ResetCodeState:
        return HandleCodeStateResult(param.bFlag);
    case UserManagerNotice_e::AnswersChecked:
        return HandleAnswerResult(param.iResult);
    case UserManagerNotice_e::ResetByQuestion:
    case UserManagerNotice_e::ResetByCode:
        return HandleResetResult(param.iResult);
    default:
        return;
    }
}

void CForgotPasswordWidget::HandleForgetPasswordGuide(int result)
{
    if (result != ResultCode::Success && result != ResultCode::UserHasNoEmail) {
        m_bStayOnAccount = false;
        return ShowError(result, tr("Operation failed"));
    }

    m_guide = UserManager()->GetForgetPasswordGuide();
    if (result == ResultCode::UserHasNoEmail) {
        m_bStayOnAccount = false;
        m_guide.bVerifyByEmail = true;
        m_guide.bQueryQuestion = false;
        m_guide.strEmail.clear();
    }

    const ForgotPasswordForm_t& form = *m_pForm;
    const bool canMail = m_guide.bEmailReady && m_guide.bVerifyByEmail && !m_guide.strEmail.empty();
    form.widgetMode->setVisible(m_guide.bVerifyByEmail && m_guide.bQueryQuestion);
    form.btnEmail->setChecked(true);
    form.widgetDefault->setVisible(!canMail);
    form.wgtEmail->setVisible(canMail);

    form.widgetQuestion->hide();
    if (m_guide.bQueryQuestion) {
        form.widgetQuestion->show();
        form.btnSecurity->setChecked(true);
        KLOG_INFO("begin QueryUserQuestion.");
        m_operSequence.InsertSeq(UserManager()->QueryUserQuestion(m_server, m_guide.strUserName));
    } else {
        EnterVerification();
    }
    OnPageSwitch();
    form.edtEmailContent->setText(MaskEmailAddress(QString::fromStdString(m_guide.strEmail)));
}

void CForgotPasswordWidget::HandleQueryQuestionResult(int result)
{
    if (result != ResultCode::Success) {
        m_bStayOnAccount = false;
        return ShowHint(tr("The system user was not initialized. Please initialize first."));
    }

    if (SecurityQuestions questions; UserManager()->GetUserQuestions(questions) == ResultCode::Success)
        m_pForm->widgetQuestion->SetQuestions(questions);
    EnterVerification();
}

void CForgotPasswordWidget::EnterVerification()
{
    if (std::exchange(m_bStayOnAccount, false))
        return;
    ShowPage(m_pForm->pageVerification);
    if (m_guide.bQueryQuestion)
        m_pForm->widgetQuestion->setFocus();
    else
        m_pForm->VerificationCodeBtn->setFocus();
}

void CForgotPasswordWidget::HandleSendCodeResult(int result)
{
    if (result == ResultCode::Success) {
        m_bCodeSent = true;
        return;
    }
    m_pForm->countdown->Stop();
    ShowError(result, tr("Failed to send the code"));
}

void CForgotPasswordWidget::HandleCheckCodeResult(int result)
{
    if (result == ResultCode::Success)
        return ShowPage(m_pForm->pageChangePwd);
    m_pForm->countdown->Stop();
    ShowError(result, tr("Incorrect verification code"));
}

void CForgotPasswordWidget::HandleAnswerResult(int result)
{
    if (result == ResultCode::Success)
        return ShowPage(m_pForm->pageChangePwd);
    if (result != ResultCode::WrongAnswers && result != ResultCode::AnswersLocked)
        return ShowError(result, tr("The answers to security questions are incorrect"));

    const QuestionLockInfo_t lock = UserManager()->GetQuestionLockInfo();
    if (result == ResultCode::AnswersLocked || lock.iAttemptsLeft == 0)
        return ShowHint(CAnswerFields::TooManyAttemptsText(lock.iLockSeconds));
    ShowHint(tr("Incorrect answer. %1 attempts left before the account locks for %2 minutes.")
                 .arg(lock.iAttemptsLeft)
                 .arg(lock.iLockMinutes));
}

void CForgotPasswordWidget::HandleResetResult(int result)
{
    m_bCodeSent = false;
    if (result == ResultCode::Success)
        ShowPage(m_pForm->pagePwdSuccess);
    else
        ShowHint(GetPasswordChangeErrorText(result));
}

} // namespace Corvane
