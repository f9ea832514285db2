/*
 * Tests the site list, the site dialog and the bridge between them and the site manager. The
 * fixture opens the main window next to a second site that takes commands, presses buttons by
 * object name and polls until a row, the log or a notice shows the result. A timer plays the user:
 * it answers modal dialogs from inside their own loops, while the press that opened them has not
 * yet returned. The remaining tests use the bridge and the widgets alone, with signals emitted by
 * hand where a notice would arrive.
 */
#include "site/Sites.h"
#include "Corvane/Login/Verification/VerificationCodeWidget.h"
#include "Corvane/Login/Widgets/NoticeFrame.h"
#include "Corvane/MainWindow/MainContainer.h"
#include "Corvane/Site/AddSiteWidget.h"
#include "Corvane/Site/SiteListWidget.h"
#include "Corvane/Site/SiteSecondFactor.h"
#include "support/FacadeTest.h"
#include "widgets/WyMessageNotify.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

using namespace Corvane;
using State_e = CSiteItemWidget::ReconnectState_e;

namespace {

/// The main window with one stored remote site.
class SitesTest : public CFacadeTest
{
protected:
    // The remote site, the notice collector and the dialog timer must be in place before the
    // button is pressed, since adding the site needs all three. Tests start with the row online.
    void SetUp() override
    {
        CFacadeTest::SetUp();
        m_pRemote = AddSite("Depot");
        // The timer is the context object, so the connection to the process-wide notifier ends
        // with the fixture.
        QObject::connect(&WYGUI::WyMessageNotify::Instance(), &WYGUI::WyMessageNotify::SgnNoticeAdded, &m_user,
                         [this](const WYGUI::Notice_t& notice) { m_notices << notice.strText; });
        QObject::connect(&m_user, &QTimer::timeout, [this] { AnswerDialogs(); });
        m_user.start(10);

        OpenWindow();
        Press("btnAddSite");
        ASSERT_TRUE(Reaches(State_e::Online));
    }

    // The window goes first, while the remote site and the base fixture it works with still exist.
    void TearDown() override
    {
        CloseWindow();
        m_pRemote.reset();
        CFacadeTest::TearDown();
    }

    void OpenWindow()
    {
        m_pWindow = std::make_unique<CMainContainer>();
        m_pWindow->InitNavigation(Facade());
        m_pWindow->Init();
        m_pWindow->UpdateMultiSiteRight();
        m_pWindow->LoadSiteList();
        Settle();
    }

    void CloseWindow()
    {
        // Timers stop before the rows go, so that no retry runs on a list being emptied.
        m_pWindow->StopChildTimers();
        m_pWindow->ClearSiteList();
        m_pWindow.reset();
    }

    // Closes the window, changes the user and opens a new window against the same remote site,
    // which stores nothing new: the site has to come back from what was saved.
    void LogInAgain()
    {
        CloseWindow();
        // The details are copied while the old handle still lives; it is released at the end of
        // this statement. m_pRemote is null until Connect, and AnswerDialogs reads it only while a
        // site dialog is open.
        const Site::SiteInfo_t info = std::exchange(m_pRemote, nullptr)->Info();
        SwitchUser(Administrator);
        m_pRemote = Site::CSites::Instance().Connect(info.strAddress, info.iPort);
        OpenWindow();
    }

    /// Confirms every question, and fills the site dialog in.
    void AnswerDialogs()
    {
        QWidget* pDialog = QApplication::activeModalWidget();
        // A question is looked for first, whichever dialog it belongs to, because it has to be
        // answered before the site dialog can go on.
        if (auto* pOk = pDialog ? pDialog->findChild<QPushButton*>("MsgBtnOk") : nullptr)
            return pOk->click();
        // The timer fires every 10 ms. A filled password marks a dialog that was already
        // submitted, so it is not sent again while its login is running.
        if (!qobject_cast<CAddSiteWidget*>(pDialog) || !pDialog->findChild<QLineEdit*>("leUserPwd")->text().isEmpty())
            return;
        const std::pair<const char*, QString> fields[] = {{"leSiteName", "Depot"},
                                                          {"leIP", m_pRemote->Info().strAddress.c_str()},
                                                          {"lePort", QString::number(m_pRemote->Info().iPort)},
                                                          {"leUserName", Administrator},
                                                          {"leUserPwd", Password}};
        for (const auto& [pszName, strText] : fields)
            pDialog->findChild<QLineEdit*>(pszName)->setText(strText);
        pDialog->findChild<QPushButton*>("btnOK")->click();
    }

