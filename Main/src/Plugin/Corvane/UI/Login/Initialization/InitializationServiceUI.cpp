/*
 * Leads the user through the password, question and e-mail steps and sends two requests to the
 * user manager: a query for the security questions once the password is accepted, and the
 * initialisation itself on OK. Answers come in through OnNotify, travel as a signal to
 * OnHandleUserManagerState, and end the wait that WaitForResult began. m_strPassword carries the
 * accepted password from the first step to the last request. SetInterfaceSetManager attaches the
 * observer and SetServerInfo sets the address, so both belong before the first request.
 */
#include "Corvane/Login/Initialization/InitializationServiceUI.h"

#include "Corvane/Login/Initialization/QuestionChooser.h"
#include "Corvane/Login/Widgets/FormParts.h"
#include "Corvane/Login/Widgets/MessageArea.h"
#include "Corvane/Login/Widgets/NewPasswordFields.h"
#include "widgets/WyLineEdit.h"
#include "api/ResultCode.h"
#include "base/Log.h"
#include "facade/ErrorCode.h"
#include "facade/QCommon.h"
#include "facade/SecureString.h"
#include "facade/UserAccess.h"
#include "widgets/Skin.h"

#include <QPushButton>
#include <QStackedWidget>

using namespace std::chrono_literals;
using namespace UserLogical;

namespace Corvane {

namespace {

/// 30 rounds: twelve seconds.
constexpr auto AnswerRound = 400ms;
constexpr int AnswerRounds = 30;

} // namespace

CInitializationServiceUI::CInitializationServiceUI(QWidget* parent) : QWidget(parent)
{
    // The form has to exist first: RefreshLanguage writes into its widgets, and the connections
    // below need its buttons.
    BuildForm();
    RefreshLanguage();
    m_pBtnOk->hide();

    connect(m_pBtnOk, &QPushButton::clicked, this, &CInitializationServiceUI::OnBtnOkClicked);
    connect(m_pBtnNext, &QPushButton::clicked, this, &CInitializationServiceUI::OnBtnNextClicked);
    connect(m_pBtnBack, &QPushButton::clicked, this, &CInitializationServiceUI::OnBtnBackClicked);
    connect(this, &CInitializationServiceUI::SignalShowNotify, this, &CInitializationServiceUI::OnShowNotify);
    // Qt queues a signal that is emitted from another thread, and a queued connection can only
    // carry a registered type.
    qRegisterMetaType<IUserManagerObserve::Param>();
    connect(this, &CInitializationServiceUI::SignalNotifyUserManagerState, this,
            &CInitializationServiceUI::OnHandleUserManagerState);

    setObjectName("CInitializationServiceUI");
    // Until the login dialog says otherwise, every page shows its hints within this widget.
    for (WYGUI::WyLineEdit* pField : findChildren<WYGUI::WyLineEdit*>())
        pField->setHintParent(this);
    RMX::ApplyStyleSheet(this, "Corvane");
}

void CInitializationServiceUI::SetHintParent(QWidget* pParent)
{
    m_pPasswords->PasswordEdit()->setHintParent(pParent);
    m_pPasswords->ConfirmationEdit()->setHintParent(pParent);
}

void CInitializationServiceUI::SetInterfaceSetManager(Vicore::CInterfaceSetManager* pManager)
{
    // A second call changes nothing until UnInit has run, so the observer is not attached twice.
    if (m_pInterfaceSetManager)
        return;
    m_pInterfaceSetManager = pManager;
    m_registration.AttachObserver(Vicore::GetUserManager(pManager), this);
}

void CInitializationServiceUI::UnInit()
{
    m_registration.DetachObservers();
    // Resetting the pointer is what lets a later SetInterfaceSetManager attach again.
    m_pInterfaceSetManager = nullptr;
}

void CInitializationServiceUI::SetServerInfo(const QString& address, int port)
{
    m_server = {address.toStdString(), port};
    // ResetUI wipes the input fields but not this copy, so a password accepted for the previous
    // server has to be cleared here.
    Vicore::SecureString::ClearQStr(m_strPassword);
    ResetUI(true);
}

void CInitializationServiceUI::OnNotify(const IUserManagerObserve::Param& param)
{
    // The signal brings the answer into this widget's thread: if the notice arrives on another
    // thread, the connection made in the constructor is queued.
    emit SignalNotifyUserManagerState(param);
}

void CInitializationServiceUI::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(event);
}

