#include "widgets/WySpinBox.h"

#include "widgets/WyStyleConfigMgr.h"

namespace WYGUI {

WyDateTimeEdit::WyDateTimeEdit(QWidget* parent) : QDateTimeEdit(parent), WyFieldHint(this)
{
    setDisplayFormat(WyStyleConfigMgr::Instance().GetDateTimeFormat());
    setCalendarPopup(true);
}

} // namespace WYGUI
