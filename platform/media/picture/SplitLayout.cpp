/*
 * Keeps, for each pane of a split picture, its place in the window and the area of the picture it
 * shows, both in fractions. SetMode fills the panes, with the whole picture as pane 0. The calls
 * that move or resize a detail act on the selected pane and go through Place, which keeps the area
 * inside the picture. A drag holds on to the area it began with until EndDrag, so that call has to
 * come before the next drag.
 */
#include "media/picture/SplitLayout.h"

#include "api/video/Fisheye.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Media {

namespace {

using VideoLogical::SplitMode_e;

constexpr double FirstDetailSize = 0.25;
constexpr double SmallestDetail = 0.05;
constexpr double ZoomStep = 0.85;

const std::map<SplitMode_e, std::vector<QRect>> Layouts = {
    {SplitMode_e::Normal, {}},
    {SplitMode_e::OnePlusOne, {{0, 0, 3, 6}, {3, 0, 3, 6}}},
    {SplitMode_e::OnePlusThree, {{0, 0, 4, 6}, {4, 0, 2, 2}, {4, 2, 2, 2}, {4, 4, 2, 2}}},
    {SplitMode_e::OnePlusThreeTop, {{0, 0, 6, 4}, {0, 4, 2, 2}, {2, 4, 2, 2}, {4, 4, 2, 2}}},
    {SplitMode_e::OnePlusFive, {{0, 0, 4, 4}, {4, 0, 2, 2}, {4, 2, 2, 2}, {4, 4, 2, 2}, {2, 4, 2, 2}, {0, 4, 2, 2}}},
};

QPointF Within(const QRectF& rect, const QPointF& point)
{
    return {(point.x() - rect.left()) / rect.width(), (point.y() - rect.top()) / rect.height()};
}

} // namespace

QRectF GridRect(int left, int top, int width, int height)
{
    constexpr double Size = VideoLogical::FisheyePane_t::GridSize;
    return {left / Size, top / Size, width / Size, height / Size};
}

bool CSplitLayout::SetMode(SplitMode_e mode)
{
    const auto layout = Layouts.find(mode);
    if (layout == Layouts.end())
        return false;

    *this = {};
    for (const QRect& cell : layout->second)
        m_panes.push_back({GridRect(cell.x(), cell.y(), cell.width(), cell.height()), {0, 0, 1, 1}});
    // Place works on the selected pane, so m_selected itself counts the loop and must go back to 1
    // afterwards. With four panes the details are centred at 0.25, 0.5 and 0.75 of the width.
    for (m_selected = 1; m_selected < m_panes.size(); ++m_selected)
        Place({double(m_selected) / double(m_panes.size()), 0.5}, FirstDetailSize);
    m_selected = 1;
    return true;
}

void CSplitLayout::Select(const QPointF& point)
{
    // Where frames overlap, the last match wins; a point that hits nothing leaves the selection
    // alone.
    for (std::size_t index = 1; index < m_panes.size(); ++index) {
        if (m_panes[index].place.contains(point) || m_panes[index].area.contains(Within(m_panes[0].place, point)))
            m_selected = index;
    }
}

void CSplitLayout::Drag(const QPointF& from, const QPointF& to)
{
    if (!IsOn())
        return;
    if (!m_areaAtPress) {
        Select(from);
        m_areaAtPress = m_panes[m_selected].area;
    }

    // In the whole picture the frame follows the mouse; in its own pane, the detail's content does.
    const bool inWhole = m_panes[0].place.contains(from);
    const QRectF& place = m_panes[inWhole ? 0 : m_selected].place;
    const QPointF moved = Within(place, to) - Within(place, from);
    const double size = m_areaAtPress->width();
    // A pane shows `size` of the picture across its width: with a detail of 0.25, a drag over half
    // its pane moves the centre by 0.125 the opposite way. Starting from the area at the press
    // keeps repeated calls from adding up.
    Place(m_areaAtPress->center() + (inWhole ? moved : -moved * size), size);
}

void CSplitLayout::Zoom(int steps)
{
    if (IsOn())
        Place(m_panes[m_selected].area.center(), m_panes[m_selected].area.width() * std::pow(ZoomStep, steps));
}

void CSplitLayout::Centre(const QPointF& pointOfPicture)
{
    if (IsOn())
        Place(pointOfPicture, m_panes[m_selected].area.width());
}

void CSplitLayout::Place(const QPointF& centre, double size)
{
    // The size is limited first, so that 1 - size, the upper bound below, cannot be negative.
    size = std::clamp(size, SmallestDetail, 1.0);
    m_panes[m_selected].area = {std::clamp(centre.x() - size / 2, 0.0, 1 - size),
                                std::clamp(centre.y() - size / 2, 0.0, 1 - size), size, size};
}

} // namespace Media
