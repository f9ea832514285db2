#pragma once

#include <QRect>

namespace WindowModule {

struct WndSplitLayout_t;

/// A window's place in a split by rows and columns. 6, 8, 13 and 20 windows take the shapes of the built-in layouts.
/// Pixels left over at the right and bottom belong to no window.
QRect RegularCellRect(const QRect& grid, int rows, int cols, int iWndIndex);

/// A window's place in a valid layout. Pixels left over go to the first rows and columns.
QRect LayoutCellRect(const QRect& grid, const WndSplitLayout_t& layout, int iWndIndex);

} // namespace WindowModule
