#pragma once

#include <QDateTime>
#include <QString>

#include <atomic>
#include <string>

namespace Vicore {

class CInterfaceSetManager;

/// Writes times as the user has chosen, by the client's clock or a device's. Plain numbers are seconds since 1970.
/// A channel's time line is shifted so that the client's local time reads as the device's.
class CTimeConvert
{
public:
    static CTimeConvert& GetInstance();

    /// Null before the facade is deleted.
    void SetGroupManager(CInterfaceSetManager* pFacade) { m_pFacade = pFacade; }

    // Settings
    /// Date and time.
    QString GetConfigTimeForamt() const;
    QString GetConfigDateForamt() const;
    /// Whether written times end in their offset from UTC.
    void SetShowZoneTime(bool bShow) { m_bShowZone = bShow; }
    bool GetShowZoneTime() const { return m_bShowZone; }
    /// The client's zone, by its IANA name.
    static std::string GetTimeZoneID();

    // By the client's clock. An empty format means the configured one.
    QString GetFormatLocalTime(qint64 llTime, const QString& strFormat = {}) const;
    QString GetFormatLocalTime(const QDateTime& time, const QString& strFormat = {}) const;
    /// For a time that is already written in the configured format; any other text comes back as it is.
    QString GetFormatLocalTime(const QString& strTime) const;

    // By a device's clock, which for an unknown device is the client's.
    QString GetFormatDeviceTime(qint64 llTime, const std::string& strChannelId, const QString& strFormat,
                                int iSessionId) const;
    QString GetFormatDeviceTime(const QString& strTime, const std::string& strChannelId, int iSessionId) const;
    QString GetFormatDeviceTimeByDevID(qint64 llTime, const std::string& strDeviceId, const QString& strFormat,
                                       int iSessionId) const;

    // These take a channel's id or a device's.
    qint64 UtcTimeToTimeline(qint64 llTime, const std::string& strChannelId, int iSessionId = -1) const;
    qint64 TimelineToUtcTime(qint64 llTime, const std::string& strChannelId, int iSessionId = -1) const;

private:
    QTimeZone ZoneOf(const std::string& strId, int iSessionId) const;
    QString Format(const QDateTime& time, const QString& strFormat) const;

    std::atomic<CInterfaceSetManager*> m_pFacade{nullptr};
    std::atomic<bool> m_bShowZone{false};
};

} // namespace Vicore
