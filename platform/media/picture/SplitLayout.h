#pragma once

#include "api/video/VideoRecords.h"

#include <QRectF>

#include <optional>
#include <vector>

namespace Media {

/// The whole picture beside enlarged details of it, which the mouse moves. Everything is in fractions.
class CSplitLayout
{
public:
    struct Pane_t
    {
        QRectF place;
        QRectF area;
    };

    /// False for an unknown mode.
    bool SetMode(VideoLogical::SplitMode_e mode);
    bool IsOn() const { return !m_panes.empty(); }
    /// The first is the whole picture.
    const std::vector<Pane_t>& Panes() const { return m_panes; }
    std::size_t Selected() const { return m_selected; }

    /// A detail is picked in its own pane or by its frame in the whole picture.
    void Select(const QPointF& point);
    /// May be called many times with the same start, until EndDrag.
    void Drag(const QPointF& from, const QPointF& to);
    void EndDrag() { m_areaAtPress.reset(); }
    void Zoom(int steps);
    void Centre(const QPointF& pointOfPicture);

private:
    void Place(const QPointF& centre, double size);

    std::vector<Pane_t> m_panes;
    std::size_t m_selected = 1;
    std::optional<QRectF> m_areaAtPress;
};

/// A rectangle of a grid of six by six, in fractions.
QRectF GridRect(int left, int top, int width, int height);

} // namespace Media
