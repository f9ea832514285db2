#include "LoginFixture.h"

#include "Corvane/Login/Verification/VerificationCodeWidget.h"
#include "Corvane/Login/Widgets/ResendCountdown.h"
#include "support/AccountCodes.h"

#include <QPushButton>
#include <QUrlQuery>

namespace {

class SecondFactorTest : public CLoginFixture
{
protected:
    void SetUp() override
    {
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
        EXPECT_TRUE(Shows("In which town"));
        for (int i = 0; i < answers.size(); ++i)
            Type(QStringLiteral("edtAnswer%1").arg(i + 1), answers[i]);
        Click("btnDialogOk");
    }
};

TEST(ResendCountdown, ASecondClickBeforeTheFirstTickStillCountsInSeconds)
{
    QPushButton button;
    auto* countdown = new Corvane::CResendCountdown(&button);
    countdown->Start();
    countdown->Start();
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
    EXPECT_TRUE(Shows("Resend(5"));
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

    auto* send = Get<QPushButton>("btnVerificationCode");
    send->click();
    Get("CVerificationCodeWidget")->hide();
    QTest::qWait(1500); // past the first tick
    EXPECT_TRUE(send->isEnabled());
    EXPECT_EQ(send->text(), "Send Verification Code");
}

TEST_F(SecondFactorTest, AnAuthenticatorThatReadsTheQRCodeLogsIn)
{
    Admin({"add-user", "who?#1"});
    Admin({"password", "who?#1"}, Password);
    Admin({"second-factor", "who?#1", "authenticator"});
    TryLogin("who?#1");

    const QTemporaryDir folder;
    EXPECT_TRUE(Shows("Bind Authenticator Secret Key"));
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
    SendAnswers({"Waffles", Answers[1], Answers[2]});
    EXPECT_TRUE(Shows("Incorrect verification code. 4 attempts left"));
    SendAnswers(Answers);
    EXPECT_TRUE(LoggedIn());
}

TEST_F(SecondFactorTest, WithoutAMailServerTheAdministratorIsOfferedTheQuestions)
{
    Admin({"second-factor", Administrator, "mail"});
    Admin({"set", "mail-server", "0"});
    AnswerMessageBox("MsgBtnOk");
    TryLogin();
    SendAnswers(Answers);
    EXPECT_TRUE(LoggedIn());
}

TEST_F(SecondFactorTest, ARemoteSitesRefusalLetsTheUserTryAgain)
{
    Corvane::VerificationCodeWidget dialog;
    int answers = 0;
    QObject::connect(&dialog, &Corvane::VerificationCodeWidget::SignLoginByVerify, [&] { ++answers; });
    dialog.Init(&m_facade);
    dialog.SetVerifyMode(Administrator, "127.0.0.2", 8443, UserLogical::VerifyByAuthenticator, false);
    dialog.m_bAllowQuestion = false;
    dialog.show();
    EXPECT_FALSE(IsShown("btnUnableVer"));

    SendCode("123456");
    EXPECT_FALSE(Get("btnDialogOk")->isEnabled());
    dialog.ShowVerifyCodeError(static_cast<int>(UserLogical::LoginNotice_e::VerifyCodeWrong));
    SendCode("654321");
    EXPECT_EQ(answers, 2);
}

} // namespace
