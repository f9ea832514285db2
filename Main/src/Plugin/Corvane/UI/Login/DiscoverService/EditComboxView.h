#pragma once

#include "widgets/WyItemViews.h"

namespace Corvane {

/// The list of the server address box. Its base class tells the delegate where the mouse hovers.
class CEditComboxView : public WYGUI::WyListView
{
    Q_OBJECT

public:
    using WyListView::WyListView;
};

} // namespace Corvane
