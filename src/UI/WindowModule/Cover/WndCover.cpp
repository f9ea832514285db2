#include "WindowModule/Cover/WndCover.h"

#include "facade/ToolWnd.h"

namespace WindowModule {

CWndCover::CWndCover(QWidget* pParent) : QWidget(pParent)
{
    // Without it, a move over the cover would not reach the surface underneath.
    setMouseTracking(true);
}

void CWndCover::AttachToWindow(QWidget* pSurface)
{
    if (m_bAttached || !pSurface)
        return;
    m_bAttached = true;
    MoveInto(pSurface);
}

void CWndCover::DetachFromWindow(QWidget* pCell)
{
    m_bAttached = false;
    MoveInto(pCell);
}

void CWndCover::SetCoverGeometry(const QRect& rect)
{
    if (!isWindow() || !parentWidget())
        return setGeometry(rect);

    setGeometry({parentWidget()->mapToGlobal(rect.topLeft()), rect.size()});
    Vicore::CToolWnd::Instance().AddToolWnd(this, parentWidget(), rect.topLeft());
}

void CWndCover::ClearToolWindowFlags()
{
    setWindowFlags(windowFlags() & ~Qt::WindowFlags(Qt::Tool));
}

void CWndCover::MoveInto(QWidget* pParent)
{
    // A new parent hides a widget; only one that was hidden on purpose is to stay so.
    const bool bHiddenOnPurpose = isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide);
    setParent(pParent, Qt::Widget);
    if (pParent)
        setVisible(!bHiddenOnPurpose);
}

} // namespace WindowModule