void CInitializationServiceUI::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored; they leave focus and buttons as they were.
    if (!event->spontaneous())
        ShowStep(static_cast<Step_e>(m_pPages->currentIndex()));
}

// Steps

void CInitializationServiceUI::ResetUI(bool bPwdPage)
{
    m_pQuestions->ClearAnswers();
    m_pPasswords->Wipe();
    // The next three lines undo HandleTimeout, which disables the visible button and sets
    // m_bFailed.
    m_pBtnNext->setEnabled(true);
    m_pBtnOk->setEnabled(true);
    m_bFailed = false;
    m_pMessage->Clear();

    ShowStep(bPwdPage ? PasswordStep : QuestionStep);
    if (!bPwdPage)
        FormParts::SlideIn(m_pMiddle, {0, m_pMiddle->y()}, "CInitializationServiceUI");
}

void CInitializationServiceUI::ShowStep(Step_e step)
{
    m_pPages->setCurrentIndex(step);
    // This has to follow setCurrentIndex, because it asks the stack for its current page.
    FocusCurrentStep();
    m_pBtnOk->setVisible(step == EmailStep);
    m_pBtnNext->setVisible(step != EmailStep);
    (step == EmailStep ? m_pBtnOk : m_pBtnNext)->setDefault(true);
}

void CInitializationServiceUI::FocusCurrentStep()
{
    m_pPages->currentWidget()->setFocus();
}

void CInitializationServiceUI::OnBtnNextClicked()
{
    m_pMessage->Clear();
    if (m_pPages->currentIndex() == PasswordStep)
        CheckPasswordPage();
    else if (m_pPages->currentIndex() == QuestionStep)
        CheckQuestionPage();
}

// There are three ways back. From the e-mail step the user returns to the questions with the
// answers kept; after a time-out the page is given up through SignalInitCancel, whichever step is
// shown; otherwise the password is wiped and the password step comes up.
void CInitializationServiceUI::OnBtnBackClicked()
{
    if (m_pPages->currentIndex() == EmailStep && !m_bFailed) {
        m_pQuestions->ClearHints();
        return ShowStep(QuestionStep);
    }

    // The next visit starts over with SetServerInfo, which forgets the password.
    if (m_bFailed) {
        emit SignalInitCancel();
        return;
    }

    Vicore::SecureString::ClearQStr(m_strPassword);
    m_pPasswords->Wipe();
    // Read before ShowStep changes the index. From the question page it is true and the user stays
    // in this widget; from the password page it is false and the user leaves it.
    const bool staysHere = m_pPages->currentIndex() != PasswordStep;
    ShowStep(PasswordStep);
    emit SignalPreBtnClicked(staysHere);
}

void CInitializationServiceUI::CheckPasswordPage()
{
    IUserManager* pUserManager = Vicore::GetUserManager(m_pInterfaceSetManager);
    if (!m_pPasswords->Check(AdministratorName, tr("Please enter password.")) || !pUserManager)
        return;

    m_strPassword = m_pPasswords->Password();
    // The number of the query is stored so that OnHandleUserManagerState can tell the answer to it
    // from answers to queries sent elsewhere.
    m_operSequence.InsertSeq(pUserManager->QueryUserQuestion(m_server, {}));
    WaitForResult();
}

void CInitializationServiceUI::CheckQuestionPage()
{
    if (m_pQuestions->Check())
        ShowStep(EmailStep);
}

QString CInitializationServiceUI::EmailLengthHint() const
{
    return tr("The email address must not exceed %1 characters.").arg(MaxEmailLength);
}

QString CInitializationServiceUI::EmailCharacterHint() const
{
    return tr("Special characters <, > or spaces are not allowed.");
}

bool CInitializationServiceUI::CheckEmail()
{
    const QString email = m_pEmail->text().trimmed();
    // The address is optional, so an empty text passes without further tests.
    if (email.isEmpty())
        return true;
    // An address of exactly 50 characters is still accepted.
    if (email.size() > MaxEmailLength)
        return FormParts::Refuse(m_pEmail, EmailLengthHint());
    if (!RMX::QCommon::IsLegalEmailAddress(email))
        return FormParts::Refuse(
            m_pEmail, tr("Incorrect email format. The email must be in this format: %1.").arg("name@example.com"));
    // The tests above look at the trimmed text, so the field itself can still be in its error
    // state when they pass.
    return !m_pEmail->errorState() || FormParts::Refuse(m_pEmail, EmailCharacterHint());
}

