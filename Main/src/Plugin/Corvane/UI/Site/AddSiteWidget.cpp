#include "Corvane/Site/AddSiteWidget.h"

#include "Corvane/Login/LocalNetwork.h"
#include "Corvane/Login/LoginErrorText.h"
#include "Corvane/Login/Verification/VerificationCodeWidget.h"
#include "Corvane/Site/SiteControl.h"
#include "Corvane/Site/SiteSecondFactor.h"
#include "api/ResultCode.h"
#include "base/Log.h"
#include "base/NetUtil.h"
#include "base/PasswordGuard.h"
#include "base/Picture.h"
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

void CAddSiteWidget::SetSiteControl(CSiteControl* pSiteControl)
{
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
    reject();
}

// The fields

void CAddSiteWidget::ResetToNewSite()
{
    m_iSiteId = m_iLoginId = -1;
    m_submitted = {};
    m_codeServer = {};
    m_pMode->setCurrentIndex(NormalUserTab);
    m_pSiteName->setText(tr("New Site"));
    for (QLineEdit* pField : {m_pAddress, m_pPort, m_pUserName})
        pField->clear();
    ClearPassword();
    SetCodeRowVisible(false);
    ClearMarks();
    ShowMessage({});
    SetLoggingIn(false);
    m_pSiteName->setFocus();
    m_pSiteName->selectAll();
}

void CAddSiteWidget::SetEditSite(int iSiteId, const UserSiteInfo_t& site)
{
    m_iSiteId = iSiteId;
    m_pMode->setCurrentIndex(site.bDomainUser ? DomainUserTab : NormalUserTab);
    m_pSiteName->setText(QString::fromStdString(site.strSiteName));
    m_pAddress->setText(QString::fromStdString(site.strAddress));
    m_pPort->setText(QString::number(site.iPort));
    m_pUserName->setText(QString::fromStdString(site.strUserName));
    m_pPassword->setFocus();
    m_pSiteName->setEnabled(false);
    OnServerFieldLeft();
}

void CAddSiteWidget::ClearPassword()
{
    Vicore::SecureString::ClearLineEditText(m_pPassword);
}

ServerAddress_t CAddSiteWidget::GetAddressAndPort() const
{
    return {TextOf(m_pAddress).toStdString(), m_pPort->text().toInt()};
}

bool CAddSiteWidget::IsDomainUser() const
{
    return m_pMode->currentIndex() == DomainUserTab;
}

UserSiteInfo_t CAddSiteWidget::ReadSite() const
{
    const Vicore::SecureString password(m_pPassword->text());
    UserSiteInfo_t site;
    site.iSiteId = IsEditing() ? m_iSiteId : 0;
    site.strSiteName = TextOf(m_pSiteName).toStdString();
    site.strAddress = GetAddressAndPort().strAddress;
    site.iPort = GetAddressAndPort().iPort;
    site.strUserName = TextOf(m_pUserName).toStdString();
    site.cPwdKey = Common::PasswordGuardTool::GeneralKey(password.Text());
    site.strPassword = Common::PwdEntryptGuarder::EncryptStr(password.Text(), site.cPwdKey);
    site.strGraphicCode = m_pCode->text().toStdString();
    site.bDomainUser = IsDomainUser();
    return site;
}

bool CAddSiteWidget::CheckFields()
{
    return CheckSiteName() && CheckAddress() && CheckFilled(m_pPort, tr("Port cannot be empty!"))
           && CheckFilled(m_pUserName, tr("Username must not be empty."))
           && CheckFilled(m_pPassword, tr("Password must not be empty."));
}

bool CAddSiteWidget::CheckFilled(QLineEdit* pField, const QString& strText)
{
    return !TextOf(pField).isEmpty() || Refuse(pField, strText);
}

bool CAddSiteWidget::CheckSiteName()
{
    if (IsEditing())
        return true;
    if (!CheckFilled(m_pSiteName, tr("Site name must not be empty.")))
        return false;
    if (m_pSiteControl && m_pSiteControl->IsSiteNameExist(TextOf(m_pSiteName)))
        return Refuse(m_pSiteName, tr("The site name already exists."));
    return true;
}

bool CAddSiteWidget::CheckAddress()
{
    if (!CheckFilled(m_pAddress, tr("Server address must not be empty.")))
        return false;
    const QString strAddress = TextOf(m_pAddress);
    const bool bHostName = !IsIPv4Address(strAddress);
    if (bHostName && korm::KNetUtil::ResolveAddr(strAddress.toStdString()) != 0)
        return Refuse(m_pAddress, tr("Failed to parse DNS."));
    if (m_pSiteControl && m_pSiteControl->IsSiteAddressExist(strAddress, m_iSiteId, bHostName && !IsDomainUser()))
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
    if (!m_pCodeRow->isHidden() && !CheckFilled(m_pCode, tr("Please enter the verification code.")))
        return;

    m_submitted = ReadSite();
    m_iLoginId = IsEditing() ? m_pSiteControl->EditSite(m_iSiteId, m_submitted) : m_pSiteControl->AddSite(m_submitted);
    if (m_iLoginId < 0)
        return ShowMessage(m_iLoginId == ResultCode::AlreadyLoggedIn ? tr("The account has logged in.")
                                                                     : tr("Failed to log in."));
    ShowMessage({});
    SetLoggingIn(true);
}

