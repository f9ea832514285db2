/*
 * Plays a user on the account pages of the login dialog against a test site: the first start of a
 * fresh site, the reset of a forgotten password and the replacement of an expired one. Three plain
 * tests check rules and hint placement without a site; the others find their widgets by object
 * name through the fixture. InitializeSite decides the path: where a test leaves it out, the site
 * is still fresh and the dialog leads to the first start pages. Local settings and forced site
 * answers the dialog has to meet are put in place before it opens. Where a password is changed, a
 * login with the new one follows, so the notice alone does not count as proof.
 */
#include "LoginFixture.h"

#include "Corvane/Login/ForgotPassword/ForgotPasswordWidget.h"
#include "Corvane/Login/Initialization/AnswerRules.h"
#include "Corvane/Login/Initialization/InitializationServiceUI.h"
#include "facade/LocalIniFile.h"
#include "support/AccountCodes.h"
#include "widgets/WyLineEdit.h"
#include "widgets/WyMessageNotify.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>

using namespace Corvane;

namespace {

class AccountPagesTest : public CLoginFixture
{
protected:
    // The fields are numbered from 1 and the list from 0, so answers[0] goes to EditAnswer1. The
    // first start page and the reset page use the same field names, so this serves both.
    static void TypeAnswers(const QStringList& answers)
    {
        for (int i = 0; i < answers.size(); ++i)
            Type(QStringLiteral("EditAnswer%1").arg(i + 1), answers[i]);
    }

    static void TypeNewPassword(const QString& password, const QString& confirmation)
    {
        Type("m_lbInputPwd", password);
        Type("m_lbConfirmPwd", confirmation);
    }

    // Takes the way from a prepared site to the reset page for the given user. The name is typed
    // on the login page and the tests don't type it again, so the reset page has to take it over
    // from there.
    void OpenForgotPassword(const QString& user)
    {
        InitializeSite();
        OpenDialog();
        TypeServer(GetSite());
        Type("leUserName", user);
        Click("m_pBtnForgetPwd");
        for (int answer = 0; answer < 2; ++answer)
            Settle();
    }

