/*
 * Keeps a grid of cells and the rectangular windows on it consistent while the layout is edited.
 * Edits do not patch cells: they take the list of window rectangles, change it or the grid size,
 * and have Make build every cell again. Make also fills gaps with one-cell windows, so callers
 * need not supply a complete tiling. The functions at the end map window counts to the built-in
 * layouts.
 */
#include "WindowModule/Split/WndSplitLayout.h"

#include <QRegion>

#include <algorithm>
#include <tuple>

namespace WindowModule {

namespace {

constexpr int DefaultNormalSplitId = 1;

bool FitsRecord(int rows, int cols)
{
    // Dividing instead of multiplying avoids overflow with large numbers from a file, and the test
    // of cols before it rules out a division by zero.
    return rows >= 1 && cols >= 1 && rows <= MaxWndCount / cols;
}

void Resize(WndSplitLayout_t& layout, int rows, int cols)
{
    // A size that does not fit leaves the layout unchanged, which is how removing the last
    // remaining row or column does nothing. When the grid shrinks, Make clips the windows and
    // drops those that lie wholly outside.
    if (FitsRecord(rows, cols))
        layout = WndSplitLayout_t::Make(rows, cols, layout.Windows());
}

} // namespace

bool WndSplitCell_t::operator==(const WndSplitCell_t& other) const
{
    return std::tie(enable, combine, x1, y1, x2, y2)
           == std::tie(other.enable, other.combine, other.x1, other.y1, other.x2, other.y2);
}

WndSplitLayout_t WndSplitLayout_t::Make(int rows, int cols, const std::vector<QRect>& windows)
{
    WndSplitLayout_t layout;
    if (!FitsRecord(rows, cols))
        return layout;

    layout.rows = rows;
    layout.cols = cols;
    for (int index = 0; index < rows * cols; ++index) {
        const QPoint cell(index % cols, index / cols);
        // The first rectangle in the list that holds the cell wins, so the given windows should
        // not overlap.
        const auto window =
            std::find_if(windows.begin(), windows.end(), [&](const QRect& rect) { return rect.contains(cell); });
        // Clipping comes before the head is computed, as the head must be a cell of the grid.
        const QRect rect = window == windows.end() ? QRect(cell, cell) : *window & QRect(0, 0, cols, rows);
        // In a grid of 2 rows and 3 columns, the window QRect(1, 0, 2, 2) has head 0 * 3 + 1 = 1.
        // Cells 1, 2, 4 and 5 all store that head and x 1 to 3, y 0 to 2. Cells 0 and 3 stay
        // single, so count becomes 3.
        const int head = rect.y() * cols + rect.x();
        layout.cells[index] = {head == index, head, rect.x(), rect.y(), rect.right() + 1, rect.bottom() + 1};
        layout.count += head == index;
    }
    return layout;
}

std::vector<QRect> WndSplitLayout_t::Windows() const
{
    std::vector<QRect> windows;
    for (int index = 0; FitsRecord(rows, cols) && index < rows * cols; ++index) {
        if (cells[index].enable)
            windows.push_back(cells[index].Rect());
    }
    return windows;
}

bool WndSplitLayout_t::IsValid() const
{
    if (!FitsRecord(rows, cols))
        return false;

    QRegion covered;
    int heads = 0;
    for (int index = 0; index < rows * cols; ++index) {
        const WndSplitCell_t& cell = cells[index];
        if (!cell.enable)
            continue;
        // A head must sit at the top-left corner of its own rectangle, and the rectangle must be
        // non-empty and end within the grid.
        const bool bInPlace = cell.x1 == index % cols && cell.y1 == index / cols && cell.x2 > cell.x1
                              && cell.y2 > cell.y1 && cell.x2 <= cols && cell.y2 <= rows;
        if (!bInPlace || covered.intersects(cell.Rect()))
            return false;
        covered += cell.Rect();
        ++heads;
    }
    // No overlap was found above, so an empty remainder means that each cell is covered exactly
    // once.
    return heads == count && (QRegion(0, 0, cols, rows) - covered).isEmpty();
}

void WndSplitLayout_t::AddRow()
{
    if (rows < MaxSplitDimension)
        Resize(*this, rows + 1, cols);
}

void WndSplitLayout_t::AddColumn()
{
    if (cols < MaxSplitDimension)
        Resize(*this, rows, cols + 1);
}

void WndSplitLayout_t::RemoveLastRow()
{
    Resize(*this, rows - 1, cols);
}

void WndSplitLayout_t::RemoveLastColumn()
{
    Resize(*this, rows, cols - 1);
}

void WndSplitLayout_t::ReplaceWindows(const std::vector<QRect>& windows)
{
    std::vector<QRect> result = windows;
    for (const QRect& old : Windows()) {
        // Old windows that touch a new one are dropped whole. Any of their cells left uncovered
        // become one-cell windows in Make.
        if (std::none_of(windows.begin(), windows.end(), [&](const QRect& rect) { return rect.intersects(old); }))
            result.push_back(old);
    }
    *this = Make(rows, cols, result);
}

bool WndSplitLayout_t::operator==(const WndSplitLayout_t& other) const
{
    // Cells beyond the grid are ignored. If the size does not fit the record, the three numbers
    // alone decide.
    const int used = FitsRecord(rows, cols) ? rows * cols : 0;
    return rows == other.rows && cols == other.cols && count == other.count
           && std::equal(cells.begin(), cells.begin() + used, other.cells.begin());
}

void CopySplitLayout(const WndSplitLayout_t& source, WndSplitLayout_t& target)
{
    target.rows = source.rows;
    target.cols = source.cols;
    target.count = source.count;
    target.cells = source.cells;
}

int NormalSplitIdOf(int iWndCount)
{
    const auto found = std::find(NormalSplitCounts.begin(), NormalSplitCounts.end(), iWndCount);
    return found == NormalSplitCounts.end() ? DefaultNormalSplitId : int(found - NormalSplitCounts.begin());
}

int NextNormalSplitCount(int iWndCount)
{
    const auto found = std::find(NormalSplitCounts.begin(), NormalSplitCounts.end(), iWndCount);
    // For example 4 gives 6, while both 64 and the unlisted 5 give 1.
    if (found == NormalSplitCounts.end() || found + 1 == NormalSplitCounts.end())
        return NormalSplitCounts.front();
    return *(found + 1);
}

int NormalSplitCountFor(int iWndCount)
{
    // The binary search relies on the counts being in ascending order: 10 gives 13, and 70 falls
    // back to 64.
    const auto found = std::lower_bound(NormalSplitCounts.begin(), NormalSplitCounts.end(), iWndCount);
    return found == NormalSplitCounts.end() ? NormalSplitCounts.back() : *found;
}

} // namespace WindowModule
