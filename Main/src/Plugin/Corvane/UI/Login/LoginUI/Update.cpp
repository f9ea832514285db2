#include "Corvane/Login/LoginUI.h"

#include "Corvane/Login/LoginUI/LoginForm.h"
#include "Corvane/Startup/StartParam.h"
#include "Corvane/Update/Updater.h"
#include "base/Log.h"
#include "base/SensitiveWordsGuard.h"
#include "facade/LocalIniFile.h"
#include "widgets/WyMessageBox.h"

#include <QDesktopServices>
#include <QUrl>

using Vicore::CLocalIniFile;

namespace Corvane {
namespace {

/// How the installer put this client on the machine. It writes the value under the application's own name; the
/// section "Update" holds it for installations that predate that.
QString InstallType()
{
    const QVariant application = CLocalIniFile::ReadValue("OEM", "app");
    const QString strApplication = application.isValid() ? application.toString() : QString("Orvix Client");
    const QVariant own = CLocalIniFile::ReadValue(strApplication, "InstallType");
    return (own.isValid() ? own : CLocalIniFile::ReadValue("Update", "InstallType")).toString();
}

} // namespace

void CLoginUI::SetVersionInfo(const QString& clientVersion, const QString& versionTag, const QString& productString,
                              const QString& productName, const QString& buildNumber)
{
    m_strClientVersion = clientVersion;
    m_strVersionTag = versionTag;
    m_strProduct = productString;
    m_strBuildNumber = buildNumber;
    KLOG_INFO("Product[%s]", qUtf8Printable(productName));
}

void CLoginUI::OfferClientUpdate(const std::string& pathPair)
{
    // A 32-bit client on a 64-bit system that the server offers no 32-bit download can only go to the download page.
    const QString path = SelectPatchPath(pathPair);
    m_strUpdateAddress = IsWow64() && path.isEmpty() ? QString() : MakeDownloadAddress(Address(), Port(), path);
    if (m_strUpdateAddress.isEmpty()) {
        ShowLoginMessage(tr("The current client version is low. Please go to the official website to download the "
                            "latest version."));
        return ShowPrompt(Prompt_e::Download);
    }

    ShowLoginMessage(tr("The client and platform versions do not match. Please update the client."));
    ShowPrompt(Prompt_e::Update);
    KLOG_INFO(
        "Update URL : %s ",
        Common::CSensitiveWordsGuardGlobal::GetInstance()->GetDisplayStr(m_strUpdateAddress.toStdString()).c_str());
}

void CLoginUI::OfferFixPack()
{
    if (const auto pLoginManager = LoginManager()) {
        const std::string version = pLoginManager->GetServerPatchVersion();
        SetServerPatchVersion(version.empty() ? "0" : version);
    }
    ShowLoginMessage(tr("A new client fix pack is available. Would you like to install it?"), MessageType_e::Warm);
    ShowPrompt(Prompt_e::FixPack);
}

void CLoginUI::StartClientUpdate()
{
    if (InstallType() != "msi")
        return openUrl(m_strUpdateAddress);

    WYGUI::WyMessageBox::ShowInformation(nullptr, tr("Prompt Message"),
                                         tr("The msi client does not support overwrite installation. Please uninstall "
                                            "the client first and reinstall the new one."));
}

void CLoginUI::openUrl(const QString& url)
{
    if (url.trimmed().isEmpty()) {
        const QString page = CLocalIniFile::ReadValue("Update", "downloadPage").toString();
        QDesktopServices::openUrl(QUrl(page.isEmpty() ? MakeDownloadAddress(Address(), Port(), "/") : page));
        CloseForUpdate();
    } else if (LaunchClientUpdater(url, m_strClientVersion, m_strVersionTag, m_strProduct)) {
        CloseForUpdate();
    }
}

void CLoginUI::StartUpdatePatch()
{
    const auto pLoginManager = LoginManager();
    if (!pLoginManager)
        return;

    const QString path = SelectPatchPath(pLoginManager->GetPatchAddress());
    if (path.isEmpty()) {
        KLOG_ERROR("Patch Road is empty.");
        return;
    }
    LaunchPatchUpdater(DownloadScheme(), Address(), Port(), MakeDownloadAddress(Address(), Port(), path));
}

void CLoginUI::LaunchPatchUpdater(const QString& scheme, const QString& address, const QString& port,
                                  const QString& downloadAddress)
{
    // A fix pack that could not be handed to the updater leaves the prompt, so that the user can log in instead.
    if (!Corvane::LaunchPatchUpdater(scheme, address, port, downloadAddress, m_strBuildNumber, m_strVersionTag))
        return;
    SetIgnorePatch(m_pForm->chNotShowAgain->isChecked());
    CloseForUpdate();
}

void CLoginUI::SetIgnorePatch(bool bIgnore)
{
    CLocalIniFile::WriteValue("IgnorePatch", "enable", bIgnore);
}

void CLoginUI::CloseForUpdate()
{
    SetLoginState(false);
    close();
}

} // namespace Corvane
