#include "Corvane/Login/LoginUI.h"

#include "Corvane/Login/LoginUI/LoginForm.h"
#include "Corvane/Login/Verification/VerificationCodeWidget.h"
#include "Corvane/Login/Widgets/FormParts.h"
#include "facade/LocalIniFile.h"
#include "widgets/WyGlobal.h"

#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QTimer>

using namespace std::chrono_literals;
using Vicore::CLocalIniFile;

namespace Corvane {

namespace {

constexpr auto AutoLoginDelay = 500ms;
constexpr auto BringToFrontDelay = 10ms;
constexpr int DefaultLanguage = 1;
constexpr int LanguageTextSlack = 5;

/// Neither a switch to another window counts, nor the dialog's own move to a field that it has refused.
bool IsLeftByUser(const QEvent& event)
{
    if (event.type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent&>(event).reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::NoFocusReason;
}

} // namespace

// Showing

int CLoginUI::exec()
{
    m_bAutoLoginPending = m_bParamLogin || TakeAutoLogin();
    if (m_bAutoLoginPending)
        QTimer::singleShot(AutoLoginDelay, this, &CLoginUI::RunAutoLogin);
    QTimer::singleShot(BringToFrontDelay, this, &CLoginUI::BringToFront);
    return QDialog::exec();
}

bool CLoginUI::TakeAutoLogin()
{
    if (!m_pForm->cbAutoLogin->isChecked())
        return false;

    // Set when the user has just logged out, and good for one start.
    if (CLocalIniFile::ReadValue("AutoLogin", "disable").toInt() != 1)
        return true;
    CLocalIniFile::RemoveValue("AutoLogin", "disable");
    return false;
}

void CLoginUI::RunAutoLogin()
{
    // A coarse timer may fire early, and the guard against double clicks would then swallow this login.
    m_clickTimer.invalidate();
    OnBtnLogin();
    if (!m_bLogging)
        Reveal();
}

void CLoginUI::setVisible(bool visible)
{
    if (!visible || !m_bAutoLoginPending)
        return QDialog::setVisible(visible);

    // QDialog ends exec only when it is hidden for the first time since the last request to show it.
    setAttribute(Qt::WA_WState_ExplicitShowHide, false);
}

void CLoginUI::Reveal()
{
    m_bAutoLoginPending = false;
    if (!isVisible() && result() != Accepted)
        show();
}

void CLoginUI::BringToFront()
{
    if (!isVisible())
        return;
    setWindowState(Qt::WindowActive);
    raise();
    activateWindow();
}

void CLoginUI::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    UpdateLanguageComboText();
}

bool CLoginUI::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pForm->wgtBackUI && HandleDrag(event))
        return true;
    // Neither Return nor Esc may act on a page that is still sliding in.
    const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (watched == m_pForm->wgtBackUI && isKey && m_bHoldingKeys)
        return true;

    if (event->type() == QEvent::MouseButtonRelease) {
        m_dragOrigin.reset();
        if (watched == m_pForm->cbLanguage->lineEdit())
            m_pForm->cbLanguage->showPopup();
    }

    // The check waits in an event loop of its own, so it starts only when the focus has settled.
    const bool isServerField = watched == m_pForm->cbxServerIP || watched == m_pForm->leServerPort;
    if (isServerField && !m_bLogging && IsLeftByUser(*event))
        QTimer::singleShot(0, this, &CLoginUI::CheckServerAddress);

    return QDialog::eventFilter(watched, event);
}

bool CLoginUI::HandleDrag(QEvent* event)
{
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse)
        return false;

    if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
        m_dragOrigin = mouse->pos();
        return true;
    }
    if (event->type() == QEvent::MouseMove && m_dragOrigin && mouse->buttons().testFlag(Qt::LeftButton)) {
        move(mouse->globalPos() - *m_dragOrigin);
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        if (std::exchange(m_dragOrigin, std::nullopt))
            m_pForm->wgtBackUI->setFocus();
        return mouse->button() == Qt::LeftButton;
    }
    return false;
}

// Pages

void CLoginUI::SwitchPage(Page_e page)
{
    LoginForm_t& form = *m_pForm;
    if (page == Page_e::Login) {
        form.ApplyLogoStyle();
        ShowLoginPage();
    } else {
        if (Address().isEmpty())
            return form.cbxServerIP->setFocus();
        if (Port().isEmpty())
            return form.leServerPort->setFocus();

        form.cbxServerIP->clearFocus();
        form.leServerPort->clearFocus();
        form.ApplyLogoStyle();
        form.btnQuit->hide();
        form.m_pInitService->SetServerInfo(Address(), Port().toInt());
        form.stackedWidget->setCurrentWidget(form.pageInit);
    }

    if (!std::exchange(m_bAnimatePages, true))
        return;
    QPropertyAnimation* slide = FormParts::SlideIn(form.wgtAnimation, {LoginForm_t::LeftColumnWidth, 0}, "CLoginUI");
    if (page == Page_e::Initialization)
        HoldKeysUntilInPlace(slide);
}

void CLoginUI::HoldKeysUntilInPlace(QPropertyAnimation* slide)
{
    // The page comes up when the server has answered the address check, often while the user is still typing the
    // password of the login page; those keys belong to no field of this page.
    m_bHoldingKeys = true;
    m_pForm->wgtBackUI->setFocus();
    connect(slide, &QAbstractAnimation::finished, m_pForm->m_pInitService, [this] {
        m_bHoldingKeys = false;
        if (m_pForm->stackedWidget->currentWidget() == m_pForm->pageInit)
            m_pForm->m_pInitService->FocusCurrentStep();
    });
}

