#pragma once

#include "WindowModule/Control/WndControl.h"
#include "api/Observer.h"
#include "api/anpr/EntranceManager.h"

#include <map>

namespace WindowModule {

/// The vehicle captures of the sites that an area follows: it keeps the latest, with its texts filled in, and
/// announces it (CtrlEvent_EntranceCapture); the entrance managers' own notices become events 1020 to 1022.
class CEntranceControl : public CWndControl, public ANPRMonitorLogical::IEntranceManagerObserver
{
    Q_OBJECT

public:
    explicit CEntranceControl(QObject* pParent = nullptr);

    int Init() override;
    void UnInit() override;
    void DetachSession(int iSessionId) override { DetachSite(iSessionId); }

    /// Listening takes captures; switching it on also hears the entrance managers of the current and the connected
    /// sites.
    void SetListening(bool bListening);
    bool IsListening() const { return m_bListening; }
    void DetachSite(int iSessionId);
    const ANPRMonitorLogical::CaptureNotifyInfo_t& GetCaptureInfo() const { return m_capture; }

    /// Fills the texts of a capture that the client shows.
    static void FillTexts(ANPRMonitorLogical::CaptureNotifyInfo_t& capture);

signals:
    void SignalNotifyEntranceManagerState(const ANPRMonitorLogical::IEntranceManagerObserver::Param& struParam);

public slots:
    void OnEntranceEvent(ANPRMonitorLogical::CaptureNotifyInfo_t* pEvent);
    void OnNotifyEntranceManagerState(const ANPRMonitorLogical::IEntranceManagerObserver::Param& struParam);

private:
    void OnNotify(const Param& param) override;
    bool HasManagers() const;
    std::shared_ptr<ANPRMonitorLogical::IEntranceManager> EntranceManager(int iSessionId) const;
    int CurrentSession() const;
    void AttachSite(int iSessionId);
    void ListenToConnectedSites(bool bListening);

    bool m_bListening = true;
    /// The observer is attached to the current site's entrance manager.
    bool m_bAttached = false;
    bool m_bCentreInited = false;
    ANPRMonitorLogical::CaptureNotifyInfo_t m_capture;
    /// By site: the observer is attached to the site's entrance manager.
    std::map<int, bool> m_sites;
    WyPluginAPI::CObserverRegistration m_observers;
};

} // namespace WindowModule
