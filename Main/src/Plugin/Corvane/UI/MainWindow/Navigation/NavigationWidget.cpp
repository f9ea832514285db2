#include "Corvane/MainWindow/Navigation/NavigationWidget.h"

#include <utility>

namespace Corvane {

CNavigationWidget::CNavigationWidget(QWidget* parent) : CSideNavigation(parent) {}

void CNavigationWidget::SetCompactScreen(bool bWideEnough)
{
    if (!bWideEnough && IsExpanded())
        SetExpanded(false, false);
    SetStretchEnabled(bWideEnough);
}

void CNavigationWidget::showEvent(QShowEvent* event)
{
    CSideNavigation::showEvent(event);
    if (!std::exchange(m_bFirstShow, false))
        return;
    if (parentWidget()->width() < MinExpandedWindowWidth || IsExpanded())
        CollapseGroups();
    else
        SetExpanded(true, true);
}

} // namespace Corvane