    // Common end of both ways to reset. It expects the page for the new password to be up, and the
    // final login shows that the site itself took the password.
    void FinishReset()
    {
        TypeNewPassword(NewPassword, NewPassword);
        Click("nextBtn");
        EXPECT_TRUE(Shows("Successfully reset the password."));
        Click("btnGotoLogin");
        TryLogin(Administrator, NewPassword);
        EXPECT_TRUE(LoggedIn());
    }
};

TEST(AnswerRules, NamesTheFirstRuleThatAnAnswerBreaks)
{
    // "a<" is also too short, so the bracket is looked for before the length. "xAaa" shows that a
    // repetition ignores case, while "Abc" shows that a run does not. A run counts only upwards,
    // so "cba" passes, and only among letters or among digits: the characters of "/01" have
    // adjoining codes, yet it passes too.
    const std::pair<const char*, AnswerFault_e> cases[] = {
        {"", AnswerFault_e::Empty},      {"a<", AnswerFault_e::AngleBracket},    {"xAaa", AnswerFault_e::Repetition},
        {"ab", AnswerFault_e::TooShort}, {"x-abc", AnswerFault_e::AscendingRun}, {"r789", AnswerFault_e::AscendingRun},
        {"Abc", AnswerFault_e::None},    {"cba", AnswerFault_e::None},           {"/01", AnswerFault_e::None},
    };
    for (const auto& [answer, fault] : cases)
        EXPECT_EQ(FindAnswerFault(answer), fault) << answer;
}

TEST(MaskEmailAddress, ShowsTwoCharactersAndTheDomain)
{
    // Three stars stand for whatever is hidden, five characters here and one in "abc", so the mask
    // does not tell the length. A name of two characters has nothing left to hide and gets no
    // stars.
    EXPECT_EQ(MaskEmailAddress("someone@example.com"), "so***@example.com");
    EXPECT_EQ(MaskEmailAddress("abc"), "ab***");
    EXPECT_EQ(MaskEmailAddress("ab"), "ab");
}

TEST(InitializationHints, ThePasswordPageHintsLieInTheGivenParentAndTheOthersInThePage)
{
    QWidget dialog;
    // The extra widget between dialog and page makes the hint's possible parents distinct, so the
    // comparisons below can tell the dialog from the page.
    auto* pPage = new Corvane::CInitializationServiceUI(new QWidget(&dialog));
    pPage->SetHintParent(&dialog);
    const auto hintParentOf = [](const char* pszField, QWidget* pWithin) {
        auto* pField = pWithin->findChild<WYGUI::WyLineEdit*>(pszField);
        pField->showErrorHint("wrong");
        // The search starts at the window, above both possible parents, so it finds the label
        // wherever the field has put it.
        QWidget* pParent = pWithin->window()->findChild<QLabel*>("errorHint")->parentWidget();
        pField->hideErrorHint();
        return pParent;
    };
    EXPECT_EQ(hintParentOf("EditPwd", pPage), &dialog);
    EXPECT_EQ(hintParentOf("editEmail", pPage), pPage);
}

TEST_F(AccountPagesTest, LeavingTheOfferedAddressOfAFreshSiteInitialisesItAndLogsIn)
{
    Vicore::CLocalIniFile::WriteValue("Login", "address", "127.0.0.1");
    Vicore::CLocalIniFile::WriteValue("Port", "httpsPort", GetSite().Info().iPort);
    OpenDialog();
    // Leaving the address field is what starts the check of the site. No login is clicked in this
    // test, so the pages have to come up, and the login at the end has to happen, on their own.
    Get("leUserPwd")->setFocus();

    Type("EditPwd", "short");
    Type("EditConfirm", "short");
    Click("m_pBtnNext");
    EXPECT_TRUE(Shows("The password must have 8 to 32 characters."));
    Type("EditPwd", Password);
    Type("EditConfirm", Password);
    Click("m_pBtnNext");

    auto* first = Get<QComboBox>("cmbQuestion1");
    first->setCurrentIndex(first->count() - 1);
    // A question chosen in one box is taken out of the other, and findText returns -1 for a text
    // that is not there.
    EXPECT_EQ(Get<QComboBox>("cmbQuestion2")->findText(first->currentText()), -1);
    TypeAnswers({"Lisbon", "Lisbon", "Lisbon"});
    Click("m_pBtnNext");
    // Of three equal answers the first one stands and the two that repeat it get the hint.
    EXPECT_EQ(Get<WYGUI::WyLineEdit>("EditAnswer1")->errorHint(), "");
    EXPECT_NE(Get<WYGUI::WyLineEdit>("EditAnswer2")->errorHint(), "");
    EXPECT_NE(Get<WYGUI::WyLineEdit>("EditAnswer3")->errorHint(), "");
    TypeAnswers(Answers);
    Click("m_pBtnNext");

    Type("editEmail", "admin@nowhere");
    Click("m_pBtnOk");
    EXPECT_TRUE(Shows("Incorrect email format."));
    Type("editEmail", AdministratorMail);
    Click("m_pBtnOk");
    EXPECT_TRUE(LoggedIn());
    // The password was typed on the pages and used for a login, yet no data file may hold it as it
    // was typed.
    EXPECT_TRUE(DataFilesHolding(Password).isEmpty());
}

TEST_F(AccountPagesTest, ClickingLogInFromTheOfferedAddressOfAFreshSiteLeadsToItsFirstStartPage)
{
    Vicore::CLocalIniFile::WriteValue("Login", "address", "127.0.0.1");
    Vicore::CLocalIniFile::WriteValue("Port", "httpsPort", GetSite().Info().iPort);
    OpenDialog();
    // Focus changes reach the widgets only in an active window, and the click below depends on
    // one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_pDialog.get()));
    Get<QComboBox>("cbxServerIP")->lineEdit()->setFocus(Qt::TabFocusReason);
    Settle();
    // The page must come up although no password has been entered, so the click may not end at the
    // complaint about an empty one.
    ASSERT_EQ(Get<QLineEdit>("leUserName")->text(), "system");
    ASSERT_EQ(Get<QLineEdit>("leUserPwd")->text(), "");

    // With the mouse, as the user does: the press takes the focus from the address field.
    auto* pLogin = Get<QAbstractButton>("btnLogin");
    QTest::mouseClick(pLogin, Qt::LeftButton, {}, pLogin->rect().center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return IsShown("pageInit"); }, NoticeTimeoutMs));
}

