/*
 * Paints a time range as a track with clock labels, a highlighted interval and tag marks. Times
 * are milliseconds since the epoch; setters store them and request a repaint, and painting maps
 * them to pixels through one function.
 */
#include "widgets/WyTimeAxis.h"

#include "widgets/WyStyleConfigMgr.h"

#include <QDateTime>
#include <QPainter>

namespace WYGUI {

void WyTimeAxis::Init(qint64 begin, qint64 end)
{
    m_iBegin = begin;
    m_iEnd = end;
    m_tags.clear();
    SetCurOperateInterval(begin, begin);
}

void WyTimeAxis::InsertTag(qint64 time)
{
    m_tags.append(time);
    update();
}

void WyTimeAxis::SetCurOperateInterval(qint64 begin, qint64 end)
{
    m_iIntervalBegin = begin;
    m_iIntervalEnd = end;
    update();
}

// Needs m_iEnd > m_iBegin, or it divides by zero. Times outside the range land on its ends: in a
// range of 1000 and a width of 400, 250 gives 100 and 1500 gives 400.
int WyTimeAxis::XOf(qint64 time) const
{
    return static_cast<int>((qBound(m_iBegin, time, m_iEnd) - m_iBegin) * width() / (m_iEnd - m_iBegin));
}

void WyTimeAxis::paintEvent(QPaintEvent*)
{
    constexpr int TrackHeight = 12;
    constexpr int LabelWidth = 90;
    const int trackTop = height() - TrackHeight;

    QPainter painter(this);
    painter.fillRect(0, trackTop, width(), TrackHeight, SkinColor("neutral-bg-3-hover"));
    if (m_iEnd <= m_iBegin)
        return;

    painter.fillRect(XOf(m_iIntervalBegin), trackTop, XOf(m_iIntervalEnd) - XOf(m_iIntervalBegin), TrackHeight,
                     SkinColor("brand-bg-normal"));
    painter.setPen(SkinColor("neutral-fg-3-normal"));
    const int steps = std::max(width() / LabelWidth, 2);
    // Both ends stay unlabelled, as a centred label would be cut off there. A width of 360 gives
    // four steps and labels at 90, 180 and 270.
    for (int step = 1; step < steps; ++step) {
        const qint64 time = m_iBegin + (m_iEnd - m_iBegin) * step / steps;
        painter.drawLine(XOf(time), trackTop - 4, XOf(time), trackTop - 1);
        painter.drawText(XOf(time) - LabelWidth / 2, 0, LabelWidth, trackTop - 4, Qt::AlignCenter,
                         QDateTime::fromMSecsSinceEpoch(time).toString("HH:mm:ss"));
    }
    for (const qint64 tag : std::as_const(m_tags))
        painter.fillRect(XOf(tag) - 1, trackTop - 4, 2, TrackHeight + 4, SkinColor("warning-fg-normal"));
}

} // namespace WYGUI