void CAddSiteWidget::OnCloseBthClicked()
{
    if (m_pVerifyWidget)
        m_pVerifyWidget->hide();
    ResetToNewSite();
    reject();
}

// The graphic code

void CAddSiteWidget::OnServerFieldLeft()
{
    const ServerAddress_t server = GetAddressAndPort();
    if (server.strAddress.empty() || server.iPort == 0
        || (server.strAddress == m_codeServer.strAddress && server.iPort == m_codeServer.iPort))
        return;
    m_codeServer = server;
    OnCodeImageClick();
}

void CAddSiteWidget::OnCodeImageClick()
{
    if (m_pSiteControl)
        m_pSiteControl->GenerateGraphicVerifyCode(m_codeServer);
}

void CAddSiteWidget::HandleGenerateGraphicVerifyCodeResult(int iResult, int iLength, const QByteArray& picture)
{
    m_pCodePages->setCurrentIndex(iResult == ResultCode::Success ? CodePicturePage : CodeRetryPage);
    if (iResult != ResultCode::Success) {
        KLOG_DEBUG("HandleGenerateGraphicVerifyCodeResult iResult = %d , iImageDataLen = %d", iResult, iLength);
        return;
    }
    if (picture.isEmpty())
        return SetCodeRowVisible(false);

    const QPixmap pixmap = QPixmap::fromImage(Common::ReadPictureData(picture, "PNG"));
    if (pixmap.isNull()) {
        KLOG_ERROR("Failed to load image from data!");
        return;
    }
    m_pCodePicture->setPixmap(pixmap);
    SetCodeRowVisible(true);
}

// What the site answers

void CAddSiteWidget::OnSiteControlGeneralEvent(const SiteMsg& msg)
{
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
        return HandleLoginNeedVerify(SecondFactor_t::Of(msg));
    case Type_e::VerifyRefused:
        if (m_pVerifyWidget)
            m_pVerifyWidget->ShowVerifyCodeError(msg.var1.toInt());
        return;
    default:
        return;
    }
}

void CAddSiteWidget::HandleLoginSuccess()
{
    using LogKind_e = CSiteControl::LogKind_e;
    const int iSiteId = IsEditing() ? m_iSiteId : m_pSiteControl->GetSiteIdByLoginId(m_iLoginId);
    m_pSiteControl->SetSiteState(iSiteId, SiteState_e::Online);
    m_pSiteControl->SendGeneralEvent(m_iLoginId, IsEditing() ? Type_e::SiteModified : Type_e::SiteAdded, iSiteId);
    m_pSiteControl->WriteSiteOperateLog(iSiteId, IsEditing() ? LogKind_e::Modified : LogKind_e::Added);
    OnCloseBthClicked();
}

void CAddSiteWidget::HandleLoginFail(int iCode, int iDetail1, int iDetail2)
{
    if (m_pVerifyWidget && m_pVerifyWidget->isVisible()) {
        KLOG_ERROR("site login Fail");
        return m_pVerifyWidget->HandleLoginFailMsg(iCode);
    }
    if (iCode == ResultCode::GraphicCodeNotNeeded)
        SetCodeRowVisible(false);
    FailLogin(iCode == ResultCode::NotInitialized ? tr("Your account was not activated.")
                                                  : GetLoginErrorText(iCode, iDetail1, iDetail2));
    m_pUserName->setFocus();
    OnCodeImageClick();
}

void CAddSiteWidget::FailLogin(const QString& strText)
{
    if (m_pVerifyWidget)
        m_pVerifyWidget->hide();
    ShowMessage(strText);
    SetLoggingIn(false);
}

void CAddSiteWidget::HandleLoginNeedVerify(const SecondFactor_t& factor)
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
        connect(m_pVerifyWidget, &Dialog::SignalClose, this, &CAddSiteWidget::OnVerifyClose);
        connect(m_pVerifyWidget, &Dialog::SignSendVerifyCodeByMail, this, [this] {
            if (m_pSiteControl)
                m_pSiteControl->SendVerifyCodeByMail(m_iLoginId);
        });
        connect(m_pVerifyWidget, &Dialog::SignLoginByVerify, this, [this](const VerifyLoginInfo& info) {
            if (m_pSiteControl)
                m_pSiteControl->LoginByVerify(m_iLoginId, info);
        });
    }
    const QPointer<CAddSiteWidget> self(this);
    if (!AskSecondFactor(*m_pVerifyWidget, m_submitted, factor) && self)
        OnVerifyClose();
}

void CAddSiteWidget::OnVerifyClose()
{
    SetLoggingIn(false);
    if (m_pSiteControl)
        m_pSiteControl->CancelVerify(m_iLoginId);
    m_iLoginId = -1;
    if (!m_pCodeRow->isHidden())
        OnCodeImageClick();
}

} // namespace Corvane
