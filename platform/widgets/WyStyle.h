/*
 * Overrides selected palette, hint, metric, icon and drawing queries of a proxy style; Qt calls
 * them while it sets up and paints widgets.
 */
#pragma once

#include <QProxyStyle>

namespace WYGUI {

/// What style sheets cannot say: the skin's palette, its standard icons and how controls behave.
class WyStyle : public QProxyStyle
{
    Q_OBJECT

public:
    WyStyle();

    using QProxyStyle::polish;
    QPalette standardPalette() const override;
    // This overload and the next would hide the base's polish(QApplication*), which the using
    // declaration above keeps callable.
    void polish(QPalette& palette) override;
    void polish(QWidget* widget) override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
    // Qt asks for this when an icon has no pixmap of its own for a mode such as Disabled.
    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap, const QStyleOption* option) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

} // namespace WYGUI