    // Null before the site is added and after its row is removed. It is looked up afresh on each
    // call because the list may replace the row.
    CSiteItemWidget* Row() const { return m_pWindow->findChild<CSiteItemWidget*>("CSiteItemWidget_Depot"); }
    QTimer* RetryTimer() const { return m_pWindow->findChild<QTimer*>("retryTimer"); }

    // The row's button wins over one of the same name elsewhere in the window. Without a row, as
    // in SetUp, the whole window is searched.
    void Press(const char* pszButton) const
    {
        QPushButton* pButton = Row() ? Row()->findChild<QPushButton*>(pszButton) : nullptr;
        (pButton ? pButton : m_pWindow->findChild<QPushButton*>(pszButton))->click();
    }

    template <class Condition>
    static bool Eventually(Condition condition)
    {
        // Events are processed during the wait, so the dialog timer and the logins carry on. The
        // limit is 30 seconds.
        return QTest::qWaitFor(condition, 30000);
    }

    bool Reaches(State_e eState) const
    {
        return Eventually([&] { return Row() && Row()->GetReconnectState() == eState; });
    }

    // Reads the whole log on each try, so an entry written before the call counts as well.
    bool Logs(const char* pszText) const
    {
        return Eventually([&] { return Admin({"log"}).find(pszText) != std::string::npos; });
    }

    // Runs a command on the remote site. The words are its arguments; the input is handed over
    // separately, as for a new password.
    void Remote(const std::vector<std::string>& words, const std::string& strInput = {}) const
    {
        m_pRemote->Run({words, strInput});
    }