TEST_F(AccountPagesTest, KeysTypedForTheLoginWhileTheFirstStartPageComesUpReachNoFieldOfIt)
{
    Vicore::CLocalIniFile::WriteValue("Login", "address", "127.0.0.1");
    Vicore::CLocalIniFile::WriteValue("Port", "httpsPort", GetSite().Info().iPort);
    OpenDialog();
    Get<QComboBox>("cbxServerIP")->lineEdit()->setFocus(Qt::TabFocusReason);
    Settle();

    // A user who clicks the password field and types on at once, through the address check and the page's slide.
    const QString typed = "Secret-123456";
    int iTyped = 0;
    QTimer keys;
    QObject::connect(&keys, &QTimer::timeout, [&] {
        // The window is looked up for each key, so the keys follow the focus as real ones would.
        // The dialog's own window serves while no window has the focus.
        QWindow* window = QGuiApplication::focusWindow() ? QGuiApplication::focusWindow() : m_pDialog->windowHandle();
        // The count runs one past the text: the 13 characters go out at counts 0 to 12, Return at
        // 13, and the wait below ends once the count is 14. At 20 ms a key this takes about 280
        // ms.
        if (iTyped < typed.size())
            QTest::keyClick(window, typed.at(iTyped++).toLatin1());
        else if (iTyped++ == typed.size())
            QTest::keyClick(window, Qt::Key_Return);
    });
    keys.start(20);
    // The timer is already running, so keys also arrive if the focus change handles events before
    // it returns.
    Get("leUserPwd")->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return iTyped > typed.size(); }, NoticeTimeoutMs));
    keys.stop();
    ASSERT_TRUE(IsShown("pageInit"));

    auto* pPassword = Get<WYGUI::WyLineEdit>("EditPwd");
    // The page takes the focus in the end, but empty and without a hint: neither a character nor
    // the Return has reached it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == pPassword; }, NoticeTimeoutMs));
    EXPECT_EQ(pPassword->text(), "");
    EXPECT_EQ(pPassword->errorHint(), "");
    // Keys may be lost on the way, but those that arrived must be the first ones in their order:
    // "Sec" or an empty text passes, "Sret" does not.
    EXPECT_TRUE(typed.startsWith(m_pDialog->findChild<QLineEdit*>("leUserPwd")->text()));
}

TEST_F(AccountPagesTest, TheThreeSecurityQuestionsFitWithRoomForTheirHints)
{
    OpenDialog();
    TryLogin();
    Type("EditPwd", Password);
    Type("EditConfirm", Password);
    Click("m_pBtnNext");
    auto* pRows = Get<QScrollArea>("scrollArea");
    // The page slides in from the left.
    ASSERT_TRUE(QTest::qWaitFor([] { return Get("widgetMid")->x() == 0; }, NoticeTimeoutMs));
    Settle();
    // A maximum of 0 means that the rows are no taller than the area that shows them, so there is
    // nothing to scroll.
    EXPECT_EQ(pRows->verticalScrollBar()->maximum(), 0);
    EXPECT_FALSE(pRows->verticalScrollBar()->isVisible());

    // Each answer keeps a hint's height free below it, above the next title or the buttons.
    constexpr int HintHeight = 18;
    // The widgets may have different parents, so their positions are brought into the dialog's
    // coordinates before they are compared. With an answer at 100 that is 30 high, the next title
    // may start at 148 or below.
    const auto topOf = [&](const QString& name) { return Get(name)->mapTo(m_pDialog.get(), QPoint()).y(); };
    const auto bottomOf = [&](const QString& name) { return topOf(name) + Get(name)->height(); };
    EXPECT_GE(topOf("label_3") - bottomOf("EditAnswer1"), HintHeight);
    EXPECT_GE(topOf("label_4") - bottomOf("EditAnswer2"), HintHeight);
    EXPECT_GE(topOf("m_pBtnNext") - bottomOf("EditAnswer3"), HintHeight);
}

