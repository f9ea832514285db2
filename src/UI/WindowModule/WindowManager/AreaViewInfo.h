#pragma once

#include "WindowModule/Split/WndSplitLayout.h"
#include "api/group/Views.h"

namespace WindowModule {

using ViewItem_t = RMX::WndChannel_Info_t;

enum ViewMode_e : int { ViewMode_Grid = 0, ViewMode_FishDomePair = 1 };

/// What an area shows, in a form that can be stored as a view.
struct AreaViewInfo_t
{
    ViewMode_e eViewMode = ViewMode_Grid;
    WndSplitLayout_t layout;                      // only for a fish-dome pair; otherwise its count is -1
    std::map<int, std::vector<ViewItem_t>> items; // by window index
};

} // namespace WindowModule
