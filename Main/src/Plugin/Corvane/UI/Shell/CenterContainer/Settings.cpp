#include "Corvane/Shell/CenterContainer.h"

#include "Corvane/MainWindow/MainContainer.h"
#include "Corvane/Shell/AutoStart.h"
#include "base/Log.h"
#include "facade/LocalIniFile.h"

#include <QGuiApplication>
#include <QScopedValueRollback>
#include <QScreen>

using namespace LocalConfigLogical;

namespace Corvane {

void CCenterContainer::OnUpdateBaseConfigState(const IGeneralConfigObserver::Param& struParam)
{
    if (!LocalConfig())
        return;
    const GeneralConfig_t settings = LocalConfig()->GetGeneralConfig()->Get();

    switch (struParam.eKind) {
    case GeneralChange_e::RememberPassword:
        if (const auto pLoginManager = LoginManager())
            pLoginManager->SetRememberPassword(settings.bRememberPassword);
        break;
    case GeneralChange_e::AutoLogin:
        if (const auto pLoginManager = LoginManager(); settings.bAutoLogin && pLoginManager)
            pLoginManager->SetAutoLogin(settings.bAutoLogin);
        break;
    case GeneralChange_e::AutoStart:
        // An entry that starts another installation is not this client's to remove. Start-up hands the entry's
        // state to the settings, so without this test a start after another installation took the entry over
        // would remove that installation's entry unasked.
        if (settings.bAutoStart != IsAutoStartEnabled())
            SetAutoStart(settings.bAutoStart);
        break;
    case GeneralChange_e::TreePattern:
    case GeneralChange_e::StreamEncryption:
    case GeneralChange_e::TimeDisplay:
    case GeneralChange_e::CardNumberMode:
        KLOG_INFO("base config[%d] change, reset client", static_cast<int>(struParam.eKind));
        AskRestartForConfig();
        break;
    case GeneralChange_e::Resolution:
        if (m_pMainContainer && m_bMainWindowShown)
            m_pMainContainer->ResizeToScreen(settings.iResolution);
        break;
    default:
        break;
    }
}

void CCenterContainer::OnUpdateVideoConfigState(const IVideoConfigObserver::Param& struParam)
{
    if (!LocalConfig() || !LocalConfig()->GetVideoConfig())
        return;
    if (struParam.eKind != VideoChange_e::SmallBar && struParam.eKind != VideoChange_e::StatusButton)
        return;
    KLOG_INFO("video config[%d] change, reset client", static_cast<int>(struParam.eKind));
    AskRestartForConfig();
}

void CCenterContainer::OnUpdateShortcutKeyConfigState(const IKeyConfigObserver::Param&)
{
    if (!LocalConfig())
        return;
    const HotKeyMode_e eMode = LocalConfig()->GetKeyConfig()->Get().eMode;
    if (eMode == HotKeyMode_e::ComputerKeyboard)
        m_bHotKeysEnabled = true;
    else if (eMode == HotKeyMode_e::Joystick || eMode == HotKeyMode_e::NetworkKeyboard)
        m_bHotKeysEnabled = false;
}

void CCenterContainer::AskRestartForConfig()
{
    // What the login imports from the server is in force before the main window shows.
    if (m_bAskingForRestart || !m_bMainWindowShown || m_bExiting)
        return;
    const QScopedValueRollback asking(m_bAskingForRestart, true);
    if (Confirm(tr("The configuration can only take effect after the client restarts. Are you sure you want to save?")))
        ReBootApp();
}

/// An installer writes "1" to have the window's size chosen once, by the size of the desktop.
void CCenterContainer::MigrateScreenLayout()
{
    constexpr int LowDesktopHeight = 768;
    constexpr int Resolution1280x800 = 0;
    constexpr int Resolution1440x900 = 2;

    if (Vicore::CLocalIniFile::ReadValue("LocalConfig", "screenSolution").toString() != "1")
        return;
    Vicore::CLocalIniFile::WriteValue("LocalConfig", "screenSolution", "0");
    const bool bHigh = QGuiApplication::primaryScreen()->virtualGeometry().height() > LowDesktopHeight;
    if (SetGeneralConfigValue(bHigh ? Resolution1440x900 : Resolution1280x800))
        KLOG_INFO("Update Config.xml successfully.");
    else
        KLOG_ERROR("Update Config.xml failed.");
}

bool CCenterContainer::SetGeneralConfigValue(int iResolution)
{
    ILocalConfig* pConfig = LocalConfig();
    if (!pConfig || !pConfig->GetGeneralConfig()
        || !pConfig->GetGeneralConfig()->Set(&GeneralConfig_t::iResolution, iResolution))
        return false;
    pConfig->Save();
    return true;
}

} // namespace Corvane
