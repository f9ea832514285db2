/*
 * Drives the login dialog in the test's own process against the sample site that SetUp starts.
 * CreateDialog fills the facade with the site's managers, hands it to the singletons and only then
 * builds the dialog; CloseDialog undoes this in reverse. The helpers look widgets up by object
 * name among those visible in the whole application, so they reach message boxes and other dialogs
 * as well as the login dialog. Waiting is done by polling while events go on being handled, and
 * most failures report the texts then on screen.
 */
#include "LoginFixture.h"

#include "facade/GlobalInfo.h"
#include "facade/LocalIniFile.h"
#include "facade/VerifyPasswordManager.h"
#include "facade/events/AlarmType.h"
#include "facade/gatekit/Gatekit.h"
#include "site/Sites.h"
#include "site/account/Passwords.h"
#include "widgets/Skin.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHostInfo>
#include <QLabel>
#include <QTimer>

#include <optional>

using namespace std::chrono_literals;

namespace {

/// The dialog takes one click on Log In in half a second.
constexpr int ClickGuardMs = 520;

QWidget* FindShown(const QString& name)
{
    for (QWidget* widget : QApplication::allWidgets()) {
        if (widget->objectName() == name && widget->isVisible())
            return widget;
    }
    return nullptr;
}

QStringList ShownTexts()
{
    QStringList texts;
    for (const QWidget* widget : QApplication::allWidgets()) {
        if (widget->isVisible()
            && (qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget)))
            texts << widget->property("text").toString();
    }
    texts.removeAll({});
    return texts;
}

// These singletons outlive any one test, while the facade is a member of the fixture. Passing null
// takes the pointer back before the facade is refilled or destroyed.
void HandOut(Vicore::CInterfaceSetManager* pFacade)
{
    Vicore::CAlarmType::Instance().DetachComponent();
    Vicore::CAlarmType::Instance().SetInterfaceSetManager(pFacade);
    Vicore::CGlobalVerifyPwdManager::Instance().SetInterfaceSetManager(pFacade);
    Gatekit::CGatekit::GetInstance().Init(pFacade ? pFacade->GetUserManager() : nullptr);
}

} // namespace

const QStringList CLoginFixture::Answers = {"Biscuit", "Lisbon", "Pancakes"};

void CLoginFixture::SetUp()
{
    WYGUI::ApplySkinToApplication();
    qputenv("CORVANE_LOCAL_ADDRESSES", "192.0.2.7");
    StartSite();
}

void CLoginFixture::TearDown()
{
    // The dialog goes first, so that it and the singletons have let go of the managers before the
    // base class tears down.
    CloseDialog();
    CSiteTest::TearDown();
    for (const char* name : {Vicore::LocalConfigFile, "LocalConfig.json", "UpdateRequest.txt"})
        QDir(qEnvironmentVariable("CORVANE_DATA_DIR")).remove(name);
}

void CLoginFixture::InitializeSite()
{
    UserLogical::InitUserInfo_t info{Administrator, Password, AdministratorMail, {}};
    // Question numbers count from 1: the vector is still empty when the first answer is added, so
    // the three answers get 1, 2 and 3.
    for (const QString& answer : Answers)
        info.vecAnswers.push_back({static_cast<std::uint32_t>(info.vecAnswers.size() + 1), answer.toStdString()});
    GetSite().Module<Site::CPasswords>().Initialize(info);
}

void CLoginFixture::CloseDialog()
{
    if (m_pDialog)
        m_pDialog->UnInit();
    m_pDialog.reset();
    HandOut(nullptr);
}

void CLoginFixture::CreateDialog()
{
    // A second call within a test plays a restart of the client: the old dialog is gone before
    // Restart, and the facade is emptied so that it does not keep the managers it held before.
    if (m_pDialog) {
        CloseDialog();
        Restart();
    }
    m_facade = {};
    for (WyPluginAPI::IAbstractResourceManager* pManager : Managers())
        m_facade.AddAbstractResourceManager(pManager);
    // Has to follow the loop above, because HandOut asks the facade for its user manager at once.
    HandOut(&m_facade);

    m_pDialog = std::make_unique<Corvane::CLoginUI>();
    m_pDialog->SetVersionInfo("1.0.0.0", "R", "Corvane", "Corvane", "1000");
    ASSERT_EQ(m_pDialog->Init(&m_facade), 0);
}

