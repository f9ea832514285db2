#pragma once

#include "Corvane/Login/LoginUI.h"
#include "facade/InterfaceSetManager.h"
#include "support/SiteTest.h"
#include "widgets/WyLineEdit.h"

/// The login dialog in front of a sample site that is not initialised yet, worked as a user would work it.
/// Widgets are named by their object name, and must be visible.
class CLoginFixture : public CSiteTest
{
protected:
    static constexpr auto NewPassword = "Staple-Battery-9";
    static constexpr auto AdministratorMail = "admin@example.com";
    static const QStringList Answers;

    void SetUp() override;
    void TearDown() override;

    /// Gives the administrator `Password`, a mail address and `Answers`.
    void InitializeSite();
    /// A new dialog, as the next start of the client would make it; not shown yet.
    void CreateDialog();
    void OpenDialog();

    void TypeServer(const Site::CSite& site);
    void TryLogin(const QString& user = Administrator, const QString& password = Password);
    testing::AssertionResult LoggedIn();

    /// Waits for the widget to be shown, and throws when it is not.
    template <class Widget = QWidget>
    static Widget* Get(const QString& name)
    {
        return dynamic_cast<Widget*>(WaitForWidget(name));
    }
    static bool IsShown(const QString& name);
    static void Type(const QString& name, const QString& text);
    static void Click(const QString& name);
    /// Waits until a label, hint or button shows a text that begins like this.
    static testing::AssertionResult Shows(const QString& text);
    /// Clicks a button of the message box that will be running when the caller waits next.
    static void AnswerMessageBox(const QString& button);
    /// Fails the test and quits the dialog when it still runs after the notice time-out, so that a login that never
    /// ends cannot hold the test until its own time-out.
    void QuitIfStillOpen();
    /// Whether the host name resolves within a few seconds.
    static bool Resolves(const QString& host);

    Vicore::CInterfaceSetManager m_facade;
    std::unique_ptr<Corvane::CLoginUI> m_pDialog;

private:
    static QWidget* WaitForWidget(const QString& name);
    void CloseDialog();
};
