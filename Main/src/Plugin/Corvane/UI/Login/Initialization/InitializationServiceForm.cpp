/*
 * Creates the widgets of the initialisation form and gives them their texts. BuildForm makes the
 * stacked pages, then the message area and the buttons below them, and stores the widgets that the
 * step logic needs in members. Creation and wording are kept apart: the Build methods translate
 * nothing, and RetranslateUi sets the translated texts, so it can run again whenever the language
 * changes. BuildForm therefore has to run before RetranslateUi or RefreshLanguage.
 */
#include "Corvane/Login/Initialization/InitializationServiceUI.h"

#include "Corvane/Login/Initialization/QuestionChooser.h"
#include "Corvane/Login/Widgets/FormParts.h"
#include "Corvane/Login/Widgets/MessageArea.h"
#include "Corvane/Login/Widgets/NewPasswordFields.h"
#include "widgets/WyButtons.h"

#include <QStackedWidget>

using namespace WYGUI;

namespace Corvane {

using namespace FormParts;

namespace {

// The new column goes under the heading's parent, so the heading must already have been created on
// its page.
QWidget* Introduction(QLabel* heading, QLabel* tip)
{
    return Column(new QWidget(heading->parentWidget()), 6, {heading, tip});
}

} // namespace

void CInitializationServiceUI::BuildForm()
{
    m_pMiddle = Create(this, "widgetMid");
    m_pPages = Create<QStackedWidget>(m_pMiddle, "stackedWidget");
    // The pages must be added in the order of Step_e, because ShowStep passes the enum value to
    // the stack as an index. Password is 0, questions 1 and e-mail 2; a swap here would open the
    // wrong step.
    BuildPasswordPage();
    BuildQuestionPage();
    BuildEmailPage();

    m_pMessage = new CMessageArea(m_pMiddle);
    QWidget* buttons = Create(m_pMiddle, "widgetBottom");
    m_pBtnOk = Create<WyPushButton>(buttons, "m_pBtnOk", MainButtonSize);
    m_pBtnNext = Create<WyPushButton>(buttons, "m_pBtnNext", MainButtonSize);
    m_pBtnBack = Create<WySubPushButton>(buttons, "m_pBtnBack", SideButtonSize);
    Row(buttons, ButtonSpacing, {m_pBtnOk, m_pBtnNext, m_pBtnBack});

    Centre(m_pMiddle, Column(new QWidget(m_pMiddle), FootSpacing, {m_pPages, m_pMessage, buttons}));
    // The top margin leaves the three security questions room for their error hints above the buttons.
    Column(this, 0, {m_pMiddle}, {0, 40, 0, 32});
}

void CInitializationServiceUI::BuildPasswordPage()
{
    QWidget* page = Create(m_pPages, "pageSetPwd");
    m_pPasswordHeading = CreateHeading(page, "lbTitle");
    m_pPasswordTip = CreateText(page, "lbTitleTip", "caption");

    m_pUserTitle = Create<WyTitleLabel>(page, "lbName", TitleSize);
    m_pUserTitle->SetRequiredVisible(false);
    auto* user = Create<WyLineEdit>(page, "edtUsername", FieldSize);
    user->setText(UserLogical::AdministratorName);
    // The name is only displayed: OnBtnOkClicked sends AdministratorName itself and never reads
    // this field.
    user->setReadOnly(true);

    m_pPasswords =
        new CNewPasswordFields(page, {"lbInputPwd", "EditPwd", "m_pPwdStrength", "lbConfirm", "EditConfirm"});
    // FocusCurrentStep calls setFocus on the page alone; the proxy passes the focus on to the
    // input fields.
    page->setFocusProxy(m_pPasswords);
    m_pPages->addWidget(
        Column(page, 16,
               {Introduction(m_pPasswordHeading, m_pPasswordTip), Titled(m_pUserTitle, user), m_pPasswords, Stretch}));
}

void CInitializationServiceUI::BuildQuestionPage()
{
    QWidget* page = Create(m_pPages, "pageSetSecureQue");
    m_pQuestionHeading = CreateHeading(page, "lbQueTitle");
    m_pQuestionTip = CreateText(page, "lbQueTitleTip", "caption");
    m_pQuestions = new CQuestionChooser(page);
    // The focus goes to the answer, not to the question list above it, which has an entry selected
    // already.
    page->setFocusProxy(m_pQuestions->FirstAnswerField());
    m_pPages->addWidget(Column(page, 8, {Introduction(m_pQuestionHeading, m_pQuestionTip), m_pQuestions}));
}

void CInitializationServiceUI::BuildEmailPage()
{
    QWidget* page = Create(m_pPages, "pageSetEmail");
    m_pEmailHeading = CreateHeading(page, "lbEmailTitle");
    m_pEmailTip = CreateText(page, "lbEmailTitleTip", "caption");
    m_pEmailTitle = Create<WyTitleLabel>(page, "lbEMail", TitleSize);
    m_pEmailTitle->SetRequiredVisible(false);
    m_pEmail = Create<WyLineEdit>(page, "editEmail", FieldSize);
    page->setFocusProxy(m_pEmail);
    m_pPages->addWidget(
        Column(page, 16, {Introduction(m_pEmailHeading, m_pEmailTip), Titled(m_pEmailTitle, m_pEmail), Stretch}));
}

void CInitializationServiceUI::RefreshLanguage()
{
    // A message on display was translated when it was shown and cannot be translated again, so it
    // is dropped. A LanguageChange event goes straight to RetranslateUi and leaves the message
    // alone.
    m_pMessage->Clear();
    RetranslateUi();
}

void CInitializationServiceUI::RetranslateUi()
{
    m_pPasswordHeading->setText(tr("Set Password"));
    m_pPasswordTip->setText(tr("Please set the password for the system administrator first. The administrator has "
                               "all the system permissions."));
    m_pUserTitle->setText(tr("Username"));
    m_pPasswords->SetTitles(tr("Set Password"), tr("Confirm Password"));

    m_pQuestionHeading->setText(tr("Password Security Setup"));
    m_pQuestionTip->setText(
        tr("If you need to change your password, security questions will help the system verify your identity."));
    m_pQuestions->RetranslateUi();

    m_pEmailHeading->setText(tr("Security Email"));
    m_pEmailTip->setText(tr("If you want to use the email for password reset, you can set the email server in System "
                            "Parameters after you log in. If you do not want to configure it, you can just click OK."));
    m_pEmailTitle->setText(tr("Email Address"));
    // The pattern also matches an empty text, in keeping with CheckEmail, where the address is
    // optional. Pattern and limit are set here and not in BuildEmailPage because their hints are
    // translated texts.
    m_pEmail->setRegExpValidator(R"(^[^\s<>]*$)", EmailCharacterHint());
    m_pEmail->setLimitText(MaxEmailLength, EmailLengthHint());

    m_pBtnOk->setText(tr("OK"));
    m_pBtnNext->setText(tr("Next Step"));
    m_pBtnBack->setText(tr("Return"));
}

} // namespace Corvane
