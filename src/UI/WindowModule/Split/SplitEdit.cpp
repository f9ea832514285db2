/*
 * Turns mouse positions over a split canvas into grid lines, and clicks on those lines into new
 * layouts. HitTestLine maps a point to a line. ToggleLine then reads the windows on its two sides
 * and either merges or cuts them through ReplaceWindows, working on its own copy of the layout.
 * The other functions list the inner lines and tell which of them run between windows.
 */
#include "WindowModule/Split/SplitEdit.h"

#include <cmath>

namespace WindowModule {

namespace {

constexpr double HitTolerance = 5;

QRect WindowAt(const WndSplitLayout_t& layout, const QPoint& cell)
{
    return layout.WindowAt(cell.x(), cell.y());
}

/// The inner boundary near a position along one axis; 0 when there is none.
int BoundaryNear(double position, double extent, int iCells)
{
    // Boundaries lie at i * extent / iCells: with an extent of 300 and 3 cells they are 100 and
    // 200, so position 104 gives 1. The outer edges are left out, which frees 0 to mean "none".
    for (int i = 1; i < iCells; ++i) {
        if (std::abs(position - i * extent / iCells) <= HitTolerance)
            return i;
    }
    return 0;
}

int CellAt(double position, double extent, int iCells)
{
    // A position exactly on a boundary belongs to the cell before it: 100 of 300 with 3 cells
    // gives ceil(1) - 1 = 0. The clamp catches position 0, which would give -1.
    return qBound(0, int(std::ceil(position * iCells / extent)) - 1, iCells - 1);
}

QRect GrowToWholeWindows(const WndSplitLayout_t& layout, QRect selection)
{
    // One pass is not enough, because a window taken in late can make the selection reach one that
    // was already tested. The loop ends when a whole pass adds nothing.
    for (QRect before; before != selection;) {
        before = selection;
        for (const QRect& window : layout.Windows()) {
            if (window.intersects(selection))
                selection |= window;
        }
    }
    return selection;
}

} // namespace

std::vector<SplitEditLine_t> InnerLines(const WndSplitLayout_t& layout)
{
    std::vector<SplitEditLine_t> lines;
    for (int row = 0; row < layout.rows; ++row) {
        for (int column = 0; column < layout.cols; ++column) {
            // Row 0 and column 0 are skipped as their edges are the canvas border, so Neighbour()
            // stays inside the grid. A 2x2 grid gives 4 lines.
            if (row > 0)
                lines.push_back({false, column, row});
            if (column > 0)
                lines.push_back({true, column, row});
        }
    }
    return lines;
}

bool SeparatesWindows(const WndSplitLayout_t& layout, const SplitEditLine_t& line)
{
    return WindowAt(layout, line.Cell()) != WindowAt(layout, line.Neighbour());
}

std::optional<SplitEditLine_t> HitTestLine(const WndSplitLayout_t& layout, const QSizeF& canvas, const QPointF& point)
{
    if (canvas.isEmpty() || !QRectF({}, canvas).contains(point))
        return std::nullopt;
    if (const int row = BoundaryNear(point.y(), canvas.height(), layout.rows))
        return SplitEditLine_t{false, CellAt(point.x(), canvas.width(), layout.cols), row};
    if (const int column = BoundaryNear(point.x(), canvas.width(), layout.cols))
        return SplitEditLine_t{true, column, CellAt(point.y(), canvas.height(), layout.rows)};
    return std::nullopt;
}

WndSplitLayout_t ToggleLine(WndSplitLayout_t layout, const SplitEditLine_t& line)
{
    QRect first = WindowAt(layout, line.Neighbour());
    QRect second = WindowAt(layout, line.Cell());
    if (first != second) {
        layout.ReplaceWindows({GrowToWholeWindows(layout, first | second)});
        return layout;
    }

    // Both rectangles start as the same window, and the cut runs through its full length. QRect's
    // right and bottom are inclusive: columns 0 to 3 cut at column 2 become 0 to 1 and 2 to 3.
    if (line.vertical) {
        first.setRight(line.column - 1);
        second.setLeft(line.column);
    } else {
        first.setBottom(line.row - 1);
        second.setTop(line.row);
    }
    layout.ReplaceWindows({first, second});
    return layout;
}

} // namespace WindowModule
