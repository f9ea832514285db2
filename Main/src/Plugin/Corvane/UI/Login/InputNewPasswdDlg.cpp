/*
 * Changes the password of the logged-in user in two stages. OK hands the old password to the
 * shared verifier; when its answer reports no errors, RequestChange checks the new password and
 * sends the change to the login manager, whose result comes back through OnNotify and
 * OnChangePswCallBack. m_bChecking marks a check started by this dialog whose answer is still due.
 * The old password has to stay in its field between the stages, because RequestChange reads it
 * again.
 */
#include "Corvane/Login/InputNewPasswdDlg.h"

#include "Corvane/Login/LoginErrorText.h"
#include "Corvane/Login/PasswordChange.h"
#include "Corvane/Login/Widgets/FormParts.h"
#include "Corvane/Login/Widgets/NewPasswordFields.h"
#include "api/ResultCode.h"
#include "facade/ErrorCode.h"
#include "facade/SecureString.h"
#include "facade/UserAccess.h"
#include "facade/VerifyPasswordManager.h"
#include "widgets/Skin.h"
#include "widgets/WyMessageNotify.h"

#include <QKeyEvent>
#include <QPushButton>

using namespace std::chrono_literals;
using namespace UserLogical;
using namespace WYGUI;
using Vicore::CVerifyPasswordManager;

