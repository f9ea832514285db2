/*
 * Tests the step between the password and a finished login: a mailed code, an authenticator's code
 * or the security questions. The usual path is that Admin sets a user's second factor on the site,
 * TryLogin brings up the verification dialog, SendCode or SendAnswers replies, and LoggedIn checks
 * that the login dialog was accepted. Two tests build a verification dialog of their own and play
 * its owner, to check its signals and its layout. The countdown and the placing of the dialog are
 * tested without a site.
 */
#include "LoginFixture.h"

#include "Corvane/Login/Verification/VerificationCodeWidget.h"
#include "Corvane/Login/Widgets/ResendCountdown.h"
#include "support/AccountCodes.h"

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QUrlQuery>

namespace {

class SecondFactorTest : public CLoginFixture
{
protected:
    void SetUp() override
    {
        // The site gets its administrator, mail address and answers before the dialog opens, so
        // the dialog meets a site that is already initialised.
        CLoginFixture::SetUp();
        InitializeSite();
        OpenDialog();
    }

    static void SendCode(const std::string& code)
    {
        Type("edtVerificationCode", code.c_str());
        Click("btnDialogOk");
    }

    static void SendAnswers(const QStringList& answers)
    {
        // Waits for the question page before typing. On a second try the page is already up and
        // this passes at once; Type clears each field, so the earlier answers do not stay in front
        // of the new ones.
        EXPECT_TRUE(Shows("In which town"));
        for (int i = 0; i < answers.size(); ++i)
            Type(QStringLiteral("edtAnswer%1").arg(i + 1), answers[i]);
        Click("btnDialogOk");
    }
};

/// The widgets of the page that are cut off: squeezed below what they need, or reaching beyond the page.
std::string ClippedWidgets(QWidget* page)
{
    QStringList clipped;
    const QRect area = page->rect();
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        // Visibility is judged relative to the page, so the result does not depend on whether the
        // window itself is shown. A widget limited to 0 by 0 has no room to show anything, and its
        // size hint would be reported wrongly.
        if (!widget->isVisibleTo(page) || widget->maximumSize() == QSize(0, 0))
            continue;
        const auto* label = qobject_cast<QLabel*>(widget);
        const bool wraps = label && label->wordWrap();
        // A wrapping label can trade width for height, so no width is demanded of it; its height
        // must hold the text as wrapped at its present width. Other widgets must have their
        // minimum size hint both ways.
        const QSize need(wraps ? 0 : widget->minimumSizeHint().width(),
                         wraps ? label->heightForWidth(label->width()) : widget->minimumSizeHint().height());
        // Mapped to the page, because a nested widget's own position is relative to its parent.
        const QRect place(widget->mapTo(page, QPoint()), widget->size());
        if (!area.contains(place) || widget->width() < need.width() || widget->height() < need.height())
            clipped << QStringLiteral("%1 %2,%3 %4x%5 needs %6x%7")
                           .arg(widget->objectName().isEmpty() ? widget->metaObject()->className()
                                                               : widget->objectName())
                           .arg(place.x())
                           .arg(place.y())
                           .arg(place.width())
                           .arg(place.height())
                           .arg(need.width())
                           .arg(need.height());
    }
    return clipped.join("; ").toStdString();
}

TEST(ResendCountdown, ASecondClickBeforeTheFirstTickStillCountsInSeconds)
{
    QPushButton button;
    auto* countdown = new Corvane::CResendCountdown(&button);
    countdown->Start();
    countdown->Start();
    // Stops at the first numbered text and then compares it whole, so a countdown that took off
    // more than one second at its first tick, showing 58 say, fails.
    ASSERT_TRUE(QTest::qWaitFor([&] { return button.text().startsWith("Resend("); }, 2000));
    EXPECT_EQ(button.text(), "Resend(59s)");
    EXPECT_FALSE(button.isEnabled());
}

TEST_F(SecondFactorTest, AMailedCodeLogsIn)
{
    Admin({"password", "operator"}, Password);
    Admin({"second-factor", "operator", "mail"});
    TryLogin("operator");

    Click("btnVerificationCode");
    EXPECT_FALSE(IsShown("btnUnableVer"));
    // The prefix matches 59 down to 50, which leaves a slow machine about ten seconds to get here.
    EXPECT_TRUE(Shows("Resend(5"));
    // Five characters are refused for their length; "wrong1" has six and so gets as far as being
    // refused as incorrect.
    SendCode("12345");
    EXPECT_TRUE(Shows("The verification code must contain 6 numbers."));
    SendCode("wrong1");
    EXPECT_TRUE(Shows("Incorrect verification code."));
    SendCode(LastMailedCode(Admin({"outbox"})));
    EXPECT_TRUE(LoggedIn());
    EXPECT_FALSE(IsShown("CVerificationCodeWidget"));
}

