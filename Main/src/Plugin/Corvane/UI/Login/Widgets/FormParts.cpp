#include "Corvane/Login/Widgets/FormParts.h"

#include "api/user/PasswordRules.h"
#include "base/Log.h"
#include "widgets/WyLineEdit.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPropertyAnimation>
#include <QRegExpValidator>

namespace Corvane::FormParts {

namespace {

constexpr int TitleSpacing = 4;
constexpr int SlideDurationMs = 500;

QWidget* Fill(QBoxLayout* layout, int spacing, std::initializer_list<QWidget*> children, QMargins margins)
{
    layout->setContentsMargins(margins);
    layout->setSpacing(spacing);
    for (QWidget* child : children) {
        if (child == Stretch)
            layout->addStretch(1);
        else
            layout->addWidget(child);
    }
    return layout->parentWidget();
}

} // namespace

QLabel* CreateText(QWidget* parent, const QString& name, const char* role)
{
    auto* label = Create<QLabel>(parent, name);
    label->setProperty("role", role);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

QLabel* CreateHeading(QWidget* parent, const QString& name)
{
    auto* label = Create<QLabel>(parent, name, {0, 24});
    label->setProperty("role", "heading");
    return label;
}

WYGUI::WyPasswordEdit* CreatePasswordField(QWidget* parent, const QString& name)
{
    auto* field = Create<WYGUI::WyPasswordEdit>(parent, name, {0, FieldHeight});
    field->setMaxLength(UserLogical::MaxPasswordLength);
    field->setAttribute(Qt::WA_InputMethodEnabled, false);
    return field;
}

WYGUI::WyLineEdit* CreateCodeField(QWidget* parent, const QString& name, int length)
{
    auto* field = Create<WYGUI::WyLineEdit>(parent, name, {0, FieldHeight});
    field->setMaxLength(length);
    field->setValidator(new QRegExpValidator(QRegExp("^[A-Za-z0-9]*$"), field));
    return field;
}

QWidget* Column(QWidget* box, int spacing, std::initializer_list<QWidget*> children, QMargins margins)
{
    return Fill(new QVBoxLayout(box), spacing, children, margins);
}

QWidget* Row(QWidget* box, int spacing, std::initializer_list<QWidget*> children, QMargins margins)
{
    return Fill(new QHBoxLayout(box), spacing, children, margins);
}

QWidget* Titled(QWidget* title, QWidget* field)
{
    return Column(new QWidget(field->parentWidget()), TitleSpacing, {title, field});
}

QWidget* Centre(QWidget* page, QWidget* column, QMargins margins)
{
    column->setFixedWidth(ColumnWidth);
    return Row(page, 0, {Stretch, column, Stretch}, margins);
}

bool Refuse(WYGUI::WyLineEdit* field, const QString& hint)
{
    field->setFocus();
    field->showErrorHint(hint);
    return false;
}

QPropertyAnimation* SlideIn(QWidget* widget, QPoint destination, const char* formName)
{
    const QSize size = widget->size();
    KLOG_ERROR("%s--iWgtWidth=%d,iWgtHeight=%d,iStartPosX=%d", formName, size.width(), size.height(), -size.width());

    auto* animation = new QPropertyAnimation(widget, "geometry", widget);
    animation->setDuration(SlideDurationMs);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    animation->setStartValue(QRect(QPoint(-size.width(), destination.y()), size));
    animation->setEndValue(QRect(destination, size));
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    return animation;
}

} // namespace Corvane::FormParts
