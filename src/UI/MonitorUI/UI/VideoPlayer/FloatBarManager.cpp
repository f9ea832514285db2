/*
 * Moves the panel's bars out of their layouts into floating widgets over the container, and
 * returns them when full screen ends. EnterFullScreen floats the bars and then calls Relayout,
 * which works out their places and the space the grid must leave free; ExitFullScreen undoes both.
 * A bar's pFloat carries the state that these steps share: it is null while the bar sits in its
 * layout. Init has to come first, because the container is reached through the manager.
 */
#include "MonitorUI/UI/VideoPlayer/FloatBarManager.h"

#include "WindowModule/Container/WindowContain.h"
#include "WindowModule/WindowManager/WindowManager.h"
#include "facade/playback/PlaybackProgressModule.h"

#include <QLayout>
#include <QScreen>

namespace MonitorUI {

namespace {

constexpr QPoint BackButtonFromCorner{30, 25};

bool IsHiddenOnPurpose(const QWidget& widget)
{
    // isHidden() is also true for a child that was not shown yet, so the flag that Qt sets on an
    // explicit show or hide tells the two apart.
    return widget.isHidden() && widget.testAttribute(Qt::WA_WState_ExplicitShowHide);
}

// A new parent hides a widget.
void Reparent(QWidget& widget, QWidget* pParent)
{
    // Read before setParent(), which changes the hidden state itself.
    const bool bHidden = IsHiddenOnPurpose(widget);
    widget.setParent(pParent);
    widget.setHidden(bHidden);
}

} // namespace

void CFloatBarManager::Init(std::vector<Bar_t> bars, WindowModule::CWindowManager* pManager)
{
    m_bars = std::move(bars);
    m_pManager = pManager;
}

WindowModule::CWindowContain& CFloatBarManager::Contain() const
{
    return *m_pManager->GetWindowContain();
}

void CFloatBarManager::AddBar(const Bar_t& bar)
{
    // Inserting at the front raises the index of every earlier bar by one, which matters to
    // callers of SetBarVisible.
    m_bars.insert(m_bars.begin(), bar);
    // Float skips bars that float already, so running the whole entry again moves just the new
    // one.
    if (Contain().isFullScreen())
        EnterFullScreen();
}

void CFloatBarManager::EnterFullScreen()
{
    for (Bar_t& bar : m_bars)
        Float(bar);
    Contain().SetTopFloatEnabled(true);
    Contain().setFocus();
    Relayout(true);
}

void CFloatBarManager::ExitFullScreen()
{
    for (Bar_t& bar : m_bars)
        PutBack(bar);
    Contain().SetBottomSpace(0);
    Contain().SetTopSpace(0);
    Contain().ResetTopFloatWidget(false);
}

void CFloatBarManager::Float(Bar_t& bar)
{
    // Without the pFloat test a second call would record the floating widget as the bar's home.
    if (!bar.pLayout || !bar.pBar || bar.pFloat)
        return;
    bar.pFloat = new QWidget(&Contain());
    bar.pHome = bar.pBar->parentWidget();
    bar.pLayout->removeWidget(bar.pBar);
    Reparent(*bar.pBar, bar.pFloat);
}

void CFloatBarManager::PutBack(Bar_t& bar)
{
    if (!bar.pFloat)
        return;
    // The bar must leave pFloat before that is deleted, or it would be destroyed as its child.
    Reparent(*bar.pBar, std::exchange(bar.pHome, nullptr));
    bar.pLayout->addWidget(bar.pBar);

    // The click that ends full screen may still be on its way up through it.
    bar.pFloat->hide();
    std::exchange(bar.pFloat, nullptr)->deleteLater();
}

void CFloatBarManager::SetBarVisible(int iIndex, bool bVisible)
{
    if (iIndex < 0 || iIndex >= int(m_bars.size()))
        return;
    const Bar_t& bar = m_bars[iIndex];
    bar.pBar->setVisible(bVisible);
    // While the bar floats, its parent is pFloat, so the widget it came from is taken from pHome.
    if (QWidget* pHome = bar.pFloat ? bar.pHome : bar.pBar->parentWidget())
        pHome->setVisible(bVisible);
    Relayout(true);
}

// The margin text holds top, right, bottom and left: "10,0,20,0" on a 1920x1080 screen gives
// 1920x1050 at (0, 10). Text that is not four whole numbers leaves the full screen.
QRect CFloatBarManager::ScreenArea() const
{
    const QRect screen(QPoint(), Contain().screen()->size());
    const QStringList texts = Contain().GetFrameMargin().split(',');
    enum { Top, Right, Bottom, Left, SideCount };
    if (texts.size() != SideCount)
        return screen;
    int sides[SideCount] = {};
    for (int i = 0; i < SideCount; ++i) {
        bool bNumber = false;
        sides[i] = texts[i].toInt(&bNumber);
        if (!bNumber)
            return screen;
    }
    return screen.marginsRemoved({sides[Left], sides[Top], sides[Right], sides[Bottom]});
}

void CFloatBarManager::Relayout(bool bSetSpaces)
{
    if (!Contain().isFullScreen())
        return;

    const QRect area = ScreenArea();
    int iTopSpace = 0;
    int iBottomSpace = 0;
    // Runs backwards so that the last bar gets the edge and earlier ones stack inwards.
    for (auto bar = m_bars.rbegin(); bar != m_bars.rend(); ++bar) {
        if (!bar->pFloat)
            continue;
        // Visibility is asked relative to the home's window, so a home hidden on purpose, or
        // inside a hidden parent, hides its floating bar too.
        const bool bShown = !bar->pBar->isHidden() && (!bar->pHome || bar->pHome->isVisibleTo(bar->pHome->window()));
        bar->pFloat->setVisible(bShown);
        if (!bShown)
            continue;

        const int iHeight = bar->pBar->height();
        int& iSpace = bar->bAtBottom ? iBottomSpace : iTopSpace;
        // QRect::bottom() is one less than the edge, hence the 1. With an edge at 1080, a bar 40
        // high with spacing 10 lies at 1030, and the next, 60 high without spacing, at 970.
        const int y = bar->bAtBottom ? area.bottom() + 1 - iSpace - iHeight - bar->iSpacing : area.top() + iSpace;
        iSpace += iHeight + bar->iSpacing;
        bar->pFloat->setGeometry(area.left(), y, area.width(), iHeight);
        bar->pFloat->raise();
        bar->pBar->setGeometry(bar->pFloat->rect());

        if (m_pBackButton && qobject_cast<Vicore::QPlaybackProgressModule*>(bar->pBar)) {
            m_pBackButton->setParent(bar->pBar);
            // On a bar of 1920x60 the button's top left corner comes to (1890, 35).
            m_pBackButton->move(QPoint(area.width(), iHeight) - BackButtonFromCorner);
            m_pBackButton->show();
        }
    }

    if (bSetSpaces) {
        Contain().SetBottomSpace(iBottomSpace);
        Contain().SetTopSpace(iTopSpace);
        // The panel lends the container no bar of its own for the top edge.
        Contain().SetTopFloatWidget(nullptr, nullptr);
        Contain().update();
    }
}

} // namespace MonitorUI
