#include "widgets/WySpinBox.h"

#include "widgets/WyStyleConfigMgr.h"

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

} // namespace WYGUI
