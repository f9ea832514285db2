#pragma once

#include "Corvane/MainWindow/Navigation/SideNavigation.h"

namespace Corvane {

/// The side panel as a container places it: it opens by itself at first, when the window has room for that.
class CNavigationWidget : public CSideNavigation
{
    Q_OBJECT

public:
    static constexpr int MinExpandedWindowWidth = 1281;

    explicit CNavigationWidget(QWidget* parent);

    /// A window that is not wide enough keeps the panel collapsed.
    void SetCompactScreen(bool bWideEnough);

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_bFirstShow = true;
};

} // namespace Corvane
