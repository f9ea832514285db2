#pragma once

#include "WindowModule/WndTypes.h"

#include <QRect>

#include <array>
#include <vector>

namespace WindowModule {

/// Layouts are edited within this many rows and columns.
inline constexpr int MaxSplitDimension = 8;

/// The window counts of the built-in layouts, by layout id.
inline constexpr std::array<int, 11> NormalSplitCounts = {1, 4, 6, 8, 9, 13, 16, 20, 25, 36, 64};

/// One cell of a layout's grid. Every cell of a window carries the window's rectangle.
struct WndSplitCell_t
{
    bool enable = false; // the window's head: its top-left cell
    int combine = 0;     // index of the head
    int x1 = 0;
    int y1 = 0;
    int x2 = 0; // exclusive
    int y2 = 0; // exclusive

    QRect Rect() const { return {x1, y1, x2 - x1, y2 - y1}; }
    bool operator==(const WndSplitCell_t& other) const;
};

/// A grid whose cells are grouped into rectangular windows. Window n is the n-th head in row-major order.
struct WndSplitLayout_t
{
    int rows = 0;
    int cols = 0;
    int count = 0;
    std::array<WndSplitCell_t, MaxWndCount> cells = {};

    /// Every cell that none of the given windows covers becomes a window of its own.
    static WndSplitLayout_t Make(int rows, int cols, const std::vector<QRect>& windows = {});

    /// The windows' rectangles in cells, by window index.
    std::vector<QRect> Windows() const;
    /// The window that covers a cell of the grid.
    QRect WindowAt(int column, int row) const { return cells[row * cols + column].Rect(); }

    /// The windows tile the grid exactly, and there are `count` of them.
    bool IsValid() const;

    // Each does nothing at the limits of 1 and MaxSplitDimension.
    void AddRow();
    void AddColumn();
    void RemoveLastRow();
    void RemoveLastColumn();

    /// Puts new windows in the place of all windows that they touch.
    void ReplaceWindows(const std::vector<QRect>& windows);

    bool operator==(const WndSplitLayout_t& other) const;
};

/// Rows, columns, count and all the cells: records are copied whole.
void CopySplitLayout(const WndSplitLayout_t& source, WndSplitLayout_t& target);

/// The id of the built-in layout with this many windows; that of the four-window layout for any other count.
int NormalSplitIdOf(int iWndCount);

/// The built-in window count after the given one; the first (one window) after the last and after any other count.
/// The host that is asked for it grows its split at least to the window it needs.
int NextNormalSplitCount(int iWndCount);

/// The fewest built-in windows that hold this many; the most there are for more.
int NormalSplitCountFor(int iWndCount);

} // namespace WindowModule
