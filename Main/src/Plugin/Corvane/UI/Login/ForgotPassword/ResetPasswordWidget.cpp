#include "Corvane/Login/ForgotPassword/ResetPasswordWidget.h"

#include "Corvane/Login/LoginErrorText.h"
#include "Corvane/Login/PasswordChange.h"
#include "Corvane/Login/Widgets/FormParts.h"
#include "Corvane/Login/Widgets/MessageArea.h"
#include "Corvane/Login/Widgets/NewPasswordFields.h"
#include "api/ResultCode.h"
#include "facade/UserAccess.h"
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"
#include "widgets/WyGlobal.h"
#include "widgets/WyMessageNotify.h"

#include <QLayout>
#include <QPointer>

using namespace std::chrono_literals;
using namespace UserLogical;
using namespace WYGUI;

namespace Corvane {

using namespace FormParts;

namespace {

/// 30 rounds: twelve seconds.
constexpr auto AnswerRound = 400ms;
constexpr int AnswerRounds = 30;
constexpr QMargins PageMargins(0, 60, 0, 44);
constexpr QMargins PageMarginsWithMessage(0, 60, 0, 24);
/// Lets the wait dialog go before the page reports.
constexpr int ResultDelayMs = 400;

} // namespace

CResetPasswordWidget::CResetPasswordWidget(QWidget* parent) : QWidget(parent)
{
    BuildForm();
    RetranslateUi();

    connect(m_pBtnOk, &QPushButton::clicked, this, &CResetPasswordWidget::OnOkClicked);
    connect(m_pBtnReturn, &QPushButton::clicked, this, &CResetPasswordWidget::SignalResetCancel);
    connect(m_pBtnRelogin, &QPushButton::clicked, this, &CResetPasswordWidget::SignalResetCancel);
    connect(this, &CResetPasswordWidget::SignalShowNotify, this, &CResetPasswordWidget::OnShowNotify);
    qRegisterMetaType<IUserManagerObserve::Param>();
    connect(this, &CResetPasswordWidget::SignalNotifyUserManagerState, this,
            &CResetPasswordWidget::OnHandleUserManagerState);

    setObjectName("CResetPasswordWidget");
    RMX::ApplyStyleSheet(this, "Corvane");
}

CResetPasswordWidget::~CResetPasswordWidget()
{
    Vicore::SecureString::ClearQStr(m_strOldPassword);
}

void CResetPasswordWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    setObjectName("CResetPasswordWidget");
    RMX::ApplyStyleSheet(this, "Corvane");
}

void CResetPasswordWidget::BuildForm()
{
    m_pRoot = Create(this, "wgtRoot");
    QWidget* content = Create(m_pRoot, "wgtContent");
    m_pHeading = CreateHeading(content, "lbResetTitle");
    m_pUserTitle = CreateText(content, "lbUserName", "caption");
    m_pUserTitle->setFixedHeight(TitleSize.height());
    m_pUserTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pUserName = Create<WyLineEdit>(content, "edtUserName", FieldSize);
    m_pUserName->setText(m_strUserName);
    m_pUserName->setReadOnly(true);
    m_pPasswords = new CNewPasswordFields(content, {});

    m_pMessage = new CMessageArea(content);
    m_pBtnRelogin = Create<WySubPushButton>(m_pMessage, "btnRelogin", {0, 24});
    m_pMessage->AddButton(m_pBtnRelogin);
    m_pMessage->ButtonRow()->show();

    m_pBtnOk = Create<WyPushButton>(content, "btnOk", MainButtonSize);
    m_pBtnReturn = Create<WySubPushButton>(content, "btnReturn", SideButtonSize);
    QWidget* buttons = Row(new QWidget(content), ButtonSpacing, {m_pBtnOk, m_pBtnReturn});

    QWidget* fields =
        Column(new QWidget(content), FieldSpacing, {m_pHeading, Titled(m_pUserTitle, m_pUserName), m_pPasswords});
    Centre(m_pRoot, Column(content, 12, {fields, Stretch, m_pMessage, buttons}));
    m_pRoot->layout()->setObjectName("horizontalLayout_5");
    Column(this, 0, {m_pRoot});
}

