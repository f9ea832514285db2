/*
 * Turns presses, drags and releases into slider positions and reports them through its own
 * signals. A press only marks the slider as held; moves then report a changed value with false,
 * and the release reports the final one with true, so a listener can tell the two apart.
 */
#include "MonitorUI/UI/VideoPlayer/LocalSlider.h"

#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>

namespace MonitorUI {

void CLocalSlider::SetSliderValue(int iValue, bool bEmitMoved)
{
    setSliderPosition(iValue);
    if (bEmitMoved)
        emit sliderMoved(iValue);
}

int CLocalSlider::ValueAt(const QPoint& point) const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    // Half the handle's width is taken off, so that the handle's middle lands on the pointer: with
    // a groove of 100 from 0 and a handle of 10, x 49 gives 45 of 90, the middle of the range.
    const int iPosition = point.x() - (handle.center().x() - handle.left()) - groove.left();
    return QStyle::sliderValueFromPosition(minimum(), maximum(), iPosition, groove.width() - handle.width(),
                                           option.upsideDown);
}

void CLocalSlider::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() != Qt::LeftButton)
        return;
    setSliderDown(true);
    emit SgnSliderMousePress();
}

void CLocalSlider::mouseMoveEvent(QMouseEvent* pEvent)
{
    if (!isSliderDown())
        return;
    m_bDragging = true;
    if (const int iValue = ValueAt(pEvent->pos()); iValue != sliderPosition()) {
        setSliderPosition(iValue);
        emit SgnSliderMoved(iValue, false);
    }
}

void CLocalSlider::mouseReleaseEvent(QMouseEvent* pEvent)
{
    setSliderDown(false);
    // After a drag the position usually equals the value under the pointer already, so this flag
    // is what still gets the final report sent.
    const bool bDragged = std::exchange(m_bDragging, false);
    const int iValue = ValueAt(pEvent->pos());
    if (isEnabled() && pEvent->button() == Qt::LeftButton && (bDragged || iValue != sliderPosition())) {
        setSliderPosition(iValue);
        emit SgnSliderMoved(iValue, true);
    }
}

void CLocalSlider::wheelEvent(QWheelEvent* pEvent)
{
    pEvent->ignore();
}

} // namespace MonitorUI