void CLoginFixture::OpenDialog()
{
    CreateDialog();
    m_pDialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_pDialog.get(), NoticeTimeoutMs));

    // The first discovered server empties the address field.
    const auto* box = Get<QComboBox>("cbxServerIP");
    // findText gives -1 for a missing entry and 0 for the first, so this waits until another entry
    // stands before the default address. An address typed earlier could still be emptied by the
    // discovery.
    ASSERT_TRUE(QTest::qWaitFor([box] { return box->findText(Site::CSites::DefaultAddress) > 0; }, NoticeTimeoutMs));
}

void CLoginFixture::TypeServer(const Site::CSite& site)
{
    Get<QComboBox>("cbxServerIP")->setEditText(QString::fromStdString(site.Info().strAddress));
    Type("leServerPort", QString::number(site.Info().iPort));
}

void CLoginFixture::TryLogin(const QString& user, const QString& password)
{
    // An address that a test has already entered is kept, so TypeServer can be called first to aim
    // at another site.
    if (Get<QComboBox>("cbxServerIP")->currentText().isEmpty())
        TypeServer(GetSite());
    Type("leUserName", user);
    Type("leUserPwd", password);
    // Without this pause a login soon after an earlier one would be swallowed by the click guard.
    QTest::qWait(ClickGuardMs);
    Click("btnLogin");
}

testing::AssertionResult CLoginFixture::LoggedIn()
{
    if (QTest::qWaitFor([this] { return m_pDialog->result() == QDialog::Accepted; }, NoticeTimeoutMs))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "shown: " << ShownTexts().join(" | ").toStdString();
}

QWidget* CLoginFixture::WaitForWidget(const QString& name)
{
    // Throwing ends the test body here, where an assertion could not leave a function that returns
    // a pointer. The widget is looked up again below because qWaitFor gives back just a bool.
    if (!QTest::qWaitFor([&] { return FindShown(name); }, NoticeTimeoutMs))
        throw std::runtime_error((name + " is not shown, but: " + ShownTexts().join(" | ")).toStdString());
    return FindShown(name);
}

bool CLoginFixture::IsShown(const QString& name)
{
    return FindShown(name);
}

void CLoginFixture::Type(const QString& name, const QString& text)
{
    auto* field = Get<QLineEdit>(name);
    field->clear();
    QTest::keyClicks(field, text);
}

void CLoginFixture::Click(const QString& name)
{
    auto* button = Get<QAbstractButton>(name);
    // click() does nothing on a disabled button, so this names the cause before a later wait fails
    // for no visible reason.
    EXPECT_TRUE(button->isEnabled()) << name.toStdString();
    button->click();
}

testing::AssertionResult CLoginFixture::Shows(const QString& text)
{
    const auto isShown = [&] {
        const QStringList texts = ShownTexts();
        return std::any_of(texts.begin(), texts.end(), [&](const QString& shown) { return shown.startsWith(text); });
    };
    if (QTest::qWaitFor(isShown, NoticeTimeoutMs))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "shown: " << ShownTexts().join(" | ").toStdString();
}

void CLoginFixture::QuitIfStillOpen()
{
    // Returns at once, so call it before whatever blocks. With the dialog as the timer's context,
    // the callback is dropped if the dialog is destroyed first, and the captured pointer is not
    // used after that.
    QTimer::singleShot(NoticeTimeoutMs, m_pDialog.get(), [dialog = m_pDialog.get()] {
        if (!dialog->isVisible())
            return;
        ADD_FAILURE() << "the dialog still runs, showing: " << ShownTexts().join(" | ").toStdString();
        dialog->reject();
    });
}

bool CLoginFixture::Resolves(const QString& host)
{
    constexpr int LookupTimeoutMs = 5000;
    std::optional<bool> resolved;
    // Declared after `resolved` and so destroyed before it: an answer that comes after the
    // time-out finds no receiver and cannot write to a dead variable.
    QObject context;
    const int lookup = QHostInfo::lookupHost(host, &context, [&](const QHostInfo& info) {
        resolved = info.error() == QHostInfo::NoError && !info.addresses().isEmpty();
    });
    if (!QTest::qWaitFor([&] { return resolved.has_value(); }, LookupTimeoutMs))
        QHostInfo::abortHostLookup(lookup);
    return resolved.value_or(false);
}

void CLoginFixture::AnswerMessageBox(const QString& button)
{
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [timer, button] {
        if (!IsShown(button))
            return;
        // Stopped before the click, since handling the click may run events and fire the timer
        // again. Deletion is deferred because this code runs inside the timer's own signal.
        timer->stop();
        timer->deleteLater();
        Click(button);
    });
    timer->start(20ms);
}
