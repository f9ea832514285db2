/*
 * Shows the frames of its video surface and passes the widget's input on through one signal. Input
 * is caught in event(), before Qt's own handlers; other events, and those of a disabled widget,
 * take Qt's normal path. The surface's geometry follows the widget's size and the stored picture
 * rectangle, and its visibility follows the show and hide events.
 */
#include "WindowModule/Cell/Window.h"

#include "WindowModule/Cell/SurfaceEvent.h"

#include <QPainter>

namespace WindowModule {

CWindow::CWindow(QWidget* pParent) : QWidget(pParent), m_pSurface(new Common::CVideoSurface(this))
{
    // Qt erases no background now, so Paint has to cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves must arrive without a held button too, for the hover cursors.
    setMouseTracking(true);
    setAcceptDrops(true);
    setFocusPolicy(Qt::ClickFocus);

    m_pSurface->SetVisible(false);
    connect(m_pSurface, &Common::CVideoSurface::SignalFrameChanged, this, qOverload<>(&QWidget::update));
}

void CWindow::SetPictureRect(const QRect& rect)
{
    m_pictureRect = rect;
    m_pSurface->SetGeometry(size(), m_pictureRect);
    update();
}

bool CWindow::event(QEvent* pEvent)
{
    const auto eKind = SurfaceEventOf(pEvent->type());
    if (!eKind || !isEnabled())
        return QWidget::event(pEvent);

    // Accepted, or the window around the surface would handle the same input again. A drag's receiver decides itself.
    if (eKind != SurfaceEvent_DragEnter && eKind != SurfaceEvent_DragMove && eKind != SurfaceEvent_Drop)
        pEvent->accept();
    emit SignalWindowMouseEvent(*eKind, pEvent);
    return true;
}

void CWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_pSurface->Paint(painter, Qt::black);
}

void CWindow::resizeEvent(QResizeEvent*)
{
    m_pSurface->SetGeometry(size(), m_pictureRect);
}

void CWindow::showEvent(QShowEvent*)
{
    m_pSurface->SetVisible(true);
}

void CWindow::hideEvent(QHideEvent*)
{
    m_pSurface->SetVisible(false);
}

} // namespace WindowModule
