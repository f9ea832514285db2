#include "Corvane/Shell/CenterContainer.h"

#include "Corvane/Login/LoginUI.h"
#include "Corvane/Login/Verification/VerificationCodeWidget.h"
#include "Corvane/MainWindow/Dialogs/AIPrivacyCheckDlg.h"
#include "Corvane/MainWindow/MainContainer.h"
#include "Corvane/Shell/AutoStart.h"
#include "Corvane/Shell/LoginCommandLine.h"
#include "Corvane/Startup/StartParam.h"
#include "api/MenuRight.h"
#include "base/Log.h"
#include "facade/gatekit/ServerRequests.h"
#include "widgets/WyMessageBox.h"
#include "widgets/WyMessageNotify.h"

#include <QCoreApplication>

using namespace Gatekit::CTesselModule;
using namespace UserLogical;
using WYGUI::WyMessageBox;

namespace Corvane {
namespace {

constexpr int ExpiryWarningDays = 7;
/// Product lines above it have no AI functions, and so no privacy policy.
constexpr int LastProductLineWithAI = 99;

/// Nobody has asked for these checks, so their failures are not shown.
bool AskQuietly(const Gatekit::Request_t& request, const Gatekit::Parser& parser)
{
    return Gatekit::CGatekit::GetInstance().ExecuteFuncs(request, parser, {}, nullptr, Gatekit::Failure_e::Silent) == 0;
}

void ShowLastingNotice(const QString& strText)
{
    WYGUI::WyMessageNotify::Instance().AddTextNotification(strText, true);
}

} // namespace

bool CCenterContainer::ShowLogin()
{
    if (!m_pLoginUI) {
        m_pLoginUI = std::make_unique<CLoginUI>();
        connect(m_pLoginUI.get(), &CLoginUI::SignalLanguageChanged, this, &CCenterContainer::SignalLanguageChanged,
                Qt::DirectConnection);
    }
    if (!m_pPluginManager || !UserManager())
        return false;
    m_registration.AttachObserver(UserManager(), static_cast<IUserManagerObserve*>(this));

    m_pLoginUI->SetVersionInfo(GetStartParamVersion(), GetStartParamVersionTag(), GetStartParamField4(),
                               GetStartParamProduct(), GetStartParamBuildNumber());
    if (m_pLoginUI->Init(m_pInterfaceSetManager.get()) < 0)
        return false;

    const LoginCommandLine_t commandLine = ParseLoginCommandLine(QCoreApplication::arguments());
    if (commandLine.bAutoStart && SetAutoStart(true))
        LocalConfig()->GetGeneralConfig()->Set(&LocalConfigLogical::GeneralConfig_t::bAutoStart, true);
    if (!commandLine.bFound)
        return m_pLoginUI->exec() != 0;
    return m_pLoginUI->LoginWithParam(commandLine.strAddress, commandLine.strPort, commandLine.strUser,
                                      commandLine.strPassword, &commandLine.bRemember, &commandLine.bAutoLogin)
           != 0;
}

void CCenterContainer::ReleaseLoginDialog()
{
    if (m_pLoginUI)
        m_pLoginUI->UnInit();
    m_pLoginUI.reset();
}

void CCenterContainer::QueryServerAfterLogin()
{
    // An operator can do nothing about the server's hardware.
    const bool bAdministrator = LoginInfo().value_or(CurrentLoginInfo_t()).eUserKind != UserKind_e::Operator;
    if (bAdministrator) {
        RequestAfterLoginQuery();
        CheckDiskWarning();
        if (const auto pUser = User())
            pUser->RequestUnregisteredPlugins();
    }
    CheckMailWarning();
    CheckBasicServiceWarning();
    if (bAdministrator)
        CheckServerMemory();
}

void CCenterContainer::QueryStorageAfterLogin()
{
    const auto login = LoginInfo();
    const auto pStorage = StorageManager();
    if (login && login->eUserKind == UserKind_e::SuperAdministrator && pStorage)
        pStorage->QueryImageDiskState();
}

void CCenterContainer::RequestAfterLoginQuery()
{
    if (const auto pLoginManager = LoginManager())
        pLoginManager->RequestStandingWarnings();
}

void CCenterContainer::CheckBasicServiceWarning()
{
    bool bBasicServicesOnly = false;
    if (AskQuietly(PacketGetBasicServiceWarm(), ParseGetBasicServiceWarm(bBasicServicesOnly)) && bBasicServicesOnly) {
        ShowLastingNotice(tr("The central server has insufficient space. It can only start services related to videos. "
                             "Some of the functions on the client are unavailable. We recommend you expand the "
                             "performance capacity of the central server."));
    }
}

void CCenterContainer::CheckDiskWarning()
{
    std::vector<DiskWarning_t> vecServers;
    if (!AskQuietly(PacketGetDiskWarm(), ParseGetDiskWarm(vecServers)))
        return;
    // This answer numbers the disks in its own way: only the solid-state disk holds the system.
    for (const DiskWarning_t& server : vecServers)
        SortDiskWarning(server, {DiskWarning_t::SolidStateDisk});
}

void CCenterContainer::CheckMailWarning()
{
    int iState = 0;
    if (AskQuietly(PacketGetEmailWarn(), ParseGetEmailWarn(iState)) && iState == Gatekit::MailServerDisconnected)
        HandleMailServerDisconnected();
}

void CCenterContainer::CheckServerMemory()
{
    QStringList servers;
    if (AskQuietly(PacketGetMemoryOutOfServerList(), ParseGetMemoryOutOfServerList(servers)) && !servers.isEmpty()) {
        ShowLastingNotice(tr("The total memory capacity of server %1 is below 16 GB, which might result in system "
                             "instability. Please promptly increase the memory capacity of the server or replace it "
                             "with a more suitable one.")
                              .arg(servers.join(tr(","))));
    }
}

bool CCenterContainer::CheckAIPrivacyPolicy()
{
    const auto pFunctionControl = FunctionControl();
    if (!pFunctionControl || pFunctionControl->GetControlValue() > LastProductLineWithAI)
        return true;

    auto eState = Gatekit::AIPrivacy_e::NotConfigured;
    if (Gatekit::CGatekit::GetInstance().ExecuteFuncs(PacketGetAIPrivacyConfig(), ParseGetAIPrivacyConfig(eState),
                                                      tr("Failed to get the privacy policy configuration"))
        != 0)
        return false;

    const auto pLoginManager = LoginManager();
    if (eState != Gatekit::AIPrivacy_e::NotConfigured || !pLoginManager)
        return true;
    if (pLoginManager->HasMenuRight(MenuRight::AIPrivacyConfig))
        return CAIPrivacyCheckDlg(m_pMainContainer).exec() == QDialog::Accepted;

    WyMessageBox::ShowInformation(
        m_pMainContainer, tr("Prompt Message"),
        tr("Store Face Snapshot Records was not configured. If you want to use this function, "
           "please contact the administrator to configure it in System Parameters and "
           "Privacy Policy and then log in to the platform again."));
    return false;
}

void CCenterContainer::PostLoginCheck()
{
    if (!LoginManager() || !m_pMainContainer)
        return;
    m_pMainContainer->SetHomePageButtons(m_iCfgValue113 != 0, m_iCfgValue123 != 0);
    if ((m_iCfgValue113 != 0 || m_iCfgValue123 != 0) && m_strCurrentUserId != AdministratorId)
        HandleUserIdNotify({});
}

void CCenterContainer::CheckLoginAddressChanged()
{
    if (const auto login = LoginInfo(); login && login->bLoginAddressChanged) {
        ShowLastingNotice(
            tr("The login IP address was changed. The last login IP address was %1. Your account might be at risk.")
                .arg(QString::fromStdString(login->strLastLoginAddress)));
    }
}

void CCenterContainer::CheckPasswordExpiry()
{
    const auto pLoginManager = LoginManager();
    const PasswordExpiry_t expiry = pLoginManager ? pLoginManager->GetPasswordExpiry() : PasswordExpiry_t();
    if (expiry.bExpires && expiry.iDays <= ExpiryWarningDays) {
        ShowLastingNotice(tr("Your account password will expire in %1 days. Please change it as soon as possible.")
                              .arg(expiry.iDays));
    }
}

void CCenterContainer::OnReloginNeedVerify(const LoginNotice& struParam)
{
    if (!LoginManager()) {
        KLOG_ERROR("LoginManager is NULL!");
        return;
    }
    const auto giveUp = [this] {
        if (m_pMainContainer && !m_bExiting)
            m_pMainContainer->CloseServerOffline();
    };

    const bool bByMail = struParam.iVerifyType == VerifyByMail;
    if (bByMail && struParam.strEmail.empty()) {
        WyMessageBox::ShowInformation(m_pVerificationWidget, WyMessageBox::Icon_e::Warning, tr("Prompt Message"),
                                      VerificationCodeWidget::MailUnavailableText(), WyMessageBox::OkCancel);
        return giveUp();
    }

    if (!m_pVerificationWidget) {
        m_pVerificationWidget = new VerificationCodeWidget(m_pMainContainer);
        m_pVerificationWidget->Init(m_pInterfaceSetManager.get());
        connect(m_pVerificationWidget, &VerificationCodeWidget::SignalClose, this, giveUp);
    }
    const LoginInfo_t login = LoginInfo().value_or(CurrentLoginInfo_t()).login;
    m_pVerificationWidget->SetVerifyMode(QString::fromStdString(login.strUserName),
                                         QString::fromStdString(login.strServerAddress), login.iPort,
                                         struParam.iVerifyType, true);
    if (bByMail)
        m_pVerificationWidget->SetUserName(QString::fromStdString(struParam.strEmail));
    m_pVerificationWidget->m_bReLogin = true;
    m_pVerificationWidget->m_bAllowQuestion = false;
    // A code by mail needs no authenticator, so its account counts as bound.
    if (!bByMail && !struParam.bAuthenticatorBound) {
        m_pVerificationWidget->SetBindSecretKey(QString::fromStdString(struParam.strSecretKey),
                                                QString::fromStdString(struParam.strEnrolAddress));
    }
    m_pVerificationWidget->show();
}

} // namespace Corvane