TEST_F(AccountPagesTest, ATimeOutEndsTheInitialisation)
{
    // The site is told to answer the request for the questions with this code, which the page has
    // to report as a time-out.
    Admin({"fail", "questions", "110008"});
    OpenDialog();
    TryLogin();
    Type("EditPwd", Password);
    Type("EditConfirm", Password);
    Click("m_pBtnNext");
    EXPECT_TRUE(Shows("Initialization failed: Operation timed out."));
    // After the failure the page cannot be sent again; the way on is back to the login.
    EXPECT_FALSE(Get("m_pBtnNext")->isEnabled());
    Click("m_pBtnBack");
    EXPECT_TRUE(Get("btnLogin")->isEnabled());
    EXPECT_TRUE(IsShown("btnQuit"));

    // The next attempt starts again on an empty password page.
    TryLogin();
    EXPECT_EQ(Get<QLineEdit>("EditPwd")->text(), "");
    EXPECT_TRUE(Get("m_pBtnNext")->isEnabled());
}

TEST_F(AccountPagesTest, ResetsAForgottenPasswordByAnswers)
{
    OpenForgotPassword(Administrator);
    EXPECT_TRUE(IsShown("pageUserName"));
    Click("nextBtn");

    // Only the third answer is wrong, which shows that two right ones are not enough. The failed
    // attempt must not end the reset either, as the right answers follow on the same page.
    TypeAnswers({Answers[0], Answers[1], "Waffles"});
    Click("nextBtn");
    EXPECT_TRUE(Shows("Incorrect answer. 4 attempts left before the account locks for 5 minutes."));
    TypeAnswers(Answers);
    Click("nextBtn");
    FinishReset();
}

TEST_F(AccountPagesTest, ResetsAForgottenPasswordByMailedCode)
{
    OpenForgotPassword(Administrator);
    Click("nextBtn");
    Click("btnEmail");
    EXPECT_EQ(Get<QLineEdit>("edtEmailContent")->text(), "ad***@example.com");

    // A code entered before one was requested has to be turned down with its own message.
    Type("VerificationCodeLineEdit", "123456");
    Click("nextBtn");
    EXPECT_TRUE(Shows("Incorrect verification code: Verification code not send."));

    Click("VerificationCodeBtn");
    // Gives the request time to reach the site, since the code is read from the site's outbox
    // right after.
    Settle();
    Type("VerificationCodeLineEdit", LastMailedCode(Admin({"outbox"})).c_str());
    Click("nextBtn");
    // Turning to the questions while the code is checked, and leaving them unanswered, keeps the reset by code.
    Click("btnSecurity");
    Click("nextBtn");
    EXPECT_TRUE(Shows("Please enter the answer."));
    FinishReset();
}

