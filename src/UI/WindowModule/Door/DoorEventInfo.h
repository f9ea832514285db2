#pragma once

#include <QString>
#include <QStringList>

namespace AccessControlLogical {
struct DoorEvent_t;
}

namespace WindowModule {

/// One door event as the captured-picture covers show it.
struct DoorEventInfo
{
    QString strPersonName;
    int iEventType = 0;
    QString strPointName;
    QString strTime; // "MM-dd hh:mm:ss", local time
    QString strPictureUrl;
};

/// The form in which a door event travels in events: person, door point, time, type in decimal, picture address.
QStringList DoorEventInfoToList(const DoorEventInfo& info);

/// Reads only a list of exactly five entries; any other leaves the record as it is.
bool DoorEventInfoFromList(const QStringList& list, DoorEventInfo& info);

DoorEventInfo DoorEventInfoFromEvent(const AccessControlLogical::DoorEvent_t& event);

} // namespace WindowModule
