/*
 * Wraps the side panel in a layout without margins and forwards calls to it, adding two decisions:
 * whether the panel opens on the first show, and whether a narrow window must close it. The
 * panel's clicks come back through OnTabIndexChanged, which adds the configuration flag and sends
 * them on.
 */
#include "Corvane/MainWindow/Navigation/NavigationWidget.h"

#include <QHBoxLayout>

#include <utility>

namespace Corvane {

CNavigationWidget::CNavigationWidget(QWidget* parent) : QWidget(parent), m_pPanel(new CSideNavigation(this))
{
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins({});
    pLayout->addWidget(m_pPanel);
    connect(m_pPanel, &CSideNavigation::SignalItemClicked, this, &CNavigationWidget::OnTabIndexChanged);
    connect(m_pPanel, &CSideNavigation::SignalExtendViewVisible, this, &CNavigationWidget::SignalExtendViewVisible);
}

void CNavigationWidget::AddModuleItem(const NavigationItemInfo_t& info)
{
    m_pPanel->AddModuleItem(info);
}

void CNavigationWidget::AddConfigItem(const NavigationItemInfo_t& info)
{
    m_pPanel->AddConfigItem(info);
}

void CNavigationWidget::Clear()
{
    m_pPanel->Clear();
}

void CNavigationWidget::SelectItem(int iIndex)
{
    m_pPanel->SelectItem(iIndex);
}

void CNavigationWidget::SetItemVisible(int iIndex, bool bVisible)
{
    m_pPanel->SetItemVisible(iIndex, bVisible);
}

int CNavigationWidget::CurrentIndex() const
{
    return m_pPanel->CurrentIndex();
}

bool CNavigationWidget::IsConfigItem(int iIndex) const
{
    return m_pPanel->IsConfigItem(iIndex);
}

bool CNavigationWidget::HasChildren(int iIndex) const
{
    return m_pPanel->HasChildren(iIndex);
}

bool CNavigationWidget::IsExpanded() const
{
    return m_pPanel->IsExpanded();
}

// True means wide enough: the button is enabled again, but a panel that was closed earlier is not
// reopened.
void CNavigationWidget::SetCompactScreen(bool bWideEnough)
{
    if (!bWideEnough && m_pPanel->IsExpanded())
        m_pPanel->SetExpanded(false, false);
    m_pPanel->SetStretchEnabled(bWideEnough);
}

void CNavigationWidget::OnTabIndexChanged(int iTabIndex)
{
    emit SignalItemClicked(iTabIndex, IsConfigItem(iTabIndex));
}

void CNavigationWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The flag is cleared by the first pass, so a later show keeps the state the panel was left
    // in.
    if (!std::exchange(m_bFirstShow, false))
        return;
    // Needs a parent. A width of 1280 is one short of the limit and only closes the groups; at
    // 1440 a collapsed panel is expanded.
    if (parentWidget()->width() < MinExpandedWindowWidth || m_pPanel->IsExpanded())
        m_pPanel->CollapseGroups();
    else
        m_pPanel->SetExpanded(true, true);
}

} // namespace Corvane