TEST_F(AccountPagesTest, TheResendCountdownOutlivesAVisitButNotAChangeOfAccount)
{
    OpenForgotPassword(Administrator);
    Click("nextBtn");
    Click("btnEmail");
    Click("VerificationCodeBtn");
    EXPECT_TRUE(Shows("Resend(59s)"));
    // The pointer is kept over the visits, so the checks below look at the same button even while
    // its page is hidden.
    const auto* send = m_pDialog->findChild<QAbstractButton*>("VerificationCodeBtn");

    // Coming back finds the account page, whose Next looks the account up again.
    const auto revisit = [](const QString& user) {
        Click("CancelBtn");
        Click("m_pBtnForgetPwd");
        Settle();
        Type("UserNameLineEdit", user);
        Click("nextBtn");
        Settle();
    };
    // The same account must not get a second code early by leaving the page, while another name
    // starts with a fresh button, even one the site does not know.
    revisit(Administrator);
    EXPECT_FALSE(send->isEnabled());
    revisit("nobody");
    EXPECT_TRUE(send->isEnabled());
    EXPECT_EQ(send->text(), "Send Verification Code");
}

TEST_F(AccountPagesTest, AnUnknownAccountGetsNoFurther)
{
    OpenForgotPassword("nobody");
    EXPECT_TRUE(Shows("The user does not exist"));
    EXPECT_FALSE(Get("nextBtn")->isEnabled());
    EXPECT_FALSE(IsShown("widgetMode"));
    Click("CancelBtn");
    EXPECT_TRUE(IsShown("cbLanguage"));
}

TEST_F(AccountPagesTest, AnExpiredPasswordIsReplacedBeforeTheLogin)
{
    InitializeSite();
    Admin({"expire-password", Administrator});
    OpenDialog();
    TryLogin();
    Click("lbChangePassword");

    // The two entries differ in case alone, so the comparison has to be exact.
    TypeNewPassword(NewPassword, QString(NewPassword).toLower());
    Click("btnOk");
    EXPECT_TRUE(Shows("The passwords do not match."));

    // The password in use counts among the last ones. After this refusal the page is closed to
    // another try, and the change has to start again from the login.
    TypeNewPassword(Password, Password);
    Click("btnOk");
    EXPECT_TRUE(Shows("The new password must differ from the last 5 passwords."));
    EXPECT_FALSE(Get("btnOk")->isEnabled());
    Click("btnRelogin");

    TryLogin();
    Click("lbChangePassword");
    TypeNewPassword(NewPassword, NewPassword);
    QStringList notices;
    // Connected only now, so the notices of the two refused attempts above stay out of the list.
    QObject::connect(&WYGUI::WyMessageNotify::Instance(), &WYGUI::WyMessageNotify::SgnNoticeAdded, m_pDialog.get(),
                     [&](const WYGUI::Notice_t& notice) { notices << notice.strText; });
    Click("btnOk");
    EXPECT_EQ(Get<QLineEdit>("leUserPwd")->text(), "");
    // The login page that follows is the answer; the change posts no notice of its own.
    EXPECT_EQ(notices.join(", ").toStdString(), "");
    // The old password must fail and the new one work, which shows that the change took place on
    // the site.
    TryLogin();
    EXPECT_TRUE(Shows("Incorrect username or password."));
    TryLogin(Administrator, NewPassword);
    EXPECT_TRUE(LoggedIn());
}

TEST_F(AccountPagesTest, APasswordChangeThatIsNeverAnsweredTimesOutAndCanBeSentAgain)
{
    InitializeSite();
    Admin({"expire-password", Administrator});
    // The site keeps the answer back altogether, so the client's own time limit has to end the
    // wait.
    Admin({"fail", "change-password", "--withhold"});
    OpenDialog();
    TryLogin();
    Click("lbChangePassword");

    TypeNewPassword(NewPassword, NewPassword);
    QElapsedTimer waited;
    waited.start();
    Click("btnOk");
    // The time is read right after Click, so the click itself lasts as long as the wait for the
    // answer.
    EXPECT_GE(waited.elapsed(), 11500);
    EXPECT_TRUE(Shows("Request timed out."));

    // Lets the site answer again. The passwords are not typed a second time, so the time-out has
    // to leave both fields filled and the button usable.
    Admin({"fail", "change-password", "0"});
    Click("btnOk");
    TryLogin(Administrator, NewPassword);
    EXPECT_TRUE(LoggedIn());
}

} // namespace
