#pragma once

#include "WindowModule/Door/DoorNoticeControl.h"

#include <QPixmap>

#include <map>
#include <string>
#include <vector>

namespace WindowModule {

/// The one link of an area's windows to the doors: door commands, door events and states as control events, the
/// pictures of door events, the cameras of a door and the alarm outputs of its controller.
class CDoorControl : public CDoorNoticeControl
{
    Q_OBJECT

public:
    enum DoorPhoto_e : int { DoorPhoto_NoManager = -1, DoorPhoto_Ready = 0, DoorPhoto_Pending = 1 };

    explicit CDoorControl(QObject* pParent = nullptr);

    int Init() override;

    /// iCommand 1 opens, 0 closes. -1 when something on the way is missing, -1000003 for an offline device.
    int ControlDoor(const SiteChannelInfo_t& door, int iCommand, int iExtra);
    /// CtrlEvent_DoorPictureReady follows DoorPhoto_Pending once the download has ended.
    int GetDoorEventPhoto(const SiteChannelInfo_t& door, const QString& strUrl, QPixmap& picture,
                          const QVariant& userData);
    bool GetLinkedChannels(const SiteChannelInfo_t& channel, std::vector<std::string>& ids) const;
    int ControlAlarmOutput(const QString& strOutputId, bool bOn);

protected slots:
    void OnDownLoadFinish(int nTaskId, int nRet, QString strFilePath);
    void OnNotifyDoorManagerState(AccessControlLogical::IDoorManagerObserver::Param struParam) override;

private:
    struct PendingPhoto_t
    {
        int iKind = 0;
        SiteChannelInfo_t door;
        QVariant userData;
    };

    void ShowControlFailure(const AccessControlLogical::IDoorManagerObserver::Param& param) const;
    void ReportDoorList(const AccessControlLogical::IDoorManagerObserver::Param& param);

    std::map<int, PendingPhoto_t> m_pendingPhotos;
};

/// The text that lists the doors of a door-list notice: a door per line, after the site's label for another site.
QString DoorListText(const QString& strSiteName, const std::vector<std::string>& doorNames);

/// A lift has only its cameras.
class CLiftControl : public CWndControl
{
    Q_OBJECT

public:
    using CWndControl::CWndControl;

    void ListenSite(int /*iSessionId*/) {}
    void UnlistenSite(int /*iSessionId*/) {}
    bool GetLinkedChannels(const SiteChannelInfo_t& channel, std::vector<std::string>& ids) const;
};

/// The cameras linked to a door, a lift or an intercom; false when the site is unknown.
bool LinkedChannelsOf(Vicore::CInterfaceSetManager* pFacade, const SiteChannelInfo_t& channel,
                      std::vector<std::string>& ids);

} // namespace WindowModule
