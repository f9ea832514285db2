/*
 * Builds a family of tab bars on QTabBar, in which a shared base passes wheel events on and
 * forwards tab changes. The browser bar divides its width among its tabs; whenever Qt has laid
 * them out, the button for a new tab moves behind the last one.
 */
#include "widgets/WyTabBars.h"

#include "widgets/Skin.h"
#include "widgets/WyButtons.h"
#include "widgets/WyGlobal.h"

#include <QMouseEvent>

namespace WYGUI {
namespace {

constexpr int DefaultTabSpace = 20;
constexpr int MinBrowserTabWidth = 48;
constexpr int MaxBrowserTabWidth = 180;
constexpr QSize NewTabButtonSize(24, 24);
constexpr int NewTabGap = 4;

} // namespace

WyTabBar::WyTabBar(QWidget* parent) : QTabBar(parent)
{
    setExpanding(false);
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideRight);
    connect(this, &QTabBar::currentChanged, this, &WyTabBar::SignalCurrentChanged);
}

int WyTabBar::AddTab(const BlockTabItemInfo& tab)
{
    return addTab(QIcon(tab.strIconPath), tab.strText);
}

void WyTabBar::wheelEvent(QWheelEvent* event)
{
    // Scrolling a page must not switch the tabs that pass under the mouse.
    event->ignore();
}

WyTitleTabBar::WyTitleTabBar(QWidget* parent) : WyTabBar(parent)
{
    setElideMode(Qt::ElideNone);
    SetTabSpace(DefaultTabSpace);
}

void WyTitleTabBar::SetIsLogin(bool login)
{
    SetStyleProperty(this, "login", login);
}

// Replaces the bar's whole own style sheet, so other rules set on this widget are lost.
void WyTitleTabBar::SetTabSpace(int pixels)
{
    setStyleSheet(QStringLiteral("QTabBar::tab { margin-right: %1px; }").arg(pixels));
}

WyBrowserTabBar::WyBrowserTabBar(QWidget* parent) : WyTabBar(parent)
{
    setTabsClosable(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    m_pNewTab = new WyGhostButton(this);
    m_pNewTab->setObjectName("btnNewTab");
    m_pNewTab->setFixedSize(NewTabButtonSize);
    m_pNewTab->setToolTip(tr("New Tab"));
    m_pNewTab->SetBackgroundImage(RMX::IconPath("20_general_add.svg"));
    m_pNewTab->hide();
    // The tab exists before the signal carries its index. On an empty bar it also becomes current,
    // so SignalCurrentChanged comes first.
    connect(m_pNewTab, &QPushButton::clicked, this, [this] { emit SignalNewTab(addTab(tr("New Tab"))); });
}

void WyBrowserTabBar::SetNewTabButtonVisible(bool visible)
{
    m_pNewTab->setVisible(visible);
}

QSize WyBrowserTabBar::tabSizeHint(int index) const
{
    // At width 628, five tabs get (628 - 24 - 4) / 5 = 120 pixels each; two stop at 180, twenty at
    // 48. The maximum avoids dividing by zero.
    const int share = (width() - NewTabButtonSize.width() - NewTabGap) / std::max(count(), 1);
    return {qBound(MinBrowserTabWidth, share, MaxBrowserTabWidth), WyTabBar::tabSizeHint(index).height()};
}

QSize WyBrowserTabBar::minimumTabSizeHint(int index) const
{
    return {MinBrowserTabWidth, tabSizeHint(index).height()};
}

void WyBrowserTabBar::tabLayoutChange()
{
    // Without tabs the rectangle is null and its right edge -1, which puts the button at x = 3.
    if (m_pNewTab)
        m_pNewTab->move(tabRect(count() - 1).right() + NewTabGap, (height() - m_pNewTab->height()) / 2);
}

void WyBrowserTabBar::mousePressEvent(QMouseEvent* event)
{
    WyTabBar::mousePressEvent(event);
    // Set after the base handler has run, so that a press beside the tabs goes on to the parent
    // widget.
    event->setAccepted(tabAt(event->pos()) >= 0);
}

void WyBrowserTabBar::mouseMoveEvent(QMouseEvent* event)
{
    WyTabBar::mouseMoveEvent(event);
    event->setAccepted(tabAt(event->pos()) >= 0);
}

WyTabWidget::WyTabWidget(QWidget* parent) : QTabWidget(parent)
{
    // A tab bar must be replaced before the first tab is added.
    setTabBar(new WyTabBar(this));
}

} // namespace WYGUI
