/*
 * Extends QSlider with a signal for value changes made by key, wheel or click, with a number
 * painted beside the groove, and with a tool tip that follows the value. Both display variants
 * build on the same event handling.
 */
#include "widgets/WySliders.h"

#include "widgets/WyStyleConfigMgr.h"

#include <QEvent>
#include <QPainter>
#include <QToolTip>

namespace WYGUI {

bool WySliderWithoutNum::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::Wheel && type != QEvent::MouseButtonPress)
        return QSlider::event(event);

    const int before = value();
    const bool handled = QSlider::event(event);
    // Wheeling from 5 to 6 emits; a press that takes hold of the handle does not, as the slider is
    // then down.
    if (value() != before && !isSliderDown())
        emit sliderClicked();
    return handled;
}

void WySlider::paintEvent(QPaintEvent* event)
{
    WySliderWithoutNum::paintEvent(event);
    QPainter painter(this);
    painter.setPen(SkinColor(isEnabled() ? "neutral-fg-2-normal" : "neutral-fg-disabled"));
    const bool horizontal = orientation() == Qt::Horizontal;
    painter.drawText(rect(), horizontal ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignTop | Qt::AlignHCenter,
                     QString::number(sliderPosition()));
}

bool WySliderEx::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return WySliderWithoutNum::event(event);
    ShowValue();
    return true;
}

void WySliderEx::sliderChange(SliderChange change)
{
    WySliderWithoutNum::sliderChange(change);
    // A value set by the program shows no tip unless the mouse is over the slider.
    if (change == SliderValueChange && (isSliderDown() || underMouse()))
        ShowValue();
}

void WySliderEx::ShowValue()
{
    QToolTip::showText(QCursor::pos(), QString::number(value()), this);
}

} // namespace WYGUI