    std::shared_ptr<Site::CSite> m_pRemote;
    std::unique_ptr<CMainContainer> m_pWindow;
    // Both the timer that answers dialogs and the context of the notice connection.
    QTimer m_user;
    QStringList m_notices;
};

TEST_F(SitesTest, SiteIsEditedAndRemovedWithItsLogEntries)
{
    // The local site counts too, so one remote site makes two.
    EXPECT_EQ(m_pWindow->findChild<QLabel*>("lbNum")->text(), "2 Sites");
    // The heights pin the row size: 155 with Depot and 83 without it, so its row takes 72 pixels.
    EXPECT_EQ(m_pWindow->findChild<CSiteListWidget*>()->height(), 155);
    EXPECT_TRUE(Logs("Added Site:127.0.0.2(Depot)"));

    // The timer fills the dialog with the values the site already has. The change is still logged,
    // and the row must end up online again.
    Press("btnEdit");
    EXPECT_TRUE(Logs("Modified site 127.0.0.2 (Depot)"));
    Settle();
    EXPECT_EQ(Row()->GetReconnectState(), State_e::Online);

    Press("btnDel");
    EXPECT_TRUE(Logs("Deleted Site:127.0.0.2(Depot)"));
    EXPECT_EQ(m_pWindow->findChild<CSiteListWidget*>()->height(), 83);
    // Adding, editing and removing went through without a single notice to the user.
    EXPECT_EQ(m_notices, QStringList());
}

// Tells two failures apart: a site that is away is worth retrying, while one that refuses the
// password is not.
TEST_F(SitesTest, LostSiteIsRetriedSilentlyButAChangedPasswordIsNot)
{
    Remote({"offline"});
    ASSERT_TRUE(Reaches(State_e::RetryLater));
    ASSERT_TRUE(RetryTimer()->isActive());
    // Restarts the retry timer at 20 ms, so that several retries fit into the test.
    RetryTimer()->start(20);
    // The login id is captured once, when the lambda is made. From 5 it would have to reach 7, so
    // a single further login is not enough.
    ASSERT_TRUE(Eventually([&, iFirst = Row()->GetLoginId()] { return Row()->GetLoginId() > iFirst + 1; }));
    Remote({"online"});
    ASSERT_TRUE(Reaches(State_e::Online));
    // One notice for the loss and none for the failed retries or the return.
    EXPECT_EQ(m_notices, QStringList{"Depot is offline."});

    Remote({"password", Administrator}, "Another-Horse-8");
    ASSERT_TRUE(Reaches(State_e::GivenUp));
    // The colon matters: here a reason follows, whereas the plain loss above ends in a full stop.
    EXPECT_TRUE(m_notices.last().startsWith("Depot is offline:"));
}

TEST_F(SitesTest, LoginThatCannotStartCountsAsFailedAndHoldsNoBatchUp)
{
    // Another client removes the site, so that no login of it can start any more.
    Facade()->GetUserManager()->GetSiteManager()->DeleteSite(Row()->GetId());
    Settle();
    // Set by hand, so that the retry timer picks up this row although its site has gone.
    Row()->SetReconnectState(State_e::RetryLater);
    const QSignalSpy fired(RetryTimer(), &QTimer::timeout);
    RetryTimer()->start(20);

    // The second timeout is the point: if the login that could not start were still counted as
    // running, the next round would be held up.
    ASSERT_TRUE(Eventually([&] { return fired.count() >= 2; }));
    EXPECT_EQ(Row()->GetReconnectState(), State_e::RetryLater);
    EXPECT_EQ(Row()->findChild<QLabel*>("lbIcon")->property("type"), "Offline");

    Press("btnConnect");
    Settle(); // the row's buttons reach the list queued
    EXPECT_EQ(Row()->findChild<QLabel*>("lbIcon")->property("type"), "Offline");
    // The user's own attempt is reported, while the timer's attempts before it left no notice.
    EXPECT_EQ(m_notices, QStringList{"Failed to log in to Depot"});
}

TEST_F(SitesTest, SiteDialogAsksTheSubmittedAccountForItsSecondFactor)
{
    // Without a mail address only the administrator may answer security questions instead, which the first button
    // of the question offers; the dialog that follows belongs to the site dialog.
    Remote({"second-factor", Administrator, "mail"});
    // Remembers that the question appeared, because the watcher closes the dialog as soon as it
    // has.
    bool bAsked = false;
    QTimer watcher;
    QElapsedTimer clock;
    clock.start();
    // The site dialog runs modally, so it has to be closed from here, also when the question never comes.
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* pDialog = m_pWindow->findChild<CAddSiteWidget*>();
        auto* pVerify = pDialog ? pDialog->findChild<VerificationCodeWidget*>() : nullptr;
        bAsked = bAsked || (pVerify && pVerify->isVisible());
        // The dialog exists while hidden as well, so it is closed only when visible. The 20 second
        // limit lies below the 30 seconds of Eventually.
        if (pDialog && pDialog->isVisible() && (bAsked || clock.elapsed() > 20000))
            pDialog->findChild<QPushButton*>("btnClose")->click();
    });
    watcher.start(10);

    // Does not return until the watcher closes the dialog. Meanwhile the fixture's timer fills it
    // in, submits it and answers the question.
    Press("btnEdit");
    EXPECT_TRUE(Eventually([&] { return bAsked || clock.elapsed() > 20000; }));
    // The wait above also ends on the time limit, so this check is what tells the two outcomes
    // apart.
    EXPECT_TRUE(bAsked);
}

// The answer reaches the site dialog however the dialog stands when it comes.
TEST_F(SitesTest, TheAddressCheckIsAnsweredInTheSiteDialog)
{
    // The window creates the dialog ahead of its first use, so it is found here without having
    // been opened.
    auto* pDialog = m_pWindow->findChild<CAddSiteWidget*>();
    ASSERT_TRUE(pDialog);
    ASSERT_TRUE(pDialog->isHidden());
    UserLogical::ILoginManagerObserver::Param notice;
    notice.eKind = UserLogical::LoginNotice_e::SiteAddressChecked;
    notice.iResult = ResultCode::EncryptionMismatch;
    // Emitted on the window's own signal, so the result takes the normal way to the dialog without
    // a real address check.
    emit m_pWindow->SignalNotifyLoginState(notice);

    QStringList texts;
    for (const QLabel* pLabel : pDialog->findChild<QWidget*>("msgWidget")->findChildren<QLabel*>())
        texts << pLabel->text();
    EXPECT_TRUE(texts.contains("Login failed:The encryption methods must be the same for the sites."))
        << texts.join('|').toStdString();
}

