#include "Corvane/Shell/Idle/IdleClient.h"

#include "api/user/UserManager.h"
#include "facade/InterfaceSetManager.h"

using namespace LocalConfigLogical;
using UserLogical::ILoginManagerObserver;
using Vicore::CUIPluginMessage;

namespace Corvane {

CIdleClient::CIdleClient(IdleAction_e eAction, QObject* pParent) : QObject(pParent), m_eAction(eAction)
{
    qRegisterMetaType<IGeneralConfigObserver::Param>();
    qRegisterMetaType<ILoginManagerObserver::Param>();
    connect(this, &CIdleClient::SignalUpdateBaseConfigState, this, &CIdleClient::OnUpdateBaseConfigState);
    connect(this, &CIdleClient::SignalNotifyLoginState, this, &CIdleClient::OnNotifyLoginState);

    const CUIPluginMessage* pBus = &CUIPluginMessage::Instance();
    connect(pBus, &CUIPluginMessage::SignalSyncMsg, this, &CIdleClient::OnNotifyPluginEvent);
    connect(pBus, &CUIPluginMessage::SignalASyncMsg, this, &CIdleClient::OnNotifyPluginEvent, Qt::QueuedConnection);
}

void CIdleClient::Init(Vicore::CInterfaceSetManager* pFacade)
{
    if (ILocalConfig* pLocalConfig = pFacade->GetLocalConfig()) {
        m_pSettings = pLocalConfig->GetGeneralConfig();
        m_registration.AttachObserver(m_pSettings, static_cast<IGeneralConfigObserver*>(this));
        ApplySettings();
        m_bAutoLogin = Settings().bAutoLogin;
    }
    if (UserLogical::IUserManager* pUserManager = pFacade->GetUserManager())
        m_registration.AttachObserver(pUserManager->GetLoginManager(), static_cast<ILoginManagerObserver*>(this));
}

void CIdleClient::UnInit()
{
    m_registration.DetachObservers();
    m_pSettings = nullptr;
    m_bEnabled = false;
    StopCountdown();
}

void CIdleClient::Restart()
{
    StopCountdown();
    if (m_bEnabled && !IsPaused())
        StartCountdown(m_iIdleTime);
}

GeneralConfig_t CIdleClient::Settings() const
{
    return m_pSettings ? m_pSettings->Get() : GeneralConfig_t();
}

void CIdleClient::ApplySettings()
{
    const GeneralConfig_t settings = Settings();
    m_iIdleTime = settings.iIdleTime;
    // With no time at all, the client would lock again the moment it was unlocked.
    m_bEnabled = m_pSettings && settings.bIdleAction && settings.eIdleAction == m_eAction && m_iIdleTime > 0;
    Restart();
}

void CIdleClient::OnNotify(const IGeneralConfigObserver::Param& param)
{
    emit SignalUpdateBaseConfigState(param);
}

void CIdleClient::OnNotify(const ILoginManagerObserver::Param& param)
{
    emit SignalNotifyLoginState(param);
}

void CIdleClient::OnUpdateBaseConfigState(const IGeneralConfigObserver::Param& struParam)
{
    if (struParam.eKind == GeneralChange_e::IdleAction)
        ApplySettings();
    else if (struParam.eKind == GeneralChange_e::AutoLogin)
        m_bAutoLogin = Settings().bAutoLogin;
}

void CIdleClient::OnNotifyPluginEvent(const Vicore::PluginMsg_Param& struParam)
{
    switch (struParam.iEventType) {
    case Vicore::PluginEvent::MousePressed:
    case Vicore::PluginEvent::InputBegan:
        return StopCountdown();
    case Vicore::PluginEvent::MouseReleased:
    case Vicore::PluginEvent::InputEnded:
        return Restart();
    }
}

} // namespace Corvane
