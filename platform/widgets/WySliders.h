#pragma once

#include <QSlider>

namespace WYGUI {

/// A slider, horizontal unless told otherwise. Every change by the user ends in sliderReleased or sliderClicked.
class WySliderWithoutNum : public QSlider
{
    Q_OBJECT

public:
    explicit WySliderWithoutNum(QWidget* parent = nullptr) : WySliderWithoutNum(Qt::Horizontal, parent) {}
    explicit WySliderWithoutNum(Qt::Orientation orientation, QWidget* parent = nullptr) : QSlider(orientation, parent)
    {}

signals:
    /// The user changed the value without holding the handle: by key, wheel or a click beside it.
    void sliderClicked();

protected:
    bool event(QEvent* event) override;
};

/// A slider with its value beside it.
class WySlider : public WySliderWithoutNum
{
    Q_OBJECT

public:
    using WySliderWithoutNum::WySliderWithoutNum;

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// A slider that shows its value in a tool tip, for places too narrow for a number.
class WySliderEx : public WySliderWithoutNum
{
    Q_OBJECT

public:
    using WySliderWithoutNum::WySliderWithoutNum;

protected:
    bool event(QEvent* event) override;
    void sliderChange(SliderChange change) override;

private:
    void ShowValue();
};

} // namespace WYGUI
