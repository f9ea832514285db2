#pragma once

#include "WindowModule/Sleep/SleepMaskBase.h"
#include "api/config/RemoteDevice.h"
#include "api/group/GroupObservers.h"
#include "api/user/LoginNotices.h"

namespace Vicore {
class CInterfaceSetManager;
}

namespace WindowModule {

/// A sleep mask that follows one device on its site: it hears the site's login, channel and remote-device notices,
/// sends the wake-up and sleep-control requests, and tells its window what to do through SignalNotifyDeviceControll.
class CSleepMask : public CSleepMaskBase,
                   public UserLogical::ILoginManagerObserver,
                   public GroupLogical::IGroupObserver,
                   public RemoteConfigLogical::IRemoteDeviceObserver
{
    Q_OBJECT

public:
    explicit CSleepMask(QWidget* pParent = nullptr);
    /// Leaves the site, so that no notice arrives for a mask that is gone.
    ~CSleepMask() override;

    /// Finds the device of the channel on the site; -1 stands for the main site.
    virtual void InitChannel(const QString& strChannelId, int iSessionId);
    virtual void SetChannel(const QString& strDeviceKey, int iSessionId);
    virtual void AttachSite(Vicore::CInterfaceSetManager* pManager, int iSessionId);
    virtual void SetListener(ISleepDeviceListener* pListener) { m_pListener = pListener; }
    ISleepDeviceListener* GetListener() const { return m_pListener; }
    virtual bool IsOtherSite(int iSessionId) const { return m_iAttachedSessionId != iSessionId; }
    virtual void DetachSite();
    virtual void SetIgnoreGroupNotify(bool bIgnore) { m_bIgnoreGroupNotify = bIgnore; }
    /// Enables the mask's button, whose request needs the server.
    virtual void EnableAction(bool /*bEnable*/) {}
    /// Follows no device.
    virtual void ResetChannel();

    void GetMaskInfo(SleepMaskInfo_t& info) const override;
    QString GetDeviceKey() const { return m_strDeviceKey; }
    int GetSessionId() const { return m_iSessionId; }
    QString GetChannelId() const { return m_strChannelId; }

signals:
    void SignalNotifyLoginState(const UserLogical::ILoginManagerObserver::Param& param);
    void SignalNotifyGroupManagerState(const GroupLogical::IGroupObserver::Param& param);
    void SignalNotifyRemoteDeviceState(const RemoteConfigLogical::IRemoteDeviceObserver::Param& param);
    void SignalNotifyDeviceControll(const WindowModule::SleepDeviceMsgParam_t& param);

public slots:
    void OnNotifyLoginState(const UserLogical::ILoginManagerObserver::Param& param);
    void OnNotifyGroupManagerState(const GroupLogical::IGroupObserver::Param& param);
    void OnNotifyRemoteDeviceState(const RemoteConfigLogical::IRemoteDeviceObserver::Param& param);

protected:
    void SendWakeUp();
    /// iKind is a RemoteConfigLogical::SleepControl_e.
    void SendSleepControl(int iKind, int iMinutes);
    /// Both masks take the state.
    void NotifyState(int iValue);
    void NotifyMessage(int iMsgType, int iValue = 0);

private:
    // On a logic thread: each only passes its record on to the GUI thread.
    void OnNotify(const UserLogical::ILoginManagerObserver::Param& param) override;
    void OnNotify(const GroupLogical::IGroupObserver::Param& param) override;
    void OnNotify(const RemoteConfigLogical::IRemoteDeviceObserver::Param& param) override;

    void OnChannelStatusNotice(const GroupLogical::IGroupObserver::Param& param);
    void OnSleepNotice(const GroupLogical::IGroupObserver::Sleep_t& notice);
    void OnWakeUpResult();
    std::shared_ptr<RemoteConfigLogical::IRemoteDevice> RemoteDevice(int iSessionId) const;
    /// The name of the device under the key; nothing when the site does not know it.
    std::optional<QString> FindDeviceName(const std::string& strKey, int iSessionId) const;

    QString m_strDeviceKey;
    int m_iSessionId = -1;
    Vicore::CInterfaceSetManager* m_pManager = nullptr;
    std::string m_strNoticeText; // goes back with a sleep-control request
    ISleepDeviceListener* m_pListener = nullptr;
    int m_iWakeUpRequest = -1;
    int m_iSleepControlRequest = -1;
    int m_iAttachedSessionId = -1;
    bool m_bIgnoreGroupNotify = false;
    QString m_strChannelId;
    WyPluginAPI::CObserverRegistration m_registration;
};

} // namespace WindowModule
