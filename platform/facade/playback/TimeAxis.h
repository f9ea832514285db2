#pragma once

#include "api/playback/RecordRecords.h"

#include <QColor>
#include <QString>

#include <vector>

// Times are seconds since 1970, on the time line of the window's channel.

namespace RMX {

/// The colours of recorded video on a time axis. Where sections overlap, the one of the higher level shows.
class CRecordColorManager
{
public:
    enum Level_e : int { Level_Normal = 0, Level_Manual = 1, Level_Motion = 2, Level_Alarm = 3, Level_File = 9 };

    static int RecordTypeToColorLevel(PlaybackLogical::RecordType_e eType);
    static QColor GetLevelColor(int iLevel);
};

} // namespace RMX

namespace Vicore {

struct TimeSpan_t
{
    qint64 tBegin = 0;
    qint64 tEnd = 0;

    qint64 Length() const { return tEnd - tBegin; }
    bool Contains(qint64 tTime) const { return tTime >= tBegin && tTime < tEnd; }
    bool operator==(const TimeSpan_t& other) const { return tBegin == other.tBegin && tEnd == other.tEnd; }
};

struct TimeSection_t : TimeSpan_t
{
    int iLevel = 0;
};

/// A range that is kept from being overwritten.
struct RecordLockInfo : TimeSpan_t
{
    QString strUserName = {};
    QString strLockTime = {};
    QString strReason = {};
};

/// What the progress module knows of one window: its records and locks, and where it plays.
class CTimeAxis
{
public:
    /// Joins the sections of its level that it touches, so adding a record twice changes nothing.
    void AddSection(TimeSection_t section);
    void ClearSections() { m_sections.clear(); }
    /// By level, then by time.
    const std::vector<TimeSection_t>& GetSections() const { return m_sections; }
    /// From the first section's begin to the last one's end; empty without any.
    TimeSpan_t GetRecordedSpan() const;

    /// A lock is known by its range.
    void AddLock(const RecordLockInfo& lock);
    void RemoveLock(const TimeSpan_t& range);
    void ClearLocks() { m_locks.clear(); }
    const std::vector<RecordLockInfo>& GetLocks() const { return m_locks; }

    /// 0: nowhere yet.
    void SetIndicator(qint64 tTime) { m_tIndicator = tTime; }
    /// Where the axis rests while there is no indicator.
    void SetRestTime(qint64 tTime) { m_tRest = tTime; }
    /// The time in the middle of the axis; the present for a window that has none.
    qint64 GetPlayTime() const;

private:
    std::vector<TimeSection_t> m_sections;
    std::vector<RecordLockInfo> m_locks;
    qint64 m_tIndicator = 0;
    qint64 m_tRest = 0;
};

/// The seconds between two labelled marks, such that their labels stand at least iMinPixels apart.
qint64 LabelStep(double dSecondsPerPixel, int iMinPixels);

} // namespace Vicore
