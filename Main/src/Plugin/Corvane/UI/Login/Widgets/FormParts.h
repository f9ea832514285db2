#pragma once

#include "widgets/WyGlobal.h"

#include <QWidget>

#include <initializer_list>

class QLabel;
class QPropertyAnimation;

namespace WYGUI {
class WyLineEdit;
class WyPasswordEdit;
} // namespace WYGUI

// The bricks from which the login forms are built.

namespace Corvane::FormParts {

inline constexpr int ColumnWidth = 380;
inline constexpr int FieldHeight = 32;
inline constexpr int FieldSpacing = 20;
inline constexpr QSize FieldSize(ColumnWidth, FieldHeight);
inline constexpr QSize TitleSize(0, 20);

// The two buttons at the foot of a page
inline constexpr QSize MainButtonSize(288, FieldHeight);
inline constexpr QSize SideButtonSize(80, FieldHeight);
inline constexpr int ButtonSpacing = 12;
/// Between a page of a first-start form, its message and its buttons.
inline constexpr int FootSpacing = 12;

/// Stands for free space in the lists of Column and Row.
inline constexpr QWidget* Stretch = nullptr;

/// A widget that style sheets can name. A width or height of 0 is left to the layout.
template <class Widget = QWidget>
Widget* Create(QWidget* parent, const QString& name, QSize fixedSize = {})
{
    auto* widget = new Widget(parent);
    widget->setObjectName(name);
    if (fixedSize.width() > 0)
        widget->setFixedWidth(fixedSize.width());
    if (fixedSize.height() > 0)
        widget->setFixedHeight(fixedSize.height());
    return widget;
}

/// Plain text that wraps, in one of the skin's text roles.
QLabel* CreateText(QWidget* parent, const QString& name, const char* role);
/// The heading of a page.
QLabel* CreateHeading(QWidget* parent, const QString& name);
WYGUI::WyPasswordEdit* CreatePasswordField(QWidget* parent, const QString& name);
/// Takes at most `length` letters and digits.
WYGUI::WyLineEdit* CreateCodeField(QWidget* parent, const QString& name, int length);

/// Lay the children out in `box` and return it.
QWidget* Column(QWidget* box, int spacing, std::initializer_list<QWidget*> children, QMargins margins = {});
QWidget* Row(QWidget* box, int spacing, std::initializer_list<QWidget*> children, QMargins margins = {});

/// A field below its title.
QWidget* Titled(QWidget* title, QWidget* field);
/// Fills `page` with `column`, which is ColumnWidth wide and stands in the middle.
QWidget* Centre(QWidget* page, QWidget* column, QMargins margins = {});

template <class Widget>
void SetTextAndTip(Widget* widget, const QString& text)
{
    widget->setText(text);
    widget->setToolTip(WYGUI::PlainToolTip(text));
}

/// Shows the hint at the field and moves the focus there. Always false, so that a check can return it.
bool Refuse(WYGUI::WyLineEdit* field, const QString& hint);

/// Slides a widget in from beyond its parent's left edge; the animation deletes itself when it has stopped.
QPropertyAnimation* SlideIn(QWidget* widget, QPoint destination, const char* formName);

} // namespace Corvane::FormParts