TEST_F(SecondFactorTest, AMailRefusedWhileTheDialogIsHiddenEndsItsCountdown)
{
    Admin({"password", "operator"}, Password);
    Admin({"second-factor", "operator", "mail"});
    Admin({"fail", "mail-code", "1006"});
    TryLogin("operator");

    // Fetched while it can still be seen: Get finds visible widgets only, and the dialog is hidden
    // by the time the button is checked.
    auto* send = Get<QPushButton>("btnVerificationCode");
    send->click();
    Get("CVerificationCodeWidget")->hide();
    QTest::qWait(1500); // past the first tick
    EXPECT_TRUE(send->isEnabled());
    EXPECT_EQ(send->text(), "Send Verification Code");
}

TEST_F(SecondFactorTest, AnAuthenticatorThatReadsTheQRCodeLogsIn)
{
    // In a URL `?` begins the query and `#` the fragment. Had the name gone into the QR code
    // unescaped, the path read back below would end at "who".
    Admin({"add-user", "who?#1"});
    Admin({"password", "who?#1"}, Password);
    Admin({"second-factor", "who?#1", "authenticator"});
    TryLogin("who?#1");

    const QTemporaryDir folder;
    EXPECT_TRUE(Shows("Bind Authenticator Secret Key"));
    // The code is read from a picture of the dialog by an outside program, so the test covers what
    // a phone's camera would see and not just the text behind it.
    Get("CVerificationCodeWidget")->grab().save(folder.filePath("dialog.png"));
    const QUrl address(OutputOf("zbarimg", {"--quiet", "--raw", folder.filePath("dialog.png")}));
    EXPECT_EQ(address.path(), "/Microsoft:who?#1");

    Click("btnDialogOk");
    SendCode(AuthenticatorCode(QUrlQuery(address).queryItemValue("secret").toStdString()));
    EXPECT_TRUE(LoggedIn());
}

TEST_F(SecondFactorTest, TheAdministratorMayAnswerTheQuestionsInstead)
{
    Admin({"second-factor", Administrator, "authenticator"});
    TryLogin();
    Click("btnDialogCancel");
    EXPECT_TRUE(Get("btnLogin")->isEnabled());

    TryLogin();
    Click("btnDialogOk");
    SendCode("wrong1");
    Click("btnUnableVer");
    // One wrong answer beside two right ones is enough to be refused.
    SendAnswers({"Waffles", Answers[1], Answers[2]});
    EXPECT_TRUE(Shows("Incorrect verification code. 4 attempts left"));
    SendAnswers(Answers);
    EXPECT_TRUE(LoggedIn());
}

TEST_F(SecondFactorTest, WithoutAMailServerTheAdministratorIsOfferedTheQuestions)
{
    Admin({"second-factor", Administrator, "mail"});
    Admin({"set", "mail-server", "0"});
    // Set up before TryLogin, because the message box may hold up the very click that brings it;
    // the timer then presses its button from within.
    AnswerMessageBox("MsgBtnOk");
    TryLogin();
    SendAnswers(Answers);
    EXPECT_TRUE(LoggedIn());
}

TEST_F(SecondFactorTest, ARemoteSitesRefusalIsShownAndItsOwnerDecidesOnTheNextTry)
{
    Corvane::VerificationCodeWidget dialog;
    int answers = 0;
    // Nothing but this counter answers the signal, so the test decides when the dialog may go on.
    // The first code disables Ok, and showing the error leaves it disabled; only SetButtonEnable
    // lets the second code out, which makes two.
    QObject::connect(&dialog, &Corvane::VerificationCodeWidget::SignLoginByVerify, [&] { ++answers; });
    dialog.Init(&m_facade);
    dialog.SetVerifyMode(Administrator, "127.0.0.2", 8443, UserLogical::VerifyByAuthenticator, false);
    dialog.m_bAllowQuestion = false;
    dialog.show();
    EXPECT_FALSE(IsShown("btnUnableVer"));

    SendCode("123456");
    EXPECT_FALSE(Get("btnDialogOk")->isEnabled());
    dialog.ShowVerifyCodeError(static_cast<int>(UserLogical::LoginNotice_e::VerifyCodeWrong));
    EXPECT_TRUE(Shows("Incorrect verification code."));
    EXPECT_FALSE(Get("btnDialogOk")->isEnabled());
    dialog.SetButtonEnable(Corvane::VerificationCodeWidget::Ok, true);
    SendCode("654321");
    EXPECT_EQ(answers, 2);
}

