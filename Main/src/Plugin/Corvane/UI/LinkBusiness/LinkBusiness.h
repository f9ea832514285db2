#pragma once

#include "api/Observer.h"
#include "api/localconfig/LocalConfig.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

class QWidget;

namespace Vicore {
class CFavShareMessageManager;
class CInterfaceSetManager;
class CViewTreeShareMessageManager;
} // namespace Vicore

namespace Corvane {

class CACSMessagePopupWnd;
class CMaintenanceAlertsNotify;
class CVideoIntercomBusiness;
class QAlarmLinkVideoContent;

/// The owner of every event pop-up of a session: the alarm-linkage pop-up, the access-control remote-verification
/// pop-up, and, while the user holds their rights, incoming intercom calls and maintenance alerts.
class CLinkBusiness : public QObject, public LocalConfigLogical::IVideoConfigObserver
{
    Q_OBJECT

public:
    explicit CLinkBusiness(QObject* parent = nullptr);
    ~CLinkBusiness() override;

    // Life (LinkBusiness.cpp)
    /// The pop-ups become children of `parent`, the main window. Nothing happens without both.
    void Init(QWidget* parent, Vicore::CInterfaceSetManager* pManager);
    /// Detaches and hides everything; the shell deletes the hub afterwards.
    void UnInit();
    /// While the client is locked nothing pops up; suppressing closes what is shown.
    void SetPopupSuppressed(bool bSuppressed);
    /// A remote site logged out: the alarm pop-up stops listening to that site's alarms.
    void UnbindSite(int iSiteId);
    void CheckUnReadShareFavorite();
    void CheckUnReadShareView();

    // The businesses that follow the user's rights (LinkBusinessRights.cpp)
    void UpdateBusinessByRight();

    QAlarmLinkVideoContent* GetAlarmLinkVideoContent() const;
    CACSMessagePopupWnd* GetACSMessagePopup() const;
    CVideoIntercomBusiness* GetVideoIntercomBusiness() const;
    CMaintenanceAlertsNotify* GetMaintenanceAlertsNotify() const;

public slots:
    void OnUpdateVideoConfigState(LocalConfigLogical::IVideoConfigObserver::Param struParam);

signals:
    void SignalUpdateVideoConfigState(LocalConfigLogical::IVideoConfigObserver::Param struParam);
    void SignalAlarmShow();
    void SignalIPSpeakerBroadcast(const QStringList& listChnlCode);

private:
    /// On a logic thread.
    void OnNotify(const LocalConfigLogical::IVideoConfigObserver::Param& param) override;
    LocalConfigLogical::IVideoConfig* VideoConfig() const;
    void HandOverStreamThreshold();

    Vicore::CInterfaceSetManager* m_pInterfaceSetManager = nullptr;
    QPointer<QWidget> m_pParentWidget;
    QPointer<QAlarmLinkVideoContent> m_pAlarmLinkVideoContent;
    /// A child of the main window.
    QPointer<CACSMessagePopupWnd> m_pACSMessagePopupWnd;
    // Children of the hub, while the user holds their rights
    QPointer<CVideoIntercomBusiness> m_pVideoIntercomBusiness;
    QPointer<CMaintenanceAlertsNotify> m_pMaintenanceAlertsNotify;
    // Children of the main window
    QPointer<Vicore::CViewTreeShareMessageManager> m_pViewTreeShareMsgMgr;
    QPointer<Vicore::CFavShareMessageManager> m_pFavShareMsgMgr;

    WyPluginAPI::CObserverRegistration m_registration;
};

} // namespace Corvane
