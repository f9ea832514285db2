#pragma once

#include "WindowModule/Control/WndControl.h"
#include "WindowModule/SiteChannelInfo.h"
#include "api/access/AccessControlManager.h"

#include <map>

namespace GroupLogical {
class IGroup;
}

namespace WindowModule {

/// The part that the door control and the intercom control share: both hear the door and access-state notices of
/// every site the area follows, and turn door events and door states into control events.
class CDoorNoticeControl : public CWndControl,
                           public AccessControlLogical::IDoorManagerObserver,
                           public AccessControlLogical::IAccessStateManagerObserver
{
    Q_OBJECT

public:
    explicit CDoorNoticeControl(QObject* pParent = nullptr);
    ~CDoorNoticeControl() override;

    int Init() override;
    void UnInit() override;
    void AttachSession(int iSessionId) override { ListenSite(iSessionId); }
    void DetachSession(int iSessionId) override { UnlistenSite(iSessionId); }

    /// Nothing for the current site, which Init follows.
    void ListenSite(int iSessionId);
    void UnlistenSite(int iSessionId);

signals:
    void SignalNotifyDoorManagerState(AccessControlLogical::IDoorManagerObserver::Param struParam);
    void SignalNotifyAccessStateManagerState(AccessControlLogical::IAccessStateManagerObserver::Param struParam);

protected slots:
    void OnDoorEvent(AccessControlLogical::DoorEvent_t* pDoorEvent);
    void OnDoorStatuChanged(WindowModule::SiteChannelInfo_t& stuChnl, int iStatue);
    virtual void OnNotifyDoorManagerState(AccessControlLogical::IDoorManagerObserver::Param struParam) = 0;
    void OnNotifyAccessStateManagerState(AccessControlLogical::IAccessStateManagerObserver::Param struParam);

protected:
    AccessControlLogical::IAccessControlManager* AccessControl() const;
    /// -1 without the facade or its user manager.
    int CurrentSessionId() const;
    std::shared_ptr<GroupLogical::IGroup> Group(int iSessionId) const;
    /// Registers with the session's managers; the intercom control adds its call manager.
    virtual void Observe(int iSessionId, WyPluginAPI::CObserverRegistration& registration);

private:
    void OnNotify(const AccessControlLogical::IDoorManagerObserver::Param& param) override;
    void OnNotify(const AccessControlLogical::IAccessStateManagerObserver::Param& param) override;
    void HandleDoorStateChange(const AccessControlLogical::IAccessStateManagerObserver::Param& param);
    void EmitDoorStatus(const std::string& strChannelId, int iSessionId, bool bFlag);

    bool m_bEventCenter = false;
    int m_iCurrentSession = -1; // the one that Init followed
    std::map<int, WyPluginAPI::CObserverRegistration> m_sessions;
};

} // namespace WindowModule