void CLoginUI::ShowLoginPage()
{
    m_pForm->btnQuit->show();
    m_pForm->stackedWidget->setCurrentWidget(m_pForm->pageLogin);
}

void CLoginUI::OnStackedWidgetChanged()
{
    LoginForm_t& form = *m_pForm;
    const QWidget* page = form.stackedWidget->currentWidget();
    form.wgtCA->setVisible(page == form.pageLogin);
    form.cbLanguage->setVisible(page == form.pageLogin);
    if (page == form.pageLogin)
        form.btnLogin->setDefault(true);
    if (page != form.pageResetPwd)
        form.wgtResetPwd->ClearPassword();
}

void CLoginUI::OnInitNextClicked()
{
    // The page walks through its own steps.
}

void CLoginUI::OnInitPreClicked(bool bInitPage)
{
    if (!bInitPage)
        SwitchPage(Page_e::Login);
}

void CLoginUI::OnInitFinished(const QString& strUser, const QString& strPwd)
{
    if (!strUser.isEmpty())
        m_pForm->leUserName->setText(strUser);
    if (!strPwd.isEmpty())
        m_pForm->leUserPwd->setText(strPwd);
    SwitchPage(Page_e::Login);
    StartLogin(false);
}

void CLoginUI::OnInitCancel()
{
    ShowLoginPage();
    SetLoginState(false);
}

void CLoginUI::OnBtnForgetPwd()
{
    if (IsDomainUser() || !CheckServerFields() || m_pForm->m_pBtnForgetPwd->text() != LoginForm_t::ForgotPasswordText())
        return;
    m_pForm->stackedWidget->setCurrentWidget(m_pForm->pageForgotPassword);
    m_pForm->wgtForgotPassword->SetServerInfo(m_pInterfaceSetManager, Address(), Port());
    m_pForm->wgtForgotPassword->SetUserName(UserName());
}

void CLoginUI::OnForgotCancel()
{
    m_pForm->wgtForgotPassword->UnInit();
    m_pForm->m_pBtnForgetPwd->setText(LoginForm_t::ForgotPasswordText());
    ShowLoginPage();
}

void CLoginUI::ShowResetPasswordPage()
{
    m_pForm->stackedWidget->setCurrentWidget(m_pForm->pageResetPwd);
    m_pForm->wgtResetPwd->InitResetPage(m_pInterfaceSetManager, Address(), Port());
    m_pForm->wgtResetPwd->SetLoginInfo(UserName(), m_pForm->leUserPwd->text());
    ClearLoginMessage();
}

void CLoginUI::OnResetCancel()
{
    m_pForm->wgtResetPwd->UnInit();
    m_pForm->m_pBtnForgetPwd->setText(LoginForm_t::ForgotPasswordText());
    ShowLoginPage();
}

void CLoginUI::OnResetToLogin(const QString& strUser)
{
    m_pForm->leUserName->setText(strUser);
    m_pForm->leUserPwd->clear();
    m_pForm->leVerCode->clear();
    m_pForm->wgtForgotPassword->UnInit();
    m_pForm->m_pBtnForgetPwd->setText(LoginForm_t::ForgotPasswordText());
    ClearLoginMessage();
    ShowLoginPage();
    m_pForm->leUserPwd->setFocus();
}

// Language

void CLoginUI::InitLanguageList()
{
    const QVariant names =
        CLocalIniFile::ReadValue("Language", "Type", "Language/Language.ini", WYGUI::WyDir::GetCurrentPath());
    QComboBox* combo = m_pForm->cbLanguage;
    combo->insertItems(0, names.isValid() ? names.toString().split(',') : QStringList{"简体中文", "English"});

    // The combo box needs an edit field of its own in order to show an elided name.
    auto* edit = FormParts::Create<QLineEdit>(combo, "editLanguage");
    edit->setReadOnly(true);
    edit->installEventFilter(this);
    combo->setLineEdit(edit);
    combo->installEventFilter(this);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setContentsMargins({});

    const QVariant language = CLocalIniFile::ReadValue("Language", "type");
    combo->setCurrentIndex(language.isValid() ? language.toInt() : DefaultLanguage);
    UpdateLanguageComboText();
}

void CLoginUI::OnLanguageCurrentIndexChanged(int index)
{
    CLocalIniFile::WriteValue("Language", "type", index);
    emit SignalLanguageChanged();
    SetLoginState(false);
    UpdateLanguageComboText();
}

void CLoginUI::UpdateLanguageComboText()
{
    QLineEdit* edit = m_pForm->cbLanguage->lineEdit();
    const QString name = m_pForm->cbLanguage->itemText(m_pForm->cbLanguage->currentIndex());
    const int room = edit->width() - LanguageTextSlack - edit->textMargins().left() - edit->textMargins().right();
    edit->setText(edit->fontMetrics().elidedText(name, Qt::ElideRight, room));
    edit->setToolTip(edit->text() == name ? QString() : name);
}

void CLoginUI::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RefreshLanguage();
    QDialog::changeEvent(event);
}

void CLoginUI::RefreshLanguage()
{
    LoginForm_t& form = *m_pForm;
    form.RetranslateUi();
    form.cbxServerIP->RetranslateUi();
    if (form.msgWidget->isVisible())
        form.msgWidget->hide();
    form.wgtForgotPassword->RefreshLanguage();
    form.wgtResetPwd->RetranslateUi();
    form.m_pInitService->RefreshLanguage();
    if (m_pVerificationWidget)
        m_pVerificationWidget->RetranslateUi();
    OnModeIndexChanged(NormalUser);
}

} // namespace Corvane
