/*
 * Keeps the recorded sections and the locks of a window and answers where it plays and what span
 * its records cover. Sections stay sorted by level and then by time, and no two of one level
 * touch, because AddSection merges as it inserts; its binary searches depend on that order.
 * LabelStep stands apart and turns a drawing scale into a round step for labels.
 */
#include "facade/playback/TimeAxis.h"

#include "widgets/WyStyleConfigMgr.h"

#include <QDateTime>

#include <algorithm>
#include <tuple>

namespace RMX {

int CRecordColorManager::RecordTypeToColorLevel(PlaybackLogical::RecordType_e eType)
{
    using PlaybackLogical::RecordType_e;
    switch (eType) {
    case RecordType_e::Manual:
        return Level_Manual;
    case RecordType_e::Motion:
        return Level_Motion;
    case RecordType_e::Alarm:
        return Level_Alarm;
    case RecordType_e::File:
        return Level_File;
    default:
        return Level_Normal;
    }
}

QColor CRecordColorManager::GetLevelColor(int iLevel)
{
    switch (iLevel) {
    case Level_Manual:
        return WYGUI::SkinColor("success-bg-normal");
    case Level_Motion:
        return WYGUI::SkinColor("warning-fg-normal");
    case Level_Alarm:
        return WYGUI::SkinColor("error-bg-hover");
    // Levels without a case, Level_Normal and Level_File among them, share this colour.
    default:
        return WYGUI::SkinColor("brand-bg-normal");
    }
}

} // namespace RMX

namespace Vicore {

void CTimeAxis::AddSection(TimeSection_t section)
{
    if (section.Length() <= 0)
        return;

    // Sections of one level that overlap or touch count as equal here. With 10-20 and 30-40
    // stored, adding 20-30 finds both and leaves a single 10-40; at another level it would stand
    // by itself.
    const auto endsBefore = [](const TimeSection_t& a, const TimeSection_t& b) {
        return std::tie(a.iLevel, a.tEnd) < std::tie(b.iLevel, b.tBegin);
    };
    const auto first = std::lower_bound(m_sections.begin(), m_sections.end(), section, endsBefore);
    const auto last = std::upper_bound(first, m_sections.end(), section, endsBefore);
    if (first != last) {
        section.tBegin = std::min(section.tBegin, first->tBegin);
        section.tEnd = std::max(section.tEnd, std::prev(last)->tEnd);
    }
    m_sections.insert(m_sections.erase(first, last), section);
}

TimeSpan_t CTimeAxis::GetRecordedSpan() const
{
    // Starting from an empty span would pull the begin down to 0.
    TimeSpan_t span = m_sections.empty() ? TimeSpan_t() : TimeSpan_t(m_sections.front());
    for (const TimeSection_t& section : m_sections)
        span = {std::min(span.tBegin, section.tBegin), std::max(span.tEnd, section.tEnd)};
    return span;
}

void CTimeAxis::AddLock(const RecordLockInfo& lock)
{
    RemoveLock(lock);
    m_locks.push_back(lock);
}

void CTimeAxis::RemoveLock(const TimeSpan_t& range)
{
    m_locks.erase(std::remove(m_locks.begin(), m_locks.end(), range), m_locks.end());
}

qint64 CTimeAxis::GetPlayTime() const
{
    if (m_tIndicator > 0)
        return m_tIndicator;
    return m_tRest > 0 ? m_tRest : QDateTime::currentSecsSinceEpoch();
}

qint64 LabelStep(double dSecondsPerPixel, int iMinPixels)
{
    constexpr qint64 Minute = 60;
    constexpr qint64 Hour = 60 * Minute;
    constexpr qint64 Day = 24 * Hour;
    // At 90 seconds per pixel and 84 pixels a step must cover 7560 s, so 2 h falls short and 3 h
    // is taken.
    for (const qint64 iStep :
         std::initializer_list<qint64>{5, 10, 30, Minute, 2 * Minute, 5 * Minute, 10 * Minute, 30 * Minute, Hour,
                                       2 * Hour, 3 * Hour, 6 * Hour, 12 * Hour}) {
        if (iStep >= dSecondsPerPixel * iMinPixels)
            return iStep;
    }
    return Day;
}

} // namespace Vicore
