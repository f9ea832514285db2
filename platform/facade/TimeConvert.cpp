/*
 * Formats times for display and shifts them between a device's time zone and that of this machine.
 * Times are seconds since the epoch, and the device's zone is looked up at each call through the
 * session's group manager. Every text made here passes through Format, which picks the pattern and
 * may add the UTC offset.
 */
#include "facade/TimeConvert.h"

#include "api/group/GroupManager.h"
#include "facade/InterfaceSetManager.h"
#include "facade/LocalSettings.h"

#include <QTimeZone>

namespace Vicore {
namespace {

QString OffsetText(const QDateTime& time)
{
    // The sign is taken from the whole offset and the parts from its absolute value: -210 minutes
    // gives "UTC-03:30", and -30 still keeps its minus.
    const int iMinutes = time.offsetFromUtc() / 60;
    return QString::asprintf(" (UTC%c%02d:%02d)", iMinutes < 0 ? '-' : '+', qAbs(iMinutes) / 60, qAbs(iMinutes) % 60);
}

/// The moment at which clocks in zone `to` show what those in zone `from` show at `llTime`.
qint64 SameClockReading(qint64 llTime, const QTimeZone& from, const QTimeZone& to)
{
    // Besides saving work, this keeps a time in the hour that is repeated when summer time ends,
    // whose clock reading alone would be ambiguous.
    if (from == to)
        return llTime;
    const QDateTime reading = QDateTime::fromSecsSinceEpoch(llTime, from);
    // If clocks in `from` (UTC+8) show 12:00, the result is 12:00 in `to` (UTC+1), which is 7
    // hours or 25200 seconds later.
    const QDateTime moment(reading.date(), reading.time(), to);
    // When Qt finds no valid moment for that reading, the difference between the two offsets is
    // used instead.
    return moment.isValid() ? moment.toSecsSinceEpoch() : llTime + reading.offsetFromUtc() - to.offsetFromUtc(reading);
}

} // namespace

CTimeConvert& CTimeConvert::GetInstance()
{
    static CTimeConvert instance;
    return instance;
}

QString CTimeConvert::GetConfigTimeForamt() const
{
    return GetConfigDateForamt() + ' ' + QString::fromStdString(ReadGeneralConfig(m_pFacade).strTimeFormat);
}

QString CTimeConvert::GetConfigDateForamt() const
{
    return QString::fromStdString(ReadGeneralConfig(m_pFacade).strDateFormat);
}

std::string CTimeConvert::GetTimeZoneID()
{
    return QTimeZone::systemTimeZoneId().toStdString();
}

QString CTimeConvert::GetFormatLocalTime(qint64 llTime, const QString& strFormat) const
{
    return Format(QDateTime::fromSecsSinceEpoch(llTime), strFormat);
}

QString CTimeConvert::GetFormatLocalTime(const QDateTime& time, const QString& strFormat) const
{
    return Format(time.toLocalTime(), strFormat);
}

QString CTimeConvert::GetFormatLocalTime(const QString& strTime) const
{
    // The text names no zone, so it is read as this machine's local time. Text in another format
    // is returned unchanged.
    const QDateTime time = QDateTime::fromString(strTime, GetConfigTimeForamt());
    return time.isValid() ? Format(time, {}) : strTime;
}

QString CTimeConvert::GetFormatDeviceTime(qint64 llTime, const std::string& strChannelId, const QString& strFormat,
                                          int iSessionId) const
{
    return GetFormatDeviceTimeByDevID(llTime, GroupLogical::DeviceIdOfChannel(strChannelId), strFormat, iSessionId);
}

QString CTimeConvert::GetFormatDeviceTime(const QString& strTime, const std::string& strChannelId, int iSessionId) const
{
    const QDateTime time = QDateTime::fromString(strTime, GetConfigTimeForamt());
    // The text is taken as this machine's time and then shown in the device's zone.
    return time.isValid() ? GetFormatDeviceTime(time.toSecsSinceEpoch(), strChannelId, {}, iSessionId) : strTime;
}

QString CTimeConvert::GetFormatDeviceTimeByDevID(qint64 llTime, const std::string& strDeviceId,
                                                 const QString& strFormat, int iSessionId) const
{
    return Format(QDateTime::fromSecsSinceEpoch(llTime, ZoneOf(strDeviceId, iSessionId)), strFormat);
}

qint64 CTimeConvert::UtcTimeToTimeline(qint64 llTime, const std::string& strChannelId, int iSessionId) const
{
    // Shown in this machine's zone, the result reads like the device's clock. It is no longer the
    // real moment, so turn it back with TimelineToUtcTime before using it as one.
    return SameClockReading(llTime, ZoneOf(strChannelId, iSessionId), QTimeZone::systemTimeZone());
}

qint64 CTimeConvert::TimelineToUtcTime(qint64 llTime, const std::string& strChannelId, int iSessionId) const
{
    return SameClockReading(llTime, QTimeZone::systemTimeZone(), ZoneOf(strChannelId, iSessionId));
}

QTimeZone CTimeConvert::ZoneOf(const std::string& strId, int iSessionId) const
{
    GroupLogical::DeviceInfo_t stuDevice;
    // Callers pass a channel's ID or a device's, and both go through DeviceIdOfChannel. Without a
    // group manager, the zone of a default DeviceInfo_t applies.
    if (const auto pGroup = GetGroup(m_pFacade, iSessionId))
        pGroup->GetDevInfoByCode(GroupLogical::DeviceIdOfChannel(strId), stuDevice);
    return stuDevice.stuTimeZone.Zone();
}

QString CTimeConvert::Format(const QDateTime& time, const QString& strFormat) const
{
    const QString strText = time.toString(strFormat.isEmpty() ? GetConfigTimeForamt() : strFormat);
    // The offset is the one in force at that time, so summer and winter dates of one zone can
    // differ. An invalid time gets none.
    return m_bShowZone && time.isValid() ? strText + OffsetText(time) : strText;
}

} // namespace Vicore