TEST_F(SitesTest, StoredSiteConnectsAtTheNextLoginUnlessItNeedsASecondFactor)
{
    // No button is pressed after the new login, so the connection is the list's own doing.
    LogInAgain();
    ASSERT_TRUE(Reaches(State_e::Online));

    Remote({"second-factor", Administrator, "authenticator"});
    LogInAgain();
    // A login without the user cannot supply a code, so the row gives up with a notice instead of
    // opening a dialog unasked.
    ASSERT_TRUE(Reaches(State_e::GivenUp));
    EXPECT_TRUE(m_notices.last().startsWith("Two-Factor Authentication is enabled"));
    EXPECT_FALSE(m_pWindow->findChild<VerificationCodeWidget*>());

    Press("btnConnect");
    VerificationCodeWidget* pDialog = nullptr;
    // The pointer is assigned inside the condition, so the dialog found by the last try is the one
    // used below.
    ASSERT_TRUE(Eventually([&] { return (pDialog = m_pWindow->findChild<VerificationCodeWidget*>()) != nullptr; }));

    // Past the enrolment, the remote site refuses a wrong code, and the user may send another.
    auto* pOk = pDialog->findChild<QPushButton*>("btnDialogOk");
    ASSERT_TRUE(pDialog->findChild<QWidget*>("pageBindAuthenticator")->isVisible());
    // The first OK leaves the enrolment page; the second one sends the code.
    pOk->click();
    pDialog->findChild<QLineEdit*>("edtVerificationCode")->setText("000000");
    pOk->click();
    // Disabled while the answer is on its way, so that a code is not sent twice. The refusal
    // enables it again.
    EXPECT_FALSE(pOk->isEnabled());
    EXPECT_TRUE(
        Eventually([&] { return pDialog->findChild<QLabel*>("lbmessage")->text() == "Incorrect verification code."; }));
    EXPECT_TRUE(pOk->isEnabled());

    m_notices.clear();
    // Closing the dialog abandons the login: one notice, and the row stays offline.
    pDialog->OnCloseBtmClicked();
    EXPECT_EQ(m_notices.size(), 1);
    EXPECT_EQ(Row()->findChild<QLabel*>("lbIcon")->property("type"), "Offline");
}

// Lookups give -1, states count as offline and addresses as unused, while loading an absent list
// still succeeds. The dialog test below builds on these defaults.
TEST(SiteControl, WithoutAFacadeEveryOperationGivesItsDefault)
{
    CSiteControl bridge;
    EXPECT_EQ(bridge.Init(nullptr), -1);
    EXPECT_TRUE(bridge.LoadSiteList());
    EXPECT_EQ(bridge.GetLoginId(1), -1);
    EXPECT_EQ(bridge.GetSiteIdByLoginId(1), -1);
    EXPECT_EQ(bridge.GetSiteState(1), UserLogical::SiteState_e::Offline);
    EXPECT_FALSE(bridge.IsSiteAddressExist("127.0.0.2", 3, true));
    EXPECT_EQ(bridge.AddSite({}), -1);

    CSiteListWidget list; // without a bridge nothing is loaded: only "Add Site" shows
    list.SetSiteControl(nullptr);
    EXPECT_EQ(list.height(), 50);
    EXPECT_TRUE(list.findChild<QWidget*>("listWidget")->isHidden());
}

