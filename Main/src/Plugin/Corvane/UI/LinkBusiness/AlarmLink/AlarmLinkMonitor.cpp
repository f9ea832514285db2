// Linked video in the monitor centre's windows, when the alarm settings send it there.

#include "Corvane/LinkBusiness/AlarmLink/AlarmLinkVideoContent.h"
#include "api/MenuRight.h"
#include "facade/AlarmFrame.h"
#include "facade/UIPluginMessage.h"

namespace Corvane {

int QAlarmLinkVideoContent::OpenLinkVideoInMonitorCenter(const AlarmRecord& stuAlarm)
{
    static const int iRegistered =
        qRegisterMetaType<Vicore::CAlarmFrame::LinkVideoInfo_t>("Vicore::CAlarmFrame::LinkVideoInfo_t");
    Q_UNUSED(iRegistered)

    Vicore::CAlarmFrame::LinkVideoInfo_t stuInfo;
    stuInfo.strAlarmCode = stuAlarm.strAlarmCode.toStdString();
    Vicore::CAlarmFrame::Instance().GetAlarmLinkVideoOrder(stuAlarm.vecLinkVideo, stuInfo);
    if (stuInfo.mapVideos.isEmpty() || m_bPopupSuppressed)
        return 0;

    const QString strNumber = QString::number(stuInfo.iMonitorNumber);
    const QString strWindow = QString("%1%2").arg("MonitorCenter", strNumber);
    QStringList listTarget{MenuRight::MonitorCenter, strWindow, QString("%1%2").arg("MonitorCenterCtrl", strNumber)};
    Vicore::CUIPluginMessage& bus = Vicore::CUIPluginMessage::Instance();
    if (m_bNewMonitorWnd) {
        bus.SendEvent({Vicore::PluginEvent::SwitchMenu, listTarget, {}});
    } else {
        listTarget << QString("%1").arg(0);
        bus.SendEvent({Vicore::PluginEvent::OpenModuleByList, listTarget, {}});
    }
    stuInfo.iSessionId = stuAlarm.iSessionID;
    bus.PostEvent({Vicore::PluginEvent::OpenAlarmLinkVideo, strWindow, QVariant::fromValue(stuInfo)});
    return 0;
}

} // namespace Corvane
