/*
 * Tests the dialogs that ask for the password once a user is logged in, and the screen that locks
 * the client. The password dialogs share the facade that SetUp fills, and with it the count of
 * wrong passwords, so a lock brought on in one shows in the other. As their widgets share object
 * names such as btnDialogOk, a test hides one dialog before it works the next. The lock screen is
 * tested over a plain window with real mouse and key events.
 */
#include "LoginFixture.h"

#include "Corvane/Login/InputNewPasswdDlg.h"
#include "Corvane/Login/LockDlg.h"
#include "facade/LockDlgStatus.h"
#include "facade/VerifyPasswordDlg.h"
#include "facade/VerifyPasswordManager.h"
#include "site/user/Users.h"

#include <QSignalSpy>

using namespace Corvane;

namespace {

class SessionDialogsTest : public CLoginFixture
{
protected:
    void SetUp() override
    {
        CLoginFixture::SetUp();
        // Needed for the facade it fills, which the dialogs under test are given. The login dialog
        // itself stays hidden, so its widgets are not found in place of theirs.
        CreateDialog();
        LogIn();
    }

    static void Change(const QString& oldPassword, const QString& newPassword)
    {
        Type("lnEdOldPassw", oldPassword);
        Type("lnEdNewPassw", newPassword);
        Type("lnEdNewPasswConf", newPassword);
        // Sends the form with Return from the last field, as a user would, and not by a click on
        // Ok.
        QTest::keyClick(Get("lnEdNewPasswConf"), Qt::Key_Return);
    }

    static bool IsAccepted(const QDialog& dialog)
    {
        return QTest::qWaitFor([&] { return dialog.result() == QDialog::Accepted; }, NoticeTimeoutMs);
    }
};

TEST_F(SessionDialogsTest, ChangesThePasswordOnlyWithTheRightOldOne)
{
    CInputNewPasswdDlg dialog(nullptr, &m_facade);
    dialog.show();
    Change("Wrong-Horse-7", NewPassword);
    EXPECT_TRUE(Shows("Incorrect username or password. 4 attempts left before the account locks for 5 minutes."));
    Change(Password, "the-system-9");
    EXPECT_TRUE(Shows("The password must not contain the username."));

    // Once sent, the confirmation is wiped; a refused password has to be confirmed again.
    const auto* pConfirmation = Get<QLineEdit>("lnEdNewPasswConf");
    Change(Password, Password);
    // The button and the message together show that the refusal has come back; the fields are
    // compared only after that.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Get("btnDialogOk")->isEnabled() && IsShown("oldPwdMsgLabel"); },
                                NoticeTimeoutMs));
    EXPECT_TRUE(pConfirmation->text().isEmpty());
    EXPECT_EQ(Get<QLineEdit>("lnEdNewPassw")->text(), Password);

    Change(Password, NewPassword);
    ASSERT_TRUE(IsAccepted(dialog));
    // Asks the site itself, so the dialog's own word for the change is not enough.
    EXPECT_EQ(GetSite().Module<Site::CUsers>().Authenticate(Administrator, NewPassword).iResult, ResultCode::Success);
}

TEST_F(SessionDialogsTest, FiveWrongPasswordsLockEveryPasswordDialog)
{
    CInputNewPasswdDlg change(nullptr, &m_facade);
    change.show();
    // The first four wrong passwords leave 4, 3, 2 and 1 attempts; the fifth, after the loop,
    // locks.
    for (int attemptsLeft = 4; attemptsLeft > 0; --attemptsLeft) {
        Change("Wrong-Horse-7", NewPassword);
        EXPECT_TRUE(Shows(QString("Incorrect username or password. %1 attempts left").arg(attemptsLeft)));
    }
    Change("Wrong-Horse-7", NewPassword);
    EXPECT_TRUE(Shows("You have entered wrong password too many times.The client will be locked for 2"));
    EXPECT_FALSE(Get("btnDialogOk")->isEnabled());
    change.hide();

    Vicore::CVerifyPasswordDlg unlock;
    unlock.Init(&m_facade);
    unlock.show();
    // No wrong password was typed in this dialog: it opens locked because of those given in the
    // other.
    EXPECT_FALSE(Get("edtPassword")->isEnabled());
    unlock.hide();

    change.show();
    EXPECT_TRUE(Shows("You have entered wrong password too many times."));
    EXPECT_FALSE(Get("lnEdOldPassw")->isEnabled());
    // Sent by hand in place of waiting for the lock to run out. The open dialog must then free its
    // field and drop the message by itself.
    emit Vicore::CGlobalVerifyPwdManager::Instance().GetVerifyPasswordManager()->SignalErrorTimeChange(
        Vicore::CVerifyPasswordManager::LockOver);
    EXPECT_TRUE(Get("lnEdOldPassw")->isEnabled());
    EXPECT_FALSE(IsShown("oldPwdMsgLabel"));
}

TEST_F(SessionDialogsTest, UnlockingNeedsThePassword)
{
    Vicore::CVerifyPasswordDlg dialog;
    dialog.Init(&m_facade);
    dialog.ShowWidgetTip(false); // SHOT
    dialog.show();
    Type("edtPassword", "Wrong-Horse-7");
    Click("btnDialogOk");
    EXPECT_TRUE(Shows("Incorrect username or password."));
    Type("edtPassword", Password);
    Click("btnDialogOk");
    EXPECT_TRUE(IsAccepted(dialog));
}

TEST_F(SessionDialogsTest, TheLockScreenStaysUpAndAsksOnlyFromItsPanel)
{
    QWidget window;
    window.resize(800, 600);
    window.show();
    CLockDlg lock(&window);
    const QSignalSpy asked(&lock, &CLockDlg::sgnShowUnLockDlg);
    lock.show();
    EXPECT_TRUE(Vicore::CLockDlgStatus::Instance().IsLocked());

    QTest::keyClick(&lock, Qt::Key_Escape);
    // A refused close() returns false. The clicks below also need the screen to have outlived
    // Escape.
    EXPECT_FALSE(lock.close());

    const QWidget* panel = Get("wgtMove");
    // A click beside the panel brings the panel to the pointer, one pixel off both ways, and does
    // not ask for the password. Only the click on the panel further down raises the count to 1.
    QTest::mouseClick(&lock, Qt::LeftButton, {}, {10, 20});
    EXPECT_EQ(panel->pos(), QPoint(11, 21));
    // Near the far corner the panel is held back to the edges, and then set off the pointer like anywhere else.
    QTest::mouseClick(&lock, Qt::LeftButton, {}, lock.rect().bottomRight());
    EXPECT_EQ(panel->pos(), QPoint(lock.width() - panel->width() + 1, lock.height() - panel->height() + 1));
    EXPECT_EQ(asked.count(), 0);
    QTest::mouseClick(&lock, Qt::LeftButton, {}, panel->geometry().center());
    EXPECT_EQ(asked.count(), 1);

    window.resize(900, 700);
    // The lock screen follows its window at one pixel less each way, 899 by 699 for 900 by 700.
    EXPECT_TRUE(QTest::qWaitFor([&] { return lock.size() == QSize(899, 699); }));
}

} // namespace