namespace Corvane {

using namespace FormParts;

namespace {

/// 40 rounds: sixteen seconds.
constexpr auto CheckRound = 400ms;
constexpr int CheckRounds = 40;
constexpr QSize DialogSize(364, 368);
constexpr QSize DialogSizeWithLongMessage(364, 397);
constexpr int MessageMargins = 84;

} // namespace

CInputNewPasswdDlg::CInputNewPasswdDlg(QWidget* parent, Vicore::CInterfaceSetManager* pManager)
    : WyCustomDialog(OkCancel, parent), m_pInterfaceSetManager(pManager)
{
    SetTitle(tr("Change Password"));
    BuildForm();
    // An empty message hides the label and gives the dialog its normal fixed size.
    ShowMessage({});

    connect(this, &WyCustomDialog::SignalOkButtonClicked, this, &CInputNewPasswdDlg::OnBtnOKClicked);
    connect(this, &WyCustomDialog::SignalCancelButtonClicked, this, &CInputNewPasswdDlg::OnBtnCancelClicked);
    // A message refers to the input as it was sent, so an edit in any of the three fields removes
    // it.
    for (const QLineEdit* field : {m_pOldPassword, m_pNewPassword->PasswordEdit(), m_pNewPassword->ConfirmationEdit()})
        connect(field, &QLineEdit::textChanged, this, &CInputNewPasswdDlg::OnPasswordChanged);

    // The result may be announced on another thread, and a queued connection needs the type to be
    // registered.
    qRegisterMetaType<ILoginManagerObserver::Param>();
    connect(this, &CInputNewPasswdDlg::sgnChangePswCallBack, this, &CInputNewPasswdDlg::OnChangePswCallBack);
    m_registration.AttachObserver(Vicore::GetLoginManager(pManager), this);

    Vicore::CGlobalVerifyPwdManager::Instance().SetInterfaceSetManager(pManager);
    // The verifier is fetched after the manager has been set and Init has run. The Uninit in the
    // destructor is the counterpart of this call.
    Vicore::CGlobalVerifyPwdManager::Instance().Init();
    m_pVerifier = Vicore::CGlobalVerifyPwdManager::Instance().GetVerifyPasswordManager();
    connect(m_pVerifier, &CVerifyPasswordManager::SignalErrorTimeChange, this, &CInputNewPasswdDlg::OnErrorTimeChange);
    connect(m_pVerifier, &CVerifyPasswordManager::SignalUpdateErrorTime, this, &CInputNewPasswdDlg::OnUpdateErrorTime);
    connect(m_pVerifier, &CVerifyPasswordManager::SignalChekcPwdFailed, this, &CInputNewPasswdDlg::OnChekcPwdFailed);

    setObjectName("CInputNewPasswdDlg");
    RMX::ApplyStyleSheet(this, "Corvane");
}

CInputNewPasswdDlg::~CInputNewPasswdDlg()
{
    // The connections are cut before Uninit, so that no signal sent during it can reach a dialog
    // that is being destroyed.
    disconnect(m_pVerifier, nullptr, this, nullptr);
    Vicore::CGlobalVerifyPwdManager::Instance().Uninit();
}

void CInputNewPasswdDlg::BuildForm()
{
    QWidget* central = GetCentralWidget();
    auto* oldTitle = Create<WyTitleLabel>(central, "oldPwdLabel", TitleSize);
    oldTitle->setText(tr("Old Password"));
    m_pOldPassword = CreatePasswordField(central, "lnEdOldPassw");
    m_pNewPassword = new CNewPasswordFields(
        central, {"newPwdLabel", "lnEdNewPassw", "newTipWidget", "newConfirmLabel", "lnEdNewPasswConf"});
    m_pNewPassword->SetTitles(tr("New Password"), tr("Confirm Password"));
    m_pMessage = Create<WyAlterLabel>(central, "oldPwdMsgLabel");

    QWidget* fields = Column(new QWidget(central), FieldSpacing, {Titled(oldTitle, m_pOldPassword), m_pNewPassword});
    Column(central, 8, {fields, m_pMessage, Stretch}, {32, 16, 32, 0});
}

void CInputNewPasswdDlg::OnNotify(const ILoginManagerObserver::Param& param)
{
    // The login manager's other notices are dropped. The signal moves the handling of this one
    // into the dialog's thread.
    if (param.eKind == LoginNotice_e::PasswordChangeResult)
        emit sgnChangePswCallBack(param);
}

void CInputNewPasswdDlg::showEvent(QShowEvent* event)
{
    // An earlier visit may have left the input disabled. If a lock is still running,
    // OnErrorTimeChange disables it again and shows the remaining time.
    SetInputEnabled(true);
    if (m_pVerifier->GetLockTimes() > 0)
        OnErrorTimeChange(m_pVerifier->GetLockTimes());
    else
        m_pOldPassword->setFocus();
    WyCustomDialog::showEvent(event);
}

void CInputNewPasswdDlg::keyPressEvent(QKeyEvent* event)
{
    // Return presses OK; the keypad's Enter does not.
    if (event->key() != Qt::Key_Enter)
        WyCustomDialog::keyPressEvent(event);
}

void CInputNewPasswdDlg::closeEvent(QCloseEvent* event)
{
    WyCustomDialog::closeEvent(event);
    emit sgnCloseEvent();
}

void CInputNewPasswdDlg::OnCloseBtmClicked()
{
    OnBtnCancelClicked();
}

void CInputNewPasswdDlg::OnBtnCancelClicked()
{
    // An answer that arrives after this finds the flag unset, so a cancelled dialog does not go on
    // to change the password.
    m_bChecking = false;
    Wipe();
    reject();
}

void CInputNewPasswdDlg::OnPasswordChanged()
{
    ShowMessage({});
}

void CInputNewPasswdDlg::ShowMessage(const QString& text)
{
    SetTextAndTip(m_pMessage, text);
    m_pMessage->setVisible(!text.isEmpty());
    // A text narrower than 364 - 84 = 280 pixels counts as one line; from 280 pixels on the dialog
    // becomes 29 pixels taller. The width is measured in the label's own font.
    const bool fitsOneLine = m_pMessage->fontMetrics().horizontalAdvance(text) < DialogSize.width() - MessageMargins;
    setFixedSize(fitsOneLine ? DialogSize : DialogSizeWithLongMessage);
}

void CInputNewPasswdDlg::RefuseOldPassword(const QString& text)
{
    ShowMessage(text);
    // The reason stands in the message label, so the field is refused without a hint text of its
    // own.
    Refuse(m_pOldPassword, {});
}

// Cancel is left alone, so the user can still leave the dialog during a lock.
void CInputNewPasswdDlg::SetInputEnabled(bool enabled)
{
    m_pOldPassword->setEnabled(enabled);
    m_pNewPassword->setEnabled(enabled);
    SetButtonEnable(Ok, enabled);
}

// Used while a change is under way: both buttons go off, so the dialog's buttons can neither send
// it twice nor cancel it halfway.
void CInputNewPasswdDlg::SetButtonsEnabled(bool enabled)
{
    SetButtonEnable(Ok, enabled);
    SetButtonEnable(Cancel, enabled);
}

void CInputNewPasswdDlg::Wipe()
{
    Vicore::SecureString::ClearLineEditText(m_pOldPassword);
    m_pOldPassword->hideErrorHint();
    m_pNewPassword->Wipe();
    ShowMessage({});
}

// The check of the old password

void CInputNewPasswdDlg::OnBtnOKClicked()
{
    const IUserManager* pUserManager = Vicore::GetUserManager(m_pInterfaceSetManager);
    // The login manager is not used in this method, but RequestChange cannot do without it, so the
    // check is not even started if it is absent.
    if (!pUserManager || !Vicore::GetLoginManager(m_pInterfaceSetManager))
        return;
    if (m_pOldPassword->text().isEmpty()) {
        Refuse(m_pOldPassword, tr("Please enter old password."));
        return;
    }

    // The return value tells whether a check is under way; the verdict on the password comes
    // through the verifier's signals. If no check was started there is nothing to wait for.
    m_bChecking = m_pVerifier->CheckPasswordValid(m_pOldPassword->text(), pUserManager->GetSessionId());
    if (m_bChecking)
        m_wait.Wait(this, CheckRound, CheckRounds);
}

/// The verifier also answers other dialogs, such as the one that unlocks the client.
bool CInputNewPasswdDlg::TakeOwnAnswer()
{
    m_wait.SetAnswered();
    // Returns whether the answer belongs to a check of this dialog and clears the flag in the same
    // step, so one check can lead to one change at most.
    return std::exchange(m_bChecking, false);
}

void CInputNewPasswdDlg::OnChekcPwdFailed(int iResult)
{
    // The return value is not needed, as the failure is reported in either case; the call ends the
    // wait and clears the flag.
    TakeOwnAnswer();
    WyMessageNotify::Instance().AddTextNotification(
        Vicore::CErrorCode::GetErroCodeInfor(tr("Password verification failed"), iResult));
}

void CInputNewPasswdDlg::OnErrorTimeChange(int iRemainTime)
{
    // A lock concerns the whole client, so it is shown here whichever dialog caused it.
    TakeOwnAnswer();
    m_iRemainLockTime = iRemainTime;
    // Values from LockOver upwards mean that the lock has ended; anything below is the number of
    // seconds left.
    const bool lockIsOver = m_iRemainLockTime >= CVerifyPasswordManager::LockOver;
    SetInputEnabled(lockIsOver);
    if (!lockIsOver)
        return RefuseOldPassword(tr("You have entered wrong password too many times.")
                                 + tr("The client will be locked for %1 sec.").arg(m_iRemainLockTime));
    m_pOldPassword->hideErrorHint();
    ShowMessage({});
}

void CInputNewPasswdDlg::OnUpdateErrorTime(int iErrorTimes, int iRelockTime)
{
    if (!TakeOwnAnswer())
        return;
    // No errors means that the old password was right, and only then is the new one looked at.
    if (iErrorTimes == 0)
        return RequestChange();
    RefuseOldPassword(CVerifyPasswordManager::WrongPasswordText(iErrorTimes, iRelockTime));
    // The last permitted failure disables the input at once. OnErrorTimeChange enables it again
    // when the lock ends.
    SetInputEnabled(iErrorTimes < MaxFailedAttempts);
}

// The change

void CInputNewPasswdDlg::RequestChange()
{
    const auto pLoginManager = Vicore::GetLoginManager(m_pInterfaceSetManager);
    CurrentLoginInfo_t login;
    if (!pLoginManager || pLoginManager->GetCurrentLoginInfo(login) != ResultCode::Success)
        return;
    if (!m_pNewPassword->CheckFilled(tr("Please enter password.")))
        return;
    // The old password is read afresh from its field below, not kept from OnBtnOKClicked, so it is
    // tested for being empty once more.
    if (m_pOldPassword->text().isEmpty()) {
        Refuse(m_pOldPassword, tr("Please enter password."));
        return;
    }
    // The rules for the new password take the user's name into account, which is why the login
    // information is fetched first.
    if (!m_pNewPassword->CheckValid(QString::fromStdString(login.strUserName)))
        return;

    // The copies are named variables so that they can be wiped as soon as the request has been
    // made.
    QString strOldPassword = m_pOldPassword->text();
    QString strNewPassword = m_pNewPassword->Password();
    pLoginManager->ChangePassword(MakePasswordChange(strOldPassword, strNewPassword));
    // The buttons stay off until OnChangePswCallBack brings the result.
    SetButtonsEnabled(false);
    // After a refused change the new password therefore has to be confirmed again.
    Vicore::SecureString::ClearLineEditText(m_pNewPassword->ConfirmationEdit());
    Vicore::SecureString::ClearQStr(strOldPassword);
    Vicore::SecureString::ClearQStr(strNewPassword);
}

void CInputNewPasswdDlg::OnChangePswCallBack(const ILoginManagerObserver::Param& param)
{
    // Done for both outcomes and before accept: showEvent enables OK again but not Cancel, which
    // would otherwise still be off the next time the dialog is shown.
    SetButtonsEnabled(true);
    if (param.iResult == ResultCode::Success) {
        Wipe();
        return accept();
    }
    const QString text = GetPasswordChangeErrorText(param.iResult, param.iAttemptsOrSeconds, param.iLockMinutes);
    if (param.iResult == ResultCode::PasswordUsedBefore)
        RefuseOldPassword(text);
    else
        ShowMessage(text);
}

} // namespace Corvane
