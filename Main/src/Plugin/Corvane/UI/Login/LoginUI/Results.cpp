#include "Corvane/Login/LoginUI.h"

#include "Corvane/Login/ImportDlg.h"
#include "Corvane/Login/LoginErrorText.h"
#include "Corvane/Login/LoginUI/LoginForm.h"
#include "Corvane/Login/Verification/VerificationCodeWidget.h"
#include "Corvane/Login/Widgets/FormParts.h"
#include "Corvane/Startup/SdkWrappers.h"
#include "api/ResultCode.h"
#include "base/Log.h"
#include "widgets/WyMessageBox.h"

#include <QStyle>

using UserLogical::LoginNotice_e;
using WYGUI::WyMessageBox;

namespace Corvane {

namespace {
// The way out of a refused certificate stands out.
constexpr auto UploadCertificateStyle = "QPushButton#lbUploadCert{border: 1px solid rgba(255, 255, 255, 0.9);}";
} // namespace

// Answers of the login manager

void CLoginUI::OnInitStatus(const UserLogical::ILoginManagerObserver::Param& notice)
{
    // The dialog outlives its work: a later re-login is the shell's business.
    if (result() == Accepted)
        return;

    switch (notice.eKind) {
    case LoginNotice_e::LoginResult:
        SetLoginState(false);
        if (notice.iResult == ResultCode::Success)
            HandleLoginSuccess(notice);
        else
            HandleLoginFailure(notice);
        break;
    case LoginNotice_e::ClientUpdateNeeded:
        OfferClientUpdate(notice.strText);
        break;
    case LoginNotice_e::PatchAvailable:
        OfferFixPack();
        break;
    case LoginNotice_e::ClientVersionMismatch:
        RefuseLogin(tr("Client version does not match. Please reinstall."));
        break;
    case LoginNotice_e::RestoreNeeded:
        RefuseLogin(tr("After the update is complete, please go to the configuration page to restore the data, "
                       "otherwise you cannot log in to the client."));
        break;
    case LoginNotice_e::VersionDiffers:
        ShowLoginMessage(tr("Client & server versions don't match. Please reinstall if any exception occurs."));
        ShowPrompt(Prompt_e::Continue);
        break;
    case LoginNotice_e::PatchDiffers:
        ShowLoginMessage(
            tr("The client fix pack does not match the platform version. Are you sure you want to log in?"));
        ShowPrompt(Prompt_e::Continue);
        break;
    case LoginNotice_e::ServerTypeMismatch:
        RefuseLogin(tr("Login failed: Server type does not match."));
        m_pForm->leUserName->setFocus();
        break;
    case LoginNotice_e::NeedsVerify:
        Reveal();
        HandleSecondFactor(notice);
        break;
    case LoginNotice_e::SecurityLoginMode:
        if (notice.iResult == ResultCode::Success)
            KLOG_INFO("get server security login mode success.");
        else
            KLOG_INFO("get server security login mode failed .");
        return;
    default:
        return;
    }
    Reveal();
}

void CLoginUI::HandleLoginFailure(const LoginNotice& notice)
{
    const int code = notice.iResult;
    const bool uninitialised = code == ResultCode::NotInitialized || code == ResultCode::InitializationUnfinished;
    if (uninitialised && m_pForm->leUserName->text() == UserLogical::AdministratorName) {
        SwitchPage(Page_e::Initialization);
    } else if (code == ResultCode::DatabaseAbnormal) {
        ShowLoginMessage(GetLoginErrorText(code));
    } else if (code == ResultCode::CertificateRejected) {
        ShowLoginMessage(tr("Unable to log in. Failed to verify the certificate. You can upload the certificate first "
                            "and then log in."));
        ShowPrompt(Prompt_e::UploadCertificate);
    } else if (m_pVerificationWidget && m_pVerificationWidget->isVisible()) {
        return; // that dialog reports it
    } else {
        ShowLoginFailure(notice);
    }
    StartSDKWebsocketServer();
}

void CLoginUI::ShowLoginFailure(const LoginNotice& notice)
{
    // Only the administrator learns that the server is not initialised.
    const int code = notice.iResult == ResultCode::NotInitialized ? ResultCode::WrongPassword : notice.iResult;
    if (code == ResultCode::GraphicCodeNotNeeded)
        m_pForm->ShowVerification(false);

    RefuseLogin(GetLoginErrorText(code, notice.iAttemptsOrSeconds, notice.iLockMinutes));
    if (code != ResultCode::ServerUnreachable)
        OnCodeImageClick();
    if ((code == ResultCode::PasswordExpired || code == ResultCode::PasswordMustChange) && !IsDomainUser())
        ShowPrompt(Prompt_e::ChangePassword);
    m_pForm->leUserName->setFocus();
}

void CLoginUI::RefuseLogin(const QString& message)
{
    SetLoginState(false);
    m_pForm->cbAutoLogin->setChecked(false);
    ShowLoginMessage(message);
}

// The second factor

void CLoginUI::HandleSecondFactor(const LoginNotice& notice)
{
    if (!m_pVerificationWidget) {
        m_pVerificationWidget = new VerificationCodeWidget(this);
        m_pVerificationWidget->Init(m_pInterfaceSetManager);
        connect(m_pVerificationWidget, &VerificationCodeWidget::SignalClose, this, &CLoginUI::OnVerifyClose);
    }

    const int mode = notice.iVerifyType;
    const QString mailAddress = QString::fromStdString(notice.strEmail);
    const bool cannotMail = mode == UserLogical::VerifyByMail && mailAddress.isEmpty();
    if (cannotMail && !AskForSecurityQuestions())
        return SetLoginState(false);

    m_pVerificationWidget->SetVerifyMode(UserName(), Address(), Port().toInt(), mode, true);
    if (cannotMail)
        m_pVerificationWidget->ShowTwoFactorPage();
    else if (mode == UserLogical::VerifyByMail)
        m_pVerificationWidget->SetUserName(mailAddress);
    else if (!notice.bAuthenticatorBound)
        m_pVerificationWidget->SetBindSecretKey(QString::fromStdString(notice.strSecretKey),
                                                QString::fromStdString(notice.strEnrolAddress));
    m_pVerificationWidget->show();
}

/// Says that no code can be mailed. True when the administrator wants to answer the security questions instead.
bool CLoginUI::AskForSecurityQuestions()
{
    const bool hasQuestions = UserName() == UserLogical::AdministratorName;
    const int answer = WyMessageBox::ShowInformation(
        this, WyMessageBox::Icon_e::Warning, tr("Prompt Message"), VerificationCodeWidget::MailUnavailableText(),
        WyMessageBox::OkCancel, hasQuestions ? tr("Security Verification") : QString());
    return hasQuestions && answer == WyMessageBox::Ok;
}

void CLoginUI::OnVerifyClose()
{
    SetLoginState(false);
    if (m_pForm->IsVerificationShown())
        OnCodeImageClick();
}

// State, messages and prompts

void CLoginUI::SetLoginState(bool bLogging)
{
    const LoginForm_t& form = *m_pForm;
    m_bLogging = bLogging;
    form.m_pBtnForgetPwd->setText(LoginForm_t::ForgotPasswordText());
    form.btnLogin->setText(bLogging ? tr("Logging in...") : tr("Log In"));
    for (QWidget* input : std::initializer_list<QWidget*>{form.btnLogin, form.leUserPwd, form.leUserName,
                                                          form.cbxServerIP, form.leServerPort, form.cbAutoLogin,
                                                          form.cbMemorizePwd, form.leVerCode, form.wgtMode})
        input->setEnabled(!bLogging);
    for (NoticeFrame* icon : form.pageLogin->findChildren<NoticeFrame*>())
        icon->SetLight(!bLogging);
    form.m_pBtnForgetPwd->setVisible(!bLogging && !IsDomainUser());
    if (bLogging)
        form.wgtBackUI->setFocus();
}

void CLoginUI::ShowLoginMessage(const QString& text, MessageType_e type)
{
    m_pForm->msgWidget->ButtonRow()->hide();
    m_pForm->msgWidget->ShowMessage(text, type);
    if (!text.isEmpty())
        Reveal();
}

void CLoginUI::ClearLoginMessage()
{
    ShowLoginMessage({});
}

void CLoginUI::ShowPrompt(Prompt_e prompt)
{
    struct PromptRow_t
    {
        const char* continueName;
        QString continueText;
        const char* cancelName;
        QString cancelText;
    };
    const std::map<Prompt_e, PromptRow_t> prompts = {
        {Prompt_e::Update, {"updateLabel", tr("Update Now"), "btnCancel", tr("Cancel Login")}},
        {Prompt_e::Download, {"updateLabel", tr("Download Now"), "btnCancel", {}}},
        {Prompt_e::FixPack, {"updatePatchLabel", tr("Install Now"), "continueLabel", tr("Log In")}},
        {Prompt_e::Continue, {"lbContinue", tr("Continue to Log in"), "btnCancel", tr("Cancel Login")}},
        {Prompt_e::ChangePassword, {"lbChangePassword", tr("Change Password"), "btnCancel", tr("Cancel Login")}},
        {Prompt_e::UploadCertificate, {"lbUploadCert", tr("Upload Certificate"), "btnCancel", tr("Cancel")}},
    };
    const PromptRow_t& row = prompts.at(prompt);

    LoginForm_t& form = *m_pForm;
    m_ePrompt = prompt;
    // The style sheet tells the prompts apart by the buttons' names.
    const auto rename = [](QWidget* button, const char* name) {
        button->setObjectName(name);
        button->style()->unpolish(button);
        button->style()->polish(button);
    };
    rename(form.btnContinue, row.continueName);
    FormParts::SetTextAndTip(form.btnContinue, row.continueText);
    rename(form.btnCancel, row.cancelName);
    FormParts::SetTextAndTip(form.btnCancel, row.cancelText);
    form.btnCancel->setVisible(!row.cancelText.isEmpty());
    if (prompt == Prompt_e::UploadCertificate)
        form.btnContinue->setStyleSheet(UploadCertificateStyle);
    form.ShowNotShowAgain(prompt == Prompt_e::FixPack);
    form.msgWidget->ButtonRow()->show();
}

void CLoginUI::OnBtnContinueClicked()
{
    switch (m_ePrompt) {
    case Prompt_e::Update:
    case Prompt_e::Download:
        return StartClientUpdate();
    case Prompt_e::FixPack:
        return StartUpdatePatch();
    case Prompt_e::Continue:
        return ContinueLogin();
    case Prompt_e::ChangePassword:
        return ShowResetPasswordPage();
    case Prompt_e::UploadCertificate:
        CImportDlg dialog(this);
        dialog.SetInterfaceSetManager(m_pInterfaceSetManager);
        dialog.exec();
        if (dialog.IsImported())
            ClearLoginMessage();
    }
}

void CLoginUI::OnBtnCancelClicked()
{
    // Beside "Install Now" this button reads "Log In".
    if (m_ePrompt == Prompt_e::FixPack) {
        if (!m_pForm->chNotShowAgain->isHidden())
            SetIgnorePatch(m_pForm->chNotShowAgain->isChecked());
        return ContinueLogin();
    }
    SetLoginState(false);
    ClearLoginMessage();
}

void CLoginUI::ContinueLogin()
{
    StartLogin(true);
    ClearLoginMessage();
}

} // namespace Corvane
