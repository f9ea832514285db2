/*
 * Declares a card that is a widget and three kinds of observer in one. Notices enter through the
 * private OnNotify() overloads, leave as signals and come back to the slots with the same
 * parameter types. Setup runs from SetControl() over SetSiteId() to SetChannel() and
 * SetDoorChannel(), since each later step uses what the earlier ones stored.
 */
#pragma once

#include "WindowModule/VideoIntercom/VideoIntercomControl.h"
#include "api/access/AccessControlManager.h"
#include "api/group/GroupManager.h"

#include <QPointer>
#include <QWidget>

#include <map>

class QLabel;

namespace Vicore {
class CInterfaceSetManager;
}
namespace WYGUI {
class WyGhostButton;
class WyTimeMeter;
} // namespace WYGUI

namespace WindowModule {

class CVideoIntercomControl;

/// Fills an intercom window without video: the device's door and name, and the buttons to call, unlock and open
/// its video.
class CVideoIntercomCardWgt : public QWidget,
                              public GroupLogical::IChannelObserver,
                              public GroupLogical::IDeviceObserver,
                              public AccessControlLogical::IDoorManagerObserver
{
    Q_OBJECT

public:
    // How long, in milliseconds, the unlock button stays pressed and disabled after an open
    // command. It governs the button alone and is not sent to the door.
    static constexpr int UnlockHoldMs = 5000;

    explicit CVideoIntercomCardWgt(QWidget* pParent = nullptr);
    ~CVideoIntercomCardWgt() override;

    void SetControl(CVideoIntercomControl* pControl);
    void SetWndIndex(int iWndIndex) { m_iWndIndex = iWndIndex; }
    /// Only the first site above 0 counts.
    void SetSiteId(int iSiteId);
    void SetChannel(const QString& strChannelId);
    void SetDoorChannel(const QString& strDoorChannelId);
    /// The door channel's id; empty without one.
    QString GetChannelId() const;
    // The id given to SetChannel(), which may be a device's own id, unlike the door's id above.
    QString GetCallChannelId() const { return m_strChannelId; }
    int GetSiteId() const { return m_iSiteId; }
    // The last known state, written by SetChannel(), by the lookup of the door's device and by
    // notices.
    bool IsOnline() const { return m_bOnline; }
    void SetDoorState(const QString& strDoorChannelId, bool bOpen);
    int GetDoorState() const { return m_iDoorState; }
    void SetIntercomBtnEnabled(bool bIntercom, bool bClose);
    void StopCallTime();
    void ControlDoor(bool bOpen);
    void Clear();
    void Release();

    WYGUI::WyGhostButton* Button(const char* szName) const;

signals:
    void SignalNotifyChannelState(GroupLogical::IChannelObserver::Param struParam);
    void SignalNotifyDeviceState(GroupLogical::IDeviceObserver::Param stuParam);
    // True comes from the call buttons, false from the close buttons. The card starts and ends no
    // call itself.
    void SingnalIntercomBtnClicked(bool bOpen);
    void SignalNotifyDoorManagerState(AccessControlLogical::IDoorManagerObserver::Param struParam);
    // Follows status notices of the device only; SetChannel() sets the state without emitting it.
    void signalDeviceStatue(bool bOnline);

public slots:
    void OnBtnIntercomClicked();

private slots:
    void OnBtnOpenIntercomDoor();
    void OnBtnCloseIntercomDoor();
    void OnBtnCloseIntercomClicked();
    void OnBtnOpenVideo();
    void OnNotifyChannelState(GroupLogical::IChannelObserver::Param struParam);
    void OnNotifyDeviceState(GroupLogical::IDeviceObserver::Param stuParam);
    void OnUpdateBtnState(bool isOpen);
    void OnCloseLock();
    void OnNotifyDoorManagerState(AccessControlLogical::IDoorManagerObserver::Param struParam);
    void OnUpdateFormatTime(QString strTime);

private:
    void OnNotify(const GroupLogical::IChannelObserver::Param& param) override;
    void OnNotify(const GroupLogical::IDeviceObserver::Param& param) override;
    void OnNotify(const AccessControlLogical::IDoorManagerObserver::Param& param) override;

    std::shared_ptr<GroupLogical::IGroup> Group() const;
    std::shared_ptr<AccessControlLogical::IDoorManager> DoorManager() const;
    WYGUI::WyGhostButton* AddButton(QLayout* pLayout, const char* szName, const QString& strTip, const char* szIcon);
    void ShowDoorDeviceName();

    QLabel* m_pWaitTime = nullptr;
    QLabel* m_pDoor = nullptr;
    QLabel* m_pName = nullptr;
    // Keyed by object name. The pointers do not own the buttons, which Qt deletes with their
    // parent widget.
    std::map<std::string, WYGUI::WyGhostButton*> m_buttons;

    std::shared_ptr<GroupLogical::IChannel> m_pDoorChannel;
    std::shared_ptr<GroupLogical::IDevice> m_pDevice;
    QPointer<CVideoIntercomControl> m_pControl; // the area's, which may close first
    // Not owned; fetched from the control in SetControl().
    Vicore::CInterfaceSetManager* m_pFacade = nullptr;
    // Holds this value until SetDoorState() or a channel notice writes another.
    int m_iDoorState = 2;
    bool m_bOnline = false;
    QString m_strChannelId;
    QString m_strDoorChannelId;
    int m_iSiteId = -1;
    int m_iWndIndex = 0;
    WYGUI::WyTimeMeter* m_pMeter = nullptr;

    // Can hold two attachments: the session's door manager and, if it differs, the site's.
    WyPluginAPI::CObserverRegistration m_doorManagers;
    WyPluginAPI::CObserverRegistration m_objects; // the device and the door channel
};

} // namespace WindowModule