TEST(VerificationDialogPlace, CentresOverTheOwnerAndKeepsOffTheScreensEdges)
{
    const QRect login(230, 110, 800, 500);
    // The first case is plain centring: 230 + (800 - 444) / 2 = 408 and 110 + (500 - 300) / 2 =
    // 210. For a height of 740 the same sum gives 110 - 120 = -10, above the screen. The expected
    // top is then 40 on the tall screen, 30 where just 60 pixels are spare, and 0 where the dialog
    // does not fit.
    const struct
    {
        const char* what;
        QRect screen;
        QSize size;
        QPoint corner;
    } cases[] = {
        {"small dialog, over the login", {0, 0, 1280, 800}, {444, 300}, {408, 210}},
        {"enrolment page, taller than the login", {0, 0, 1280, 800}, {364, 740}, {448, 30}},
        {"enrolment page on a tall screen", {0, 0, 1920, 1080}, {364, 740}, {448, 40}},
        {"taller than the screen", {0, 0, 1280, 700}, {364, 740}, {448, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Corvane::PlaceDialogOnScreen(login, c.screen, c.size), c.corner) << c.what;
}

TEST_F(SecondFactorTest, EveryLayoutTakesItsSizesAndCutsNothingOff)
{
    using Sizes = std::pair<QSize, QSize>; // the page area's and the dialog's
    // One dialog goes through all the layouts, so a size left over from the layout before shows up
    // as a mismatch.
    Corvane::VerificationCodeWidget dialog;
    auto* pages = dialog.findChild<QStackedWidget*>("stackedWidget");
    const auto shown = [&](const QString& what) {
        dialog.show();
        QTest::qWait(50);
        if (const QString folder = qEnvironmentVariable("CORVANE_SHOT_DIR"); !folder.isEmpty())
            dialog.grab().save(QStringLiteral("%1/%2.png").arg(folder, what));
        EXPECT_EQ(ClippedWidgets(pages->currentWidget()), "") << what.toStdString();
        return Sizes(pages->size(), dialog.size());
    };
    // The dialog is 109 pixels taller than its page in both: 300 - 191 and 308 - 199. Offering the
    // questions adds 40 to each height, as in 231 and 340.
    const Sizes mail({444, 191}, {444, 300});
    const Sizes authenticator({444, 199}, {444, 308});

    const struct
    {
        const char* what;
        QString user;
        int mode;
        bool allowQuestions;
        Sizes sizes;
    } layouts[] = {
        {"mail", "operator", UserLogical::VerifyByMail, true, mail},
        {"mail-questions", Administrator, UserLogical::VerifyByMail, true, {{444, 231}, {444, 340}}},
        {"mail-site", Administrator, UserLogical::VerifyByMail, false, mail},
        {"authenticator", "operator", UserLogical::VerifyByAuthenticator, true, authenticator},
        {"authenticator-questions", Administrator, UserLogical::VerifyByAuthenticator, true, {{444, 239}, {444, 348}}},
        {"other", "operator", 3, true, authenticator},
    };
    for (const auto& layout : layouts) {
        dialog.m_bAllowQuestion = layout.allowQuestions;
        dialog.SetVerifyMode(layout.user, "127.0.0.2", 8443, layout.mode, true);
        // A long address puts the wrapping and the clipping check to work.
        dialog.SetUserName("someone.with.a.rather.long.address@example.com");
        EXPECT_EQ(shown(layout.what), layout.sizes) << layout.what;
    }

    // A message of one line fits the page; a longer one makes the page and the dialog taller alike, until it goes.
    dialog.SetVerifyMode("operator", "127.0.0.2", 8443, UserLogical::VerifyByAuthenticator, true);
    dialog.ShowVerifyCodeError(static_cast<int>(UserLogical::LoginNotice_e::VerifyCodeWrong));
    EXPECT_EQ(shown("short-message"), authenticator);
    dialog.HandleLoginFailMsg(ResultCode::DatabaseAbnormal);
    const auto [page, whole] = shown("long-message");
    EXPECT_GT(page.height(), authenticator.first.height());
    // The difference must stay 0 by 109, so the dialog grows by exactly what the page grows.
    EXPECT_EQ(whole - page, authenticator.second - authenticator.first);
    dialog.findChild<QLineEdit*>("edtVerificationCode")->setText("1");
    EXPECT_EQ(shown("message-cleared"), authenticator);

    dialog.ShowTwoFactorPage();
    EXPECT_EQ(shown("questions"), Sizes({444, 307}, {444, 416}));
    dialog.SetBindSecretKey("JBMRJ6EKCWZR0FQOGWITP2VPTILP1DCI", {});
    EXPECT_EQ(shown("enrolment"), Sizes({364, 602}, {364, 740}));
    EXPECT_EQ(dialog.findChild<QLabel*>("lbQRenCodePix")->size(), QSize(300, 300));
    // Hiding drops the enrolment page, and the next show starts from the plain code page again.
    dialog.hide();
    EXPECT_EQ(shown("after-hiding"), authenticator);
}

} // namespace
