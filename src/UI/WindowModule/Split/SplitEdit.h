#pragma once

#include "WindowModule/Split/WndSplitLayout.h"

#include <QSizeF>

#include <optional>

namespace WindowModule {

/// A piece of an inner grid line: the left or the top edge of the cell at (column, row).
struct SplitEditLine_t
{
    bool vertical = false;
    int column = 0;
    int row = 0;

    QPoint Cell() const { return {column, row}; }
    /// The cell on the other side.
    QPoint Neighbour() const { return vertical ? QPoint(column - 1, row) : QPoint(column, row - 1); }
};

std::vector<SplitEditLine_t> InnerLines(const WndSplitLayout_t& layout);

/// Whether the line runs between two windows, rather than through one.
bool SeparatesWindows(const WndSplitLayout_t& layout, const SplitEditLine_t& line);

/// The line within a few pixels of a point on a canvas of that size. Near a crossing the horizontal one wins.
std::optional<SplitEditLine_t> HitTestLine(const WndSplitLayout_t& layout, const QSizeF& canvas, const QPointF& point);

/// What a click on the line makes of the layout: it merges the windows on both sides, with as many others as it
/// takes to keep a rectangle, or it cuts the window that the line runs through.
WndSplitLayout_t ToggleLine(WndSplitLayout_t layout, const SplitEditLine_t& line);

} // namespace WindowModule