void CInitializationServiceUI::OnBtnOkClicked()
{
    IUserManager* pUserManager = Vicore::GetUserManager(m_pInterfaceSetManager);
    if (!CheckEmail() || !pUserManager)
        return;

    // The return value only tells whether the request went out. The outcome arrives later as an
    // Initialized notice and is handled in HandleInitResult, so there is nothing to wait for if
    // the call fails.
    const int result =
        pUserManager->InitUserPassword(m_server, {AdministratorName, m_strPassword.toStdString(),
                                                  m_pEmail->text().trimmed().toStdString(), m_pQuestions->Answers()});
    if (result == ResultCode::Success)
        WaitForResult();
    else
        KLOG_INFO("Init user password failed[%d]", result);
}

// Answers

void CInitializationServiceUI::WaitForResult()
{
    // Only a time-out is reported here; an answer shows its own result in its handler. Unlike a
    // RequestTimedOut result, which goes to HandleTimeout, this local time-out leaves the buttons
    // enabled and m_bFailed unset, so the user can try again.
    if (m_wait.Wait(this, AnswerRound, AnswerRounds) == CAnswerWait::Outcome_e::TimedOut)
        emit SignalShowNotify();
}

void CInitializationServiceUI::OnShowNotify()
{
    m_pMessage->ShowMessage(tr("Request timed out."));
}

void CInitializationServiceUI::OnHandleUserManagerState(const IUserManagerObserve::Param& param)
{
    if (param.eKind == UserManagerNotice_e::Initialized)
        HandleInitResult(param.iResult);
    else if (param.eKind == UserManagerNotice_e::QuestionsReady && m_operSequence.HasSeqIn(param.iSequence))
        HandleQuerySecurityResult(param.iResult);
}

void CInitializationServiceUI::HandleQuerySecurityResult(int result)
{
    // This comes before any return, so that the wait ends even if the manager has gone.
    m_wait.SetAnswered();
    const IUserManager* pUserManager = Vicore::GetUserManager(m_pInterfaceSetManager);
    if (!pUserManager)
        return;

    SecurityQuestions questions;
    if (result == ResultCode::Success) {
        // The code of the notice is replaced by that of the fetch, so the checks below cover a
        // failed query and a failed fetch alike.
        result = pUserManager->GetUserQuestions(questions);
        if (result != ResultCode::Success)
            KLOG_INFO("Get security error[%d].", result);
    }
    if (result == ResultCode::RequestTimedOut)
        return HandleTimeout();
    if (result != ResultCode::Success)
        return m_pMessage->ShowMessage(
            Vicore::CErrorCode::GetErroCodeInfor(tr("Failed to get security questions"), result));

    emit SignalNextBtnClicked();
    m_pQuestions->SetQuestions(questions);
    // Moves on to the question page once its lists are filled. The password fields are wiped on
    // the way, but m_strPassword stays for the final request.
    ResetUI(false);
}

void CInitializationServiceUI::HandleInitResult(int result)
{
    m_wait.SetAnswered();
    if (result == ResultCode::RequestTimedOut)
        return HandleTimeout();

    if (result == ResultCode::Success) {
        // The signal carries the password, so it has to be emitted before the password is cleared.
        emit SingalInitFinished(AdministratorName, m_strPassword);
        Vicore::SecureString::ClearQStr(m_strPassword);
        m_pQuestions->ClearAnswers();
        return;
    }

    // After any other failure the password and the answers are kept, so OK can send them again.
    m_pMessage->ShowMessage(Vicore::CErrorCode::GetErroCodeInfor(tr("Initialization failed"), result));
    if (IUserManager* pUserManager = Vicore::GetUserManager(m_pInterfaceSetManager))
        pUserManager->QueryInitState(m_server);
}

void CInitializationServiceUI::HandleTimeout()
{
    m_pMessage->ShowMessage(tr("Initialization failed") + tr(":") + ' ' + tr("Operation timed out."));
    m_bFailed = true;
    for (QPushButton* button : {m_pBtnNext, m_pBtnOk}) {
        // isHidden reads the button's own state, which ShowStep sets. isVisible would also be
        // false while a parent is hidden, and the button would then stay enabled.
        if (!button->isHidden())
            button->setEnabled(false);
    }
}

} // namespace Corvane
