#pragma once

#include "WindowModule/Sleep/SleepMaskBase.h"
#include "WindowModule/Window/VideoWndRecords.h"
#include "api/config/RemoteDevice.h"
#include "api/group/GroupObservers.h"
#include "api/user/LoginNotices.h"

#include <QTimer>

namespace Vicore {
class CInterfaceSetManager;
}

namespace WindowModule {

class CBaseVideoWnd;

/// Follows the sleep state of the battery camera in one window: it drives the window's two masks, sends their
/// requests, and tells the window through OnSleepMessage when to close or reopen its video.
class CSleepDeviceControll : public QObject,
                             private UserLogical::ILoginManagerObserver,
                             private GroupLogical::IGroupObserver,
                             private RemoteConfigLogical::IRemoteDeviceObserver
{
    Q_OBJECT

public:
    explicit CSleepDeviceControll(CBaseVideoWnd* pWnd);

    /// Without one, the client's is used.
    void SetInterfaceSetManager(Vicore::CInterfaceSetManager* pManager) { m_pFacade = pManager; }

    /// Call before a stream is opened. True means that the device is asleep, and the stream must stay closed.
    bool InitSleepMask(const QString& strChannelId, int iSessionId);
    bool CheckSleepDevice(const QString& strChannelId, int iSessionId) const;
    /// Takes the masks down; with bClearChannel the device is no longer followed either.
    void ResetSleepState(bool bClearChannel);
    /// True while the device is asleep or waking.
    bool IsSleepMaskActive() const { return m_eState >= SleepState_e::Asleep; }
    SleepState_e GetSleepState() const { return m_eState; }
    /// For a playback from the server, which does not need the device.
    void SetIgnoreGroupNotify(bool bIgnore) { m_bIgnoreGroupNotify = bIgnore; }

    // What the masks ask for
    void SendWakeUp();
    void SendStayAwake();
    void OnCountdownEnded();

private:
    struct Device_t
    {
        std::string strId;
        int iSessionId = -1;
    };

    Vicore::CInterfaceSetManager* Facade() const;
    std::shared_ptr<RemoteConfigLogical::IRemoteDevice> RemoteDevice() const;
    void AttachSite(int iSessionId);
    void SetState(SleepState_e eState);
    void EnableAction(bool bEnable);
    bool TellWindow(SleepMessage_e eMessage);
    void OnStateTimeout();

    // On a logic thread
    void OnNotify(const ILoginManagerObserver::Param& param) override;
    void OnNotify(const IGroupObserver::Param& param) override;
    void OnNotify(const IRemoteDeviceObserver::Param& param) override;

    void OnNotifyGroupManagerState(const IGroupObserver::Param& param);
    void OnDeviceStatus(GroupLogical::DeviceStatus_e eStatus);
    void OnSleepNotice(const Sleep_t& notice);
    void OnNotifyRemoteDeviceState(const IRemoteDeviceObserver::Param& param);
    void OnWakeUpResult();

    CBaseVideoWnd* const m_pWnd;
    Vicore::CInterfaceSetManager* m_pFacade = nullptr;
    Device_t m_device; // without an id while no battery camera is shown
    SleepState_e m_eState = SleepState_e::Awake;
    QTimer m_stateTimer; // ends a state whose notice never comes
    bool m_bIgnoreGroupNotify = false;

    std::string m_strNoticeText; // goes back with the request to stay awake
    int m_iWakeUpRequest = -1;
    int m_iSleepControlRequest = -1;
    int m_iAttachedSessionId = -1;
    WyPluginAPI::CObserverRegistration m_registration;
};

} // namespace WindowModule
