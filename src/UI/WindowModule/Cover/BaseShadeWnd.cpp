/*
 * Shows a shade at once or keeps the request until showing is allowed, and reports surface events
 * other than drag moves by signal. ShowShade and HideShade record what is wanted, and
 * SetShowAllowed acts on that record.
 */
#include "WindowModule/Cover/BaseShadeWnd.h"

#include "WindowModule/Cell/SurfaceEvent.h"

#include <QPointer>

namespace WindowModule {

CBaseShadeWnd::CBaseShadeWnd(QWidget* pParent) : QWidget(pParent)
{
    setMouseTracking(true);
    // The shade hands its input on by signal; the window underneath must not get it a second time.
    setAttribute(Qt::WA_NoMousePropagation);
    hide();
}

void CBaseShadeWnd::ShowShade()
{
    m_bShowPending = true;
    if (m_bShowAllowed) {
        raise();
        show();
    }
}

void CBaseShadeWnd::HideShade()
{
    m_bShowPending = false;
    hide();
}

void CBaseShadeWnd::SetShowAllowed(bool bAllowed)
{
    // Just the change from allowed to barred reads the visible state. A second call with false
    // would find the shade already hidden and forget that it was wanted.
    if (!bAllowed && m_bShowAllowed)
        m_bShowPending = !isHidden();
    m_bShowAllowed = bAllowed;

    if (!bAllowed)
        hide();
    else if (m_bShowPending)
        ShowShade();
}

bool CBaseShadeWnd::event(QEvent* pEvent)
{
    // A slot may delete the shade during the signal; the event then counts as handled and the base
    // class is not called.
    const QPointer<CBaseShadeWnd> self(this);
    if (const auto eKind = SurfaceEventOf(pEvent->type()); eKind && eKind != SurfaceEvent_DragMove)
        emit SignalWindowMouseEvent(*eKind, pEvent);
    return !self || QWidget::event(pEvent);
}

} // namespace WindowModule
