#pragma once

#include "WindowModule/SiteChannelInfo.h"
#include "api/access/AccessControlManager.h"
#include "api/group/GroupManager.h"

#include <QWidget>

class QLabel;

namespace Vicore {
class CInterfaceSetManager;
}
namespace WYGUI {
class WyGhostButton;
}

namespace WindowModule {

enum DoorOpenState_e : int { DoorOpen_Open = 1, DoorOpen_Closed = 2 };
enum DoorCardMode_e : int {
    DoorCard_NoMode = 0,
    DoorCard_Normal = 1,
    DoorCard_AlwaysOpen = 2,
    DoorCard_AlwaysClosed = 3
};

/// The picture of a door in a mode and an open state.
QString DoorPictureName(int iMode, int iOpenState);

/// A door in a cell: its picture by mode and state, its name, and Open Door and Close Door.
class CDoorCardWgt : public QWidget,
                     public GroupLogical::IChannelObserver,
                     public GroupLogical::IGroupObserver,
                     public AccessControlLogical::IAccessStateManagerObserver
{
    Q_OBJECT

public:
    explicit CDoorCardWgt(QWidget* pParent = nullptr);
    ~CDoorCardWgt() override;

    void SetInterfaceSetManager(Vicore::CInterfaceSetManager* pFacade);
    void SetChannel(const SiteChannelInfo_t& channel);
    /// Drops the channel, but keeps its record.
    void Clear();
    void UnInit();

    QString GetChannelId() const { return m_channel.strChannelId; }
    QString GetChannelName() const;
    SiteChannelInfo_t GetChannelInfo() const { return m_channel; }
    bool IsOnline() const { return m_bOnline; }
    bool HasChannel() const { return bool(m_pChannel); }
    int GetOpenState() const { return m_iOpenState; }
    int GetDoorMode() const { return m_iDoorMode; }
    void ControlDoor(bool bOpen);
    void SetDoorOpenState(int iState, bool bExplicit);
    void UpdateDoorOpenState(const SiteChannelInfo_t& channel, bool bOpen);

signals:
    void SignalNotifyChannelState(GroupLogical::IChannelObserver::Param struParam);
    void SignalNotifyGroupManagerState(GroupLogical::IGroupObserver::Param struParam);
    void SignalNotifyAccessStateManagerState(AccessControlLogical::IAccessStateManagerObserver::Param struParam);
    void SignalChnStateChanged(bool bOnline);

private slots:
    void OnBtnOpenDoor();
    void OnBtnCloseDoor();
    void OnNotifyChannelState(GroupLogical::IChannelObserver::Param struParam);
    void OnNotifyGroupManagerState(GroupLogical::IGroupObserver::Param struParam);
    void OnNotifyAccessStateManagerState(AccessControlLogical::IAccessStateManagerObserver::Param struParam);

private:
    void OnNotify(const GroupLogical::IChannelObserver::Param& param) override;
    void OnNotify(const GroupLogical::IGroupObserver::Param& param) override;
    void OnNotify(const AccessControlLogical::IAccessStateManagerObserver::Param& param) override;

    std::shared_ptr<GroupLogical::IGroup> Group() const;
    void ShowName();
    void SetButtonsEnabled(bool bEnabled);
    void RefreshDoorMode();
    void Redraw();

    QLabel* m_pDoor = nullptr;
    QLabel* m_pName = nullptr;
    WYGUI::WyGhostButton* m_pOpen = nullptr;
    WYGUI::WyGhostButton* m_pClose = nullptr;

    std::shared_ptr<GroupLogical::IChannel> m_pChannel;
    SiteChannelInfo_t m_channel;
    std::string m_strDeviceId;
    Vicore::CInterfaceSetManager* m_pFacade = nullptr;
    std::shared_ptr<AccessControlLogical::IAccessStateManager> m_pAccessStates;
    int m_iOpenState = DoorOpen_Closed;
    int m_iDoorMode = DoorCard_NoMode;
    bool m_bOnline = false;

    WyPluginAPI::CObserverRegistration m_stateObserver;
    WyPluginAPI::CObserverRegistration m_channelObservers;
};

} // namespace WindowModule
