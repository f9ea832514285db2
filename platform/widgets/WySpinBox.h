#pragma once

#include "widgets/WyFieldHint.h"

#include <QDateTimeEdit>
#include <QSpinBox>

namespace WYGUI {

/// A spin box with an error hint.
class WySpinBox : public QSpinBox, public WyFieldHint
{
    Q_OBJECT

public:
    explicit WySpinBox(QWidget* parent = nullptr) : QSpinBox(parent), WyFieldHint(this) {}
};

/// A date and time in the configured format, with a calendar and an error hint. A whole date and time typed over the
/// selected text stands as typed, separators included.
class WyDateTimeEdit : public QDateTimeEdit, public WyFieldHint
{
    Q_OBJECT

public:
    explicit WyDateTimeEdit(QWidget* parent = nullptr);

    void SetCurTime(const QDateTime& time) { setDateTime(time); }
    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool IsWholeTextSelected() const;
    bool FollowsItsSeparator(const QString& strTyped) const;
};

} // namespace WYGUI
