#include "facade/VerifyPasswordDlg.h"

#include "api/user/PasswordRules.h"
#include "facade/ErrorCode.h"
#include "facade/SecureString.h"
#include "facade/UserAccess.h"
#include "facade/VerifyPasswordManager.h"
#include "widgets/WyLabels.h"
#include "widgets/WyLineEdit.h"

#include <QVBoxLayout>

using namespace WYGUI;

namespace Vicore {

CVerifyPasswordDlg::CVerifyPasswordDlg(QWidget* pParent)
    : WyCustomDialog(OkCancel, pParent),
      m_pTip(new WyAlertTip),
      m_pUserName(new WyLineEdit),
      m_pPassword(new WyPasswordEdit),
      m_pMessage(new WyAlterLabel),
      m_pVerifier(CGlobalVerifyPwdManager::Instance().GetVerifyPasswordManager())
{
    CGlobalVerifyPwdManager::Instance().Init();
    setObjectName("CVerifyPasswordDlg");
    SetTitle(tr("Verify Password"));

    m_pTip->SetTipType(Severity_e::Info);
    m_pTip->SetTipContent(tr("Please enter your password to continue."));
    auto* pUserTitle = new WyTitleLabel(tr("Username"));
    pUserTitle->SetRequiredVisible(false);
    m_pUserName->setReadOnly(true);
    m_pUserName->setFocusPolicy(Qt::NoFocus);
    m_pPassword->setObjectName("edtPassword");
    m_pPassword->setMaxLength(UserLogical::MaxPasswordLength);
    m_pMessage->setObjectName("lbMessage");
    m_pMessage->setFixedHeight(40);
    QSizePolicy keepsItsPlace = m_pMessage->sizePolicy();
    keepsItsPlace.setRetainSizeWhenHidden(true);
    m_pMessage->setSizePolicy(keepsItsPlace);

    auto* pLayout = new QVBoxLayout(GetCentralWidget());
    pLayout->setContentsMargins(32, 12, 32, 0);
    pLayout->setSpacing(4);
    pLayout->addWidget(m_pTip);
    for (const auto& [pTitle, pField] :
         {std::pair(pUserTitle, m_pUserName), {new WyTitleLabel(tr("Password")), m_pPassword}}) {
        pLayout->addSpacing(8);
        pLayout->addWidget(pTitle);
        pLayout->addWidget(pField);
    }
    pLayout->addWidget(m_pMessage);
    setFixedWidth(400);

    connect(this, &WyCustomDialog::SignalOkButtonClicked, this, &CVerifyPasswordDlg::OnOkClicked);
    connect(m_pPassword, &QLineEdit::textEdited, m_pMessage, &QWidget::hide);
    connect(m_pVerifier, &CVerifyPasswordManager::SignalUpdateErrorTime, this, &CVerifyPasswordDlg::OnUpdateErrorTime);
    connect(m_pVerifier, &CVerifyPasswordManager::SignalErrorTimeChange, this, &CVerifyPasswordDlg::OnErrorTimeChange);
    connect(m_pVerifier, &CVerifyPasswordManager::SignalChekcPwdFailed, this, &CVerifyPasswordDlg::OnCheckFailed);
}

CVerifyPasswordDlg::~CVerifyPasswordDlg()
{
    CGlobalVerifyPwdManager::Instance().Uninit();
}

void CVerifyPasswordDlg::Init(CInterfaceSetManager* pFacade)
{
    m_pFacade = pFacade;
    m_pVerifier->SetInterfaceSetManager(pFacade);

    UserLogical::CurrentLoginInfo_t login;
    if (const auto pLoginManager = GetLoginManager(pFacade))
        pLoginManager->GetCurrentLoginInfo(login);
    m_pUserName->setText(QString::fromStdString(login.strUserName));
}

void CVerifyPasswordDlg::ShowWidgetTip(bool bShow)
{
    m_pTip->setVisible(bShow);
}

void CVerifyPasswordDlg::SetMoudleContent(const QString& strLogCode, const QString& strText)
{
    m_strLogCode = strLogCode;
    m_strLogText = strText;
}

void CVerifyPasswordDlg::ResetUI()
{
    m_bChecking = false;
    SecureString::ClearLineEditText(m_pPassword);
    m_pPassword->hideErrorHint();
    const int iLockSeconds = m_pVerifier->GetLockTimes();
    OnErrorTimeChange(iLockSeconds > 0 ? iLockSeconds : CVerifyPasswordManager::LockOver);
}

void CVerifyPasswordDlg::showEvent(QShowEvent* pEvent)
{
    ResetUI();
    WyCustomDialog::showEvent(pEvent);
}

void CVerifyPasswordDlg::hideEvent(QHideEvent* pEvent)
{
    ResetUI();
    WyCustomDialog::hideEvent(pEvent);
}

void CVerifyPasswordDlg::OnOkClicked()
{
    if (m_pPassword->text().isEmpty())
        return m_pPassword->showErrorHint(tr("Please enter password."));
    if (!m_bChecking)
        m_bChecking = m_pVerifier->CheckPasswordValid(m_pPassword->text(), WyPluginAPI::CurrentSession);
}

void CVerifyPasswordDlg::OnUpdateErrorTime(int iErrorTimes, int iLockMinutes)
{
    if (!std::exchange(m_bChecking, false))
        return;
    if (iErrorTimes == 0)
        return accept();

    const bool bLocked = iErrorTimes >= UserLogical::MaxFailedAttempts;
    ShowState(CVerifyPasswordManager::WrongPasswordText(iErrorTimes, iLockMinutes), !bLocked);
    m_pPassword->selectAll();

    if (const auto pUser = GetUser(m_pFacade); pUser && bLocked && !m_strLogCode.isEmpty())
        pUser->AddOperationLog({m_strLogCode.toStdString(), 0, m_strLogText.toStdString(), false});
}

void CVerifyPasswordDlg::OnErrorTimeChange(int iRemainTime)
{
    const bool bLocked = iRemainTime < CVerifyPasswordManager::LockOver;
    ShowState(bLocked ? CVerifyPasswordManager::LockedText(iRemainTime) : QString(), !bLocked);
}

void CVerifyPasswordDlg::OnCheckFailed(int iResult)
{
    if (std::exchange(m_bChecking, false))
        ShowState(CErrorCode::GetErroCodeInfor(tr("Password verification failed"), iResult), true);
}

void CVerifyPasswordDlg::ShowState(const QString& strMessage, bool bInputEnabled)
{
    m_pMessage->setText(strMessage);
    m_pMessage->setVisible(!strMessage.isEmpty());
    m_pPassword->setEnabled(bInputEnabled);
    m_pPassword->setFocus();
    SetButtonEnable(Ok, bInputEnabled);
}

} // namespace Vicore
