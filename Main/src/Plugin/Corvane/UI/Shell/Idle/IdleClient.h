#pragma once

#include "api/localconfig/LocalConfig.h"
#include "api/user/LoginNotices.h"
#include "facade/UIPluginMessage.h"

#include <QTimer>

namespace Vicore {
class CInterfaceSetManager;
}

namespace Corvane {

/// What the idle lock and the idle logout share: a timer, and an ear on the settings, the login and the user's input.
class CIdleClient : public QObject,
                    private LocalConfigLogical::IGeneralConfigObserver,
                    private UserLogical::ILoginManagerObserver
{
    Q_OBJECT

public:
    void Init(Vicore::CInterfaceSetManager* pFacade);
    void UnInit();

signals:
    void SignalUpdateBaseConfigState(LocalConfigLogical::IGeneralConfigObserver::Param struParam);
    void SignalNotifyLoginState(UserLogical::ILoginManagerObserver::Param struParam);

protected:
    /// The client counts only while the settings choose `eAction`.
    CIdleClient(LocalConfigLogical::IdleAction_e eAction, QObject* pParent);

    /// Counts from the full idle time, which is given in the client's own unit.
    virtual void StartCountdown(int iIdleTime) = 0;
    virtual void StopCountdown() { m_timer.stop(); }
    virtual bool IsPaused() const { return false; }
    virtual void OnNotifyLoginState(const UserLogical::ILoginManagerObserver::Param& struParam) = 0;

    /// Starts again when enabled and not paused, and otherwise stops.
    void Restart();
    /// The defaults outside Init and UnInit.
    LocalConfigLogical::GeneralConfig_t Settings() const;

    QTimer m_timer{this};
    /// As the settings had it at Init and at their last change of it.
    bool m_bAutoLogin = false;

private:
    void OnNotify(const LocalConfigLogical::IGeneralConfigObserver::Param& param) final;
    void OnNotify(const UserLogical::ILoginManagerObserver::Param& param) final;
    void OnUpdateBaseConfigState(const LocalConfigLogical::IGeneralConfigObserver::Param& struParam);
    void OnNotifyPluginEvent(const Vicore::PluginMsg_Param& struParam);
    void ApplySettings();

    const LocalConfigLogical::IdleAction_e m_eAction;
    LocalConfigLogical::IGeneralConfig* m_pSettings = nullptr;
    bool m_bEnabled = false;
    int m_iIdleTime = 0;
    WyPluginAPI::CObserverRegistration m_registration;
};

} // namespace Corvane
