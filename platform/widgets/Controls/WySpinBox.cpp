#include "widgets/WySpinBox.h"

#include "widgets/WyStyleConfigMgr.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace WYGUI {

WyDateTimeEdit::WyDateTimeEdit(QWidget* parent) : QDateTimeEdit(parent), WyFieldHint(this)
{
    setDisplayFormat(WyStyleConfigMgr::Instance().GetDateTimeFormat());
    setCalendarPopup(true);
}

QSize WyDateTimeEdit::sizeHint() const
{
    // Qt reserves the width of the spin buttons, but the calendar button is wider.
    constexpr int CalendarButtonExtra = 12;
    return QDateTimeEdit::sizeHint() + QSize(CalendarButtonExtra, 0);
}

void WyDateTimeEdit::keyPressEvent(QKeyEvent* event)
{
    const QString strTyped = event->text();
    const bool bPrintable = strTyped.size() == 1 && strTyped.front().isPrint()
                            && !(event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
    if (bPrintable && IsWholeTextSelected()) {
        // Qt would replace all fields with the one character and refuse it; typing over everything starts at the first.
        setSelectedSection(sectionAt(0));
    } else if (bPrintable && FollowsItsSeparator(strTyped)) {
        // A filled field already moved on to the next one; the separator typed after it would skip that one too.
        return event->accept();
    }
    QDateTimeEdit::keyPressEvent(event);
}

bool WyDateTimeEdit::IsWholeTextSelected() const
{
    const QLineEdit* pEdit = lineEdit();
    return sectionCount() > 1 && pEdit->hasSelectedText() && pEdit->selectedText() == pEdit->text();
}

bool WyDateTimeEdit::FollowsItsSeparator(const QString& strTyped) const
{
    const QLineEdit* pEdit = lineEdit();
    const int iStart = pEdit->selectionStart();
    return !strTyped.front().isLetterOrNumber() && iStart > 0 && pEdit->text().at(iStart - 1) == strTyped.front()
           && pEdit->selectedText() == sectionText(currentSection());
}

} // namespace WYGUI
