#include "MonitorUI/UI/EventInfoView/Private/PictureZoom.h"

namespace MonitorUI {

QRect CPictureZoom::FitRect(const QSize& picture, const QSize& window, bool bEnlarge)
{
    const bool bFits = picture.width() <= window.width() && picture.height() <= window.height();
    const QSize size =
        picture.isEmpty() || (bFits && !bEnlarge) ? picture : picture.scaled(window, Qt::KeepAspectRatio);
    return {QPoint(window.width() / 2 - size.width() / 2, window.height() / 2 - size.height() / 2), size};
}

void CPictureZoom::Reset(const QRect& rcFit)
{
    m_rect = m_rcFit = rcFit;
    m_iPercent = MinPercent;
    m_ptAnchor = rcFit.center();
}

void CPictureZoom::Zoom(int iSteps, std::optional<QPoint> ptAnchor)
{
    const int iPercent = qBound(MinPercent, m_iPercent + iSteps * StepPercent, MaxPercent);
    m_ptAnchor = ptAnchor.value_or(m_ptAnchor);
    const QPointF ptTopLeft = m_ptAnchor - (m_ptAnchor - m_rect.topLeft()) * iPercent / m_iPercent;
    m_rect = QRectF(ptTopLeft, QSizeF(m_rcFit.size()) * iPercent / MinPercent);
    m_iPercent = iPercent;
}

void CPictureZoom::Drag(const QPoint& ptFrom, const QPoint& ptTo)
{
    m_rect.translate(ptTo - ptFrom);
    m_ptAnchor = ptTo;
}

} // namespace MonitorUI
