#include "WindowModule/Container/CellGeometry.h"

#include "WindowModule/Split/WndSplitLayout.h"

namespace WindowModule {

namespace {

WndSplitLayout_t RegularLayout(int rows, int cols)
{
    switch (rows * cols) {
    case 6:
        return WndSplitLayout_t::Make(3, 3, {{0, 0, 2, 2}});
    case 8:
        return WndSplitLayout_t::Make(4, 4, {{0, 0, 3, 3}});
    case 13:
        return WndSplitLayout_t::Make(4, 4, {{1, 1, 2, 2}});
    case 20:
        return WndSplitLayout_t::Make(6, 6, {{0, 0, 3, 3}, {3, 0, 3, 3}});
    default:
        return WndSplitLayout_t::Make(rows, cols);
    }
}

/// In cells. A window beyond the layout is parked on the first one.
QRect WindowOf(const WndSplitLayout_t& layout, int iWndIndex)
{
    const std::vector<QRect> windows = layout.Windows();
    return windows[iWndIndex < int(windows.size()) ? iWndIndex : 0];
}

int Boundary(int iLine, int iExtent, int iCells)
{
    return iLine * (iExtent / iCells) + std::min(iLine, iExtent % iCells);
}

} // namespace

/// A window beyond the split: the first cell of the special shapes, past their big windows in the twenty-window
/// shape, and where the rows and columns wrap round otherwise.
QRect RegularCellBeyond(const WndSplitLayout_t& layout, int iWndIndex)
{
    switch (layout.count) {
    case 6:
    case 8:
    case 13:
        return {0, 0, 1, 1};
    case 20:
        return {(iWndIndex + 4) % 6, (iWndIndex + 4) / 6 + 2, 1, 1};
    default:
        return {iWndIndex % layout.cols, (iWndIndex / layout.cols) % layout.rows, 1, 1};
    }
}

QRect RegularCellRect(const QRect& grid, int rows, int cols, int iWndIndex)
{
    const WndSplitLayout_t layout = RegularLayout(rows, cols);
    const QRect window = iWndIndex < layout.count ? WindowOf(layout, iWndIndex) : RegularCellBeyond(layout, iWndIndex);
    const int w = grid.width() / layout.cols;
    const int h = grid.height() / layout.rows;
    return {grid.x() + w * window.x(), grid.y() + h * window.y(), w * window.width(), h * window.height()};
}

QRect LayoutCellRect(const QRect& grid, const WndSplitLayout_t& layout, int iWndIndex)
{
    const auto corner = [&](const QPoint& cell) {
        return grid.topLeft()
               + QPoint(Boundary(cell.x(), grid.width() - 1, layout.cols),
                        Boundary(cell.y(), grid.height() - 1, layout.rows));
    };
    const QRect window = WindowOf(layout, iWndIndex);
    const QPoint one(1, 1);
    return {corner(window.topLeft()), corner(window.bottomRight() + one) - one};
}

} // namespace WindowModule
