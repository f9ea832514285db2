#include "Corvane/Login/LoginUI.h"

#include "Corvane/Login/LocalNetwork.h"
#include "Corvane/Login/LoginUI/LoginForm.h"
#include "Corvane/Login/LoginUI/OverlayTexts.h"
#include "Corvane/Startup/SdkWrappers.h"
#include "api/ResultCode.h"
#include "base/File.h"
#include "base/GlobalDataCenter.h"
#include "base/Log.h"
#include "base/NetUtil.h"
#include "base/PasswordGuard.h"
#include "base/Picture.h"
#include "facade/GlobalInfo.h"
#include "facade/LocalIniFile.h"
#include "facade/QCommon.h"
#include "facade/SecureString.h"
#include "facade/UserAccess.h"
#include "facade/web/WebView.h"
#include "widgets/WyMessageNotify.h"

#include <QSignalBlocker>

using namespace std::chrono_literals;

namespace Corvane {

namespace {

constexpr int MinClickIntervalMs = 500;
/// 50 rounds: ten seconds.
constexpr auto ServerStateRound = 200ms;
constexpr int ServerStateRounds = 50;

} // namespace

// The login

int CLoginUI::LoginWithParam(const QString& address, const QString& port, const QString& user, const QString& password,
                             const bool* pRemember, const bool* pAutoLogin)
{
    LoginForm_t& form = *m_pForm;
    form.cbxServerIP->SetKeepCurrentServer(true);
    form.cbxServerIP->setEditText(address);
    m_bSkipNextIndex = true;
    form.leServerPort->setText(port);
    form.leUserName->setText(user);
    form.leUserPwd->setText(password);

    const bool autoLogin = pAutoLogin && *pAutoLogin;
    {
        const QSignalBlocker rememberBlocker(form.cbMemorizePwd);
        const QSignalBlocker autoLoginBlocker(form.cbAutoLogin);
        form.cbMemorizePwd->setChecked(autoLogin || (pRemember && *pRemember));
        form.cbAutoLogin->setChecked(autoLogin);
    }

    m_bParamLogin = true;
    m_firstOffer.reset();
    return exec();
}

void CLoginUI::OnBtnLogin()
{
    if (m_clickTimer.isValid() && m_clickTimer.elapsed() < MinClickIntervalMs)
        return;
    m_clickTimer.start();

    ClearLoginMessage();
    Common::CGlobalDataCenter::GetInstance()->SetCurrentSiteTranslate(
        RMX::QCommon::TranslateCurrentSite("Current Site").toStdString());
    if (!Vicore::GetUserManager(m_pInterfaceSetManager))
        return;

    if (m_bLogging) {
        StopLogin();
    } else {
        if (!CheckServerFields() || !CheckLoginFields() || !CheckCertificate())
            return;
        StartLogin(false);
    }
    // So that the first page after the login need not wait for the browser engine's library.
    Vicore::CWebView::InitCEF();
}

void CLoginUI::OnBtnQuit()
{
    if (!Vicore::GetUserManager(m_pInterfaceSetManager))
        return;
    StopLogin();
    close();
}

void CLoginUI::StopLogin()
{
    if (const auto pLoginManager = LoginManager())
        pLoginManager->StopLogin();
    SetLoginState(false);
}

bool CLoginUI::CheckServerFields()
{
    if (Address().isEmpty())
        return RefuseField(m_pForm->cbxServerIP, tr("Server address must not be empty."));
    if (Port().isEmpty())
        return RefuseField(m_pForm->leServerPort, tr("Port number must not be empty."));
    return true;
}

bool CLoginUI::CheckLoginFields()
{
    const LoginForm_t& form = *m_pForm;
    const bool noUser = UserName().isEmpty();
    if (noUser || form.leUserPwd->text().isEmpty()) {
        form.userIcon->SetNotice(noUser);
        form.passwordIcon->SetNotice(!noUser);
        return noUser ? RefuseField(form.leUserName, tr("Username must not be empty."))
                      : RefuseField(form.leUserPwd, tr("Password must not be empty."));
    }
    if (form.IsVerificationShown() && form.leVerCode->text().isEmpty()) {
        form.verificationIcon->SetNotice(true);
        return RefuseField(form.leVerCode, tr("Please enter the verification code."));
    }
    if (!IsIPv4Address(Address()) && korm::KNetUtil::ResolveAddr(Address().toStdString()) != 0)
        return RefuseField(form.cbxServerIP, tr("Failed to parse DNS."));
    return true;
}

bool CLoginUI::CheckCertificate()
{
    if (!m_pForm->cbCAEnable->isChecked() || !Vicore::CGlobalInfo::Instance().GetHttpsMode())
        return true;
    const auto pStore = Vicore::GetLoginStore(m_pInterfaceSetManager);
    if (pStore && Common::FileExists(pStore->GetCertificateSettings().strPath))
        return true;

    ShowLoginMessage(tr("Unable to log in. The certificate was not installed. You can upload the certificate first "
                        "and then log in."));
    ShowPrompt(Prompt_e::UploadCertificate);
    return false;
}

bool CLoginUI::RefuseField(QWidget* field, const QString& message)
{
    ShowLoginMessage(message);
    field->setFocus(Qt::NoFocusReason);
    return false;
}

void CLoginUI::StartLogin(bool bContinue)
{
    const auto pLoginManager = LoginManager();
    if (!pLoginManager || !CheckServerFields())
        return;

    m_eLoginMode = IsDomainUser() ? DomainUser : NormalUser;
    pLoginManager->Login(MakeLoginInfo(bContinue));
    SetLoginState(true);
    UpdateSDKDrawConfig();
}

UserLogical::LoginInfo_t CLoginUI::MakeLoginInfo(bool bContinue) const
{
    const LoginForm_t& form = *m_pForm;
    UserLogical::LoginInfo_t info;
    info.bDomainUser = IsDomainUser();
    info.strUserName = (info.bDomainUser ? UserName().section('@', 0, 0) : UserName()).toStdString();

    const Vicore::SecureString password(form.leUserPwd->text());
    info.cPwdKey = Common::PasswordGuardTool::GeneralKey(password.Text());
    info.strPassword = Common::PwdEntryptGuarder::EncryptStr(password.Text(), info.cPwdKey);

    info.strServerAddress = Address() == "localhost" ? "127.0.0.1" : Address().toStdString();
    info.strPairedAddress = QueryPairedAddress(info.strUserName, info.strServerAddress);
    info.iPort = Port().toInt();
    info.strMacList = GetLocalMacAddresses().toStdString();
    if (form.IsVerificationShown())
        info.strVerifyCode = form.leVerCode->text().toStdString();

    info.bRememberPassword = form.cbMemorizePwd->isChecked();
    info.bContinue = bContinue;
    info.bIgnorePatch = Vicore::CLocalIniFile::ReadValue("IgnorePatch", "enable").toBool();
    info.bCheckCertificate = form.cbCAEnable->isChecked();
    return info;
}

std::string CLoginUI::QueryPairedAddress(const std::string& userName, const std::string& serverAddress) const
{
    const auto pStore = Vicore::GetLoginStore(m_pInterfaceSetManager);
    return pStore ? pStore->GetPairedAddress({userName, serverAddress}) : std::string();
}

void CLoginUI::UpdateSDKDrawConfig()
{
    SetSDKDrawConfig(MakeOverlayTexts());
}

// The server's state

void CLoginUI::CheckServerAddress()
{
    const LoginForm_t& form = *m_pForm;
    const bool stillEditing =
        form.cbxServerIP->hasFocus() || form.leServerPort->hasFocus() || form.cbxServerIP->IsListOpen();
    const bool idle = form.pageLogin->isVisible() && !m_bLogging && !m_serverStateWait.IsWaiting();
    UserLogical::IUserManager* pUserManager = Vicore::GetUserManager(m_pInterfaceSetManager);
    if (stillEditing || !idle || Address().isEmpty() || Port().isEmpty() || !pUserManager)
        return;

    const std::string address = Address().toStdString();
    const int port = Port().toInt();
    if (Address() != m_strCodeAddress || port != m_iCodePort)
        GenerateGraphicVerifyCode(Address(), port);

    if (IsKnownServer(address, port) || pUserManager->QueryInitState({address, port}) != ResultCode::Success)
        return;
    ClearLoginMessage();
    WaitServerState();
}

bool CLoginUI::IsKnownServer(const std::string& address, int port) const
{
    for (const UserLogical::LoginHistoryItem_t& entry : LoginHistory()) {
        if (entry.strServerAddress == address && entry.iPort == port)
            return true;
    }

    UserLogical::CurrentLoginInfo_t login;
    if (const auto pLoginManager = LoginManager())
        pLoginManager->GetCurrentLoginInfo(login);
    return !QueryPairedAddress(login.login.strUserName, login.login.strServerAddress).empty();
}

void CLoginUI::WaitServerState()
{
    if (m_serverStateWait.Wait(this, ServerStateRound, ServerStateRounds, tr("Establishing the connection..."))
        == CAnswerWait::Outcome_e::TimedOut)
        emit SignalShowNotify();
}

void CLoginUI::OnShowNotify()
{
    WYGUI::WyMessageNotify::Instance().AddTextNotification(tr("Request timed out."));
}

void CLoginUI::OnNotifyUserManagerState(const UserLogical::IUserManagerObserve::Param& param)
{
    if (param.eKind == UserLogical::UserManagerNotice_e::GraphicVerifyCode)
        return HandleGenerateGraphicVerifyCodeResult(param.iResult, param.strData);
    if (param.eKind != UserLogical::UserManagerNotice_e::InitState)
        return;

    m_serverStateWait.SetAnswered();
    // The first-start page asks the same of the server, and must not be started again by its own answer.
    if (!m_pForm->pageLogin->isVisible())
        return;
    if (param.iResult != ResultCode::Success)
        ShowLoginMessage(tr("Failed to establish the service address link."));
    else if (!param.bFlag)
        SwitchPage(Page_e::Initialization);
}

// The graphic verification code

void CLoginUI::GenerateGraphicVerifyCode(const QString& address, int port)
{
    m_strCodeAddress = address;
    m_iCodePort = port;
    UserLogical::IUserManager* pUserManager = Vicore::GetUserManager(m_pInterfaceSetManager);
    if (!pUserManager)
        return;

    const QStringList localAddresses = GetLocalIPv4Addresses();
    if (localAddresses.isEmpty()) {
        KLOG_ERROR("get localIp fail!");
        return;
    }

    const int result =
        pUserManager->GenerateGraphicVerifyCode({address.toStdString(), port}, localAddresses.first().toStdString());
    if (result == ResultCode::Success)
        KLOG_INFO("GenerateGraphicVerifyCode success.");
    else
        KLOG_ERROR("GenerateGraphicVerifyCode fail. error code = %d", result);
}

void CLoginUI::OnCodeImageClick()
{
    // The fields, and not the server last asked: Return logs in without leaving the field that was just changed.
    GenerateGraphicVerifyCode(Address(), Port().toInt());
}

void CLoginUI::HandleGenerateGraphicVerifyCodeResult(int result, const std::string& imageData)
{
    LoginForm_t& form = *m_pForm;
    if (result != ResultCode::Success) {
        if (form.IsVerificationShown()) {
            form.stackedImage->setCurrentWidget(form.btnCodeImage);
            form.labCodeImage->clear();
        }
        KLOG_DEBUG("HandleGenerateGraphicVerifyCodeResult iResult = %d , iImageDataLen = %d", result,
                   static_cast<int>(imageData.size()));
        return;
    }

    form.stackedImage->setCurrentWidget(form.labCodeImage);
    const QPixmap picture = QPixmap::fromImage(Common::ReadPictureData(QByteArray::fromStdString(imageData), "PNG"));
    if (!imageData.empty() && picture.isNull()) {
        KLOG_ERROR("Failed to load image from data!");
        return;
    }
    form.labCodeImage->setPixmap(picture);
    form.ShowVerification(!picture.isNull());
}

} // namespace Corvane