// The dialog is never shown, hence the checks with isHidden and isVisibleTo. It walks through the
// fields in their order of checking, filling one at a time, so each message proves that the checks
// before it passed.
TEST(SiteDialog, ChecksStopAtTheFirstFailureAndTheCodeRowFollowsThePicture)
{
    CSiteControl bridge; // no facade: every check that needs the site manager passes
    CAddSiteWidget dialog;
    dialog.SetSiteControl(&bridge);
    dialog.ResetToNewSite();
    const auto field = [&](const char* pszName) { return dialog.findChild<QLineEdit*>(pszName); };
    const auto message = [&] { return dialog.findChild<QLabel*>("msgLabel")->text(); };
    const auto marked = [&](const char* pszName) { return dialog.findChild<NoticeFrame*>(pszName)->IsNotice(); };
    const auto ok = [&] { dialog.findChild<QPushButton*>("btnOK")->click(); };

    field("leSiteName")->clear();
    ok();
    EXPECT_EQ(message(), "Site name must not be empty.");
    field("leSiteName")->setText("Depot");
    field("leIP")->setText("10.1.2.3");
    ok();
    EXPECT_EQ(message(), "Port cannot be empty!");
    // The two values just outside 1 to 65535. The validator is asked directly because setText does
    // not consult it.
    for (const char* pszPort : {"0", "65536"}) {
        QString strPort = pszPort;
        int iPos = 0;
        EXPECT_EQ(field("lePort")->validator()->validate(strPort, iPos), QValidator::Invalid) << pszPort;
    }
    field("lePort")->setText("443");
    ok();
    EXPECT_EQ(message(), "Username must not be empty.");
    EXPECT_TRUE(marked("frUser"));
    EXPECT_FALSE(marked("frPwd"));
    field("leUserName")->setText("system");
    ok();
    EXPECT_EQ(message(), "Password must not be empty.");
    // The mark moves on with the failure, so the field that is now valid must have lost its own.
    EXPECT_FALSE(marked("frUser"));
    EXPECT_TRUE(marked("frPwd"));
    EXPECT_FALSE(marked("frSiteName") || marked("frAddress") || marked("frPort"));
    // Typing removes the mark and hides the message at once, without another OK.
    QTest::keyClick(field("leUserPwd"), Qt::Key_A);
    EXPECT_FALSE(marked("frPwd"));
    EXPECT_FALSE(dialog.findChild<QWidget*>("msgWidget")->isVisibleTo(&dialog));

    // A picture shows the code row, which then has to be filled in; a picture-less answer hides it again.
    QWidget* pCodeRow = dialog.findChild<QWidget*>("wgtVerification");
    // Kept for comparison at the end: the code row tightens the margins, and hiding it must bring
    // these back.
    const QMargins margins = dialog.findChild<QWidget*>("wgtCenter")->layout()->contentsMargins();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The content is irrelevant; it only has to be a PNG that can be decoded.
    QImage(120, 32, QImage::Format_RGB32).save(&buffer, "PNG");
    emit bridge.SignalSiteControlGeneralEvent({-7, SiteMsg::Type_e::GraphicCode, 0, png.size(), png});
    EXPECT_FALSE(pCodeRow->isHidden());
    EXPECT_EQ(dialog.findChild<QWidget*>("wgtCenter")->layout()->contentsMargins(), QMargins(0, 58, 0, 38));
    // Called directly, so the code is checked by the login step itself and not just by the OK
    // button.
    dialog.StartSiteLogin();
    EXPECT_EQ(message(), "Please enter the verification code.");
    EXPECT_TRUE(marked("LAB_VERIFICATION"));
    field("leVerCode")->setText("ab12");
    dialog.StartSiteLogin();
    // The code is accepted now, but without a facade no login can start, which gives the general
    // message.
    EXPECT_EQ(message(), "Failed to log in.");

    emit bridge.SignalSiteControlGeneralEvent({-1, SiteMsg::Type_e::LoginFailed, 2168, 0, 0});
    EXPECT_EQ(message(), "Your account was not activated.");
    // Empty picture data takes the row away, and the typed code with it, since it belonged to the
    // old picture.
    emit bridge.SignalSiteControlGeneralEvent({-7, SiteMsg::Type_e::GraphicCode, 0, 0, QByteArray()});
    EXPECT_TRUE(pCodeRow->isHidden());
    EXPECT_TRUE(field("leVerCode")->text().isEmpty());
    EXPECT_EQ(dialog.findChild<QWidget*>("wgtCenter")->layout()->contentsMargins(), margins);

    // Editing skips the name: an empty address is the first refusal.
    UserLogical::UserSiteInfo_t site;
    site.strSiteName = "Depot";
    // The site has a name but no address, and SetEditSite replaces what was typed before, so the
    // check stops at the address.
    dialog.SetEditSite(3, site);
    ok();
    EXPECT_EQ(message(), "Server address must not be empty.");
}

using SiteControlTest = CFacadeTest;

