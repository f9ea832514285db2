#include "WindowModule/Door/DoorEventInfo.h"

#include "api/access/DoorRecords.h"

#include <QDateTime>

namespace WindowModule {

namespace {

constexpr int DoorEventFieldCount = 5;
constexpr auto DoorEventTimeFormat = "MM-dd hh:mm:ss";

} // namespace

QStringList DoorEventInfoToList(const DoorEventInfo& info)
{
    return {info.strPersonName, info.strPointName, info.strTime, QString::number(info.iEventType), info.strPictureUrl};
}

bool DoorEventInfoFromList(const QStringList& list, DoorEventInfo& info)
{
    if (list.size() != DoorEventFieldCount)
        return false;
    info.strPersonName = list[0];
    info.strPointName = list[1];
    info.strTime = list[2];
    info.iEventType = list[3].toInt();
    info.strPictureUrl = list[4];
    return true;
}

DoorEventInfo DoorEventInfoFromEvent(const AccessControlLogical::DoorEvent_t& event)
{
    DoorEventInfo info;
    info.strPersonName = QString::fromStdString(event.strPersonName);
    info.strPointName = QString::fromStdString(event.strDoorName);
    info.strTime = QDateTime::fromSecsSinceEpoch(event.llTime).toLocalTime().toString(DoorEventTimeFormat);
    info.iEventType = event.iEventType;
    info.strPictureUrl = QString::fromStdString(event.strCapturePicUrl);
    return info;
}

} // namespace WindowModule