void CResetPasswordWidget::RetranslateUi()
{
    m_pHeading->setText(tr("Reset Password"));
    m_pUserTitle->setText(tr("Username"));
    m_pPasswords->SetTitles(tr("New Password"), tr("Confirm Password"));
    SetTextAndTip(m_pBtnRelogin, tr("Log in Again"));
    m_pBtnOk->setText(tr("OK"));
    m_pBtnReturn->setText(tr("Cancel"));
    ShowMessage({});
}

void CResetPasswordWidget::InitResetPage(Vicore::CInterfaceSetManager* pManager, const QString& address,
                                         const QString& port)
{
    if (!pManager || address.isEmpty() || port.isEmpty())
        return;

    m_pUserName->setText(m_strUserName);
    m_pUserName->setReadOnly(true);
    ClearPassword();
    SetInputEnabled(true);
    ShowMessage({});
    m_pPasswords->setFocus();
    m_pBtnOk->setDefault(true);

    if (!m_pInterfaceSetManager) {
        m_pInterfaceSetManager = pManager;
        if (!Vicore::GetUserManager(pManager))
            return;
        m_registration.AttachObserver(Vicore::GetUserManager(pManager), this);
    }
    m_strServerAddress = address;
    m_iPort = port.toInt();
}

void CResetPasswordWidget::SetLoginInfo(const QString& userName, const QString& currentPassword)
{
    if (!Vicore::GetUserManager(m_pInterfaceSetManager))
        return;
    m_strUserName = userName;
    m_strOldPassword = currentPassword;
    m_pUserName->setText(userName);
}

void CResetPasswordWidget::ClearPassword()
{
    Vicore::SecureString::ClearQStr(m_strOldPassword);
    m_pPasswords->Wipe();
}

void CResetPasswordWidget::UnInit()
{
    m_registration.DetachObservers();
    m_pInterfaceSetManager = nullptr;
}

void CResetPasswordWidget::OnNotify(const IUserManagerObserve::Param& param)
{
    emit SignalNotifyUserManagerState(param);
}

void CResetPasswordWidget::ShowMessage(const QString& text)
{
    m_pMessage->ShowMessage(text);
    m_pRoot->layout()->setContentsMargins(text.isEmpty() ? PageMargins : PageMarginsWithMessage);
}

void CResetPasswordWidget::SetInputEnabled(bool enabled)
{
    m_pPasswords->setEnabled(enabled);
    m_pBtnOk->setEnabled(enabled);
}

void CResetPasswordWidget::OnOkClicked()
{
    ShowMessage({});
    if (!m_pPasswords->Check(m_pUserName->text(), tr("Please enter new password.")))
        return;
    // Without a user manager nothing goes out, and the wait ends in the time-out that tells the user so.
    ModifyPassword();
    WaitForResult();
}

void CResetPasswordWidget::ModifyPassword()
{
    if (IUserManager* pUserManager = Vicore::GetUserManager(m_pInterfaceSetManager))
        pUserManager->ModifyPassword({m_strServerAddress.toStdString(), m_iPort}, m_strUserName.toStdString(),
                                     MakePasswordChange(m_strOldPassword, m_pPasswords->Password()));
}

void CResetPasswordWidget::WaitForResult()
{
    if (m_bRequestDone.Wait(this, AnswerRound, AnswerRounds) == CAnswerWait::Outcome_e::TimedOut)
        emit SignalShowNotify();
}

void CResetPasswordWidget::OnShowNotify()
{
    WyMessageNotify::Instance().AddTextNotification(tr("Request timed out."));
    ShowMessage(tr("Request timed out."));
}

void CResetPasswordWidget::OnHandleUserManagerState(const IUserManagerObserve::Param& param)
{
    if (param.eKind == UserManagerNotice_e::PasswordModified)
        HandleModifyPasswordResult(param.iResult);
}

void CResetPasswordWidget::HandleModifyPasswordResult(int result)
{
    m_bRequestDone.SetAnswered();
    const QPointer<CResetPasswordWidget> self(this);
    qWait(ResultDelayMs);
    if (!self)
        return;
    if (result != ResultCode::Success) {
        SetInputEnabled(false);
        return ShowMessage(GetPasswordChangeErrorText(result));
    }

    emit SignalLogin(m_strUserName, {});
    ShowMessage(tr("Successfully changed password."));
}

} // namespace Corvane
