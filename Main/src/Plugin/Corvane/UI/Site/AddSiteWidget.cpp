#include "Corvane/Site/AddSiteWidget.h"

#include "Corvane/Login/LocalNetwork.h"
#include "Corvane/Login/Verification/VerificationCodeWidget.h"
#include "Corvane/Site/SiteControl.h"
#include "Corvane/Site/SiteSecondFactor.h"
#include "api/ResultCode.h"
#include "base/Log.h"
#include "base/NetUtil.h"
#include "base/PasswordGuard.h"
#include "base/Picture.h"
#include "facade/ErrorCode.h"
#include "facade/SecureString.h"
#include "widgets/Skin.h"
#include "widgets/WyWaterMarkManager.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTabBar>

namespace Corvane {

using namespace UserLogical;
using Type_e = SiteMsg::Type_e;

namespace {

enum ModeTab_e { NormalUserTab = 0, DomainUserTab = 1 };
enum CodePage_e { CodePicturePage = 0, CodeRetryPage = 1 };

QString TextOf(const QLineEdit* pField)
{
    return pField->text().trimmed();
}

} // namespace

CAddSiteWidget::CAddSiteWidget(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    InitUI();
    ResetToNewSite();
    WYGUI::WyWaterMarkManager::Instance().CreateWaterMarkWidget(this);
    setObjectName("CAddSiteWidget");
    RMX::ApplyStyleSheet(this, "Corvane");
}

CAddSiteWidget::~CAddSiteWidget()
{
    WYGUI::WyWaterMarkManager::Instance().DestroyWaterMarkWidget(this);
}

void CAddSiteWidget::SetSiteControl(CSiteControl* pSiteControl)
{
    if (!pSiteControl)
        return;
    m_pSiteControl = pSiteControl;
    connect(pSiteControl, &CSiteControl::SignalSiteControlGeneralEvent, this,
            &CAddSiteWidget::OnSiteControlGeneralEvent);
}

void CAddSiteWidget::UnInit()
{
    if (m_pSiteControl)
        std::exchange(m_pSiteControl, nullptr)->disconnect(this);
    if (m_pVerifyWidget)
        m_pVerifyWidget->UnInit();
    // The window that runs this dialog is being taken down.
    reject();
}

// The fields

void CAddSiteWidget::ResetToNewSite()
{
    m_iMode = AddMode;
    m_pSiteName->setEnabled(true);
    m_iSiteId = m_iLoginId = -1;
    m_submitted = {};
    m_pSiteName->setText(tr("New Site"));
    for (QLineEdit* pField : {m_pAddress, m_pPort, m_pUserName})
        pField->clear();
    ClearPassword();
    m_pCode->clear();
    m_pCodePicture->clear();
    SetCodeRowVisible(false);
    m_pMode->setCurrentIndex(NormalUserTab);
    ShowMessage({});
    SetLoggingIn(false);
    // A fresh dialog shows no marks of the last refusal, and its name is ready to be typed over.
    for (QLineEdit* pField : {m_pSiteName, m_pAddress, m_pPort, m_pUserName, m_pPassword, m_pCode})
        SetNotice(pField, false);
    m_pSiteName->setFocus();
    m_pSiteName->selectAll();
}

void CAddSiteWidget::SetEditSite(int iSiteId, const UserSiteInfo_t& site)
{
    m_iSiteId = iSiteId;
    m_iMode = EditMode;
    m_pSiteName->setEnabled(false);
    m_pSiteName->setText(QString::fromStdString(site.strSiteName));
    m_pAddress->setText(QString::fromStdString(site.strAddress));
    m_pPort->setText(QString("%1").arg(site.iPort));
    m_strLastAddress = QString::fromStdString(site.strAddress);
    m_iLastPort = site.iPort;
    RequestCodePicture();
    m_pUserName->setText(QString::fromStdString(site.strUserName));
    m_pMode->setCurrentIndex(site.bDomainUser ? DomainUserTab : NormalUserTab);
    m_pPassword->setFocus();
}

void CAddSiteWidget::ClearPassword()
{
    Vicore::SecureString::ClearLineEditText(m_pPassword);
}

ServerAddress_t CAddSiteWidget::GetAddressAndPort() const
{
    return {m_pAddress->text().toStdString(), m_pPort->text().toInt()};
}

bool CAddSiteWidget::IsDomainUser() const
{
    return m_pMode->currentIndex() == DomainUserTab;
}

UserSiteInfo_t CAddSiteWidget::ReadSite() const
{
    const Vicore::SecureString password(m_pPassword->text(), true);
    UserSiteInfo_t site;
    site.strSiteName = TextOf(m_pSiteName).toStdString();
    site.strAddress = TextOf(m_pAddress).toStdString();
    site.strUserName = TextOf(m_pUserName).toStdString();
    site.iPort = TextOf(m_pPort).toInt();
    site.cPwdKey = Common::PasswordGuardTool::GeneralKey(password.Text());
    site.strPassword = Common::PwdEntryptGuarder::EncryptStr(password.Text(), site.cPwdKey);
    site.strGraphicCode = m_pCodeRow->isHidden() ? std::string() : m_pCode->text().toStdString();
    site.bDomainUser = IsDomainUser();
    if (IsEditing())
        site.iSiteId = m_iSiteId;
    return site;
}

// The checks, in the order they run

bool CAddSiteWidget::CheckFields()
{
    return CheckSiteName() && CheckAddress() && CheckPort() && CheckUserName() && CheckPassword();
}

bool CAddSiteWidget::CheckPort()
{
    return !TextOf(m_pPort).isEmpty() || Refuse(m_pPort, tr("Port cannot be empty!"));
}

bool CAddSiteWidget::CheckUserName()
{
    return !TextOf(m_pUserName).isEmpty() || Refuse(m_pUserName, tr("Username must not be empty."), true, false);
}

bool CAddSiteWidget::CheckPassword()
{
    return !TextOf(m_pPassword).isEmpty() || Refuse(m_pPassword, tr("Password must not be empty."), false, true);
}

bool CAddSiteWidget::CheckSiteName()
{
    if (IsEditing())
        return true;
    const QString strName = TextOf(m_pSiteName);
    if (strName.isEmpty())
        return Refuse(m_pSiteName, tr("Site name must not be empty."));
    if (m_pSiteControl && m_pSiteControl->IsSiteNameExist(strName))
        return Refuse(m_pSiteName, tr("The site name already exists."));
    return true;
}

bool CAddSiteWidget::CheckAddress()
{
    const QString strAddress = TextOf(m_pAddress);
    if (strAddress.isEmpty())
        return Refuse(m_pAddress, tr("Server address must not be empty."));
    bool bCheckHost = false;
    if (!IsIPv4Address(strAddress)) {
        if (korm::KNetUtil::ResolveAddr(strAddress.toStdString()) != 0)
            return Refuse(m_pAddress, tr("Failed to parse DNS."));
        // Only a normal user's host name is compared with what the stored addresses stand for.
        bCheckHost = !IsDomainUser();
    }
    if (m_pSiteControl && m_pSiteControl->IsSiteAddressExist(strAddress, IsEditing() ? m_iSiteId : -1, bCheckHost))
        return Refuse(m_pAddress, tr("Failed to add the site. It already exists."));
    return true;
}

// What the user does

void CAddSiteWidget::OnBtnOkClicked()
{
    if (CheckFields())
        emit SignalBtnOkClicked();
}

void CAddSiteWidget::StartSiteLogin()
{
    // A double click on OK is answered twice.
    if (!m_pSiteControl || !m_pOk->isEnabled() || !CheckFields())
        return;
    if (!m_pCodeRow->isHidden() && m_pCode->text().isEmpty()) {
        ShowMessage(tr("Please enter the verification code."));
        SetNotice(m_pCode, true);
        m_pCode->setFocus();
        return;
    }

    m_submitted = ReadSite();
    m_iLoginId = IsEditing() ? m_pSiteControl->EditSite(m_iSiteId, m_submitted) : m_pSiteControl->AddSite(m_submitted);
    if (m_iLoginId == ResultCode::AlreadyLoggedIn)
        ShowMessage(tr("The account has logged in."));
    else if (m_iLoginId >= 0)
        SetLoggingIn(true);
    else
        ShowMessage(tr("Failed to log in."));
}

void CAddSiteWidget::OnCloseBthClicked()
{
    if (m_pVerifyWidget)
        m_pVerifyWidget->hide();
    ResetToNewSite();
    close();
}

// The graphic code

void CAddSiteWidget::OnServerFieldLeft()
{
    const QString strAddress = m_pAddress->text();
    const QString strPort = TextOf(m_pPort);
    if (strAddress.isEmpty() || strPort.isEmpty() || (strAddress == m_strLastAddress && strPort.toInt() == m_iLastPort))
        return;
    m_strLastAddress = strAddress;
    m_iLastPort = strPort.toInt();
    RequestCodePicture();
}

void CAddSiteWidget::OnCodeImageClick()
{
    RequestCodePicture();
}

void CAddSiteWidget::RequestCodePicture()
{
    if (m_pSiteControl)
        m_pSiteControl->GenerateGraphicVerifyCode({m_strLastAddress.toStdString(), m_iLastPort});
}

void CAddSiteWidget::HandleGenerateGraphicVerifyCodeResult(int iResult, int iLength, const QByteArray& picture)
{
    if (iResult != ResultCode::Success) {
        if (!m_pCodeRow->isHidden()) {
            m_pCodePages->setCurrentIndex(CodeRetryPage);
            m_pCodePicture->clear();
        }
        KLOG_DEBUG("HandleGenerateGraphicVerifyCodeResult iResult = %d , iImageDataLen = %d", iResult, iLength);
        return;
    }

    m_pCodePages->setCurrentIndex(CodePicturePage);
    if (picture.isEmpty()) {
        // The site asks for no code.
        m_pCode->clear();
        SetCodeRowVisible(false);
        m_pCodePicture->clear();
        return;
    }
    const QPixmap pixmap = QPixmap::fromImage(Common::ReadPictureData(picture, "PNG"));
    if (pixmap.isNull()) {
        KLOG_ERROR("Failed to load image from data!");
        return;
    }
    SetCodeRowVisible(true);
    m_pCodePicture->setPixmap(pixmap);
}

// What the site answers

void CAddSiteWidget::OnSiteControlGeneralEvent(const SiteMsg& msg)
{
    // The picture belongs to no login.
    if (msg.eMsgType == Type_e::GraphicCode)
        return HandleGenerateGraphicVerifyCodeResult(msg.var1.toInt(), msg.var2.toInt(), msg.var3.toByteArray());
    if (msg.iLoginId != m_iLoginId)
        return;

    switch (msg.eMsgType) {
    case Type_e::LoggedIn:
        return HandleLoginSuccess();
    case Type_e::LoginFailed:
        return HandleLoginFail(msg.var1.toInt(), msg.var2.toInt(), msg.var3.toInt());
    case Type_e::VersionDiffers:
        return FailLogin(tr("Failed to add the site. %1")
                             .arg(tr("The remote platform version must be the same as the local platform version.")));
    case Type_e::NotAdministrator:
        return FailLogin(tr("The user must be an administrator or super administrator"));
    case Type_e::NeedsVerify:
        return HandleLoginNeedVerify(msg);
    case Type_e::VerifyRefused:
        if (m_pVerifyWidget) {
            m_pVerifyWidget->ShowVerifyCodeError(msg.var1.toInt());
            // The refusal of a remote site comes only here: the user may try again.
            m_pVerifyWidget->SetButtonEnable(WYGUI::WyCustomDialog::Ok, true);
        }
        return;
    default:
        return;
    }
}

void CAddSiteWidget::HandleLoginSuccess()
{
    if (!m_pSiteControl)
        return;
    using LogKind_e = CSiteControl::LogKind_e;
    const int iSiteId = IsEditing() ? m_iSiteId : m_pSiteControl->GetSiteIdByLoginId(m_iLoginId);
    m_pSiteControl->SetSiteState(iSiteId, SiteState_e::Online);
    m_pSiteControl->SendGeneralEvent(m_iLoginId, IsEditing() ? Type_e::SiteModified : Type_e::SiteAdded, iSiteId);
    m_pSiteControl->WriteSiteOperateLog(iSiteId, IsEditing() ? LogKind_e::Modified : LogKind_e::Added);
    SetLoggingIn(false);
    OnCloseBthClicked();
}

void CAddSiteWidget::HandleLoginFail(int iCode, int iDetail1, int iDetail2)
{
    if (m_pVerifyWidget && m_pVerifyWidget->isVisible()) {
        KLOG_ERROR("site login Fail");
        return m_pVerifyWidget->HandleLoginFailMsg(iCode);
    }

    QString strText = Vicore::CErrorCode::GetErroCodeInfor(tr("Login failed"), iCode, true, -1);
    switch (iCode) {
    case ResultCode::WrongPassword:
    case ResultCode::AccountLocked:
    case ResultCode::ComputerLockedOut:
        // Not every text has a place for both numbers.
        strText.replace("%1", QString::number(iDetail1)).replace("%2", QString::number(iDetail2));
        break;
    case ResultCode::NotInitialized:
        strText = tr("Your account was not activated.");
        break;
    case ResultCode::GraphicCodeNotNeeded:
        if (!m_pCodeRow->isHidden()) {
            m_pCode->clear();
            SetCodeRowVisible(false);
        }
        break;
    default:
        break;
    }
    m_pUserName->setFocus();
    ShowMessage(strText);
    RequestCodePicture();
    SetLoggingIn(false);
}

void CAddSiteWidget::FailLogin(const QString& strText)
{
    ShowMessage(strText);
    SetLoggingIn(false);
}

void CAddSiteWidget::HandleLoginNeedVerify(const SiteMsg& msg)
{
    // Either way the dialog stays logging in until the user closes it.
    if (!m_pSiteControl) {
        KLOG_ERROR("m_pSiteControl is null");
        return;
    }
    if (!m_pSiteControl->GetInterfaceSetManager()) {
        KLOG_ERROR("m_pSiteControl Get InterfaceSetManager is null");
        return;
    }
    if (!m_pVerifyWidget) {
        using Dialog = VerificationCodeWidget;
        m_pVerifyWidget = new Dialog(this);
        m_pVerifyWidget->Init(m_pSiteControl->GetInterfaceSetManager());
        connect(m_pVerifyWidget, &Dialog::SignSendVerifyCodeByMail, this, &CAddSiteWidget::OnSendVerifyCodeByMail);
        connect(m_pVerifyWidget, &Dialog::SignLoginByVerify, this, &CAddSiteWidget::OnLoginByVerify);
        connect(m_pVerifyWidget, &Dialog::SignalClose, this, &CAddSiteWidget::OnVerifyClose);
    }
    // The account and server are those of the pending login, which the site manager keeps under its login id.
    const QPointer<CAddSiteWidget> self(this);
    if (!AskSecondFactor(*m_pVerifyWidget, m_submitted, SecondFactor_t::Of(msg)) && self)
        SetLoggingIn(false);
}

// The second-factor dialog

void CAddSiteWidget::OnLoginByVerify(const VerifyLoginInfo& info)
{
    if (m_pSiteControl)
        m_pSiteControl->LoginByVerify(m_iLoginId, info);
}

void CAddSiteWidget::OnSendVerifyCodeByMail()
{
    if (m_pSiteControl)
        m_pSiteControl->SendVerifyCodeByMail(m_iLoginId);
}

void CAddSiteWidget::OnVerifyClose()
{
    SetLoggingIn(false);
    if (m_pSiteControl)
        m_pSiteControl->CancelVerify(m_iLoginId);
    m_iLoginId = -1;
    if (!m_pCodeRow->isHidden())
        RequestCodePicture();
}

} // namespace Corvane