// Sends site manager notices through the bridge and checks which of them come out as events, with
// which values, and what the user is told.
TEST_F(SiteControlTest, NoticesBecomeEventsThatCarryTheirValues)
{
    using UserLogical::SiteNotice_e;
    using Type_e = SiteMsg::Type_e;
    CSiteControl bridge;
    ASSERT_EQ(bridge.Init(Facade()), 0);
    QList<SiteMsg> events;
    QObject::connect(&bridge, &CSiteControl::SignalSiteControlGeneralEvent, [&](const SiteMsg& msg) { events << msg; });
    QStringList notices;
    QObject::connect(&WYGUI::WyMessageNotify::Instance(), &WYGUI::WyMessageNotify::SgnNoticeAdded, &bridge,
                     [&](const WYGUI::Notice_t& notice) { notices << notice.strText; });
    // The ids and texts are the same for each notice; only the kind and the two numbers vary.
    // Emitting the bridge's own signal takes the place of the site manager.
    const auto notify = [&](SiteNotice_e eKind, int iParam1, int iParam2) {
        UserLogical::ISiteManagerObserver::Param notice;
        notice.eKind = eKind;
        notice.iParam1 = iParam1;
        notice.iParam2 = iParam2;
        notice.iLoginId = 4711;
        notice.iSessionId = 4711;
        notice.strParam1 = "ops@example.org";
        notice.strParam2 = "SECRETKEY";
        notice.strParam3 = "otpauth://totp/x";
        emit bridge.SignalNotifySiteManagerState(notice);
    };

    const std::tuple<SiteNotice_e, Type_e> passedOn[] = {{SiteNotice_e::LoggedIn, Type_e::LoggedIn},
                                                         {SiteNotice_e::Online, Type_e::Online},
                                                         {SiteNotice_e::VersionDiffers, Type_e::VersionDiffers}};
    for (const auto& [eKind, eType] : passedOn) {
        notify(eKind, 7, 8);
        ASSERT_FALSE(events.isEmpty());
        // Taken out of the list, so the next round cannot pass on an old event.
        const SiteMsg msg = events.takeLast();
        EXPECT_EQ(msg.eMsgType, eType);
        EXPECT_EQ(msg.iLoginId, 4711);
        EXPECT_EQ(std::make_pair(msg.var1.toInt(), msg.var2.toInt()), std::make_pair(7, 8)) << int(eKind);
    }

    // The first number is the kind of verification, and the 0 in the second means not enrolled.
    // The third text travels in var5.
    notify(SiteNotice_e::NeedsVerify, 2, 0);
    ASSERT_EQ(events.size(), 1);
    const SiteMsg msg = events.takeLast();
    EXPECT_EQ(msg.var5.toString(), "otpauth://totp/x");
    const SecondFactor_t factor = SecondFactor_t::Of(msg);
    EXPECT_EQ(factor.iVerifyType, 2);
    EXPECT_FALSE(factor.bEnrolled);
    EXPECT_EQ(factor.strEmail + factor.strSecretKey, "ops@example.orgSECRETKEY");

    // These two kinds end in the bridge and reach no widget.
    notify(SiteNotice_e::SessionEnded, 0, 0);
    notify(SiteNotice_e::SiteInfoChecked, 1, 0);
    EXPECT_TRUE(events.isEmpty());

    // A login the site manager does not know: no name, site id 0.
    notify(SiteNotice_e::StatusChanged, int(UserLogical::SiteStatus_e::PasswordReset), 0);
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events.last().eMsgType, Type_e::StatusChanged);
    EXPECT_EQ(events.last().var2.toInt(), 0);
    // The name is empty, so the text starts with the space that would follow it.
    EXPECT_EQ(notices, QStringList{" is offline:The password was reset."});
    bridge.UnInit();

    // A status still queued when the site manager has gone reaches the widgets with no site to name.
    notices.clear();
    // After UnInit the event still goes out, but with site id -1 instead of 0 and without a
    // notice.
    notify(SiteNotice_e::StatusChanged, int(UserLogical::SiteStatus_e::Offline), 0);
    // Two, because the earlier status event was read but not taken out of the list.
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events.last().eMsgType, Type_e::StatusChanged);
    EXPECT_EQ(events.last().var2.toInt(), -1);
    EXPECT_TRUE(notices.isEmpty());
}

} // namespace
