#include "pages/monitor/LiveView.h"

#include "WindowModule/Container/WindowContain.h"
#include "WindowModule/VideoIntercom/IntercomRules.h"
#include "WindowModule/VideoIntercom/VideoIntercomWnd.h"
#include "WindowModule/WindowManager/WindowManager.h"
#include "api/group/GroupManager.h"
#include "facade/InterfaceSetManager.h"

namespace Pages {

using namespace WindowModule;

// Calling intercom devices

/// A station without a call number is offered too: calling it tells the user that its number does not exist.
bool CLiveView::IsCallable(const Vicore::TreeChannel_t& channel) const
{
    GroupLogical::DeviceInfo_t device;
    return Manager().GetDeviceRecord(QString::fromStdString(channel.strChannelId), device, channel.iSessionId)
           && IntercomRules::IsCalleeCandidate(device.iType, device.ullCapabilities);
}

void CLiveView::OpenIntercom(const Vicore::TreeChannel_t& channel, bool bVideo)
{
    const QString strChannelId = QString::fromStdString(channel.strChannelId);
    const int iWndIndex = FindWndToOpen();
    const SiteChannelInfo_t call{strChannelId, channel.iSessionId};
    if (bVideo)
        Manager().OpenIntercomVideoInWnd(iWndIndex, call, strChannelId, strChannelId, true);
    else
        Manager().OpenIntercomCallInWnd(iWndIndex, call, strChannelId, false);

    // The card unlocks the device's first door.
    CVideoIntercomWnd* pWnd = Manager().GetIntercomWnd(iWndIndex);
    GroupLogical::DeviceChannels_t device;
    const auto pGroup = Vicore::GetGroup(Manager().GetInterfaceSetManager(), channel.iSessionId);
    GroupLogical::DeviceInfo_t record;
    if (pWnd && pGroup && Manager().GetDeviceRecord(strChannelId, record, channel.iSessionId)
        && pGroup->QueryDeviceInfo(record.strId, device)) {
        const auto doors = device.Channels(GroupLogical::ChannelKind_e::Door);
        if (!doors.empty())
            pWnd->SetDoorChannel(QString::fromStdString(doors.front().strId), Manager().GetWndSessionId(iWndIndex));
    }
    Grid().SetCurWndIndex(iWndIndex);
}

// What the door and intercom controls report

void CLiveView::OnDoorControlEvent(int iWndIndex, Control_GeneralEvent_e eEvent, const QVariant& param1,
                                   const QVariant& param2)
{
    SiteChannelInfo_t channel;
    ChannelInfoFromList(param1.toStringList(), channel);
    switch (eEvent) {
    case CtrlEvent_DoorStatus:
        return Manager().SetDoorStateByChannel(channel, param2.toBool());
    case CtrlEvent_OpenVideo:
        if (iWndIndex >= 0 && !param1.toString().isEmpty())
            Manager().OpenPreviewInWnd(iWndIndex, {param1.toString(), Manager().GetWndSessionId(iWndIndex)});
        return;
    default:
        return;
    }
}

} // namespace Pages
